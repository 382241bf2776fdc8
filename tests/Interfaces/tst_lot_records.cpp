// The lot, tier, sub-bay, destination and sub-bay suggestion records: byte-exact round trips, each field by its
// rule and the readings of their own (a quantity sent as an empty text, a product that may be missing, a degree
// that defaults to 1), text forms (with their odd labels, separators and field choices) and equality.
#include "Interfaces/lote.h"
#include "Interfaces/sub_bloco_destino.h"
#include "Interfaces/sub_vao_model.h"
#include "Interfaces/sugestao_sub_vao.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Builds the table of cases by type name; the rows further down use the same names to pick a type.
// An entry holds one sample, the reading rule for its keys (plain, required or lenient) and,
// through reads(), the keys that depart from it. The keys marked ownRule (qtdcarga, produto,
// grauCompatibilidade) have their outcomes spelled out row by row in readsKeysAsSent_data.
Registry registry()
{
    // The nested records take their samples from these two fixtures: Lotetier from the first tier
    // of the lot, ProdutoVao from the sub-bay's product. Editing a fixture therefore changes two
    // cases at once. The lot needs at least two tiers, since later tests index the second one.
    const Json lote = fixtureJson(u"records/lote.json"_s);
    const Json subVao = fixtureJson(u"records/sub_vao_model.json"_s);
    return {
        {u"Lote"_s,
         caseOf<Lote>(lote, plain).reads("lotetier", u"list of records"_s).reads("lotecarga", u"raw list"_s)},
        {u"Lotetier"_s,
         caseOf<Lotetier>(lote.at("lotetier").at(0), required)
             .reads("nomequadrainicial", u"nullable text"_s)
             .reads("nomequadrafinal", u"nullable text"_s)},
        {u"SubVaoModel"_s, caseOf<SubVaoModel>(subVao, required).reads("qtdcarga", ownRule).reads("produto", ownRule)},
        {u"ProdutoVao"_s, caseOf<ProdutoVao>(subVao.at("produto"), required)},
        {u"SubBlocoDestinoCargaSolta"_s,
         caseOf<SubBlocoDestinoCargaSolta>({{"id", 9},
                                            {"idbloco", 12},
                                            {"nome", "SV-03 Celulose"},
                                            {"idsubbloco", 61},
                                            {"subbloco", "SV-03"},
                                            {"idproduto", 3},
                                            {"siglaproduto", "CEL"}},
                                           lenient)},
        {u"SubBlocoDestino"_s,
         caseOf<SubBlocoDestino>({{"idbloco", 12},
                                  {"bloco", "Vão 12"},
                                  {"idsubbloco", 61},
                                  {"subbloco", "SV-03"},
                                  {"idproduto", 3},
                                  {"siglaproduto", "CEL"}},
                                 lenient)},
        {u"SugestaoSubVao"_s,
         caseOf<SugestaoSubVao>(fixtureJson(u"records/sugestao_sub_vao.json"_s), lenient)
             .reads("capacidade", u"number"_s)
             .reads("ocupado", u"number"_s)
             .reads("ocupadoBloco", u"number"_s)
             .reads("compativel", u"1-flag"_s)
             .reads("matchProduto", u"1-flag"_s)
             .reads("matchLote", u"1-flag"_s)
             .reads("seguroProdutoRestrito", u"1-flag"_s)
             .reads("superlotado", u"1-flag"_s)
             .reads("grauCompatibilidade", ownRule)},
    };
}

// What a lot without data writes: every key is present, numbers as 0, texts as "" and both lists
// as [] rather than null. The comparison is by bytes, so a new field or another key order in Lote
// must be repeated here. Both the write-back row and emptyValues use it.
const QByteArray emptyLoteJson
    = "{\"id\":0,\"descricao\":\"\",\"idtipooperacao\":0,\"descricaotipooperacao\":\"\",\"idstatusoperacao\":0,"
      "\"descricaostatusoperacao\":\"\",\"identificacao\":\"\",\"idbloco\":0,\"nomebloco\":\"\",\"idmodal\":0,"
      "\"nomemodal\":\"\",\"idviagem\":0,\"numviagem\":\"\",\"idembarque\":0,\"numeroviagem\":\"\",\"idproduto\":0,"
      "\"codigoproduto\":\"\",\"descricaoproduto\":\"\",\"lotetier\":[],\"lotecarga\":[],\"qtdunits\":0,"
      "\"qtdposicoes\":0,\"generico\":0}";

// Kept as QString because the key rows expect text; the byte comparisons convert it with toUtf8().
const QString emptyProduto = u"{\"id\":0,\"descricao\":\"\",\"codigo\":\"\",\"sigla\":\"\"}"_s;

} // namespace

