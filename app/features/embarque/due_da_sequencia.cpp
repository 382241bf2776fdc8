/*
 * Asks the planner for a sequence's export declaration and turns the reply into a yes or no,
 * putting a question to the clerk unless the status is 200.
 */
#include "due_da_sequencia.h"

#include "api/api.h"
#include "api/api_embarque_escrita.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

using namespace Qt::StringLiterals;

namespace dromik::embarque {

QCoro::Task<bool> dueConferida(Api &api, UiPort *ui, QObject *dono, qint64 iditem, TextosDue textos)
{
    const EntregaAoDono entrega(dono, lcEmbarque, u"DUE check of the sequence"_s);
    // With nobody to ask, the answer is no and the request is not even sent.
    if (!ui)
        co_return false;
    const std::optional<std::optional<RespostaHttp>> due
        = co_await entrega(api.embarqueEscrita().ValidarDueEmbarque(iditem));
    // The outer optional is empty when the owner is gone, the inner one when no reply came.
    if (!due)
        co_return false;
    // No reply becomes 0, which gets the same question as a 500; a 412 gets its own.
    const int status = *due ? (*due)->status : 0;
    if (status == 200)
        co_return true;
    QString pergunta = status == 412 ? std::move(textos.semDue) : std::move(textos.erroDue);
    QString sim = textoSim();
    QString nao = textoNao();
    const std::optional<bool> seguir = co_await entrega(
        ui->confirmarEmCaixa(std::move(textos.titulo), std::move(pergunta), std::move(sim), std::move(nao)));
    co_return seguir.value_or(false);
}

} // namespace dromik::embarque
