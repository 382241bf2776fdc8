// Manual invoices with their item, and the pending invoices, customers and plates of gate-in: a byte-exact
// round trip, each field by its rule, the exit status code, the plate rule, the mixed-case plate keys and the
// 1-flag of the planned invoice.
#include "Interfaces/nfmanual.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// These are the keys as they are read: plates in lower case and the flag as 1. Their order
// matters, because the expected output is derived from this object's dump and compared byte for
// byte.
const Json planejada = {
    {"id", 9},
    {"numserie", "1234-1"},
    {"danfe", "3526"},
    {"viagem", "V-12"},
    {"modal", "Rodo"},
    {"dtgatein", "2026-12-14T07:00:00"},
    {"fabrica", "Usina"},
    {"produto", "CEL"},
    {"vao", "Vão 12"},
    {"subvao", "SV-03"},
    {"idsubvao", 61},
    {"qtdplanejada", 40},
    {"placavagao", "WAG0001"},
    {"placaveiculo", "ABC1D23"},
    {"lote", "L-7"},
    {"qtdRecebida", 3},
    {"complanejamento", 1},
};

// The plates are read in lower case and written in mixed case; the planned flag is a 1-flag.
Registry registry()
{
    const Json nfmanual = fixtureJson(u"records/nfmanual.json"_s);
    // The expected bytes are the input's dump with three spellings changed, for example
    // "placavagao":"WAG0001" becomes "placaVagao":"WAG0001". Including the quotes limits a
    // replacement to the whole key.
    const QByteArray planejadaWritten = dumped(planejada)
                                            .replace("\"placavagao\"", "\"placaVagao\"")
                                            .replace("\"placaveiculo\"", "\"placaVeiculo\"")
                                            .replace("\"complanejamento\":1", "\"complanejamento\":true");
    // The lenient rule covers the fields not named by reads(). The item of Nfmanual is the
    // exception that must be there, the plates name a second key under which they are written, and
    // the flag turns 1 into true.
    return {
        {u"Nfmanual"_s, caseOf<Nfmanual>(nfmanual, lenient).reads("item", u"required record"_s)},
        {u"Item"_s, caseOf<Item>(nfmanual.at("item"), lenient)},
        {u"NfPlanejadaGateIn"_s,
         caseOf<NfPlanejadaGateIn>(planejada, lenient)
             .reads("placavagao", u"text"_s, "placaVagao")
             .reads("placaveiculo", u"text"_s, "placaVeiculo")
             .reads("complanejamento", u"1-flag"_s)
             .writes(planejadaWritten)},
        {u"ClienteNotaPendente"_s, caseOf<ClienteNotaPendente>({{"id", 8}, {"nome", "Cliente \"A\""}}, lenient)},
        {u"PlacaNotaPendente"_s, caseOf<PlacaNotaPendente>({{"placa", "ABC1D23"}}, lenient)},
    };
}

// Builds an item that differs from a default one in just the two fields the status table varies.
Item itemWith(const QString &notafinalizada, qint64 quantidadecoletada)
{
    Item item;
    item.notafinalizada = notafinalizada;
    item.quantidadecoletada = quantidadecoletada;
    return item;
}

} // namespace

class TestNfmanualRecords : public RecordCases
{
    Q_OBJECT

public:
    TestNfmanualRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        writeBackRow("PlacaNotaPendente from an empty object", u"PlacaNotaPendente"_s, "{}", "{\"placa\":\"\"}");
        // The missing flag is written as false, not 0, and the missing plates still go out under
        // their mixed-case keys.
        writeBackRow("NfPlanejadaGateIn from an empty object", u"NfPlanejadaGateIn"_s, "{}",
                     "{\"id\":0,\"numserie\":\"\",\"danfe\":\"\",\"viagem\":\"\",\"modal\":\"\",\"dtgatein\":\"\","
                     "\"fabrica\":\"\",\"produto\":\"\",\"vao\":\"\",\"subvao\":\"\",\"idsubvao\":0,\"qtdplanejada\":0,"
                     "\"placaVagao\":\"\",\"placaVeiculo\":\"\",\"lote\":\"\",\"qtdRecebida\":0,"
                     "\"complanejamento\":false}");
    }

