// The dispatch screen's own views on a window: the truck field typed into as a clerk types (capitals, 30
// characters, suggestions, emptied by the screen), the out-of-sequence notice's button, the screen's lines wrapped
// at any width, and rows that go before a resize.
#include "despacho_de_teste.h"
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"
#include "vista_despacho.h"

#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray campoCaminhao = R"(
import QtQuick
import Dromik.Despacho

Window {
    id: janela
    visible: true
    width: 420
    height: 400
    property string ultimo
    property int voltas: 0
    property alias campo: campo
    // The page behind the field: an Escape that reaches it means "back".
    Item {
        anchors.fill: parent
        focus: true
        Keys.onEscapePressed: janela.voltas++
        CampoNumeroCaminhao {
            id: campo
            width: 400
            caminhoes: ["ABC1234", "XYZ9876", "ABX1200"]
            onAoMudar: texto => janela.ultimo = texto
        }
    }
}
)";

const QByteArray aviso = R"(
import QtQuick
import Dromik.Despacho

Window {
    visible: true
    width: 420
    height: 400
    property alias aviso: aviso
    AvisoFueraSecuencia {
        id: aviso
        width: 400
        loteDaSecuencia: "L-1"
    }
}
)";

// The line's block and the notice in a column, as the form lays them out.
const QByteArray linhaEAviso = R"(
import QtQuick
import QtQuick.Layouts
import Dromik.Despacho

Window {
    visible: true
    width: 420
    height: 800
    property alias coluna: coluna
    property alias bloco: bloco
    property alias aviso: aviso
    ColumnLayout {
        id: coluna
        width: 400
        BlocoSecuenciaDespacho {
            id: bloco
            Layout.fillWidth: true
        }
        AvisoFueraSecuencia {
            id: aviso
            Layout.fillWidth: true
            loteDaSecuencia: "L-1"
        }
    }
}
)";

// The lines of `texto` laid out at `largura` as a label wraps it.
QStringList linhasQuebradas(const QString &texto, qreal largura)
{
    QTextLayout layout(texto, QFont());
    layout.beginLayout();
    QStringList linhas;
    for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
        linha.setLineWidth(largura);
        linhas << texto.mid(linha.textStart(), linha.textLength());
    }
    layout.endLayout();
    return linhas;
}

} // namespace

class TestComponentesDespacho : public QObject
{
    Q_OBJECT

    std::unique_ptr<QmlEnvironment> m_env;

private Q_SLOTS:
    void initTestCase() { m_env = std::make_unique<QmlEnvironment>(); }
    void cleanupTestCase() { m_env.reset(); }

