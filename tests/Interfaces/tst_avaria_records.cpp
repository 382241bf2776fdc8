// The damage catalogues, the break-bulk sub-bay with its product and the two damage requests: byte-exact
// round trips, each field by its rule, text forms with their odd labels, equality and the requests' written
// keys.
#include "Interfaces/avaria.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Both the ProdutoCargaSolta case and the product nested in AvariaCargaSoltas use this object, so
// a change here moves both. The product part of the text row and the product codigo comparison row
// spell its values out by hand and have to follow. The quotes in descricao take each round trip
// through JSON escaping.
const Json produto = {{"id", 5}, {"descricao", "Bobina \"larga\""}, {"sigla", "BOB"}, {"codigo", "BOB-01"}};

Registry registry()
{
    // The names on the left are what the rows further down look records up by. A record's defaults
    // cover its plain fields and reads() marks the exceptions: modalidade may be missing although
    // the rest of ResponsavelAvaria is required, and a product must have its id although its texts
    // are lenient.
    return {
        {u"TipoAvaria"_s, caseOf<TipoAvaria>({{"id", 2}, {"descricao", "Amassado"}}, required)},
        {u"TipoNaoConformidade"_s,
         caseOf<TipoNaoConformidade>({{"id", 4}, {"descricao", "Lacre rompido"}, {"codigonc", "NC-04"}}, lenient)},
        {u"TipoNivelAvaria"_s,
         caseOf<TipoNivelAvaria>(
             {{"id", 1}, {"descricao", "Leve"}, {"useradd", "admin"}, {"dtadd", "2026-01-02T03:04:05"}}, nullable)},
        {u"ResponsavelAvaria"_s,
         caseOf<ResponsavelAvaria>({{"id", 3},
                                    {"responsavel", "Armador"},
                                    {"descricao", "Armador do navio"},
                                    {"sigla", "ARM"},
                                    {"modalidade", "Marítimo"}},
                                   required)
             .reads("modalidade", u"text"_s)},
        {u"ProdutoCargaSolta"_s, caseOf<ProdutoCargaSolta>(produto, lenient).reads("id", u"required integer"_s)},
        {u"AvariaCargaSoltas"_s,
         caseOf<AvariaCargaSoltas>({{"id", 61},
                                    {"descricao", "Subvão 3"},
                                    {"nome", "SV-03"},
                                    {"idbloco", 12},
                                    {"qtdcarga", 140},
                                    {"produto", produto}},
                                   required)
             .reads("descricao", u"text"_s)
             .reads("nome", u"text"_s)
             .reads("produto", u"required record"_s)},
    };
}

AvariaUnit bayDamage()
{
    // The values are positional, so they must keep the order in which AvariaUnit declares its
    // fields. The ids 0, 2, 3 and 4 all differ, so two of them swapped would show in the golden
    // body. The first field and the last five are left without a value.
    return AvariaUnit{std::nullopt,
                      0,
                      u"ABCU1234567"_s,
                      2,
                      3,
                      4,
                      false,
                      u"joana"_s,
                      u"2026-12-14T10:20:30"_s,
                      std::nullopt,
                      std::nullopt,
                      std::nullopt,
                      std::nullopt,
                      std::nullopt};
}

DromikAvariaUnitCargaSolta cargaSolta()
{
    // All eight numbers differ, so a field written under another's key changes the golden body.
    // The closing 0 shows that a zero idtiponivelavaria is still written.
    return DromikAvariaUnitCargaSolta{12, 4, 3, 61, 90, u"joana"_s, u"2026-12-14T10:20:30"_s, 91, 7, 0};
}

} // namespace

// The two requests are built in code and are not in the registry, so the inherited checks never
// reach them; avariaUnitWritesEveryKey and cargaSoltaRequest cover them instead.
class TestAvariaRecords : public RecordCases
{
    Q_OBJECT

public:
    TestAvariaRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // Under the lenient defaults a missing id becomes 0 and a missing text becomes "", so an
        // empty object still writes all its keys.
        writeBackRow("TipoNaoConformidade from an empty object", u"TipoNaoConformidade"_s, "{}",
                     "{\"id\":0,\"descricao\":\"\",\"codigonc\":\"\"}");
        // Under the nullable defaults missing stays absent, yet each key is written, with null as
        // its value.
        writeBackRow("TipoNivelAvaria from an empty object", u"TipoNivelAvaria"_s, "{}",
                     "{\"id\":null,\"descricao\":null,\"useradd\":null,\"dtadd\":null}");
        // The id is the one product key that must be there; the product's texts and the bay's own
        // descricao and nome fall back to "". The keys come out in the record's order.
        writeBackRow("AvariaCargaSoltas with a product of only an id", u"AvariaCargaSoltas"_s,
                     "{\"id\":1,\"idbloco\":2,\"qtdcarga\":3,\"produto\":{\"id\":5}}",
                     "{\"id\":1,\"descricao\":\"\",\"nome\":\"\",\"idbloco\":2,\"qtdcarga\":3,\"produto\":"
                     "{\"id\":5,\"descricao\":\"\",\"sigla\":\"\",\"codigo\":\"\"}}");
        // The output follows the record's key order, not the input's. The id 9.7 is cut to 9, and
        // modalidade may be missing because it reads by the text rule.
        writeBackRow("ResponsavelAvaria keys in another order", u"ResponsavelAvaria"_s,
                     "{\"sigla\":\"S\",\"descricao\":\"D\",\"responsavel\":\"R\",\"id\":9.7}",
                     "{\"id\":9,\"responsavel\":\"R\",\"descricao\":\"D\",\"sigla\":\"S\",\"modalidade\":\"\"}");
    }

