#pragma once

#include <QColor>

namespace dromik {

// The colour with each of red, green and blue scaled by (1 - percent/100); alpha kept.
[[nodiscard]] QColor darken(const QColor &color, int percent);
// The colour with each of red, green and blue moved percent/100 of the way towards 255; alpha kept.
[[nodiscard]] QColor lighten(const QColor &color, int percent = 10);

} // namespace dromik
