/*
 * Makes the light and dark themes from the flavor colour, read again at each call; both go through
 * withColor and differ only in the dark flag.
 */
#include "themes.h"

#include "environment/flavor_config.h"

namespace dromik {

namespace {

QColor flavorColor()
{
    const FlavorConfig *flavor = FlavorConfig::instance();
    // The same fallback as in AppTheme::color(), so both agree while no flavor exists.
    return flavor ? flavor->color : QColor::fromRgba(0xFF1B5E20);
}

} // namespace

ThemeData Themes::withColor(const QColor &color, bool dark)
{
    ThemeData theme;
    theme.dark = dark;
    theme.primary = color;
    theme.hint = color;
    theme.highlight = color;
    theme.fieldBorder = color;
    theme.fieldFocusedBorder = color;
    theme.fieldLabel = color;
    return theme;
}

ThemeData Themes::light()
{
    return withColor(flavorColor(), false);
}

ThemeData Themes::dark()
{
    return withColor(flavorColor(), true);
}

} // namespace dromik

#include "moc_themes.cpp"
