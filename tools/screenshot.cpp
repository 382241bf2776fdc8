// Renders a view of the application to a PNG for review: the root view, or a QML file such as the
// component gallery, in the light or the dark theme, at a given size.
//   dromik_screenshot OUT.png [--qml FILE.qml] [--dark] [--size 1280x720] [--wait MS]
#include "Main.h"
#include "components/porta/qml_ui_port.h"
#include "environment/flavor_config.h"
#include "modulos_qml.h"
#include "settings/settings_controller.h"
#include "startup.h"
#include "theme/app_theme.h"
#include "utils/sound_player.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

// Exit codes: 2 for a wrong number of positional arguments, 1 when the QML does not load, its root
// is no window or the picture cannot be saved, 0 once it is written.
int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(u"output"_s, u"PNG file to write"_s);
    parser.addOption({u"qml"_s, u"QML file to show instead of the root view"_s, u"file"_s});
    parser.addOption({u"dark"_s, u"dark theme"_s});
    parser.addOption({u"lang"_s, u"language: pt, es or en"_s, u"code"_s, u"pt"_s});
    parser.addOption({u"size"_s, u"window size"_s, u"WxH"_s, u"1280x720"_s});
    parser.addOption({u"wait"_s, u"milliseconds to wait before the picture"_s, u"ms"_s, u"1200"_s});
    parser.process(application);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: dromik_screenshot OUT.png [--qml FILE] [--dark] [--lang xx] [--size WxH]\n");
        return 2;
    }

    dromik::iniciarConfiguracao(dromik::dataDirectory());
    static dromik::SoundPlayer sound(dromik::dataDirectory());
    // A preference store of its own: a screenshot must not change the user's stored theme.
    QTemporaryDir settingsDir;
    // Static, like the sound player and the port, so that these objects outlive the engine and the
    // QML that uses them.
    static dromik::AppTheme theme(
        std::make_unique<QSettings>(settingsDir.filePath(u"theme.ini"_s), QSettings::IniFormat));
    dromik::AppTheme::setInstance(&theme);
    auto *settings = dromik::FlavorConfig::instance()->values.settingsController;
    // The switcher is attached before updateTheme, so that the chosen theme has this instance to
    // act on.
    settings->setThemeSwitcher(&theme);
    settings->updateTheme(parser.isSet(u"dark"_s));
    settings->changeLocale(parser.value(u"lang"_s));
    static dromik::QmlUiPort ui(&sound);
    dromik::QmlUiPort::setInstance(&ui);
    dromik::carregarFonteDeIcones();

    // Qt Quick Controls takes its style only before the first QML that imports it is loaded, so
    // this must precede engine.load.
    QQuickStyle::setStyle(u"Material"_s);
    QQmlApplicationEngine engine;
    dromik::registrarModulosQml();
    engine.addImportPath(u"qrc:/"_s);
    const QString qml = parser.value(u"qml"_s);
    engine.load(qml.isEmpty() ? QUrl(u"qrc:/Dromik/MyApp.qml"_s) : QUrl::fromLocalFile(qml));
    // load() returns nothing; a failure shows as an empty list of root objects.
    if (engine.rootObjects().isEmpty())
        return 1;
    // A file whose root is a plain Item loads but gives null here, so a QML file passed in needs a
    // window as its root.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    const QStringList size = parser.value(u"size"_s).split(u'x');
    // "1280x720" splits into 1280 and 720. Text that does not split into two parts leaves the
    // window at the size its QML gives.
    if (size.size() == 2)
        window->resize(size[0].toInt(), size[1].toInt());
    window->show();

    const QString output = parser.positionalArguments().first();
    // The wait runs inside the event loop, so loading and animations can go on before the picture.
    // Capturing by reference works because main stays in exec() until the lambda calls exit, which
    // also sets the exit code.
    QTimer::singleShot(parser.value(u"wait"_s).toInt(), &application, [&] {
        const bool saved = window->grabWindow().save(output);
        std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(output));
        application.exit(saved ? 0 : 1);
    });
    return QGuiApplication::exec();
}
