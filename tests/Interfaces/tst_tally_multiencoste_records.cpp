// The multi-berth rail tally's records: the berthing with its wagons (strict integers, wagons absent or a list
// of objects), the positioning with its nested person and crew, read from the upper-case machine keys and
// written to the lower-case ones, a moment that does not read failing the record, the person who closes the
// wagons equal by id, and the stoppage bodies with their shared label and full equality.
#include "Interfaces/encoste_multiencoste.h"
#include "Interfaces/paralisacao_multiencoste.h"
#include "Interfaces/posicionamento_multiencoste.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

// QTest::addColumn and QFETCH carry the update body as a Qt meta-type. The macro has to stand
// outside any namespace, which is why the type is written with its full name, and ahead of the
// first use.
Q_DECLARE_METATYPE(dromik::ParalisacaoMultiencostePutModel)

namespace {

// The first name is the rule for integer fields, the second the one for texts. They hold for a
// record's whole sample unless reads() gives a field a rule of its own.
constexpr Defaults strict{"strict integer", "strict text"};
// Integers under this rule lose their fraction: the person who closes the wagons reads 8.6 as 8,
// as a comparison row below shows.
constexpr Defaults nullableTruncated{"nullable integer", "nullable text"};

// The names are the ones the rows use to pick a record. The two stoppage bodies that are sent have
// no entry, since their tests build the objects themselves.
Registry registry()
{
    // Fields marked ownRule, vagoes and dtposicionamento, have their cases written out by hand in
    // readsKeysAsSent_data. A third argument to reads() is the key a field is written under, as
    // with qtdmaQ16T and qtdmaq16t. The positioning states its output through writes() because it
    // differs from the sample: those two keys change case and the moment gains ".000". The
    // stoppage that is read is lenient except for four fields, which keep null.
    return {
        {u"EncosteMultiencosteModel"_s,
         caseOf<EncosteMultiencosteModel>(
             {{"id", 5},
              {"idviagem", 17},
              {"dtencoste", "2024-03-05T08:00:00.000"},
              {"ultimoencoste", 0},
              {"seqencoste", 2},
              {"vagoes", {{{"placa", "HFE-123456"}, {"idnota", 31}}, {{"placa", "HFE-654321"}, {"idnota", 32}}}}},
             strict)
             .reads("vagoes", ownRule)},
        {u"ResponsavelEquipeMultiencosteModel"_s,
         caseOf<ResponsavelEquipeMultiencosteModel>({{"id", 3}, {"descricao", "Equipe Alfa"}}, nullable)},
        {u"ResponsavelVagoesMultiencosteModel"_s,
         caseOf<ResponsavelVagoesMultiencosteModel>(
             {{"id", 8}, {"responsavel", "João Lima"}, {"idtiporesponsavel", 2}, {"tiporesponsavel", "FECHAMENTO"}},
             nullableTruncated)},
        {u"PosicionamentoMultiencosteModel"_s,
         caseOf<PosicionamentoMultiencosteModel>({{"id", 12},
                                                  {"idviagem", 17},
                                                  {"responsavel", {{"id", 8}, {"descricao", "João Lima"}}},
                                                  {"equipe", {{"id", 3}, {"descricao", "Equipe Alfa"}}},
                                                  {"qtdauxiliar", 4},
                                                  {"qtdmaQ16T", 1},
                                                  {"qtdmaQ09T", 2},
                                                  {"vistoriador", "ana.souza"},
                                                  {"usuario", "ana.souza"},
                                                  {"dtposicionamento", "2024-03-05T07:40:00"}},
                                                 nullable)
             .reads("responsavel", u"nullable record"_s)
             .reads("equipe", u"nullable record"_s)
             .reads("qtdmaQ16T", u"nullable strict integer"_s, "qtdmaq16t")
             .reads("qtdmaQ09T", u"nullable strict integer"_s, "qtdmaq09t")
             .reads("dtposicionamento", ownRule)
             .writes(
                 R"({"id":12,"idviagem":17,"responsavel":{"id":8,"descricao":"João Lima"},)"
                 R"("equipe":{"id":3,"descricao":"Equipe Alfa"},"qtdauxiliar":4,"qtdmaq16t":1,"qtdmaq09t":2,)"
                 R"("vistoriador":"ana.souza","usuario":"ana.souza","dtposicionamento":"2024-03-05T07:40:00.000"})")},
        {u"ParalisacaoMultiencosteGetModel"_s,
         caseOf<ParalisacaoMultiencosteGetModel>({{"id", 40},
                                                  {"idviagem", 17},
                                                  {"idmotivoparalisacao", 4},
                                                  {"dtinicio", "2024-03-05T09:10:00.000"},
                                                  {"dtfim", ""},
                                                  {"observacao", "Chuva"}},
                                                 lenient)
             .reads("id", u"nullable integer"_s)
             .reads("idviagem", u"nullable integer"_s)
             .reads("idmotivoparalisacao", u"nullable integer"_s)
             .reads("dtinicio", u"nullable text"_s)},
    };
}

// The remark is empty on purpose, not unset: the body must show "" here, while a remark without a
// value is written as null.
const ParalisacaoMultiencostePostModel chuva{.idviagem = 17,
                                             .idmotivoparalisacao = 4,
                                             .dtinicio = u"2024-03-05T09:10:00.000"_s,
                                             .dtfim = u"2024-03-05T09:40:00.000"_s,
                                             .observacao = u""_s,
                                             .usuario = u"ana.souza"_s};

// The reference for comparesTheStoppageBodies, whose rows each start from a copy of it. The
// stoppage declared next repeats these values without the id, and the two must be kept in step, or
// the row "a copy" no longer matches in its new-stoppage form.
const ParalisacaoMultiencostePutModel fimDaChuva{.id = 40,
                                                 .idviagem = 17,
                                                 .idmotivoparalisacao = 4,
                                                 .dtinicio = u"2024-03-05T09:10:00.000"_s,
                                                 .dtfim = u"2024-03-05T09:40:00.000"_s,
                                                 .observacao = u"Chuva"_s,
                                                 .usuario = u"ana.souza"_s};

// The update's stoppage as it was first sent.
const ParalisacaoMultiencostePostModel chuvaRegistrada{.idviagem = 17,
                                                       .idmotivoparalisacao = 4,
                                                       .dtinicio = u"2024-03-05T09:10:00.000"_s,
                                                       .dtfim = u"2024-03-05T09:40:00.000"_s,
                                                       .observacao = u"Chuva"_s,
                                                       .usuario = u"ana.souza"_s};

} // namespace

