// The stock-count records: the count line's body (null quadra, key order), the product and quadra read and
// written back byte-exactly, the rule of each key, the shared "Inventario" label and equality.
#include "Interfaces/inventario.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// The doubled escapes leave \" in the JSON, so the product name itself contains quotes. Reading
// must remove the escapes and writing must put them back.
const QByteArray produtoJson = "{\"idbloco\":12,\"sigla\":\"V12\",\"bloco\":\"Vão 12\",\"idproduto\":3,"
                               "\"produto\":\"Celulose \\\"fardo\\\"\",\"units\":148}";

// The negative eixox checks that signs survive, and codigo "0004" that a code stays a text and
// keeps its leading zeros.
const QByteArray quadraJson
    = "{\"id\":501,\"idlote\":44,\"idbloco\":12,\"nomebloco\":\"Vão 12\",\"idtier\":2,\"descricao\":\"Quadra A\","
      "\"eixox\":-3,\"eixoy\":7,\"idstatusoperacao\":1,\"descricaostatusoperacao\":\"Em operação\","
      "\"nometier\":\"T2\",\"nome\":\"Q-A\",\"sigla\":\"QA\",\"mascara\":\"##-##\",\"sequencia\":4,"
      "\"codigo\":\"0004\",\"siglabloco\":\"V12\",\"siglatier\":\"T2\",\"quantidade\":30,\"idproduto\":3,"
      "\"codigoproduto\":\"CEL-01\"}";

// Holds the same keys in the same order as quadraJson, with 0 for numbers and an empty text for
// the rest. A field added to the record needs an entry in both.
const QByteArray emptyQuadraJson
    = "{\"id\":0,\"idlote\":0,\"idbloco\":0,\"nomebloco\":\"\",\"idtier\":0,\"descricao\":\"\",\"eixox\":0,"
      "\"eixoy\":0,\"idstatusoperacao\":0,\"descricaostatusoperacao\":\"\",\"nometier\":\"\",\"nome\":\"\","
      "\"sigla\":\"\",\"mascara\":\"\",\"sequencia\":0,\"codigo\":\"\",\"siglabloco\":\"\",\"siglatier\":\"\","
      "\"quantidade\":0,\"idproduto\":0,\"codigoproduto\":\"\"}";

// Inventario has no entry because it is only built and written here, never read; its checks are
// the body rows, a text row and comparesByValue.
Registry registry()
{
    return {
        {u"InventarioProduto"_s, caseOf<InventarioProduto>(wire::parse(produtoJson), lenient)},
        {u"QuadraByBloco"_s, caseOf<QuadraByBloco>(wire::parse(quadraJson), lenient)},
    };
}

} // namespace

// The product and quadra samples above serve several slots: the registry, the list test, the text
// forms and the equality test. Changing one of their values therefore means changing the expected
// texts as well.
class TestInventoryRecords : public RecordCases
{
    Q_OBJECT

public:
    TestInventoryRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        writeBackRow("InventarioProduto from an empty object", u"InventarioProduto"_s, "{}",
                     "{\"idbloco\":0,\"sigla\":\"\",\"bloco\":\"\",\"idproduto\":0,\"produto\":\"\",\"units\":0}");
        writeBackRow("QuadraByBloco from an empty object", u"QuadraByBloco"_s, "{}", emptyQuadraJson);
    }

