// The loading operation with its cargo lines and the loading item: byte-exact round trips, each field by its
// rule (the line list required), text forms (the cargo line's " , " ahead of saldo), and equality: by value and
// line order for operations, with a hash for lines and items.
#include "Interfaces/embarque_operacao.h"
#include "Interfaces/item_embarque.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Checks a loading operation, the cargo lines it holds and a loading item through the shared
// record checks. The operation's fixture is loaded once and its first line also serves as the
// valid Carga, so editing that fixture moves the expectations of both types. The tables cover
// reading, printing and comparing, with rows that change one key of a valid record or give a whole
// input. Whole operations are compared in a slot of their own, which derives several variants from
// one read and expects each to differ.
Registry registry()
{
    const Json operacao = fixtureJson(u"records/embarque_operacao.json"_s);
    return {
        {u"EmbarqueOperacao"_s,
         caseOf<EmbarqueOperacao>(operacao, lenient).reads("cargas", u"required list of records"_s)},
        {u"Carga"_s, caseOf<Carga>(operacao.at("cargas").at(0), lenient)},
        {u"ItemEmbarque"_s, caseOf<ItemEmbarque>(fixtureJson(u"records/item_embarque.json"_s), lenient)},
    };
}

} // namespace

class TestLoadingOperationRecords : public RecordCases
{
    Q_OBJECT

public:
    TestLoadingOperationRecords()
        : RecordCases(registry())
    { }

private Q_SLOTS:
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        const QString operacao = u"EmbarqueOperacao"_s;
        // The text "2" stands where saldo needs a number. The bad line is neither skipped nor
        // defaulted; its failure becomes that of the operation.
        keyRow("a bad line fails the operation", operacao, u"cargas"_s, uR"([{"saldo":"2"}])"_s, fails);
        // Missing keys are forgiven where a wrong kind isn't: an empty object is a full line with
        // 0 for numbers and empty text for the rest.
        keyRow("a line from an empty object", operacao, u"cargas"_s, u"[{}]"_s,
               uR"([{"id":0,"descricaoporto":"","idproduto":0,"quantidade":0,"idembarque":0,"porao":0,"porto":"",)"
               uR"("remessa":"","bigrama":"","codigoproduto":"","complemento":"","descricao":"","saldo":0}])"_s);
        // The break-bulk line's key is no key of this line.
        keyRow("qtdembarcado is dropped", u"Carga"_s, u"qtdembarcado"_s, u"120"_s, absent);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void printsTextForm_data()
    {
        addTextColumns();
        // Held in a variable because it is expected twice, alone and inside the operation's list.
        // The description has a comma of its own, "Celulose, fardo", and the blank after it
        // belongs to the separator, not to the data.
        const QString primeira
            = u"Carga(id: 501, descricaoporto: Roterdã, idproduto: 3, quantidade: 900, idembarque: 91, porao: 1, "
              "porto: RTM, remessa: R-0501, bigrama: RT, codigoproduto: CEL-01, complemento: , "
              "descricao: Celulose, fardo , saldo: 640)"_s;
        // The second line appears just inside the operation's text and has a complemento, which
        // the first line leaves empty.
        const QString segunda
            = u"Carga(id: 502, descricaoporto: Xangai, idproduto: 4, quantidade: 600, idembarque: 91, porao: 2, "
              "porto: SHA, remessa: R-0502, bigrama: SH, codigoproduto: BOB-07, complemento: lote 2, "
              "descricao: Bobina de aço , saldo: 600)"_s;
        textRow("Carga, a comma in its description", u"Carga"_s, dumped(valid(u"Carga"_s)), primeira);
        // The description itself reads ", saldo: 1", so the text holds that label twice. The real
        // balance is the last one, -3, after the separator with the leading blank.
        textRow("Carga, a description ending like the separator", u"Carga"_s,
                R"({"descricao":"a, saldo: 1","saldo":-3})",
                u"Carga(id: 0, descricaoporto: , idproduto: 0, quantidade: 0, idembarque: 0, porao: 0, porto: , "
                "remessa: , bigrama: , codigoproduto: , complemento: , descricao: a, saldo: 1 , saldo: -3)"_s);
        // The lines stand in brackets in list order, each in its own text form and joined by a
        // comma and a blank.
        textRow("EmbarqueOperacao with its lines", u"EmbarqueOperacao"_s, dumped(valid(u"EmbarqueOperacao"_s)),
                u"EmbarqueOperacao(id: 91, imonavio: 9456781, documento: DUE-2024/0091, terminal: TPS, "
                "cnpj: 01.234.567/0001-89, numeroviagem: AB-042, berco: B2, dtiniciooperacao: 2024-05-02T06:00:00, "
                "dtfinaloperacao: , idplanoembarque: 33, datahorarecebeembarque: 2024-05-01T21:10:05.25, mark: ABX, "
                "nomenavio: Aurora Bay, quantidade: 1500, cargas: ["_s
                    + primeira + u", "_s + segunda + u"])"_s);
        // estado is a boolean and prints as false, while invertida and embarcado are texts and
        // print their letter N.
        textRow("ItemEmbarque", u"ItemEmbarque"_s, dumped(valid(u"ItemEmbarque"_s)),
                u"ItemEmbarque(id: 7001, sequencia: 3, porao: 1, tierporao: 2, tipo: FARDO, qttipo: 24 FARDO, "
                "quantidade: 24, invertida: N, produto: CEL-01, descricaoproduto: Celulose branqueada, "
                "siglaproduto: CEL, idembarque: 91, itv: 15, descricaoitv: ITV-15, iditem: 88120, embarcado: N, "
                "estado: false, idplanoembarque: 33, idsequenciamento: 640, idcarga: 501, remessa: R-0501, "
                "dtadd: 2024-05-01T22:00:00, idcombinada: 0)"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        comparisonRow("Carga read twice", u"Carga"_s, u"saldo"_s, u"640"_s, true);
        // The fraction is cut: 640.8 reads as 640 and stays equal, while rounding would give 641.
        comparisonRow("Carga, balance read from a real", u"Carga"_s, u"saldo"_s, u"640.8"_s, true);
        comparisonRow("Carga, other balance", u"Carga"_s, u"saldo"_s, u"639"_s, false);
        // The port code is compared with its case, so "rtm" differs from "RTM".
        comparisonRow("Carga, port in other case", u"Carga"_s, u"porto"_s, u"\"rtm\""_s, false);
        comparisonRow("ItemEmbarque read twice", u"ItemEmbarque"_s, u"id"_s, u"7001"_s, true);
        comparisonRow("ItemEmbarque, complete", u"ItemEmbarque"_s, u"estado"_s, u"true"_s, false);
        comparisonRow("ItemEmbarque, other combined sequence", u"ItemEmbarque"_s, u"idcombinada"_s, u"7"_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    // Operations are compared, never hashed; their lines count in order.
    void comparesOperationsByValueAndLineOrder()
    {
        const Json map = valid(u"EmbarqueOperacao"_s);
        const EmbarqueOperacao a = EmbarqueOperacao::fromMap(map);
        // Reading from a map and reading from JSON text are two ways in, and both must lead to the
        // same operation.
        QVERIFY(a == EmbarqueOperacao::fromJson(wire::dump(map)));

        // The swap is made in a copy, so both operations hold the same two lines and differ in
        // nothing but their order.
        Json swappedMap = map;
        std::swap(swappedMap["cargas"][0], swappedMap["cargas"][1]);
        QVERIFY(!(EmbarqueOperacao::fromMap(swappedMap) == a));

        // Each variant below starts from a fresh copy of a and gets a single change, so a failure
        // points to that field. Here the second line's balance goes from 600 to 599, which shows
        // that the comparison looks inside the lines.
        EmbarqueOperacao lineChanged = a;
        lineChanged.cargas[1].saldo = 599;
        QVERIFY(!(lineChanged == a));
        // Dropping the last line leaves a list that matches as far as it goes, so the lengths have
        // to count too.
        EmbarqueOperacao shorter = a;
        shorter.cargas.removeLast();
        QVERIFY(!(shorter == a));
        EmbarqueOperacao otherDocument = a;
        otherDocument.documento = u"DUE-2024/0092"_s;
        QVERIFY(!(otherDocument == a));

        // The models' "no operation chosen".
        QVERIFY(EmbarqueOperacao::fromJson(R"({"cargas":[]})") == EmbarqueOperacao{});
    }
};

DROMIK_TEST_GUILESS_MAIN(TestLoadingOperationRecords)
#include "tst_loading_operation_records.moc"
