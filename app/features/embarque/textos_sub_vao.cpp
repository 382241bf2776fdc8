/*
 * Picks the messages of loading by sub-bay in Portuguese, Spanish or English from the state passed
 * in, keeping none of its own. The language is chosen first and the names are filled in
 * afterwards, so a placeholder number must mean the same thing in all three variants of a text.
 * For a refused loading, erroEmbarque chooses the message and conteudoErroEmbarque decides whether
 * it needs a prefix. Both test the same conditions, so a new message of its own has to be added to
 * the two together.
 */
#include "textos_sub_vao.h"

#include "localization/tr3.h"

using namespace Qt::StringLiterals;

namespace dromik::embarque::texto {

// Serves as a dialog title and also as the prefix conteudoErroEmbarque puts before a server's
// message, hence no closing punctuation.
QString falhaAoRealizarEmbarque()
{
    return tr3(u"Falha ao Realizar Embarque"_s, u"Fallo al Realizar Embarque"_s, u"Failed to Perform Shipment"_s);
}

QString ajudaModoSubVao(std::optional<SituacaoSubVao> situacao, const QString &nomeSubVao, const QString &remessa)
{
    if (!situacao) {
        // Adjacent pieces form one literal, with the u prefix and the _s suffix applying to the
        // whole. The space ending a piece is what parts the words across the break. The name and
        // the shipment are not used in this general help.
        return tr3(u"Todos os subvãos aparecem aqui; os ocupados mostram o cadeado com a remessa associada. "
                   "Selecione um para o sistema definir o modo de embarque."_s,
                   u"Todos los vanos aparecen aquí; los ocupados muestran el candado con la entrega asociada. "
                   "Seleccione uno para que el sistema defina el modo de embarque."_s,
                   u"All subbays are listed here; occupied ones show a lock with the linked shipment. "
                   "Select one so the system sets the shipment mode."_s);
    }
    // There is no default, so a compiler can warn when a new situation is added without its text.
    // A value outside the enumerators falls through to the empty result at the end.
    switch (*situacao) {
    case SituacaoSubVao::livre:
        return tr3(u"%1 está livre — escolha o tipo de embarque desejado."_s,
                   u"%1 está libre — elija el tipo de embarque deseado."_s,
                   u"%1 is free — choose the desired shipment type."_s)
            .arg(nomeSubVao);
    case SituacaoSubVao::mesmaRemessa:
        // Both values go in through one arg call, which replaces %1 and %2 in a single pass, so a
        // "%2" inside a sub-bay's name is not mistaken for a placeholder. With "B3" and "4501" the
        // English text begins "B3 is already linked to shipment 4501".
        return tr3(u"%1 já está associado à remessa %2, a mesma da sequência — embarque sem leitura habilitado "
                   "automaticamente."_s,
                   u"%1 ya está asociado a la entrega %2, la misma de la secuencia — embarque sin lectura "
                   "habilitado automáticamente."_s,
                   u"%1 is already linked to shipment %2, the same as the sequence — shipment without reading "
                   "enabled automatically."_s)
            .arg(nomeSubVao, remessa);
    case SituacaoSubVao::outraRemessa:
        return tr3(u"%1 está associado à remessa %2, diferente da sequência — embarque unitário (com leitura) "
                   "obrigatório."_s,
                   u"%1 está asociado a la entrega %2, distinta de la secuencia — embarque unitario (con lectura) "
                   "obligatorio."_s,
                   u"%1 is linked to shipment %2, different from the sequence — unit shipment (with reading) "
                   "required."_s)
            .arg(nomeSubVao, remessa);
    }
    return {};
}

QString bloqueioConfirmar(std::optional<PendenciaSubVaos> pendencia, const ParesSubVao &pares)
{
    const ParSubVao *segundo = pares.segundo();
    // An empty optional equals no enumerator, so pendencia needs no test of its own. The pointer
    // does: without a second pair there is no name to show, and the general text at the end is
    // used.
    if (segundo && pendencia == PendenciaSubVaos::subVaoRepetido) {
        return tr3(u"O subvão %1 foi escolhido duas vezes. Escolha um subvão diferente em cada par."_s,
                   u"El vano %1 fue elegido dos veces. Elija un vano distinto en cada par."_s,
                   u"Subbay %1 was chosen twice. Choose a different subbay in each pair."_s)
            .arg(segundo->nomeSubVao());
    }
    if (segundo && pendencia == PendenciaSubVaos::segundoSubVaoOutraRemessa) {
        return tr3(u"O subvão %1 está ocupado pela remessa %2, diferente da sequência. Remova esse subvão ou "
                   "escolha outro."_s,
                   u"El vano %1 está ocupado por la entrega %2, distinta de la secuencia. Quite este vano o elija "
                   "otro."_s,
                   u"Subbay %1 is occupied by shipment %2, different from the sequence. Remove this subbay or "
                   "choose another one."_s)
            .arg(segundo->nomeSubVao(), segundo->remessaOcupante());
    }
    // Covers an incomplete second pair, no pending matter in the second pair, and a pending matter
    // with no second pair to name.
    return tr3(u"Preencha todos os dados antes de confirmar embarque"_s,
               u"Complete todos los datos antes de confirmar el embarque"_s,
               u"Fill in all data before confirming shipment"_s);
}

QString erroEmbarque(const ErroEmbarque &erro)
{
    // An occupied sub-bay gets its own text only if the shipment it feeds is known; otherwise the
    // checks go on and may end at the server's message.
    if (erro.isSubVaoOcupado() && !erro.remessa.isEmpty()) {
        if (!erro.subVao.isEmpty()) {
            return tr3(u"O subvão %1 está alimentando a remessa %2 sem leitura. Para embarcar outra remessa a "
                       "partir dele, use \"Embarcar Units\" (com leitura)."_s,
                       u"El vano %1 está alimentando la entrega %2 sin lectura. Para embarcar otra entrega desde "
                       "él, use \"Embarcar Units\" (con lectura)."_s,
                       u"Subbay %1 is feeding shipment %2 without reading. To ship another shipment from it, use "
                       "\"Ship Units\" (with reading)."_s)
                .arg(erro.subVao, erro.remessa);
        }
        // Without the sub-bay's name the shipment moves up to %1, while in the text above it is
        // %2.
        return tr3(u"Este subvão está alimentando a remessa %1 sem leitura. Para embarcar outra remessa a partir "
                   "dele, use \"Embarcar Units\" (com leitura)."_s,
                   u"Este vano está alimentando la entrega %1 sin lectura. Para embarcar otra entrega desde él, "
                   "use \"Embarcar Units\" (con lectura)."_s,
                   u"This subbay is feeding shipment %1 without reading. To ship another shipment from it, use "
                   "\"Ship Units\" (with reading)."_s)
            .arg(erro.remessa);
    }
    if (erro.isSemUnitSubstituta()) {
        return tr3(u"A unidade está reservada para outra remessa e não há unidade substituta neste vão. Colete em "
                   "outro vão."_s,
                   u"La unit está reservada para otra entrega y no hay unit sustituta en esta bodega. Recolecte en "
                   "otra bodega."_s,
                   u"The unit is reserved for another shipment and there is no replacement unit in this bay. "
                   "Collect from another bay."_s);
    }
    // The server's words go out as received, in whatever language they came.
    return erro.mensagem;
}

QString tituloErroEmbarque(const ErroEmbarque &erro)
{
    // The shipment is not looked at here, unlike in erroEmbarque: an occupied sub-bay with no
    // known shipment still gets this title.
    if (erro.isSubVaoOcupado())
        return tr3(u"SubVão ocupado"_s, u"Vano ocupado"_s, u"SubBay occupied"_s);
    return falhaAoRealizarEmbarque();
}

QString conteudoErroEmbarque(const ErroEmbarque &erro)
{
    // The texts of their own stand alone; a server's message is prefixed with what failed.
    if (erro.isSemUnitSubstituta() || (erro.isSubVaoOcupado() && !erro.remessa.isEmpty()))
        return erroEmbarque(erro);
    // For an occupied sub-bay with no shipment and the message "Denied", the English dialog reads
    // "Failed to Perform Shipment: Denied" under the title "SubBay occupied", provided the refusal
    // is not also for want of a replacement unit.
    return falhaAoRealizarEmbarque() + u": "_s + erroEmbarque(erro);
}

} // namespace dromik::embarque::texto
