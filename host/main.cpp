// The program: makes the application object and the engine, and hands over to the application library.
// Its one window is the root view's: at (10, 10), 1280 by 720 device-independent pixels, titled by the
// program, and shown at once, since a hidden Qt Quick window never draws a first frame. Exit code 1 when
// the root view cannot load, 0 after the window was closed. A QApplication, not a QGuiApplication: the
// system's print and file dialogs are widgets.
#include "Main.h"

#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Dromik"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tarvelin"));

    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("title"), QStringLiteral("dromik")}});
    if (!dromik::startApp(engine))
        return 1;
    return QGuiApplication::exec();
}
