#include "Main.h"

#include "environment/config_error.h"
#include "startup.h"
#include "utils/sound_player.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcStartup, "dromik.startup")

namespace dromik {

QString dataDirectory()
{
    return QCoreApplication::applicationDirPath() + u"/data"_s;
}

bool startApp(QQmlApplicationEngine &engine)
{
    const QString dataDir = dataDirectory();
    try {
        iniciarConfiguracao(dataDir);
    } catch (const ConfigError &error) {
        qCCritical(lcStartup).noquote() << "Start-up stopped:" << error.what();
        return false;
    }
    qCInfo(lcStartup).noquote() << "Configuration:" << resumoDaConfiguracao();

    // 8. The sound player of the feature screens' alert sounds, for the life of the process.
    static SoundPlayer soundPlayer(dataDir);

    QQuickStyle::setStyle(u"Material"_s);
    // The module's QML files live in the library's resources under its URI.
    engine.addImportPath(u"qrc:/"_s);
    engine.load(QUrl(u"qrc:/Dromik/Main.qml"_s));
    if (engine.rootObjects().isEmpty()) {
        qCCritical(lcStartup) << "the root view could not be loaded";
        return false;
    }
    return true;
}

} // namespace dromik
