// The invoice records: byte-exact round trips, the associated-unit count read and written under two keys,
// the optional fields of Nfxml, the valid plate, text forms and equality.
#include "Interfaces/nfxml.h"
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
        {u"Nfxml"_s, opsOf<Nfxml>()},
        {u"NfxmlComUnits"_s, opsOf<NfxmlComUnits>()},
    };
    return registry;
}

Json valid(const QString &record)
{
    return wire::parse(fixture(record == u"Nfxml" ? u"nfxml.json"_s : u"nfxml_com_units.json"_s));
}

const QByteArray emptyReadJson
    = "{\"id\":0,\"idtiponotafiscal\":0,\"numserie\":\"\",\"danfe\":\"\",\"dtemissao\":\"\",\"dtenvioxml\":\"\","
      "\"peso\":0,\"idcliente\":0,\"idmodal\":0,\"idoperadorferroviario\":0,\"idtransportadora\":0,"
      "\"idmotorista\":0,\"idviagem\":0,\"placavagao\":\"\",\"placacavalo\":\"\",\"placacarretA1\":\"\","
      "\"placacarretA2\":\"\",\"idproduto\":0,\"codigoproduto\":\"\",\"descricaoproduto\":\"\",\"siglaproduto\":\"\","
      "\"numerointegracao\":\"\",\"quantidade\":0,\"quantidadeunit\":0,\"sequenciaviagem\":0,\"seqvagao\":0,"
      "\"notafinalizada\":\"\",\"productionplant\":\"\",\"quantidadeunitrecebida\":0,\"statusnota\":\"\","
      "\"dtentradaportaria\":\"\",\"dtsaidaportaria\":\"\",\"predescarga\":\"\",\"dtiniciooperacao\":\"\","
      "\"dtiniciodescarga\":\"\",\"dtfimdescarga\":\"\"}";

Nfxml withPlates(const char *vagao, const char *cavalo, const char *carretA1, const char *carretA2)
{
    Nfxml nf;
    nf.placavagao = QString::fromUtf8(vagao);
    nf.placacavalo = QString::fromUtf8(cavalo);
    nf.placacarretA1 = QString::fromUtf8(carretA1);
    nf.placacarretA2 = QString::fromUtf8(carretA2);
    return nf;
}

} // namespace

Q_DECLARE_METATYPE(dromik::Nfxml)

class TestInvoiceRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesBack_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written");

        const QByteArray nfxml = fixture(u"nfxml.json"_s);
        const QByteArray comUnits = fixture(u"nfxml_com_units.json"_s);
        QTest::newRow("Nfxml") << u"Nfxml"_s << nfxml << nfxml;
        QTest::newRow("Nfxml from an empty object") << u"Nfxml"_s << QByteArray("{}") << emptyReadJson;
        QTest::newRow("NfxmlComUnits, the count under its written key")
            << u"NfxmlComUnits"_s << comUnits
            << QByteArray(comUnits).replace("\"quantidadE_UNITS_ASSOCIADAS\"", "\"quantidadeUnitsAssociadas\"");
    }

    void writesBack()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, written);
        const RecordOps &ops = opsIn(records(), record);
        QCOMPARE(dumped(ops.readWrite(wire::parse(input))), written);
        QCOMPARE(ops.jsonText(wire::parse(input)).toUtf8(), written);
    }

    void readsEachKeyByItsRule_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("writtenKey");
        QTest::addColumn<QString>("written");

        const auto row = [](const char *name, const QString &record, const QString &key, const QString &sent,
                            const QString &written) { QTest::newRow(name) << record << key << sent << key << written; };
        const QString nfxml = u"Nfxml"_s;
        row("Nfxml peso 1250.9", nfxml, u"peso"_s, u"1250.9"_s, u"1250"_s);
        row("Nfxml peso -0.5", nfxml, u"peso"_s, u"-0.5"_s, u"0"_s);
        row("Nfxml peso digits", nfxml, u"peso"_s, u"\"1250\""_s, fails);
        row("Nfxml idcliente boolean", nfxml, u"idcliente"_s, u"true"_s, fails);
        row("Nfxml id null", nfxml, u"id"_s, u"null"_s, u"0"_s);
        row("Nfxml numserie number", nfxml, u"numserie"_s, u"123"_s, fails);
        row("Nfxml statusnota boolean", nfxml, u"statusnota"_s, u"false"_s, fails);
        row("Nfxml danfe missing", nfxml, u"danfe"_s, absent, u"\"\""_s);
        row("Nfxml seqvagao missing", nfxml, u"seqvagao"_s, absent, u"0"_s);
        row("Nfxml seqvagao null", nfxml, u"seqvagao"_s, u"null"_s, u"0"_s);
        row("Nfxml seqvagao 3.7", nfxml, u"seqvagao"_s, u"3.7"_s, u"3"_s);
        row("Nfxml seqvagao digits", nfxml, u"seqvagao"_s, u"\"3\""_s, fails);
        row("Nfxml predescarga missing", nfxml, u"predescarga"_s, absent, u"\"\""_s);
        row("Nfxml dtfimdescarga null", nfxml, u"dtfimdescarga"_s, u"null"_s, u"\"\""_s);
        row("Nfxml dtiniciodescarga number", nfxml, u"dtiniciodescarga"_s, u"20240301"_s, fails);

        const QString comUnits = u"NfxmlComUnits"_s;
        row("NfxmlComUnits seqvagao missing", comUnits, u"seqvagao"_s, absent, u"0"_s);
        row("NfxmlComUnits predescarga null", comUnits, u"predescarga"_s, u"null"_s, u"\"\""_s);
        row("NfxmlComUnits statuscct number", comUnits, u"statuscct"_s, u"1"_s, fails);
        row("NfxmlComUnits cor missing", comUnits, u"cor"_s, absent, u"\"\""_s);
        row("NfxmlComUnits quantidade 20.9", comUnits, u"quantidade"_s, u"20.9"_s, u"20"_s);
        row("NfxmlComUnits no statusnota written", comUnits, u"statusnota"_s, u"\"X\""_s, absent);

        const QString count = u"quantidadE_UNITS_ASSOCIADAS"_s;
        const QString writtenCount = u"quantidadeUnitsAssociadas"_s;
        QTest::newRow("count read under its upper-case key") << comUnits << count << u"12"_s << writtenCount << u"12"_s;
        QTest::newRow("count not written under the key it is read by")
            << comUnits << count << u"12"_s << count << absent;
        QTest::newRow("count 12.9") << comUnits << count << u"12.9"_s << writtenCount << u"12"_s;
        QTest::newRow("count digits") << comUnits << count << u"\"12\""_s << writtenCount << fails;
        QTest::newRow("count missing") << comUnits << count << absent << writtenCount << u"0"_s;
    }

    void readsEachKeyByItsRule()
    {
        QFETCH(QString, record);
        QFETCH(QString, key);
        QFETCH(QString, sent);
        QFETCH(QString, writtenKey);
        QFETCH(QString, written);
        QCOMPARE(writtenUnder(opsIn(records(), record), withKey(valid(record), key, sent), writtenKey), written);
    }

    // Written under one key and read under another: a map written and read back loses the count.
    void theAssociatedCountIsLostOnReadingBack()
    {
        Json sent = valid(u"NfxmlComUnits"_s);
        sent.erase("quantidadE_UNITS_ASSOCIADAS");
        sent["quantidadeUnitsAssociadas"] = 12;
        QCOMPARE(NfxmlComUnits::fromMap(sent).quantidadeUnitsAssociadas, 0);

        const NfxmlComUnits read = NfxmlComUnits::fromMap(valid(u"NfxmlComUnits"_s));
        QCOMPARE(read.quantidadeUnitsAssociadas, 12);
        const NfxmlComUnits again = NfxmlComUnits::fromMap(read.toMap());
        QCOMPARE(again.quantidadeUnitsAssociadas, 0);
        QVERIFY(again != read);
        NfxmlComUnits restored = again;
        restored.quantidadeUnitsAssociadas = 12;
        QCOMPARE(restored, read);
    }

    void derivesTheValidPlate_data()
    {
        QTest::addColumn<Nfxml>("nf");
        QTest::addColumn<QString>("placa");

        QTest::newRow("all four empty") << withPlates("", "", "", "") << QString();
        QTest::newRow("wagon before tractor") << withPlates("FRW-0417", "ABC1D23", "", "") << u"FRW-0417"_s;
        QTest::newRow("tractor before first trailer") << withPlates("", "ABC1D23", "XYZ9F87", "") << u"ABC1D23"_s;
        QTest::newRow("first trailer before second") << withPlates("", "", "XYZ9F87", "QWE1R23") << u"XYZ9F87"_s;
        QTest::newRow("second trailer alone") << withPlates("", "", "", "QWE1R23") << u"QWE1R23"_s;
        QTest::newRow("a blank wagon plate, untrimmed") << withPlates(" ", "ABC1D23", "", "") << u" "_s;
        QTest::newRow("trailing blanks kept") << withPlates("", "ABC1D23 ", "", "") << u"ABC1D23 "_s;
    }

    void derivesTheValidPlate()
    {
        QFETCH(Nfxml, nf);
        QFETCH(QString, placa);
        QCOMPARE(nf.placaValida(), placa);
    }

    // The screens' empty invoice leaves the five optional fields absent; a read never does.
    void theEmptyInvoiceIsNotTheInvoiceReadFromNothing()
    {
        const Nfxml noInvoice;
        QCOMPARE(noInvoice.toJson().toUtf8(),
                 QByteArray(emptyReadJson)
                     .replace("\"seqvagao\":0", "\"seqvagao\":null")
                     .replace("\"predescarga\":\"\"", "\"predescarga\":null")
                     .replace("\"dtiniciooperacao\":\"\"", "\"dtiniciooperacao\":null")
                     .replace("\"dtiniciodescarga\":\"\"", "\"dtiniciodescarga\":null")
                     .replace("\"dtfimdescarga\":\"\"", "\"dtfimdescarga\":null"));
        QCOMPARE(noInvoice.placaValida(), QString());

        const Nfxml readFromNothing = Nfxml::fromMap(Json::object());
        QCOMPARE(readFromNothing.seqvagao, std::optional<qint64>(0));
        QCOMPARE(readFromNothing.predescarga, std::optional<QString>(u""_s));
        QVERIFY(readFromNothing != noInvoice);

        // Built with an absent field, a record does not survive a round trip; read, it does.
        QVERIFY(Nfxml::fromMap(noInvoice.toMap()) != noInvoice);
        QCOMPARE(Nfxml::fromMap(noInvoice.toMap()), readFromNothing);
        const Nfxml read = Nfxml::fromMap(valid(u"Nfxml"_s));
        QCOMPARE(Nfxml::fromMap(read.toMap()), read);
        QCOMPARE(Nfxml::fromMap(read.toMap()).hashCode(), read.hashCode());
    }

    void printsTextForm()
    {
        // idtiponotafiscal is the one field left out; absent optional fields show as null.
        Nfxml nf;
        nf.id = 3301;
        nf.idtiponotafiscal = 2;
        nf.placacavalo = u"ABC1D23"_s;
        nf.seqvagao = 4;
        nf.dtiniciodescarga = u"2024-03-01T11:05:00"_s;
        QCOMPARE(nf.toString(),
                 u"Nfxml(id: 3301, numserie: , danfe: , dtemissao: , dtenvioxml: , peso: 0, idcliente: 0, idmodal: 0, "
                 "idoperadorferroviario: 0, idtransportadora: 0, idmotorista: 0, idviagem: 0, placavagao: , "
                 "placacavalo: ABC1D23, placacarretA1: , placacarretA2: , idproduto: 0, codigoproduto: , "
                 "descricaoproduto: , siglaproduto: , numerointegracao: , quantidade: 0, quantidadeunit: 0, "
                 "sequenciaviagem: 0, seqvagao: 4, notafinalizada: , productionplant: , quantidadeunitrecebida: 0, "
                 "statusnota: , dtentradaportaria: , dtsaidaportaria: , predescarga: null, dtiniciooperacao: null, "
                 "dtiniciodescarga: 2024-03-01T11:05:00, dtfimdescarga: null)"_s);

        NfxmlComUnits comUnits;
        comUnits.id = 3301;
        comUnits.idtiponotafiscal = 2;
        comUnits.statuscct = u"PRESENCA DE CARGA"_s;
        comUnits.quantidadeUnitsAssociadas = 12;
        QCOMPARE(comUnits.toString(),
                 u"NfxmlComUnits(id: 3301, numserie: , danfe: , dtemissao: , dtenvioxml: , peso: 0, idcliente: 0, "
                 "idmodal: 0, idoperadorferroviario: 0, idtransportadora: 0, idmotorista: 0, idviagem: 0, "
                 "placavagao: , placacavalo: , placacarretA1: , placacarretA2: , idproduto: 0, codigoproduto: , "
                 "descricaoproduto: , siglaproduto: , numerointegracao: , quantidadeunit: 0, cor: , "
                 "sequenciaviagem: 0, notafinalizada: , productionplant: , quantidadeunitrecebida: 0, "
                 "idtiponotafiscal: 2, quantidade: 0, dtentradaportaria: , dtsaidaportaria: , predescarga: , "
                 "dtiniciooperacao: , dtiniciodescarga: , dtfimdescarga: , statuscct: PRESENCA DE CARGA, "
                 "seqvagao: 0, quantidadeUnitsAssociadas: 12)"_s);
    }

    void comparesAndHashes_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("equal");

        QTest::newRow("Nfxml read twice") << u"Nfxml"_s << u"id"_s << u"3301"_s << true;
        QTest::newRow("Nfxml peso 25000.4") << u"Nfxml"_s << u"peso"_s << u"25000.4"_s << true;
        QTest::newRow("Nfxml idtiponotafiscal") << u"Nfxml"_s << u"idtiponotafiscal"_s << u"3"_s << false;
        QTest::newRow("Nfxml statusnota case") << u"Nfxml"_s << u"statusnota"_s << u"\"em descarga\""_s << false;
        QTest::newRow("Nfxml seqvagao") << u"Nfxml"_s << u"seqvagao"_s << u"1"_s << false;
        QTest::newRow("Nfxml dtfimdescarga")
            << u"Nfxml"_s << u"dtfimdescarga"_s << u"\"2024-03-01T12:00:00\""_s << false;
        QTest::newRow("NfxmlComUnits read twice") << u"NfxmlComUnits"_s << u"id"_s << u"3301"_s << true;
        QTest::newRow("NfxmlComUnits cor") << u"NfxmlComUnits"_s << u"cor"_s << u"\"#2E7D33\""_s << false;
        QTest::newRow("NfxmlComUnits count")
            << u"NfxmlComUnits"_s << u"quantidadE_UNITS_ASSOCIADAS"_s << u"13"_s << false;
    }

    void comparesAndHashes()
    {
        QFETCH(QString, record);
        QFETCH(QString, key);
        QFETCH(QString, other);
        QFETCH(bool, equal);
        const auto [same, sameHash]
            = opsIn(records(), record).compare(valid(record), withKey(valid(record), key, other));
        QCOMPARE(same, equal);
        if (equal)
            QVERIFY(sameHash);
    }

    void sameTextFormIsNotSameInvoice()
    {
        const Nfxml a = Nfxml::fromMap(valid(u"Nfxml"_s));
        Nfxml b = a;
        b.idtiponotafiscal = a.idtiponotafiscal + 1;
        QCOMPARE(b.toString(), a.toString());
        QVERIFY(a != b);
        QCOMPARE(QSet<Nfxml>({a, b, a}).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestInvoiceRecords)
#include "tst_invoice_records.moc"
