// Trips, tally trips and wagon invoices: byte-exact round trips, each field by its rule, the keys the tally
// reads and does not keep, the tally's writer order and its shorter operation-end form, the text forms, and
// equality: a trip read twice is the same trip (pickers find the chosen one again in a reloaded list).
#include "Interfaces/nfxml_tally_viagem.h"
#include "Interfaces/viagem.h"
#include "Interfaces/viagem_tally.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// The wagon invoice has a map writer and writeJson for nesting, but no JSON text of its own.
RecordOps nfxmlTallyOps()
{
    // Both closures parse with the same fromMap and differ only in how they write: readWrite
    // returns the map, jsonText lets writeJson fill a std::string, which is then decoded as UTF-8.
    // A key missing from just one of the two writers can therefore show up as a difference between
    // them.
    RecordOps ops;
    ops.readWrite = [](const Json &json) { return NfxmlTallyViagemModel::fromMap(json).toMap(); };
    ops.jsonText = [](const Json &json) {
        std::string out;
        NfxmlTallyViagemModel::fromMap(json).writeJson(out);
        return QString::fromStdString(out);
    };
    return ops;
}

// The names used as keys here are the ones the rows below pass to pick a record, so renaming one
// means changing its rows too. Each case pairs a sample that reads with the rule for its keys, and
// reads() names the keys held to another rule: meta keeps its fraction where the trip's other
// numbers are integers. The tally's expected text is spelled out because it reads keys, such as
// descmodal, that it does not write back.
Registry registry()
{
    return {
        {u"Viagem"_s,
         caseOf<Viagem>(fixtureJson(u"records/viagem.json"_s), plain)
             .reads("meta", u"number"_s)
             .reads("nfxml", u"list of records"_s)},
        {u"ViagemTallyModel"_s,
         caseOf<ViagemTallyModel>(fixtureJson(u"records/viagem_tally.json"_s), nullable)
             .reads("id", u"nullable integer"_s)
             .reads("qtdvagoes", u"nullable integer"_s)
             .writes(R"({"id":915,"dtprevchegada":"2024-03-05T06:00:00","dtiniciooperacao":"2024-03-05T07:10:00",)"
                     R"("dtfinaloperacao":"2024-03-05T15:45:00","dtsaidaportaria":"2024-03-05T16:05:00",)"
                     R"("dtentradaportaria":"2024-03-05T06:40:00","qtdvagoes":38,"numviagem":"TR-2024-0312"})")},
        {u"NfxmlTallyViagemModel"_s,
         RecordCase(nfxmlTallyOps(), fixtureJson(u"records/nfxml_tally_viagem.json"_s), nullable)},
    };
}

// Designated initialisers must follow the order in which the fields are declared, so numviagem
// stands before dtentradaportaria here although the writer puts it last. The operation end and the
// gate exit are left unset on purpose: the rows that use this trip expect both as null.
const ViagemTallyModel tallyIniciada{
    .id = 915,
    .dtprevchegada = u"2024-03-05T06:00:00"_s,
    .dtiniciooperacao = u"2024-03-05T07:10:00"_s,
    .qtdvagoes = 38,
    .numviagem = u"TR-2024-0312"_s,
    .dtentradaportaria = u"2024-03-05T06:40:00"_s,
};

} // namespace

// The operation-end table has a column of this type, and QTest keeps column values by their Qt
// meta type. The macro specialises a Qt template, so it must stay at global scope, after the
// include that defines the type and before the test class uses it.
Q_DECLARE_METATYPE(dromik::ViagemTallyModel)

