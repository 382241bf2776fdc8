#pragma once

#include <QCoroTask>
#include <QObject>

#include <functional>

namespace dromik {

// Runs asynchronous jobs one at a time, in the order they were added. A job that fails is logged and the
// next one runs. When the queue goes away, jobs still waiting for their turn never start.
class FilaSerial : public QObject
{
    Q_OBJECT

public:
    using Trabalho = std::function<QCoro::Task<>()>;

    explicit FilaSerial(QObject *parent = nullptr);

    // Completes once the job has run, after every job added before it. A job whose turn comes at once
    // starts before this returns, without a turn of the event loop.
    [[nodiscard]] QCoro::Task<> executar(Trabalho trabalho);

    // Jobs added and not finished, the running one included.
    [[nodiscard]] quint64 pendentes() const { return m_proximaSenha - m_vez; }

Q_SIGNALS:
    // The running job finished; the next in line may start.
    void vezPassou();

private:
    quint64 m_proximaSenha = 0;
    quint64 m_vez = 0;
};

} // namespace dromik
