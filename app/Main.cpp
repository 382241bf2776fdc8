#include "Main.h"

#include "components/porta/qml_ui_port.h"
#include "environment/config_error.h"
#include "environment/flavor_config.h"
#include "modulos_qml.h"
#include "plataforma/camera_do_sistema.h"
#include "plataforma/impressora_do_sistema.h"
#include "plataforma/seletor_de_arquivos_do_sistema.h"
#include "settings/settings_controller.h"
#include "startup.h"
#include "theme/app_theme.h"
#include "utils/documento_em_rolo.h"
#include "utils/logging.h"
#include "utils/sound_player.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace dromik {

QString dataDirectory()
{
    return QCoreApplication::applicationDirPath() + u"/data"_s;
}

void carregarFonteDeIcones()
{
    // Debian's icon font package. It installs the font three times under one name, as TrueType, WOFF and WOFF2, and
    // of the system's copies Qt takes the WOFF2 one, which FreeType unpacks (Brotli) each time it opens the font:
    // for the first icon's layout and again for the render thread's glyphs, some 25 ms of the start-up. A font
    // added to the database after the system's, of the same name and style, takes their place: the system's are
    // listed first (which the first text does anyway), then the TrueType file is added.
    const QString font = u"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"_s;
    if (!QFile::exists(font))
        return;
    [[maybe_unused]] const QStringList sistema = QFontDatabase::families();
    if (QFontDatabase::addApplicationFont(font) < 0)
        qCWarning(lcStartup) << "the icon font could not be loaded:" << font;
}

bool startApp(QQmlApplicationEngine &engine)
{
    const QString dataDir = dataDirectory();
    // The sound player of the feature screens' alert sounds and the UI port, for the life of the process.
    static SoundPlayer soundPlayer(dataDir);
    static QmlUiPort uiPort(&soundPlayer);
    // The system's printing, cameras and file dialogs; each does nothing until a screen asks.
    static ImpressoraDoSistema impressora;
    static CameraDoSistema camera;
    static SeletorDeArquivosDoSistema arquivos;
    try {
        iniciarConfiguracao(
            dataDir, Servicos{.ui = &uiPort, .impressora = &impressora, .camera = &camera, .arquivos = &arquivos});
    } catch (const ConfigError &error) {
        qCCritical(lcStartup).noquote() << "Start-up stopped:" << error.what();
        return false;
    }
    qCInfo(lcStartup).noquote() << "Configuration:" << resumoDaConfiguracao();

    // 8. The root view under the theme switcher, which restores the stored theme before the first screen.
    static AppTheme theme(std::make_unique<QSettings>());
    AppTheme::setInstance(&theme);
    FlavorConfig::instance()->values.settingsController->setThemeSwitcher(&theme);
    QmlUiPort::setInstance(&uiPort);
    carregarFonteDeIcones();
    if (!registrarFontesDosTickets(dataDir + u"/fonts"_s))
        qCWarning(lcStartup) << "the ticket font is missing from" << dataDir;

    QQuickStyle::setStyle(u"Material"_s);
    // The modules' QML files live in the libraries' resources under their URIs.
    registrarModulosQml();
    engine.addImportPath(u"qrc:/"_s);
    engine.load(QUrl(u"qrc:/Dromik/MyApp.qml"_s));
    if (engine.rootObjects().isEmpty()) {
        qCCritical(lcStartup) << "the root view could not be loaded";
        return false;
    }
    return true;
}

} // namespace dromik