// Qt Test pairs a slot with the one of the same name plus _data, and runs the slot once for each
// row the latter adds. The slots here mostly supply rows, while the checks come from RecordCases.
class TestLotRecords : public RecordCases
{
    Q_OBJECT

public:
    // The registry is built while the object is constructed, so the fixtures are read before the
    // first test slot runs.
    TestLotRecords()
        : RecordCases(registry())
    { }

protected:
    // Rows whose output differs from their input, which a round trip of a complete sample cannot
    // show. In the SugestaoSubVao row 12.0 stays 12.0 and 3 stays 3, the flags 1 and 0 become true
    // and false, and the missing grauCompatibilidade is written as 1 where other missing numbers
    // become 0.
    void addWriteBackRows() override
    {
        writeBackRow("Lote from an empty object", u"Lote"_s, "{}", emptyLoteJson);
        // Only qtdcarga and produto may be left out of a sub-bay. They come back as 0 and as a
        // whole empty product, not as null or as missing keys.
        writeBackRow("SubVaoModel without produto", u"SubVaoModel"_s,
                     "{\"id\":1,\"nome\":\"A\",\"descricao\":\"B\",\"idbloco\":2}",
                     "{\"id\":1,\"nome\":\"A\",\"descricao\":\"B\",\"idbloco\":2,\"qtdcarga\":0,\"produto\":"
                         + emptyProduto.toUtf8() + '}');
        // Flags sent as numbers are written as booleans; numbers keep their integer or real form.
        writeBackRow("SugestaoSubVao flags as numbers", u"SugestaoSubVao"_s,
                     "{\"capacidade\":12.0,\"ocupado\":3,\"compativel\":1,\"matchLote\":0}",
                     "{\"idSubVao\":0,\"subVao\":\"\",\"idBloco\":0,\"vao\":\"\",\"capacidade\":12.0,\"ocupado\":3,"
                     "\"ocupadoBloco\":0,\"idProdutoSub\":0,\"loteSub\":\"\",\"lotesSub\":\"\",\"compativel\":true,"
                     "\"grauCompatibilidade\":1,\"codigoCompatibilidade\":0,\"matchProduto\":false,"
                     "\"matchLote\":false,\"seguroProdutoRestrito\":false,\"superlotado\":false}");
    }

private Q_SLOTS:
    // The value column holds JSON text, so a text value carries its own quotes: "\"4\"" sends the
    // text 4, while "4" would send a number. The last column is the value expected after reading,
    // or fails when the record must be refused.
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        // The two quadra names are missing as well, but those are nullable; nometier is the key
        // that makes the tier, and with it the whole lot, fail.
        keyRow("Lote lotetier with a tier lacking nometier", u"Lote"_s, u"lotetier"_s,
               u"[{\"id\":1,\"idlote\":2,\"idtier\":3,\"sequenciatier\":4,\"idquadrainicial\":5,\"seqquadrainicial\":6,"
               "\"idquadrafinal\":7,\"seqquadrafinal\":8}]"_s,
               fails);

        // A sub-bay without cargo comes with an empty text.
        const QString subVao = u"SubVaoModel"_s;
        // Only the text of length zero stands for 0. It is a case of its own and no general
        // conversion from text, as the rows for "4" and " " show by failing.
        keyRow("SubVaoModel qtdcarga empty text", subVao, u"qtdcarga"_s, u"\"\""_s, u"0"_s);
        keyRow("SubVaoModel qtdcarga 4.8", subVao, u"qtdcarga"_s, u"4.8"_s, u"4"_s);
        // Fractions are cut towards zero: -4.8 gives -4, where rounding down would give -5.
        keyRow("SubVaoModel qtdcarga -4.8", subVao, u"qtdcarga"_s, u"-4.8"_s, u"-4"_s);
        keyRow("SubVaoModel qtdcarga null", subVao, u"qtdcarga"_s, u"null"_s, u"0"_s);
        keyRow("SubVaoModel qtdcarga missing", subVao, u"qtdcarga"_s, absent, u"0"_s);
        keyRow("SubVaoModel qtdcarga digits", subVao, u"qtdcarga"_s, u"\"4\""_s, fails);
        keyRow("SubVaoModel qtdcarga blank", subVao, u"qtdcarga"_s, u"\" \""_s, fails);
        // A boolean is not taken as 1 or 0 here, although the flags of SugestaoSubVao accept
        // numbers the other way round.
        keyRow("SubVaoModel qtdcarga boolean", subVao, u"qtdcarga"_s, u"true"_s, fails);
        // A sub-bay without product holds the empty one, which cannot itself be read from an empty map.
        keyRow("SubVaoModel produto missing", subVao, u"produto"_s, absent, emptyProduto);
        keyRow("SubVaoModel produto null", subVao, u"produto"_s, u"null"_s, emptyProduto);
        // An empty array is neither missing nor null, so it does not count as "no product".
        keyRow("SubVaoModel produto an array", subVao, u"produto"_s, u"[]"_s, fails);
        // Once an object is sent it must be a complete product; only a missing key or null leads
        // to the empty one.
        keyRow("SubVaoModel produto empty object", subVao, u"produto"_s, u"{}"_s, fails);

