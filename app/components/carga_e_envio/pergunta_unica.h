#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>

class QObject;

namespace dromik {

class UiPort;

// The yes/no question that stands between the clerk and a way out (the window's close with operations out,
// leaving a screen with unsent reads): asked once at a time however often the clerk repeats the gesture while
// it is open, and free again however it ends, so a dialog that failed never leaves the way out shut for good.
class PerguntaUnica
{
public:
    // Asks unless the question is already open; `aoSim` runs on a yes while `dono` (which holds this) lives.
    void perguntar(QObject *dono, UiPort *ui, QString titulo, QString texto, std::function<void()> aoSim);

private:
    [[nodiscard]] static QCoro::Task<> perguntarEResponder(QObject *dono, UiPort *ui, QString titulo, QString texto,
                                                           std::function<void()> aoSim);

    bool m_aberta = false;
};

} // namespace dromik
