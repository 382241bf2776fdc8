// The window's one-press rule: a second press within the platform's double-click interval and distance of the
// press a write button counted does nothing, wherever the first one's answer is; a press after it, or elsewhere,
// counts. The presses are stamped on the input events' own clock, so no test waits for the interval to pass.
#include "support/cliques_no_tempo.h"
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// One of each kind of write button, each counting its clicks.
const QByteArray cena = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik

Window {
    id: janela
    visible: true
    width: 480
    height: 400
    PoliticaDeEntrada { janela: janela }
    ColumnLayout {
        anchors.fill: parent
        RaisedButton { objectName: "RaisedButton"; property int cliques: 0; text: "REGISTRAR"; onClicked: cliques++ }
        BotaoConfirmar { objectName: "BotaoConfirmar"; property int cliques: 0; onClicked: cliques++ }
        BotaoPronto { objectName: "BotaoPronto"; property int cliques: 0; pronto: true; onClicked: cliques++ }
        ToolButton {
            objectName: "ToolButton"
            property int cliques: 0
            text: "timer"
            onClicked: cliques++
            PressaoUnica {}
        }
    }
}
)";

// Each kind of write button asks first, in a question that closes on a press outside it, as the screens' do.
const QByteArray cenaQuePergunta = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik

Window {
    id: janela
    visible: true
    width: 480
    height: 400
    PoliticaDeEntrada { janela: janela }
    property int perguntas: 0
    // Above the question, so that a press on a button after it opened lands outside it.
    ColumnLayout {
        width: parent.width
        RaisedButton { objectName: "RaisedButton"; text: "REGISTRAR"; onClicked: pergunta.perguntar() }
        BotaoConfirmar { objectName: "BotaoConfirmar"; onClicked: pergunta.perguntar() }
        BotaoPronto { objectName: "BotaoPronto"; pronto: true; onClicked: pergunta.perguntar() }
    }
    FocoNaTelaDialog {
        id: pergunta
        objectName: "pergunta"
        function perguntar() { perguntas++; open() }
        y: 300
        width: 200
        title: "Confirmar?"
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    }
}
)";

} // namespace

class TestPressaoUnica : public QObject
{
    Q_OBJECT

    std::unique_ptr<QmlEnvironment> m_env;

private Q_SLOTS:
    void initTestCase() { m_env = std::make_unique<QmlEnvironment>(); }
    void cleanupTestCase() { m_env.reset(); }

