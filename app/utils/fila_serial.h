#pragma once

#include <QCoroTask>
#include <QObject>

#include <coroutine>
#include <deque>
#include <functional>
#include <memory>

namespace dromik {

// Runs asynchronous jobs one at a time, in the order they were added. A job that fails is logged and the
// next one runs. When the queue goes away, the jobs still waiting for their turn end without starting; make
// it a child of its owner, so that by then the owner's guards already tell it is gone.
class FilaSerial : public QObject
{
    Q_OBJECT

public:
    using Trabalho = std::function<QCoro::Task<>()>;

    explicit FilaSerial(QObject *parent = nullptr);
    ~FilaSerial() override;

    // Completes once the job has run, after every job added before it. A job whose turn comes at once
    // starts before this returns, without a turn of the event loop.
    [[nodiscard]] QCoro::Task<> executar(Trabalho trabalho);

    // Jobs added and not finished, the running one included.
    [[nodiscard]] quint64 pendentes() const { return m_proximaSenha - m_vez; }

private:
    struct Espera;

    // Wakes the waiting jobs on the next turn of the event loop, so that a job never starts inside the
    // end of the one before it.
    void passarAVez();

    quint64 m_proximaSenha = 0;
    quint64 m_vez = 0;
    std::deque<std::coroutine_handle<>> m_esperando;
    // Shared with the running jobs: false once the queue is gone.
    std::shared_ptr<bool> m_viva = std::make_shared<bool>(true);
};

} // namespace dromik
