// The import shipments with their product and the discharge request: a byte-exact round trip of a full
// shipment, each field by its rule, the nested product in equality and the request's keys.
#include "Interfaces/desembarque_importacao.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// The product case is cut out of the shipment fixture, so an edit to that file changes both cases.
// A shipment without produto fails, whereas its plain fields fall to their neutral values.
Registry registry()
{
    const Json remessa = fixtureJson(u"records/remessa_importacao.json"_s);
    return {
        {u"RemessaImportacao"_s, caseOf<RemessaImportacao>(remessa, lenient).reads("produto", u"required record"_s)},
        {u"ProdutoImportacao"_s, caseOf<ProdutoImportacao>(remessa.at("produto"), lenient)},
    };
}

// It must stay above emptyRemessaJson, which is built from it: objects in one source file are
// initialized in the order of their definitions, so the reverse order would join bytes that do not
// exist yet.
const QByteArray emptyProdutoJson
    = "{\"id\":0,\"idprodutoarmazem\":0,\"descricao\":\"\",\"sigla\":\"\",\"comcapa\":\"\",\"altura\":0,"
      "\"largura\":0,\"comprimento\":0,\"peso\":0,\"codigo\":\"\",\"tipo\":\"\",\"usuario\":\"\","
      "\"idclientearmazem\":0,\"fabrica\":\"\",\"idfabrica\":0}";

// The product is spliced in between nomenavio and quantidadeunit, its place in the written record.
// Flags are false here, not 0.
const QByteArray emptyRemessaJson
    = "{\"id\":0,\"idviagemimportacao\":0,\"descricaoviagem\":\"\",\"descricaoporto\":\"\",\"descricaoproduto\":\"\","
      "\"idproduto\":0,\"idprodutoarmazem\":0,\"idporto\":0,\"quantidade\":0,\"pesoproduto\":0,\"remessa\":\"\","
      "\"complemento\":\"\",\"usuario\":\"\",\"tonelagem\":0,\"viagemarmador\":\"\",\"datainicioviagem\":\"\","
      "\"nomenavio\":\"\",\"produto\":"
    + emptyProdutoJson
    + ",\"quantidadeunit\":0,\"qtdunitsplanejadas\":0,\"tonunitsplanejadas\":0,\"di\":\"\",\"status\":\"\","
      "\"statussap\":\"\",\"dataintegracao\":\"\",\"statusintegracao\":false,\"statusconfirmacaointegracao\":false,"
      "\"statusdue\":false,\"unitsembarcadas\":0,\"bl\":\"\",\"idbl\":0,\"fabrica\":\"\",\"cemercante\":\"\","
      "\"remark\":\"\",\"viagemterminal\":\"\",\"rap\":\"\",\"produtosap\":\"\",\"totalembarcado\":0,"
      "\"idembdesembnaviosrecintos\":0,\"importador\":\"\",\"consignatario\":\"\",\"despachante\":\"\","
      "\"dtexpedicao\":\"\",\"descargaimportacao\":\"\"}";

// The values are given by position and are all different, so two members that change places show
// up in the expected body and text below. Every call returns a fresh value, which lets a test
// alter one copy and compare it with another.
DesembarqueImportacao request()
{
    return DesembarqueImportacao{12, 61, 77, 40, u"ABC1D23"_s, u"XYZ9K87"_s, u"joana"_s};
}

} // namespace

class TestDesembarqueImportacaoRecords : public RecordCases
{
    Q_OBJECT

public:
    TestDesembarqueImportacaoRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // An empty product is enough to satisfy the required key, and it is written out with all
        // its fields.
        writeBackRow("RemessaImportacao of only an empty product", u"RemessaImportacao"_s, "{\"produto\":{}}",
                     emptyRemessaJson);
        writeBackRow("ProdutoImportacao from an empty object", u"ProdutoImportacao"_s, "{}", emptyProdutoJson);
    }

