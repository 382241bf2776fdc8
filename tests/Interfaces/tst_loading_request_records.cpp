// The loading requests and what the loading service answers: byte-exact request bodies (the second bay pair
// left out, other absent values null), text forms and equality; the scheduled trucks and sub-bay occupations
// by their rules; and the two readers of the service's texts, which take any text without failing.
#include "Interfaces/dromik_dados_embarque.h"
#include "Interfaces/dromik_embarque_carga_solta.h"
#include "Interfaces/embarque_sub_bloco.h"
#include "Interfaces/erro_embarque.h"
#include "Interfaces/ocupacao_sub_vao.h"
#include "Interfaces/placas_semirreboque_embarque.h"
#include "Interfaces/resultado_embarque_sub_vao.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>
#include <QStringList>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// The rules of the service's answers, which never fail.
constexpr Defaults anyValue{"integer of any value", "text of any value"};

// A record that is read and never written: `readKept` reads an object and writes what the record kept, under
// the keys it came from.
RecordCase keptCase(std::function<Json(const Json &)> readKept, Json valid, Defaults defaults)
{
    // Both arguments were taken by value and are used here for the last time, so they are moved on
    // instead of copied.
    return RecordCase(opsFrom(std::move(readKept)), std::move(valid), defaults);
}

// Gives a record without a writer of its own the form the checks compare. The order of the keys
// here is the order of the expected text: the write-back row sends remessa first and still expects
// idsubbloco, idcarga, remessa.
Json kept(const OcupacaoSubVao &ocupacao)
{
    return {{"idsubbloco", ocupacao.idsubbloco},
            {"idcarga", ocupacao.idcarga},
            {"remessa", record::toJsonValue(ocupacao.remessa)}};
}

// The two ids that arrive with the names are not among the values returned, so the registry has to
// state the expected text separately.
Json kept(const SubVaoEmbarcado &subVao)
{
    return {{"vao", record::toJsonValue(subVao.vao)},
            {"subVao", record::toJsonValue(subVao.subVao)},
            {"quantidade", subVao.quantidade}};
}

// The message comes out as mensagem whichever of the two keys it was read from.
Json kept(const ErroEmbarque &erro)
{
    return {{"codigo", record::toJsonValue(erro.codigo)},
            {"remessa", record::toJsonValue(erro.remessa)},
            {"mensagem", record::toJsonValue(erro.mensagem)},
            {"idSubBloco", erro.idSubBloco},
            {"subVao", record::toJsonValue(erro.subVao)}};
}

// Three of the four types go through keptCase with a lambda, and the argument's type picks the
// matching kept() overload. PlacasSemirreboqueEmbarque uses caseOf and is checked against its
// fixture.
Registry registry()
{
    // SubVaoEmbarcado takes in five keys and gives back three, hence its writes(). ErroEmbarque is
    // read from text, so its JSON is first dumped and then parsed again by fromResposta.
    return {
        {u"PlacasSemirreboqueEmbarque"_s,
         caseOf<PlacasSemirreboqueEmbarque>(fixtureJson(u"records/placas_semirreboque_embarque.json"_s), lenient)},
        {u"OcupacaoSubVao"_s,
         keptCase([](const Json &json) { return kept(OcupacaoSubVao::fromMap(json)); },
                  {{"idsubbloco", 61}, {"idcarga", 301}, {"remessa", "R-0001"}}, plain)},
        {u"SubVaoEmbarcado"_s,
         keptCase([](const Json &json) { return kept(SubVaoEmbarcado::fromMap(json)); },
                  {{"idBloco", 12}, {"vao", "V1"}, {"idSubBloco", 61}, {"subVao", "S2"}, {"quantidade", 30}}, anyValue)
             .writes(R"({"vao":"V1","subVao":"S2","quantidade":30})")},
        // Read through the reader of the error texts, as the loading screens read it.
        {u"ErroEmbarque"_s,
         keptCase([](const Json &json) { return kept(ErroEmbarque::fromResposta(wire::dumpText(json))); },
                  {{"codigo", "SUBVAO_OCUPADO"},
                   {"remessa", "R-0002"},
                   {"mensagem", "Subvão alimentando outra remessa"},
                   {"idSubBloco", 61},
                   {"subVao", "S2"}},
                  anyValue)},
    };
}

