// Both damage report screens through the program's own view against the sandbox: a clerk opens the screen from
// the menu, describes the damage and reads codes in lower case. The unit screen reports each listed code, one
// refused by the sandbox among them; the bay screen reports one unit placed two sub-bay levels down and keeps
// every choice but the code.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Both screens report to this one path. The checks that nothing was written yet and the later
// reads of the bodies share this constant, so they look at the same requests.
const std::string_view cadastrar = "/ColetarUnitAvaria";

// Lists the codes in the order corposEnviados gives the bodies. It fetches them afresh on each
// call, so QTRY_COMPARE can poll it while a run is still sending. A body without a textual
// "codigobarraunit" makes the JSON library throw.
QStringList codigosEnviados(const fake::FakeBackend &server)
{
    QStringList codigos;
    for (const nlohmann::ordered_json &corpo : corposEnviados(server, "PUT", cadastrar))
        codigos << QString::fromStdString(corpo.at("codigobarraunit").get<std::string>());
    return codigos;
}

} // namespace

// Each test opens its own JanelaDoPrograma and drives it through m_sandbox. The sandbox's request
// log also takes the program's other traffic, so a test that reads reports clears it just before
// typing codes.
class TestAvariaEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // One clerk in Portuguese and the light theme, one in Spanish and the dark theme.
    void listedUnitsAreReported_data()
    {
        // The login goes in "usuario", while "nome" is the full name expected in the report's own
        // "usuario" key. "fotos" is the prefix of the row's screenshots, so it must differ between
        // rows.
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("registrada");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"Avaria Registrada com sucesso"_s
                                  << u"avaria-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"Avería Registrada con éxito"_s
                                    << u"avaria-escuro"_s;
    }

    void listedUnitsAreReported()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, registrada);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-avaria"_s, u"Avaria"_s, {800, 900}));
        fotografar(window, fotos + u"-vazio"_s);
        QVERIFY(!campo(window, u"navio"_s)); // shown only for the operation "EMBARQUE"
        // The trip picker is on screen from the start but takes no input before an operation type
        // is chosen.
        QVERIFY(!campo(window, u"viagem"_s)->isEnabled());

        QVERIFY(escolherNoFormulario(window, u"avaria"_s, u"Amassado"_s, fotos + u"-avarias"_s));
        QVERIFY(escolherNoFormulario(window, u"conformidade"_s, u"Lacre rompido"_s));
        QVERIFY(escolherNoFormulario(window, u"responsavel"_s, u"Armador"_s));
        QVERIFY(escolherNoFormulario(window, u"operacao"_s, u"EMBARQUE"_s));
        // The vessel picker appears only as a result of the choice above, so it has to be awaited
        // before anything can be chosen in it.
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"navio"_s), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"navio"_s, u"MV Costa Verde - V-601/26"_s, fotos + u"-navios"_s));
        QVERIFY(escolherNoFormulario(window, u"nivel"_s, u"Grave"_s));
        QVERIFY(escolherNoFormulario(window, u"bloco"_s, u"Vão 40 - Armazém 4"_s, fotos + u"-blocos"_s));

        // Opening the screen and filling the form cause requests of their own. From here on the
        // log holds what the codes and CONFIRMAR cause.
        m_sandbox->server.clearRequests();
        // Typed in lower case, listed and sent in capitals: sbxavr0001 becomes the entry
        // "lida_SBXAVR0001". The code to be refused stands in the middle, which shows that the run
        // goes on past a refusal.
        for (const QString &codigo : {u"sbxavr0001"_s, u"sbxavr0009"_s, u"sbxavr0002"_s})
            digitarUnit(window, codigo);
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"lida_SBXAVR0002"_s), kEsperaMs);
        fotografar(window, fotos + u"-lista"_s);
        QVERIFY(escritas(m_sandbox->server, "PUT", cadastrar).empty());

        clicar(window, campo(window, u"confirmar"_s));
        // No step closes the refusal's message, yet SBXAVR0002 must still be sent after it.
        QVERIFY(mostra(window, u"Unit SBXAVR0009 não encontrada no pátio"_s));
        QTRY_COMPARE_WITH_TIMEOUT(codigosEnviados(m_sandbox->server),
                                  (QStringList{u"SBXAVR0001"_s, u"SBXAVR0009"_s, u"SBXAVR0002"_s}), kEsperaMs);
        QVERIFY(mostra(window, registrada));
        fotografar(window, fotos + u"-confirmada"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"lida_SBXAVR0001"_s), kEsperaMs);

        // The first body belongs to SBXAVR0001. Its "dtavaria" comes from the running clock, so
        // only its type is checked and the key is removed before the exact comparison.
        nlohmann::ordered_json corpo = corposEnviados(m_sandbox->server, "PUT", cadastrar).front();
        QVERIFY(corpo.at("dtavaria").is_string());
        corpo.erase("dtavaria");
        // ordered_json keeps keys in sequence and compares them that way, so a reordered body
        // fails too. With EMBARQUE the vessel's 601 goes in "idembarque" and "idviagem" stays 0;
        // an untouched observation goes as "".
        QCOMPARE(corpo,
                 nlohmann::ordered_json::parse(
                     R"({"idblocorecebimento":40,"idsubblocorecebimento":0,"codigobarraunit":"SBXAVR0001",)"
                     R"("idtipomotivoavaria":1,"idresponsavelavaria":2,"idnaoconformidadeunit":2,)"
                     R"("mudarPosicao":false,"usuario":")"
                     + nome.toStdString()
                     + R"(","idtipooperacao":1,"idviagem":0,"idembarque":601,"idtiponivelavaria":3,)"
                       R"("observacao":""})"));
    }

    // Twenty codes listed at 480x800 and the form back at its top: CONFIRMAR stays in view at the card's foot,
    // the form scrolls above it.
    void confirmarStaysInViewUnderALongList()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-avaria"_s, u"Avaria"_s, {480, 800}));
        // The number is padded to four digits: i = 1 gives SBXAVR0101 and i = 20 gives SBXAVR0120,
        // the entry awaited below.
        for (int i = 1; i <= 20; ++i)
            digitarUnit(window, u"SBXAVR%1"_s.arg(100 + i, 4, 10, QChar(u'0')));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"lida_SBXAVR0120"_s), kEsperaMs);
        // Back at the form's top, to describe the damage.
        QQuickItem *rolagem = campo(window, u"unit"_s);
        // Climbs from the code field to the nearest ancestor that scrolls. If there is none, the
        // loop ends on null and the next check fails instead of the test crashing.
        while (rolagem && !rolagem->inherits("QQuickFlickable"))
            rolagem = rolagem->parentItem();
        QVERIFY(rolagem);
        rolagem->setProperty("contentY", 0);
        // The position of CONFIRMAR is measured only once the layout has settled after the scroll.
        QVERIFY(esperarLayout(window));
        fotografar(window, u"avaria-vinte-codigos-480x800"_s);
        QVERIFY(inteiroNaTela(window, campo(window, u"confirmar"_s)));
    }

    // The bay screen: one unit two sub-bay levels down; after "OK" only its code leaves the form.
    void aUnitInABayIsReported_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("registrada");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Avaria Registrada com sucesso"_s << u"avaria-vao-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Avería Registrada con éxito"_s << u"avaria-vao-escuro"_s;
    }

    void aUnitInABayIsReported()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, registrada);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-avaria-vao"_s, u"AvariaSubBloco"_s, {800, 900}));
        fotografar(window, fotos + u"-vazio"_s);

        QVERIFY(
            escolherNoFormulario(window, u"conformidade"_s, u"Embalagem danificada"_s, fotos + u"-conformidades"_s));
        QVERIFY(escolherNoFormulario(window, u"responsavel"_s, u"Terminal"_s));
        QVERIFY(escolherNoFormulario(window, u"nivel"_s, u"Leve"_s));
        QVERIFY(escolherNoFormulario(window, u"bloco"_s, u"Vão 40 - Armazém 4"_s));
        // Each sub-bay picker appears only after the choice one level above it, hence a wait
        // before each. The names count from zero: subBloco0 is the level right under the bay,
        // subBloco1 the one below.
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"subBloco0"_s), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"subBloco0"_s, u"SubVão 40-A"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"subBloco1"_s), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"subBloco1"_s, u"SubVão 40-A2"_s, fotos + u"-subvaos"_s));

        m_sandbox->server.clearRequests();
        digitarUnit(window, u"sbxavr0101"_s);
        // This screen has no list: the code stays in its field, already in capitals, until it is
        // confirmed.
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"unit"_s), u"SBXAVR0101"_s, kEsperaMs);
        QVERIFY(escritas(m_sandbox->server, "PUT", cadastrar).empty());
        fotografar(window, fotos + u"-pronta"_s);

        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, registrada));
        fotografar(window, fotos + u"-confirmada"_s);
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"unit"_s), QString(), kEsperaMs);
        // The second-level picker still being there shows that the chain of sub-bays outlives an
        // accepted report.
        QVERIFY(campo(window, u"subBloco1"_s));

        const std::vector<nlohmann::ordered_json> corpos = corposEnviados(m_sandbox->server, "PUT", cadastrar);
        QCOMPARE(corpos.size(), size_t(1));
        const nlohmann::ordered_json &corpo = corpos.front();
        QCOMPARE(corpo.at("idblocorecebimento").get<qint64>(), qint64(40));
        // The deepest choice is the one reported: 4012 stands for SubVão 40-A2, not for its parent
        // SubVão 40-A.
        QCOMPARE(corpo.at("idsubblocorecebimento").get<qint64>(), qint64(4012));
        QCOMPARE(corpo.at("codigobarraunit").get<std::string>(), std::string("SBXAVR0101"));
        QCOMPARE(corpo.at("idnaoconformidadeunit").get<qint64>(), qint64(1));
        QCOMPARE(corpo.at("idresponsavelavaria").get<qint64>(), qint64(1));
        QCOMPARE(corpo.at("idtiponivelavaria").get<qint64>(), qint64(1));
        // This screen sends null for the operation type and the observation, where the unit screen
        // sends an id and "".
        QVERIFY(corpo.at("idtipooperacao").is_null());
        QVERIFY(corpo.at("observacao").is_null());
    }
};

// The test class is declared in this .cpp, so the moc output has to be included after it, under
// this file's own name, or its meta-object would be missing at link time.
DROMIK_TEST_MAIN(TestAvariaEndToEnd)
#include "tst_avaria_e2e.moc"
