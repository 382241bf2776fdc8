// The vehicle-scheduling endpoints on the wire, one row per method on the endpoint table's harness, and the
// rules of their own: the last passage and the last gate events on 204 and empty replies, the last passage
// raised on every failure, and the passages of a schedule telling "none" from "the call failed".
#include "api/api_agendamento.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The raw records below feed both the scripted replies and, through fromJson, the expected texts.
// Editing a value moves both sides together, so these rows check the request, the list handling
// and the status, not how a single field is decoded.
const char *const agendamentoJson = R"({"id":7781,"placaveiculo":"ABC1D23","idpessoa":57})";
const char *const pessoaJson = R"({"id":57,"nome":"José da Silva"})";
// Leaves out the exit gate, the direction, the tares, the exit time and the user on purpose: the
// putEntradaSaida row relies on what decoding makes of absent keys. The weight is a quoted string,
// since a bare number is refused.
const char *const entradaSaidaJson = R"({"id":881,"idagendamento":7781,"idgeorreferenciamentogatein":3,)"
                                     R"("pesoentrada":"31250","horaentrada":"2024-03-05T08:41:00"})";
const char *const georreferenciamentoJson = R"({"id":3,"nome":"Gate 1","areaadensada":7})";

// Goes through the same comoTexto as the live call, so both sides of the comparison share one
// format and differ only if the call returned other records.
template<class R> QString umElemento(const char *element)
{
    return comoTexto(QList<R>{R::fromJson(element)});
}

// The lookups that return a list expect a JSON array even for a single match; the two
// single-record rows send the bare object instead.
fake::ScriptedReply listaDe(const char *element)
{
    return fake::jsonReply(std::string("[") + element + "]");
}

// The list alone reads "[]" both when nothing was found and when the call failed. The suffix keeps
// the two apart in the table: a failure must read "[] falhou".
QString passagensComoTexto(const Carregado<QList<EntradaSaida>> &passagens)
{
    return comoTexto(passagens) + (passagens.falhou() ? u" falhou"_s : QString());
}

// The summary has no writer of its own.
QString resumoComoTexto(const EventosGateResumo &resumo)
{
    // Joins entry gate, exit gate and direction. Gates 3 and 4 with direction IN give "3/4/IN"; an
    // empty summary gives "0/0/null", where "null" stands for a direction that is not set.
    return u"%1/%2/%3"_s.arg(resumo.idgeorreferenciamentogatein)
        .arg(resumo.idgeorreferenciamentogateout)
        .arg(resumo.ultimadirecao.value_or(u"null"_s));
}

// The fields not named here keep their defaults, and the post row pins how those are written: id
// 0, null gates, null direction and exit time, empty weights. Designated initialisers must follow
// the declaration order of the struct.
const EntradaSaida passagemNova{.idagendamento = 7781,
                                .pesoentrada = u"31250"_s,
                                .horaentrada = u"2024-03-05T08:41:00"_s,
                                .usuario = u"portaria"_s};

// Decoded from an empty object rather than default-constructed, because the two are written
// differently: an absent gate id decodes to 0, while an untouched one goes out as null.
const QString passagemVazia = EntradaSaida::fromMap(Json::object()).toJson();

