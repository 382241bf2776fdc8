// The block, unit, product, modal and operation-type records: byte-exact round trips, each field by its rule,
// text forms and equality.
#include "Interfaces/bloco.h"
#include "Interfaces/modal_model.h"
#include "Interfaces/produto.h"
#include "Interfaces/tipo_operacao.h"
#include "Interfaces/unit.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// The reading rules differ by type. Most records read leniently, ModalModel needs its keys, and
// TipoOperacao keeps null as null. The reads calls name single keys that depart from their type's
// rule, such as the two nullable integers of Bloco and the required idproduto of
// ProdutoSimplesUnit.
Registry registry()
{
    return {
        {u"Bloco"_s,
         caseOf<Bloco>(fixtureJson(u"records/bloco.json"_s), lenient)
             .reads("isheaparea", u"nullable integer"_s)
             .reads("isrestrito", u"nullable integer"_s)},
        {u"Unit"_s, caseOf<Unit>(fixtureJson(u"records/unit.json"_s), lenient)},
        // Every key but the id comes as text.
        {u"UnitsNF"_s, caseOf<UnitsNF>(fixtureJson(u"records/units_nf.json"_s), lenient)},
        {u"Produto"_s, caseOf<Produto>(fixtureJson(u"records/produto.json"_s), lenient)},
        {u"ProdutoSimplesUnit"_s,
         caseOf<ProdutoSimplesUnit>({{"idproduto", 3}, {"descricao", "Celulose"}, {"sigla", "CEL"}}, lenient)
             .reads("idproduto", u"required integer"_s)},
        {u"ModalModel"_s, caseOf<ModalModel>({{"id", 2}, {"descricao", "FERROVIARIO"}}, required)},
        {u"TipoOperacao"_s,
         caseOf<TipoOperacao>({{"id", 4}, {"descricao", "AVARIA"}, {"useradd", nullptr}, {"dtadd", "2024-01-02"}},
                              nullable)
             .reads("useradd", u"nullable text"_s)},
    };
}

// A Bloco holding nothing, with its keys in written order. The last two, isheaparea and
// isrestrito, are null and not 0, because for them no value and zero are different answers.
const QByteArray emptyBlocoJson
    = R"({"id":0,"descricao":"","idtipooperacao":0,"descricaotipooperacao":"","descricaoarmazem":"","idstatusoperacao":0,)"
      R"("descricaostatusoperacao":"","sigla":"","mascara":"","sequencia":0,"nome":"","bufferinfinalizado":0,"idlotebufferin":0,)"
      R"("identificacaolote":"","idarmazem":0,"qtdunits":0,"saldosobra":0,"capacidade":0,"idtipospreader":0,)"
      R"("operavelporponte":0,"ip":"","tipospreader":"","porcentagemquebra":0,"isheaparea":null,"isrestrito":null})";

} // namespace

class TestCargoRecords : public RecordCases
{
    Q_OBJECT

public:
    TestCargoRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // The same text goes in and is expected out, so the record must accept its own neutral
        // values, the two nulls included, and reproduce them byte for byte.
        writeBackRow("empty Bloco", u"Bloco"_s, emptyBlocoJson, emptyBlocoJson);
        // Each null survives the round trip. Under the lenient rule of the other records an absent
        // id would come back as 0.
        writeBackRow("TipoOperacao of nulls", u"TipoOperacao"_s,
                     R"({"id":null,"descricao":null,"useradd":null,"dtadd":null})",
                     R"({"id":null,"descricao":null,"useradd":null,"dtadd":null})");
    }

