// The start date dialog of a worker request at the clerk's 480x800: day, month and year each show their number
// clear of the minus and plus buttons, and a tap on a number does not change it.
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "support/quick_helpers.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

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
};

DROMIK_TEST_MAIN(TestDataInicioDialogo)
#include "tst_data_inicio_dialogo.moc"