const QList<Endpoint> &endpoints()
{
    static const QList<Endpoint> table{
        {"getAgendamento",
         [](Api &api) -> QCoro::Task<QString> {
             // The space and the ampersand are there to test the query encoding: they must arrive
             // as "+" and "%26". Unescaped, "&x" would end the document value and start another
             // parameter.
             co_return comoTexto(co_await api.agendamento().getAgendamento(u"ABC1D23"_s, u"3524 0312&x"_s));
         },
         "GET",
         "/agendamento/api/AgendamentoVeiculo/agendamentoVeiculoGetByParams?placa=ABC1D23&documento=3524+0312%26x", "",
         Rotulo::ListaVazia, listaDe(agendamentoJson), umElemento<Agendamento>(agendamentoJson)},
        {"getAgendamentoCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.agendamento().getAgendamentoCargaSolta(u"ABC1D23"_s, u"35240312"_s));
         },
         "GET",
         "/agendamento/api/AgendamentoVeiculo/agendamentoVeiculoCargaSoltaGetByParams?placa=ABC1D23&documento=35240312",
         "", Rotulo::ListaVazia, listaDe(agendamentoJson), umElemento<Agendamento>(agendamentoJson)},
        {"getAgendamentoPessoa",
         [](Api &api) -> QCoro::Task<QString> {
             // The id is joined straight to the route name with no slash or query, giving
             // "pessoaGetById57". The reply is still a list, although the lookup is by id.
             co_return comoTexto(co_await api.agendamento().getAgendamentoPessoa(57));
         },
         "GET", "/agendamento/api/Pessoa/pessoaGetById57", "", Rotulo::ListaVazia, listaDe(pessoaJson),
         umElemento<AgendamentoPessoa>(pessoaJson)},
        {"getEntradaSaidaByTicket",
         [](Api &api) -> QCoro::Task<QString> {
             co_return passagensComoTexto(co_await api.agendamento().getEntradaSaidaByTicket(7781));
         },
         "GET", "/agendamento/api/EntradaSaida/entradaSaidaGetByTicket?agendamentoId=7781", "", Rotulo::ListaVazia,
         listaDe(entradaSaidaJson), umElemento<EntradaSaida>(entradaSaidaJson), [](Caso) { return u"[] falhou"_s; }},
        {"entradaSaidaGetLastByIdAgendamento",
         [](Api &api) -> QCoro::Task<QString> {
             // toJson runs only once the awaited call has succeeded; on a failure the exception
             // leaves the coroutine, and the row expects "raised" for every case.
             co_return (co_await api.agendamento().entradaSaidaGetLastByIdAgendamento(7781)).toJson();
         },
         "GET", "/agendamento/api/EntradaSaida/EntradaSaidaGetLastByIdAgendamento?idAgendamentoVeiculo=7781", "",
         Rotulo::Erro, fake::jsonReply(entradaSaidaJson), EntradaSaida::fromJson(entradaSaidaJson).toJson(),
         [](Caso) { return u"raised"_s; }},
        {"entradaSaidaGetUltimoEventoGate",
         [](Api &api) -> QCoro::Task<QString> {
             // Unlike the last passage, a failed call here ends as the empty summary "0/0/null".
             // The reply mixes lower-case and upper-case keys, and both must be read for "3/4/IN"
             // to come out.
             co_return resumoComoTexto(co_await api.agendamento().entradaSaidaGetUltimoEventoGate(7781));
         },
         "GET", "/agendamento/api/OcrAutomatico/EventosGateGetUltimoByAgendamento?idAgendamento=7781", "", Rotulo::Erro,
         fake::jsonReply(R"({"idgeorreferenciamentogatein":3,"IDGEORREFERENCIAMENTOGATEOUT":4,"ultimadirecao":"IN"})"),
         u"3/4/IN"_s, [](Caso) { return u"0/0/null"_s; }},
        {"getEntradaSaidaGeorreferenciamento",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.agendamento().getEntradaSaidaGeorreferenciamento());
         },
         "GET", "/agendamento/api/EntradaSaida/EntradaSaidaGetInfoGeorreferenciamento", "", Rotulo::ListaVazia,
         listaDe(georreferenciamentoJson), umElemento<EntradaSaidaGeorreferenciamento>(georreferenciamentoJson)},
        {"postEntradaSaida",
         [](Api &api) -> QCoro::Task<QString> { co_return co_await api.agendamento().postEntradaSaida(passagemNova); },
         "POST", "/agendamento/api/EntradaSaida/entradaSaidaAdd",
         R"([{"id":0,"idagendamento":7781,"idgeorreferenciamentogatein":null,"idgeorreferenciamentogateout":null,)"
         R"("idsentido":null,"pesoentrada":"31250","taraentrada":"","pesosaida":"","tarasaida":"",)"
         R"("horaentrada":"2024-03-05T08:41:00","horasaida":null,"usuario":"portaria"}])",
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"putEntradaSaida",
         [](Api &api) -> QCoro::Task<QString> {
             // Starts from a decoded record, as an update of an existing passage would. The keys
             // missing from that JSON therefore go out as 0 for exit gate and direction and as ""
             // for the user, not as the nulls of the post row.
             EntradaSaida saida = EntradaSaida::fromJson(entradaSaidaJson);
             saida.horasaida = u"2024-03-05T10:02:00"_s;
             co_return co_await api.agendamento().putEntradaSaida(saida);
         },
         "PUT", "/agendamento/api/EntradaSaida/entradaSaidaUpd",
         R"([{"id":881,"idagendamento":7781,"idgeorreferenciamentogatein":3,"idgeorreferenciamentogateout":0,)"
         R"("idsentido":0,"pesoentrada":"31250","taraentrada":"","pesosaida":"","tarasaida":"",)"
         R"("horaentrada":"2024-03-05T08:41:00","horasaida":"2024-03-05T10:02:00","usuario":""}])",
         Rotulo::TextoDoServidor, fake::textReply("Passagem já encerrada"), "Passagem já encerrada"},
        {"putControleGate",
         [](Api &api) -> QCoro::Task<QString> {
             // Everything travels in the query and the body stays empty. The space in the plate
             // becomes "+", the colons of the time become "%3A", and the georeference left unset
             // is still sent, as 0.
             const ControleGateInterface saida{
                 .placa = u"ABC 1D23"_s, .gateInOut = 1, .dataGateInOut = u"2024-03-05T10:02:00"_s};
             co_return co_await api.agendamento().putControleGate(saida);
         },
         "PUT",
         "/agendamento/api/OcrAutomatico/GateInOutCargaSolta?placa=ABC+1D23&gateInOut=1"
         "&dataGateInOut=2024-03-05T10%3A02%3A00&idgeorreferenciamento=0",
         "", Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
    };
    return table;
}

} // namespace

