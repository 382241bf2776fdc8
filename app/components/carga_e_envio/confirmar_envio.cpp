/*
 * Takes one press through its gates in order: port and runner present, form complete, runner free,
 * clerk's yes. The first that fails ends the coroutine with nothing written.
 */
#include "confirmar_envio.h"

#include "components/porta/ui_port.h"
#include "localization/tr3.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace dromik {

QCoro::Task<> confirmarEnvio(UiPort *ui, AcaoOcupada *envio, bool incompleto, PerguntaEnvio pergunta, QString nome,
                             AcaoOcupada::Tarefa escrita, std::function<void()> aoFalhar)
{
    if (!ui || !envio)
        co_return;
    if (incompleto) {
        ui->alertar(pergunta.tituloIncompleto, pergunta.textoIncompleto);
        co_return;
    }
    if (envio->ocupada())
        co_return;
    // The runner can be destroyed while the question is open; the guarded pointer then reads null
    // and the yes is dropped.
    const QPointer<AcaoOcupada> vivo(envio);
    const bool sim = co_await ui->confirmarEmCaixa(
        std::move(pergunta.titulo), tr3(u"confirmar?"_s, u"¿confirmar?"_s, u"confirm?"_s), textoSim(), textoNao());
    if (!vivo || !sim)
        co_return;
    co_await vivo->aguardar(std::move(nome), std::move(escrita), std::move(aoFalhar));
}

} // namespace dromik