// Shared by the body, text and comparison slots; being const, it has to be copied before a slot
// can alter it. iditv isn't named and keeps its default, which the expected body shows as 0.
const DromikDadosEmbarque sequencia{.iditemembarque = 907,
                                    .codigobarraunits = {u"SBX0000001"_s, u"SBX0000002"_s},
                                    .usuario = u"María López"_s,
                                    .placa = u"ABC1D23"_s,
                                    .embarqueduasetapas = true};

// All nine fields are filled and no two numbers are alike, so two fields swapped in the body or
// the printed text would show.
const DromikEmbarqueCargaSolta cargaSolta{.idbloco = 12,
                                          .idsubbloco = 61,
                                          .idcarga = 301,
                                          .idagendamentoveiculo = 4521,
                                          .quantidade = 40,
                                          .placa = u"ABC1D23"_s,
                                          .usuario = u"Ana"_s,
                                          .idgeorreferenciamentogateout = 8,
                                          .idviagem = 77};

// What the loading screen lists of a result: each sub-bay as bay, " / ", sub-bay, ": " and quantity.
QString entriesOf(const std::optional<ResultadoEmbarqueSubVao> &resultado)
{
    // No result and a result without sub-bays must stay distinct: the first gives `absent`, the
    // second "[]".
    if (!resultado)
        return absent;
    // Nothing is filtered here. A sub-bay without names and with quantity 30 still gives the entry
    // " / : 30".
    QStringList entries;
    for (const SubVaoEmbarcado &subVao : resultado->subvaos)
        entries << subVao.vao + u" / "_s + subVao.subVao + u": "_s + QString::number(subVao.quantidade);
    return u'[' + entries.join(u", "_s) + u']';
}

} // namespace

