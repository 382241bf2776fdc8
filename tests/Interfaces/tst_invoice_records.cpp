// The invoice records: byte-exact round trips, each field by its rule, the associated-unit count read and
// written under two keys, the optional fields of Nfxml, the valid plate, text forms and equality.
#include "Interfaces/nfxml.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Checks two invoice record types by reading their JSON with fromMap and comparing what comes back
// out as a map, as JSON text, as printed text and through equality and the hash. The registry
// pairs each type name with a fixture and the rules of its fields, and the constructor hands it to
// RecordCases, so rows must use the same names to find a record. Slots ending in _data fill a
// table, and Qt Test runs the slot of the same name once a row. The remaining slots build or alter
// records directly, because they compare one state of a record with another.
Registry registry()
{
    // Kept as raw bytes because the text serves twice: parsed as the input and, with one key
    // replaced, as the expected output. Replacing in the text leaves key order and number spelling
    // as the fixture has them. The edit works on a copy, since replace() changes the array it is
    // called on.
    const QByteArray comUnits = fixture(u"records/nfxml_com_units.json"_s);
    return {
        {u"Nfxml"_s, caseOf<Nfxml>(fixtureJson(u"records/nfxml.json"_s), lenient)},
        // The count of associated units is read under its upper-case key and written under another.
        {u"NfxmlComUnits"_s,
         caseOf<NfxmlComUnits>(wire::parse(comUnits), lenient)
             .reads("quantidadE_UNITS_ASSOCIADAS", u"integer"_s, "quantidadeUnitsAssociadas")
             .writes(QByteArray(comUnits).replace("\"quantidadE_UNITS_ASSOCIADAS\"", "\"quantidadeUnitsAssociadas\""))},
    };
}

// What an Nfxml read from `{}` writes: 0 for numbers, empty text for the rest and no null
// anywhere. It is the expected output of the write-back row and the base from which the
// default-built invoice's JSON is derived, so a field added to Nfxml has to be added here at the
// place where it is written.
const QByteArray emptyReadJson
    = "{\"id\":0,\"idtiponotafiscal\":0,\"numserie\":\"\",\"danfe\":\"\",\"dtemissao\":\"\",\"dtenvioxml\":\"\","
      "\"peso\":0,\"idcliente\":0,\"idmodal\":0,\"idoperadorferroviario\":0,\"idtransportadora\":0,"
      "\"idmotorista\":0,\"idviagem\":0,\"placavagao\":\"\",\"placacavalo\":\"\",\"placacarretA1\":\"\","
      "\"placacarretA2\":\"\",\"idproduto\":0,\"codigoproduto\":\"\",\"descricaoproduto\":\"\",\"siglaproduto\":\"\","
      "\"numerointegracao\":\"\",\"quantidade\":0,\"quantidadeunit\":0,\"sequenciaviagem\":0,\"seqvagao\":0,"
      "\"notafinalizada\":\"\",\"productionplant\":\"\",\"quantidadeunitrecebida\":0,\"statusnota\":\"\","
      "\"dtentradaportaria\":\"\",\"dtsaidaportaria\":\"\",\"predescarga\":\"\",\"dtiniciooperacao\":\"\","
      "\"dtiniciodescarga\":\"\",\"dtfimdescarga\":\"\"}";

// Sets the four plates in the order in which placaValida() prefers them and leaves the other
// fields at their defaults. An empty argument gives an empty plate, which the table uses for a
// plate that isn't there.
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

// Lets an Nfxml travel as a column of a Qt Test table. The macro specialises a Qt template, so it
// has to stand at global scope, outside the namespaces, and ahead of the first addColumn<Nfxml>.
Q_DECLARE_METATYPE(dromik::Nfxml)

