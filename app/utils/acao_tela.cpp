#include "acao_tela.h"

#include "utils/logging.h"

#include <QPointer>

#include <exception>

namespace dromik {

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

} // namespace dromik
