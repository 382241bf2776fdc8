// Manual invoices with their item, and the pending invoices, customers and plates of gate-in: a byte-exact
// round trip, the reading rules, the exit status code, the plate rule, the mixed-case plate keys and the
// 1-flag of the planned invoice.
#include "Interfaces/nfmanual.h"
#include "record_cases.h"

#include <QSet>
#include <QTest>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

const Registry &records()
{
    static const Registry registry{
        {u"Nfmanual"_s, opsOf<Nfmanual>()},
        {u"Item"_s, opsOf<Item>()},
        {u"NfPlanejadaGateIn"_s, opsOf<NfPlanejadaGateIn>()},
        {u"ClienteNotaPendente"_s, opsOf<ClienteNotaPendente>()},
        {u"PlacaNotaPendente"_s, opsOf<PlacaNotaPendente>()},
    };
    return registry;
}

const RecordOps &ops(const QString &name)
{
    return opsIn(records(), name);
}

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

Json valid(const QString &record)
{
    if (record == u"Nfmanual")
        return wire::parse(fixture(u"nfmanual.json"_s));
    if (record == u"Item")
        return wire::parse(fixture(u"nfmanual.json"_s)).at("item");
    if (record == u"NfPlanejadaGateIn")
        return planejada;
    if (record == u"ClienteNotaPendente")
        return {{"id", 8}, {"nome", "Cliente \"A\""}};
    if (record == u"PlacaNotaPendente")
        return {{"placa", "ABC1D23"}};
    qFatal("no valid object for %s", qPrintable(record));
}

Item itemWith(const QString &notafinalizada, qint64 quantidadecoletada)
{
    Item item;
    item.notafinalizada = notafinalizada;
    item.quantidadecoletada = quantidadecoletada;
    return item;
}

} // namespace

class TestNfmanualRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesBackByteExactly_data()
    {
        addWriteBackColumns();

        const QByteArray nfmanual = fixture(u"nfmanual.json"_s);
        QTest::newRow("Nfmanual") << u"Nfmanual"_s << nfmanual << nfmanual;
        QTest::newRow("ClienteNotaPendente") << u"ClienteNotaPendente"_s << dumped(valid(u"ClienteNotaPendente"_s))
                                             << dumped(valid(u"ClienteNotaPendente"_s));
        QTest::newRow("PlacaNotaPendente from an empty object")
            << u"PlacaNotaPendente"_s << QByteArray("{}") << QByteArray("{\"placa\":\"\"}");
        QTest::newRow("NfPlanejadaGateIn from an empty object")
            << u"NfPlanejadaGateIn"_s << QByteArray("{}")
            << QByteArray("{\"id\":0,\"numserie\":\"\",\"danfe\":\"\",\"viagem\":\"\",\"modal\":\"\",\"dtgatein\":\"\","
                          "\"fabrica\":\"\",\"produto\":\"\",\"vao\":\"\",\"subvao\":\"\",\"idsubvao\":0,"
                          "\"qtdplanejada\":0,\"placaVagao\":\"\",\"placaVeiculo\":\"\",\"lote\":\"\","
                          "\"qtdRecebida\":0,\"complanejamento\":false}");
    }

    void writesBackByteExactly() { checkWritesBack(ops); }

    void readsEachKeyByItsRule_data()
    {
        addKeyRuleColumns();
        const auto row = keyRow;
        const QString nf = u"Nfmanual"_s;
        row("Nfmanual item missing", nf, u"item"_s, absent, fails);
        row("Nfmanual item null", nf, u"item"_s, u"null"_s, fails);
        row("Nfmanual item an array", nf, u"item"_s, u"[]"_s, fails);
        row("Nfmanual item with a text id", nf, u"item"_s, u"{\"id\":\"5\"}"_s, fails);

        const QString item = u"Item"_s;
        row("Item valortotal 1500.75", item, u"valortotal"_s, u"1500.75"_s, u"1500"_s);
        row("Item serie text of digits", item, u"serie"_s, u"\"3\""_s, fails);
        row("Item idnfitens boolean", item, u"idnfitens"_s, u"true"_s, fails);
        row("Item quantidadecoletada null", item, u"quantidadecoletada"_s, u"null"_s, u"0"_s);
        row("Item ruc missing", item, u"ruc"_s, absent, u"\"\""_s);
        row("Item cfop number", item, u"cfop"_s, u"5102"_s, fails);
        row("Item notafinalizada boolean", item, u"notafinalizada"_s, u"true"_s, fails);

        const QString gate = u"NfPlanejadaGateIn"_s;
        row("complanejamento 1", gate, u"complanejamento"_s, u"1"_s, u"true"_s);
        row("complanejamento 1.0", gate, u"complanejamento"_s, u"1.0"_s, u"true"_s);
        row("complanejamento true", gate, u"complanejamento"_s, u"true"_s, u"true"_s);
        row("complanejamento text 1", gate, u"complanejamento"_s, u"\"1\""_s, u"false"_s);
        row("complanejamento 0", gate, u"complanejamento"_s, u"0"_s, u"false"_s);
        row("complanejamento 2", gate, u"complanejamento"_s, u"2"_s, u"false"_s);
        row("complanejamento false", gate, u"complanejamento"_s, u"false"_s, u"false"_s);
        row("complanejamento null", gate, u"complanejamento"_s, u"null"_s, u"false"_s);
        row("complanejamento missing", gate, u"complanejamento"_s, absent, u"false"_s);
        row("placavagao not written under its read key", gate, u"placavagao"_s, u"\"W1\""_s, absent);
        row("idsubvao text", gate, u"idsubvao"_s, u"\"61\""_s, fails);
        row("qtdRecebida 3.7", gate, u"qtdRecebida"_s, u"3.7"_s, u"3"_s);
        row("lote number", gate, u"lote"_s, u"7"_s, fails);

        row("ClienteNotaPendente id text", u"ClienteNotaPendente"_s, u"id"_s, u"\"8\""_s, fails);
        row("ClienteNotaPendente nome null", u"ClienteNotaPendente"_s, u"nome"_s, u"null"_s, u"\"\""_s);
        row("PlacaNotaPendente placa number", u"PlacaNotaPendente"_s, u"placa"_s, u"1"_s, fails);
    }

    void readsEachKeyByItsRule() { checkKeyRule(ops, valid); }

    void platesAreWrittenInMixedCase()
    {
        const NfPlanejadaGateIn read = NfPlanejadaGateIn::fromMap(planejada);
        const Json map = read.toMap();
        QCOMPARE(wire::dumpText(map.at("placaVagao")), u"\"WAG0001\""_s);
        QCOMPARE(wire::dumpText(map.at("placaVeiculo")), u"\"ABC1D23\""_s);
        QVERIFY(!map.contains("placavagao"));
        const NfPlanejadaGateIn again = NfPlanejadaGateIn::fromMap(map);
        QCOMPARE(again.placaVagao, QString());
        QCOMPARE(again.placaVeiculo, QString());
        QVERIFY(again != read);
        QCOMPARE(read.toString(),
                 u"NfPlanejadaGateIn(id: 9, numserie: 1234-1, danfe: 3526, viagem: V-12, modal: Rodo, "
                 "dtgatein: 2026-12-14T07:00:00, fabrica: Usina, produto: CEL, vao: Vão 12, subvao: SV-03, "
                 "idsubvao: 61, qtdplanejada: 40, placaVagao: WAG0001, placaVeiculo: ABC1D23, lote: L-7, "
                 "qtdRecebida: 3, comPlanejamento: true)"_s);
    }

    void statusSaidaCodigo_data()
    {
        QTest::addColumn<QString>("notafinalizada");
        QTest::addColumn<qint64>("coletada");
        QTest::addColumn<QString>("code");

        QTest::newRow("finished, some collected") << u"1"_s << qint64(5) << u"FINALIZADA_AGUARDANDO_GATE_OUT"_s;
        QTest::newRow("finished, none collected") << u"1"_s << qint64(0) << u"FINALIZADA_AGUARDANDO_GATE_OUT"_s;
        QTest::newRow("0, some collected") << u"0"_s << qint64(5) << u"EM_COLETA"_s;
        QTest::newRow("empty, some collected") << u""_s << qint64(5) << u"EM_COLETA"_s;
        QTest::newRow("negative count") << u""_s << qint64(-1) << u"EM_COLETA"_s;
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
        QTest::newRow("blanks are a plate") << QStringList{u""_s, u"  "_s, u"A1"_s, u""_s} << u"  "_s;
        QTest::newRow("none") << QStringList{u""_s, u""_s, u""_s, u""_s} << u""_s;
    }

    void placaValida()
    {
        QFETCH(QStringList, plates);
        QFETCH(QString, valid);
        Item item;
        item.placavagao = plates[0];
        item.placacavalo = plates[1];
        item.placacarretA1 = plates[2];
        item.placacarretA2 = plates[3];
        QCOMPARE(item.placaValida(), valid);
    }

    void theEmptyManualInvoice()
    {
        const Nfmanual read = Nfmanual::fromMap(Json{{"item", Json::object()}});
        QCOMPARE(read, Nfmanual::empty);
        QCOMPARE(read.hashCode(), Nfmanual::empty.hashCode());
        QCOMPARE(read.item.statusSaidaCodigo(), u"EM_ABERTO"_s);
        QCOMPARE(read.item.placaValida(), QString());
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)Nfmanual::fromMap(Json::object()));

        const Nfmanual full = Nfmanual::fromJson(view(fixture(u"nfmanual.json"_s)));
        QVERIFY(full != Nfmanual::empty);
        QCOMPARE(full.item.placaValida(), u"ABC1D23"_s);
        QCOMPARE(full.item.statusSaidaCodigo(), u"EM_COLETA"_s);
        QVERIFY(full.toString().startsWith(u"Nfmanual(item: Item(descricaotiponotafiscal: descricaotiponotafiscal-1, "
                                           "idtiponotafiscal: 102, id: 103, "_s));
        QVERIFY(full.toString().endsWith(u", notafinalizada: 0, quantidadecoletada: 5))"_s));
    }

    void comparesAndHashes_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("equal");

        const auto row = [](const char *name, const QString &record, const QString &key, const QString &other,
                            bool equal) { QTest::newRow(name) << record << key << other << equal; };
        Json item = valid(u"Item"_s);
        row("Nfmanual read twice", u"Nfmanual"_s, u"item"_s, wire::dumpText(item), true);
        item["usuario"] = "outro";
        row("Nfmanual item usuario", u"Nfmanual"_s, u"item"_s, wire::dumpText(item), false);
        row("Item last field", u"Item"_s, u"quantidadecoletada"_s, u"6"_s, false);
        row("Item valortotal 116.9", u"Item"_s, u"valortotal"_s, u"116.9"_s, true);
        row("NfPlanejadaGateIn complanejamento 1.0", u"NfPlanejadaGateIn"_s, u"complanejamento"_s, u"1.0"_s, true);
        row("NfPlanejadaGateIn complanejamento 0", u"NfPlanejadaGateIn"_s, u"complanejamento"_s, u"0"_s, false);
        row("NfPlanejadaGateIn lote", u"NfPlanejadaGateIn"_s, u"lote"_s, u"\"L-8\""_s, false);
        row("ClienteNotaPendente other nome", u"ClienteNotaPendente"_s, u"nome"_s, u"\"Cliente B\""_s, false);
        row("PlacaNotaPendente same placa", u"PlacaNotaPendente"_s, u"placa"_s, u"\"ABC1D23\""_s, true);
        row("PlacaNotaPendente placa case", u"PlacaNotaPendente"_s, u"placa"_s, u"\"abc1d23\""_s, false);
    }

    void comparesAndHashes()
    {
        QFETCH(QString, record);
        QFETCH(QString, key);
        QFETCH(QString, other);
        QFETCH(bool, equal);
        const auto [same, sameHash] = ops(record).compare(valid(record), withKey(valid(record), key, other));
        QCOMPARE(same, equal);
        if (equal)
            QVERIFY(sameHash);
    }

    void aBadElementFailsTheWholeList()
    {
        Json list = Json::array({valid(u"Nfmanual"_s), valid(u"Nfmanual"_s)});
        QCOMPARE(record::listFromJsonText<Nfmanual>(wire::dump(list)).size(), 2);
        list[1]["item"]["peso"] = "109";
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<Nfmanual>(wire::dump(list)));
    }
};

QTEST_GUILESS_MAIN(TestNfmanualRecords)
#include "tst_nfmanual_records.moc"