        // A suggestion without its degree of compatibility has degree 1.
        const QString sugestao = u"SugestaoSubVao"_s;
        keyRow("SugestaoSubVao grauCompatibilidade missing", sugestao, u"grauCompatibilidade"_s, absent, u"1"_s);
        keyRow("SugestaoSubVao grauCompatibilidade null", sugestao, u"grauCompatibilidade"_s, u"null"_s, u"1"_s);
        // A degree of 0 that was sent is kept. The default of 1 depends on the key being missing
        // or null, not on the value being zero.
        keyRow("SugestaoSubVao grauCompatibilidade 0", sugestao, u"grauCompatibilidade"_s, u"0"_s, u"0"_s);
        keyRow("SugestaoSubVao grauCompatibilidade 2.7", sugestao, u"grauCompatibilidade"_s, u"2.7"_s, u"2"_s);
        // Being lenient about missing keys does not extend to wrong types: a number sent as text
        // is still refused.
        keyRow("SugestaoSubVao grauCompatibilidade text", sugestao, u"grauCompatibilidade"_s, u"\"2\""_s, fails);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    // Checks that one wrong value deep inside a list refuses the whole list, and that the message
    // leads to the place.
    void aBadTierFailsTheWholeList()
    {
        Json lots = Json::array({valid(u"Lote"_s), valid(u"Lote"_s)});
        // Shows that the untouched list can be read, so the failure below can only come from the
        // one changed value.
        QCOMPARE(record::listFromJsonText<Lote>(wire::dump(lots)).size(), 2);
        // Indexes start at 0: this is the second tier of the second lot, and both appear as [1] in
        // the message.
        lots[1]["lotetier"][1]["idquadrafinal"] = "812";
        try {
            (void)record::listFromJsonText<Lote>(wire::dump(lots));
            // Without this line a read that raised nothing would let the test pass.
            QFAIL("a lot with a bad tier must fail the list");
        } catch (const RecordError &error) {
            // The path runs from the outside in: index in the list, record and key, index of the
            // tier, tier key, and then the reason.
            QCOMPARE(QString::fromUtf8(error.what()),
                     u"[1]: Lote.lotetier: [1]: Lotetier.idquadrafinal: expected a number, got a text"_s);
        }
    }