private Q_SLOTS:
    void readsKeysAsSent_data()
    {
        // The columns have to exist before the first row is added.
        addKeyColumns();
        // An empty object is present but lacks the id the product requires, so reading the whole
        // bay throws.
        keyRow("AvariaCargaSoltas produto empty object", u"AvariaCargaSoltas"_s, u"produto"_s, u"{}"_s, fails);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void aBadElementFailsTheWholeList()
    {
        // The intact list is read first, giving 2 elements, so the later throw can only come from
        // the id erased in the second one's product. The good first element does not save the
        // list.
        Json list = Json::array({valid(u"AvariaCargaSoltas"_s), valid(u"AvariaCargaSoltas"_s)});
        QCOMPARE(record::listFromJsonText<AvariaCargaSoltas>(wire::dump(list)).size(), 2);
        list[1]["produto"].erase("id");
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)record::listFromJsonText<AvariaCargaSoltas>(wire::dump(list)));
    }

    void printsTextForm_data()
    {
        addTextColumns();
        // The input is the record's valid object from the registry, so each expected text must
        // match the values given there.
        const auto row = [this](const char *name, const QString &record, const QString &text) {
            textRow(name, record, dumped(valid(record)), text);
        };
        // The label is part of the expected text and need not match the type name: here it has a
        // small a, and the product inside a bay prints as Produto.
        row("TipoAvaria", u"TipoAvaria"_s, u"Tipoavaria(id: 2, descricao: Amassado)"_s);
        row("TipoNaoConformidade", u"TipoNaoConformidade"_s,
            u"TipoNaoConformidade(id: 4, descricao: Lacre rompido, codigonc: NC-04)"_s);
        row("ResponsavelAvaria", u"ResponsavelAvaria"_s,
            u"Responsavelavaria(id: 3, responsavel: Armador, descricao: Armador do navio, sigla: ARM, "
            "modalidade: Marítimo)"_s);
        // Unlike in JSON, the quotes in the product's descricao are printed without a backslash.
        row("AvariaCargaSoltas with its product", u"AvariaCargaSoltas"_s,
            u"AvariaCargaSolta(id: 61, descricao: Subvão 3, nome: SV-03, idbloco: 12, qtdcarga: 140, "
            "produto: Produto(id: 5, descricao: Bobina \"larga\", sigla: BOB, codigo: BOB-01))"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        // comparisonRow is static and not overloaded, so a plain function pointer can hold it.
        const auto row = comparisonRow;
        // 2.4 is cut to 2, the id of the valid object, so both read as the same record.
        row("TipoAvaria read twice", u"TipoAvaria"_s, u"id"_s, u"2.4"_s, true);
        row("TipoAvaria descricao case", u"TipoAvaria"_s, u"descricao"_s, u"\"amassado\""_s, false);
        row("TipoNaoConformidade codigonc", u"TipoNaoConformidade"_s, u"codigonc"_s, u"\"NC-05\""_s, false);
        row("TipoNivelAvaria absent and empty dtadd", u"TipoNivelAvaria"_s, u"dtadd"_s, u"\"\""_s, false);
        row("TipoNivelAvaria absent and 0 id", u"TipoNivelAvaria"_s, u"id"_s, u"null"_s, false);
        row("TipoNivelAvaria read twice", u"TipoNivelAvaria"_s, u"id"_s, u"1"_s, true);
        row("ResponsavelAvaria modalidade", u"ResponsavelAvaria"_s, u"modalidade"_s, u"\"Rodo\""_s, false);
        row("ProdutoCargaSolta sigla", u"ProdutoCargaSolta"_s, u"sigla"_s, u"\"bob\""_s, false);
        // 140.9 is cut to 140, not rounded to 141, so the two records are equal.
        row("AvariaCargaSoltas read twice", u"AvariaCargaSoltas"_s, u"qtdcarga"_s, u"140.9"_s, true);
        // Only codigo differs from the shared product, so equality has to look inside the nested
        // record.
        row("AvariaCargaSoltas product codigo", u"AvariaCargaSoltas"_s, u"produto"_s,
            u"{\"id\":5,\"descricao\":\"Bobina \\\"larga\\\"\",\"sigla\":\"BOB\",\"codigo\":\"BOB-02\"}"_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    void theScreensNoChoice()
    {
        const TipoNivelAvaria read = TipoNivelAvaria::fromMap(Json::object());
        // Here every field holds a value, 0 or "", while the record read from an empty object
        // holds none, so the two must differ.
        const TipoNivelAvaria noChoice{0, u""_s, u""_s, u""_s};
        QVERIFY(read != noChoice);
        QCOMPARE(read, TipoNivelAvaria{});
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments. Required fields may be 0 or "" as long as they are present.
        QCOMPARE(TipoAvaria::fromMap(Json{{"id", 0}, {"descricao", ""}}), (TipoAvaria{0, u""_s}));
        // The set shrinks to one element only if the default record and the one read from an empty
        // object are equal and also hash alike.
        QCOMPARE(
            QSet<TipoNaoConformidade>({TipoNaoConformidade{}, TipoNaoConformidade::fromMap(Json::object())}).size(), 1);
    }

    void avariaUnitWritesEveryKey()
    {
        // Fields without a value are written as null rather than left out.
        DROMIK_COMPARE_GOLDEN(
            bayDamage().toJson().toUtf8(),
            u"{\"idblocorecebimento\":null,\"idsubblocorecebimento\":0,\"codigobarraunit\":\"ABCU1234567\","
            "\"idtipomotivoavaria\":2,\"idresponsavelavaria\":3,\"idnaoconformidadeunit\":4,"
            "\"mudarPosicao\":false,\"usuario\":\"joana\",\"dtavaria\":\"2026-12-14T10:20:30\","
            "\"idtipooperacao\":null,\"idviagem\":null,\"idembarque\":null,\"idtiponivelavaria\":null,"
            "\"observacao\":null}"_s.toUtf8());
        AvariaUnit unitScreen = bayDamage();
        unitScreen.idblocorecebimento = 12;
        unitScreen.mudarPosicao = true;
        unitScreen.idtiponivelavaria = 0;
        unitScreen.observacao = u"canto \"amassado\""_s;
        const Json map = unitScreen.toMap();
        // The cast gives both sides the same type, which QCOMPARE needs.
        QCOMPARE(map.size(), size_t(14));
        QCOMPARE(wire::dumpText(map.at("idblocorecebimento")), u"12"_s);
        QCOMPARE(wire::dumpText(map.at("mudarPosicao")), u"true"_s);
        // A held 0 is written as 0, not null: what counts is whether there is a value, not whether
        // it is zero.
        QCOMPARE(wire::dumpText(map.at("idtiponivelavaria")), u"0"_s);
        QCOMPARE(wire::dumpText(map.at("observacao")), u"\"canto \\\"amassado\\\"\""_s);
        // The text writer and the map writer must give the same bytes.
        QCOMPARE(dumped(map).toStdString(), unitScreen.toJson().toStdString());
        QVERIFY(unitScreen.toString().startsWith(u"AvariaUnit(idblocorecebimento: 12, idsubblocorecebimento: 0, "_s));

        QVERIFY(unitScreen != bayDamage());
        AvariaUnit same = bayDamage();
        QCOMPARE(same, bayDamage());
        QCOMPARE(same.hashCode(), bayDamage().hashCode());
        same.idtiponivelavaria = 0; // no value and 0 differ
        QVERIFY(same != bayDamage());
    }

    void cargaSoltaRequest()
    {
        DROMIK_COMPARE_GOLDEN(
            cargaSolta().toJson().toUtf8(),
            u"{\"idvaoOrigem\":12,\"idnaoconformidade\":4,\"idresponsavelavaria\":3,\"idsubvaoorigem\":61,"
            "\"idvaodestino\":90,\"usuario\":\"joana\",\"dtavaria\":\"2026-12-14T10:20:30\","
            "\"idsubvaodestino\":91,\"quantidadeavariada\":7,\"idtiponivelavaria\":0}"_s.toUtf8());
        DROMIK_COMPARE_TEXT(
            cargaSolta().toString(),
            u"DromikAvariaUnitCargaSolta(idvaoOrigem: 12, idnaoconformidade: 4, idresponsavelavaria: 3, "
            "idsubvaoorigem: 61, idvaodestino: 90, usuario: joana, dtavaria: 2026-12-14T10:20:30, "
            "idsubvaodestino: 91, quantidadeavariada: 7, idtiponivelavaria: 0)"_s);
        DromikAvariaUnitCargaSolta other = cargaSolta();
        QCOMPARE(other, cargaSolta());
        QCOMPARE(qHash(other), qHash(cargaSolta()));
        // A change in one field out of ten is enough to make the requests unequal.
        other.quantidadeavariada = 8;
        QVERIFY(other != cargaSolta());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
DROMIK_TEST_GUILESS_MAIN(TestAvariaRecords)
#include "tst_avaria_records.moc"
