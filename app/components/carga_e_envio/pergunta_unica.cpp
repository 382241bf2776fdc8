/*
 * Puts a yes/no question to the clerk from a background coroutine and runs a callback on yes. The
 * flag m_aberta goes up before the launch and comes down in the closing callback, and calls made
 * in between are dropped.
 */
#include "pergunta_unica.h"

#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

using namespace Qt::StringLiterals;

namespace dromik {

void PerguntaUnica::perguntar(QObject *dono, UiPort *ui, QString titulo, QString texto, std::function<void()> aoSim)
{
    // Without a UI port the flag stays down, so a later call can still ask.
    if (m_aberta || !ui)
        return;
    m_aberta = true;
    // Built before the launch, since the title is moved into the lambda below.
    QString nome = u"question \"%1\""_s.arg(titulo);
    // `fim` runs only while the owner lives, and this lives inside it.
    lancarEmSegundoPlano(
        dono, std::move(nome),
        [dono, ui, titulo = std::move(titulo), texto = std::move(texto), aoSim = std::move(aoSim)] {
            return perguntarEResponder(dono, ui, titulo, texto, aoSim);
        },
        [this] { m_aberta = false; });
}

QCoro::Task<> PerguntaUnica::perguntarEResponder(QObject *dono, UiPort *ui, QString titulo, QString texto,
                                                 std::function<void()> aoSim)
{
    const EntregaAoDono entrega(dono, lcConclusao, u"answer to \"%1\""_s.arg(titulo));
    // Named: g++ 12 mishandles temporaries inside a co_await expression.
    QCoro::Task<bool> pergunta = ui->confirmar(std::move(titulo), std::move(texto), textoSim(), textoNao());
    // No answer at all counts as a no: aoSim runs only when the optional holds true.
    const std::optional<bool> sim = co_await entrega(std::move(pergunta));
    if (sim && *sim && aoSim)
        aoSim();
}

} // namespace dromik
