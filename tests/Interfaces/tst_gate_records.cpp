// Gate passages, geo-referenced gates, gate events and the summary of a schedule's last gate events:
// byte-exact round trips, each field by its rule (weights are texts, a number fails), the summary's two
// spellings of each key, the gate ids a new passage leaves absent, the text forms and equality.
#include "Interfaces/controle_gate.h"
#include "Interfaces/entrada_saida.h"
#include "Interfaces/entrada_saida_georreferenciamento.h"
#include "Interfaces/eventos_gate_resumo.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Feeds both the registry and a row of printsTextForm_data, so a value changed here must be
// changed in that expected text too. The four weights are quoted because they are texts; the ids
// are numbers.
const Json entradaSaida = wire::parse(std::string_view(
    R"({"id":881,"idagendamento":7781,"idgeorreferenciamentogatein":3,"idgeorreferenciamentogateout":4,)"
    R"("idsentido":1,"pesoentrada":"31250","taraentrada":"14800","pesosaida":"14950","tarasaida":"14800",)"
    R"("horaentrada":"2024-03-05T08:41:00","horasaida":"2024-03-05T10:02:00","usuario":"portaria"})"));

// The three nullable integers hold values here (1, 2 and 7), so the sample covers the filled case;
// the row "gate without a dense area" covers null.
const Json georreferenciamento
    = wire::parse(std::string_view(R"({"id":3,"nome":"Gate 1 Entrada","nometipogeorreferenciamento":"PORTARIA",)"
                                   R"("sentidogatein":1,"sentidogateout":2,"areaadensada":7})"));

// The summary has no writer: the test writes what it read under the lower-case keys.
Json resumoLido(const Json &json)
{
    const EventosGateResumo resumo = EventosGateResumo::fromMap(json);
    // A missing direction becomes JSON null and not an empty text, which keeps "no direction"
    // apart from a text that was sent. The two gate ids go in as plain numbers and have no null
    // form.
    return Json{{"idgeorreferenciamentogatein", resumo.idgeorreferenciamentogatein},
                {"idgeorreferenciamentogateout", resumo.idgeorreferenciamentogateout},
                {"ultimadirecao", resumo.ultimadirecao ? Json(resumo.ultimadirecao->toStdString()) : Json(nullptr)}};
}

// Each reads() names the rule of a key that departs from the lenient defaults. The summary goes
// through resumoLido, so its rows compare the lower-case keys even when the input used the
// upper-case ones.
Registry registry()
{
    return {
        {u"EntradaSaida"_s,
         caseOf<EntradaSaida>(entradaSaida, lenient)
             .reads("horaentrada", u"nullable text"_s)
             .reads("horasaida", u"nullable text"_s)},
        {u"EntradaSaidaGeorreferenciamento"_s,
         caseOf<EntradaSaidaGeorreferenciamento>(georreferenciamento, lenient)
             .reads("id", u"required integer"_s)
             .reads("sentidogatein", u"nullable integer"_s)
             .reads("sentidogateout", u"nullable integer"_s)
             .reads("areaadensada", u"nullable integer"_s)},
        {u"EventosGateResumo"_s,
         RecordCase(opsFrom(resumoLido),
                    {{"idgeorreferenciamentogatein", 3}, {"idgeorreferenciamentogateout", 4}, {"ultimadirecao", "IN"}},
                    lenient)
             .reads("ultimadirecao", u"nullable text"_s)},
    };
}

// What the gate screen builds for a vehicle coming in: no stored id, the gates and direction not known yet.
const EntradaSaida novaEntrada{.idagendamento = 7781,
                               .pesoentrada = u"31250"_s,
                               .horaentrada = u"2024-03-05T08:41:00"_s,
                               .usuario = u"portaria"_s};

// No gate is given, so idgeorreferenciamento keeps its default of 0. The comparison rows below
// start from a copy of this event and change one field.
const ControleGateInterface saidaSemGate{
    .placa = u"ABC1D23"_s, .gateInOut = 1, .dataGateInOut = u"2024-03-05T10:02:00"_s};

} // namespace

// Records are checked from two sides. Those read from JSON go through the registry and the key,
// text and comparison rows; those built in code go through the body rows. The two sides differ for
// a passage: a gate id missing from the input reads as 0, while one left unset in code is written
// as null.
class TestGateRecords : public RecordCases
{
    Q_OBJECT

public:
    TestGateRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // The ids fall back to 0 and the weights to an empty text, but the two times come back as
        // null because their rule is nullable text.
        writeBackRow("passage from an empty object", u"EntradaSaida"_s, "{}",
                     R"({"id":0,"idagendamento":0,"idgeorreferenciamentogatein":0,"idgeorreferenciamentogateout":0,)"
                     R"("idsentido":0,"pesoentrada":"","taraentrada":"","pesosaida":"","tarasaida":"",)"
                     R"("horaentrada":null,"horasaida":null,"usuario":""})");
        // The directions and the area are null when missing, not 0, so "not set" stays distinct
        // from a real 0. The two descriptive texts fall back to empty.
        writeBackRow("gate without a dense area", u"EntradaSaidaGeorreferenciamento"_s, R"({"id":3,"nome":"G1"})",
                     R"({"id":3,"nome":"G1","nometipogeorreferenciamento":"","sentidogatein":null,)"
                     R"("sentidogateout":null,"areaadensada":null})");
    }