class TestTripRecords : public RecordCases
{
    Q_OBJECT

public:
    TestTripRecords()
        : RecordCases(registry())
    { }

protected:
    // Each row gives a title, the registered record, the JSON sent and the exact text expected
    // back, so key order and the spelling of numbers count as much as the values.
    void addWriteBackRows() override
    {
        // A trip fills what was not sent with 0, an empty text or an empty list, so idmeta comes
        // out as 0 and the gate times as "". A trip built in code differs: writesBuiltRecords
        // expects null for those three.
        writeBackRow("trip from an empty object", u"Viagem"_s, "{}",
                     R"({"id":0,"dtprevchegada":"","qtdvagoes":0,"numviagem":"","idmeta":0,"meta":0,"usuario":"",)"
                     R"("dtiniciooperacao":"","dtfinaloperacao":"","idmodal":0,"quantidadeunit":0,"totalunit":0,)"
                     R"("dtentradaportaria":"","dtsaidaportaria":"","nfxml":[]})");
        // A null invoice list reads like a missing one and goes out as [], while the target 12.5
        // passes through without being cut to 12.
        writeBackRow("trip with a fractional target and null invoices", u"Viagem"_s,
                     R"({"id":12,"meta":12.5,"nfxml":null})",
                     R"({"id":12,"dtprevchegada":"","qtdvagoes":0,"numviagem":"","idmeta":0,"meta":12.5,"usuario":"",)"
                     R"("dtiniciooperacao":"","dtfinaloperacao":"","idmodal":0,"quantidadeunit":0,"totalunit":0,)"
                     R"("dtentradaportaria":"","dtsaidaportaria":"","nfxml":[]})");
        // The tally keeps the difference between missing and zero: with only id 7 sent, the wagon
        // count goes out as null, not 0, and the trip number as null, not "".
        writeBackRow("tally trip with only its id", u"ViagemTallyModel"_s, R"({"id":7})",
                     R"({"id":7,"dtprevchegada":null,"dtiniciooperacao":null,"dtfinaloperacao":null,)"
                     R"("dtsaidaportaria":null,"dtentradaportaria":null,"qtdvagoes":null,"numviagem":null})");
        // Even the id is null here, as nothing in this record is required or filled in. The
        // capital A in placacarretA1 and placacarretA2 is part of the key and has to be kept.
        writeBackRow("wagon invoice from an empty object", u"NfxmlTallyViagemModel"_s, "{}",
                     R"({"id":null,"numserie":null,"danfe":null,"dtemissao":null,"dtenvioxml":null,"peso":null,)"
                     R"("idcliente":null,"idmodal":null,"idoperadorferroviario":null,"idtransportadora":null,)"
                     R"("idmotorista":null,"idviagem":null,"placavagao":null,"placacavalo":null,)"
                     R"("placacarretA1":null,"placacarretA2":null,"idproduto":null,"codigoproduto":null,)"
                     R"("descricaoproduto":null,"siglaproduto":null,"numerointegracao":null,"quantidadeunit":null,)"
                     R"("sequenciaviagem":null,"notafinalizada":null,"productionplant":null,)"
                     R"("quantidadeunitrecebida":null,"statusnota":null,"idtiponotafiscal":null,"quantidade":null,)"
                     R"("dtentradaportaria":null,"dtsaidaportaria":null,"dataintegracao":null,"status":null})");
    }

private Q_SLOTS:
    // QTest runs the slot with the _data suffix first, then calls the slot of the same name once
    // per row. The pair is tied by name alone, so both must be renamed together.
    void readsKeysAsSent_data()
    {
        // The columns have to exist before the first row is added, so this call stays ahead of the
        // rows; the same holds for the other _data slots.
        addKeyColumns();
        const QString tally = u"ViagemTallyModel"_s;
        // Read and not kept, yet held to their rule: a wrong kind fails the whole trip.
        keyRowWrittenAs("descmodal a number", tally, u"descmodal"_s, u"3"_s, u"id"_s, fails);
        // The key sent never reaches the output, so the row looks at id instead: either the whole
        // read fails, or id still comes back as the sample's 915.
        keyRowWrittenAs("dtadd a number", tally, u"dtadd"_s, u"20240304"_s, u"id"_s, fails);
        keyRowWrittenAs("idmodal a text", tally, u"idmodal"_s, u"\"1\""_s, u"id"_s, fails);
        // The rule is about the JSON kind, not the exact value: the text "1" above is refused
        // although it holds a digit, while 1.5 is a number and lets the trip through.
        keyRowWrittenAs("idmodal fractional", tally, u"idmodal"_s, u"1.5"_s, u"id"_s, u"915"_s);
        keyRowWrittenAs("descmodal null", tally, u"descmodal"_s, u"null"_s, u"id"_s, u"915"_s);
        // The tally keeps nothing of a trip's invoices, so it does not look at them.
        keyRowWrittenAs("invoices ignored", tally, u"nfxml"_s, u"\"x\""_s, u"id"_s, u"915"_s);
        // These two rows send acceptable values and look for the same key in the output, where it
        // must be missing altogether rather than null.
        keyRow("descmodal not written", tally, u"descmodal"_s, u"\"FERROVIARIO\""_s, absent);
        keyRow("idmodal not written", tally, u"idmodal"_s, u"1"_s, absent);
        // The trip's invoices are read by the invoice record.
        keyRow("invoice it cannot read", u"Viagem"_s, u"nfxml"_s, uR"([{"id":"3301"}])"_s, fails);
        // The id 3301.7 is cut to 3301. The expected value is made by reading an invoice with just
        // that id, so its other keys follow the invoice record's own defaults, and it is wrapped
        // in an array because the key holds a list.
        keyRow("invoice with a fractional id", u"Viagem"_s, u"nfxml"_s, uR"([{"id":3301.7}])"_s,
               dumped(Json::array({Nfxml::fromMap({{"id", 3301}}).toMap()})));
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void writesBuiltRecords_data()
    {
        addBodyColumns();
        // The screens' empty trip: its target id and gate times are absent and go out as null.
        bodyRow("no trip chosen", Viagem{},
                R"({"id":0,"dtprevchegada":"","qtdvagoes":0,"numviagem":"","idmeta":null,"meta":0,"usuario":"",)"
                R"("dtiniciooperacao":"","dtfinaloperacao":"","idmodal":0,"quantidadeunit":0,"totalunit":0,)"
                R"("dtentradaportaria":null,"dtsaidaportaria":null,"nfxml":[]})");
        // Shows the writer's order against the differing order of the fields: the three operation
        // and gate times that follow the start come before the wagon count, and the two unset ones
        // keep their place as null.
        bodyRow("tally trip, in the writer's order", tallyIniciada,
                R"({"id":915,"dtprevchegada":"2024-03-05T06:00:00","dtiniciooperacao":"2024-03-05T07:10:00",)"
                R"("dtfinaloperacao":null,"dtsaidaportaria":null,"dtentradaportaria":"2024-03-05T06:40:00",)"
                R"("qtdvagoes":38,"numviagem":"TR-2024-0312"})");
    }

    void writesBuiltRecords() { checkBodyRow(); }

    void writesTheOperationEnd_data()
    {
        // QFETCH finds a column by the name of its variable and checks the type, so these names
        // and types must match the ones fetched in writesTheOperationEnd.
        QTest::addColumn<ViagemTallyModel>("viagem");
        QTest::addColumn<QByteArray>("expected");
        // The trip has 38 wagons, yet qtdvagoes is expected nowhere in the text; a trip without a
        // count could not tell a key left out from one written as null.
        QTest::newRow("started trip") << tallyIniciada
                                      << QByteArray(
                                             R"({"id":915,"dtprevchegada":"2024-03-05T06:00:00",)"
                                             R"("dtiniciooperacao":"2024-03-05T07:10:00","dtfinaloperacao":null,)"
                                             R"("dtsaidaportaria":null,"dtentradaportaria":"2024-03-05T06:40:00",)"
                                             R"("numviagem":"TR-2024-0312"})");
        // Only the wagon count is dropped from this form. Every other unset field keeps its key
        // with null, so the set of keys does not depend on what the trip holds.
        QTest::newRow("only an id") << ViagemTallyModel{.id = 7}
                                    << QByteArray(R"({"id":7,"dtprevchegada":null,"dtiniciooperacao":null,)"
                                                  R"("dtfinaloperacao":null,"dtsaidaportaria":null,)"
                                                  R"("dtentradaportaria":null,"numviagem":null})");
    }

    // The same keys as the map writer, in its order, without the number of wagons.
    void writesTheOperationEnd()
    {
        QFETCH(ViagemTallyModel, viagem);
        QFETCH(QByteArray, expected);
        // The map and the direct text are held to the same bytes, so a change to one writer
        // without the other fails here.
        DROMIK_COMPARE_GOLDEN(dumped(viagem.toMapFimOperacao()), expected);
        DROMIK_COMPARE_GOLDEN(viagem.toJsonFimOperacao().toUtf8(), expected);
    }

    void printsTextForm_data()
    {
        addTextColumns();
        // The operation start and end are sent, the end even as "x", but neither is printed. The
        // list sent as nfxml is printed as nfs, and idmeta follows the trip number's comma with no
        // blank.
        textRow("Viagem", u"Viagem"_s,
                R"({"id":4512,"dtprevchegada":"2024-03-05T06:00:00","qtdvagoes":40,"numviagem":"TR-2024-0311",)"
                R"("idmeta":77,"meta":1250.5,"usuario":"portaria","dtiniciooperacao":"2024-03-05T07:10:00",)"
                R"("dtfinaloperacao":"x","idmodal":1,"quantidadeunit":320,"totalunit":336,)"
                R"("dtentradaportaria":"2024-03-05T06:42:00","dtsaidaportaria":"","nfxml":[]})",
                u"Viagem(id: 4512, dtprevchegada: 2024-03-05T06:00:00, qtdvagoes: 40, numviagem: TR-2024-0311,"
                "idmeta: 77, meta: 1250.5, usuario: portaria, idmodal: 1, quantidadeunit: 320, totalunit: 336, "
                "dtentradaportaria: 2024-03-05T06:42:00, dtsaidaportaria: , nfs: [])"_s);
        // Only the blank after the trip number's comma goes, whatever the texts ahead of it hold.
        textRow("Viagem with separators in its texts", u"Viagem"_s,
                R"({"id":5,"dtprevchegada":"a, idmeta: b","numviagem":"V, idmeta: 9","nfxml":[{"id":3}]})",
                u"Viagem(id: 5, dtprevchegada: a, idmeta: b, qtdvagoes: 0, numviagem: V, idmeta: 9,idmeta: 0, "
                "meta: 0, usuario: , idmodal: 0, quantidadeunit: 0, totalunit: 0, dtentradaportaria: , "
                "dtsaidaportaria: , nfs: ["_s
                    + Nfxml::fromMap({{"id", 3}}).toString() + u"])"_s);
        // This row passes a finished text instead of a record name and JSON, because reading an
        // empty object would give 0 and empty texts where the built trip prints null.
        textRow("no trip chosen", Viagem{}.toString(),
                u"Viagem(id: 0, dtprevchegada: , qtdvagoes: 0, numviagem: ,idmeta: null, meta: 0, usuario: , "
                "idmodal: 0, quantidadeunit: 0, totalunit: 0, dtentradaportaria: null, dtsaidaportaria: null, "
                "nfs: [])"_s);
        // The tally's text form has no parentheses and an order of its own: the wagon count and
        // trip number come before the gate times, the reverse of the JSON writer.
        textRow("ViagemTallyModel", u"ViagemTallyModel"_s, dumped(valid(u"ViagemTallyModel"_s)),
                u"ViagemTallyModel id: 915, dtprevchegada: 2024-03-05T06:00:00, dtiniciooperacao: 2024-03-05T07:10:00, "
                "dtfinaloperacao: 2024-03-05T15:45:00, qtdvagoes: 38, numviagem: TR-2024-0312, "
                "dtsaidaportaria: 2024-03-05T16:05:00, dtentradaportaria: 2024-03-05T06:40:00"_s);
        textRow("ViagemTallyModel only an id", ViagemTallyModel{.id = 7}.toString(),
                u"ViagemTallyModel id: 7, dtprevchegada: null, dtiniciooperacao: null, dtfinaloperacao: null, "
                "qtdvagoes: null, numviagem: null, dtsaidaportaria: null, dtentradaportaria: null"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        const QString viagem = u"Viagem"_s;
        comparisonRow("Viagem read twice", viagem, u"id"_s, u"4512"_s, true);
        // A trip's operation start and end take no part in its equality, so a trip whose operation
        // has moved on is still found as the same one; the gate exit below does count.
        comparisonRow("Viagem operation start", viagem, u"dtiniciooperacao"_s, u"\"\""_s, true);
        comparisonRow("Viagem operation end", viagem, u"dtfinaloperacao"_s, u"\"2024-03-05T18:00:00\""_s, true);
        // The target is compared with its fraction, so cutting it to an integer would wrongly make
        // 1250.5 and 1250 equal.
        comparisonRow("Viagem target 1250.5 and 1250", viagem, u"meta"_s, u"1250"_s, false);
        comparisonRow("Viagem gate exit", viagem, u"dtsaidaportaria"_s, u"\"2024-03-05T19:00:00\""_s, false);
        comparisonRow("Viagem without invoices", viagem, u"nfxml"_s, u"[]"_s, false);
        // Invoices are compared by content: the same list length and the same invoice id are not
        // enough when the weight differs.
        comparisonRow("Viagem another invoice weight", viagem, u"nfxml"_s, uR"([{"id":3301,"peso":25001}])"_s, false);
        const QString tally = u"ViagemTallyModel"_s;
        // The tally's choice is the mirror of the trip's: here the gate times are ignored, and the
        // operation end, the wagon count and the trip number decide. Code that relies on one
        // record's equality cannot assume the other's.
        comparisonRow("ViagemTallyModel gate exit", tally, u"dtsaidaportaria"_s, u"null"_s, true);
        comparisonRow("ViagemTallyModel gate entry", tally, u"dtentradaportaria"_s, u"\"2024-03-05T06:41:00\""_s, true);
        comparisonRow("ViagemTallyModel not kept", tally, u"descmodal"_s, u"\"RODOVIARIO\""_s, true);
        comparisonRow("ViagemTallyModel operation end", tally, u"dtfinaloperacao"_s, u"null"_s, false);
        comparisonRow("ViagemTallyModel wagons", tally, u"qtdvagoes"_s, u"39"_s, false);
        comparisonRow("ViagemTallyModel trip number", tally, u"numviagem"_s, u"\"TR-2024-0313\""_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    // A picker finds the chosen trip in a list read again from the same reply.
    void findsTheChosenTripInAReloadedList()
    {
        // The reply joins the sample trip and a second one, 4513, so the search has a wrong
        // candidate to tell apart from the right one.
        const QByteArray reply = "[" + fixture(u"records/viagem.json"_s) + R"(,{"id":4513,"nfxml":[]}])";
        const Viagem escolhida = record::listFromJsonText<Viagem>(view(reply)).at(0);
        // The text is parsed a second time so that the two trips are separate objects; indexOf
        // then has to match by value, and would give -1 if equality failed.
        const QList<Viagem> recarregada = record::listFromJsonText<Viagem>(view(reply));
        QCOMPARE(recarregada.indexOf(escolhida), 0);
        // Equal trips must also hash alike, or a QSet or QHash would miss a trip that the list
        // search finds.
        QCOMPARE(qHash(recarregada.at(0)), qHash(escolhida));
        // The empty trip is not a trip read from nothing: its absent values are not 0 or "".
        QVERIFY(!(Viagem{} == Viagem::fromMap(Json::object())));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output is included after it, under a
// name that must follow the source file's.
DROMIK_TEST_GUILESS_MAIN(TestTripRecords)
#include "tst_trip_records.moc"
