// The break-bulk damage screen through the program's own view against the sandbox: a clerk chooses the damage
// description, an origin bay and the sub-bay holding the cargo, a damage bay and sub-bay for its product and
// a quantity; after "OK" the whole form is empty again.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Just the end of the report's path; it tells the report from other PUT requests when the sent
// bodies are collected.
const std::string_view cadastrar = "/ColetarAvariaCargaSolta";

} // namespace

// The sandbox comes from the base class as m_sandbox, and the test reads from it what the program
// really sent.
class TestAvariaCargaSoltaEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // One clerk in Portuguese and the light theme, one in Spanish and the dark theme.
    void aDamagedQuantityIsReported_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("registrada");
        QTest::addColumn<QString>("fotos");
        // The sandbox lives through both rows: each takes coils from a sub-bay of its own.
        QTest::addColumn<QString>("quadra");
        QTest::addColumn<QString>("subquadra");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<QString>("origem"); // "idvaoOrigem":..,"idsubvaoorigem" as sent

        // Sub-bay 1702 of bay 170 holds 12. The ids in the last column are split at the comma and
        // put into the expected body.
        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"Avaria Registrada com sucesso"_s
                                  << u"avaria-carga-solta-claro"_s << u"Vão 170 - Armazém de Carga Solta"_s
                                  << u"170-B Bobinas"_s << u"12"_s << u"170,1702"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"Avería Registrada con éxito"_s
                                    << u"avaria-carga-solta-escuro"_s << u"Vão 171 - Pátio de Bobinas"_s
                                    << u"171-A Bobinas"_s << u"8"_s << u"171,1711"_s;
    }

    // Fills the form in the order the screen opens it up: a sub-bay field appears only after its
    // bay is chosen. The sent body is then compared with the ids behind the chosen labels.
    void aDamagedQuantityIsReported()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, registrada);
        QFETCH(QString, fotos);
        QFETCH(QString, quadra);
        QFETCH(QString, subquadra);
        QFETCH(QString, saldo);
        QFETCH(QString, origem);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-avaria-carga-solta"_s, u"AvariaCargaSolta"_s, {800, 1000}));
        fotografar(window, fotos + u"-vazio"_s);
        // Both sub-bay fields are hidden on an empty form; the same sign is used after the report
        // to tell that the form was reset.
        QVERIFY(!visivel(window, u"subBlocoOrigem"_s));
        QVERIFY(!visivel(window, u"subBlocoDestino"_s));

        // Choices are made by their label and checked by id at the end: this one is sent as 2, the
        // level as 3 and the party as 2.
        QVERIFY(escolherNoFormulario(window, u"conformidade"_s, u"Lacre rompido"_s));
        QVERIFY(escolherNoFormulario(window, u"nivel"_s, u"Grave"_s));
        QVERIFY(escolherNoFormulario(window, u"responsavel"_s, u"Armador"_s));
        QVERIFY(escolherNoFormulario(window, u"blocoOrigem"_s, quadra, fotos + u"-quadras"_s));
        // The field shows only once the bay's sub-bays have come from the sandbox, so this waits
        // instead of looking once.
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"subBlocoOrigem"_s), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"subBlocoOrigem"_s, subquadra));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"saldo"_s), saldo, kEsperaMs);
        QCOMPARE(texto(window, u"produto"_s), u"Bobinas de aço"_s);
        // Chosen after the origin sub-bay, because the damage bays on offer depend on the product
        // found there.
        QVERIFY(escolherNoFormulario(window, u"blocoDestino"_s, u"Vão 196 - Avarias de aço"_s));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"subBlocoDestino"_s), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"subBlocoDestino"_s, u"196-A Avaria aço"_s, fotos + u"-subquadras"_s));
        // 4 fits both rows' balances, 12 and 8.
        digitarNoCampo(window, campo(window, u"quantidade"_s), u"4"_s);
        fotografar(window, fotos + u"-pronta"_s);

        // Forgets what filling the form, and the row before, sent, so that the count of one below
        // is about this press alone.
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, registrada));
        fotografar(window, fotos + u"-confirmada"_s);
        // Wait for one sign of the emptied form first; the checks after it can then look at once.
        QTRY_VERIFY_WITH_TIMEOUT(!visivel(window, u"subBlocoOrigem"_s), kEsperaMs);
        QVERIFY(!visivel(window, u"subBlocoDestino"_s));
        QCOMPARE(texto(window, u"saldo"_s), QString());
        QCOMPARE(texto(window, u"quantidade"_s), QString());

        const std::vector<nlohmann::ordered_json> corpos = corposEnviados(m_sandbox->server, "PUT", cadastrar);
        QCOMPARE(corpos.size(), size_t(1));
        // The moment comes from the real clock, so it is only checked to be text and then taken
        // out before the comparison.
        nlohmann::ordered_json corpo = corpos.front();
        QVERIFY(corpo.at("dtavaria").is_string());
        corpo.erase("dtavaria");
        const QStringList ids = origem.split(u',');
        // ordered_json compares objects as lists of pairs, so the order of the keys counts here as
        // well as their values.
        QCOMPARE(corpo,
                 nlohmann::ordered_json::parse(
                     R"({"idvaoOrigem":)" + ids[0].toStdString()
                     + R"(,"idnaoconformidade":2,"idresponsavelavaria":2,"idsubvaoorigem":)" + ids[1].toStdString()
                     + R"(,"idvaodestino":196,"usuario":")" + nome.toStdString()
                     + R"(","idsubvaodestino":1961,"quantidadeavariada":4,"idtiponivelavaria":3})"));
    }
};

DROMIK_TEST_MAIN(TestAvariaCargaSoltaEndToEnd)

#include "tst_avaria_carga_solta_e2e.moc"
