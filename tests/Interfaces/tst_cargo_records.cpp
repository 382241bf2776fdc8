// The block, unit, product, modal and operation-type records: byte-exact round trips, the values the back
// end may send under each key, text forms and equality.
#include "Interfaces/bloco.h"
#include "Interfaces/modal_model.h"
#include "Interfaces/produto.h"
#include "Interfaces/record/record.h"
#include "Interfaces/tipo_operacao.h"
#include "Interfaces/unit.h"

#include <QFile>
#include <QSet>
#include <QTest>

#include <functional>
#include <map>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

const QString fails = u"FAIL"_s;

struct RecordOps {
    std::function<Json(std::string_view)> readWrite; // JSON text -> record -> its map
    std::function<QString(std::string_view)> jsonText; // JSON text -> record -> its JSON text
    std::function<QString(std::string_view)> text; // JSON text -> record -> its text form
};

template<class R> RecordOps opsOf()
{
    RecordOps ops;
    ops.readWrite = [](std::string_view json) { return R::fromJson(json).toMap(); };
    ops.jsonText = [](std::string_view json) { return R::fromJson(json).toJson(); };
    if constexpr (requires(const R &r) { r.toString(); })
        ops.text = [](std::string_view json) { return R::fromJson(json).toString(); };
    return ops;
}

const std::map<QString, RecordOps> &records()
{
    static const std::map<QString, RecordOps> table{
        {u"Bloco"_s, opsOf<Bloco>()},
        {u"Unit"_s, opsOf<Unit>()},
        {u"UnitsNF"_s, opsOf<UnitsNF>()},
        {u"Produto"_s, opsOf<Produto>()},
        {u"ProdutoSimplesUnit"_s, opsOf<ProdutoSimplesUnit>()},
        {u"ModalModel"_s, opsOf<ModalModel>()},
        {u"TipoOperacao"_s, opsOf<TipoOperacao>()},
    };
    return table;
}

const RecordOps &ops(const QString &name)
{
    const auto found = records().find(name);
    if (found == records().end())
        qFatal("no record named %s in the test table", qPrintable(name));
    return found->second;
}

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(DROMIK_TEST_DATA "/records/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), size_t(bytes.size())};
}

const QString emptyBlocoJson
    = uR"({"id":0,"descricao":"","idtipooperacao":0,"descricaotipooperacao":"","descricaoarmazem":"","idstatusoperacao":0,)"
      uR"("descricaostatusoperacao":"","sigla":"","mascara":"","sequencia":0,"nome":"","bufferinfinalizado":0,"idlotebufferin":0,)"
      uR"("identificacaolote":"","idarmazem":0,"qtdunits":0,"saldosobra":0,"capacidade":0,"idtipospreader":0,)"
      uR"("operavelporponte":0,"ip":"","tipospreader":"","porcentagemquebra":0,"isheaparea":null,"isrestrito":null})"_s;

} // namespace

class TestCargoRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesBackByteExactly_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("Bloco") << u"Bloco"_s << fixture(u"bloco.json"_s);
        QTest::newRow("empty Bloco") << u"Bloco"_s << emptyBlocoJson.toUtf8();
        QTest::newRow("Unit") << u"Unit"_s << fixture(u"unit.json"_s);
        QTest::newRow("UnitsNF") << u"UnitsNF"_s << fixture(u"units_nf.json"_s);
        QTest::newRow("Produto") << u"Produto"_s << fixture(u"produto.json"_s);
        QTest::newRow("ProdutoSimplesUnit")
            << u"ProdutoSimplesUnit"_s << QByteArray(R"({"idproduto":3,"descricao":"Celulose","sigla":"CEL"})");
        QTest::newRow("ModalModel") << u"ModalModel"_s << QByteArray(R"({"id":2,"descricao":"FERROVIARIO"})");
        QTest::newRow("TipoOperacao") << u"TipoOperacao"_s
                                      << QByteArray(
                                             R"({"id":4,"descricao":"AVARIA","useradd":null,"dtadd":"2024-01-02"})");
        QTest::newRow("TipoOperacao of nulls")
            << u"TipoOperacao"_s << QByteArray(R"({"id":null,"descricao":null,"useradd":null,"dtadd":null})");
    }

    void writesBackByteExactly()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        const Json once = ops(record).readWrite(view(json));
        QCOMPARE(QByteArray::fromStdString(wire::dump(once)), json);
        QCOMPARE(ops(record).jsonText(view(json)).toUtf8(), json); // the direct writer agrees with the map
        // Reading what was written gives the same record again.
        QCOMPARE(wire::dump(ops(record).readWrite(wire::dump(once))), wire::dump(once));
    }

    // One key as the back end may send it, and what the record then writes under it (or that it fails).
    void readsEachKeyByItsRule_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");

        const auto row
            = [](const char *name, const QString &record, const char *input, const QString &key,
                 const QString &written) { QTest::newRow(name) << record << QByteArray(input) << key << written; };
        row("Bloco capacidade real", u"Bloco"_s, R"({"capacidade":37.9})", u"capacidade"_s, u"37"_s);
        row("Bloco capacidade negative real", u"Bloco"_s, R"({"capacidade":-1.5})", u"capacidade"_s, u"-1"_s);
        row("Bloco capacidade text", u"Bloco"_s, R"({"capacidade":"37"})", u"capacidade"_s, fails);
        row("Bloco nome null", u"Bloco"_s, R"({"nome":null})", u"nome"_s, u"\"\""_s);
        row("Bloco nome number", u"Bloco"_s, R"({"nome":5})", u"nome"_s, fails);
        row("Bloco isheaparea 2.0", u"Bloco"_s, R"({"isheaparea":2.0})", u"isheaparea"_s, u"2"_s);
        row("Bloco unknown key dropped", u"Bloco"_s, R"({"extra":1,"id":3})", u"extra"_s, u"<absent>"_s);
        row("Bloco from an array", u"Bloco"_s, R"([])", u"id"_s, fails);
        row("Unit integer idproduto", u"Unit"_s, R"({"id":7,"idproduto":12})", u"idproduto"_s, u"12"_s);
        row("UnitsNF integer idproduto", u"UnitsNF"_s, R"({"id":7,"idproduto":12})", u"idproduto"_s, fails);
        row("UnitsNF text idproduto", u"UnitsNF"_s, R"({"idproduto":"12"})", u"idproduto"_s, u"\"12\""_s);
        row("Unit text idproduto", u"Unit"_s, R"({"idproduto":"12"})", u"idproduto"_s, fails);
        row("Unit id 7.9", u"Unit"_s, R"({"id":7.9})", u"id"_s, u"7"_s);
        row("UnitsNF id 7.9", u"UnitsNF"_s, R"({"id":7.9})", u"id"_s, u"7"_s);
        row("Unit boolean status", u"Unit"_s, R"({"status":true})", u"status"_s, fails);
        row("Unit leu missing", u"Unit"_s, R"({})", u"leu"_s, u"\"\""_s);
        row("Produto peso real", u"Produto"_s, R"({"peso":12.9})", u"peso"_s, u"12"_s);
        row("Produto peso text", u"Produto"_s, R"({"peso":"12"})", u"peso"_s, fails);
        row("ProdutoSimplesUnit without idproduto", u"ProdutoSimplesUnit"_s, R"({"descricao":"x"})", u"idproduto"_s,
            fails);
        row("ModalModel id 2.0", u"ModalModel"_s, R"({"id":2.0,"descricao":"MARITIMO"})", u"id"_s, u"2"_s);
        row("ModalModel without id", u"ModalModel"_s, R"({"descricao":"MARITIMO"})", u"id"_s, fails);
        row("ModalModel without descricao", u"ModalModel"_s, R"({"id":2})", u"id"_s, fails);
        row("ModalModel text id", u"ModalModel"_s, R"({"id":"2","descricao":"X"})", u"id"_s, fails);
        row("TipoOperacao real id", u"TipoOperacao"_s, R"({"id":3.0})", u"id"_s, fails);
        row("TipoOperacao number descricao", u"TipoOperacao"_s, R"({"descricao":5})", u"descricao"_s, fails);
        row("TipoOperacao missing keys", u"TipoOperacao"_s, R"({})", u"dtadd"_s, u"null"_s);
    }

    void readsEachKeyByItsRule()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QString found;
        try {
            const Json map = ops(record).readWrite(view(input));
            const auto value = map.find(key.toStdString());
            found = value == map.end() ? u"<absent>"_s : wire::dumpText(*value);
        } catch (const RecordError &) {
            found = fails;
        }
        QCOMPARE(found, written);
    }

    void printsTextForm_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("text");

        QTest::newRow("empty Bloco") << u"Bloco"_s << QByteArray("{}")
                                     << u"Bloco(id: 0, descricao: , idtipooperacao: 0, descricaotipooperacao: , "
                                        "descricaoarmazem: , idstatusoperacao: 0, descricaostatusoperacao: , sigla: , "
                                        "mascara: , sequencia: 0, nome: , bufferinfinalizado: 0, idlotebufferin: 0, "
                                        "identificacaolote: , idarmazem: 0, qtdunits: 0, saldosobra: 0, capacidade: 0, "
                                        "idtipospreader: 0, operavelporponte: 0, ip: , tipospreader: , "
                                        "porcentagemquebra: 0, isheaparea: null, isrestrito: null)"_s;
        QTest::newRow("empty Unit") << u"Unit"_s << QByteArray("{}")
                                    << u"Unit(id: 0, codigobarra: , status: , idproduto: 0, idnfxml: 0, "
                                       "idblocodescarga: 0, dtdescarga: , idnfitens: 0, dtadd: , useradd: , dtupd: , "
                                       "userupd: , dtdel: , userdel: , ativo: 0, idlote: 0, iditemembarque: 0, "
                                       "dtembarque: , leu: )"_s;
        QTest::newRow("UnitsNF") << u"UnitsNF"_s
                                 << QByteArray("{\"id\":1,\"codigobarra\":\"\\\"A\\\"\",\"ativo\":\"1\"}")
                                 << u"UnitsNF(id: 1, codigobarra: \"A\", status: , idproduto: , idnfxml: , "
                                    "idblocodescarga: , dtdescarga: , idnfitens: , dtadd: , useradd: , dtupd: , "
                                    "userupd: , dtdel: , userdel: , ativo: 1)"_s;
        QTest::newRow("Produto") << u"Produto"_s << fixture(u"produto.json"_s)
                                 << u"Produto(id: 3, descricao: Celulose fardo, sigla: CEL, altura: 120, largura: 80, "
                                    "comprimento: 150, peso: 1250, codigo: CEL-01, tipo: FARDO)"_s;
        QTest::newRow("ModalModel without parentheses")
            << u"ModalModel"_s << QByteArray(R"({"id":2,"descricao":"FERROVIARIO"})")
            << u"ModalModel id: 2, descricao: FERROVIARIO"_s;
    }

    void printsTextForm()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, input);
        QFETCH(QString, text);
        QCOMPARE(ops(record).text(view(input)), text);
    }

    void comparesByValue()
    {
        const QByteArray blocoJson = fixture(u"bloco.json"_s);
        const Bloco a = Bloco::fromJson(view(blocoJson));
        const Bloco b = Bloco::fromJson(view(blocoJson));
        QCOMPARE(a, b);
        QCOMPARE(a.hashCode(), b.hashCode());
        Bloco otherCase = a;
        otherCase.descricao = otherCase.descricao.toUpper();
        QVERIFY(a != otherCase);
        QCOMPARE(QSet<Bloco>({a, b, otherCase}).size(), 2);

        const QByteArray unitJson = fixture(u"unit.json"_s);
        Unit otherReader = Unit::fromJson(view(unitJson));
        QCOMPARE(otherReader, Unit::fromJson(view(unitJson)));
        otherReader.leu = u"joao"_s;
        QVERIFY(otherReader != Unit::fromJson(view(unitJson)));

        QCOMPARE(Produto::fromMap(Json::object()), Produto{});
        QCOMPARE(ModalModel::fromJson(R"({"id":2.0,"descricao":"X"})"), (ModalModel{.id = 2, .descricao = u"X"_s}));
        QVERIFY(ModalModel::fromJson(R"({"id":2,"descricao":"X"})") != (ModalModel{.id = 2, .descricao = u"x"_s}));

        // Read from an empty map a type holds no values; that is not the screen's "no type chosen".
        const TipoOperacao nothing = TipoOperacao::fromMap(Json::object());
        const TipoOperacao noneChosen{.id = 0, .descricao = u""_s, .useradd = u""_s, .dtadd = u""_s};
        QVERIFY(nothing != noneChosen);
        QCOMPARE(nothing, TipoOperacao{});
        QCOMPARE(nothing.hashCode(), TipoOperacao{}.hashCode());
    }

    void oneBadElementFailsTheList()
    {
        const auto units = record::listFromJsonText<Unit>(R"([{"id":1},{"id":2,"leu":"ana","id":3}])");
        QCOMPARE(units.size(), 2);
        QCOMPARE(units[1].leu, u"ana"_s);
        QCOMPARE(units[1].id, 3); // a repeated key: the last value counts
        QCOMPARE(record::listFromJsonText<Unit>("[]").size(), 0);
        QCOMPARE(QByteArray::fromStdString(record::listToJsonText(units)),
                 QByteArray::fromStdString(wire::dump(record::toJsonValue(units))));
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<Unit>(R"([{"id":1},{"id":"2"}])"));
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<Unit>(R"([{"id":1},7])"));
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<Unit>(R"({"id":1})"));
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<Unit>(R"([{"id":1}] x)"));
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<Unit>(R"([[{"id":1}]])"));
    }
};

QTEST_GUILESS_MAIN(TestCargoRecords)
#include "tst_cargo_records.moc"