// The general field rules come from the registry; the slots here add what those rules do not
// cover, such as wagons, moments and nested records. The last pair of slots does its own
// comparing, because it checks one change against two kinds of body at once.
class TestTallyMultiencosteRecords : public RecordCases
{
    Q_OBJECT

public:
    TestTallyMultiencosteRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // Nothing read means null for every field, the nested person and crew included: they are
        // not written as objects with null members. The two machine counts appear under their
        // lower-case keys even when unset.
        writeBackRow("positioning from an empty map", u"PosicionamentoMultiencosteModel"_s, "{}",
                     R"({"id":null,"idviagem":null,"responsavel":null,"equipe":null,"qtdauxiliar":null,)"
                     R"("qtdmaq16t":null,"qtdmaq09t":null,"vistoriador":null,"usuario":null,"dtposicionamento":null})",
                     false);
        // Two kinds of default meet in one record: the three ids and the start become null, while
        // the end and the remark become an empty text.
        writeBackRow("stoppage from an empty map", u"ParalisacaoMultiencosteGetModel"_s, "{}",
                     R"({"id":null,"idviagem":null,"idmotivoparalisacao":null,"dtinicio":null,"dtfim":"",)"
                     R"("observacao":""})");
    }

private Q_SLOTS:
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        const QString encoste = u"EncosteMultiencosteModel"_s;
        // Wagons that were not sent and wagons sent as null both come back as null, while an empty
        // list stays an empty list. Code that treats "no wagons" and "not told" alike would break
        // one of these three rows.
        keyRow("wagons missing", encoste, u"vagoes"_s, absent, u"null"_s);
        keyRow("wagons null", encoste, u"vagoes"_s, u"null"_s, u"null"_s);
        keyRow("no wagons", encoste, u"vagoes"_s, u"[]"_s, u"[]"_s);
        // The two members of a wagon differ: a null plate is read as an empty text, but the
        // invoice id has no default, and leaving it out fails the record in the next row.
        keyRow("a wagon without a plate", encoste, u"vagoes"_s, uR"([{"placa":null,"idnota":31}])"_s,
               uR"([{"placa":"","idnota":31}])"_s);
        keyRow("a wagon without its invoice", encoste, u"vagoes"_s, uR"([{"placa":"HFE-123456"}])"_s, fails);
        // 31.0 is a whole number, yet JSON holds it as a real, and the strict rule takes integers
        // alone. The value is not converted, so the read fails.
        keyRow("an invoice id written 31.0", encoste, u"vagoes"_s, uR"([{"idnota":31.0}])"_s, fails);
        // One element of the wrong kind fails the whole record; it is not skipped. The row after
        // it puts a single object where the list should be, and that is not taken as a list of
        // one.
        keyRow("a wagon that is no object", encoste, u"vagoes"_s, u"[31]"_s, fails);
        keyRow("wagons that are no list", encoste, u"vagoes"_s, uR"({"idnota":31})"_s, fails);

        const QString posicionamento = u"PosicionamentoMultiencosteModel"_s;
        // Missing and null are both accepted as "no moment". That makes the failing rows further
        // down the ones that matter: a moment that was sent but cannot be read must not quietly
        // turn into null.
        keyRow("moment missing", posicionamento, u"dtposicionamento"_s, absent, u"null"_s);
        keyRow("moment null", posicionamento, u"dtposicionamento"_s, u"null"_s, u"null"_s);
        // The zone survives the trip: 07:40:00Z comes back as 07:40:00.000Z, with the milliseconds
        // filled in. The sample has no zone, and none is added to it.
        keyRow("moment with a zone", posicionamento, u"dtposicionamento"_s, u"\"2024-03-05T07:40:00Z\""_s,
               u"\"2024-03-05T07:40:00.000Z\""_s);
        // A day-first date is not among the forms read, so it stops the read of the positioning as
        // a whole.
        keyRow("moment that does not read", posicionamento, u"dtposicionamento"_s, u"\"05/03/2024 07:40\""_s, fails);
        // Digits that look like a date, but without quotes, are a number, and a number is no
        // moment.
        keyRow("moment as a number", posicionamento, u"dtposicionamento"_s, u"20240305"_s, fails);
        keyRow("crew missing", posicionamento, u"equipe"_s, absent, u"null"_s);
        // The strictness reaches into the nested record: a crew id of 3.0 fails the positioning
        // around it, though the value is whole.
        keyRow("crew id written 3.0", posicionamento, u"equipe"_s, uR"({"id":3.0})"_s, fails);
        keyRow("crew as a text", posicionamento, u"equipe"_s, u"\"Equipe Alfa\""_s, fails);
        // Inside a nested record a missing text is written back as null with its key in place, so
        // descricao appears even though it was not sent.
        keyRow("person without a name", posicionamento, u"responsavel"_s, uR"({"id":8})"_s,
               uR"({"id":8,"descricao":null})"_s);
        // The upper-case keys are the only ones read.
        keyRowWrittenAs("lower-case 16T key is not read", posicionamento, u"qtdmaQ16T"_s, absent, u"qtdmaq16t"_s,
                        u"null"_s);
        // The value 2 is sent under the very key the record writes. Null must come out all the
        // same, which shows that the output is built from what was read and is not the input
        // passed along.
        inputRow("lower-case 09T key is not read", posicionamento, R"({"qtdmaq09t":2})", u"qtdmaq09t"_s, u"null"_s);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void writesTheRequestBodies_data()
    {
        addBodyColumns();
        // The empty remark stays "" in the body; it is neither dropped nor turned into null.
        bodyRow("a new stoppage", chuva,
                R"({"idviagem":17,"idmotivoparalisacao":4,"dtinicio":"2024-03-05T09:10:00.000",)"
                R"("dtfim":"2024-03-05T09:40:00.000","observacao":"","usuario":"ana.souza"})");
        // Values that were never set are sent as null under their keys, so the body has the same
        // six keys whatever is filled in.
        bodyRow("a new stoppage without values", ParalisacaoMultiencostePostModel{},
                R"({"idviagem":null,"idmotivoparalisacao":null,"dtinicio":null,"dtfim":null,"observacao":null,)"
                R"("usuario":null})");
        // The id comes ahead of the six fields shared with a new stoppage, and since the body is
        // compared as text, its place counts.
        bodyRow("an update, its id first", fimDaChuva,
                R"({"id":40,"idviagem":17,"idmotivoparalisacao":4,"dtinicio":"2024-03-05T09:10:00.000",)"
                R"("dtfim":"2024-03-05T09:40:00.000","observacao":"Chuva","usuario":"ana.souza"})");
    }

    void writesTheRequestBodies() { checkBodyRow(); }

    void printsTextForm_data()
    {
        addTextColumns();
        // Both bodies print under one label, without parentheses, unlike the other records'
        // "Name(...)" form. In a log the leading id is what tells an update from a new stoppage.
        textRow("a new stoppage", chuva.toString(),
                u"ParalisacaoModel idviagem: 17, idmotivoparalisacao: 4, dtinicio: 2024-03-05T09:10:00.000, "
                "dtfim: 2024-03-05T09:40:00.000, observacao: , usuario: ana.souza"_s);
        textRow("an update", fimDaChuva.toString(),
                u"ParalisacaoModel id: 40, idviagem: 17, idmotivoparalisacao: 4, dtinicio: 2024-03-05T09:10:00.000, "
                "dtfim: 2024-03-05T09:40:00.000, observacao: Chuva, usuario: ana.souza"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        const QString responsavel = u"ResponsavelVagoesMultiencosteModel"_s;
        // 8.6 is cut to 8, the sample's id, and the id alone decides equality.
        comparisonRow("person id truncated", responsavel, u"id"_s, u"8.6"_s, true);
        // Another name, and in the next row another type, still give the same person. The hash
        // must therefore leave these fields out as well: equal records with different hashes would
        // break a set or a map.
        comparisonRow("person with another name", responsavel, u"responsavel"_s, u"\"J. Lima\""_s, true);
        comparisonRow("person of another type", responsavel, u"idtiporesponsavel"_s, u"1"_s, true);
        comparisonRow("another person", responsavel, u"id"_s, u"9"_s, false);
        // A person whose id is null must not be taken for the one with id 8.
        comparisonRow("person without an id", responsavel, u"id"_s, u"null"_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    // The update body is equal only when all seven fields are; the new stoppage, its six without the id.
    void comparesTheStoppageBodies_data()
    {
        // Rows stream their values in the order of these columns: the changed body, whether it
        // equals the reference as an update, and whether it still does once sent as new.
        QTest::addColumn<ParalisacaoMultiencostePutModel>("outro");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<bool>("novoEqual"); // the same stoppage sent as a new one

        // Takes a fresh copy of the reference, lets the given function alter it and returns it, so
        // every row stands on its own and the shared constant is never touched.
        const auto with = [](auto change) {
            ParalisacaoMultiencostePutModel other = fimDaChuva;
            change(other);
            return other;
        };
        QTest::newRow("a copy") << ParalisacaoMultiencostePutModel(fimDaChuva) << true << true;
        // The one row where the two answers differ: id 41 against 40 makes another update, but a
        // new stoppage has no id, so the two are equal in that form.
        QTest::newRow("another stoppage") << with([](auto &p) { p.id = 41; }) << false << true;
        QTest::newRow("another trip") << with([](auto &p) { p.idviagem = 18; }) << false << false;
        // Here an unset value meets the reference's 4, and in "no end" an unset value meets a
        // text; an optional without a value must never equal one that has it.
        QTest::newRow("no reason") << with([](auto &p) { p.idmotivoparalisacao = std::nullopt; }) << false << false;
        QTest::newRow("another start") << with([](auto &p) { p.dtinicio = u"2024-03-05T09:11:00.000"_s; }) << false
                                       << false;
        QTest::newRow("no end") << with([](auto &p) { p.dtfim = std::nullopt; }) << false << false;
        QTest::newRow("an empty remark") << with([](auto &p) { p.observacao = u""_s; }) << false << false;
        QTest::newRow("another user") << with([](auto &p) { p.usuario = u"joao.lima"_s; }) << false << false;
    }

    void comparesTheStoppageBodies()
    {
        QFETCH(ParalisacaoMultiencostePutModel, outro);
        QFETCH(bool, equal);
        QFETCH(bool, novoEqual);
        QCOMPARE(outro == fimDaChuva, equal);
        // The set tests hash and equality together: equal bodies must end up as one entry, and
        // bodies that differ must stay two even if their hashes happened to be the same.
        QCOMPARE(QSet<ParalisacaoMultiencostePutModel>({fimDaChuva, outro}).size(), equal ? 1 : 2);

        // Carries over the six fields the bodies share and leaves out the id. A field forgotten
        // here would stay unset, and the row "a copy" would no longer equal chuvaRegistrada.
        const auto comoNovo = [](const ParalisacaoMultiencostePutModel &p) {
            return ParalisacaoMultiencostePostModel{.idviagem = p.idviagem,
                                                    .idmotivoparalisacao = p.idmotivoparalisacao,
                                                    .dtinicio = p.dtinicio,
                                                    .dtfim = p.dtfim,
                                                    .observacao = p.observacao,
                                                    .usuario = p.usuario};
        };
        // The same change is judged a second time in the new-stoppage form. For "another trip"
        // both forms differ, as 18 stands against 17 in each.
        QCOMPARE(comoNovo(outro) == chuvaRegistrada, novoEqual);
        QCOMPARE(QSet<ParalisacaoMultiencostePostModel>({chuvaRegistrada, comoNovo(outro)}).size(), novoEqual ? 1 : 2);
    }
};

// Must be followed by the moc include for this file's own name, since the class with its slots is
// declared here and not in a header.
DROMIK_TEST_GUILESS_MAIN(TestTallyMultiencosteRecords)
#include "tst_tally_multiencoste_records.moc"
