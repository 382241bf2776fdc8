#include "colors.h"

#include <cmath>

namespace dromik {

namespace {

// Rounded half away from zero and kept to the low 8 bits, as every caller's percentages stay in 0-100.
int channel(double value)
{
    return int(std::lround(value)) & 0xFF;
}

} // namespace

QColor darken(const QColor &color, int percent)
{
    const double f = 1.0 - percent / 100.0;
    return QColor(channel(color.red() * f), channel(color.green() * f), channel(color.blue() * f), color.alpha());
}

QColor lighten(const QColor &color, int percent)
{
    const double f = percent / 100.0;
    const auto up = [f](int c) { return channel(c + (255 - c) * f); };
    return QColor(up(color.red()), up(color.green()), up(color.blue()), color.alpha());
}

} // namespace dromik