    // The expected texts are written out in full, because labels, separators and the choice of
    // fields differ from the JSON form and between records.
    void printsTextForm_data()
    {
        addTextColumns();
        // Shows how gaps print. A missing plain text leaves nothing after its label, while the
        // missing nullable nomequadrainicial prints null. Raw cargo prints without quotes around
        // keys or texts, and its null stays visible.
        textRow("Lote with a tier and raw cargo", u"Lote"_s,
                "{\"id\":44,\"descricao\":\"Lote 44\",\"lotetier\":[{\"id\":1,\"idlote\":44,\"idtier\":2,"
                "\"sequenciatier\":2,\"nometier\":\"T2\",\"idquadrainicial\":5,\"seqquadrainicial\":1,"
                "\"idquadrafinal\":9,\"seqquadrafinal\":5,\"nomequadrafinal\":\"Q05\"}],"
                "\"lotecarga\":[{\"idcarga\":7,\"obs\":null},\"solto\"],\"qtdposicoes\":120}",
                u"Lote(id: 44, descricao: Lote 44, idtipooperacao: 0, descricaotipooperacao: , idstatusoperacao: 0, "
                "descricaostatusoperacao: , identificacao: , idbloco: 0, nomebloco: , idmodal: 0, nomemodal: , "
                "idviagem: 0, numviagem: , idembarque: 0, numeroviagem: , idproduto: 0, codigoproduto: , "
                "descricaoproduto: , lotetier: [Lotetier(id: 1, idlote: 44, idtier: 2, sequenciatier: 2, "
                "nometier: T2, idquadrainicial: 5, seqquadrainicial: 1, nomequadrainicial: null, idquadrafinal: 9, "
                "seqquadrafinal: 5, nomequadrafinal: Q05)], lotecarga: [{idcarga: 7, obs: null}, solto], "
                "qtdunits: 0, qtdposicoes: 120, generico: 0)"_s);
        // The nested label is Produto, although the type is registered as ProdutoVao.
        textRow("SubVaoModel with the empty product", u"SubVaoModel"_s,
                "{\"id\":61,\"nome\":\"SV-03\",\"descricao\":\"Subvão 3\",\"idbloco\":12,\"qtdcarga\":\"\"}",
                u"SubVaoModel(id: 61, nome: SV-03, descricao: Subvão 3, idbloco: 12, qtdcarga: 0, "
                "produto: Produto(id: 0, descricao: , codigo: , sigla: ))"_s);
        // Quotes inside a value are printed as they are, without escaping, so this text form
        // cannot be parsed back reliably.
        textRow("SubVaoModel with its product", u"SubVaoModel"_s, fixture(u"records/sub_vao_model.json"_s),
                u"SubVaoModel(id: 61, nome: SV-03, descricao: Subvão 3 \"norte\", idbloco: 12, qtdcarga: 140, "
                "produto: Produto(id: 3, descricao: Celulose fardo, codigo: CEL-01, sigla: CEL))"_s);
        // Only the separator after the id is " ,"; a ", " inside a value stays as it is.
        textRow("SubBlocoDestinoCargaSolta", u"SubBlocoDestinoCargaSolta"_s,
                "{\"id\":9,\"idbloco\":12,\"nome\":\"SV-03, norte\",\"idsubbloco\":61,\"subbloco\":\"SV-03\","
                "\"idproduto\":3,\"siglaproduto\":\"CEL\"}",
                u"SubBlocoDestinoCargaSolta(id: 9 ,idbloco: 12, nome: SV-03, norte, idsubbloco: 61, subbloco: SV-03, "
                "idproduto: 3, siglaproduto: CEL)"_s);
        textRow("empty SubBlocoDestinoCargaSolta", u"SubBlocoDestinoCargaSolta"_s, "{}",
                u"SubBlocoDestinoCargaSolta(id: 0 ,idbloco: 0, nome: , idsubbloco: 0, subbloco: , idproduto: 0, "
                "siglaproduto: )"_s);
        // The input is the sample written inline in registry(), so a change there must be repeated
        // in this expected text.
        textRow("SubBlocoDestino", u"SubBlocoDestino"_s, dumped(valid(u"SubBlocoDestino"_s)),
                u"SubBlocoDestino(idbloco: 12, bloco: Vão 12, idsubbloco: 61, subbloco: SV-03, idproduto: 3, "
                "siglaproduto: CEL)"_s);
        // Prints five of the seventeen keys the record writes, with vao ahead of subVao, the
        // reverse of the JSON order.
        textRow("SugestaoSubVao, five fields, vao first", u"SugestaoSubVao"_s,
                fixture(u"records/sugestao_sub_vao.json"_s),
                u"SugestaoSubVao(idSubVao: 61, vao: Vão 12, subVao: SV-03, compativel: true, superlotado: true)"_s);
        // The flag 1.0 counts as true just like 1, and the text shows the boolean, not the number
        // that was sent.
        textRow("SugestaoSubVao with flags as numbers", u"SugestaoSubVao"_s,
                "{\"idSubVao\":5,\"compativel\":1.0,\"superlotado\":0}",
                u"SugestaoSubVao(idSubVao: 5, vao: , subVao: , compativel: true, superlotado: false)"_s);
    }

    void printsTextForm() { checkTextRow(); }

