// The single-berth rail tally's records: byte-exact round trips and each field by its rule; the berthing read
// strictly, with its invoice ids that may hold nulls, and its two maps in two key orders; the new berthing's
// maps, one forcing its crew, flag and invoices; the discharge request written with the user before the end;
// the stoppage request's own text form and its equality that leaves the berthing and invoice ids out; the
// reasons compared by their ids alone.
#include "Interfaces/descarga.h"
#include "Interfaces/encoste.h"
#include "Interfaces/motivo_paralisacao.h"
#include "Interfaces/paralisacao.h"
#include "Interfaces/posicionamento.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

// Lets the stoppage request stand as a column of a test table: comparesTheStoppageRequest_data
// names the type in QTest::addColumn and the test takes it back with QFETCH. The macro specialises
// a Qt template, so it has to stay at global scope with the qualified name, ahead of the unnamed
// namespace.
Q_DECLARE_METATYPE(dromik::ParalisacaoPostModel)

namespace {

// The rules for the berthing's integer and text keys that have no reads() entry of their own.
// Strict means no conversion: 2.0 is refused for qtdauxiliar, where the lenient reason id accepts
// 4.8 and cuts it to 4.
constexpr Defaults strict{"strict integer", "strict text"};

// The berthing as the service sends it, with its keys in the order toMap writes them. It is both
// the sample of the registry and the source of the berthing read in writesTheBerthingMaps_data, so
// a value changed here must be changed in the toJson text expected there. The null between 7713
// and 7714 is deliberate: it shows that a missing id keeps its place.
Json encosteValido()
{
    return {{"id", 301},
            {"dtinicio", "2024-03-05T08:00:00.000"},
            {"dtfim", nullptr},
            {"qtdauxiliar", 4},
            {"qtdmaQ16T", 1},
            {"qtdmaQ09T", 2},
            {"vistoriador", "Ana Souza"},
            {"respfechamentovagoes", "João Lima"},
            {"usuario", "Ana Souza"},
            {"idequipe", 3},
            {"ultimoencoste", 0},
            {"seqencoste", 2},
            {"idnotaplacavagao", {7713, nullptr, 7714}},
            {"notasvagoes", Json::array({fixtureJson(u"records/nfxml_tally_viagem.json"_s)})}};
}

// The berthing the form sends back to close it: no end, no user, no invoices.
EncosteModel encosteDoFormulario()
{
    // The fields not named here, dtfim, usuario and notasvagoes, stay absent. The two maps then
    // part ways: both write null for the end and the user, but for the invoices toMap writes []
    // and toJson writes null. Designated initializers must follow the order in which the fields
    // are declared.
    return EncosteModel{.id = 301,
                        .dtinicio = u"2024-03-05T08:00:00.000"_s,
                        .qtdauxiliar = 4,
                        .qtdmaQ16T = 1,
                        .qtdmaQ09T = 2,
                        .vistoriador = u"Ana Souza"_s,
                        .respfechamentovagoes = u"João Lima"_s,
                        .idequipe = 3,
                        .ultimoencoste = 1,
                        .seqencoste = 2,
                        .idnotaplacavagao = {7713}};
}

// What the tally sends to open the next berthing, with a crew, a last-berthing flag and invoices of its own.
CreateEncosteModel novoEncoste()
{
    // Crew 4 and flag 1 are chosen to differ from the 1 and 0 that toJson writes. With equal
    // values the row below could not tell a forced value from a copied one.
    CreateEncosteModel novo{.dtinicio = u"2024-03-05T10:00:00.000"_s,
                            .vistoriador = u"Ana Souza"_s,
                            .respfechamentovagoes = u"Ana Souza"_s,
                            .usuario = u"Ana Souza"_s,
                            .idequipe = 4,
                            .ultimoencoste = 1,
                            .seqencoste = 3,
                            .idnotaplacavagao = {7714}};
    // One invoice is really set, so the [] of toMap and the null of toJson show that the maps drop
    // it, not that there was nothing to write.
    novo.notasvagoes = QList<NfxmlTallyViagemModel>{NfxmlTallyViagemModel::fromMap(Json{{"id", 7714}})};
    return novo;
}

// Ties each record's name to a valid sample, the default rules for its keys and the keys that
// depart from them. The rows further down find a case by the same name string, so a renamed entry
// has to be renamed in them too.
Registry registry()
{
    // The berthing is given by a lambda because it has two maps: this picks toMap for the round
    // trip, while toJson is checked in writesTheBerthingMaps. Its invoice ids are marked ownRule
    // since no common rule fits them; the rows of readsKeysAsSent_data spell that rule out.
    return {
        {u"EncosteModel"_s,
         RecordCase(opsFrom([](const Json &json) { return EncosteModel::fromMap(json).toMap(); }), encosteValido(),
                    strict)
             .reads("dtfim", u"nullable text"_s)
             .reads("usuario", u"nullable text"_s)
             .reads("idnotaplacavagao", ownRule)
             .reads("notasvagoes", u"required list of records"_s)},
        {u"ParalisacaoGetModel"_s,
         caseOf<ParalisacaoGetModel>({{"id", 88},
                                      {"idviagem", 17},
                                      {"idmotivoparalisacao", 4},
                                      {"descricaomotivoparalisacao", "MANOBRA ENTRE ENCOSTES"},
                                      {"dtinicio", "2024-03-05T09:10:00.000"},
                                      {"dtfim", ""},
                                      {"usuario", "Ana Souza"},
                                      {"observacao", "Aguardando locomotiva"},
                                      {"idencoste", 301},
                                      {"seqencoste", 2},
                                      {"responsavel", "FERROVIA"},
                                      {"placavagao", "HFE-123456"},
                                      {"placacavalo", ""},
                                      {"dtenvioxml", "2024-03-04"},
                                      {"idnfxml", 3301}},
                                     lenient)
             .reads("id", u"nullable integer"_s)
             .reads("idviagem", u"nullable integer"_s)
             .reads("idmotivoparalisacao", u"nullable integer"_s)
             .reads("descricaomotivoparalisacao", u"nullable text"_s)
             .reads("dtinicio", u"nullable text"_s)},
        {u"MotivoParalisacaoModel"_s,
         caseOf<MotivoParalisacaoModel>(
             {{"id", 4}, {"descricao", "MANOBRA ENTRE ENCOSTES"}, {"responsavel", "FERROVIA"}}, lenient)
             .reads("id", u"nullable integer"_s)},
        {u"PosicionamentoModel"_s,
         caseOf<PosicionamentoModel>(
             {{"idviagem", 17}, {"dtposicionamento", "2024-03-05T07:40:00.000"}, {"usuario", "Ana Souza"}}, required)
             .reads("usuario", u"nullable text"_s)},
        {u"DescargaModel"_s,
         caseOf<DescargaModel>({{"id", 51},
                                {"idviagem", 17},
                                {"dtinicio", "2024-03-05T08:00:00.000"},
                                {"dtfim", nullptr},
                                {"usuario", "Ana Souza"}},
                               lenient)
             .reads("id", u"nullable integer"_s)
             .reads("idviagem", u"required integer"_s)
             .reads("dtinicio", u"nullable text"_s)
             .reads("dtfim", u"nullable text"_s)},
        {u"DescargaModelPost"_s,
         caseOf<DescargaModelPost>({{"idviagem", 17},
                                    {"dtinicio", "2024-03-05T08:00:00.000"},
                                    {"usuario", "Ana Souza"},
                                    {"dtfim", "2024-03-05T16:30:00.000"},
                                    {"idequipamento", 41}},
                                   lenient)
             .reads("idviagem", u"required integer"_s)
             .reads("dtinicio", u"nullable text"_s)
             .reads("dtfim", u"nullable text"_s)
             .reads("idequipamento", u"nullable integer"_s)},
    };
}

// The stoppage that the body, text and equality rows share. The remark is an empty text and not an
// absent one, so "" can be told from null in each of them, and dtfim is left unset to show the
// null. Berthing, sequence and invoice are filled in so that their absence from the text form and
// from equality can be seen.
const ParalisacaoPostModel manobra{.idviagem = 17,
                                   .idmotivoparalisacao = 4,
                                   .dtinicio = u"2024-03-05T09:10:00.000"_s,
                                   .usuario = u"Ana Souza"_s,
                                   .observacao = u""_s,
                                   .idencoste = 301,
                                   .seqencoste = 2,
                                   .idnfxml = 3301,
                                   .idresponsavel = 6};

} // namespace