// Lets the scripted reply be a column of the test data. The macro specialises a Qt template, so it
// has to stand at global scope, outside the namespaces, and before the first addColumn that uses
// the type.
Q_DECLARE_METATYPE(dromik::fake::ScriptedReply)

class TestEndpointsAgendamento : public TesteDeEndpoints
{
    Q_OBJECT

public:
    // Hands over the function itself, not its result; the table is a function-local static, built
    // on the first call and kept from then on.
    TestEndpointsAgendamento()
        : TesteDeEndpoints(endpoints)
    { }

private:
    // Turns the outcome into text so that one QString column can hold either a record or a raised
    // error. The reply is registered under the path without its query, and before the call is
    // made.
    [[nodiscard]] QString ultimaPassagem(const fake::ScriptedReply &reply)
    {
        m_server->setReply("GET", "/agendamento/api/EntradaSaida/EntradaSaidaGetLastByIdAgendamento", reply);
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        try {
            return aguardar(t.api.agendamento().entradaSaidaGetLastByIdAgendamento(7781)).toJson();
        } catch (const std::exception &) {
            return u"raised"_s;
        }
    }

    // The catch is still needed although failed statuses give an empty summary: a successful reply
    // of the wrong kind, such as a list, does raise.
    [[nodiscard]] QString ultimoEvento(const fake::ScriptedReply &reply)
    {
        m_server->setReply("GET", "/agendamento/api/OcrAutomatico/EventosGateGetUltimoByAgendamento", reply);
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        try {
            return resumoComoTexto(aguardar(t.api.agendamento().entradaSaidaGetUltimoEventoGate(7781)));
        } catch (const std::exception &) {
            return u"raised"_s;
        }
    }

private Q_SLOTS:
    // 204 gives the empty record whatever the body; so does a success with no body. A body of another kind,
    // or a failure of the last passage's call, is raised: an error answer is never "no passage yet".
    void singleRecordLookupsReadTheStatus_data()
    {
        // The order and types of the columns must match the values streamed into each row, and the
        // names must match the QFETCH calls in the test.
        QTest::addColumn<fake::ScriptedReply>("reply");
        QTest::addColumn<QString>("passagem");
        QTest::addColumn<QString>("evento");
        const QString raised = u"raised"_s;
        const QString resumoVazio = u"0/0/null"_s;
        // The body holds a complete passage, yet both lookups must come back empty: the status
        // decides before the body is looked at.
        QTest::newRow("204 with a body") << fake::jsonReply(entradaSaidaJson, 204) << passagemVazia << resumoVazio;
        QTest::newRow("204 empty") << fake::ScriptedReply{.status = 204, .contentType = "", .body = ""} << passagemVazia
                                   << resumoVazio;
        QTest::newRow("200 empty JSON") << fake::jsonReply("") << passagemVazia << resumoVazio;
        QTest::newRow("200 JSON null") << fake::jsonReply("null") << passagemVazia << resumoVazio;
        QTest::newRow("200 upper-case summary")
            << fake::jsonReply(R"({"ULTIMADIRECAO":"IN"})") << passagemVazia << u"0/0/IN"_s;
        // Valid JSON, but an array where one object is due. An empty list does not count as "no
        // record" here, so both lookups raise.
        QTest::newRow("200 a list") << fake::jsonReply("[]") << raised << raised;
        QTest::newRow("200 a text") << fake::textReply("nada") << raised << raised;
        // The weight must be a string, so 31250 without quotes makes the passage raise. The
        // summary does not have that field and simply stays at its defaults.
        QTest::newRow("200 weight as a number") << fake::jsonReply(R"({"pesoentrada":31250})") << raised << resumoVazio;
        QTest::newRow("404") << fake::textReply("", 404) << raised << resumoVazio;
        // The error body is itself a JSON object. If the status were ignored, it could decode into
        // a passage with every field at its default and pass for "no passage yet".
        QTest::newRow("500 JSON") << fake::jsonReply(R"({"message":"erro"})", 500) << raised << resumoVazio;
    }

