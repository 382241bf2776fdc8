/*
 * Builds a process-wide environment by writing the settings file to a temporary folder, starting
 * the configuration from it and publishing pointers to objects this class owns. The destructor
 * withdraws those pointers before the members behind them are destroyed.
 */
#include "qml_environment.h"

#include "api_de_teste.h"
#include "enderecos_de_teste.h"
#include "environment/flavor_config.h"
#include "modulos_qml.h"
#include "servicos.h"
#include "settings/settings_controller.h"
#include "startup.h"

#include <QFile>
#include <QQuickStyle>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace dromik::testing {

QmlEnvironment::QmlEnvironment()
    : QmlEnvironment(arquivoEnvEntregue())
{
    // Runs after the delegated constructor has published the start-up services, so only the client
    // changes in this copy; the new one shares the same session.
    Servicos servicos = Servicos::doProcesso();
    m_clienteDoProcesso = servicos.api;
    m_clienteFechado = std::make_unique<Api>(*servicos.sessao, enderecosDe(closedBase()));
    servicos.api = m_clienteFechado.get();
    Servicos::publicar(std::move(servicos));
}

QmlEnvironment::QmlEnvironment(const QByteArray &envFile)
{
    QFile env(m_dir.filePath(u".env"_s));
    if (!env.open(QIODevice::WriteOnly) || env.write(envFile) != envFile.size())
        qFatal("the environment file could not be written");
    // Closing flushes QFile's buffer, so the whole content is on disk before the configuration
    // starts.
    env.close();
    m_ui = std::make_unique<QmlUiPort>(nullptr);
    iniciarConfiguracao(m_dir.path(), Servicos{.ui = m_ui.get()});
    m_theme
        = std::make_unique<AppTheme>(std::make_unique<QSettings>(m_dir.filePath(u"theme.ini"_s), QSettings::IniFormat));
    AppTheme::setInstance(m_theme.get());
    FlavorConfig::instance()->values.settingsController->setThemeSwitcher(m_theme.get());
    QmlUiPort::setInstance(m_ui.get());
    // Qt Quick Controls takes a style only before its QML types are first loaded.
    QQuickStyle::setStyle(u"Material"_s);
    registrarModulosQml();
}

QmlEnvironment::~QmlEnvironment()
{
    FlavorConfig::instance()->values.settingsController->setThemeSwitcher(nullptr);
    QmlUiPort::setInstance(nullptr);
    Servicos semUi = Servicos::doProcesso();
    semUi.ui = nullptr;
    // Null after the `envFile` constructor, which replaced no client, so the published one stays.
    if (m_clienteFechado)
        semUi.api = m_clienteDoProcesso;
    Servicos::publicar(std::move(semUi));
    AppTheme::setInstance(nullptr);
}

} // namespace dromik::testing
