// The unit lookup records: round trips, each field by its rule, text forms and equality, and the product
// details built by hand as the REST client does on a failed lookup.
#include "Interfaces/consulta_unit.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Shared by the registry and comparesByValue, so changing a value here also means changing the
// hand-built record it is compared with.
const Json detalhes = {{"idproduto", 3}, {"descricao", "Celulose fardo"}, {"sigla", "CEL"}};

// Dates stay the server's text, whatever their form.
Registry registry()
{
    // Both records fill a missing key with 0 or an empty text, and no key is held to a rule of its
    // own.
    return {
        {u"ConsultaUnit"_s, caseOf<ConsultaUnit>(fixtureJson(u"records/consulta_unit.json"_s), lenient)},
        {u"DetalhesUnit"_s, caseOf<DetalhesUnit>(detalhes, lenient)},
    };
}

} // namespace

class TestUnitLookupRecords : public RecordCases
{
    Q_OBJECT

public:
    TestUnitLookupRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // Only porao, tier and sequencia are numbers and fall back to 0. The receipt time is a
        // text like the others, so it comes out as "" and not as null.
        writeBackRow(
            "ConsultaUnit from an empty object", u"ConsultaUnit"_s, "{}",
            "{\"unit\":\"\",\"material\":\"\",\"blocodescarga\":\"\",\"status\":\"\",\"nf\":\"\",\"viagem\":\"\","
            "\"veiculo\":\"\",\"recebimento\":\"\",\"posicao\":\"\",\"bloqueada\":\"\",\"navio\":\"\",\"porao\":0,"
            "\"tier\":0,\"sequencia\":0,\"remessa\":\"\",\"embarque\":\"\",\"tiponaoconformidade\":\"\"}");
        // Two keys are sent as null and sigla is not sent at all; both ways end in the same
        // defaults.
        writeBackRow("DetalhesUnit of nulls", u"DetalhesUnit"_s, "{\"idproduto\":null,\"descricao\":null}",
                     "{\"idproduto\":0,\"descricao\":\"\",\"sigla\":\"\"}");
    }

private Q_SLOTS:
    void printsTextForm()
    {
        DROMIK_COMPARE_TEXT(
            ConsultaUnit::fromJson(view(fixture(u"records/consulta_unit.json"_s))).toString(),
            u"ConsultaUnit(unit: 7891000100103, material: Celulose fardo, blocodescarga: Armazém 1, "
            "status: ARMAZENADA, nf: 000123456-1, viagem: V-912, veiculo: ABC1D23, "
            "recebimento: 2024-03-01T11:20:44, posicao: A1-Q03-T2, bloqueada: NÃO, navio: , porao: 0, tier: 0, "
            "sequencia: 0, remessa: , embarque: , tiponaoconformidade: )"_s);
        // The parentheses around the braced record keep the preprocessor from splitting the
        // macro's arguments at the commas inside the braces. The abbreviation is left unset and
        // prints as nothing after its label.
        DROMIK_COMPARE_TEXT((DetalhesUnit{.idproduto = 0, .descricao = u"Erro ao buscar dados da unit."_s}).toString(),
                            u"DetalhesUnit(idproduto: 0, descricao: Erro ao buscar dados da unit., sigla: )"_s);
    }

    void comparesByValue()
    {
        // The lookup sheet starts from the default record, which is the one read from nothing.
        QCOMPARE(ConsultaUnit::fromMap(Json::object()), ConsultaUnit{});
        // Equality alone is not enough: equal records must give the same hash to work as keys.
        QCOMPARE(ConsultaUnit::fromMap(Json::object()).hashCode(), ConsultaUnit{}.hashCode());

        // The reference for the checks below, each of which changes a single key: a letter's case,
        // a number, and the last field of the record.
        const ConsultaUnit read = ConsultaUnit::fromMap(valid(u"ConsultaUnit"_s));
        QCOMPARE(ConsultaUnit::fromMap(valid(u"ConsultaUnit"_s)), read);
        QVERIFY(ConsultaUnit::fromMap(withKey(valid(u"ConsultaUnit"_s), u"material"_s, u"\"celulose fardo\""_s))
                != read);
        QVERIFY(ConsultaUnit::fromMap(withKey(valid(u"ConsultaUnit"_s), u"sequencia"_s, u"1"_s)) != read);
        QVERIFY(ConsultaUnit::fromMap(withKey(valid(u"ConsultaUnit"_s), u"tiponaoconformidade"_s, u"\"X\""_s)) != read);

        // Built by hand from its three fields, as on a failed lookup, it equals the one read.
        const DetalhesUnit built{.idproduto = 3, .descricao = u"Celulose fardo"_s, .sigla = u"CEL"_s};
        QCOMPARE(DetalhesUnit::fromMap(detalhes), built);
        QCOMPARE(DetalhesUnit::fromMap(detalhes).hashCode(), built.hashCode());
        QVERIFY((DetalhesUnit{.idproduto = 3, .descricao = u"Celulose fardo"_s, .sigla = u"cel"_s}) != built);
        QVERIFY((DetalhesUnit{.idproduto = 4, .descricao = u"Celulose fardo"_s, .sigla = u"CEL"_s}) != built);
        // Three records go in and two stay: the built one and the one read are equal and collapse,
        // and the empty one remains. This needs hash and equality to agree.
        QCOMPARE(QSet<DetalhesUnit>({built, DetalhesUnit::fromMap(detalhes), DetalhesUnit{}}).size(), 2);
    }

    void readsTheLookupReply()
    {
        // The second unit has only its code, which is enough because missing keys take their
        // defaults.
        const QByteArray reply = "[" + fixture(u"records/consulta_unit.json"_s) + ",{\"unit\":\"7891000100110\"}]";
        const QList<ConsultaUnit> units = record::listFromJsonText<ConsultaUnit>(view(reply));
        QCOMPARE(units.size(), 2);
        QCOMPARE(units[0].material, u"Celulose fardo"_s);
        QCOMPARE(units[1].unit, u"7891000100110"_s);
        // The first item is fine and the second sends porao as the text "2". One bad item fails
        // the whole list, so the caller never gets a partial one.
        QVERIFY_THROWS_EXCEPTION(RecordError,
                                 (void)record::listFromJsonText<ConsultaUnit>("[{\"unit\":\"1\"},{\"porao\":\"2\"}]"));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestUnitLookupRecords)
#include "tst_unit_lookup_records.moc"