private Q_SLOTS:
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        // The bad value sits one level down: peso is text in an otherwise acceptable product, and
        // the failure reaches the shipment.
        keyRow("produto with a bad peso", u"RemessaImportacao"_s, u"produto"_s, u"{\"peso\":\"2500\"}"_s, fails);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void writesAllKeysWithTheNestedProduct()
    {
        const Json map = RemessaImportacao::fromMap(valid(u"RemessaImportacao"_s)).toMap();
        // The 44 keys are the shipment's own, with produto counted as one; the product's 15 are
        // counted apart. A new field in either record has to raise its number here.
        QCOMPARE(map.size(), size_t(44));
        QVERIFY(map.at("produto").is_object());
        QCOMPARE(map.at("produto").size(), size_t(15));
    }

    void aBadElementFailsTheWholeList()
    {
        // The unaltered list is read first, which shows that the failure below comes from the
        // changed element alone.
        Json list = Json::array({valid(u"RemessaImportacao"_s), valid(u"RemessaImportacao"_s)});
        QCOMPARE(record::listFromJsonText<RemessaImportacao>(wire::dump(list)).size(), 2);
        // This flag takes a JSON boolean; the text "S" is not read as true.
        list[0]["statusdue"] = "S";
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<RemessaImportacao>(wire::dump(list)));
    }

    void printsTextForm()
    {
        const ProdutoImportacao produto = ProdutoImportacao::fromMap(valid(u"ProdutoImportacao"_s));
        const QString produtoText
            = u"ProdutoImportacao(id: 3, idprodutoarmazem: 31, descricao: Bobina de aço, sigla: BOB, comcapa: S, "
              "altura: 120, largura: 150, comprimento: 200, peso: 2500, codigo: BOB-01, tipo: CARGA SOLTA, "
              "usuario: planner, idclientearmazem: 8, fabrica: Usina \"Sul\", idfabrica: 4)"_s;
        // Once the product's text is proven here, it can be searched for whole inside the
        // shipment's text.
        QCOMPARE(produto.toString(), produtoText);
        const QString text = RemessaImportacao::fromMap(valid(u"RemessaImportacao"_s)).toString();
        QVERIFY2(
            text.startsWith(u"RemessaImportacao(id: 77, idviagemimportacao: 12, descricaoviagem: VIAGEM 12/2026, "_s),
            qPrintable(text));
        // The neighbours on both sides are part of the search, so the product must stand in its
        // place and not merely occur somewhere.
        QVERIFY(text.contains(u", nomenavio: Estrela do Mar, produto: "_s + produtoText + u", quantidadeunit: 40, "_s));
        // The pattern true, false, true reveals the middle flag changing places with either
        // neighbour.
        QVERIFY(text.contains(u"statusintegracao: true, statusconfirmacaointegracao: false, statusdue: true"_s));
        QVERIFY(text.endsWith(u", dtexpedicao: 2026-11-28, descargaimportacao: S)"_s));
    }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        const auto row = comparisonRow;
        const QString rem = u"RemessaImportacao"_s;
        // The fixture's id is already 77, so the shipment must equal itself.
        row("read twice", rem, u"id"_s, u"77"_s, true);
        // The fraction is dropped on reading: 98000.6 counts as 98000, where rounding would give
        // 98001 and an unequal shipment.
        row("pesoproduto 98000.6", rem, u"pesoproduto"_s, u"98000.6"_s, true);
        row("descargaimportacao", rem, u"descargaimportacao"_s, u"\"N\""_s, false);
        row("statusconfirmacaointegracao", rem, u"statusconfirmacaointegracao"_s, u"true"_s, false);
        row("the last key, descargaimportacao case", rem, u"descargaimportacao"_s, u"\"s\""_s, false);
        // Only peso changes, from 2500 to 2501, inside the nested record. The shipments must then
        // differ, so their equality has to go into the product. The product is turned into text
        // because a row takes its value as JSON.
        Json produto = valid(u"ProdutoImportacao"_s);
        produto["peso"] = 2501;
        row("the product's peso", rem, u"produto"_s, wire::dumpText(produto), false);
        row("ProdutoImportacao idfabrica", u"ProdutoImportacao"_s, u"idfabrica"_s, u"5"_s, false);
        // The altura of 120.2 reads as 120, the fixture's value.
        row("ProdutoImportacao read twice", u"ProdutoImportacao"_s, u"altura"_s, u"120.2"_s, true);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    void dischargeRequest()
    {
        // The body is compared byte for byte, so the order of the keys counts as well as their
        // values.
        DROMIK_COMPARE_GOLDEN(
            request().toJson().toUtf8(),
            u"{\"idvao\":12,\"idsubvao\":61,\"idremessaplanner\":77,\"quantidade\":40,"
            "\"placaveiculo\":\"ABC1D23\",\"placacarreta\":\"XYZ9K87\",\"usuario\":\"joana\"}"_s.toUtf8());
        QCOMPARE(request().toMap().size(), size_t(7));
        DROMIK_COMPARE_TEXT(request().toString(),
                            u"DesembarqueImportacao(idvao: 12, idsubvao: 61, idremessaplanner: 77, quantidade: 40, "
                            "placaveiculo: ABC1D23, placacarreta: XYZ9K87, usuario: joana)"_s);
        DesembarqueImportacao other = request();
        // Two separately built requests fall together in the set, which requires both equal values
        // and equal hashes.
        QCOMPARE(QSet<DesembarqueImportacao>({other, request()}).size(), 1);
        // The plate differs only in case, and that is enough to make another request.
        other.placacarreta = u"xyz9k87"_s;
        QVERIFY(other != request());
    }
};

DROMIK_TEST_GUILESS_MAIN(TestDesembarqueImportacaoRecords)
#include "tst_desembarque_importacao_records.moc"