    void campoDoCaminhao()
    {
        CenaQml cena(campoCaminhao);
        QVERIFY2(cena.exposta(), qPrintable(cena.erro));
        QQuickWindow *janela = cena.janela;
        QObject *campo = cena.raiz->property("campo").value<QObject *>();
        QPointer<QQuickItem> entrada = acharPorNome(janela->contentItem(), u"numeroCaminhao"_s);
        QVERIFY(entrada);

        digitarNoCampo(janela, entrada, u"abc"_s);
        QCOMPARE(entrada->property("text").toString(), u"ABC"_s);
        QCOMPARE(cena.raiz->property("ultimo").toString(), u"ABC"_s);

        // "c12" suggests only ABC1234, which Enter takes.
        entrada->setProperty("text", QString());
        digitar(janela, u"c12"_s);
        QTRY_VERIFY(acharPorTexto(janela->contentItem(), u"ABC1234"_s));
        QVERIFY(!acharPorTexto(janela->contentItem(), u"XYZ9876"_s));
        QTest::keyClick(janela, Qt::Key_Return);
        QCOMPARE(entrada->property("text").toString(), u"ABC1234"_s);
        QCOMPARE(cena.raiz->property("ultimo").toString(), u"ABC1234"_s);
        // No unit field here: the keyboard leaves the truck field, so a scan never types onto the number.
        QQuickItem *editor = entrada->property("editor").value<QQuickItem *>();
        QVERIFY(!editor->hasActiveFocus());
        QVERIFY(janela->activeFocusItem() && !janela->activeFocusItem()->inherits("QQuickTextInput"));

        // The arrows move the highlight: "x" lists two, Down and Enter take the second.
        entrada->setProperty("text", QString());
        editor->forceActiveFocus();
        digitar(janela, u"x"_s);
        QTRY_VERIFY(acharPorTexto(janela->contentItem(), u"ABX1200"_s));
        QVERIFY(acharPorTexto(janela->contentItem(), u"XYZ9876"_s));
        QTest::keyClick(janela, Qt::Key_Down);
        QTest::keyClick(janela, Qt::Key_Return);
        QCOMPARE(entrada->property("text").toString(), u"ABX1200"_s);

        // Escape closes the suggestions and nothing else; with none open, it reaches the page.
        entrada->setProperty("text", QString());
        editor->forceActiveFocus();
        digitar(janela, u"x"_s);
        QTRY_VERIFY(acharPorTexto(janela->contentItem(), u"XYZ9876"_s));
        QTest::keyClick(janela, Qt::Key_Escape);
        QTRY_VERIFY(!acharPorTexto(janela->contentItem(), u"XYZ9876"_s));
        QCOMPARE(cena.raiz->property("voltas").toInt(), 0);
        QCOMPARE(entrada->property("text").toString(), u"X"_s);
        QTest::keyClick(janela, Qt::Key_Escape);
        QCOMPARE(cena.raiz->property("voltas").toInt(), 1);
        digitar(janela, u"y"_s); // the next edit suggests again
        QTRY_VERIFY(acharPorTexto(janela->contentItem(), u"XYZ9876"_s));

        // 30 characters at most.
        entrada->setProperty("text", QString());
        digitar(janela, QString(31, u'k'));
        QCOMPARE(entrada->property("text").toString(), QString(30, u'K'));

        // The screen's value wins when it differs; an empty one empties the field.
        campo->setProperty("valor", u"QRT4F21"_s);
        QCOMPARE(entrada->property("text").toString(), u"QRT4F21"_s);
        campo->setProperty("valor", QString());
        QCOMPARE(entrada->property("text").toString(), QString());
    }

    // However narrow the window, a wrapped line of the screen never ends with a separator: the sign goes down
    // with the part after it.
    void umaLinhaQuebradaNaoTerminaNoSeparador_data()
    {
        QTest::addColumn<QString>("texto");
        LinhaSequenciaDespacho l = linha907();
        l.bloco = u"Vão 40 - Armazém 4"_s;
        l.subbloco = u"SubVão 40-A"_s;
        LinhaSeguinteDespacho s;
        s.lote = u"L-600-3"_s;
        s.bloco = u"Vão 41 - Pátio de Celulose"_s;
        s.subbloco = u"SubVão 41-A"_s;
        s.pendente = 6;
        s.remessa = u"REM-6201"_s;
        l.seguintes << s;
        const LinhaDespachoVista vista = vistaDaLinha(l, std::nullopt, std::nullopt, false);
        QTest::newRow("a lot's place (dispatched groups, units read)")
            << localDoLote(u"L-600-1"_s, u"Vão 40 - Armazém 4"_s, u"SubVão 40-A"_s);
        QTest::newRow("the line's bay and sub-bay") << vista.campos.at(1).valor;
        QTest::newRow("a following line") << vista.seguintes.at(0).titulo;
        QTest::newRow("a following line's detail") << vista.seguintes.at(0).detalhe;
    }

    void umaLinhaQuebradaNaoTerminaNoSeparador()
    {
        QFETCH(QString, texto);
        for (int largura = 20; largura <= 400; ++largura) {
            QStringList linhas = linhasQuebradas(texto, largura);
            linhas.removeLast();
            for (const QString &linha : linhas) {
                const QString fim = linha.trimmed().right(1);
                QVERIFY2(fim != u"·" && fim != u"›", qPrintable(u"%1 px: \"%2\""_s.arg(largura).arg(linha)));
            }
        }
    }