private Q_SLOTS:
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        // An integer sent as text is refused even when it is all digits, and the failure inside
        // item fails the whole Nfmanual.
        keyRow("Nfmanual item with a text id", u"Nfmanual"_s, u"item"_s, u"{\"id\":\"5\"}"_s, fails);
        // The value is read, but the output has no key placavagao to find it under, hence absent
        // instead of "W1".
        keyRow("placavagao not written under its read key", u"NfPlanejadaGateIn"_s, u"placavagao"_s, u"\"W1\""_s,
               absent);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void platesAreWrittenInMixedCase()
    {
        const NfPlanejadaGateIn read = NfPlanejadaGateIn::fromMap(planejada);
        const Json map = read.toMap();
        QCOMPARE(wire::dumpText(map.at("placaVagao")), u"\"WAG0001\""_s);
        QCOMPARE(wire::dumpText(map.at("placaVeiculo")), u"\"ABC1D23\""_s);
        QVERIFY(!map.contains("placavagao"));
        // Reading the record's own output loses both plates, since fromMap looks for the
        // lower-case keys and takes the missing ones as empty. toMap() followed by fromMap() is
        // therefore no way to copy this record.
        const NfPlanejadaGateIn again = NfPlanejadaGateIn::fromMap(map);
        QCOMPARE(again.placaVagao, QString());
        QCOMPARE(again.placaVeiculo, QString());
        QVERIFY(again != read);
        // The text form has a spelling of its own, comPlanejamento, beside the JSON key
        // complanejamento.
        DROMIK_COMPARE_TEXT(read.toString(),
                            u"NfPlanejadaGateIn(id: 9, numserie: 1234-1, danfe: 3526, viagem: V-12, modal: Rodo, "
                            "dtgatein: 2026-12-14T07:00:00, fabrica: Usina, produto: CEL, vao: Vão 12, subvao: SV-03, "
                            "idsubvao: 61, qtdplanejada: 40, placaVagao: WAG0001, placaVeiculo: ABC1D23, lote: L-7, "
                            "qtdRecebida: 3, comPlanejamento: true)"_s);
    }

    // The rows fix an order of precedence: exactly "1" gives FINALIZADA_AGUARDANDO_GATE_OUT
    // whatever the count; otherwise a count other than 0 gives EM_COLETA, and 0 gives EM_ABERTO.
    void statusSaidaCodigo_data()
    {
        QTest::addColumn<QString>("notafinalizada");
        QTest::addColumn<qint64>("coletada");
        QTest::addColumn<QString>("code");

        // The casts are needed: Qt Test requires the streamed type to match the column's qint64,
        // and a bare 5 is an int.
        QTest::newRow("finished, some collected") << u"1"_s << qint64(5) << u"FINALIZADA_AGUARDANDO_GATE_OUT"_s;
        QTest::newRow("finished, none collected") << u"1"_s << qint64(0) << u"FINALIZADA_AGUARDANDO_GATE_OUT"_s;
        QTest::newRow("0, some collected") << u"0"_s << qint64(5) << u"EM_COLETA"_s;
        QTest::newRow("empty, some collected") << u""_s << qint64(5) << u"EM_COLETA"_s;
        // -1 counts as collected, so the condition is "not 0" rather than "above 0".
        QTest::newRow("negative count") << u""_s << qint64(-1) << u"EM_COLETA"_s;
        // The text is not trimmed: " 1" is not "1", and with a count of 0 the result is EM_ABERTO.
        QTest::newRow("blank before the 1") << u" 1"_s << qint64(0) << u"EM_ABERTO"_s;
        QTest::newRow("0, none collected") << u"0"_s << qint64(0) << u"EM_ABERTO"_s;
    }

    void statusSaidaCodigo()
    {
        QFETCH(QString, notafinalizada);
        QFETCH(qint64, coletada);
        QFETCH(QString, code);
        QCOMPARE(itemWith(notafinalizada, coletada).statusSaidaCodigo(), code);
    }

    void placaValida_data()
    {
        QTest::addColumn<QStringList>("plates"); // wagon, tractor, first and second trailer
        QTest::addColumn<QString>("valid");

        QTest::newRow("wagon first") << QStringList{u"W1"_s, u"C1"_s, u"A1"_s, u"A2"_s} << u"W1"_s;
        QTest::newRow("tractor") << QStringList{u""_s, u"C1"_s, u"A1"_s, u""_s} << u"C1"_s;
        QTest::newRow("second trailer") << QStringList{u""_s, u""_s, u""_s, u"A2"_s} << u"A2"_s;
        // Two blanks are not an empty text, so they win over the trailer plate A1 behind them.
        QTest::newRow("blanks are a plate") << QStringList{u""_s, u"  "_s, u"A1"_s, u""_s} << u"  "_s;
        QTest::newRow("none") << QStringList{u""_s, u""_s, u""_s, u""_s} << u""_s;
    }

    void placaValida()
    {
        QFETCH(QStringList, plates);
        QFETCH(QString, valid);
        Item item;
        // The index in the row is the priority of the plate: the first one that is not empty is
        // returned. A row needs four entries, since the indexes 0 to 3 are read.
        item.placavagao = plates[0];
        item.placacavalo = plates[1];
        item.placacarretA1 = plates[2];
        item.placacarretA2 = plates[3];
        QCOMPARE(item.placaValida(), valid);
    }

    void theEmptyManualInvoice()
    {
        // An item that is present but empty is enough and equals the empty constant. An object
        // without item throws instead, as no default replaces the missing record.
        const Nfmanual read = Nfmanual::fromMap(Json{{"item", Json::object()}});
        QCOMPARE(read, Nfmanual::empty);
        QCOMPARE(read.hashCode(), Nfmanual::empty.hashCode());
        QCOMPARE(read.item.statusSaidaCodigo(), u"EM_ABERTO"_s);
        QCOMPARE(read.item.placaValida(), QString());
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)Nfmanual::fromMap(Json::object()));

        const Nfmanual full = Nfmanual::fromJson(view(fixture(u"records/nfmanual.json"_s)));
        QVERIFY(full != Nfmanual::empty);
        QCOMPARE(full.item.placaValida(), u"ABC1D23"_s);
        // The fixture's item has notafinalizada 0 and quantidadecoletada 5, so the count decides.
        QCOMPARE(full.item.statusSaidaCodigo(), u"EM_COLETA"_s);
        QVERIFY(full.toString().startsWith(u"Nfmanual(item: Item(descricaotiponotafiscal: descricaotiponotafiscal-1, "
                                           "idtiponotafiscal: 102, id: 103, "_s));
        QVERIFY(full.toString().endsWith(u", notafinalizada: 0, quantidadecoletada: 5))"_s));
    }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        const auto row = comparisonRow;
        Json item = valid(u"Item"_s);
        row("Nfmanual read twice", u"Nfmanual"_s, u"item"_s, wire::dumpText(item), true);
        // The row above already holds its own text of item, so changing the object here affects
        // just the next row.
        item["usuario"] = "outro";
        row("Nfmanual item usuario", u"Nfmanual"_s, u"item"_s, wire::dumpText(item), false);
        row("Item last field", u"Item"_s, u"quantidadecoletada"_s, u"6"_s, false);
        row("Item valortotal 116.9", u"Item"_s, u"valortotal"_s, u"116.9"_s, true);
        // For the flag 1.0 means the same as the sample's 1, so the record stays equal; the 0 in
        // the next row turns it to false.
        row("NfPlanejadaGateIn complanejamento 1.0", u"NfPlanejadaGateIn"_s, u"complanejamento"_s, u"1.0"_s, true);
        row("NfPlanejadaGateIn complanejamento 0", u"NfPlanejadaGateIn"_s, u"complanejamento"_s, u"0"_s, false);
        row("NfPlanejadaGateIn lote", u"NfPlanejadaGateIn"_s, u"lote"_s, u"\"L-8\""_s, false);
        row("ClienteNotaPendente other nome", u"ClienteNotaPendente"_s, u"nome"_s, u"\"Cliente B\""_s, false);
        row("PlacaNotaPendente same placa", u"PlacaNotaPendente"_s, u"placa"_s, u"\"ABC1D23\""_s, true);
        row("PlacaNotaPendente placa case", u"PlacaNotaPendente"_s, u"placa"_s, u"\"abc1d23\""_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    void aBadElementFailsTheWholeList()
    {
        Json list = Json::array({valid(u"Nfmanual"_s), valid(u"Nfmanual"_s)});
        QCOMPARE(record::listFromJsonText<Nfmanual>(wire::dump(list)).size(), 2);
        // peso is a number, so "109" as text fails. The same list was read with size 2 just
        // before, which pins the error on this change.
        list[1]["item"]["peso"] = "109";
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<Nfmanual>(wire::dump(list)));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestNfmanualRecords)
#include "tst_nfmanual_records.moc"