// Qt Test runs each private slot once per row of the table that the slot of the same name ending
// in _data has filled. Most pairs only add rows and leave the check to the base class, which knows
// the records by the registry. The stoppage request is not in that registry, so its values are
// built in code and its equality has a check of its own.
class TestTallyRecords : public RecordCases
{
    Q_OBJECT

public:
    // The registry comes from a free function, so it can be built and handed to the base before
    // any member of this class exists.
    TestTallyRecords()
        : RecordCases(registry())
    { }

protected:
    // Each row gives a record's name, the JSON it is read from and the exact text it must write
    // back, key order included.
    void addWriteBackRows() override
    {
        // The five keys registered as nullable come back as null; the other ten follow the lenient
        // defaults and become "" or 0. No key is dropped for being absent.
        writeBackRow("stoppage from an empty map: all fifteen keys", u"ParalisacaoGetModel"_s, "{}",
                     R"({"id":null,"idviagem":null,"idmotivoparalisacao":null,"descricaomotivoparalisacao":null,)"
                     R"("dtinicio":null,"dtfim":"","usuario":"","observacao":"","idencoste":0,"seqencoste":0,)"
                     R"("responsavel":"","placavagao":"","placacavalo":"","dtenvioxml":"","idnfxml":0})");
        // A missing user is written as an explicit null, so the key is still there. The other two
        // keys fall under the required defaults and have to be sent.
        writeBackRow("positioning without a user", u"PosicionamentoModel"_s,
                     R"({"idviagem":17,"dtposicionamento":"2024-03-05T07:40:00.000"})",
                     R"({"idviagem":17,"dtposicionamento":"2024-03-05T07:40:00.000","usuario":null})");
        // The service's order has the end before the user; the request puts the user first.
        writeBackRow("discharge request in the order of its fields", u"DescargaModelPost"_s,
                     R"({"idviagem":9,"dtinicio":null,"dtfim":"2024-03-05T16:30:00.000","usuario":"Ana",)"
                     R"("idequipamento":3})",
                     R"({"idviagem":9,"dtinicio":null,"usuario":"Ana","dtfim":"2024-03-05T16:30:00.000",)"
                     R"("idequipamento":3})");
        // Two kinds of absence in one record: the dates are nullable and come back null, while the
        // user follows the lenient default and becomes "". The trip has to be in the input because
        // its rule is a required integer.
        writeBackRow("discharge request naming only its gantry", u"DescargaModelPost"_s,
                     R"({"idviagem":9,"idequipamento":3})",
                     R"({"idviagem":9,"dtinicio":null,"usuario":"","dtfim":null,"idequipamento":3})");
    }

private Q_SLOTS:
    // Each row puts one value in place of a key of the valid sample, given as JSON text, and names
    // what must be written for that key, or fails when the reading must be refused. The marker
    // absent takes the key away.
    void readsKeysAsSent_data()
    {
        addKeyColumns();
        const QString encoste = u"EncosteModel"_s;
        // A missing list and a null one both become an empty list, so the written key is [] and
        // never null.
        keyRow("invoice ids missing", encoste, u"idnotaplacavagao"_s, absent, u"[]"_s);
        keyRow("invoice ids null", encoste, u"idnotaplacavagao"_s, u"null"_s, u"[]"_s);
        // A null element is kept in its place instead of being skipped, so the list read has the
        // same length as the list sent.
        keyRow("an invoice id null among others", encoste, u"idnotaplacavagao"_s, u"[31,null,32]"_s, u"[31,null,32]"_s);
        // The first id is good, so the refusal can only come from 31.0: the elements are as strict
        // as the record's own integers, even for a whole value.
        keyRow("an invoice id written 31.0", encoste, u"idnotaplacavagao"_s, u"[31,31.0]"_s, fails);
        keyRow("an invoice id as a text", encoste, u"idnotaplacavagao"_s, u"[\"31\"]"_s, fails);
        // Only null and absence stand for an empty list. An empty object is the wrong kind of
        // value and is refused.
        keyRow("invoice ids as an object", encoste, u"idnotaplacavagao"_s, u"{}"_s, fails);
        keyRow("assistants written 2.0", encoste, u"qtdauxiliar"_s, u"2.0"_s, fails);
        // A failure inside one invoice fails the whole berthing; the bad element is not dropped to
        // save the rest.
        keyRow("an invoice the wagon record cannot read", encoste, u"notasvagoes"_s, uR"([{"peso":61.5}])"_s, fails);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    // Each map of the berthings, with its own key order and its own way with what the record leaves absent.
    void writesTheBerthingMaps_data()
    {
        addBodyColumns();
        // A body row holds two written texts and the expected one. Here a single map is under
        // test, so its text fills both places. toMap and toJson cannot share a row, because they
        // differ in key order and in some values.
        const auto linha = [](const char *name, const Json &map, const QByteArray &expected) {
            QTest::newRow(name) << dumped(map) << dumped(map) << expected;
        };
        // The expected text takes the nested invoice from the same fixture that encosteValido
        // reads, so the row also relies on the invoice record writing that fixture back unchanged.
        const QByteArray nota = dumped(fixtureJson(u"records/nfxml_tally_viagem.json"_s));
        const EncosteModel lido = EncosteModel::fromMap(encosteValido());
        // In this map the invoice ids come ahead of the start, and the end moves down to just
        // before the invoices. The null id is still between its neighbours, as it was sent.
        linha("EncosteModel.toJson of a berthing read", lido.toJson(),
              R"({"id":301,"qtdauxiliar":4,"qtdmaQ16T":1,"qtdmaQ09T":2,"vistoriador":"Ana Souza",)"
              R"("respfechamentovagoes":"João Lima","usuario":"Ana Souza","idequipe":3,)"
              R"("idnotaplacavagao":[7713,null,7714],"dtinicio":"2024-03-05T08:00:00.000","ultimoencoste":0,)"
              R"("seqencoste":2,"dtfim":null,"notasvagoes":[)"
                  + nota + "]}");
        linha("EncosteModel.toMap of the form's berthing", encosteDoFormulario().toMap(),
              R"({"id":301,"dtinicio":"2024-03-05T08:00:00.000","dtfim":null,"qtdauxiliar":4,"qtdmaQ16T":1,)"
              R"("qtdmaQ09T":2,"vistoriador":"Ana Souza","respfechamentovagoes":"João Lima","usuario":null,)"
              R"("idequipe":3,"ultimoencoste":1,"seqencoste":2,"idnotaplacavagao":[7713],"notasvagoes":[]})");
        // Same berthing as the row above but through the other map: besides the key order, the
        // invoices left absent are null here and [] there.
        linha("EncosteModel.toJson of the form's berthing", encosteDoFormulario().toJson(),
              R"({"id":301,"qtdauxiliar":4,"qtdmaQ16T":1,"qtdmaQ09T":2,"vistoriador":"Ana Souza",)"
              R"("respfechamentovagoes":"João Lima","usuario":null,"idequipe":3,"idnotaplacavagao":[7713],)"
              R"("dtinicio":"2024-03-05T08:00:00.000","ultimoencoste":1,"seqencoste":2,"dtfim":null,)"
              R"("notasvagoes":null})");
        // What a stoppage screen builds leaves the rest absent: null on the wire, never "" or 0.
        const ParalisacaoGetModel paralisacaoMontada{.id = 88, .usuario = u"Ana"_s};
        // Compare the row that reads this record from an empty map: there ten of these keys become
        // "" or 0. Those defaults come from fromMap, not from the fields, so a record built in
        // code keeps its nulls.
        bodyRow("ParalisacaoGetModel of a stoppage a screen builds", paralisacaoMontada,
                R"({"id":88,"idviagem":null,"idmotivoparalisacao":null,"descricaomotivoparalisacao":null,)"
                R"("dtinicio":null,"dtfim":null,"usuario":"Ana","observacao":null,"idencoste":null,"seqencoste":null,)"
                R"("responsavel":null,"placavagao":null,"placacavalo":null,"dtenvioxml":null,"idnfxml":null})");
        // This map copies crew 4 and flag 1 as they were set; only the invoices are replaced, by
        // an empty list.
        linha("CreateEncosteModel.toMap, its invoices left out", novoEncoste().toMap(),
              R"({"dtinicio":"2024-03-05T10:00:00.000","vistoriador":"Ana Souza","respfechamentovagoes":"Ana Souza",)"
              R"("usuario":"Ana Souza","idequipe":4,"ultimoencoste":1,"seqencoste":3,"idnotaplacavagao":[7714],)"
              R"("notasvagoes":[]})");
        // Crew 4 becomes 1, flag 1 becomes 0 and the invoice becomes null, whatever the record
        // holds. The sequence 3 and the invoice id 7714 still come from the record.
        linha("CreateEncosteModel.toJson, crew 1 and not the last", novoEncoste().toJson(),
              R"({"vistoriador":"Ana Souza","respfechamentovagoes":"Ana Souza","usuario":"Ana Souza","idequipe":1,)"
              R"("idnotaplacavagao":[7714],"dtinicio":"2024-03-05T10:00:00.000","ultimoencoste":0,"seqencoste":3,)"
              R"("notasvagoes":null})");
    }

    void writesTheBerthingMaps() { checkBodyRow(); }

    void writesTheRequestBodies_data()
    {
        addBodyColumns();
        bodyRow("DescargaModelPost of the tally", DescargaModelPost{.idviagem = 9, .usuario = u"Ana Souza"_s},
                R"({"idviagem":9,"dtinicio":null,"usuario":"Ana Souza","dtfim":null,"idequipamento":null})");
        // Berthing, sequence and invoice are part of the body even though the text form and the
        // equality leave them out. The empty remark is written as "", apart from the null of the
        // unset end.
        bodyRow("ParalisacaoPostModel with its berthing and invoice", manobra,
                R"({"idviagem":17,"idmotivoparalisacao":4,"dtinicio":"2024-03-05T09:10:00.000","dtfim":null,)"
                R"("usuario":"Ana Souza","observacao":"","idencoste":301,"seqencoste":2,"idnfxml":3301,)"
                R"("idresponsavel":6})");
        // With only the trip set, the other nine keys are still written, as null.
        bodyRow("ParalisacaoPostModel with the trip alone", ParalisacaoPostModel{.idviagem = 17},
                R"({"idviagem":17,"idmotivoparalisacao":null,"dtinicio":null,"dtfim":null,"usuario":null,)"
                R"("observacao":null,"idencoste":null,"seqencoste":null,"idnfxml":null,"idresponsavel":null})");
    }

    void writesTheRequestBodies() { checkBodyRow(); }

    void printsTextForm_data()
    {
        addTextColumns();
        // The label is not the name of the type, and the text must stay that way. An empty remark
        // prints nothing after its colon, while the absent end prints the word null.
        textRow("ParalisacaoPostModel: its own label, no brackets, no berthing or invoice", manobra.toString(),
                u"ParalisacaoModel idviagem: 17, idmotivoparalisacao: 4, dtinicio: 2024-03-05T09:10:00.000, "
                "dtfim: null, usuario: Ana Souza, observacao: , idresponsavel: 6"_s);
        textRow("ParalisacaoPostModel with the trip alone", ParalisacaoPostModel{.idviagem = 17}.toString(),
                u"ParalisacaoModel idviagem: 17, idmotivoparalisacao: null, dtinicio: null, dtfim: null, "
                "usuario: null, observacao: null, idresponsavel: null"_s);
    }

    void printsTextForm() { checkTextRow(); }

    // Each row changes one key of the valid sample and says whether the record read from it must
    // still equal the one read from the sample.
    void comparesAndHashes_data()
    {
        addComparisonColumns();
        const QString motivo = u"MotivoParalisacaoModel"_s;
        // The sample's id is 4, and 4.8 is cut to 4 on reading, so the two records have the same
        // id.
        comparisonRow("reason id truncated", motivo, u"id"_s, u"4.8"_s, true);
        comparisonRow("reason with another description", motivo, u"descricao"_s, u"\"ABERTURA DE VAGAO\""_s, true);
        comparisonRow("reason of another party", motivo, u"responsavel"_s, u"\"TERMINAL\""_s, true);
        comparisonRow("reason with another id", motivo, u"id"_s, u"5"_s, false);
        // A null id is read as absent, which differs from 4; it does not match as a wildcard
        // would.
        comparisonRow("reason without an id", motivo, u"id"_s, u"null"_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    // The stoppage request is equal by its trip, reason, dates, user, remark and person responsible.
    void comparesTheStoppageRequest_data()
    {
        QTest::addColumn<ParalisacaoPostModel>("outro");
        QTest::addColumn<bool>("equal");

        // Copies the shared stoppage and changes one field of the copy, so whatever a row finds
        // can be put down to that field alone.
        const auto with = [](auto change) {
            ParalisacaoPostModel other = manobra;
            change(other);
            return other;
        };
        QTest::newRow("a copy") << ParalisacaoPostModel(manobra) << true;
        // This row and the next two change fields that equality leaves out, one of them by
        // clearing it, so the requests must still be equal.
        QTest::newRow("another berthing") << with([](auto &p) { p.idencoste = 302; }) << true;
        QTest::newRow("another sequence") << with([](auto &p) { p.seqencoste = std::nullopt; }) << true;
        QTest::newRow("another invoice") << with([](auto &p) { p.idnfxml = 3302; }) << true;
        QTest::newRow("another trip") << with([](auto &p) { p.idviagem = 18; }) << false;
        QTest::newRow("another reason") << with([](auto &p) { p.idmotivoparalisacao = 5; }) << false;
        QTest::newRow("an end") << with([](auto &p) { p.dtfim = u"2024-03-05T09:40:00.000"_s; }) << false;
        // Only the letter case differs, which shows that the user is compared exactly.
        QTest::newRow("another user") << with([](auto &p) { p.usuario = u"ana souza"_s; }) << false;
        // An absent remark and an empty one are two different values here, as they are in the body
        // and in the text form.
        QTest::newRow("no remark") << with([](auto &p) { p.observacao = std::nullopt; }) << false;
        QTest::newRow("another person") << with([](auto &p) { p.idresponsavel = 7; }) << false;
    }

    void comparesTheStoppageRequest()
    {
        QFETCH(ParalisacaoPostModel, outro);
        QFETCH(bool, equal);
        QCOMPARE(outro == manobra, equal);
        // Checks the hash against the equality: if two equal requests hashed differently, the set
        // could keep both and its size would be 2 instead of 1. Unequal requests must both stay,
        // even if their hashes should meet.
        QCOMPARE(QSet<ParalisacaoPostModel>({manobra, outro}).size(), equal ? 1 : 2);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output is included below it,
// where the full class is already known.
DROMIK_TEST_GUILESS_MAIN(TestTallyRecords)
#include "tst_tally_records.moc"
