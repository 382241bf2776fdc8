#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>

namespace dromik {

// Runs a step in the background, with no busy flag of its own (a refresh, the answer of a picker, a choice's
// follow-up; what the clerk starts and waits for runs on an AcaoOcupada): whatever it raises is logged under
// `nome`, never passed on, and then `aoFalhar` runs (the owner tells the clerk, say); `fim` always runs last.
// Both run only while `dono` lives. A failing step never ends the program.
void lancarEmSegundoPlano(QObject *dono, QString nome, std::function<QCoro::Task<>()> acao,
                          std::function<void()> fim = {}, std::function<void()> aoFalhar = {});

// The same, for a caller that waits: completes when the action and `fim` have run.
[[nodiscard]] QCoro::Task<> executarAcao(QObject *dono, QString nome, std::function<QCoro::Task<>()> acao,
                                         std::function<void()> fim = {}, std::function<void()> aoFalhar = {});

// Runs `acao` in a frame of its own that no caller holds, and completes once it has ended, raising what it
// raised: a caller that goes away mid-way, or is never resumed, leaves it running to its end. For work that
// must finish whatever becomes of the screen that started it; it reaches a screen only through a guard.
[[nodiscard]] QCoro::Task<> executarDesprendida(std::function<QCoro::Task<>()> acao);

} // namespace dromik
