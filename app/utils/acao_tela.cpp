#include "acao_tela.h"

#include <QLoggingCategory>
#include <QPointer>

#include <exception>

Q_LOGGING_CATEGORY(lcAcaoTela, "dromik.acao")

namespace dromik {

// The action and `fim` are held in this frame, so their captures outlive every await of the action.
QCoro::Task<> executarAcao(QObject *dono, const char *nome, std::function<QCoro::Task<>()> acao,
                           std::function<void()> fim)
{
    const QPointer<QObject> vivo(dono);
    try {
        co_await acao();
    } catch (const std::exception &e) {
        qCWarning(lcAcaoTela) << nome << "failed:" << e.what();
    } catch (...) {
        qCWarning(lcAcaoTela) << nome << "failed with an unknown error";
    }
    if (vivo && fim)
        fim();
}

void iniciarAcao(QObject *dono, const char *nome, std::function<QCoro::Task<>()> acao, std::function<void()> fim)
{
    [[maybe_unused]] auto tarefa = executarAcao(dono, nome, std::move(acao), std::move(fim));
}

} // namespace dromik