private Q_SLOTS:
    void writesTheCountLine_data()
    {
        addBodyColumns();
        // idquadra is not set and must be sent as null, with the key still present. The deviation
        // of -2 matches 150 counted against 148 in the system.
        bodyRow("count by block",
                Inventario{.idbloco = 12,
                           .idproduto = 3,
                           .qtdsistematica = 148,
                           .qtdfisica = 150,
                           .desvio = -2,
                           .usuario = u"María López"_s},
                "{\"idbloco\":12,\"idquadra\":null,\"idproduto\":3,\"qtdsistematica\":148,\"qtdfisica\":150,"
                "\"desvio\":-2,\"observacao\":\"\",\"usuario\":\"María López\"}");
        // The tab inside the remark has to be written as the escape \t, because JSON does not
        // allow a raw control character in a text.
        bodyRow("count by block and quadra",
                Inventario{.idbloco = 12,
                           .idquadra = 501,
                           .idproduto = 3,
                           .qtdsistematica = 30,
                           .qtdfisica = 30,
                           .observacao = u"ok\tconferido"_s,
                           .usuario = u"Ana"_s},
                "{\"idbloco\":12,\"idquadra\":501,\"idproduto\":3,\"qtdsistematica\":30,\"qtdfisica\":30,"
                "\"desvio\":0,\"observacao\":\"ok\\tconferido\",\"usuario\":\"Ana\"}");
    }

    void writesTheCountLine() { checkBodyRow(); }

    void readsKeysAsSent_data()
    {
        addKeyColumns();
        // A key the record does not know is ignored when read and does not appear when it is
        // written back.
        keyRow("produto unknown key", u"InventarioProduto"_s, u"extra"_s, u"1"_s, absent);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void failsTheWholeList()
    {
        // The {} counts as an element and reads as a record of zeros and empty texts, so the list
        // has two.
        QCOMPARE(record::listFromJsonText<InventarioProduto>("[" + produtoJson.toStdString() + ",{}]").size(), 2);
        // The 3 is not an object. The valid product before it does not save the list: the read
        // throws and returns no partial result.
        QVERIFY_THROWS_EXCEPTION(RecordError,
                                 record::listFromJsonText<InventarioProduto>("[" + produtoJson.toStdString() + ",3]"));
        // A number where a text is expected fails the list in the same way.
        QVERIFY_THROWS_EXCEPTION(RecordError, record::listFromJsonText<QuadraByBloco>("[{\"nome\":7}]"));
    }

    void printsTextForm_data()
    {
        addTextColumns();

        // desvio prints 0 although 148 is expected and 0 was counted, so it is a value the caller
        // sets and not one worked out from the two quantities.
        textRow("Inventario, count by block",
                Inventario{.idbloco = 12, .idproduto = 3, .qtdsistematica = 148, .usuario = u"Ana"_s}.toString(),
                u"Inventario(idbloco: 12, idquadra: null, idproduto: 3, qtdsistematica: 148, qtdfisica: 0, "
                "desvio: 0, observacao: , usuario: Ana)"_s);
        // The quotes in the product name print as they are, without the JSON escapes.
        textRow("InventarioProduto under the same label", InventarioProduto::fromJson(view(produtoJson)).toString(),
                u"Inventario(idbloco: 12, sigla: V12, bloco: Vão 12, idproduto: 3, produto: Celulose \"fardo\", "
                "units: 148)"_s);
        textRow("QuadraByBloco", QuadraByBloco::fromJson(view(quadraJson)).toString(),
                u"Inventarioquadra(id: 501, idlote: 44, idbloco: 12, nomebloco: Vão 12, idtier: 2, "
                "descricao: Quadra A, eixox: -3, eixoy: 7, idstatusoperacao: 1, descricaostatusoperacao: Em operação, "
                "nometier: T2, nome: Q-A, sigla: QA, mascara: ##-##, sequencia: 4, codigo: 0004, siglabloco: V12, "
                "siglatier: T2, quantidade: 30, idproduto: 3, codigoproduto: CEL-01)"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesByValue()
    {
        // The screens' "no choice" stands equal to what an empty map reads.
        QCOMPARE(InventarioProduto::fromJson("{}"), InventarioProduto{});
        QCOMPARE(QuadraByBloco::fromJson("{}"), QuadraByBloco{});

        // The same text is read twice so that equality is tested between two separate records.
        const QuadraByBloco a = QuadraByBloco::fromJson(view(quadraJson));
        const QuadraByBloco b = QuadraByBloco::fromJson(view(quadraJson));
        QCOMPARE(a, b);
        // Equal records must have equal hashes, or a hashed container would treat them as
        // different.
        QCOMPARE(qHash(a), qHash(b));
        // CEL-01 and cel-01 differ only in case, and that makes the records unequal.
        QuadraByBloco otherCase = b;
        otherCase.codigoproduto = u"cel-01"_s;
        QVERIFY(!(otherCase == a));
        // codigoproduto is the last field written, so clearing it shows that the comparison
        // reaches the end.
        QuadraByBloco lastField = b;
        lastField.codigoproduto.clear();
        QVERIFY(!(lastField == a));

        const Inventario porBloco{.idbloco = 12, .idproduto = 3};
        Inventario porQuadra = porBloco;
        // Setting 0 fills the optional, which must differ from leaving it empty.
        porQuadra.idquadra = 0;
        QVERIFY(!(porQuadra == porBloco)); // no quadra is not quadra 0
        QCOMPARE(Inventario(porBloco), porBloco);
        // Three records go in and two remain: the copy falls together with porBloco, while
        // porQuadra stays apart. This relies on the hash and the equality agreeing.
        QCOMPARE(QSet<Inventario>({porBloco, Inventario(porBloco), porQuadra}).size(), 2);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestInventoryRecords)
#include "tst_inventory_records.moc"
