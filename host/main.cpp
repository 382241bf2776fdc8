// The program: makes the application object and the engine, and hands over to the application library.
#include "Main.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Dromik"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tarvelin"));

    QQmlApplicationEngine engine;
    if (!dromik::startApp(engine))
        return 1;
    return QGuiApplication::exec();
}
