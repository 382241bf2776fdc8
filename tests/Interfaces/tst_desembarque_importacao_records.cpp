// The import shipments with their product and the discharge request: a byte-exact round trip of a full
// shipment, integers truncated from reals, strict flags, the nested product in equality and the request's keys.
#include "Interfaces/desembarque_importacao.h"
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
        {u"RemessaImportacao"_s, opsOf<RemessaImportacao>()},
        {u"ProdutoImportacao"_s, opsOf<ProdutoImportacao>()},
    };
    return registry;
}

const RecordOps &ops(const QString &name)
{
    return opsIn(records(), name);
}

Json valid(const QString &record)
{
    const Json remessa = wire::parse(fixture(u"remessa_importacao.json"_s));
    if (record == u"RemessaImportacao")
        return remessa;
    if (record == u"ProdutoImportacao")
        return remessa.at("produto");
    qFatal("no valid object for %s", qPrintable(record));
}

const QByteArray emptyProdutoJson
    = "{\"id\":0,\"idprodutoarmazem\":0,\"descricao\":\"\",\"sigla\":\"\",\"comcapa\":\"\",\"altura\":0,"
      "\"largura\":0,\"comprimento\":0,\"peso\":0,\"codigo\":\"\",\"tipo\":\"\",\"usuario\":\"\","
      "\"idclientearmazem\":0,\"fabrica\":\"\",\"idfabrica\":0}";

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

DesembarqueImportacao request()
{
    return DesembarqueImportacao{12, 61, 77, 40, u"ABC1D23"_s, u"XYZ9K87"_s, u"joana"_s};
}

} // namespace

class TestDesembarqueImportacaoRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesBackByteExactly_data()
    {
        addWriteBackColumns();

        const QByteArray remessa = fixture(u"remessa_importacao.json"_s);
        QTest::newRow("RemessaImportacao") << u"RemessaImportacao"_s << remessa << remessa;
        QTest::newRow("ProdutoImportacao")
            << u"ProdutoImportacao"_s << dumped(valid(u"ProdutoImportacao"_s)) << dumped(valid(u"ProdutoImportacao"_s));
        QTest::newRow("RemessaImportacao of only an empty product")
            << u"RemessaImportacao"_s << QByteArray("{\"produto\":{}}") << emptyRemessaJson;
        QTest::newRow("ProdutoImportacao from an empty object")
            << u"ProdutoImportacao"_s << QByteArray("{}") << emptyProdutoJson;
    }

    void writesBackByteExactly() { checkWritesBack(ops); }

    void readsEachKeyByItsRule_data()
    {
        addKeyRuleColumns();
        const auto row = keyRow;
        const QString rem = u"RemessaImportacao"_s;
        row("pesoproduto 1234.9", rem, u"pesoproduto"_s, u"1234.9"_s, u"1234"_s);
        row("tonelagem -7.5", rem, u"tonelagem"_s, u"-7.5"_s, u"-7"_s);
        row("quantidade text", rem, u"quantidade"_s, u"\"40\""_s, fails);
        row("id missing", rem, u"id"_s, absent, u"0"_s);
        row("id null", rem, u"id"_s, u"null"_s, u"0"_s);
        row("statusdue text true", rem, u"statusdue"_s, u"\"true\""_s, fails);
        row("statusdue 1", rem, u"statusdue"_s, u"1"_s, fails);
        row("statusdue null", rem, u"statusdue"_s, u"null"_s, u"false"_s);
        row("statusintegracao missing", rem, u"statusintegracao"_s, absent, u"false"_s);
        row("remessa number", rem, u"remessa"_s, u"77"_s, fails);
        row("bl null", rem, u"bl"_s, u"null"_s, u"\"\""_s);
        row("descargaimportacao missing", rem, u"descargaimportacao"_s, absent, u"\"\""_s);
        row("produto missing", rem, u"produto"_s, absent, fails);
        row("produto null", rem, u"produto"_s, u"null"_s, fails);
        row("produto an array", rem, u"produto"_s, u"[]"_s, fails);
        row("produto a text", rem, u"produto"_s, u"\"BOB\""_s, fails);
        row("produto with a bad peso", rem, u"produto"_s, u"{\"peso\":\"2500\"}"_s, fails);

        const QString prod = u"ProdutoImportacao"_s;
        row("ProdutoImportacao peso 2500.99", prod, u"peso"_s, u"2500.99"_s, u"2500"_s);
        row("ProdutoImportacao altura missing", prod, u"altura"_s, absent, u"0"_s);
        row("ProdutoImportacao sigla missing", prod, u"sigla"_s, absent, u"\"\""_s);
        row("ProdutoImportacao sigla number", prod, u"sigla"_s, u"1"_s, fails);
        row("ProdutoImportacao idfabrica boolean", prod, u"idfabrica"_s, u"false"_s, fails);
    }

    void readsEachKeyByItsRule() { checkKeyRule(ops, valid); }

    void writesAllKeysWithTheNestedProduct()
    {
        const Json map = RemessaImportacao::fromMap(valid(u"RemessaImportacao"_s)).toMap();
        QCOMPARE(map.size(), size_t(44));
        QVERIFY(map.at("produto").is_object());
        QCOMPARE(map.at("produto").size(), size_t(15));
    }

    void aBadElementFailsTheWholeList()
    {
        Json list = Json::array({valid(u"RemessaImportacao"_s), valid(u"RemessaImportacao"_s)});
        QCOMPARE(record::listFromJsonText<RemessaImportacao>(wire::dump(list)).size(), 2);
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
        QCOMPARE(produto.toString(), produtoText);
        const QString text = ops(u"RemessaImportacao"_s).text(valid(u"RemessaImportacao"_s));
        QVERIFY2(
            text.startsWith(u"RemessaImportacao(id: 77, idviagemimportacao: 12, descricaoviagem: VIAGEM 12/2026, "_s),
            qPrintable(text));
        QVERIFY(text.contains(u", nomenavio: Estrela do Mar, produto: "_s + produtoText + u", quantidadeunit: 40, "_s));
        QVERIFY(text.contains(u"statusintegracao: true, statusconfirmacaointegracao: false, statusdue: true"_s));
        QVERIFY(text.endsWith(u", dtexpedicao: 2026-11-28, descargaimportacao: S)"_s));
    }

    void comparesAndHashes_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("equal");

        const auto row = [](const char *name, const QString &record, const QString &key, const QString &other,
                            bool equal) { QTest::newRow(name) << record << key << other << equal; };
        const QString rem = u"RemessaImportacao"_s;
        row("read twice", rem, u"id"_s, u"77"_s, true);
        row("pesoproduto 98000.6", rem, u"pesoproduto"_s, u"98000.6"_s, true);
        row("descargaimportacao", rem, u"descargaimportacao"_s, u"\"N\""_s, false);
        row("statusconfirmacaointegracao", rem, u"statusconfirmacaointegracao"_s, u"true"_s, false);
        row("the last key, descargaimportacao case", rem, u"descargaimportacao"_s, u"\"s\""_s, false);
        Json produto = valid(u"ProdutoImportacao"_s);
        produto["peso"] = 2501;
        row("the product's peso", rem, u"produto"_s, wire::dumpText(produto), false);
        row("ProdutoImportacao idfabrica", u"ProdutoImportacao"_s, u"idfabrica"_s, u"5"_s, false);
        row("ProdutoImportacao read twice", u"ProdutoImportacao"_s, u"altura"_s, u"120.2"_s, true);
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

    void dischargeRequest()
    {
        QCOMPARE(request().toJson(),
                 u"{\"idvao\":12,\"idsubvao\":61,\"idremessaplanner\":77,\"quantidade\":40,"
                 "\"placaveiculo\":\"ABC1D23\",\"placacarreta\":\"XYZ9K87\",\"usuario\":\"joana\"}"_s);
        QCOMPARE(request().toMap().size(), size_t(7));
        QCOMPARE(request().toString(),
                 u"DesembarqueImportacao(idvao: 12, idsubvao: 61, idremessaplanner: 77, quantidade: 40, "
                 "placaveiculo: ABC1D23, placacarreta: XYZ9K87, usuario: joana)"_s);
        DesembarqueImportacao other = request();
        QCOMPARE(QSet<DesembarqueImportacao>({other, request()}).size(), 1);
        other.placacarreta = u"xyz9k87"_s;
        QVERIFY(other != request());
    }
};

QTEST_GUILESS_MAIN(TestDesembarqueImportacaoRecords)
#include "tst_desembarque_importacao_records.moc"