    // Two objects that differ in one key (or not at all), read as the same record.
    void comparesAndHashes_data()
    {
        addComparisonColumns();
        // The arguments are the row name, the type, the key to change, its new JSON value and
        // whether the two records must be equal.
        const auto row = comparisonRow;
        // 44 is the id the sample already has, so nothing changes; with another id in the fixture
        // this row would fail.
        row("Lote read twice", u"Lote"_s, u"id"_s, u"44"_s, true);
        row("Lote descricao in other case", u"Lote"_s, u"descricao"_s, u"\"LOTE 44 - CELULOSE\""_s, false);
        row("Lote generico", u"Lote"_s, u"generico"_s, u"1"_s, false);
        // Swaps the first two tiers: the content is the same, but order counts in the comparison.
        const Json tiers = valid(u"Lote"_s).at("lotetier");
        row("Lote tiers in other order", u"Lote"_s, u"lotetier"_s,
            wire::dumpText(Json::array({tiers.at(1), tiers.at(0)})), false);
        // Raw values compare by number, so 3 and 3.0 are equal even though their JSON text
        // differs.
        row("Lote raw cargo 3 and 3.0", u"Lote"_s, u"lotecarga"_s,
            u"[{\"idcarga\":7,\"peso\":1250.5,\"obs\":null},\"solto\",3.0]"_s, true);
        row("Lote raw cargo shorter", u"Lote"_s, u"lotecarga"_s, u"[{\"idcarga\":7,\"peso\":1250.5,\"obs\":null}]"_s,
            false);
        // A quadra name that was not sent is distinct from an empty one, so the nullable text must
        // not be collapsed to "".
        row("Lotetier absent and empty quadra name", u"Lotetier"_s, u"nomequadrainicial"_s, u"\"\""_s, false);
        row("SubVaoModel product sigla", u"SubVaoModel"_s, u"produto"_s,
            u"{\"id\":3,\"descricao\":\"Celulose fardo\",\"codigo\":\"CEL-01\",\"sigla\":\"cel\"}"_s, false);
        // Equality looks at the value after reading: 140.9 is cut to 140, which is what the sample
        // holds.
        row("SubVaoModel qtdcarga 140.9", u"SubVaoModel"_s, u"qtdcarga"_s, u"140.9"_s, true);
        row("SubBlocoDestinoCargaSolta idsubbloco", u"SubBlocoDestinoCargaSolta"_s, u"idsubbloco"_s, u"62"_s, false);
        row("SubBlocoDestino siglaproduto", u"SubBlocoDestino"_s, u"siglaproduto"_s, u"\"CEL2\""_s, false);
        // This and the next two rows show that vao, superlotado and capacidade play no part in
        // equality, whereas another idSubVao does. Two equal suggestions can thus write different
        // JSON, and == cannot tell that the occupancy has changed.
        row("SugestaoSubVao other vao", u"SugestaoSubVao"_s, u"vao"_s, u"\"Vão 13\""_s, true);
        row("SugestaoSubVao other flags", u"SugestaoSubVao"_s, u"superlotado"_s, u"false"_s, true);
        row("SugestaoSubVao other capacity", u"SugestaoSubVao"_s, u"capacidade"_s, u"10.5"_s, true);
        row("SugestaoSubVao other idSubVao", u"SugestaoSubVao"_s, u"idSubVao"_s, u"62"_s, false);
    }

    // Equal records must also have equal hashes, or QSet and QHash would keep both of them.
    void comparesAndHashes() { checkComparisonRow(); }

    // Ties three forms of "nothing" together: the shared constant, the record read from an empty
    // object and the JSON written from it. A lot has all three; a sub-bay can only be
    // default-constructed.
    void emptyValues()
    {
        const Lote read = Lote::fromMap(Json::object());
        QCOMPARE(read, Lote::empty);
        QCOMPARE(read.hashCode(), Lote::empty.hashCode());
        DROMIK_COMPARE_GOLDEN(Lote::empty.toJson().toUtf8(), emptyLoteJson);
        // Guards against an equality that is true for everything, which the comparisons above
        // would not notice.
        QVERIFY(Lote::fromJson(view(fixture(u"records/lote.json"_s))) != Lote::empty);
        // The set needs both the hash and the equality to agree before it folds the two values
        // into one.
        QCOMPARE(QSet<Lote>({Lote::empty, read}).size(), 1);

        // The screens' "no sub-bay chosen" cannot be read from an empty map, but writes a whole empty product.
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)SubVaoModel::fromMap(Json::object()));
        // Unlike reading, writing a default-constructed sub-bay works and yields every key, with
        // the product nested as a full object.
        DROMIK_COMPARE_GOLDEN(SubVaoModel{}.toJson().toUtf8(),
                              (u"{\"id\":0,\"nome\":\"\",\"descricao\":\"\",\"idbloco\":0,\"qtdcarga\":0,\"produto\":"_s
                               + emptyProduto + u'}')
                                  .toUtf8());
        const SubVaoModel chosen = SubVaoModel::fromJson(view(fixture(u"records/sub_vao_model.json"_s)));
        QVERIFY(chosen != SubVaoModel{});
        SubVaoModel withoutProduct = chosen;
        // Only the product is reset; id, name and the rest still match, so the inequality below
        // must come from the nested record.
        withoutProduct.produto = {};
        QVERIFY(withoutProduct != chosen);
    }
};

// Supplies main() for a test without a GUI. The .moc include after it has to stay, because a
// Q_OBJECT class declared in a source file needs its generated code in that same file.
DROMIK_TEST_GUILESS_MAIN(TestLotRecords)
#include "tst_lot_records.moc"
