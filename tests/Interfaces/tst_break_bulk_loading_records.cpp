// The break-bulk loading operation and its own cargo line: byte-exact round trip with nested lines, each field
// by its rule (the line list required), the text form with its nested lines, and equality over line order.
#include "Interfaces/embarque_operacao_carga_solta.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::carga_solta;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Both cases come from one fixture: the operation as a whole, and its first line as the valid
// Carga, so the fixture must hold a line at index 0. The tests below also reach cargas[1], so two
// lines are needed. Lenient reading lets a missing key fall to 0 or empty text, but cargas is set
// apart as required: an operation without the list fails instead of reading as one with no lines.
Registry registry()
{
    const Json operacao = fixtureJson(u"records/embarque_operacao_carga_solta.json"_s);
    return {
        {u"EmbarqueOperacaoCargaSolta"_s,
         caseOf<EmbarqueOperacaoCargaSolta>(operacao, lenient).reads("cargas", u"required list of records"_s)},
        {u"Carga"_s, caseOf<Carga>(operacao.at("cargas").at(0), lenient)},
    };
}

// What a Carga read from {} writes back, with the keys in written order. It serves as the expected
// text both for a line read alone and for an empty line inside an operation, so a key added to
// Carga or moved has to be changed here too.
const QByteArray emptyCarga = "{\"id\":0,\"descricaoporto\":\"\",\"idproduto\":0,\"quantidade\":0,\"idembarque\":0,"
                              "\"porao\":0,\"porto\":\"\",\"remessa\":\"\",\"bigrama\":\"\",\"codigoproduto\":\"\","
                              "\"complemento\":\"\",\"qtdembarcado\":0,\"descricao\":\"\",\"saldo\":0}";

} // namespace

class TestBreakBulkLoadingRecords : public RecordCases
{
    Q_OBJECT

public:
    TestBreakBulkLoadingRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // The smallest operation that can be read. An empty list satisfies the required key, and
        // all the other fields fall to 0 or empty text.
        writeBackRow(
            "operation with only an empty line list", u"EmbarqueOperacaoCargaSolta"_s, "{\"cargas\":[]}",
            "{\"id\":0,\"imonavio\":0,\"documento\":\"\",\"terminal\":\"\",\"cnpj\":\"\",\"numeroviagem\":\"\","
            "\"berco\":\"\",\"dtiniciooperacao\":\"\",\"dtfinaloperacao\":\"\",\"idplanoembarque\":0,"
            "\"datahorarecebeembarque\":\"\",\"mark\":\"\",\"nomenavio\":\"\",\"quantidade\":0,\"cargas\":[]}");
        writeBackRow("line from an empty object", u"Carga"_s, "{}", emptyCarga);
        // Reals lose their fraction toward zero: 301.9 gives 301, where rounding would give 302,
        // and -0.5 gives 0, where rounding down would give -1.
        writeBackRow("line without qtdembarcado, reals truncated", u"Carga"_s,
                     "{\"id\":301.9,\"saldo\":-0.5,\"remessa\":\"R-1\"}",
                     "{\"id\":301,\"descricaoporto\":\"\",\"idproduto\":0,\"quantidade\":0,\"idembarque\":0,"
                     "\"porao\":0,\"porto\":\"\",\"remessa\":\"R-1\",\"bigrama\":\"\",\"codigoproduto\":\"\","
                     "\"complemento\":\"\",\"qtdembarcado\":0,\"descricao\":\"\",\"saldo\":0}");
    }