class TestInvoiceRecords : public RecordCases
{
    Q_OBJECT

public:
    // registry() is a free function, so it can run before the base class is constructed without
    // touching the unfinished object.
    TestInvoiceRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override { writeBackRow("Nfxml from an empty object", u"Nfxml"_s, "{}", emptyReadJson); }

private Q_SLOTS:
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        // A statusnota is sent and must not come out: this type carries statuscct instead, as its
        // text form below shows.
        keyRow("NfxmlComUnits no statusnota written", u"NfxmlComUnits"_s, u"statusnota"_s, u"\"X\""_s, absent);
        // The 12 does leave the record, but as quantidadeUnitsAssociadas, so nothing may appear
        // under the key it came in by.
        keyRow("count not written under the key it is read by", u"NfxmlComUnits"_s, u"quantidadE_UNITS_ASSOCIADAS"_s,
               u"12"_s, absent);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    // Written under one key and read under another: a map written and read back loses the count.
    void theAssociatedCountIsLostOnReadingBack()
    {
        // The count is moved by hand to the key toMap() uses. The erase matters: with the
        // upper-case key still there, the read would find its count and the 0 below would prove
        // nothing.
        Json sent = valid(u"NfxmlComUnits"_s);
        sent.erase("quantidadE_UNITS_ASSOCIADAS");
        sent["quantidadeUnitsAssociadas"] = 12;
        QCOMPARE(NfxmlComUnits::fromMap(sent).quantidadeUnitsAssociadas, 0);

        // The same loss through a real write: the count is read as 12, written under the other key
        // and read back as 0.
        const NfxmlComUnits read = NfxmlComUnits::fromMap(valid(u"NfxmlComUnits"_s));
        QCOMPARE(read.quantidadeUnitsAssociadas, 12);
        const NfxmlComUnits again = NfxmlComUnits::fromMap(read.toMap());
        QCOMPARE(again.quantidadeUnitsAssociadas, 0);
        QVERIFY(again != read);
        // Putting the 12 back makes the records equal again, which shows that the count is the one
        // field the round trip loses.
        NfxmlComUnits restored = again;
        restored.quantidadeUnitsAssociadas = 12;
        QCOMPARE(restored, read);
    }

    // The first plate that isn't empty wins, in the order wagon, tractor, first trailer, second
    // trailer. Each row fills a plate together with one of lower rank, or leaves the others empty.
    void derivesTheValidPlate_data()
    {
        QTest::addColumn<Nfxml>("nf");
        QTest::addColumn<QString>("placa");

        QTest::newRow("all four empty") << withPlates("", "", "", "") << QString();
        QTest::newRow("wagon before tractor") << withPlates("FRW-0417", "ABC1D23", "", "") << u"FRW-0417"_s;
        QTest::newRow("tractor before first trailer") << withPlates("", "ABC1D23", "XYZ9F87", "") << u"ABC1D23"_s;
        QTest::newRow("first trailer before second") << withPlates("", "", "XYZ9F87", "QWE1R23") << u"XYZ9F87"_s;
        QTest::newRow("second trailer alone") << withPlates("", "", "", "QWE1R23") << u"QWE1R23"_s;
        // Emptiness is judged on the raw text, so a single blank counts as a plate and beats
        // ABC1D23.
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
        // Starts from a copy of the text for an empty read and turns the five optional values into
        // null. Each pattern includes the quoted key and so matches one place; a pattern that
        // stopped matching would change nothing and the comparison would fail.
        DROMIK_COMPARE_GOLDEN(noInvoice.toJson().toUtf8(),
                              QByteArray(emptyReadJson)
                                  .replace("\"seqvagao\":0", "\"seqvagao\":null")
                                  .replace("\"predescarga\":\"\"", "\"predescarga\":null")
                                  .replace("\"dtiniciooperacao\":\"\"", "\"dtiniciooperacao\":null")
                                  .replace("\"dtiniciodescarga\":\"\"", "\"dtiniciodescarga\":null")
                                  .replace("\"dtfimdescarga\":\"\"", "\"dtfimdescarga\":null"));
        QCOMPARE(noInvoice.placaValida(), QString());

        const Nfxml readFromNothing = Nfxml::fromMap(Json::object());
        // Comparing with an engaged optional tells a present 0 from no value, since nullopt and 0
        // are not equal.
        QCOMPARE(readFromNothing.seqvagao, std::optional<qint64>(0));
        QCOMPARE(readFromNothing.predescarga, std::optional<QString>(u""_s));
        QVERIFY(readFromNothing != noInvoice);

        // Built with an absent field, a record does not survive a round trip; read, it does.
        QVERIFY(Nfxml::fromMap(noInvoice.toMap()) != noInvoice);
        // The nulls written for the absent fields are read back as 0 and empty text, so the result
        // equals the invoice read from nothing, not the one that was written.
        QCOMPARE(Nfxml::fromMap(noInvoice.toMap()), readFromNothing);
        const Nfxml read = Nfxml::fromMap(valid(u"Nfxml"_s));
        QCOMPARE(Nfxml::fromMap(read.toMap()), read);
        QCOMPARE(Nfxml::fromMap(read.toMap()).hashCode(), read.hashCode());
    }