// The slots follow the direction of the data. Requests are built in code and written, so they have
// tables for their bodies and texts and a comparison slot, but no entry in the registry. Answers
// are read, so they are registered, and the two readers of service texts also get tables with one
// text a row.
class TestLoadingRequestRecords : public RecordCases
{
    Q_OBJECT

public:
    TestLoadingRequestRecords()
        : RecordCases(registry())
    { }

protected:
    void addWriteBackRows() override
    {
        // Choosing no truck is represented by a record read from `{}`, so its output must consist
        // of zeros and empty texts without a null.
        writeBackRow("no truck chosen: an empty map", u"PlacasSemirreboqueEmbarque"_s, "{}",
                     R"({"id":0,"idcadastroveiculo":0,"placaveiculo":"","placacarreta":"","tipoveiculo":"",)"
                     R"("terminal":"","dthrinicio":"","dthrfim":""})");
        // The cargo id isn't sent and becomes 0, so 0 here means a shipment without a cargo line.
        writeBackRow("sub-bay of a shipment without cargo line", u"OcupacaoSubVao"_s,
                     R"({"remessa":"R-0001","idsubbloco":61})", R"({"idsubbloco":61,"idcarga":0,"remessa":"R-0001"})");
    }

private Q_SLOTS:
    // Each row pairs a request with the exact text of its body. Which absent values are written as
    // null, which as a default and which are left out differs by field, and the rows pin that
    // down.
    void writesTheRequestBodies_data()
    {
        addBodyColumns();

        bodyRow("DromikDadosEmbarque of the sequence screen", sequencia,
                R"({"iditemembarque":907,"codigobarraunits":["SBX0000001","SBX0000002"],"iditv":0,)"
                R"("usuario":"María López","placa":"ABC1D23","embarqueduasetapas":true})");
        // Nothing but the item, the truck id and the user is set. The missing plate is written as
        // null, the missing units as an empty list and the missing two-stage flag as false.
        bodyRow("DromikDadosEmbarque of the manual screen, no plate",
                DromikDadosEmbarque{.iditemembarque = 907, .iditv = 15, .usuario = u"Ana"_s},
                R"({"iditemembarque":907,"codigobarraunits":[],"iditv":15,"usuario":"Ana","placa":null,)"
                R"("embarqueduasetapas":false})");

        // With no second pair, idbloco2 and idsubbloco2 don't appear at all, while the equally
        // unset idterno and idtarefaterno are written as null.
        bodyRow("EmbarqueSubBloco of one pair",
                request::EmbarqueSubBloco{.idbloco = 12,
                                          .idsubbloco = 61,
                                          .iditemembarque = 907,
                                          .usuario = u"Ana"_s,
                                          .codigobarraunits = {u"SBX0000001"_s},
                                          .placa = u"ABC1D23"_s,
                                          .embarqueduasetapas = false},
                R"({"idbloco":12,"idsubbloco":61,"iditemembarque":907,"idterno":null,"idtarefaterno":null,)"
                R"("usuario":"Ana","codigobarraunits":["SBX0000001"],"placa":"ABC1D23","embarqueduasetapas":false})");
        // Once set, the second pair stands directly after the first and ahead of iditemembarque.
        // The empty plate is written as an empty text, so it remains distinct from the null of a
        // plate that wasn't given.
        bodyRow("EmbarqueSubBloco of two pairs",
                request::EmbarqueSubBloco{.idbloco = 12,
                                          .idsubbloco = 61,
                                          .idbloco2 = 7,
                                          .idsubbloco2 = 12,
                                          .iditemembarque = 907,
                                          .usuario = u"Ana"_s,
                                          .placa = u""_s,
                                          .embarqueduasetapas = true},
                R"({"idbloco":12,"idsubbloco":61,"idbloco2":7,"idsubbloco2":12,"iditemembarque":907,"idterno":null,)"
                R"("idtarefaterno":null,"usuario":"Ana","codigobarraunits":[],"placa":"","embarqueduasetapas":true})");
        // The units go out in the order given, 2 before 1, without sorting. The unset two-stage
        // flag is null here, whereas DromikDadosEmbarque writes false.
        bodyRow("EmbarqueSubBloco of a gang's task",
                request::EmbarqueSubBloco{.idbloco = 12,
                                          .idsubbloco = 61,
                                          .iditemembarque = 907,
                                          .idterno = 3,
                                          .idtarefaterno = 881,
                                          .usuario = u"Ana"_s,
                                          .codigobarraunits = {u"SBX0000002"_s, u"SBX0000001"_s},
                                          .placa = u"ITV-07"_s},
                R"({"idbloco":12,"idsubbloco":61,"iditemembarque":907,"idterno":3,"idtarefaterno":881,"usuario":"Ana",)"
                R"("codigobarraunits":["SBX0000002","SBX0000001"],"placa":"ITV-07","embarqueduasetapas":null})");
        // The gang and its task are independent: idterno 3 is written beside a null idtarefaterno.
        // The unset first pair still appears, as zeros, unlike an unset second pair.
        bodyRow("EmbarqueSubBloco of a gang without a task",
                request::EmbarqueSubBloco{.iditemembarque = 907, .idterno = 3, .usuario = u"Ana"_s},
                R"({"idbloco":0,"idsubbloco":0,"iditemembarque":907,"idterno":3,"idtarefaterno":null,"usuario":"Ana",)"
                R"("codigobarraunits":[],"placa":null,"embarqueduasetapas":null})");

        bodyRow("DromikEmbarqueCargaSolta", cargaSolta,
                R"({"idbloco":12,"idsubbloco":61,"idcarga":301,"idagendamentoveiculo":4521,"quantidade":40,)"
                R"("placa":"ABC1D23","usuario":"Ana","idgeorreferenciamentogateout":8,"idviagem":77})");
    }

