// A feature's dialog answered through the typed form: the caller gets the value as its type, or nothing
// when the dialog closed without one or answered a value of another type.
#include "components/porta/dialogo_de.h"
#include "support/api_de_teste.h"
#include "support/fake_ui_port.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <limits>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// What the typed form makes of a dialog that answered `resposta`.
template<class T> std::optional<T> respostaComo(const QVariant &resposta)
{
    FakeUiPort ui;
    ui.valoresDialogo.push_back(resposta);
    return aguardar(abrirDialogoDe<T>(ui, QUrl(u"qrc:/X.qml"_s), {}));
}

} // namespace

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestDialogoDe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inteiro_data()
    {
        QTest::addColumn<QVariant>("resposta");
        QTest::addColumn<std::optional<int>>("esperado");
        QTest::newRow("an int") << QVariant(2) << std::optional<int>(2);
        QTest::newRow("minus one, the no-choice index") << QVariant(-1) << std::optional<int>(-1);
        QTest::newRow("a whole double, as QML may hand it") << QVariant(3.0) << std::optional<int>(3);
        QTest::newRow("a long long in range") << QVariant(qlonglong(7)) << std::optional<int>(7);
        QTest::newRow("a fraction") << QVariant(2.5) << std::optional<int>();
        QTest::newRow("beyond int") << QVariant(qlonglong(std::numeric_limits<int>::max()) + 1) << std::optional<int>();
        QTest::newRow("digits in a text") << QVariant(u"2"_s) << std::optional<int>();
        QTest::newRow("a flag") << QVariant(true) << std::optional<int>();
        QTest::newRow("closed without an answer") << QVariant() << std::optional<int>();
    }

    void inteiro()
    {
        QFETCH(QVariant, resposta);
        QFETCH(std::optional<int>, esperado);
        QCOMPARE(respostaComo<int>(resposta), esperado);
    }

    void texto_data()
    {
        QTest::addColumn<QVariant>("resposta");
        QTest::addColumn<std::optional<QString>>("esperado");
        QTest::newRow("a text") << QVariant(u"Nova@123"_s) << std::optional<QString>(u"Nova@123"_s);
        QTest::newRow("an empty text is a value") << QVariant(QString()) << std::optional<QString>(QString());
        QTest::newRow("a number") << QVariant(5) << std::optional<QString>();
        QTest::newRow("closed without an answer") << QVariant() << std::optional<QString>();
    }

    void texto()
    {
        QFETCH(QVariant, resposta);
        QFETCH(std::optional<QString>, esperado);
        QCOMPARE(respostaComo<QString>(resposta), esperado);
    }

    // The typed form opens the same dialog, with the same properties, as the port's own call.
    void abreODialogoPedido()
    {
        FakeUiPort ui;
        const QVariantMap propriedades{{u"usuario"_s, u"ana"_s}};
        (void)aguardar(abrirDialogoDe<QString>(ui, QUrl(u"qrc:/Dromik/A.qml"_s), propriedades));
        QCOMPARE(ui.eventos, QStringList{u"dialogo qrc:/Dromik/A.qml"_s});
        QCOMPARE(ui.propriedadesDialogo, QList<QVariantMap>{propriedades});
    }
};

DROMIK_TEST_GUILESS_MAIN(TestDialogoDe)
#include "tst_dialogo_de.moc"