    // Rows that go (a line reloaded, another sub-bay's lots) and a resize before the next frame: what is left is
    // laid out at the new width, and nothing reads the rows gone.
    void linhasQueSaemAntesDeUmNovoTamanho()
    {
        CenaQml cena(linhaEAviso);
        QVERIFY2(cena.exposta(), qPrintable(cena.erro));
        QObject *bloco = cena.raiz->property("bloco").value<QObject *>();
        QObject *aviso = cena.raiz->property("aviso").value<QObject *>();
        auto *coluna = cena.raiz->property("coluna").value<QQuickItem *>();
        LinhaSequenciaDespacho l = linha907();
        LinhaSeguinteDespacho s;
        s.lote = u"L-8"_s;
        l.seguintes << s << s;
        QVERIFY(QQmlProperty(bloco, u"vista"_s).write(QVariant::fromValue(vistaDaLinha(l, std::nullopt, 3, true))));
        QVERIFY(QQmlProperty(aviso, u"lotes"_s)
                    .write(QVariant::fromValue(QList<LoteDoVano>{{u"L-2"_s, u"Units livres no SubVão: 3"_s},
                                                                 {u"L-4"_s, u"Units livres no SubVão: 1"_s}})));
        QVERIFY(esperarLayout(cena.janela));

        l.seguintes.clear();
        QVERIFY(QQmlProperty(bloco, u"vista"_s)
                    .write(QVariant::fromValue(vistaDaLinha(l, std::nullopt, std::nullopt, false))));
        QVERIFY(QQmlProperty(aviso, u"lotes"_s)
                    .write(QVariant::fromValue(QList<LoteDoVano>{{u"L-4"_s, u"Units livres no SubVão: 1"_s}})));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        coluna->setWidth(300);
        QVERIFY(esperarLayout(cena.janela));
        QQuickItem *lote = acharPorNome(cena.janela->contentItem(), u"lote_L-4"_s);
        QVERIFY(lote);
        const QRectF onde = lote->mapRectToScene(QRectF(0, 0, lote->width(), lote->height()));
        QVERIFY2(onde.width() > 0 && onde.right() <= 300, qPrintable(u"%1 to %2"_s.arg(onde.left()).arg(onde.right())));
    }

    void avisoForaDaSequencia_data()
    {
        QTest::addColumn<QString>("escolhido");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("none chosen") << u""_s << false;
        QTest::newRow("a lot not listed") << u"L-3"_s << false;
        QTest::newRow("a listed lot") << u"L-2"_s << true;
    }

    void avisoForaDaSequencia()
    {
        QFETCH(QString, escolhido);
        QFETCH(bool, habilitado);
        CenaQml cena(aviso);
        QVERIFY2(cena.exposta(), qPrintable(cena.erro));
        QObject *componente = cena.raiz->property("aviso").value<QObject *>();
        QVERIFY(QQmlProperty(componente, u"lotes"_s)
                    .write(QVariant::fromValue(QList<LoteDoVano>{{u"L-2"_s, u"Units livres no SubVão: 3"_s},
                                                                 {u"L-4"_s, u"Units livres no SubVão: 1"_s}})));
        componente->setProperty("loteEscolhido", escolhido);
        QPointer<QQuickItem> raiz = cena.janela->contentItem();
        QCOMPARE(acharPorNome(raiz, u"despacharMesmoAssim"_s)->isEnabled(), habilitado);
        QSignalSpy voltar(componente, SIGNAL(voltar()));
        clicar(cena.janela, acharPorNome(raiz, u"voltarASequencia"_s));
        QCOMPARE(voltar.size(), 1);
        QSignalSpy escolher(componente, SIGNAL(escolherLote(QString)));
        clicar(cena.janela, acharPorNome(raiz, u"lote_L-4"_s));
        QCOMPARE(escolher.size(), 1);
        QCOMPARE(escolher.at(0).at(0).toString(), u"L-4"_s);
    }
};

DROMIK_TEST_MAIN(TestComponentesDespacho)
#include "tst_componentes_despacho.moc"