    void printsTextForm()
    {
        // idtiponotafiscal is the one field left out; absent optional fields show as null.
        Nfxml nf;
        // The type gets a non-zero value although it must not be printed, and two of the five
        // optional fields are filled so that both their forms appear in one text.
        nf.id = 3301;
        nf.idtiponotafiscal = 2;
        nf.placacavalo = u"ABC1D23"_s;
        nf.seqvagao = 4;
        nf.dtiniciodescarga = u"2024-03-01T11:05:00"_s;
        DROMIK_COMPARE_TEXT(
            nf.toString(),
            u"Nfxml(id: 3301, numserie: , danfe: , dtemissao: , dtenvioxml: , peso: 0, idcliente: 0, idmodal: 0, "
            "idoperadorferroviario: 0, idtransportadora: 0, idmotorista: 0, idviagem: 0, placavagao: , "
            "placacavalo: ABC1D23, placacarretA1: , placacarretA2: , idproduto: 0, codigoproduto: , "
            "descricaoproduto: , siglaproduto: , numerointegracao: , quantidade: 0, quantidadeunit: 0, "
            "sequenciaviagem: 0, seqvagao: 4, notafinalizada: , productionplant: , quantidadeunitrecebida: 0, "
            "statusnota: , dtentradaportaria: , dtsaidaportaria: , predescarga: null, dtiniciooperacao: null, "
            "dtiniciodescarga: 2024-03-01T11:05:00, dtfimdescarga: null)"_s);

        // This type does print idtiponotafiscal, and the fields that are optional in Nfxml show
        // here as empty text or 0 instead of null.
        NfxmlComUnits comUnits;
        comUnits.id = 3301;
        comUnits.idtiponotafiscal = 2;
        comUnits.statuscct = u"PRESENCA DE CARGA"_s;
        comUnits.quantidadeUnitsAssociadas = 12;
        DROMIK_COMPARE_TEXT(
            comUnits.toString(),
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
        addComparisonColumns();
        comparisonRow("Nfxml read twice", u"Nfxml"_s, u"id"_s, u"3301"_s, true);
        // The fraction is dropped on reading, so 25000.4 gives the same weight as the valid record
        // and the two must be equal.
        comparisonRow("Nfxml peso 25000.4", u"Nfxml"_s, u"peso"_s, u"25000.4"_s, true);
        comparisonRow("Nfxml idtiponotafiscal", u"Nfxml"_s, u"idtiponotafiscal"_s, u"3"_s, false);
        comparisonRow("Nfxml statusnota case", u"Nfxml"_s, u"statusnota"_s, u"\"em descarga\""_s, false);
        comparisonRow("Nfxml seqvagao", u"Nfxml"_s, u"seqvagao"_s, u"1"_s, false);
        comparisonRow("Nfxml dtfimdescarga", u"Nfxml"_s, u"dtfimdescarga"_s, u"\"2024-03-01T12:00:00\""_s, false);
        comparisonRow("NfxmlComUnits read twice", u"NfxmlComUnits"_s, u"id"_s, u"3301"_s, true);
        comparisonRow("NfxmlComUnits cor", u"NfxmlComUnits"_s, u"cor"_s, u"\"#2E7D33\""_s, false);
        // The change is made under the upper-case key because that is the one read; under the
        // written key it would have no effect and the records would stay equal.
        comparisonRow("NfxmlComUnits count", u"NfxmlComUnits"_s, u"quantidadE_UNITS_ASSOCIADAS"_s, u"13"_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    void sameTextFormIsNotSameInvoice()
    {
        const Nfxml a = Nfxml::fromMap(valid(u"Nfxml"_s));
        Nfxml b = a;
        // Adding 1 guarantees a different type whatever the fixture holds. Equality sees it
        // although the text form doesn't, so printed text can't be used to tell invoices apart.
        b.idtiponotafiscal = a.idtiponotafiscal + 1;
        QCOMPARE(b.toString(), a.toString());
        QVERIFY(a != b);
        // The second a folds into the first while b stays, so three elements leave two. This needs
        // equal records to hash alike and equality to look at the type.
        QCOMPARE(QSet<Nfxml>({a, b, a}).size(), 2);
    }
};

// The test class is defined in this source file, so the moc output has to be included after it;
// without that include its Q_OBJECT members would have no definition.
DROMIK_TEST_GUILESS_MAIN(TestInvoiceRecords)
#include "tst_invoice_records.moc"
