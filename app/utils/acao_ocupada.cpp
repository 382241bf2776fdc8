/*
 * Runs a screen's coroutines behind one count of actions under way, from which the busy flag and
 * the phase follow. The two executar overloads start an action and drop its task, while the two
 * aguardar overloads are awaited. All four reach the aguardar that takes a plain Tarefa: it calls
 * entrar, hands the work to executarAcao and leaves sair to it as the last step. An action with a
 * result stores it in shared state on the way, and executarEMostrar shows it after that last step.
 */
#include "acao_ocupada.h"

#include "acao_tela.h"
#include "components/porta/ui_port.h"
#include "entrega_ao_dono.h"
#include "logging.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace dromik {

void mostrarDesfecho(UiPort &ui, const Desfecho &desfecho, const ResultadoAcao &resultado)
{
    if (resultado.ignorada)
        return;
    if (resultado.sucesso) {
        if (desfecho.textoSucesso)
            ui.toastSucesso(*desfecho.textoSucesso);
        return;
    }
    const QString texto = resultado.mensagem.value_or(textoFalhaGeral());
    if (desfecho.falha == Desfecho::Falha::alerta)
        ui.alertar(desfecho.tituloFalha, texto);
    else
        ui.toastFalha(texto);
}

AcaoOcupada::AcaoOcupada(QObject *parent, Sobreposicao sobreposicao)
    : QObject(parent)
    , m_sobreposicao(sobreposicao)
{ }

bool AcaoOcupada::executar(QString nome, Tarefa tarefa, std::function<void()> aoFalhar)
{
    // Tested here as well as in aguardar, because the task dropped below could not tell the caller
    // of a refusal.
    if (ocupada() && m_sobreposicao == Sobreposicao::recusada)
        return false;
    // A QCoro task starts at once and its frame outlives the task object, so dropping it does not
    // stop the action.
    [[maybe_unused]] auto acao = aguardar(std::move(nome), std::move(tarefa), std::move(aoFalhar));
    return true;
}

QCoro::Task<bool> AcaoOcupada::aguardar(QString nome, Tarefa tarefa, std::function<void()> aoFalhar)
{
    if (ocupada() && m_sobreposicao == Sobreposicao::recusada)
        co_return false;
    // Comes before the first wait, so a second start made right after executar returns already
    // finds the runner busy.
    entrar();
    // Cleared only while this object lives: executarAcao runs its end step only then.
    std::function<void()> fim = [this] { sair(); };
    QCoro::Task<> execucao
        = executarAcao(this, std::move(nome), std::move(tarefa), std::move(fim), std::move(aoFalhar));
    co_await std::move(execucao);
    co_return true;
}

bool AcaoOcupada::executar(QString nome, TarefaComResultado tarefa, UiPort *ui, Desfecho desfecho)
{
    if (ocupada() && m_sobreposicao == Sobreposicao::recusada)
        return false;
    [[maybe_unused]] auto acao = executarEMostrar(std::move(nome), std::move(tarefa), ui, std::move(desfecho));
    return true;
}

QCoro::Task<std::optional<ResultadoAcao>> AcaoOcupada::aguardar(QString nome, TarefaComResultado tarefa)
{
    // Shared with the action: it is written while this frame waits, and an exception leaves it a failure.
    auto resultado = std::make_shared<std::optional<ResultadoAcao>>();
    // A lambda coroutine reads its captures from the closure, so the closure must outlive the run;
    // executarAcao keeps it in its own frame.
    Tarefa acao = [tarefa = std::move(tarefa), resultado]() -> QCoro::Task<> { *resultado = co_await tarefa(); };
    std::function<void()> aoFalhar = [resultado] { *resultado = ResultadoAcao::falha(std::nullopt); };
    QCoro::Task<bool> espera = aguardar(std::move(nome), std::move(acao), std::move(aoFalhar));
    const bool rodou = co_await std::move(espera);
    if (!rodou)
        co_return std::nullopt;
    // The action ended without a result only when its owner went away mid-way: nothing to tell.
    co_return resultado->value_or(ResultadoAcao::ignorado());
}

QCoro::Task<> AcaoOcupada::executarEMostrar(QString nome, TarefaComResultado tarefa, UiPort *ui, Desfecho desfecho)
{
    // Takes its copy of the name before the next statement moves it away.
    const EntregaAoDono entrega(this, lcAcaoTela, u"outcome of "_s + nome);
    // The outer optional comes from entrega, the inner one from aguardar, where empty means
    // refused; both must hold a value before the result is read.
    const std::optional<std::optional<ResultadoAcao>> resultado
        = co_await entrega(aguardar(std::move(nome), std::move(tarefa)));
    if (resultado && ui && *resultado)
        mostrarDesfecho(*ui, desfecho, **resultado);
}

void AcaoOcupada::entrar()
{
    // Only the step from 0 to 1 is announced: two overlapping actions count 0, 1, 2, 1, 0 and
    // signal twice in all.
    if (++m_emCurso != 1)
        return;
    // Set after the count rose, since definirFase ignores calls at 0, and before the flag's
    // signal, so its listeners find the phase in place.
    if (m_sobreposicao == Sobreposicao::recusada)
        definirFase(Fase::trabalhando, {});
    Q_EMIT ocupadaChanged();
}

void AcaoOcupada::sair()
{
    if (--m_emCurso != 0)
        return;
    // The phase goes first: a screen that reads both on the busy flag's change sees them agree.
    if (m_fase != Fase::livre) {
        m_fase = Fase::livre;
        m_etapa.clear();
        Q_EMIT faseChanged();
    }
    Q_EMIT ocupadaChanged();
}

void AcaoOcupada::definirFase(Fase fase, QString etapa)
{
    if (m_emCurso == 0 || m_sobreposicao == Sobreposicao::contada)
        return;
    if (m_fase == fase && m_etapa == etapa)
        return;
    m_fase = fase;
    m_etapa = std::move(etapa);
    Q_EMIT faseChanged();
}

} // namespace dromik

#include "moc_acao_ocupada.cpp"
