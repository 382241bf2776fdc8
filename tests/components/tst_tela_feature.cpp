// The frame of the feature screens in a window: the title, the location icon that opens the unit lookup
// sheet, the side menu, the page colour, and the screen's own items below the app bar.
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"
#include "theme/app_theme.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSet>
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

// The frame in a window of this width and 800 high, with this title.
QByteArray molduraCom(int largura, const QString &titulo)
{
    return QByteArray(moldura)
        .replace("width: 800; height: 600", "width: " + QByteArray::number(largura) + "; height: 800")
        .replace("\"RECEBIMENTO\"", "\"" + titulo.toUtf8() + "\"");
}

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
        QQuickWindow *window = cena.janela;
        const auto porNome = [&](const QString &nome) { return acharPorNome(window->contentItem(), nome); };

        QVERIFY(acharEntreTodos(window->contentItem(),
                                [](QQuickItem *item) { return item->property("text").toString() == u"RECEBIMENTO"; }));
        // The screen's items sit below the app bar, on the page in the flavor colour lightened by 20.
        QPointer<QQuickItem> conteudo = porNome(u"conteudo"_s);
        QVERIFY(conteudo);
        QCOMPARE(conteudo->mapToScene(QPointF(0, 0)).y(), 56.0);
        QVERIFY(acharEntreTodos(window->contentItem(), [](QQuickItem *item) {
            return item->inherits("QQuickRectangle")
                && item->property("color").value<QColor>() == AppTheme::instance()->background()
                && item->width() == 800;
        }));

        QVERIFY(!porNome(u"ConsultaUnitScreen"_s));
        clicar(window, porNome(u"consultarUnit"_s));
        QTRY_VERIFY(porNome(u"ConsultaUnitScreen"_s));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!porNome(u"ConsultaUnitScreen"_s));

        QVERIFY(!porNome(u"logout"_s));
        clicar(window, porNome(u"abrirMenu"_s));
        QTRY_VERIFY(porNome(u"logout"_s)); // the side menu's logout button
    }

    // Open, the side menu keeps the keyboard as a modal dialog does: the focus goes into it, Tab and Backtab go
    // round its own controls and never reach the page behind (whose CONFIRMAR a Space would press), and the
    // focus the page takes meanwhile comes back; closed, the page has the focus where it last asked for it.
    void theOpenSideMenuKeepsTheKeyboard()
    {
        CenaQml cena("import QtQuick\n"
                     "import QtQuick.Controls\n"
                     "import Dromik\n"
                     "ApplicationWindow {\n"
                     "    id: janela\n"
                     "    width: 480; height: 800; visible: true\n"
                     "    PoliticaDeEntrada { janela: janela }\n"
                     "    TelaFeature {\n"
                     "        anchors.fill: parent\n"
                     "        Column {\n"
                     "            TextField { objectName: \"unit\"; focus: true }\n"
                     "            Button { objectName: \"confirmar\"; text: \"CONFIRMAR\" }\n"
                     "        }\n"
                     "    }\n"
                     "}\n");
        QVERIFY2(cena.exposta(), qPrintable(cena.erro));
        QQuickWindow *window = cena.janela;
        QPointer<QQuickItem> unit = acharPorNome(window->contentItem(), u"unit"_s);
        QVERIFY(unit);
        QTRY_VERIFY(unit->hasActiveFocus());

        clicar(window, acharPorNome(window->contentItem(), u"abrirMenu"_s));
        QPointer<QQuickItem> menu;
        QTRY_VERIFY((menu = acharPorNome(window->contentItem(), u"menuLateral"_s)));
        const auto focoNoMenu = [&] {
            for (const QQuickItem *item = window->activeFocusItem(); item; item = item->parentItem()) {
                if (item == menu)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(focoNoMenu());

        QSet<QQuickItem *> percorridos;
        for (const Qt::Key tecla :
             {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab}) {
            QTest::keyClick(window, tecla);
            QVERIFY2(focoNoMenu(), "Tab left the side menu");
            percorridos.insert(window->activeFocusItem());
        }
        fotografar(window, u"side_menu_keeps_the_keyboard"_s);
        QVERIFY(percorridos.contains(acharPorNome(menu, u"logout"_s)));
        QVERIFY(percorridos.size() >= 2);

        // The screen focuses its field (as after a load): the menu over it keeps the keyboard.
        unit->forceActiveFocus();
        QVERIFY(focoNoMenu());

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("opened").toBool());
        QVERIFY(unit->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(!focoNoMenu());
    }

    // However narrow the window, the title is shown whole, between the bar's buttons.
    void theTitleIsNeverCut_data()
    {
        QTest::addColumn<int>("largura");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("manual loading") << 480 << u"EMBARQUE MANUAL"_s;
        QTest::newRow("planned receiving, Spanish") << 480 << u"RECEPCIÓN PLANIFICADA"_s;
        QTest::newRow("loose cargo receiving") << 480 << u"RECEBIMENTO CARGA SOLTA"_s;
        QTest::newRow("automatic receiving") << 480 << u"RECEBIMENTO AUTOMATICO"_s;
        QTest::newRow("invoice receiving") << 480 << u"RECEBIMENTO NOTA"_s;
        QTest::newRow("loose cargo loading") << 480 << u"EMBARQUE CARGA SOLTA"_s;
        QTest::newRow("returns") << 480 << u"DEVOLUÇÃO/OUTRAS SAIDAS"_s;
        QTest::newRow("wide window") << 1280 << u"EMBARQUE CARGA SUELTA"_s;
    }

    void theTitleIsNeverCut()
    {
        QFETCH(int, largura);
        QFETCH(QString, titulo);
        CenaQml cena(molduraCom(largura, titulo));
        QVERIFY2(cena.exposta(), qPrintable(cena.erro));
        QPointer<QQuickItem> rotulo = acharPorNome(cena.janela->contentItem(), u"tituloTela"_s);
        QVERIFY(rotulo);
        QCOMPARE(rotulo->property("text").toString(), titulo);
        QVERIFY(!rotulo->property("truncated").toBool());
        const QRectF noBar = rotulo->mapRectToScene(QRectF(0, 0, rotulo->width(), rotulo->height()));
        QVERIFY2(
            noBar.left() >= 136 && noBar.right() <= largura - 48 && noBar.top() >= 0 && noBar.bottom() <= 56,
            qPrintable(u"title at %1,%2 %3x%4"_s.arg(noBar.x()).arg(noBar.y()).arg(noBar.width()).arg(noBar.height())));
        QVERIFY(rotulo->property("paintedHeight").toReal() <= 56);
    }

    // Escape is the back key of the screen, of a sheet over it and of a dialog over both, each in its turn: a
    // dialog the screen declares and keeps hidden takes none of it.
    void escapeClosesWhatIsOnTopAndOnlyThat()
    {
        CenaQml cena("import QtQuick\n"
                     "import QtQuick.Controls\n"
                     "import Dromik\n"
                     "ApplicationWindow {\n"
                     "    width: 800; height: 600; visible: true\n"
                     "    property int pedidas: 0\n"
                     "    TelaFeature {\n"
                     "        anchors.fill: parent\n"
                     "        perguntarAntesDeSair: true\n"
                     "        onSaidaPedida: pedidas++\n"
                     "        TextField { focus: true }\n"
                     "        FolhaDeFotos {\n"
                     "            objectName: \"folha\"\n"
                     "            tiles: [{ indice: 0, numero: 1, rotulo: \"Frente\", estado: \"\", endereco: \"\" }]\n"
                     "        }\n"
                     "        FocoNaTelaDialog { objectName: \"dialogo\"; parent: Overlay.overlay; title: \"Fonte\" }\n"
                     "    }\n"
                     "}\n");
        QVERIFY2(cena.exposta(), qPrintable(cena.erro));
        QQuickWindow *window = cena.janela;
        QObject *folha = cena.raiz->findChild<QObject *>(u"folha"_s);
        QObject *dialogo = cena.raiz->findChild<QObject *>(u"dialogo"_s);
        QVERIFY(folha && dialogo);
        const auto pedidas = [&] { return cena.raiz->property("pedidas").toInt(); };
        const auto abrir = [](QObject *popup) {
            QMetaObject::invokeMethod(popup, "open");
            QTRY_VERIFY(popup->property("opened").toBool());
        };

        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(pedidas(), 1);

        abrir(folha);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!folha->property("visible").toBool());
        QCOMPARE(pedidas(), 1);

        abrir(folha);
        abrir(dialogo);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!dialogo->property("visible").toBool());
        QVERIFY(folha->property("opened").toBool());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!folha->property("visible").toBool());
        QCOMPARE(pedidas(), 1);
    }
};

DROMIK_TEST_MAIN(TestTelaFeature)
#include "tst_tela_feature.moc"