    void writesTheRequestBodies() { checkBodyRow(); }

    // Requests have no JSON reader in these tests, so their rows pass the finished toString()
    // text. The truck's row names a registered type and gives JSON to be read first.
    void printsTextForm_data()
    {
        addTextColumns();

        // The units print inside brackets without quotes, unlike in the JSON body.
        textRow("DromikDadosEmbarque", sequencia.toString(),
                u"DromikDadosEmbarque(iditemembarque: 907, codigobarraunits: [SBX0000001, SBX0000002], iditv: 0, "
                "usuario: María López, placa: ABC1D23, embarqueduasetapas: true)"_s);
        // The unset user is an empty text and prints nothing, while the unset plate has no value
        // and prints null.
        textRow("DromikDadosEmbarque without a plate", DromikDadosEmbarque{.iditv = 15}.toString(),
                u"DromikDadosEmbarque(iditemembarque: 0, codigobarraunits: [], iditv: 15, usuario: , placa: null, "
                "embarqueduasetapas: false)"_s);
        textRow("DromikEmbarqueCargaSolta", cargaSolta.toString(),
                u"DromikEmbarqueCargaSolta(idbloco: 12, idsubbloco: 61, idcarga: 301, idagendamentoveiculo: 4521, "
                "quantidade: 40, placa: ABC1D23, usuario: Ana, idgeorreferenciamentogateout: 8, idviagem: 77)"_s);
        textRow("PlacasSemirreboqueEmbarque", u"PlacasSemirreboqueEmbarque"_s,
                dumped(valid(u"PlacasSemirreboqueEmbarque"_s)),
                u"PlacasSemirreboqueEmbarque(id: 4521, idcadastroveiculo: 318, placaveiculo: ABC1D23, "
                "placacarreta: XYZ9K87, tipoveiculo: CARRETA LS, terminal: TPS, dthrinicio: 2024-03-05T06:00:00, "
                "dthrfim: 2024-03-05T18:00:00)"_s);
    }

    void printsTextForm() { checkTextRow(); }

