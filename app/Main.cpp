#include "Main.h"

#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcStartup, "dromik.startup")

namespace dromik {

bool startApp(QQmlApplicationEngine &engine)
{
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
