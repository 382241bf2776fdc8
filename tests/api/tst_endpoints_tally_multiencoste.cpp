// The multi-berth tally's endpoints on the wire, one row per method on the endpoint table's harness (bodies as
// plain objects, never arrays); the positioning writes, which build their own body, refuse a record without
// its person responsible or crew before sending and word their failures themselves; the lookups that take an
// empty answer or a 204 for "none".
#include "Interfaces/motivo_paralisacao.h"
#include "api/api_tally_multiencoste.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"
#include "support/session_fixture.h"
#include "tabela_de_endpoints.h"

#include <QScopeGuard>
#include <QStringList>
#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

// The data table of positioningWithoutItsPeopleIsNeverSent carries whole records in a column, so
// the type has to be known to Qt's meta-type system. The macro belongs outside every namespace,
// hence its place above the unnamed one.
Q_DECLARE_METATYPE(dromik::PosicionamentoMultiencosteModel)

namespace {

// What a method of the rule "reply" gives, read as text: the error response's JSON text for an object body,
// else its readable form; the failure's message without a reply.
QString respostaComoTexto(const RespostaHttp &r)
{
    // A reply without readable text becomes the word "absent", so a row can tell it from a reply
    // whose text is empty.
    return Api::textoDaResposta(r).value_or(u"absent"_s);
}

// Passed as the last entry of the write rows below, where it takes the place of the harness's own
// expectation for a failed call.
QString falhaDaResposta(Caso caso)
{
    // The error object comes back whole, as compact JSON text with its keys in the order they were
    // sent; no single field is picked out of it. The other failure cases keep the harness's rule
    // for text given by the server.
    if (caso == Caso::Erro400Json)
        return uR"({"message":"Unit já recebida","code":7})"_s;
    return esperadoNaFalha(Rotulo::TextoDoServidor, caso);
}

// Joins the items as label=value inside brackets, so that one comparison covers both the label
// shown and the model carried behind it. An empty list gives "[]".
QString itensComoTexto(const QList<ItemDropdown> &itens)
{
    QStringList partes;
    for (const ItemDropdown &item : itens) {
        const auto motivo = item.valorComo<MotivoParalisacaoModel>();
        partes << item.rotulo + u'=' + (motivo ? motivo->toJson() : u"<none>"_s);
    }
    return u'[' + partes.join(u", "_s) + u']';
}

// The extra pair of braces around the wagon makes "vagoes" an array holding one object; with one
// pair fewer it would be the object itself. The numbers differ from field to field, so a mixed-up
// key shows.
const Json encosteMapa{{"id", 0},
                       {"idviagem", 17},
                       {"dtencoste", "2024-03-05T08:00:00.000"},
                       {"seqencoste", 2},
                       {"ultimoencoste", 0},
                       {"vagoes", {{{"placa", "HFE-123456"}, {"idnota", 31}}}},
                       {"usuario", "ana.souza"}};
// What encosteMapa looks like once sent, with the same keys in the same order and no blanks. The
// POST and the PUT row share it, since the map passes through both methods unchanged and only the
// verb tells them apart.
const char *const encosteCorpo
    = R"({"id":0,"idviagem":17,"dtencoste":"2024-03-05T08:00:00.000","seqencoste":2,)"
      R"("ultimoencoste":0,"vagoes":[{"placa":"HFE-123456","idnota":31}],"usuario":"ana.souza"})";

// Builds a complete record anew on each call, so a test can blank one field of its copy without
// touching the next one's.
PosicionamentoMultiencosteModel posicionamento()
{
    // Neighbouring fields hold different values on purpose: with 1 for qtdmaQ16T and 2 for
    // qtdmaQ09T, or 8 for the person and 3 for the crew, a swap in the body being built changes
    // the text that is compared.
    return PosicionamentoMultiencosteModel{
        .id = 12,
        .idviagem = 17,
        .responsavel = ResponsavelEquipeMultiencosteModel{.id = 8, .descricao = u"João Lima"_s},
        .equipe = ResponsavelEquipeMultiencosteModel{.id = 3, .descricao = u"Equipe Alfa"_s},
        .qtdauxiliar = 4,
        .qtdmaQ16T = 1,
        .qtdmaQ09T = 2,
        .vistoriador = u"ana.souza"_s,
        .usuario = u"ana.souza"_s,
        .dtposicionamento = IsoDateTime::parse(u"2024-03-05T07:40:00"),
    };
}

// Differs from what the model writes back in three places the row below checks: the crew has no
// "descricao" and reads as null, the qtdmaQ keys have capitals and come out in lower case, and the
// moment has no milliseconds and gains ".000".
const char *const posicionamentoJson
    = R"({"id":12,"idviagem":17,"responsavel":{"id":8,"descricao":"João Lima"},"equipe":{"id":3},)"
      R"("qtdauxiliar":4,"qtdmaQ16T":1,"qtdmaQ09T":2,"vistoriador":"ana.souza","usuario":"ana.souza",)"
      R"("dtposicionamento":"2024-03-05T07:40:00"})";

// An open stoppage, with no end and no remark. The two nulls read as empty texts in the model,
// which is why the row expects "" for both.
const char *const paralisacaoJson
    = R"({"id":40,"idviagem":17,"idmotivoparalisacao":4,"dtinicio":"2024-03-05T09:10:00",)"
      R"("dtfim":null,"observacao":null})";

// Handed to the harness by the constructor of the test class. Each row gives a name, the call, the
// verb, the target with its query, the body, the rule for failures, the scripted reply and the
// text expected from it; write rows add falhaDaResposta.
const QList<Endpoint> &endpoints()
{
    // The list is returned by reference, so it has to be static to outlive the call; it is built
    // once, on first use.
    static const QList<Endpoint> table{
        {"getEncostesMultiencoste",
         [](Api &api) -> QCoro::Task<QString> {
             // The query key is "idviagem" in lower case here, while the positioning and
             // open-stoppage lookups below write "idViagem". The target spells each out exactly.
             co_return comoTexto(co_await api.tallyMultiencoste().getEncostesMultiencoste(17));
         },
         "GET", "/recebimentoread/api/TallyMultiencoste/EncosteByIdViagem?idviagem=17", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"id":5,"idviagem":17,"dtencoste":"2024-03-05T08:00:00","ultimoencoste":1,)"
                         R"("seqencoste":1,"vagoes":null}])"),
         uR"([{"id":5,"idviagem":17,"dtencoste":"2024-03-05T08:00:00","ultimoencoste":1,"seqencoste":1,)"
         uR"("vagoes":null}])"_s},
        {"postAddEncosteMultiencoste",
         [](Api &api) -> QCoro::Task<QString> {
             // The service's bare text and, in the PUT row below, its JSON string "OK" have to
             // read alike: the quotes belong to the encoding and are gone from the result.
             co_return respostaComoTexto(co_await api.tallyMultiencoste().postAddEncosteMultiencoste(encosteMapa));
         },
         "POST", "/recebimentocrud/api/TallyMultiencoste/Encoste", encosteCorpo, Rotulo::TextoDoServidor,
         fake::textReply("OK"), u"OK"_s, falhaDaResposta},
        {"putUpdateEncosteMultiencoste",
         [](Api &api) -> QCoro::Task<QString> {
             // The map goes out with "id":0 just as it was given; the method does not require an
             // id above zero.
             co_return respostaComoTexto(co_await api.tallyMultiencoste().putUpdateEncosteMultiencoste(encosteMapa));
         },
         "PUT", "/recebimentocrud/api/TallyMultiencoste/Encoste", encosteCorpo, Rotulo::TextoDoServidor,
         fake::jsonReply(R"("OK")"), u"OK"_s, falhaDaResposta},
        {"getPosicionamentoMultiencosteByViagem",
         [](Api &api) -> QCoro::Task<QString> {
             // This trip is passed as text, so a blank in it tests the query encoding: "17 A" has
             // to go out as "17+A".
             co_return comoTexto(co_await api.tallyMultiencoste().getPosicionamentoMultiencosteByViagem(u"17 A"_s));
         },
         "GET", "/recebimentoread/api/TallyMultiencoste/PosicionamentoByIdViagem?idViagem=17+A", "", Rotulo::Nulo,
         fake::jsonReply(posicionamentoJson),
         uR"({"id":12,"idviagem":17,"responsavel":{"id":8,"descricao":"João Lima"},"equipe":{"id":3,"descricao":null},)"
         uR"("qtdauxiliar":4,"qtdmaq16t":1,"qtdmaq09t":2,"vistoriador":"ana.souza","usuario":"ana.souza",)"
         uR"("dtposicionamento":"2024-03-05T07:40:00.000"})"_s},
        {"postPosicionamentMultiEncoste",
         [](Api &api) -> QCoro::Task<QString> {
             PosicionamentoMultiencosteModel semMomento = posicionamento();
             // An unset moment is sent as an explicit null, with its key kept. The record's id,
             // 12, does not appear in the body of a new positioning, and the two people are
             // flattened to idresponsavel 8 and idequipe 3, without their descriptions.
             semMomento.dtposicionamento = std::nullopt;
             co_return co_await api.tallyMultiencoste().postPosicionamentMultiEncoste(semMomento);
         },
         "POST", "/recebimentocrud/api/TallyMultiencoste/Posicionamento",
         R"({"idviagem":17,"idresponsavel":8,"idequipe":3,"dtposicionamento":null,"qtdauxiliar":4,"qtdmaq09t":2,)"
         R"("qtdmaq16t":1,"vistoriador":"ana.souza","usuario":"ana.souza"})",
         Rotulo::TextoDoServidor, fake::textReply("OK"), u"OK"_s, falhaDaResposta},
        {"updPosicionamentMultiEncoste",
         [](Api &api) -> QCoro::Task<QString> {
             // Unlike the POST, the update carries the id and here a moment too: 07:40:00 is
             // written as 07:40:00.000. The scripted reply is an object, so its readable form,
             // {ok: true}, is expected in place of JSON text.
             co_return co_await api.tallyMultiencoste().updPosicionamentMultiEncoste(posicionamento());
         },
         "PUT", "/recebimentocrud/api/TallyMultiencoste/Posicionamento",
         R"({"id":12,"idviagem":17,"idresponsavel":8,"idequipe":3,"dtposicionamento":"2024-03-05T07:40:00.000",)"
         R"("qtdauxiliar":4,"qtdmaq09t":2,"qtdmaq16t":1,"vistoriador":"ana.souza","usuario":"ana.souza"})",
         Rotulo::TextoDoServidor, fake::jsonReply(R"({"ok":true})"), u"{ok: true}"_s, falhaDaResposta},
        {"getMotivosParalisacaoMultiencoste",
         [](Api &api) -> QCoro::Task<QString> {
             // The lookup gives dropdown items, not bare models, hence the formatter of this file.
             // The label comes from "descricao", and the whole reason has to stay reachable as the
             // item's value.
             co_return itensComoTexto(co_await api.tallyMultiencoste().getMotivosParalisacaoMultiencoste());
         },
         "GET", "/recebimentoread/api/MotivoParalisacao/MotivoParalisacaoGetTodosTally", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"id":4,"descricao":"MANOBRA ENTRE ENCOSTES","responsavel":"FERROVIA"}])"),
         uR"([MANOBRA ENTRE ENCOSTES={"id":4,"descricao":"MANOBRA ENTRE ENCOSTES","responsavel":"FERROVIA"}])"_s},
        {"getParalisacaMultiencosteAbertaByViagemMotivo",
         [](Api &api) -> QCoro::Task<QString> {
             // Trip first, reason second. Both are numbers, so swapped arguments would compile;
             // the target with 17 and 4 in their places is what catches it.
             co_return comoTexto(co_await api.tallyMultiencoste().getParalisacaMultiencosteAbertaByViagemMotivo(17, 4));
         },
         "GET",
         "/recebimentoread/api/TallyMultiencoste/ParalisacaoAbertaByViagemMotivo?idViagem=17&idMotivoParalisacao=4", "",
         Rotulo::Nulo, fake::jsonReply(paralisacaoJson),
         uR"({"id":40,"idviagem":17,"idmotivoparalisacao":4,"dtinicio":"2024-03-05T09:10:00","dtfim":"",)"
         uR"("observacao":""})"_s},
        {"postAddParalisacaoMultiencoste",
         [](Api &api) -> QCoro::Task<QString> {
             // Only three fields are set. The body has to name the remaining ones with null
             // (dtfim, observacao, usuario) instead of leaving them out.
             const ParalisacaoMultiencostePostModel nova{
                 .idviagem = 17, .idmotivoparalisacao = 4, .dtinicio = u"2024-03-05T09:10:00.000"_s};
             co_return respostaComoTexto(co_await api.tallyMultiencoste().postAddParalisacaoMultiencoste(nova));
         },
         "POST", "/recebimentocrud/api/TallyMultiencoste/Paralisacao",
         R"({"idviagem":17,"idmotivoparalisacao":4,"dtinicio":"2024-03-05T09:10:00.000","dtfim":null,)"
         R"("observacao":null,"usuario":null})",
         Rotulo::TextoDoServidor, fake::textReply("OK"), u"OK"_s, falhaDaResposta},
        {"putUpdParalisacaoMultiencoste",
         [](Api &api) -> QCoro::Task<QString> {
             // Closing a stoppage sends its id, the trip and the end. The reason and the start
             // stay unset and go out as null, so this body does not repeat the values the stoppage
             // was opened with.
             const ParalisacaoMultiencostePutModel fim{.id = 40, .idviagem = 17, .dtfim = u"2024-03-05T09:40:00.000"_s};
             co_return respostaComoTexto(co_await api.tallyMultiencoste().putUpdParalisacaoMultiencoste(fim));
         },
         "PUT", "/recebimentocrud/api/TallyMultiencoste/Paralisacao",
         R"({"id":40,"idviagem":17,"idmotivoparalisacao":null,"dtinicio":null,"dtfim":"2024-03-05T09:40:00.000",)"
         R"("observacao":null,"usuario":null})",
         Rotulo::TextoDoServidor, fake::textReply("OK"), u"OK"_s, falhaDaResposta},
        {"postAddOcorrenciaMultiencoste",
         [](Api &api) -> QCoro::Task<QString> {
             // Passed as a plain object, so the keys go out in this order, and the accented text
             // has to survive as UTF-8. The reply's 2.0 has to stay "2.0" in the readable form:
             // the decimal is not dropped.
             const Json ocorrencia{{"idviagem", 17},
                                   {"idtipoocorrencia", 2},
                                   {"observacao", "Vagão avariado"},
                                   {"dtocorrencia", "2024-03-05T10:00:00.000"},
                                   {"usuario", "ana.souza"}};
             co_return respostaComoTexto(co_await api.tallyMultiencoste().postAddOcorrenciaMultiencoste(ocorrencia));
         },
         "POST", "/recebimentocrud/api/TallyMultiencoste/Ocorrencia",
         R"({"idviagem":17,"idtipoocorrencia":2,"observacao":"Vagão avariado","dtocorrencia":"2024-03-05T10:00:00.000",)"
         R"("usuario":"ana.souza"})",
         Rotulo::TextoDoServidor, fake::jsonReply(R"({"id":2.0})"), u"{id: 2.0}"_s, falhaDaResposta},
    };
    return table;
}

} // namespace

