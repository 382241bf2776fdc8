#pragma once

#include "settings_service.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

class QQmlEngine;
class QJSEngine;

namespace dromik {

class ThemeSwitcher;

enum class ThemeMode { System, Light, Dark };

// The language and the theme mode of the whole application. A change notifies the views, which redraw
// in the new language or theme at once. Reached from everywhere through FlavorConfig's values.
class SettingsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // "pt", "es" or "en"; Portuguese at every start.
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(bool darkMode READ isDarkMode NOTIFY themeModeChanged)
    Q_PROPERTY(bool systemMode READ isSystemMode NOTIFY themeModeChanged)

public:
    SettingsController(SettingsService *service, const QString &locale, QObject *parent = nullptr);

    [[nodiscard]] QString locale() const { return m_locale; }
    [[nodiscard]] ThemeMode themeMode() const { return m_themeMode; }
    [[nodiscard]] bool isDarkMode() const { return m_themeMode == ThemeMode::Dark; }
    [[nodiscard]] bool isSystemMode() const { return m_themeMode == ThemeMode::System; }

    // Sets the language from any code ("PT-br", " en "); an unknown or empty code gives Portuguese.
    Q_INVOKABLE void changeLocale(const QString &code);
    // Dark or light from now on; the theme switcher applies it and keeps it for the next run.
    Q_INVOKABLE void updateTheme(bool dark);

    void setThemeSwitcher(ThemeSwitcher *switcher) { m_switcher = switcher; }

    // The process-wide controller held by FlavorConfig; null before the start-up made it.
    [[nodiscard]] static SettingsController *doProcesso();

    // The QML singleton is the process-wide controller held by FlavorConfig.
    static SettingsController *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

Q_SIGNALS:
    void localeChanged();
    void themeModeChanged();

private:
    SettingsService *m_service;
    ThemeSwitcher *m_switcher = nullptr;
    QString m_locale;
    ThemeMode m_themeMode = ThemeMode::System;
};

} // namespace dromik