private Q_SLOTS:
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        const QString operacao = u"EmbarqueOperacaoCargaSolta"_s;
        // The line's porao is the text "2", not a number. The failure of that one line fails the
        // whole operation.
        keyRow("cargas with a bad line", operacao, u"cargas"_s, u"[{\"porao\":\"2\"}]"_s, fails);
        // An empty line stays in the list and is written out with all its keys, so [{}] comes back
        // as the full empty line between brackets.
        keyRow("cargas one empty line", operacao, u"cargas"_s, u"[{}]"_s,
               u"["_s + QString::fromUtf8(emptyCarga) + u"]"_s);
        keyRow("unknown key", operacao, u"extra"_s, u"1"_s, absent);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void printsTextForm()
    {
        const EmbarqueOperacaoCargaSolta operacao
            = EmbarqueOperacaoCargaSolta::fromMap(valid(u"EmbarqueOperacaoCargaSolta"_s));
        // Values are printed raw: texts carry no quotes, and the empty complemento leaves nothing
        // between its colon and the comma.
        DROMIK_COMPARE_TEXT(
            operacao.cargas[0].toString(),
            u"Carga(id: 301, descricaoporto: Roterdã, idproduto: 3, quantidade: 800, idembarque: 77, porao: 2, "
            "porto: NLRTM, remessa: R-0001, bigrama: RT, codigoproduto: CEL-01, complemento: , "
            "qtdembarcado: 120, descricao: Celulose, saldo: 680)"_s);
        // The operation prints its name with only the first letter in upper case, unlike the
        // class. The nested lines are taken from their own toString, already checked for the first
        // line, so this literal fixes only the operation's fields, the brackets and the
        // separators.
        DROMIK_COMPARE_TEXT(
            operacao.toString(),
            u"Embarqueoperacaocargasolta(id: 77, imonavio: 9321483, documento: DUE-2024/0077, terminal: TPS, "
            "cnpj: 01.234.567/0001-89, numeroviagem: V-104, berco: B3, dtiniciooperacao: 2024-03-01T08:00:00, "
            "dtfinaloperacao: , idplanoembarque: 15, datahorarecebeembarque: 2024-02-28T17:45:12.5, "
            "mark: MK \"A\", nomenavio: São Jorge, quantidade: 1200, cargas: ["_s
                + operacao.cargas[0].toString() + u", "_s + operacao.cargas[1].toString() + u"])"_s);
        QVERIFY(operacao.cargas[1].toString().startsWith(u"Carga(id: 302, "_s));
    }

    void comparesByValueAndLineOrder()
    {
        // The map is read twice, so a and b hold separately built lists and can be equal only by
        // content.
        const Json map = valid(u"EmbarqueOperacaoCargaSolta"_s);
        const EmbarqueOperacaoCargaSolta a = EmbarqueOperacaoCargaSolta::fromMap(map);
        const EmbarqueOperacaoCargaSolta b = EmbarqueOperacaoCargaSolta::fromMap(map);
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));

        // The same two lines in the other order make another operation. The hash has to depend on
        // order as well; one that merely summed the lines would give both operations the same
        // value.
        EmbarqueOperacaoCargaSolta swapped = b;
        swapped.cargas.swapItemsAt(0, 1);
        QVERIFY(!(swapped == a));
        QVERIFY(qHash(swapped) != qHash(a));

        EmbarqueOperacaoCargaSolta lineChanged = b;
        lineChanged.cargas[1].qtdembarcado = 1;
        QVERIFY(!(lineChanged == a));

        // A list that is only the beginning of the other must not pass as equal.
        EmbarqueOperacaoCargaSolta shorter = b;
        shorter.cargas.removeLast();
        QVERIFY(!(shorter == a));
        // a and b fall together and swapped stays apart, hence 2 of 3.
        QCOMPARE(QSet<EmbarqueOperacaoCargaSolta>({a, b, swapped}).size(), 2);

        // A line whose id is 0 is the pick list's "no choice"; it equals the line read from an empty map.
        QCOMPARE(Carga::fromJson("{}"), Carga{});
        // Both ids are 0 here, so only remessa tells the lines apart: equality must not stop at
        // the id.
        Carga remessa{};
        remessa.remessa = u"r-0001"_s;
        QVERIFY(!(remessa == Carga{}));
    }

    void readsTheOperationList()
    {
        const std::string one = fixture(u"records/embarque_operacao_carga_solta.json"_s).toStdString();
        const QList<EmbarqueOperacaoCargaSolta> list
            = record::listFromJsonText<EmbarqueOperacaoCargaSolta>("[" + one + ",{\"cargas\":[]}]");
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].cargas.size(), 2);
        QCOMPARE(list[0].cargas[1].remessa, u"R-0002"_s);
        QVERIFY(list[1].cargas.isEmpty());
        // The second element lacks cargas, and that fails the whole list although the first
        // element is valid.
        QVERIFY_THROWS_EXCEPTION(RecordError, record::listFromJsonText<EmbarqueOperacaoCargaSolta>("[" + one + ",{}]"));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestBreakBulkLoadingRecords)
#include "tst_break_bulk_loading_records.moc"