class TestEndpointsTallyMultiencoste : public TesteDeEndpoints
{
    Q_OBJECT

public:
    TestEndpointsTallyMultiencoste()
        : TesteDeEndpoints(endpoints)
    { }

private Q_SLOTS:
    // A false in the last column stands for registering with a POST, a true for updating with a
    // PUT.
    void positioningWithoutItsPeopleIsNeverSent_data()
    {
        QTest::addColumn<PosicionamentoMultiencosteModel>("registro");
        QTest::addColumn<bool>("atualizacao");

        // Each copy starts complete and loses exactly one thing, so a refusal can only come from
        // that loss.
        PosicionamentoMultiencosteModel semResponsavel = posicionamento();
        semResponsavel.responsavel = std::nullopt;
        PosicionamentoMultiencosteModel semEquipe = posicionamento();
        semEquipe.equipe = std::nullopt;
        PosicionamentoMultiencosteModel equipeSemId = posicionamento();
        // The crew is present but has no id. That has to count as no crew, for the id is the part
        // of it the body sends. The arrow needs an engaged optional, which posicionamento()
        // provides.
        equipeSemId.equipe->id = std::nullopt;
        PosicionamentoMultiencosteModel responsavelSemId = posicionamento();
        responsavelSemId.responsavel->id = std::nullopt;

        QTest::newRow("new, no person responsible") << semResponsavel << false;
        QTest::newRow("new, no crew") << semEquipe << false;
        QTest::newRow("new, a crew without its id") << equipeSemId << false;
        QTest::newRow("update, no crew") << semEquipe << true;
        QTest::newRow("update, a person without an id") << responsavelSemId << true;
    }

