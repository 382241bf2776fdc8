#include "fila_serial.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QPointer>

#include <exception>

Q_LOGGING_CATEGORY(lcFilaSerial, "dromik.filaserial")

namespace dromik {

FilaSerial::FilaSerial(QObject *parent)
    : QObject(parent)
{ }

QCoro::Task<> FilaSerial::executar(Trabalho trabalho)
{
    const QPointer<FilaSerial> self(this);
    const quint64 senha = m_proximaSenha++;
    // Every waiting job wakes when the turn passes; only the one whose ticket is up goes on. If the queue is
    // destroyed meanwhile the signal never comes and the job never starts.
    while (m_vez != senha)
        co_await qCoro(this, &FilaSerial::vezPassou);

    try {
        co_await trabalho();
    } catch (const std::exception &e) {
        qCWarning(lcFilaSerial) << "job failed:" << e.what();
    } catch (...) {
        qCWarning(lcFilaSerial) << "job failed with an unknown error";
    }
    if (!self)
        co_return;
    ++m_vez;
    Q_EMIT vezPassou();
}

} // namespace dromik
