// The flavor ribbon over a page: a click in its corner reaches the button beneath it, a long press opens
// the device information dialog, and a click outside closes the dialog. The corner's long press on its
// own: only a press held in the corner counts, and it is then not also a click.
#include "components/porta/qml_ui_port.h"
#include "environment/flavor_config.h"
#include "settings/settings_controller.h"
#include "startup.h"
#include "support/esperas.h"
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "theme/app_theme.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

// A page whose app bar has its leading button right under the ribbon.
const char *const pagina = R"(
import QtQuick
import QtQuick.Controls
import Dromik

Window {
    width: 400
    height: 300
    property int clicks: 0
    FlavorBanner {
        anchors.fill: parent
        Page {
            header: ToolBar {
                ToolButton {
                    objectName: "leading"
                    width: 48
                    height: 48
                    onClicked: clicks++
                }
            }
        }
    }
}
)";

// A wide button under the corner and beyond it, and a corner that only counts its long presses.
const char *const canto = R"(
import QtQuick
import QtQuick.Controls
import Dromik

Window {
    width: 400
    height: 300
    property int clicks: 0
    property int longPresses: 0
    CornerLongPress {
        anchors.fill: parent
        onLongPressed: longPresses++
        Item {
            Button {
                width: 120
                height: 48
                onClicked: clicks++
            }
        }
    }
}
)";

} // namespace

class TestFlavorBanner : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testing::QmlEnvironment> m_env;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    [[nodiscard]] QObject *dialog() const
    {
        return m_window->contentItem()->findChild<QObject *>(u"deviceInfoDialog"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_env = std::make_unique<testing::QmlEnvironment>();
        // Before any login every check fails at once: nothing goes on the network. Those failures log.
        QLoggingCategory::setFilterRules(u"dromik.deviceinfo.warning=false"_s);
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(100);
    }

    void init()
    {
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/"_s);
        QQmlComponent component(m_engine.get());
        const bool soCanto = QByteArray(QTest::currentTestFunction()).startsWith("corner");
        component.setData(soCanto ? canto : pagina, QUrl(u"qrc:/tst_flavor_banner.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        m_engine.reset();
    }

    void clickReachesTheButtonBeneath()
    {
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(m_window->property("clicks").toInt(), 1);
        QVERIFY(!dialog());
    }

    void longPressOpensTheDialog()
    {
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(dialog());
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(dialog()->property("opened").toBool());
        QCOMPARE(m_window->property("clicks").toInt(), 0);
        // Opened before any login: the device part, then nine failed checks.
        auto *model = dialog()->findChild<QObject *>(u"deviceInfo"_s);
        QVERIFY(model);
        QTRY_VERIFY(!model->property("checking").toBool());
        QCOMPARE(model->property("deviceAvailable").toBool(), true);
        QCOMPARE(qobject_cast<QAbstractItemModel *>(model)->rowCount(), 9);

        // No buttons: a click outside closes it, and it is gone.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(395, 295));
        QTRY_VERIFY(!dialog());
    }

    void cornerCountsOnlyAPressHeldInIt_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("longPresses");

        QTest::newRow("tap in the corner") << QPoint(10, 10) << false << 1 << 0;
        QTest::newRow("held in the corner") << QPoint(10, 10) << true << 0 << 1;
        QTest::newRow("held beside the corner") << QPoint(70, 10) << true << 1 << 0;
    }

    void cornerCountsOnlyAPressHeldInIt()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, held);
        QFETCH(int, clicks);
        QFETCH(int, longPresses);

        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, point);
        if (held && longPresses > 0) {
            QTRY_COMPARE(m_window->property("longPresses").toInt(), longPresses); // held until it counts
        } else if (held) {
            // Held well past the hold interval, long enough for a long press to count had it been one.
            testing::nadaAconteceEm(
                std::chrono::milliseconds(3 * QGuiApplication::styleHints()->mousePressAndHoldInterval()));
        }
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, point);
        QCOMPARE(m_window->property("longPresses").toInt(), longPresses);
        QCOMPARE(m_window->property("clicks").toInt(), clicks);
    }
};

DROMIK_TEST_MAIN(TestFlavorBanner)
#include "tst_flavor_banner.moc"
