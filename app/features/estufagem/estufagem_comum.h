#pragma once

// What the stuffing model's sources share: its log category, its red and its toasts.

#include "components/porta/ui_port.h"

#include <QColor>
#include <QLoggingCategory>
#include <QString>

namespace dromik::estufagem {

Q_DECLARE_LOGGING_CATEGORY(lcEstufagem)

inline constexpr int duracaoToastMs = 3000;

// This screen's red, not the kit's failure colour.
[[nodiscard]] QColor corFalha();

void toast(UiPort *ui, QColor cor, const QString &texto, int duracaoMs,
           Toast::Posicao posicao = Toast::Posicao::BaixoCentro);

} // namespace dromik::estufagem
