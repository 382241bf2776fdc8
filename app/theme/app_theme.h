#pragma once

#include "settings/theme_switcher.h"
#include "styles/raised_button_style.h"
#include "theme/themes.h"

#include <QColor>
#include <QObject>
#include <QSettings>
#include <QtQmlIntegration>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace dromik {

// The theme of the whole window: light or dark in the flavor colour. It restores the stored choice before
// the first screen shows (the system's mode when none is stored), applies what the settings ask for and
// keeps the choice for the next run in the per-user preference store. QML reads it as `AppTheme`.
class AppTheme : public QObject, public ThemeSwitcher
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Material.Light (0), Material.Dark (1) or Material.System (2), for the window's Material.theme.
    Q_PROPERTY(int materialTheme READ materialTheme NOTIFY modeChanged)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(QString flavorName READ flavorName CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    // The flavor colour for text, icons and outlines: lightened in the dark theme, where the flavor's dark
    // green would vanish against the dark surfaces.
    Q_PROPERTY(QColor accentText READ accentText NOTIFY modeChanged)
    Q_PROPERTY(dromik::ThemeData light READ light CONSTANT)
    Q_PROPERTY(dromik::ThemeData dark READ dark CONSTANT)
    Q_PROPERTY(dromik::ButtonStyle raisedButton READ raisedButton CONSTANT)
    Q_PROPERTY(QColor successColor READ successColor CONSTANT)
    Q_PROPERTY(QColor failureColor READ failureColor CONSTANT)
    // Status colours of the screens: a rule met or not, a unit stored or refused, a destructive action,
    // an error text on a light or a dark surface.
    Q_PROPERTY(QColor metColor READ metColor CONSTANT)
    Q_PROPERTY(QColor unmetColor READ unmetColor CONSTANT)
    Q_PROPERTY(QColor storedColor READ storedColor CONSTANT)
    Q_PROPERTY(QColor refusedColor READ refusedColor CONSTANT)
    Q_PROPERTY(QColor dangerColor READ dangerColor CONSTANT)
    Q_PROPERTY(QColor errorTextLight READ errorTextLight CONSTANT)
    Q_PROPERTY(QColor errorTextDark READ errorTextDark CONSTANT)
    // A form card's surface in the dark theme.
    Q_PROPERTY(QColor cardDark READ cardDark CONSTANT)

public:
    enum class Mode { Light, Dark, System };
    Q_ENUM(Mode)

    // `settings` is the preference store (tests hand in one of their own).
    explicit AppTheme(std::unique_ptr<QSettings> settings, QObject *parent = nullptr);

    [[nodiscard]] Mode mode() const { return m_mode; }
    [[nodiscard]] int materialTheme() const { return int(m_mode); }
    [[nodiscard]] QColor color() const;
    [[nodiscard]] QString flavorName() const;
    [[nodiscard]] QColor background() const; // the flavor colour lightened by 20: every screen's background
    [[nodiscard]] QColor accentText() const;
    [[nodiscard]] ThemeData light() const { return Themes::light(); }
    [[nodiscard]] ThemeData dark() const { return Themes::dark(); }
    [[nodiscard]] ButtonStyle raisedButton() const { return raisedButtonStyle(color()); }
    [[nodiscard]] static QColor successColor(); // green accent darkened by 30
    [[nodiscard]] static QColor failureColor(); // red accent darkened by 30
    [[nodiscard]] static QColor warningColor(); // orange accent darkened by 30
    [[nodiscard]] static QColor metColor() { return QColor(0x4C, 0xAF, 0x50); }
    [[nodiscard]] static QColor unmetColor() { return QColor(0xF4, 0x43, 0x36); }
    [[nodiscard]] static QColor storedColor() { return QColor(0x2E, 0x7D, 0x32); }
    [[nodiscard]] static QColor refusedColor() { return QColor(0xC6, 0x28, 0x28); }
    [[nodiscard]] static QColor dangerColor() { return QColor(0xD3, 0x2F, 0x2F); }
    [[nodiscard]] static QColor errorTextLight() { return QColor(0xB0, 0x00, 0x20); }
    [[nodiscard]] static QColor errorTextDark() { return QColor(0xCF, 0x66, 0x79); }
    [[nodiscard]] static QColor cardDark() { return QColor(0x2B, 0x2B, 0x2B); }

    Q_INVOKABLE [[nodiscard]] QColor darken(const QColor &color, int percent) const;
    Q_INVOKABLE [[nodiscard]] QColor lighten(const QColor &color, int percent = 10) const;
    Q_INVOKABLE [[nodiscard]] dromik::ButtonStyle buttonStyle(const QColor &color) const;

    void applyAndStore(bool dark) override;

    // The process-wide theme, made by the start-up; QML gets this one.
    static AppTheme *instance();
    static void setInstance(AppTheme *theme);
    static AppTheme *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    void modeChanged();

private:
    std::unique_ptr<QSettings> m_settings;
    Mode m_mode = Mode::System;
};

} // namespace dromik
