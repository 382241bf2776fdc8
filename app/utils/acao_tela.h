#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>

namespace dromik {

// Runs an action a clerk started on a screen to its end without the caller waiting: whatever it raises is
// logged under `nome`, never passed on, and then `aoFalhar` runs (the owner tells the clerk, say); `fim`
// (which clears the busy flag the action set) always runs last. Both run only while `dono` lives. A
// failing step never ends the program nor leaves a screen locked.
void iniciarAcao(QObject *dono, QString nome, std::function<QCoro::Task<>()> acao, std::function<void()> fim = {},
                 std::function<void()> aoFalhar = {});

// The same, for a caller that waits: completes when the action and `fim` have run.
[[nodiscard]] QCoro::Task<> executarAcao(QObject *dono, QString nome, std::function<QCoro::Task<>()> acao,
                                         std::function<void()> fim = {}, std::function<void()> aoFalhar = {});

} // namespace dromik
