#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

namespace dromik {

class Api;
class UiPort;

namespace embarque {

// The questions of the export declaration check, in the current language.
struct TextosDue {
    QString titulo;
    QString semDue; // status 412
    QString erroDue; // any other status, or no reply
};

// The export declaration of sequence `iditem`, asked to the planner: a valid one goes on; without one, or when
// the check failed, the clerk is asked and only "Sim" goes on (a question dismissed counts as "Não": what follows
// cannot be undone). False once `dono` is gone.
[[nodiscard]] QCoro::Task<bool> dueConferida(Api &api, UiPort *ui, QObject *dono, qint64 iditem, TextosDue textos);

} // namespace embarque
} // namespace dromik
