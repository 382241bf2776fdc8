#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>

namespace dromik {

// One action of a screen and the busy flag the screen shows for it: while the action runs, starting it
// again is refused; however it ends (its work done, a refusal told to the clerk, an exception, which is
// logged and never passed on) the flag clears, and each change of the flag is notified. Make it a child of
// its model: nothing is called back once the model is gone.
class AcaoOcupada : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ocupada READ ocupada NOTIFY ocupadaChanged)

public:
    using Tarefa = std::function<QCoro::Task<>()>;

    explicit AcaoOcupada(QObject *parent = nullptr);

    [[nodiscard]] bool ocupada() const { return m_ocupada; }

    // Starts the action and returns at its first wait; false, and nothing started, while one runs.
    // `aoFalhar` runs after an exception was logged (the model tells the clerk), before the flag clears.
    bool executar(QString nome, Tarefa tarefa, std::function<void()> aoFalhar = {});
    // The same, for a caller that waits: completes once the action ended and the flag cleared, at once when
    // refused; gives whether it ran.
    [[nodiscard]] QCoro::Task<bool> aguardar(QString nome, Tarefa tarefa, std::function<void()> aoFalhar = {});

Q_SIGNALS:
    void ocupadaChanged();

private:
    void setOcupada(bool ocupada);

    bool m_ocupada = false;
};

} // namespace dromik