private Q_SLOTS:
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        // The known id is read and the record is accepted; only extra is gone from what is
        // written.
        inputRow("Bloco unknown key dropped", u"Bloco"_s, R"({"extra":1,"id":3})", u"extra"_s, absent);
        // An array is valid JSON but not an object. It must fail, since reading it as an empty
        // Bloco would hide a wrong reply.
        inputRow("Bloco from an array", u"Bloco"_s, "[]", u"id"_s, fails);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void printsTextForm_data()
    {
        addTextColumns();
        // The three kinds of empty show side by side: integers print 0, texts print nothing, and
        // the two nullable integers print null.
        textRow("empty Bloco", u"Bloco"_s, "{}",
                u"Bloco(id: 0, descricao: , idtipooperacao: 0, descricaotipooperacao: , descricaoarmazem: , "
                "idstatusoperacao: 0, descricaostatusoperacao: , sigla: , mascara: , sequencia: 0, nome: , "
                "bufferinfinalizado: 0, idlotebufferin: 0, identificacaolote: , idarmazem: 0, qtdunits: 0, "
                "saldosobra: 0, capacidade: 0, idtipospreader: 0, operavelporponte: 0, ip: , tipospreader: , "
                "porcentagemquebra: 0, isheaparea: null, isrestrito: null)"_s);
        textRow("empty Unit", u"Unit"_s, "{}",
                u"Unit(id: 0, codigobarra: , status: , idproduto: 0, idnfxml: 0, idblocodescarga: 0, dtdescarga: , "
                "idnfitens: 0, dtadd: , useradd: , dtupd: , userupd: , dtdel: , userdel: , ativo: 0, idlote: 0, "
                "iditemembarque: 0, dtembarque: , leu: )"_s);
        // The fields of UnitsNF are texts apart from the id, so a missing idproduto prints as
        // nothing, where Unit prints 0. The escaped quotes are decoded on reading and printed
        // bare.
        textRow("UnitsNF", u"UnitsNF"_s, "{\"id\":1,\"codigobarra\":\"\\\"A\\\"\",\"ativo\":\"1\"}",
                u"UnitsNF(id: 1, codigobarra: \"A\", status: , idproduto: , idnfxml: , idblocodescarga: , "
                "dtdescarga: , idnfitens: , dtadd: , useradd: , dtupd: , userupd: , dtdel: , userdel: , ativo: 1)"_s);
        textRow("Produto", u"Produto"_s, fixture(u"records/produto.json"_s),
                u"Produto(id: 3, descricao: Celulose fardo, sigla: CEL, altura: 120, largura: 80, comprimento: 150, "
                "peso: 1250, codigo: CEL-01, tipo: FARDO)"_s);
        textRow("ModalModel without parentheses", u"ModalModel"_s, R"({"id":2,"descricao":"FERROVIARIO"})",
                u"ModalModel id: 2, descricao: FERROVIARIO"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesByValue()
    {
        const QByteArray blocoJson = fixture(u"records/bloco.json"_s);
        const Bloco a = Bloco::fromJson(view(blocoJson));
        const Bloco b = Bloco::fromJson(view(blocoJson));
        QCOMPARE(a, b);
        QCOMPARE(a.hashCode(), b.hashCode());
        // Equality respects case. The fixture's descricao must contain a lower-case letter, or
        // toUpper would change nothing and this check would fail.
        Bloco otherCase = a;
        otherCase.descricao = otherCase.descricao.toUpper();
        QVERIFY(a != otherCase);
        QCOMPARE(QSet<Bloco>({a, b, otherCase}).size(), 2);

        const QByteArray unitJson = fixture(u"records/unit.json"_s);
        Unit otherReader = Unit::fromJson(view(unitJson));
        QCOMPARE(otherReader, Unit::fromJson(view(unitJson)));
        // The reader's name counts in equality like the other fields, so two readings of one unit
        // by different people are different values.
        otherReader.leu = u"joao"_s;
        QVERIFY(otherReader != Unit::fromJson(view(unitJson)));

        // Reading an empty map and default construction must agree, so a changed member default
        // has to be matched by the neutral value used in reading.
        QCOMPARE(Produto::fromMap(Json::object()), Produto{});
        // A real without a fraction is accepted for an integer: 2.0 reads as 2. The parentheses
        // around the braced value are needed because the preprocessor would otherwise split the
        // macro's arguments at the commas inside the braces.
        QCOMPARE(ModalModel::fromJson(R"({"id":2.0,"descricao":"X"})"), (ModalModel{.id = 2, .descricao = u"X"_s}));
        QVERIFY(ModalModel::fromJson(R"({"id":2,"descricao":"X"})") != (ModalModel{.id = 2, .descricao = u"x"_s}));

        // Read from an empty map a type holds no values; that is not the screen's "no type chosen".
        const TipoOperacao nothing = TipoOperacao::fromMap(Json::object());
        // Zero and empty texts are values in this type, so a record filled with them differs from
        // one that holds none.
        const TipoOperacao noneChosen{.id = 0, .descricao = u""_s, .useradd = u""_s, .dtadd = u""_s};
        QVERIFY(nothing != noneChosen);
        // With no values on either side the two are equal, and the hashes must agree as well for
        // sets and hash tables to work.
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
        // The direct text writer and the way through a JSON value must give the same bytes, so a
        // change in one has to be carried to the other.
        QCOMPARE(QByteArray::fromStdString(record::listToJsonText(units)),
                 QByteArray::fromStdString(wire::dump(record::toJsonValue(units))));
        // Five ways to fail, each of which throws instead of returning the good part: an id sent
        // as text, an element that is no object, an object where the list should be, text after
        // the closing bracket, and a list nested in the list.
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<Unit>(R"([{"id":1},{"id":"2"}])"));
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<Unit>(R"([{"id":1},7])"));
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<Unit>(R"({"id":1})"));
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<Unit>(R"([{"id":1}] x)"));
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<Unit>(R"([[{"id":1}]])"));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestCargoRecords)
#include "tst_cargo_records.moc"