    void positioningWithoutItsPeopleIsNeverSent()
    {
        QFETCH(PosicionamentoMultiencosteModel, registro);
        QFETCH(bool, atualizacao);
        // A good answer is scripted although none should be fetched: if the check before sending
        // were lost, the call would succeed and the missing exception would fail the test.
        m_server->setReply(atualizacao ? "PUT" : "POST", "/recebimentocrud/api/TallyMultiencoste/Posicionamento",
                           fake::textReply("OK"));
        // The server belongs to the harness and may still hold requests of earlier tests, which
        // would spoil the check for an empty list at the end.
        m_server->clearRequests();
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        ApiTallyMultiencoste &tally = t.api.tallyMultiencoste();
        // The exception comes out when the task is awaited, so aguardar has to stand inside the
        // macro. Both branches are cast to void because only the throw matters, not the text
        // returned.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 atualizacao ? (void)aguardar(tally.updPosicionamentMultiEncoste(registro))
                                             : (void)aguardar(tally.postPosicionamentMultiEncoste(registro)));
        // Throwing is not enough; the refusal has to come before anything reaches the server.
        QVERIFY(m_server->requests().empty());
    }

    // The screen shows any text but "OK" as the reason the positioning was not kept.
    void positioningFailuresSayWhy_data()
    {
        using Escrita = ApiTallyMultiencoste::Escrita;
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<int>("escrita");
        QTest::addColumn<int>("status"); // 0: no reply
        QTest::addColumn<QByteArray>("corpo"); // the error body, or the failure's message without a reply
        QTest::addColumn<QString>("texto");

        const auto registro = int(Escrita::Registro);
        const auto atualizacao = int(Escrita::Atualizacao);
        // With both a title and a detail in the body, the detail alone is shown.
        QTest::newRow("the service's detail")
            << u"pt"_s << registro << 400 << QByteArray(R"({"titulo":"Falha","detalhe":"Equipe inativa"})")
            << u"Equipe inativa"_s;
        // A detail that is a number cannot be shown as the reason, so the whole body is given as
        // JSON text.
        QTest::newRow("a detail that is no text")
            << u"pt"_s << registro << 400 << QByteArray(R"({"detalhe":5})") << uR"({"detalhe":5})"_s;
        QTest::newRow("a text error body") << u"pt"_s << atualizacao << 500 << QByteArray(R"("Falhou")") << u"Falhou"_s;
        // A failure that has a message gives that message, even under Spanish, where the prefix is
        // still "Erro: ". The wording by write and language in the six rows below applies when the
        // message is empty.
        QTest::newRow("no reply, with the failure's message")
            << u"es"_s << atualizacao << 0 << QByteArray("Connection refused") << u"Erro: Connection refused"_s;
        QTest::newRow("registering, no reply, Portuguese")
            << u"pt"_s << registro << 0 << QByteArray() << u"Erro ao registrar posicionamento"_s;
        QTest::newRow("registering, no reply, Spanish")
            << u"es"_s << registro << 0 << QByteArray() << u"Error al registrar posicionamiento"_s;
        QTest::newRow("registering, no reply, English")
            << u"en"_s << registro << 0 << QByteArray() << u"Error registering positioning"_s;
        QTest::newRow("updating, no reply, Portuguese")
            << u"pt"_s << atualizacao << 0 << QByteArray() << u"Erro ao atualizar posicionamento"_s;
        QTest::newRow("updating, no reply, Spanish")
            << u"es"_s << atualizacao << 0 << QByteArray() << u"Error al actualizar posicionamiento"_s;
        QTest::newRow("updating, no reply, English")
            << u"en"_s << atualizacao << 0 << QByteArray() << u"Error updating positioning"_s;
    }

    void positioningFailuresSayWhy()
    {
        QFETCH(QString, idioma);
        QFETCH(int, escrita);
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(QString, texto);
        // The settings are shared by the whole process, so a language left changed would alter the
        // texts later tests expect.
        SettingsController &settings = configuracoesDoProcesso();
        settings.changeLocale(idioma);
        // A failed QCOMPARE returns from the function early; the guard puts Portuguese back on
        // that path as well.
        const auto backToPortuguese = qScopeGuard([&settings] { settings.changeLocale(u"pt"_s); });

        // Left as constructed, apart from the message, it stands for a call that got no reply.
        RespostaHttp r;
        if (status == 0) {
            r.mensagemFalha = QString::fromUtf8(corpo);
        } else {
            // A reply with an error status needs the outcome, the status and the parsed body
            // together. The body is JSON, so the row's quoted "Falhou" becomes a string value, not
            // raw text.
            r.resultado = RespostaHttp::Resultado::ErroHttp;
            r.status = status;
            r.corpo = wire::parse(corpo);
        }
        // The wording is a static function of the reply and the kind of write, so neither a server
        // nor a session is needed here.
        QCOMPARE(ApiTallyMultiencoste::textoDaFalhaDoPosicionamento(r, ApiTallyMultiencoste::Escrita(escrita)), texto);
    }

    // "None" comes as a 204 for the open stoppage, as an empty answer for the positioning.
    void lookupsTellNoneByTheirOwnSign_data()
    {
        QTest::addColumn<QByteArray>("caminho");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("resultado");

        // The path serves twice: the reply is scripted on it, and the test chooses the lookup to
        // call by its ending.
        const QByteArray aberta = "/recebimentoread/api/TallyMultiencoste/ParalisacaoAbertaByViagemMotivo";
        const QByteArray posicionamento = "/recebimentoread/api/TallyMultiencoste/PosicionamentoByIdViagem";
        QTest::newRow("open stoppage: 204, whatever the body")
            << aberta << 204 << QByteArray("application/json") << QByteArray("") << u"absent"_s;
        // The same reply, 200 with an empty JSON body, is an error for the open stoppage and
        // "none" for the positioning two rows further down. The two lookups must not share one
        // rule for emptiness.
        QTest::newRow("open stoppage: 200 without a body")
            << aberta << 200 << QByteArray("application/json") << QByteArray("") << u"raised"_s;
        QTest::newRow("open stoppage: 200 with a list")
            << aberta << 200 << QByteArray("application/json") << QByteArray("[]") << u"raised"_s;
        QTest::newRow("positioning: an empty text")
            << posicionamento << 200 << QByteArray("text/plain") << QByteArray("") << u"absent"_s;
        QTest::newRow("positioning: an empty JSON answer")
            << posicionamento << 200 << QByteArray("application/json") << QByteArray("") << u"absent"_s;
        QTest::newRow("positioning: null")
            << posicionamento << 200 << QByteArray("application/json") << QByteArray("null") << u"absent"_s;
        // Only an empty answer or null means "none". Any other text has to raise, or a service
        // message would pass for a trip without positioning.
        QTest::newRow("positioning: a text")
            << posicionamento << 200 << QByteArray("text/plain") << QByteArray("nenhum") << u"raised"_s;
        // One unreadable moment fails the whole record instead of leaving the field empty.
        QTest::newRow("positioning: a moment that does not read")
            << posicionamento << 200 << QByteArray("application/json") << QByteArray(R"({"dtposicionamento":"ontem"})")
            << u"raised"_s;
    }

    void lookupsTellNoneByTheirOwnSign()
    {
        QFETCH(QByteArray, caminho);
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, resultado);
        m_server->setReply("GET", caminho.toStdString(),
                           {.status = status, .contentType = contentType.toStdString(), .body = body.toStdString()});
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        ApiTallyMultiencoste &tally = t.api.tallyMultiencoste();
        QString obtido;
        // "raised" keeps an exception apart from "absent". Without the catch, a lookup that throws
        // would end the test before the comparison.
        try {
            // The second lookup's numbers do not matter to the outcome, since the reply is
            // scripted for the path whatever the query says.
            obtido = caminho.endsWith("PosicionamentoByIdViagem")
                ? comoTexto(aguardar(tally.getPosicionamentoMultiencosteByViagem(u"17"_s)))
                : comoTexto(aguardar(tally.getParalisacaMultiencosteAbertaByViagemMotivo(17, 4)));
        } catch (const std::exception &) {
            obtido = u"raised"_s;
        }
        QCOMPARE(obtido, resultado);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEndpointsTallyMultiencoste)
#include "tst_endpoints_tally_multiencoste.moc"
