/*
 * Builds the messages the clerk reads while loading a sequence. Apart from atencao and erro, which
 * take the shared labels of textosDoDromik(), the functions pass tr3 the Portuguese, Spanish and
 * English wordings in that order, so a swapped argument would show the wrong language. They keep
 * no state and build the text anew on each call. Several of them also serve as the result of
 * EnvioDoEmbarque::ConfirmarCarregamento, whose callers compare it with "OK" and otherwise show it
 * as it stands.
 */
#include "embarque_textos.h"

#include "localization/app_localizations.h"
#include "localization/tr3.h"

using namespace Qt::StringLiterals;

namespace dromik::embarque::texto {

QString falhaPoraoTier()
{
    return tr3(u"Não foi possível carregar os porões ou tiers do embarque. Tente novamente."_s,
               u"No fue posible cargar las bodegas o camadas del embarque. Intente de nuevo."_s,
               u"Could not load the shipment holds or tiers. Please try again."_s);
}

// The three wordings must keep the same numbering, because arg fills by number:
// sequenciaEmAberto(4, 2, 1) gives "Sequence 4 from Hold 2 on Tier 1 is still open!" in English.
QString sequenciaEmAberto(qint64 sequencia, qint64 porao, qint64 tier)
{
    return tr3(u"Sequência %1 do Porão %2 no Tier %3 em aberto!"_s,
               u"¡Secuencia %1 de la Bodega %2 en la Camada %3 aún abierta!"_s,
               u"Sequence %1 from Hold %2 on Tier %3 is still open!"_s)
        .arg(QString::number(sequencia), QString::number(porao), QString::number(tier));
}

QString atencao()
{
    return textosDoDromik().attentionLabel();
}

QString continuidade(const QString &leitor, int n)
{
    // Both values go into one arg call, which replaces in a single pass: a reader's name that
    // happened to contain "%2" stays as typed instead of taking the count.
    return tr3(u"Você está dando continuidade à leitura de %1 (%2 units)"_s,
               u"Está dando continuidad a la lectura de %1 (%2 units)"_s,
               u"You are continuing the reading started by %1 (%2 units)"_s)
        .arg(leitor, QString::number(n));
}

QString processandoAnterior()
{
    return tr3(u"Processando leitura anterior, aguarde"_s, u"Procesando lectura anterior, espere"_s,
               u"Processing previous reading, please wait"_s);
}

QString saldoAtingido()
{
    return tr3(u"Saldo da Sequência Atingido"_s, u"Saldo de la secuencia alcanzado"_s, u"Sequence balance reached"_s);
}

QString unitRepetida()
{
    return tr3(u"Unit Repetida"_s, u"Unit repetida"_s, u"Duplicate Unit"_s);
}

QString confirmarSequencia()
{
    return tr3(u"Confirmar Sequência"_s, u"Confirmar Secuencia"_s, u"Confirm Sequence"_s);
}

QString desejaConfirmar()
{
    return tr3(u"Deseja confirmar o carregamento dessa sequência?"_s, u"¿Desea confirmar la carga de esta secuencia?"_s,
               u"Do you want to confirm loading of this sequence?"_s);
}

QString confirmado()
{
    return tr3(u"Carregamento Confirmado com sucesso"_s, u"Carga confirmada con éxito"_s,
               u"Loading Confirmed successfully"_s);
}

QString erro()
{
    return textosDoDromik().errorLabel();
}

// Serves twice: as the text of the box shown when a required plate is empty, and as the reason
// returned for that refusal.
QString selecionePlaca()
{
    return tr3(u"Selecione uma placa válida e tente novamente."_s,
               u"Seleccione una patente válida e inténtelo nuevamente."_s, u"Select a valid plate and try again."_s);
}

// Returned when the planner answered and the sequence is no longer active there; a failed lookup
// gets the general loading failure text instead.
QString sequenciaDesativada()
{
    return tr3(u"Sequência desativada no planejador, atualize sua lista de sequências"_s,
               u"Secuencia desactivada en el planificador, actualice su lista de secuencias"_s,
               u"Sequence disabled in planner, refresh your sequence list"_s);
}

QString sequenciaModificada()
{
    return tr3(u"Sequência modificada no planejador, atualize sua lista de sequências"_s,
               u"Secuencia modificada en el planificador, actualice su lista de secuencias"_s,
               u"Sequence changed in planner, refresh your sequence list"_s);
}

QString erroProcessarUnits()
{
    return tr3(u"Erro ao processar units, tente novamente"_s, u"Error al procesar units, inténtelo nuevamente"_s,
               u"Error processing units, please try again"_s);
}

// Asked when the export declaration check answers with status 412; going on needs the clerk's
// explicit yes.
QString semDue()
{
    return tr3(u"A sequência informada não possui DUE vinculada ou válida para embarque, deseja continuar? Essa é uma "
               u"ação irreversível!"_s,
               u"La secuencia informada no tiene DUS vinculada o válida para embarque, ¿desea continuar? ¡Esta es una "
               u"acción irreversible!"_s,
               u"The informed sequence has no linked or valid DUE for shipment, do you want to continue? This action "
               u"is irreversible!"_s);
}

// Asked for a status other than 200 and 412, including the 0 that stands for no HTTP reply at all.
QString erroDue()
{
    return tr3(u"Houve um erro ao validar status da DUE, deseja prosseguir com a operação?"_s,
               u"Hubo un error al validar el estado de la DUS, ¿desea continuar con la operación?"_s,
               u"There was an error validating DUE status, do you want to continue?"_s);
}

// Besides a declined question, this is the result when the declaration check or the load hands
// back no answer.
QString canceladaPeloUsuario()
{
    return tr3(u"Operação cancelada pelo usuário"_s, u"Operación cancelada por el usuario"_s,
               u"Operation canceled by user"_s);
}

QString erroConfirmacao(const QString &resposta)
{
    // The reply is appended rather than passed to arg, so a percent sign in it stays untouched.
    // The "NOK, " in front also keeps the result from ever equaling "OK", whatever the reply
    // holds.
    return tr3(u"NOK, Erro na confirmação do embarque: "_s, u"NOK, Error en la confirmación del embarque: "_s,
               u"NOK, Error confirming shipment: "_s)
        + resposta;
}

QString escolhaAlterada(const QString &codigo)
{
    return tr3(u"A sequência mudou durante a leitura: a unit %1 não entrou na sequência escolhida agora. Leia-a "
               u"novamente."_s,
               u"La secuencia cambió durante la lectura: la unit %1 no entró en la secuencia elegida ahora. Léala "
               u"de nuevo."_s,
               u"The sequence changed during the reading: unit %1 was not added to the sequence now chosen. Read it "
               u"again."_s)
        .arg(codigo);
}

// Returned between the checks, before the load is sent, which is why it can say that nothing was
// loaded.
QString escolhaAlteradaNaConfirmacao()
{
    return tr3(u"A sequência mudou durante a confirmação: nada foi carregado. Confirme novamente."_s,
               u"La secuencia cambió durante la confirmación: no se cargó nada. Confirme de nuevo."_s,
               u"The sequence changed during the confirmation: nothing was loaded. Confirm again."_s);
}

} // namespace dromik::embarque::texto