    // Each press at its offset from the first, in ms of the event clock, on the button named or on `outro`
    // (a press elsewhere), and how many clicks each of them took.
    void aDoubleClickIsOnePress_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QList<int>>("momentos");
        QTest::addColumn<QStringList>("alvos"); // the button of each press ("" for `botao`)
        QTest::addColumn<QPointF>("desvio"); // of the presses after the first, from the button's centre
        QTest::addColumn<int>("cliques");
        QTest::addColumn<int>("cliquesDoOutro");
        const int intervalo = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        const int distancia = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        const QStringList mesmo{QString(), QString()};
        const QPointF centro;
        QTest::newRow("a double click") << u"RaisedButton"_s << QList<int>{0, 0} << mesmo << centro << 1 << 0;
        QTest::newRow("70 ms apart") << u"RaisedButton"_s << QList<int>{0, 70} << mesmo << centro << 1 << 0;
        QTest::newRow("just within the interval")
            << u"RaisedButton"_s << QList<int>{0, intervalo - 1} << mesmo << centro << 1 << 0;
        QTest::newRow("at the interval") << u"RaisedButton"_s << QList<int>{0, intervalo} << mesmo << centro << 2 << 0;
        // Measured from the press that counted: a finger drumming does not stretch it.
        QTest::newRow("a third press close to the second")
            << u"RaisedButton"_s << QList<int>{0, intervalo - 100, intervalo + 50}
            << QStringList{QString(), QString(), QString()} << centro << 2 << 0;
        QTest::newRow("confirm, 70 ms apart") << u"BotaoConfirmar"_s << QList<int>{0, 70} << mesmo << centro << 1 << 0;
        QTest::newRow("ready button, 70 ms apart")
            << u"BotaoPronto"_s << QList<int>{0, 70} << mesmo << centro << 1 << 0;
        QTest::newRow("icon button, 70 ms apart") << u"ToolButton"_s << QList<int>{0, 70} << mesmo << centro << 1 << 0;
        // A double click is one spot: a press beyond the platform's distance is a press of its own.
        QTest::newRow("within the distance")
            << u"RaisedButton"_s << QList<int>{0, 70} << mesmo << QPointF(distancia, 0) << 1 << 0;
        QTest::newRow("beyond the distance, on the same button")
            << u"RaisedButton"_s << QList<int>{0, 70} << mesmo << QPointF(distancia + 20, 0) << 2 << 0;
        QTest::newRow("another button 200 ms after") << u"RaisedButton"_s << QList<int>{0, 200}
                                                     << QStringList{QString(), u"BotaoConfirmar"_s} << centro << 1 << 1;
        QTest::newRow("the icon button 250 ms after")
            << u"RaisedButton"_s << QList<int>{0, 250} << QStringList{QString(), u"ToolButton"_s} << centro << 1 << 1;
    }

    void aDoubleClickIsOnePress()
    {
        QFETCH(QString, botao);
        QFETCH(QList<int>, momentos);
        QFETCH(QStringList, alvos);
        QFETCH(QPointF, desvio);
        QFETCH(int, cliques);
        QFETCH(int, cliquesDoOutro);
        CenaQml tela(cena);
        QVERIFY2(tela.exposta(), qPrintable(tela.erro));
        QQuickItem *item = acharPorNome(tela.janela->contentItem(), botao);
        QVERIFY(item);
        QQuickItem *outro = nullptr;
        const int inicio = momentoDeUmNovoClique();
        for (qsizetype i = 0; i < momentos.size(); ++i) {
            QQuickItem *alvo = alvos.at(i).isEmpty() ? item : acharPorNome(tela.janela->contentItem(), alvos.at(i));
            if (alvo != item)
                outro = alvo;
            clicarNoMomento(tela.janela, alvo, inicio + momentos.at(i), i > 0 ? desvio : QPointF());
        }
        QCOMPARE(item->property("cliques").toInt(), cliques);
        QCOMPARE(outro ? outro->property("cliques").toInt() : 0, cliquesDoOutro);
    }

    // The second press of a double click lands on the backdrop of the question the first one opened: it is
    // the same press there too, so the question stays, asked once. A press of its own still closes it.
    void aDoubleClickLeavesTheQuestionItOpened_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::newRow("raised button") << u"RaisedButton"_s;
        QTest::newRow("confirm") << u"BotaoConfirmar"_s;
        QTest::newRow("ready button") << u"BotaoPronto"_s;
    }

    void aDoubleClickLeavesTheQuestionItOpened()
    {
        QFETCH(QString, botao);
        CenaQml tela(cenaQuePergunta);
        QVERIFY2(tela.exposta(), qPrintable(tela.erro));
        QQuickItem *item = acharPorNome(tela.janela->contentItem(), botao);
        auto *pergunta = tela.raiz->findChild<QObject *>(u"pergunta"_s);
        QVERIFY(item && pergunta);
        const int inicio = momentoDeUmNovoClique();
        clicarNoMomento(tela.janela, item, inicio);
        QTRY_VERIFY(pergunta->property("opened").toBool());
        clicarNoMomento(tela.janela, item, inicio + 70);
        QVERIFY(esperarQuadro(tela.janela));
        QVERIFY(pergunta->property("visible").toBool());
        QCOMPARE(tela.raiz->property("perguntas").toInt(), 1);

        clicarNoMomento(tela.janela, item, momentoDeUmNovoClique());
        QTRY_VERIFY(!pergunta->property("visible").toBool());
        QCOMPARE(tela.raiz->property("perguntas").toInt(), 1);
    }

    // A press that did not count leaves no half press behind: the button is not held down, and the next click
    // of its own counts.
    void aPressTakenAsTheOneBeforeLeavesTheButtonUp()
    {
        CenaQml tela(cena);
        QVERIFY2(tela.exposta(), qPrintable(tela.erro));
        QQuickItem *item = acharPorNome(tela.janela->contentItem(), u"RaisedButton"_s);
        QVERIFY(item);
        QTest::mouseDClick(tela.janela, Qt::LeftButton, {}, item->mapToScene(QPointF(10, 10)).toPoint());
        QCOMPARE(item->property("cliques").toInt(), 1);
        QVERIFY(!item->property("pressed").toBool());
        clicar(tela.janela, item);
        QCOMPARE(item->property("cliques").toInt(), 2);
    }
};

DROMIK_TEST_MAIN(TestPressaoUnica)
#include "tst_pressao_unica.moc"
