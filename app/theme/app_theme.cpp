/*
 * Keeps the window's theme mode and derives the screens' colours from the flavor's. The
 * constructor restores the stored choice; applyAndStore replaces it, saves it and emits
 * modeChanged, on which QML reads materialTheme and accentText again. setInstance has to run
 * before QML asks for the singleton, because create returns null until then.
 */
#include "app_theme.h"

#include "environment/flavor_config.h"
#include "styles/colors.h"

#include <QJSEngine>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

const QString storedKey = u"theme/dark"_s;
AppTheme *processTheme = nullptr;

} // namespace

AppTheme::AppTheme(std::unique_ptr<QSettings> settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
{
    // Restored before any view exists, so the first screen already shows in the stored theme.
    const QVariant stored = m_settings ? m_settings->value(storedKey) : QVariant();
    // With no store or no stored value the mode stays System.
    if (stored.isValid())
        m_mode = stored.toBool() ? Mode::Dark : Mode::Light;
}

QColor AppTheme::color() const
{
    const FlavorConfig *flavor = FlavorConfig::instance();
    // The property is CONSTANT, so a binding that read this fallback green would not follow a
    // flavor created later.
    return flavor ? flavor->color : QColor::fromRgba(0xFF1B5E20);
}

QString AppTheme::flavorName() const
{
    const FlavorConfig *flavor = FlavorConfig::instance();
    return flavor ? flavor->name : QString();
}

QColor AppTheme::background() const
{
    return dromik::lighten(color(), 20);
}

QColor AppTheme::accentText() const
{
    // Each channel moves 45 % of the way to 255: the fallback's red, 27, becomes 27 + 228 * 0.45 =
    // 129.6, rounded to 130.
    return m_mode == Mode::Dark ? dromik::lighten(color(), 45) : color();
}

QColor AppTheme::successColor()
{
    return dromik::darken(QColor::fromRgba(0xFF69F0AE), 30);
}

QColor AppTheme::failureColor()
{
    return dromik::darken(QColor::fromRgba(0xFFFF5252), 30);
}

QColor AppTheme::warningColor()
{
    return dromik::darken(QColor::fromRgba(0xFFFFAB40), 30);
}

QColor AppTheme::darken(const QColor &color, int percent) const
{
    return dromik::darken(color, percent);
}

QColor AppTheme::lighten(const QColor &color, int percent) const
{
    return dromik::lighten(color, percent);
}

ButtonStyle AppTheme::buttonStyle(const QColor &color) const
{
    return raisedButtonStyle(color);
}

void AppTheme::applyAndStore(bool dark)
{
    m_mode = dark ? Mode::Dark : Mode::Light;
    if (m_settings) {
        m_settings->setValue(storedKey, dark);
        // Writes the choice out at once instead of leaving it to a later event loop pass.
        m_settings->sync();
    }
    Q_EMIT modeChanged();
}

AppTheme *AppTheme::instance()
{
    return processTheme;
}

void AppTheme::setInstance(AppTheme *theme)
{
    processTheme = theme;
}

AppTheme *AppTheme::create(QQmlEngine *, QJSEngine *)
{
    // Keeps the engine from deleting a theme that C++ code still reaches through instance().
    if (processTheme)
        QJSEngine::setObjectOwnership(processTheme, QJSEngine::CppOwnership);
    return processTheme;
}

} // namespace dromik

#include "moc_app_theme.cpp"
