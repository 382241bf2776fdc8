#pragma once

#include "Interfaces/porao_info.h"
#include "Interfaces/unit.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

namespace dromik {

class SessaoUsuario;

// What the sequence loading screens share and keep after one closes: the holds and tiers of the operation
// chosen last, the codes counted for the sequence, the item's units and the readings dialog's lists and
// marks. Every loading model of the process works on the process's (tests hand their own); it empties itself
// whenever the session changes hands (logout, a new login), so a new user never sees the last one's lists.
class EstadoEmbarque : public QObject
{
    Q_OBJECT

public:
    explicit EstadoEmbarque(SessaoUsuario *sessao = nullptr, QObject *parent = nullptr);

    // The process's: one for the loading screens by truck, one for the manual ones, made at first use on the
    // process's session and kept until the process ends.
    [[nodiscard]] static EstadoEmbarque *doProcesso();
    [[nodiscard]] static EstadoEmbarque *manualDoProcesso();
    // The sub-bay loading screens'.
    [[nodiscard]] static EstadoEmbarque *subBlocoDoProcesso();
    // The gang loading screens'.
    [[nodiscard]] static EstadoEmbarque *ternoDoProcesso();

    QList<qint64> poroes; // ascending: the hold drop-down
    QList<PoraoInfo> poroesInfo; // of the last hold load that gave summaries
    QList<qint64> tiers; // ascending: the tier drop-down
    QList<TierInfo> tiersInfo; // of the last tier load that gave summaries
    QStringList units; // counted for the chosen sequence, no duplicates, in order of addition
    QList<Unit> unitsItemEmbarque; // the chosen item's units as the server last gave them
    QStringList unitsLidas; // listed in the readings dialog
    QStringList unitsSelecionadas; // marked for removal in the readings dialog
    // The ten-character mask of the unit field, fixed by the first loading model of the session.
    std::optional<bool> validacaoMascara;

    // Every list empty, the mask to be worked out again.
    void limpar();
    // Tells every model that shows the lists that one of them changed them.
    void avisar() { Q_EMIT alterado(); }

Q_SIGNALS:
    void alterado();
};

} // namespace dromik
