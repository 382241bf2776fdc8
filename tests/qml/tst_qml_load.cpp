// Loads every QML file of the application's module offscreen, as the program would, and fails on any
// error or warning. New screens and components join by being in the module.
#include "components/qml_ui_port.h"
#include "environment/flavor_config.h"
#include "settings/settings_controller.h"
#include "startup.h"
#include "support/qml_environment.h"
#include "theme/app_theme.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

QStringList *captured = nullptr;
QtMessageHandler previousHandler = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (captured && type != QtDebugMsg && type != QtInfoMsg)
        captured->append(message);
    else if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

class TestQmlLoad : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testing::QmlEnvironment> m_env;

private Q_SLOTS:
    void initTestCase() { m_env = std::make_unique<testing::QmlEnvironment>(); }

    void loadsWithoutWarnings_data()
    {
        QTest::addColumn<QString>("url");
        QDirIterator files(u":/Dromik"_s, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
        QStringList urls;
        while (files.hasNext())
            urls << files.next();
        urls.sort();
        QVERIFY2(urls.size() > 5, "the module's QML files were not found");
        for (const QString &path : std::as_const(urls)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("pragma Singleton"))
                continue; // singletons are made by the engine, and every other file uses them
            QTest::newRow(qPrintable(path.mid(QStringLiteral(":/Dromik/").size()))) << u"qrc"_s + path;
        }
    }

    void loadsWithoutWarnings()
    {
        QFETCH(QString, url);
        QStringList warnings;
        captured = &warnings;
        previousHandler = qInstallMessageHandler(capture);
        {
            QQmlEngine engine;
            engine.addImportPath(u"qrc:/"_s);
            QQmlComponent component(&engine, QUrl(url));
            std::unique_ptr<QObject> object(component.create());
            if (!object)
                warnings << component.errorString();
            QTest::qWait(50); // let deferred bindings and animations start
        }
        qInstallMessageHandler(previousHandler);
        captured = nullptr;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }
};

QTEST_MAIN(TestQmlLoad)
#include "tst_qml_load.moc"
