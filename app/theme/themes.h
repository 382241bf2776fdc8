#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

namespace dromik {

// One of the two themes: everything in the flavor colour, text fields outlined with radius 5 and a
// hairline border, labels always floating above the field. Light and dark differ only in brightness.
struct ThemeData {
    Q_GADGET
    QML_VALUE_TYPE(themeData)
    Q_PROPERTY(bool dark MEMBER dark)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor hint MEMBER hint)
    Q_PROPERTY(QColor highlight MEMBER highlight)
    Q_PROPERTY(QColor fieldBorder MEMBER fieldBorder)
    Q_PROPERTY(QColor fieldFocusedBorder MEMBER fieldFocusedBorder)
    Q_PROPERTY(QColor fieldLabel MEMBER fieldLabel)
    Q_PROPERTY(int fieldRadius MEMBER fieldRadius)
    Q_PROPERTY(int fieldBorderWidth MEMBER fieldBorderWidth)
    Q_PROPERTY(bool fieldLabelAlwaysFloats MEMBER fieldLabelAlwaysFloats)
    Q_PROPERTY(int fieldHorizontalPadding MEMBER fieldHorizontalPadding)
    Q_PROPERTY(int fieldVerticalPadding MEMBER fieldVerticalPadding)

public:
    bool dark = false;
    QColor primary;
    QColor hint;
    QColor highlight;
    QColor fieldBorder; // general border; the enabled border keeps the style's default colour
    QColor fieldFocusedBorder;
    QColor fieldLabel;
    int fieldRadius = 5;
    int fieldBorderWidth = 0; // hairline
    bool fieldLabelAlwaysFloats = true;
    int fieldHorizontalPadding = 5;
    int fieldVerticalPadding = 0;

    friend bool operator==(const ThemeData &, const ThemeData &) = default;
};

// The two themes, built from FlavorConfig's colour.
class Themes
{
public:
    [[nodiscard]] static ThemeData light();
    [[nodiscard]] static ThemeData dark();
    [[nodiscard]] static ThemeData withColor(const QColor &color, bool dark);
};

} // namespace dromik
