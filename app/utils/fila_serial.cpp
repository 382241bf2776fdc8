#include "fila_serial.h"

#include "utils/logging.h"

#include <exception>
#include <utility>

namespace dromik {

// A job waiting for its turn: parked in the queue until the queue wakes it.
struct FilaSerial::Espera {
    FilaSerial *fila;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> esperando) const { fila->m_esperando.push_back(esperando); }
    void await_resume() const noexcept { }
};

FilaSerial::FilaSerial(QObject *parent)
    : QObject(parent)
{ }

FilaSerial::~FilaSerial()
{
    *m_viva = false;
    // Each waiting job sees the queue gone and ends without starting, so that nothing stays suspended.
    std::deque<std::coroutine_handle<>> esperando = std::move(m_esperando);
    for (std::coroutine_handle<> job : esperando)
        job.resume();
}

QCoro::Task<> FilaSerial::executar(Trabalho trabalho)
{
    const std::shared_ptr<bool> viva = m_viva;
    const quint64 senha = m_proximaSenha++;
    while (*viva && m_vez != senha)
        co_await Espera{this};
    if (!*viva)
        co_return;

    try {
        co_await trabalho();
    } catch (const std::exception &e) {
        qCWarning(lcFilaSerial) << "job failed:" << e.what();
    } catch (...) {
        qCWarning(lcFilaSerial) << "job failed with an unknown error";
    }
    if (!*viva)
        co_return;
    ++m_vez;
    passarAVez();
}

void FilaSerial::passarAVez()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Taken out first: a woken job may end the owner and the queue with it. The jobs woken after
            // that see the queue gone and end; those still before their turn wait again.
            const std::deque<std::coroutine_handle<>> esperando = std::exchange(m_esperando, {});
            for (std::coroutine_handle<> job : esperando)
                job.resume();
        },
        Qt::QueuedConnection);
}

} // namespace dromik

#include "moc_fila_serial.cpp"
