/*
 * Holds the language and the theme mode and signals each change to the views, handing a theme
 * choice to the switcher.
 */
#include "settings_controller.h"

#include "environment/flavor_config.h"
#include "theme_switcher.h"
#include "utils/idioma.h"

#include <QJSEngine>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace dromik {

SettingsController::SettingsController(SettingsService *service, const QString &locale, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_locale(normalizarIdioma(locale).value_or(u"pt"_s))
{ }

void SettingsController::changeLocale(const QString &code)
{
    // Set before the signal, so a listener that reads locale() gets the new language.
    m_locale = normalizarIdioma(code).value_or(u"pt"_s);
    // Listeners redraw even when the language stays: a language set again must not be a silent no-op.
    Q_EMIT localeChanged();
}

void SettingsController::updateTheme(bool dark)
{
    m_themeMode = dark ? ThemeMode::Dark : ThemeMode::Light;
    // Comes before themeModeChanged, so listeners find the theme already switched; with no
    // switcher set, only the mode held here changes.
    if (m_switcher)
        m_switcher->applyAndStore(dark);
    Q_EMIT themeModeChanged();
    if (m_service)
        m_service->updateThemeMode(m_themeMode);
}

SettingsController *SettingsController::doProcesso()
{
    const FlavorConfig *flavor = FlavorConfig::instance();
    return flavor ? flavor->values.settingsController : nullptr;
}

SettingsController *SettingsController::create(QQmlEngine *, QJSEngine *)
{
    SettingsController *controller = doProcesso();
    // The start-up's static owns the controller, so the QML engine must not delete it.
    if (controller)
        QJSEngine::setObjectOwnership(controller, QJSEngine::CppOwnership);
    return controller;
}

} // namespace dromik

#include "moc_settings_controller.cpp"