    void singleRecordLookupsReadTheStatus()
    {
        QFETCH(fake::ScriptedReply, reply);
        QFETCH(QString, passagem);
        QFETCH(QString, evento);
        // The two lookups use different paths on the same server, so scripting the second reply
        // does not disturb the first.
        QCOMPARE(ultimaPassagem(reply), passagem);
        QCOMPARE(ultimoEvento(reply), evento);
    }

    // The gate posts a new passage only when the schedule has none: a failed lookup must not look like that.
    void passagesTellNoneFromAFailedCall_data()
    {
        QTest::addColumn<fake::ScriptedReply>("reply");
        QTest::addColumn<bool>("falhou");
        QTest::newRow("none found") << fake::jsonReply("[]") << false;
        QTest::newRow("404") << fake::textReply("", 404) << true;
        QTest::newRow("500") << fake::textReply("servidor caiu", 500) << true;
        // No status arrives at all in this case, and it must still count as a failure rather than
        // as an empty result.
        QTest::newRow("connection dropped") << fake::ScriptedReply{.dropConnection = true} << true;
    }

    void passagesTellNoneFromAFailedCall()
    {
        QFETCH(fake::ScriptedReply, reply);
        QFETCH(bool, falhou);
        m_server->setReply("GET", "/agendamento/api/EntradaSaida/entradaSaidaGetByTicket", reply);
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        const Carregado<QList<EntradaSaida>> passagens = aguardar(t.api.agendamento().getEntradaSaidaByTicket(7781));
        // The list is empty in every row, failed or not, so callers cannot decide by isEmpty
        // alone; only falhou tells them whether the schedule really has no passage.
        QVERIFY(passagens.isEmpty());
        QCOMPARE(passagens.falhou(), falhou);
    }
};

// The moc file is included after this because the Q_OBJECT class is defined in a .cpp; the
// generated code needs the full class definition above it.
DROMIK_TEST_GUILESS_MAIN(TestEndpointsAgendamento)
#include "tst_endpoints_agendamento.moc"