    void readsKeysAsSent_data()
    {
        addKeyColumns();
        // The bay's and sub-bay's ids come along with the names and are dropped, whatever they hold.
        keyRow("SubVaoEmbarcado idBloco of another kind", u"SubVaoEmbarcado"_s, u"idBloco"_s, u"\"V1\""_s, absent);
        // An object where an id would be expected must not make the read fail, since the key isn't
        // looked at.
        keyRow("SubVaoEmbarcado idSubBloco of another kind", u"SubVaoEmbarcado"_s, u"idSubBloco"_s, u"{}"_s, absent);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void comparesAndHashes_data()
    {
        addComparisonColumns();
        const QString placas = u"PlacasSemirreboqueEmbarque"_s;
        // A whole number sent as a real is the same id: 4521.0 reads as 4521.
        comparisonRow("PlacasSemirreboqueEmbarque read twice", placas, u"id"_s, u"4521.0"_s, true);
        comparisonRow("PlacasSemirreboqueEmbarque placacarreta", placas, u"placacarreta"_s, u"\"XYZ9K88\""_s, false);
        // An emptied end of the time window counts as a different value.
        comparisonRow("PlacasSemirreboqueEmbarque dthrfim", placas, u"dthrfim"_s, u"\"\""_s, false);
    }

    void comparesAndHashes() { checkComparisonRow(); }

    void comparesTheRequests()
    {
        DromikDadosEmbarque copy = sequencia;
        // The list is built anew from two parts so that it doesn't share storage with the
        // original. Equality and hash then have to work on the contents, not on a shared buffer.
        copy.codigobarraunits = QList<QString>{u"SBX0000001"_s} + QList<QString>{u"SBX0000002"_s};
        QCOMPARE(copy, sequencia);
        QCOMPARE(qHash(copy), qHash(sequencia));

        // The same two units in reverse order make a different request, in line with the body,
        // which keeps their order.
        copy.codigobarraunits = {u"SBX0000002"_s, u"SBX0000001"_s};
        QVERIFY(!(copy == sequencia));
        // Going back to the original before the next change keeps the differences from piling up,
        // so each check depends on one field.
        copy = sequencia;
        copy.placa = std::nullopt;
        QVERIFY(!(copy == sequencia));
        // The plate is still the one field that differs; like no plate at all, an empty one isn't
        // equal to ABC1D23.
        copy.placa = u""_s;
        QVERIFY(!(copy == sequencia));
        copy = sequencia;
        copy.embarqueduasetapas = false;
        QVERIFY(!(copy == sequencia));
        // At this point copy differs from the original by its two-stage flag. The two equal
        // requests fold into one and copy stays, which leaves two of three.
        QCOMPARE(QSet<DromikDadosEmbarque>({sequencia, DromikDadosEmbarque(sequencia), copy}).size(), 2);

        DromikEmbarqueCargaSolta outra = cargaSolta;
        QCOMPARE(outra, cargaSolta);
        QCOMPARE(qHash(outra), qHash(cargaSolta));
        outra.idgeorreferenciamentogateout = 9;
        QVERIFY(!(outra == cargaSolta));
        outra = cargaSolta;
        // The plate is compared as text with its case, so the same letters in lower case make
        // another request.
        outra.placa = u"abc1d23"_s;
        QVERIFY(!(outra == cargaSolta));
    }

    void noTruckChosenIsTheEmptyMap()
    {
        // Reading an empty object gives the default-built record, so either can stand for "no
        // truck" and the two compare equal.
        QCOMPARE(PlacasSemirreboqueEmbarque::fromJson("{}"), PlacasSemirreboqueEmbarque{});
    }

    // The answers of a loading by sub-bay: a result for the two accepted forms, nothing for any other text.
    void readsTheLoadingResult_data()
    {
        // The second column holds the text made by entriesOf(), with `absent` for an answer that
        // isn't accepted.
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("entries");

        // The bare word is a full acceptance that names no sub-bays, so the result exists and its
        // list is empty.
        QTest::newRow("OK") << u"OK"_s << u"[]"_s;
        // The word has to match exactly. This row and the next two show that lower case, a
        // trailing blank and JSON quotes each lead to no result.
        QTest::newRow("ok") << u"ok"_s << absent;
        QTest::newRow("OK with a blank") << u"OK "_s << absent;
        QTest::newRow("OK as a JSON text") << u"\"OK\""_s << absent;
        QTest::newRow("Erro.") << u"Erro."_s << absent;
        QTest::newRow("empty") << QString() << absent;
        // The 5 isn't an object and is passed over without spoiling the sub-bay before it.
        QTest::newRow("one sub-bay and a number")
            << uR"({"codigo":"OK","subvaos":[{"idBloco":12,"vao":"V1","idSubBloco":61,"subVao":"S2","quantidade":30},5]})"_s
            << u"[V1 / S2: 30]"_s;
        // Values are converted instead of refused: vao 3 becomes "3", quantity "30" becomes 30 and
        // 30.9 is cut to 30. The null, the text and the empty list are skipped. The last object
        // has no names, which explains the double blank in " / : 30" after the comma. codigo comes
        // last here, so key order doesn't matter.
        QTest::newRow("values of other kinds, other elements skipped")
            << uR"({"subvaos":[{"vao":3,"subVao":"S2","quantidade":"30"},null,"S3",[],{"quantidade":30.9}],"codigo":"OK"})"_s
            << u"[3 / S2: 30,  / : 30]"_s;
        // In an object the code alone decides on acceptance. A subvaos that is missing, null or
        // not a list, as in this row and the next two, gives an empty list and not a refusal.
        QTest::newRow("without subvaos") << uR"({"codigo":"OK"})"_s << u"[]"_s;
        QTest::newRow("subvaos null") << uR"({"codigo":"OK","subvaos":null})"_s << u"[]"_s;
        QTest::newRow("subvaos an object") << uR"({"codigo":"OK","subvaos":{"vao":"V1"}})"_s << u"[]"_s;
        // The code is compared with its case, like the bare word.
        QTest::newRow("codigo ok") << uR"({"codigo":"ok","subvaos":[]})"_s << absent;
        // A list that contains OK isn't converted to the text OK, so the answer is not accepted.
        QTest::newRow("codigo in a list") << uR"({"codigo":["OK"]})"_s << absent;
        QTest::newRow("a refusal")
            << uR"({"codigo":"SUBVAO_OCUPADO","remessa":"R-0002","mensagem":"Subvão ocupado","idSubBloco":61})"_s
            << absent;
        // Sub-bays without a code aren't enough: the list isn't read as a sign of success.
        QTest::newRow("without codigo") << uR"({"subvaos":[{"vao":"V1"}]})"_s << absent;
        // The accepted object has to be the outermost value; inside an array it isn't looked for.
        QTest::newRow("an array") << uR"([{"codigo":"OK"}])"_s << absent;
        QTest::newRow("a number") << u"5"_s << absent;
        // The code is already complete when the text breaks off, yet nothing is accepted, because
        // the text as a whole has to parse.
        QTest::newRow("cut short") << uR"({"codigo":"OK","subvaos":[)"_s << absent;
    }

    void readsTheLoadingResult()
    {
        QFETCH(QString, resposta);
        // QTEST compares with the column of the given name in the current row. Flattening the
        // result to one text lets a single comparison cover acceptance, order, names and
        // quantities.
        QTEST(entriesOf(ResultadoEmbarqueSubVao::fromResposta(resposta)), "entries");
    }

    // The refusals: an object by its keys, any other text as the whole message.
    void readsTheRefusal_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("remessa");
        QTest::addColumn<QString>("mensagem");
        // The column's type has to match the field's. Rows therefore write qint64(0), since Qt
        // Test rejects a plain int in a qint64 column at run time.
        QTest::addColumn<qint64>("idSubBloco");
        QTest::addColumn<QString>("subVao");

        // There is no mensagem, so the text under message takes its place. The keys that weren't
        // sent give empty text and 0.
        QTest::newRow("sub-bay taken, English message")
            << uR"({"codigo":"SUBVAO_OCUPADO","remessa":"R-0002","message":"Subvão ocupado"})"_s << u"SUBVAO_OCUPADO"_s
            << u"R-0002"_s << u"Subvão ocupado"_s << qint64(0) << QString();
        // mensagem is preferred even though message comes first in the object.
        QTest::newRow("mensagem before message")
            << uR"({"message":"y","mensagem":"x"})"_s << QString() << QString() << u"x"_s << qint64(0) << QString();
        // A null mensagem counts as missing, so message is used.
        QTest::newRow("mensagem null") << uR"({"mensagem":null,"message":"y"})"_s << QString() << QString() << u"y"_s
                                       << qint64(0) << QString();
        // An empty mensagem counts as present, so message is not used and the result stays empty.
        QTest::newRow("mensagem empty") << uR"({"mensagem":"","message":"y"})"_s << QString() << QString() << QString()
                                        << qint64(0) << QString();
        // A message that isn't text is still shown, rendered without JSON quotes as {erro: [1,
        // a]}.
        QTest::newRow("message of another kind") << uR"({"message":{"erro":[1,"a"]}})"_s << QString() << QString()
                                                 << u"{erro: [1, a]}"_s << qint64(0) << QString();
        QTest::newRow("an empty object") << u"{}"_s << QString() << QString() << QString() << qint64(0) << QString();
        // Each value is turned into its field's kind: the number 404 into "404", null into empty
        // text, "61" into 61 and 7 into "7".
        QTest::newRow("values of other kinds") << uR"({"codigo":404,"remessa":null,"idSubBloco":"61","subVao":7})"_s
                                               << u"404"_s << QString() << QString() << qint64(61) << u"7"_s;
        // The fraction is cut, so 61.9 names sub-bay 61 and not 62.
        QTest::newRow("idSubBloco a real")
            << uR"({"idSubBloco":61.9})"_s << QString() << QString() << QString() << qint64(61) << QString();
        // A text that isn't a number gives 0, the same value as an id that wasn't sent.
        QTest::newRow("idSubBloco a name")
            << uR"({"idSubBloco":"S2"})"_s << QString() << QString() << QString() << qint64(0) << QString();
        QTest::newRow("plain text") << u"Unit SBX0000001 não pertence à remessa"_s << QString() << QString()
                                    << u"Unit SBX0000001 não pertence à remessa"_s << qint64(0) << QString();
        QTest::newRow("Erro.") << u"Erro."_s << QString() << QString() << u"Erro."_s << qint64(0) << QString();
        // The text is kept to the character: the leading blank and the closing line break both
        // stay.
        QTest::newRow("plain text ending in a line break")
            << u" Unit bloqueada\n"_s << QString() << QString() << u" Unit bloqueada\n"_s << qint64(0) << QString();
        // OK has no special meaning to this reader and becomes a message like other plain text.
        // Telling success from refusal is left to ResultadoEmbarqueSubVao.
        QTest::newRow("OK") << u"OK"_s << QString() << QString() << u"OK"_s << qint64(0) << QString();
        // This parses as JSON but isn't an object, so the raw text becomes the message, quotes
        // included. The array in the next row is treated the same way, and its inner codigo is not
        // picked out.
        QTest::newRow("a JSON text, quotes kept")
            << u"\"Unit bloqueada\""_s << QString() << QString() << u"\"Unit bloqueada\""_s << qint64(0) << QString();
        QTest::newRow("an array") << uR"([{"codigo":"X"}])"_s << QString() << QString() << uR"([{"codigo":"X"}])"_s
                                  << qint64(0) << QString();
        QTest::newRow("empty") << QString() << QString() << QString() << QString() << qint64(0) << QString();
    }

