/*
 * Builds a filled button's style from its background colour, with translucent greys for the
 * disabled state.
 */
#include "raised_button_style.h"

namespace dromik {

namespace {

QColor grey500(double opacity)
{
    QColor grey = QColor::fromRgb(0x9E, 0x9E, 0x9E);
    grey.setAlphaF(float(opacity));
    return grey;
}

} // namespace

ButtonStyle raisedButtonStyle(const QColor &color)
{
    ButtonStyle style;
    // The white foreground and the sizes keep the struct's defaults.
    style.background = color;
    style.disabledForeground = grey500(0.38);
    style.disabledBackground = grey500(0.12);
    return style;
}

} // namespace dromik

#include "moc_raised_button_style.cpp"
