// The lot, tier, sub-bay, destination and sub-bay suggestion records: byte-exact round trips, the values the
// back end may send under each key, text forms (with their odd labels, separators and field choices) and
// equality.
#include "Interfaces/lote.h"
#include "Interfaces/sub_bloco_destino.h"
#include "Interfaces/sub_vao_model.h"
#include "Interfaces/sugestao_sub_vao.h"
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
        {u"Lote"_s, opsOf<Lote>()},
        {u"Lotetier"_s, opsOf<Lotetier>()},
        {u"SubVaoModel"_s, opsOf<SubVaoModel>()},
        {u"ProdutoVao"_s, opsOf<ProdutoVao>()},
        {u"SubBlocoDestinoCargaSolta"_s, opsOf<SubBlocoDestinoCargaSolta>()},
        {u"SubBlocoDestino"_s, opsOf<SubBlocoDestino>()},
        {u"SugestaoSubVao"_s, opsOf<SugestaoSubVao>()},
    };
    return registry;
}

const RecordOps &ops(const QString &name)
{
    return opsIn(records(), name);
}

const Json destinoCargaSolta = {
    {"id", 9},        {"idbloco", 12},         {"nome", "SV-03 Celulose"}, {"idsubbloco", 61}, {"subbloco", "SV-03"},
    {"idproduto", 3}, {"siglaproduto", "CEL"},
};
const Json destino = {
    {"idbloco", 12},       {"bloco", "Vão 12"}, {"idsubbloco", 61},
    {"subbloco", "SV-03"}, {"idproduto", 3},    {"siglaproduto", "CEL"},
};

// A valid object of each record, which the key tables change one key at a time.
Json valid(const QString &record)
{
    if (record == u"Lote")
        return wire::parse(fixture(u"lote.json"_s));
    if (record == u"Lotetier")
        return wire::parse(fixture(u"lote.json"_s)).at("lotetier").at(0);
    if (record == u"SubVaoModel")
        return wire::parse(fixture(u"sub_vao_model.json"_s));
    if (record == u"ProdutoVao")
        return wire::parse(fixture(u"sub_vao_model.json"_s)).at("produto");
    if (record == u"SubBlocoDestinoCargaSolta")
        return destinoCargaSolta;
    if (record == u"SubBlocoDestino")
        return destino;
    if (record == u"SugestaoSubVao")
        return wire::parse(fixture(u"sugestao_sub_vao.json"_s));
    qFatal("no valid object for %s", qPrintable(record));
}

const QByteArray emptyLoteJson
    = "{\"id\":0,\"descricao\":\"\",\"idtipooperacao\":0,\"descricaotipooperacao\":\"\",\"idstatusoperacao\":0,"
      "\"descricaostatusoperacao\":\"\",\"identificacao\":\"\",\"idbloco\":0,\"nomebloco\":\"\",\"idmodal\":0,"
      "\"nomemodal\":\"\",\"idviagem\":0,\"numviagem\":\"\",\"idembarque\":0,\"numeroviagem\":\"\",\"idproduto\":0,"
      "\"codigoproduto\":\"\",\"descricaoproduto\":\"\",\"lotetier\":[],\"lotecarga\":[],\"qtdunits\":0,"
      "\"qtdposicoes\":0,\"generico\":0}";

const QString emptyProduto = u"{\"id\":0,\"descricao\":\"\",\"codigo\":\"\",\"sigla\":\"\"}"_s;

} // namespace

class TestLotRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesBackByteExactly_data()
    {
        addWriteBackColumns();

        const QByteArray lote = fixture(u"lote.json"_s);
        const QByteArray subVao = fixture(u"sub_vao_model.json"_s);
        const QByteArray sugestao = fixture(u"sugestao_sub_vao.json"_s);
        QTest::newRow("Lote with tiers and raw cargo") << u"Lote"_s << lote << lote;
        QTest::newRow("Lote from an empty object") << u"Lote"_s << QByteArray("{}") << emptyLoteJson;
        QTest::newRow("SubVaoModel") << u"SubVaoModel"_s << subVao << subVao;
        QTest::newRow("SubVaoModel without produto")
            << u"SubVaoModel"_s << QByteArray("{\"id\":1,\"nome\":\"A\",\"descricao\":\"B\",\"idbloco\":2}")
            << QByteArray("{\"id\":1,\"nome\":\"A\",\"descricao\":\"B\",\"idbloco\":2,\"qtdcarga\":0,\"produto\":")
                + emptyProduto.toUtf8() + '}';
        QTest::newRow("SubBlocoDestinoCargaSolta")
            << u"SubBlocoDestinoCargaSolta"_s << dumped(destinoCargaSolta) << dumped(destinoCargaSolta);
        QTest::newRow("SubBlocoDestino") << u"SubBlocoDestino"_s << dumped(destino) << dumped(destino);
        QTest::newRow("SugestaoSubVao") << u"SugestaoSubVao"_s << sugestao << sugestao;
        // Flags sent as numbers are written as booleans; numbers keep their integer or real form.
        QTest::newRow("SugestaoSubVao flags as numbers")
            << u"SugestaoSubVao"_s << QByteArray("{\"capacidade\":12.0,\"ocupado\":3,\"compativel\":1,\"matchLote\":0}")
            << QByteArray("{\"idSubVao\":0,\"subVao\":\"\",\"idBloco\":0,\"vao\":\"\",\"capacidade\":12.0,"
                          "\"ocupado\":3,\"ocupadoBloco\":0,\"idProdutoSub\":0,\"loteSub\":\"\",\"lotesSub\":\"\","
                          "\"compativel\":true,\"grauCompatibilidade\":1,\"codigoCompatibilidade\":0,"
                          "\"matchProduto\":false,\"matchLote\":false,\"seguroProdutoRestrito\":false,"
                          "\"superlotado\":false}");
    }

    void writesBackByteExactly() { checkWritesBack(ops); }

    // One key of a valid object as the back end may send it, and what the record then writes under it.
    void readsEachKeyByItsRule_data()
    {
        addKeyRuleColumns();
        const auto row = keyRow;
        const QString lote = u"Lote"_s;
        row("Lote id 12.0", lote, u"id"_s, u"12.0"_s, fails);
        row("Lote id null", lote, u"id"_s, u"null"_s, u"0"_s);
        row("Lote id text", lote, u"id"_s, u"\"12\""_s, fails);
        row("Lote qtdposicoes real", lote, u"qtdposicoes"_s, u"120.5"_s, fails);
        row("Lote generico missing", lote, u"generico"_s, absent, u"0"_s);
        row("Lote descricao null", lote, u"descricao"_s, u"null"_s, u"\"\""_s);
        row("Lote descricao number", lote, u"descricao"_s, u"5"_s, fails);
        row("Lote lotetier null", lote, u"lotetier"_s, u"null"_s, u"[]"_s);
        row("Lote lotetier missing", lote, u"lotetier"_s, absent, u"[]"_s);
        row("Lote lotetier an object", lote, u"lotetier"_s, u"{}"_s, fails);
        row("Lote lotetier holding a number", lote, u"lotetier"_s, u"[1]"_s, fails);
        row("Lote lotetier with a tier lacking nometier", lote, u"lotetier"_s,
            u"[{\"id\":1,\"idlote\":2,\"idtier\":3,\"sequenciatier\":4,\"idquadrainicial\":5,\"seqquadrainicial\":6,"
            "\"idquadrafinal\":7,\"seqquadrafinal\":8}]"_s,
            fails);
        row("Lote lotecarga missing", lote, u"lotecarga"_s, absent, u"[]"_s);
        row("Lote lotecarga an object", lote, u"lotecarga"_s, u"{\"a\":1}"_s, fails);
        row("Lote lotecarga kept as sent", lote, u"lotecarga"_s, u"[2.0,null,{\"b\":[1,\"x\"]}]"_s,
            u"[2.0,null,{\"b\":[1,\"x\"]}]"_s);

        const QString tier = u"Lotetier"_s;
        row("Lotetier id missing", tier, u"id"_s, absent, fails);
        row("Lotetier idlote 3.9", tier, u"idlote"_s, u"3.9"_s, u"3"_s);
        row("Lotetier idtier text", tier, u"idtier"_s, u"\"2\""_s, fails);
        row("Lotetier seqquadrafinal null", tier, u"seqquadrafinal"_s, u"null"_s, fails);
        row("Lotetier nometier null", tier, u"nometier"_s, u"null"_s, fails);
        row("Lotetier nometier missing", tier, u"nometier"_s, absent, fails);
        row("Lotetier nomequadrainicial null", tier, u"nomequadrainicial"_s, u"null"_s, u"null"_s);
        row("Lotetier nomequadrafinal missing", tier, u"nomequadrafinal"_s, absent, u"null"_s);
        row("Lotetier nomequadrafinal number", tier, u"nomequadrafinal"_s, u"5"_s, fails);

        const QString subVao = u"SubVaoModel"_s;
        row("SubVaoModel qtdcarga empty text", subVao, u"qtdcarga"_s, u"\"\""_s, u"0"_s);
        row("SubVaoModel qtdcarga 4.8", subVao, u"qtdcarga"_s, u"4.8"_s, u"4"_s);
        row("SubVaoModel qtdcarga -4.8", subVao, u"qtdcarga"_s, u"-4.8"_s, u"-4"_s);
        row("SubVaoModel qtdcarga null", subVao, u"qtdcarga"_s, u"null"_s, u"0"_s);
        row("SubVaoModel qtdcarga missing", subVao, u"qtdcarga"_s, absent, u"0"_s);
        row("SubVaoModel qtdcarga digits", subVao, u"qtdcarga"_s, u"\"4\""_s, fails);
        row("SubVaoModel qtdcarga blank", subVao, u"qtdcarga"_s, u"\" \""_s, fails);
        row("SubVaoModel qtdcarga boolean", subVao, u"qtdcarga"_s, u"true"_s, fails);
        row("SubVaoModel id missing", subVao, u"id"_s, absent, fails);
        row("SubVaoModel nome missing", subVao, u"nome"_s, absent, fails);
        row("SubVaoModel descricao null", subVao, u"descricao"_s, u"null"_s, fails);
        row("SubVaoModel idbloco missing", subVao, u"idbloco"_s, absent, fails);
        row("SubVaoModel idbloco 12.7", subVao, u"idbloco"_s, u"12.7"_s, u"12"_s);
        row("SubVaoModel produto missing", subVao, u"produto"_s, absent, emptyProduto);
        row("SubVaoModel produto null", subVao, u"produto"_s, u"null"_s, emptyProduto);
        row("SubVaoModel produto an array", subVao, u"produto"_s, u"[]"_s, fails);
        row("SubVaoModel produto empty object", subVao, u"produto"_s, u"{}"_s, fails);

        const QString produto = u"ProdutoVao"_s;
        row("ProdutoVao id missing", produto, u"id"_s, absent, fails);
        row("ProdutoVao id 3.5", produto, u"id"_s, u"3.5"_s, u"3"_s);
        row("ProdutoVao codigo null", produto, u"codigo"_s, u"null"_s, fails);
        row("ProdutoVao sigla missing", produto, u"sigla"_s, absent, fails);

        const QString cargaSolta = u"SubBlocoDestinoCargaSolta"_s;
        row("SubBlocoDestinoCargaSolta id 9.9", cargaSolta, u"id"_s, u"9.9"_s, u"9"_s);
        row("SubBlocoDestinoCargaSolta idbloco text", cargaSolta, u"idbloco"_s, u"\"12\""_s, fails);
        row("SubBlocoDestinoCargaSolta nome null", cargaSolta, u"nome"_s, u"null"_s, u"\"\""_s);
        row("SubBlocoDestinoCargaSolta idproduto missing", cargaSolta, u"idproduto"_s, absent, u"0"_s);

        const QString destinoRecord = u"SubBlocoDestino"_s;
        row("SubBlocoDestino idsubbloco -2.5", destinoRecord, u"idsubbloco"_s, u"-2.5"_s, u"-2"_s);
        row("SubBlocoDestino subbloco number", destinoRecord, u"subbloco"_s, u"3"_s, fails);
        row("SubBlocoDestino bloco missing", destinoRecord, u"bloco"_s, absent, u"\"\""_s);

        const QString sugestao = u"SugestaoSubVao"_s;
        row("SugestaoSubVao compativel 1", sugestao, u"compativel"_s, u"1"_s, u"true"_s);
        row("SugestaoSubVao compativel 1.0", sugestao, u"compativel"_s, u"1.0"_s, u"true"_s);
        row("SugestaoSubVao compativel true", sugestao, u"compativel"_s, u"true"_s, u"true"_s);
        row("SugestaoSubVao compativel text 1", sugestao, u"compativel"_s, u"\"1\""_s, u"false"_s);
        row("SugestaoSubVao compativel 0", sugestao, u"compativel"_s, u"0"_s, u"false"_s);
        row("SugestaoSubVao compativel 2", sugestao, u"compativel"_s, u"2"_s, u"false"_s);
        row("SugestaoSubVao compativel false", sugestao, u"compativel"_s, u"false"_s, u"false"_s);
        row("SugestaoSubVao compativel missing", sugestao, u"compativel"_s, absent, u"false"_s);
        row("SugestaoSubVao compativel an array", sugestao, u"compativel"_s, u"[1]"_s, u"false"_s);
        row("SugestaoSubVao matchProduto 1.0", sugestao, u"matchProduto"_s, u"1.0"_s, u"true"_s);
        row("SugestaoSubVao matchLote 1", sugestao, u"matchLote"_s, u"1"_s, u"true"_s);
        row("SugestaoSubVao seguroProdutoRestrito 1", sugestao, u"seguroProdutoRestrito"_s, u"1"_s, u"true"_s);
        row("SugestaoSubVao superlotado text", sugestao, u"superlotado"_s, u"\"true\""_s, u"false"_s);
        row("SugestaoSubVao grauCompatibilidade missing", sugestao, u"grauCompatibilidade"_s, absent, u"1"_s);
        row("SugestaoSubVao grauCompatibilidade null", sugestao, u"grauCompatibilidade"_s, u"null"_s, u"1"_s);
        row("SugestaoSubVao grauCompatibilidade 0", sugestao, u"grauCompatibilidade"_s, u"0"_s, u"0"_s);
        row("SugestaoSubVao grauCompatibilidade 2.7", sugestao, u"grauCompatibilidade"_s, u"2.7"_s, u"2"_s);
        row("SugestaoSubVao grauCompatibilidade text", sugestao, u"grauCompatibilidade"_s, u"\"2\""_s, fails);
        row("SugestaoSubVao codigoCompatibilidade missing", sugestao, u"codigoCompatibilidade"_s, absent, u"0"_s);
        row("SugestaoSubVao capacidade integer", sugestao, u"capacidade"_s, u"250"_s, u"250"_s);
        row("SugestaoSubVao capacidade 250.0", sugestao, u"capacidade"_s, u"250.0"_s, u"250.0"_s);
        row("SugestaoSubVao ocupadoBloco missing", sugestao, u"ocupadoBloco"_s, absent, u"0"_s);
        row("SugestaoSubVao ocupado text", sugestao, u"ocupado"_s, u"\"140\""_s, fails);
        row("SugestaoSubVao idSubVao text", sugestao, u"idSubVao"_s, u"\"61\""_s, fails);
    }

    void readsEachKeyByItsRule() { checkKeyRule(ops, valid); }

    void aBadTierFailsTheWholeList()
    {
        Json lots = Json::array({valid(u"Lote"_s), valid(u"Lote"_s)});
        QCOMPARE(record::listFromJsonText<Lote>(wire::dump(lots)).size(), 2);
        lots[1]["lotetier"][1]["idquadrafinal"] = "812";
        try {
            (void)record::listFromJsonText<Lote>(wire::dump(lots));
            QFAIL("a lot with a bad tier must fail the list");
        } catch (const RecordError &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     u"[1]: Lote.lotetier: [1]: Lotetier.idquadrafinal: expected a number, got a text"_s);
        }
    }

    void printsTextForm_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("text");

        QTest::newRow("Lote with a tier and raw cargo")
            << u"Lote"_s
            << QByteArray("{\"id\":44,\"descricao\":\"Lote 44\",\"lotetier\":[{\"id\":1,\"idlote\":44,\"idtier\":2,"
                          "\"sequenciatier\":2,\"nometier\":\"T2\",\"idquadrainicial\":5,\"seqquadrainicial\":1,"
                          "\"idquadrafinal\":9,\"seqquadrafinal\":5,\"nomequadrafinal\":\"Q05\"}],"
                          "\"lotecarga\":[{\"idcarga\":7,\"obs\":null},\"solto\"],\"qtdposicoes\":120}")
            << u"Lote(id: 44, descricao: Lote 44, idtipooperacao: 0, descricaotipooperacao: , idstatusoperacao: 0, "
               "descricaostatusoperacao: , identificacao: , idbloco: 0, nomebloco: , idmodal: 0, nomemodal: , "
               "idviagem: 0, numviagem: , idembarque: 0, numeroviagem: , idproduto: 0, codigoproduto: , "
               "descricaoproduto: , lotetier: [Lotetier(id: 1, idlote: 44, idtier: 2, sequenciatier: 2, "
               "nometier: T2, idquadrainicial: 5, seqquadrainicial: 1, nomequadrainicial: null, idquadrafinal: 9, "
               "seqquadrafinal: 5, nomequadrafinal: Q05)], lotecarga: [{idcarga: 7, obs: null}, solto], "
               "qtdunits: 0, qtdposicoes: 120, generico: 0)"_s;
        QTest::newRow("SubVaoModel with the empty product")
            << u"SubVaoModel"_s
            << QByteArray("{\"id\":61,\"nome\":\"SV-03\",\"descricao\":\"Subvão 3\",\"idbloco\":12,\"qtdcarga\":\"\"}")
            << u"SubVaoModel(id: 61, nome: SV-03, descricao: Subvão 3, idbloco: 12, qtdcarga: 0, "
               "produto: Produto(id: 0, descricao: , codigo: , sigla: ))"_s;
        QTest::newRow("SubVaoModel with its product")
            << u"SubVaoModel"_s << fixture(u"sub_vao_model.json"_s)
            << u"SubVaoModel(id: 61, nome: SV-03, descricao: Subvão 3 \"norte\", idbloco: 12, qtdcarga: 140, "
               "produto: Produto(id: 3, descricao: Celulose fardo, codigo: CEL-01, sigla: CEL))"_s;
        // Only the separator after the id is " ,"; a ", " inside a value stays as it is.
        QTest::newRow("SubBlocoDestinoCargaSolta")
            << u"SubBlocoDestinoCargaSolta"_s
            << QByteArray("{\"id\":9,\"idbloco\":12,\"nome\":\"SV-03, norte\",\"idsubbloco\":61,"
                          "\"subbloco\":\"SV-03\",\"idproduto\":3,\"siglaproduto\":\"CEL\"}")
            << u"SubBlocoDestinoCargaSolta(id: 9 ,idbloco: 12, nome: SV-03, norte, idsubbloco: 61, subbloco: SV-03, "
               "idproduto: 3, siglaproduto: CEL)"_s;
        QTest::newRow("empty SubBlocoDestinoCargaSolta")
            << u"SubBlocoDestinoCargaSolta"_s << QByteArray("{}")
            << u"SubBlocoDestinoCargaSolta(id: 0 ,idbloco: 0, nome: , idsubbloco: 0, subbloco: , idproduto: 0, "
               "siglaproduto: )"_s;
        QTest::newRow("SubBlocoDestino")
            << u"SubBlocoDestino"_s << dumped(destino)
            << u"SubBlocoDestino(idbloco: 12, bloco: Vão 12, idsubbloco: 61, subbloco: SV-03, idproduto: 3, "
               "siglaproduto: CEL)"_s;
        QTest::newRow("SugestaoSubVao, five fields, vao first")
            << u"SugestaoSubVao"_s << fixture(u"sugestao_sub_vao.json"_s)
            << u"SugestaoSubVao(idSubVao: 61, vao: Vão 12, subVao: SV-03, compativel: true, superlotado: true)"_s;
        QTest::newRow("SugestaoSubVao with flags as numbers")
            << u"SugestaoSubVao"_s << QByteArray("{\"idSubVao\":5,\"compativel\":1.0,\"superlotado\":0}")
            << u"SugestaoSubVao(idSubVao: 5, vao: , subVao: , compativel: true, superlotado: false)"_s;
    }

    void printsTextForm()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, input);
        QFETCH(QString, text);
        QCOMPARE(ops(record).text(wire::parse(input)), text);
    }

    // Two objects that differ in one key (or not at all), read as the same record.
    void comparesAndHashes_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("equal");

        const auto row = [](const char *name, const QString &record, const QString &key, const QString &other,
                            bool equal) { QTest::newRow(name) << record << key << other << equal; };
        row("Lote read twice", u"Lote"_s, u"id"_s, u"44"_s, true);
        row("Lote descricao in other case", u"Lote"_s, u"descricao"_s, u"\"LOTE 44 - CELULOSE\""_s, false);
        row("Lote generico", u"Lote"_s, u"generico"_s, u"1"_s, false);
        const Json tiers = valid(u"Lote"_s).at("lotetier");
        row("Lote tiers in other order", u"Lote"_s, u"lotetier"_s,
            wire::dumpText(Json::array({tiers.at(1), tiers.at(0)})), false);
        row("Lote raw cargo 3 and 3.0", u"Lote"_s, u"lotecarga"_s,
            u"[{\"idcarga\":7,\"peso\":1250.5,\"obs\":null},\"solto\",3.0]"_s, true);
        row("Lote raw cargo shorter", u"Lote"_s, u"lotecarga"_s, u"[{\"idcarga\":7,\"peso\":1250.5,\"obs\":null}]"_s,
            false);
        row("Lotetier absent and empty quadra name", u"Lotetier"_s, u"nomequadrainicial"_s, u"\"\""_s, false);
        row("SubVaoModel product sigla", u"SubVaoModel"_s, u"produto"_s,
            u"{\"id\":3,\"descricao\":\"Celulose fardo\",\"codigo\":\"CEL-01\",\"sigla\":\"cel\"}"_s, false);
        row("SubVaoModel qtdcarga 140.9", u"SubVaoModel"_s, u"qtdcarga"_s, u"140.9"_s, true);
        row("SubBlocoDestinoCargaSolta idsubbloco", u"SubBlocoDestinoCargaSolta"_s, u"idsubbloco"_s, u"62"_s, false);
        row("SubBlocoDestino siglaproduto", u"SubBlocoDestino"_s, u"siglaproduto"_s, u"\"CEL2\""_s, false);
        row("SugestaoSubVao other vao", u"SugestaoSubVao"_s, u"vao"_s, u"\"Vão 13\""_s, true);
        row("SugestaoSubVao other flags", u"SugestaoSubVao"_s, u"superlotado"_s, u"false"_s, true);
        row("SugestaoSubVao other capacity", u"SugestaoSubVao"_s, u"capacidade"_s, u"10.5"_s, true);
        row("SugestaoSubVao other idSubVao", u"SugestaoSubVao"_s, u"idSubVao"_s, u"62"_s, false);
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

    void emptyValues()
    {
        const Lote read = Lote::fromMap(Json::object());
        QCOMPARE(read, Lote::empty);
        QCOMPARE(read.hashCode(), Lote::empty.hashCode());
        QCOMPARE(Lote::empty.toJson().toUtf8(), emptyLoteJson);
        QVERIFY(Lote::fromJson(view(fixture(u"lote.json"_s))) != Lote::empty);
        QCOMPARE(QSet<Lote>({Lote::empty, read}).size(), 1);

        // The screens' "no sub-bay chosen" cannot be read from an empty map, but writes a whole empty product.
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)SubVaoModel::fromMap(Json::object()));
        QCOMPARE(SubVaoModel{}.toJson(),
                 u"{\"id\":0,\"nome\":\"\",\"descricao\":\"\",\"idbloco\":0,\"qtdcarga\":0,\"produto\":"_s
                     + emptyProduto + u'}');
        const SubVaoModel chosen = SubVaoModel::fromJson(view(fixture(u"sub_vao_model.json"_s)));
        QVERIFY(chosen != SubVaoModel{});
        SubVaoModel withoutProduct = chosen;
        withoutProduct.produto = {};
        QVERIFY(withoutProduct != chosen);
    }
};

QTEST_GUILESS_MAIN(TestLotRecords)
#include "tst_lot_records.moc"