    void readsTheRefusal()
    {
        QFETCH(QString, resposta);
        // Parsed once, then compared field by field. QTEST leaves the slot at the first mismatch,
        // so a wrong codigo hides the state of the fields after it.
        const ErroEmbarque erro = ErroEmbarque::fromResposta(resposta);
        QTEST(erro.codigo, "codigo");
        QTEST(erro.remessa, "remessa");
        QTEST(erro.mensagem, "mensagem");
        QTEST(erro.idSubBloco, "idSubBloco");
        QTEST(erro.subVao, "subVao");
    }

    // Each code sets at most one of the two flags. A code in other case, or none, sets neither, so
    // a caller needs a branch for refusals that match no flag.
    void tellsTheRefusalsApart_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("semUnitSubstituta");
        QTest::addColumn<bool>("subVaoOcupado");

        QTest::newRow("SEM_UNIT_SUBSTITUTA") << u"SEM_UNIT_SUBSTITUTA"_s << true << false;
        QTest::newRow("SUBVAO_OCUPADO") << u"SUBVAO_OCUPADO"_s << false << true;
        QTest::newRow("subvao_ocupado") << u"subvao_ocupado"_s << false << false;
        QTest::newRow("none") << QString() << false << false;
    }

    void tellsTheRefusalsApart()
    {
        QFETCH(QString, codigo);
        // The code is wrapped in an object because a bare word would be taken as the message and
        // leave codigo empty. The conversion to UTF-8 gives the JSON value a text type it can
        // hold.
        const ErroEmbarque erro = ErroEmbarque::fromResposta(wire::dumpText(Json{{"codigo", wire::toUtf8(codigo)}}));
        QTEST(erro.isSemUnitSubstituta(), "semUnitSubstituta");
        QTEST(erro.isSubVaoOcupado(), "subVaoOcupado");
    }
};

DROMIK_TEST_GUILESS_MAIN(TestLoadingRequestRecords)
#include "tst_loading_request_records.moc"
