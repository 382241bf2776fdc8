// The frame of the feature screens in a window: the title, the location icon that opens the unit lookup
// sheet, the side menu, the page colour, and the screen's own items below the app bar.
#include "support/qml_environment.h"
#include "support/quick_helpers.h"
#include "theme/app_theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray moldura
    = "import QtQuick\n"
      "import QtQuick.Controls\n"
      "import Dromik\n"
      "ApplicationWindow {\n"
      "    width: 800; height: 600; visible: true\n"
      "    TelaFeature {\n"
      "        anchors.fill: parent\n"
      "        titulo: \"RECEBIMENTO\"\n"
      "        Rectangle { objectName: \"conteudo\"; anchors.fill: parent; color: \"transparent\" }\n"
      "    }\n"
      "}\n";

} // namespace

class TestTelaFeature : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QmlEnvironment> m_env;

private Q_SLOTS:
    void initTestCase() { m_env = std::make_unique<QmlEnvironment>(); }

    void frameOpensTheLookupSheetAndTheSideMenu()
    {
        CenaQml cena(moldura);
        QVERIFY2(cena.exposta(), qPrintable(cena.erro));
        QQuickWindow *window = cena.window;
        const auto porNome = [&](const QString &nome) { return acharPorNome(window->contentItem(), nome); };

        QVERIFY(findItem(window->contentItem(),
                         [](QQuickItem *item) { return item->property("text").toString() == u"RECEBIMENTO"; }));
        // The screen's items sit below the app bar, on the page in the flavor colour lightened by 20.
        QQuickItem *conteudo = porNome(u"conteudo"_s);
        QVERIFY(conteudo);
        QCOMPARE(conteudo->mapToScene(QPointF(0, 0)).y(), 56.0);
        QVERIFY(findItem(window->contentItem(), [](QQuickItem *item) {
            return item->inherits("QQuickRectangle")
                && item->property("color").value<QColor>() == AppTheme::instance()->background()
                && item->width() == 800;
        }));

        QVERIFY(!porNome(u"ConsultaUnitScreen"_s));
        click(window, porNome(u"consultarUnit"_s));
        QTRY_VERIFY(porNome(u"ConsultaUnitScreen"_s));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!porNome(u"ConsultaUnitScreen"_s));

        QVERIFY(!porNome(u"logout"_s));
        click(window, porNome(u"abrirMenu"_s));
        QTRY_VERIFY(porNome(u"logout"_s)); // the side menu's logout button
    }
};

QTEST_MAIN(TestTelaFeature)
#include "tst_tela_feature.moc"
