// The break-bulk movement through the program's own view against the sandbox: a clerk chooses the origin bay
// and the sub-bay holding the cargo, a destination bay and sub-bay of the same product, a quantity (capped at
// the balance), says yes, and the form empties.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Only PUT requests on this path are collected after the confirmation, so other traffic to the
// sandbox does not affect the count.
const std::string_view movimentar = "/MovimentacaoCargaSolta";

} // namespace

// The data function supplies a user together with the texts and balance that user should see, and
// the test body walks the whole form once per row. The rows are not independent: they share the
// sandbox's balance, so their order and the quantity moved belong together.
class TestMovimentacaoCargaSoltaEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // One clerk in Portuguese and the light theme, one in Spanish and the dark theme; the sandbox keeps the
    // first move, so the second starts from the balance it left.
    void aQuantityIsMoved_data()
    {
        QTest::addColumn<QString>("usuario");
        // Used twice: as the balance shown for the origin sub-bay and as the value an excessive
        // quantity is cut down to.
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("sucesso");
        // Prefix of the screenshot names; each stage adds its own suffix, such as -vazio or
        // -pronta.
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"25"_s << u"Sim"_s << u"Carga Solta movimentada com sucesso!"_s
                                  << u"movimentacao-carga-solta-claro"_s;
        // 21 is the 25 of the first row less the 4 it moves. Changing the quantity typed below,
        // reordering the rows or running this one alone breaks the figure.
        QTest::newRow("supervisor") << u"supervisor"_s << u"21"_s << u"Sí"_s << u"¡Carga Suelta movida con éxito!"_s
                                    << u"movimentacao-carga-solta-escuro"_s;
    }

    void aQuantityIsMoved()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, saldo);
        QFETCH(QString, sim);
        QFETCH(QString, sucesso);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(
            abrirRota(window, usuario, u"tela-movimentacao-carga-solta"_s, u"MovimentacaoCargaSolta"_s, {800, 900}));
        fotografar(window, fotos + u"-vazio"_s);
        // Before an origin is chosen, its sub-bay field is hidden and the destination bay is
        // disabled; the end of the test expects this same state again.
        QVERIFY(!visivel(window, u"subquadraOrigem"_s));
        QVERIFY(!campo(window, u"quadraDestino"_s)->isEnabled());

        QVERIFY(
            escolherNoFormulario(window, u"quadraOrigem"_s, u"Vão 180 - Carga Solta Norte"_s, fotos + u"-quadras"_s));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"subquadraOrigem"_s), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"subquadraOrigem"_s, u"180-A Celulose"_s));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"saldo"_s), saldo, kEsperaMs);
        QCOMPARE(texto(window, u"produto"_s), u"Celulose branqueada"_s);

        QVERIFY(escolherNoFormulario(window, u"quadraDestino"_s, u"Vão 181 - Carga Solta Sul"_s));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"subquadraDestino"_s), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"subquadraDestino"_s, u"181-B Celulose"_s, fotos + u"-destinos"_s));
        // 900 exceeds the balance in both rows, so the field must fall back to 25 or 21.
        digitarNoCampo(window, campo(window, u"quantidade"_s), u"900"_s);
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"quantidade"_s), saldo, kEsperaMs);
        // One Backspace per digit of the capped value, two for "25", empties the field before 4 is
        // typed.
        for (qsizetype i = 0; i < saldo.size(); ++i)
            QTest::keyClick(window, Qt::Key_Backspace);
        digitarNoCampo(window, campo(window, u"quantidade"_s), u"4"_s);
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"quantidade"_s), u"4"_s, kEsperaMs);
        fotografar(window, fotos + u"-pronta"_s);

        // Drops the requests made while filling the form, so what is counted below comes from the
        // confirmation.
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(tocarTexto(window, sim));
        QVERIFY(mostra(window, sucesso));
        fotografar(window, fotos + u"-confirmada"_s);
        const std::vector<nlohmann::ordered_json> corpos = corposEnviados(m_sandbox->server, "PUT", movimentar);
        QCOMPARE(corpos.size(), size_t(1));
        // ordered_json also compares key order, and the quantity must be a number, not the string
        // "4". The sub-bays picked as 180-A and 181-B go out as 1801 and 1812.
        QCOMPARE(corpos.front(),
                 nlohmann::ordered_json::parse(R"({"idvaoorigem":180,"idsubvaoorigem":1801,"idvaodestino":181,)"
                                               R"("idsubvaodestino":1812,"quantidademovimentada":4,"usuario":")"
                                               + usuario.toStdString() + R"("})"));

        // Waits for the balance to clear, since the reset may come after the success message; the
        // checks that follow look just once.
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"saldo"_s), QString(), kEsperaMs);
        QCOMPARE(texto(window, u"quantidade"_s), QString());
        QVERIFY(!visivel(window, u"subquadraOrigem"_s));
        QVERIFY(!visivel(window, u"subquadraDestino"_s));
        QVERIFY(!campo(window, u"quadraDestino"_s)->isEnabled());
    }
};

DROMIK_TEST_MAIN(TestMovimentacaoCargaSoltaEndToEnd)

#include "tst_movimentacao_carga_solta_e2e.moc"
