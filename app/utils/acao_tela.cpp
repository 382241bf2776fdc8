#include "acao_tela.h"

#include "utils/logging.h"

#include <QPointer>

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace dromik {

namespace {

// Where a detached action leaves its end for the caller that waits for it.
struct Desfecho {
    bool terminou = false;
    std::exception_ptr erro;
    std::coroutine_handle<> esperando;
};

struct EsperaPeloDesfecho {
    std::shared_ptr<Desfecho> desfecho;

    [[nodiscard]] bool await_ready() const noexcept { return desfecho->terminou; }
    void await_suspend(std::coroutine_handle<> esperando) const noexcept { desfecho->esperando = esperando; }
    void await_resume() const
    {
        if (desfecho->erro)
            std::rethrow_exception(desfecho->erro);
    }
};

QCoro::Task<> executarEAvisar(std::function<QCoro::Task<>()> acao, std::shared_ptr<Desfecho> desfecho)
{
    try {
        co_await acao();
    } catch (...) {
        desfecho->erro = std::current_exception();
    }
    desfecho->terminou = true;
    if (const std::coroutine_handle<> esperando = std::exchange(desfecho->esperando, {}))
        esperando.resume();
}

} // namespace

// The action and the steps after it are held in this frame, so their captures outlive every await of the
// action.
QCoro::Task<> executarAcao(QObject *dono, QString nome, std::function<QCoro::Task<>()> acao, std::function<void()> fim,
                           std::function<void()> aoFalhar)
{
    const QPointer<QObject> vivo(dono);
    bool falhou = true;
    try {
        co_await acao();
        falhou = false;
    } catch (const std::exception &e) {
        qCWarning(lcAcaoTela).noquote() << nome << "failed:" << e.what();
    } catch (...) {
        qCWarning(lcAcaoTela).noquote() << nome << "failed with an unknown error";
    }
    if (vivo && falhou && aoFalhar)
        aoFalhar();
    if (vivo && fim)
        fim();
}

void lancarEmSegundoPlano(QObject *dono, QString nome, std::function<QCoro::Task<>()> acao, std::function<void()> fim,
                          std::function<void()> aoFalhar)
{
    [[maybe_unused]] auto tarefa
        = executarAcao(dono, std::move(nome), std::move(acao), std::move(fim), std::move(aoFalhar));
}

QCoro::Task<> executarDesprendida(std::function<QCoro::Task<>()> acao)
{
    auto desfecho = std::make_shared<Desfecho>();
    // Dropped at once: the frame lives on until the action ends, held by nobody.
    [[maybe_unused]] auto tarefa = executarEAvisar(std::move(acao), desfecho);
    co_await EsperaPeloDesfecho{desfecho};
}

} // namespace dromik
