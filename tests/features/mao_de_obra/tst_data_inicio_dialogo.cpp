// The start date dialog of a worker request at the clerk's 480x800: day, month and year each show their number
// clear of the minus and plus buttons, a tap on a number does not change it, and OK answers the date the
// fields show, the one being typed in included.
#include "components/porta/qml_ui_port.h"
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QTest>

#include <optional>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray cena = R"(
import QtQuick
import QtQuick.Controls
import Dromik.MaoDeObra

ApplicationWindow {
    visible: true
    width: 480
    height: 800
    property alias dialogo: dialogo
    DataInicioDialog {
        id: dialogo
        inicial: new Date(2026, 2, 5)
    }
}
)";

// The dialog opened through the UI port, as the labour model opens it.
const QByteArray hospede = R"(
import QtQuick
import QtQuick.Controls
import Dromik

ApplicationWindow {
    visible: true
    width: 480
    height: 800
    DialogHost { id: dialogos }
    Connections {
        target: UiPort
        function onDialogRequested(request: DialogRequest) { dialogos.open(request) }
    }
}
)";

QCoro::Task<> abrir(QmlUiPort *ui, std::optional<QVariant> *resposta)
{
    const QVariantMap propriedades{{u"inicial"_s, QDate(2026, 2, 7)}, {u"anoMinimo"_s, 1}, {u"anoMaximo"_s, 5000}};
    *resposta = co_await ui->abrirDialogo(QUrl(u"qrc:/Dromik/MaoDeObra/DataInicioDialog.qml"_s), propriedades);
}

QRectF naCena(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

class TestDataInicioDialogo : public QObject
{
    Q_OBJECT

    std::unique_ptr<QmlEnvironment> m_env;

private Q_SLOTS:
    void initTestCase() { m_env = std::make_unique<QmlEnvironment>(); }
    void cleanupTestCase() { m_env.reset(); }

    void eachNumberShowsClearOfItsButtons()
    {
        CenaQml tela(cena);
        QVERIFY2(tela.exposta(), qPrintable(tela.erro));
        QObject *dialogo = tela.raiz->property("dialogo").value<QObject *>();
        QVERIFY(dialogo);
        QMetaObject::invokeMethod(dialogo, "open");
        QTRY_VERIFY(dialogo->property("opened").toBool());
        QVERIFY(esperarLayout(tela.janela));
        fotografar(tela.janela, u"mao-de-obra-data-inicio-480x800"_s);

        for (const QString &nome : {u"dia"_s, u"mes"_s, u"ano"_s}) {
            QPointer<QQuickItem> caixa = acharPorNome(tela.janela->contentItem(), nome);
            QVERIFY2(caixa, qPrintable(nome));
            auto *numero = caixa->property("contentItem").value<QQuickItem *>();
            QVERIFY(numero);
            const QRectF ondeNumero = naCena(numero);
            // The number's own width holds its text.
            QVERIFY2(numero->width() >= numero->property("contentWidth").toReal(),
                     qPrintable(nome
                                + u": %1 wide for a text of %2"_s.arg(numero->width())
                                      .arg(numero->property("contentWidth").toReal())));
            for (const char *lado : {"down", "up"}) {
                auto *botao = caixa->property(lado).value<QObject *>();
                QVERIFY(botao);
                auto *indicador = botao->property("indicator").value<QQuickItem *>();
                QVERIFY(indicador);
                QVERIFY2(!naCena(indicador).intersects(ondeNumero), qPrintable(nome + u" "_s + QLatin1String(lado)));
            }
            const int antes = caixa->property("value").toInt();
            clicar(tela.janela, numero);
            QCOMPARE(caixa->property("value").toInt(), antes);
        }
    }

    // What the clerk typed last has not left its field when OK is tapped: OK takes what each field shows. A
    // field that shows no number of its range (an empty field, year 0, 31 February) leaves OK off.
    void okTakesWhatTheFieldsShow_data()
    {
        // "field=text", typed in this order; a last "+" or "-" is the Up or Down arrow pressed after it.
        QTest::addColumn<QStringList>("digitados");
        QTest::addColumn<QString>("esperada"); // empty: OK is off and nothing is answered

        QTest::newRow("the day, OK at once") << QStringList{u"dia=5"_s} << u"2026-02-05"_s;
        QTest::newRow("the day then the month") << QStringList{u"dia=4"_s, u"mes=3"_s} << u"2026-03-04"_s;
        QTest::newRow("the year") << QStringList{u"ano=2027"_s} << u"2027-02-07"_s;
        QTest::newRow("31 February") << QStringList{u"mes=1"_s, u"dia=31"_s, u"mes=2"_s} << QString();
        QTest::newRow("year 0") << QStringList{u"ano=0"_s} << QString();
        QTest::newRow("an empty month") << QStringList{u"mes="_s} << QString();
        // The arrows act on the number typed, not on the one before it.
        QTest::newRow("the day typed, then Up") << QStringList{u"dia=4+"_s} << u"2026-02-05"_s;
        QTest::newRow("the year typed, then Down") << QStringList{u"ano=2030-"_s} << u"2029-02-07"_s;
        QTest::newRow("the month typed, then Up") << QStringList{u"mes=10+"_s} << u"2026-11-07"_s;
    }

    void okTakesWhatTheFieldsShow()
    {
        QFETCH(QStringList, digitados);
        QFETCH(QString, esperada);
        QQmlApplicationEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        engine.loadData(hospede);
        QVERIFY(!engine.rootObjects().isEmpty());
        auto *janela = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(janela && QTest::qWaitForWindowExposed(janela));
        std::optional<QVariant> resposta;
        auto aberto = abrir(&m_env->ui(), &resposta);
        QObject *dialogo = nullptr;
        QTRY_VERIFY((dialogo = janela->contentItem()->findChild<QObject *>(u"dataInicioDialog"_s)));
        QTRY_VERIFY(dialogo->property("opened").toBool());

        for (const QString &digitado : std::as_const(digitados)) {
            const QString nome = digitado.section(u'=', 0, 0);
            QPointer<QQuickItem> caixa = acharPorNome(janela->contentItem(), nome);
            QVERIFY2(caixa, qPrintable(nome));
            auto *numero = caixa->property("contentItem").value<QQuickItem *>();
            clicar(janela, numero);
            QTRY_VERIFY(numero->hasActiveFocus());
            QTest::keyClick(janela, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(janela, Qt::Key_Delete);
            QString texto = digitado.section(u'=', 1);
            const QChar seta = texto.endsWith(u'+') || texto.endsWith(u'-') ? texto.back() : QChar();
            if (!seta.isNull())
                texto.chop(1);
            digitar(janela, texto);
            QCOMPARE(numero->property("text").toString(), texto);
            if (!seta.isNull())
                QTest::keyClick(janela, seta == u'+' ? Qt::Key_Up : Qt::Key_Down);
        }
        QPointer<QQuickItem> ok = acharPorNome(janela->contentItem(), u"okData"_s);
        QVERIFY(ok);
        QCOMPARE(ok->isEnabled(), !esperada.isEmpty());
        clicar(janela, ok);
        if (esperada.isEmpty()) {
            QVERIFY(dialogo->property("opened").toBool());
            QVERIFY(!resposta.has_value());
            clicar(janela, acharPorNome(janela->contentItem(), u"cancelarData"_s));
        }
        QTRY_VERIFY(resposta.has_value());
        QCOMPARE(resposta->toString(), esperada);
    }
};

DROMIK_TEST_MAIN(TestDataInicioDialogo)
#include "tst_data_inicio_dialogo.moc"
