/*
 * Turns a registered dispatch into a printable ticket. The labels are chosen by language,
 * linhasTicketDespacho pairs them with the dispatch's values, documentoTicketDespacho sets those
 * pairs as paragraphs under the title, and imprimirTicketDespacho sends the page to the printer.
 * Rows are built apart from the page, so a screen can show the same ones.
 */
#include "ticket_despacho.h"

#include "localization/app_localizations.h"
#include "utils/documento_em_rolo.h"

using namespace Qt::StringLiterals;

namespace dromik {

RotulosTicketDespacho RotulosTicketDespacho::de(const AppLocalizations &textos, qint64 numero)
{
    const QString idioma = textos.localeName();
    const QString n = QString::number(numero);
    // The locale name must match exactly: "pt" gives Portuguese, while a name with a region such
    // as "pt_BR" would fall through to English. The values fill the struct by position, so a new
    // or moved field needs the same change in all three lists; two swapped texts would still
    // compile.
    if (idioma == u"pt"_s)
        return {u"Ticket de despacho N° "_s + n,
                u"Data e hora"_s,
                u"Turno"_s,
                u"Sem turno"_s,
                u"Navio"_s,
                u"Porão"_s,
                u"Tier"_s,
                u"Sequência"_s,
                u"Remessa"_s,
                u"Caminhão"_s,
                u"Usuário"_s,
                u"Lote"_s,
                u"Un."_s,
                u"fora"_s};
    if (idioma == u"es"_s)
        return {u"Ticket de despacho N° "_s + n,
                u"Fecha y hora"_s,
                u"Turno"_s,
                u"Sin turno"_s,
                u"Nave"_s,
                u"Bodega"_s,
                u"Camada"_s,
                u"Secuencia"_s,
                u"Entrega"_s,
                u"Camión"_s,
                u"Usuario"_s,
                u"Lote"_s,
                u"Un."_s,
                u"fuera"_s};
    return {u"Dispatch ticket No. "_s + n,
            u"Date and time"_s,
            u"Shift"_s,
            u"No shift"_s,
            u"Vessel"_s,
            u"Hold"_s,
            u"Tier"_s,
            u"Sequence"_s,
            u"Shipment"_s,
            u"Truck"_s,
            u"User"_s,
            u"Batch"_s,
            u"Un."_s,
            u"out"_s};
}

QString dataHoraDespacho(const std::optional<IsoDateTime> &momento)
{
    if (!momento)
        return {};
    // Hour and minute are padded to two digits: 7:05 on 9 March 2024 gives "09/03/2024 07:05".
    return momento->date().toString(u"dd/MM/yyyy"_s)
        + u" %1:%2"_s.arg(momento->hour(), 2, 10, QChar(u'0')).arg(momento->minute(), 2, 10, QChar(u'0'));
}

QList<LinhaTicket> linhasTicketDespacho(const DespachoRegistrado &registrado, const RotulosTicketDespacho &rotulos,
                                        const QString &nave)
{
    // The shift row stays even without a shift id; it then shows the "no shift" text and ignores
    // nometurno.
    QList<LinhaTicket> linhas{
        {rotulos.dataHora, dataHoraDespacho(registrado.dtdespacho)},
        {rotulos.turno, registrado.idturno ? registrado.nometurno : rotulos.semTurno},
        {rotulos.navio, nave},
        {rotulos.porao, QString::number(registrado.porao)},
        {rotulos.tier, QString::number(registrado.tier)},
        {rotulos.sequencia, QString::number(registrado.sequencia)},
        {rotulos.remessa, registrado.remessa},
        {rotulos.caminhao, registrado.numerocaminhao},
        {rotulos.usuario, registrado.usuario},
    };
    // A group in block A, sub-block 2, with 5 units out of sequence reads "A > 2 · 5 Un. · out" in
    // English. Without groups the ticket ends after the fixed rows.
    for (const GrupoDespacho &grupo : registrado.grupos) {
        // Plain " > " on paper: a roll printer's font may lack the angle quote.
        QStringList partes{grupo.bloco + u" > "_s + grupo.subbloco,
                           QString::number(grupo.qtdunit) + u' ' + rotulos.unidades};
        if (grupo.forasequencia)
            partes << rotulos.foraDeSequencia;
        linhas << LinhaTicket{rotulos.lote + u' ' + grupo.lote, partes.join(u" · "_s)};
    }
    return linhas;
}

DocumentoImpresso documentoTicketDespacho(const DespachoRegistrado &registrado, const RotulosTicketDespacho &rotulos,
                                          const QString &nave)
{
    QList<ParagrafoRolo> paragrafos{{rotulos.titulo, fonteDoTicket(26, true), 12}};
    const QFont texto = fonteDoTicket(22);
    for (const LinhaTicket &linha : linhasTicketDespacho(registrado, rotulos, nave))
        paragrafos << ParagrafoRolo{linha.rotulo + u": "_s + linha.valor, texto};
    return documentoEmRolo(std::move(paragrafos));
}

// The dispatch, labels and ship name are taken by value, so the coroutine owns them while the job
// runs. The printer is only referenced and must outlive the task.
QCoro::Task<> imprimirTicketDespacho(Impressora &impressora, DespachoRegistrado registrado,
                                     RotulosTicketDespacho rotulos, QString nave)
{
    co_await impressora.imprimir(rotulos.titulo, documentoTicketDespacho(registrado, rotulos, nave));
}

} // namespace dromik