private Q_SLOTS:
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        // The value is JSON text, so this unquoted 31250 is a number, and a weight accepts only a
        // text.
        keyRow("pesoentrada a number", u"EntradaSaida"_s, u"pesoentrada"_s, u"31250"_s, fails);
        // The fraction is dropped, not rounded: 12.9 gives 12.
        keyRow("idagendamento fractional", u"EntradaSaida"_s, u"idagendamento"_s, u"12.9"_s, u"12"_s);
        // Here `absent` as the value takes the key out. The id of a gate is required and its
        // absence fails, whereas a passage without an id reads as 0.
        keyRow("gate without id", u"EntradaSaidaGeorreferenciamento"_s, u"id"_s, absent, fails);

        // The summary: the lower-case key first, the upper-case one only when that is missing or null.
        const QString resumo = u"EventosGateResumo"_s;
        const QString gateIn = u"idgeorreferenciamentogatein"_s;
        // A null under the lower-case key counts as missing, so the 3 of the upper-case key is
        // used.
        inputRow("lower null, upper 3", resumo,
                 R"({"idgeorreferenciamentogatein":null,"IDGEORREFERENCIAMENTOGATEIN":3})", gateIn, u"3"_s);
        inputRow("lower 5, upper 3", resumo, R"({"idgeorreferenciamentogatein":5,"IDGEORREFERENCIAMENTOGATEIN":3})",
                 gateIn, u"5"_s);
        // The position in the object plays no part: the lower-case 5 wins although the upper-case
        // key comes first.
        inputRow("upper first in the object", resumo,
                 R"({"IDGEORREFERENCIAMENTOGATEIN":3,"idgeorreferenciamentogatein":5})", gateIn, u"5"_s);
        // The upper-case key follows the same integer rule as the lower-case one, so 9.7 gives 9.
        inputRow("only upper gate-out", resumo, R"({"IDGEORREFERENCIAMENTOGATEOUT":9.7})",
                 u"idgeorreferenciamentogateout"_s, u"9"_s);
        // A quoted number fails under the upper-case key as well; it is not converted.
        inputRow("upper gate-out a text", resumo, R"({"IDGEORREFERENCIAMENTOGATEOUT":"9"})",
                 u"idgeorreferenciamentogateout"_s, fails);
        // The choice of key rests on presence, not on whether the value can be used. The text "5"
        // is present and not null, so it is the one read, and it fails instead of giving way to
        // the 3.
        inputRow("lower text gate-in ignores upper", resumo,
                 R"({"idgeorreferenciamentogatein":"5","IDGEORREFERENCIAMENTOGATEIN":3})", gateIn, fails);
        inputRow("only upper direction", resumo, R"({"ULTIMADIRECAO":"IN"})", u"ultimadirecao"_s, u"\"IN\""_s);
        // The null leads on to the upper-case key, whose 1 is not a text, so the read fails
        // instead of ending as null.
        inputRow("upper direction a number", resumo, R"({"ultimadirecao":null,"ULTIMADIRECAO":1})", u"ultimadirecao"_s,
                 fails);
        // With neither spelling present a gate id becomes 0, while the direction in the next row
        // becomes null.
        inputRow("nothing: no gate-in", resumo, "{}", gateIn, u"0"_s);
        inputRow("nothing: no direction", resumo, "{}", u"ultimadirecao"_s, u"null"_s);
        // An array fails outright. Taken as an empty object it would have given 0, which looks the
        // same as a summary without events.
        inputRow("not an object", resumo, "[]", gateIn, fails);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void writesBuiltRecords_data()
    {
        addBodyColumns();
        // The unset gates, direction and exit time are written as null, the unset weights as empty
        // texts and the unset id as 0.
        bodyRow("new passage: gates and direction as null", novaEntrada,
                R"({"id":0,"idagendamento":7781,"idgeorreferenciamentogatein":null,)"
                R"("idgeorreferenciamentogateout":null,"idsentido":null,"pesoentrada":"31250","taraentrada":"",)"
                R"("pesosaida":"","tarasaida":"","horaentrada":"2024-03-05T08:41:00","horasaida":null,)"
                R"("usuario":"portaria"})");
        // A default gate can be written with id 0, although reading one back needs the id key to
        // be there.
        bodyRow("no gate chosen", EntradaSaidaGeorreferenciamento{},
                R"({"id":0,"nome":"","nometipogeorreferenciamento":"","sentidogatein":null,"sentidogateout":null,)"
                R"("areaadensada":null})");
        // An event without a gate sends 0, not null, and the keys keep their mixed case.
        bodyRow("gate-out without a gate", saidaSemGate,
                R"({"placa":"ABC1D23","gateInOut":1,"dataGateInOut":"2024-03-05T10:02:00","idgeorreferenciamento":0})");
    }

    void writesBuiltRecords() { checkBodyRow(); }

    void printsTextForm_data()
    {
        addTextColumns();
        // The two spaces before pesoentrada belong to the text form and have to stay in the
        // expected text.
        textRow("EntradaSaida", u"EntradaSaida"_s, dumped(entradaSaida),
                u"EntradaSaida(id: 881, idagendamento: 7781, idgeorreferenciamentogatein: 3, "
                "idgeorreferenciamentogateout: 4, idsentido: 1,  pesoentrada: 31250, taraentrada: 14800, "
                "pesosaida: 14950, tarasaida: 14800, horaentrada: 2024-03-05T08:41:00, "
                "horasaida: 2024-03-05T10:02:00, usuario: portaria)"_s);
        // A null field prints the word null, while an empty text such as taraentrada prints
        // nothing after its colon.
        textRow("new EntradaSaida", novaEntrada.toString(),
                u"EntradaSaida(id: 0, idagendamento: 7781, idgeorreferenciamentogatein: null, "
                "idgeorreferenciamentogateout: null, idsentido: null,  pesoentrada: 31250, taraentrada: , "
                "pesosaida: , tarasaida: , horaentrada: 2024-03-05T08:41:00, horasaida: null, usuario: portaria)"_s);
        // The label and the areaAdensada key are spelled differently from the type name and the
        // JSON key; the comparison is exact, so the letters' case matters.
        textRow("EntradaSaidaGeorreferenciamento", u"EntradaSaidaGeorreferenciamento"_s, dumped(georreferenciamento),
                u"Entradasaidageorreferenciamento(id: 3, nome: Gate 1 Entrada, nometipogeorreferenciamento: PORTARIA, "
                "sentidogatein: 1, sentidogateout: 2, areaAdensada: 7)"_s);
        textRow("ControleGateInterface", saidaSemGate.toString(),
                u"ControleGateInterface(placa: ABC1D23, gateInOut: 1, dataGateInOut: 2024-03-05T10:02:00, "
                "idgeorreferenciamento: 0)"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        const QString passagem = u"EntradaSaida"_s;
        // 881.0 reads as 881, so a number sent in another form gives an equal record.
        comparisonRow("EntradaSaida read twice", passagem, u"id"_s, u"881.0"_s, true);
        comparisonRow("EntradaSaida exit time", passagem, u"horasaida"_s, u"\"2024-03-05T10:03:00\""_s, false);
        // A passage without an exit time must differ from one that has it.
        comparisonRow("EntradaSaida exit time absent", passagem, u"horasaida"_s, u"null"_s, false);
        comparisonRow("EntradaSaida weight", passagem, u"pesoentrada"_s, u"\"31251\""_s, false);
        comparisonRow("EntradaSaida user", passagem, u"usuario"_s, u"\"outro\""_s, false);
        const QString gate = u"EntradaSaidaGeorreferenciamento"_s;
        // 1.2 is cut to 1, the sample's own value, so the gates remain equal.
        comparisonRow("gate read twice", gate, u"sentidogatein"_s, u"1.2"_s, true);
        comparisonRow("gate dense area", gate, u"areaadensada"_s, u"null"_s, false);
        comparisonRow("gate type", gate, u"nometipogeorreferenciamento"_s, u"\"BALANCA\""_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    void comparesGateEvents_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<bool>("igual");
        // The empty name matches no branch of the test below, so the copy is left unchanged and
        // must be equal.
        QTest::newRow("the same event") << QString() << true;
        QTest::newRow("plate") << u"placa"_s << false;
        QTest::newRow("gate-in or gate-out") << u"gateInOut"_s << false;
        QTest::newRow("time") << u"dataGateInOut"_s << false;
        QTest::newRow("gate") << u"idgeorreferenciamento"_s << false;
    }

    // Copies the base event, changes the one field the row names and compares.
    // ControleGateInterface is not in the registry, so it has this check of its own in place of
    // the comparison rows. A new field needs a row and a branch here.
    void comparesGateEvents()
    {
        QFETCH(QString, campo);
        QFETCH(bool, igual);
        ControleGateInterface outro = saidaSemGate;
        if (campo == u"placa")
            outro.placa = u"ABC1D24"_s;
        else if (campo == u"gateInOut")
            outro.gateInOut = 0;
        else if (campo == u"dataGateInOut")
            outro.dataGateInOut = u"2024-03-05T10:02:01"_s;
        else if (campo == u"idgeorreferenciamento")
            outro.idgeorreferenciamento = 3;
        QCOMPARE(outro == saidaSemGate, igual);
        // The hashes are compared only for equal events, since unequal ones may share a hash.
        if (igual)
            QCOMPARE(outro.hashCode(), saidaSemGate.hashCode());
    }
};

DROMIK_TEST_GUILESS_MAIN(TestGateRecords)
#include "tst_gate_records.moc"
