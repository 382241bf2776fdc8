// The loading writes on the wire, one row per method on the endpoint table's harness, and their rules of their
// own: the "Tenant" header of six calls, the session user of the sub-bay check, the DUE check's 412 and the
// confirmation that never goes unseen.
#include "amostras_de_endpoints.h"
#include "api/api_embarque_escrita.h"
#include "api/leitura_resposta.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>
#include <optional>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Keeps a missing response apart from one with a status: nothing gives "absent", while a 200 with
// a JSON body gives the number, a space and the body, as in 200 {"valida":true}.
QString comoTexto(const std::optional<RespostaHttp> &resposta)
{
    if (!resposta)
        return u"absent"_s;
    return QString::number(resposta->status) + u' ' + resposta::textoJson(resposta->corpo);
}

// Gives the complete list a row expects, the common headers plus "Tenant", and not just the extra
// one. The value is empty but the header must still be sent.
QList<std::pair<QByteArray, QByteArray>> comTenant()
{
    QList<std::pair<QByteArray, QByteArray>> headers = cabecalhosComuns();
    headers.append({QByteArray("Tenant"), QByteArray("")});
    return headers;
}

// The text corpoDoErroComoJson expects for Caso::Erro400Json, quotes and braces included. It has
// an accented letter, hence the fromUtf8 where it is used.
const char *const erro400Json = R"({"message":"Unit já recebida","code":7})";

// An error body given as its JSON text; the other failures as `rotulo` gives them.
std::function<QString(Caso)> corpoDoErroComoJson(Rotulo rotulo)
{
    // The label is captured by value because the function is stored in the static table and runs
    // long after this call has returned.
    return [rotulo](Caso caso) {
        return caso == Caso::Erro400Json ? QString::fromUtf8(erro400Json) : esperadoNaFalha(rotulo, caso);
    };
}

// An error body in its readable form, the failure's message without a reply.
QString formaOuMensagem(Caso caso)
{
    // The cases without a reply are sorted out first, as they have no body to read. For a JSON
    // error body this differs from corpoDoErroComoJson: that one expects the raw JSON, this one
    // what esperadoNaFalha gives for TextoDeErro.
    return semResposta(caso) ? u"<message>"_s : esperadoNaFalha(Rotulo::TextoDeErro, caso);
}

// The space in the second unit and the accents in the user are there to show that the body carries
// both unchanged. The plate and the two-step flag are left unset, and the RealizarEmbarque row
// expects them as null and false, not left out.
DromikDadosEmbarque dadosEmbarque()
{
    return DromikDadosEmbarque{.iditemembarque = 907,
                               .codigobarraunits = {u"SBX0000001"_s, u"SBX 2"_s},
                               .iditv = 0,
                               .usuario = u"María López"_s};
}

// With no argument the gang is unset and goes out as "idterno":null; subBloco(3) sends
// "idterno":3. Here the unset two-step flag goes out as null, where dadosEmbarque sends false.
request::EmbarqueSubBloco subBloco(std::optional<qint64> idterno = {})
{
    return request::EmbarqueSubBloco{.idbloco = 12,
                                     .idsubbloco = 61,
                                     .iditemembarque = 907,
                                     .idterno = idterno,
                                     .usuario = u"Ana"_s,
                                     .codigobarraunits = {u"SBX0000001"_s}};
}

// Expected by the two rows that send subBloco() with no gang. The adjacent literals join with
// nothing between them, so the comma closing the first is the only separator.
const char *const subBlocoCorpo
    = R"({"idbloco":12,"idsubbloco":61,"iditemembarque":907,"idterno":null,"idtarefaterno":null,)"
      R"("usuario":"Ana","codigobarraunits":["SBX0000001"],"placa":null,"embarqueduasetapas":null})";

// Used as both reply and expected result: the call hands the object back as JSON text for its
// caller to read.
const char *const resultadoSubVao = R"({"subvaos":[{"vao":"V1","subVao":"S1","quantidade":1}]})";

// After the expected result come two optional columns, the failure text by case and the headers. A
// row that needs only the headers writes {} for the first, which leaves its failures to the
// Rotulo.
const QList<Endpoint> &endpoints()
{
    static const QList<Endpoint> table{
        // Unit checks.
        {"ValidarUnitPermissoes",
         [](Api &api) -> QCoro::Task<QString> {
             // The unit code has a space and an ampersand to test the query encoding: "AB 1&C"
             // becomes AB+1%26C. Left as it is, the ampersand would end the parameter after "AB
             // 1".
             co_return co_await api.embarqueEscrita().ValidarUnitPermissoes(u"AB 1&C"_s, 9, u"op1"_s);
         },
         "PUT",
         "/embarquecrud/api/DromikEmbarque/ValidarUnitPermissoes?codigoBarra=AB+1%26C&idCarga=9&usuario=op1",
         "",
         Rotulo::TextoDoServidor,
         fake::textReply("OK"),
         "OK",
         {},
         comTenant()},
        {"ValidarUnitPermissoesLeitura",
         [](Api &api) -> QCoro::Task<QString> {
             // Same path as the row above with two more parameters, and the query order is not the
             // order of the arguments: the user comes before iditemembarque=55. The reply is a
             // refusal sent with success, and it comes back word for word, so a caller has to read
             // the text and not just wait for a failure.
             co_return co_await api.embarqueEscrita().ValidarUnitPermissoesLeitura(u"ABC123"_s, 9, 55, u"op1"_s, 1);
         },
         "PUT",
         "/embarquecrud/api/DromikEmbarque/ValidarUnitPermissoes?codigoBarra=ABC123&idCarga=9&usuario=op1"
         "&iditemembarque=55&coletada=1",
         "",
         Rotulo::TextoDoServidor,
         fake::textReply("Unit de outra remessa"),
         "Unit de outra remessa",
         {},
         comTenant()},
        {"ValidarUnitSubBlocoPermissoes",
         [](Api &api) -> QCoro::Task<QString> {
             // No user is passed, and with no user in the session the parameter still goes out,
             // empty. This check has no "Tenant" header, unlike the two above.
             co_return co_await api.embarqueEscrita().ValidarUnitSubBlocoPermissoes(u"ABC123"_s, 9);
         },
         "PUT",
         "/embarquecrud/api/DromikEmbarqueSubBloco/ValidarUnitEmbarquePermissoes?codigoBarra=ABC123&idCarga=9"
         "&usuario=",
         "", Rotulo::TextoDoServidor, fake::textReply("OK"), "OK", corpoDoErroComoJson(Rotulo::TextoDoServidor)},

        // Loadings of read units.
        {"RealizarEmbarque",
         [](Api &api) -> QCoro::Task<QString> {
             // The units go in the JSON body here, so the space in "SBX 2" stays a space and is
             // not turned into a plus sign.
             co_return co_await api.embarqueEscrita().RealizarEmbarque(dadosEmbarque());
         },
         "PUT",
         "/embarquecrud/api/DromikEmbarque/ColetarUnit",
         R"({"iditemembarque":907,"codigobarraunits":["SBX0000001","SBX 2"],"iditv":0,"usuario":"María López",)"
         R"("placa":null,"embarqueduasetapas":false})",
         Rotulo::TextoDoServidor,
         fake::textReply("OK"),
         "OK",
         {},
         comTenant()},
        {"PostEmbarqueSubBloco",
         [](Api &api) -> QCoro::Task<QString> {
             // The reply is an object and comes back as its JSON text. The same object would be a
             // reply of the wrong kind for RealizarEmbarque.
             co_return co_await api.embarqueEscrita().PostEmbarqueSubBloco(subBloco());
         },
         "PUT", "/embarquecrud/api/DromikEmbarqueSubBloco/EmbarcarSubBloco", subBlocoCorpo, Rotulo::TextoDeErro,
         fake::jsonReply(resultadoSubVao), resultadoSubVao, corpoDoErroComoJson(Rotulo::TextoDeErro), comTenant()},
        {"EmbarcarUnitsColeta",
         [](Api &api) -> QCoro::Task<QString> {
             // Sends the same body as the row above; only the path separates the two calls.
             co_return co_await api.embarqueEscrita().EmbarcarUnitsColeta(subBloco());
         },
         "PUT", "/embarquecrud/api/DromikEmbarqueSubBloco/EmbarcarUnitsColeta", subBlocoCorpo, Rotulo::TextoDeErro,
         fake::textReply("OK"), "OK", corpoDoErroComoJson(Rotulo::TextoDeErro), comTenant()},
        {"PostEmbarqueTernoSubBloco",
         [](Api &api) -> QCoro::Task<QString> {
             // The only row that fills the gang, so its body is written out in full instead of
             // reusing subBlocoCorpo. It also goes to another controller, EmbarqueTernos.
             co_return co_await api.embarqueEscrita().PostEmbarqueTernoSubBloco(subBloco(3));
         },
         "PUT", "/embarquecrud/api/EmbarqueTernos/EmbarqueTernoSubBloco",
         R"({"idbloco":12,"idsubbloco":61,"iditemembarque":907,"idterno":3,"idtarefaterno":null,)"
         R"("usuario":"Ana","codigobarraunits":["SBX0000001"],"placa":null,"embarqueduasetapas":null})",
         Rotulo::TextoDeErro, fake::textReply("OK"), "OK", corpoDoErroComoJson(Rotulo::TextoDeErro), comTenant()},

        // Readings.
        {"LimparSelecionadas",
         [](Api &api) -> QCoro::Task<QString> {
             // An empty selection still sends a JSON body, "[]", and not an empty one. The user
             // goes in the query, where "op 1" becomes op+1.
             co_return co_await api.embarqueEscrita().LimparSelecionadas({}, u"op 1"_s);
         },
         "PUT", "/embarquecrud/api/DromikEmbarque/LimparEmbarqueLeitura?usuario=op+1", "[]", Rotulo::TextoDeErro,
         fake::textReply("OK"), "OK"},
        {"removerLeituraEmbarqueManual",
         [](Api &api) -> QCoro::Task<QString> {
             // The list is a local of the coroutine, so it lives in the frame until the awaited
             // call is done. The reply is a JSON string, and its quotes are gone in the result.
             const QStringList units{u"A1"_s, u"B 2"_s};
             co_return co_await api.embarqueEscrita().removerLeituraEmbarqueManual(units, u"op1"_s);
         },
         "PUT", "/embarquecrud/api/DromikEmbarque/RemoverLeituraEmbarqueManual?usuario=op1", R"(["A1","B 2"])",
         Rotulo::TextoDeErro, fake::jsonReply(R"("OK")"), "OK", formaOuMensagem},

        // The planner.
        {"ConfirmarCarregamentoItemEmbarque",
         [](Api &api) -> QCoro::Task<QString> {
             // The id is joined to the path with no separator. The label Erro stands for the fixed
             // text "Erro" that a failure gives; failedConfirmationWarnsAndGivesErro checks the
             // warning that goes with it.
             co_return co_await api.embarqueEscrita().ConfirmarCarregamentoItemEmbarque(815);
         },
         "POST", "/planejador/api/CadastroSequencia/CadastroSequenciaConfirmarEmbarque815", "", Rotulo::Erro,
         fake::textReply("Confirmado"), "Confirmado"},
        {"ValidarDueEmbarque",
         [](Api &api) -> QCoro::Task<QString> {
             // The result is a response and not a text, so this row alone renders it through
             // comoTexto, with the status in front.
             co_return comoTexto(co_await api.embarqueEscrita().ValidarDueEmbarque(815));
         },
         "POST", "/planejador/api/CadastroSequencia/CadastroSequenciaValidarDueEmbarque?idsequencia=815", "",
         Rotulo::Nulo, fake::jsonReply(R"({"valida":true})"), R"(200 {"valida":true})"},

        // Break-bulk loading.
        {"postEmbarqueCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             // Designated initializers must follow the order in which the struct declares its
             // fields, so reordering them there stops this from compiling. Each number is
             // different, so a value written under the wrong key shows in the expected body.
             const DromikEmbarqueCargaSolta embarque{.idbloco = 12,
                                                     .idsubbloco = 61,
                                                     .idcarga = 301,
                                                     .idagendamentoveiculo = 4521,
                                                     .quantidade = 40,
                                                     .placa = u"ABC1D23"_s,
                                                     .usuario = u"Ana"_s,
                                                     .idgeorreferenciamentogateout = 8,
                                                     .idviagem = 77};
             // This write goes to the embarqueread service and sends no "Tenant". Its list reply
             // comes back as plain list text, ["OK",2.0] giving [OK, 2.0]: the string loses its
             // quotes and the number keeps its decimal.
             co_return co_await api.embarqueEscrita().postEmbarqueCargaSolta(embarque);
         },
         "POST", "/embarqueread/api/EmbarqueCargaSolta",
         R"({"idbloco":12,"idsubbloco":61,"idcarga":301,"idagendamentoveiculo":4521,"quantidade":40,)"
         R"("placa":"ABC1D23","usuario":"Ana","idgeorreferenciamentogateout":8,"idviagem":77})",
         Rotulo::TextoDeErro, fake::jsonReply(R"(["OK",2.0])"), "[OK, 2.0]", corpoDoErroComoJson(Rotulo::TextoDeErro)},
        {"GateInCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             // The gate-in is sent to the scheduling service. Its error body is expected in
             // readable form, while the break-bulk loading above expects the raw JSON.
             const AgendamentoCargaSolta agendamento{
                 .idagendamentoveiculo = 4521, .idgeorreferenciamentogatein = 6, .remessa = u"R-0001"_s};
             co_return co_await api.embarqueEscrita().GateInCargaSolta(agendamento);
         },
         "POST", "/agendamento/api/AgendamentoVeiculoZunda/agendamentoVeiculoCargaSoltaGateIn",
         R"({"idagendamentoveiculo":4521,"idgeorreferenciamentogatein":6,"remessa":"R-0001"})", Rotulo::TextoDeErro,
         fake::textReply("OK"), "OK", formaOuMensagem},
    };
    return table;
}

} // namespace

// The table covers one plain call per method. The slots here add what depends on something else:
// the session at the moment of the call, the status of the reply, or a server that cannot be
// reached.
class TestEndpointsEmbarqueEscrita : public TesteDeEndpoints
{
    Q_OBJECT

public:
    TestEndpointsEmbarqueEscrita()
        : TesteDeEndpoints(endpoints)
    { }

private Q_SLOTS:
    // Runs before each test function and each data row, so lastRequest and the "Tenant" count see
    // only the requests of the test at hand.
    void init() { m_server->clearRequests(); }

    // Every row sends its own headers; these are the six that add an empty "Tenant".
    void tenantGoesWithSixLoadingCallsOnly()
    {
        // These names must be the rows that end with comTenant() in the table. A row that gains or
        // loses the header has to change here as well, since the sets are compared whole and a
        // name too many fails like one too few.
        const QSet<QString> comTenant{u"ValidarUnitPermissoes"_s, u"ValidarUnitPermissoesLeitura"_s,
                                      u"RealizarEmbarque"_s,      u"PostEmbarqueSubBloco"_s,
                                      u"EmbarcarUnitsColeta"_s,   u"PostEmbarqueTernoSubBloco"_s};
        QSet<QString> enviaram;
        linhasComTenant(*m_server, endpoints(), enviaram);
        // A failure inside the helper ends only the helper, so the slot has to stop by itself
        // before it compares a half-filled set.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(enviaram, comTenant);
    }

    // The sub-bay check asks for no user: it sends the session's of the moment of the call.
    void subBayCheckSendsTheSessionUserOfTheMoment()
    {
        m_server->setReply("PUT", "/embarquecrud/api/DromikEmbarqueSubBloco/ValidarUnitEmbarquePermissoes",
                           fake::textReply("OK"));
        ApiDeTeste t(base());
        // Both users go through the same Api object: a name kept from the first call would show up
        // in the second. The space in the second name makes the encoding count too.
        for (const QString &username : {u"asilva"_s, u"b costa"_s}) {
            t.sessao.abrir(sessaoCom(username, {}));
            QCOMPARE(aguardar(t.api.embarqueEscrita().ValidarUnitSubBlocoPermissoes(u"A1"_s, 9)), u"OK"_s);
            const auto request = m_server->lastRequest();
            // Ends the slot when no request was recorded, before the next line reads through it.
            QVERIFY(request);
            QCOMPARE(QString::fromStdString(request->query()),
                     u"codigoBarra=A1&idCarga=9&usuario="_s + QString::fromLatin1(codificarConsulta(username)));
        }
    }

    // The caller reads the status: 2xx goes on, 412 asks the clerk, nothing means the check was not made.
    void dueCheckGivesTheResponseOn412_data()
    {
        // "reachable" false sends the call to a closed address, so the status of 0 in that row is
        // never received.
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("200") << true << 200 << u"200 Valida"_s;
        QTest::newRow("201") << true << 201 << u"201 Valida"_s;
        // The only status outside 2xx in these rows that still gives the response, body included;
        // 400 and 500 end as "absent", just like no connection.
        QTest::newRow("412") << true << 412 << u"412 Valida"_s;
        QTest::newRow("400") << true << 400 << u"absent"_s;
        QTest::newRow("500") << true << 500 << u"absent"_s;
        QTest::newRow("no connection") << false << 0 << u"absent"_s;
    }

    void dueCheckGivesTheResponseOn412()
    {
        QFETCH(bool, reachable);
        QFETCH(int, status);
        QFETCH(QString, resultado);
        // The reply is set under the path without its query, though the call adds
        // ?idsequencia=815.
        m_server->setReply("POST", "/planejador/api/CadastroSequencia/CadastroSequenciaValidarDueEmbarque",
                           fake::textReply("Valida", status));
        ApiDeTeste t(reachable ? base() : closedBase());
        QCOMPARE(comoTexto(aguardar(t.api.embarqueEscrita().ValidarDueEmbarque(815))), resultado);
    }

    // Nobody waits for the confirmation: its failure must be a warning and "Erro", never passed over.
    void failedConfirmationWarnsAndGivesErro_data()
    {
        // There is no column for the result, as all three rows must end in the same "Erro".
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status");
        QTest::newRow("500") << true << 500;
        QTest::newRow("404") << true << 404;
        QTest::newRow("no connection") << false << 0;
    }

    void failedConfirmationWarnsAndGivesErro()
    {
        QFETCH(bool, reachable);
        QFETCH(int, status);
        m_server->setReply("POST", "/planejador/api/CadastroSequencia/CadastroSequenciaConfirmarEmbarque815",
                           fake::textReply("falhou", status));
        ApiDeTeste t(reachable ? base() : closedBase());
        // This must come before the call. It does more than silence the log: Qt Test fails the
        // test if no warning matching the pattern arrives, so a failure passed over in silence is
        // caught. The pattern asks for the path with its id, which keeps the failed sequence in
        // the warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"CadastroSequenciaConfirmarEmbarque815"_s));
        // The failure comes back as a value, not an exception, and the server's "falhou" is not
        // passed on.
        QCOMPARE(aguardar(t.api.embarqueEscrita().ConfirmarCarregamentoItemEmbarque(815)), u"Erro"_s);
    }

    // The readings of these methods' own, on a reply of another kind.
    void replyOfTheWrongKindIsRaised_data()
    {
        // "metodo" is a position in the list of the test below, from 0 for the confirmation to 3
        // for the loading.
        QTest::addColumn<int>("metodo");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        const QByteArray json = "application/json";
        // All four rows send the same valid JSON object with success: these calls give a text, and
        // an object is not turned into one. PostEmbarqueSubBloco is not among them because it
        // accepts an object.
        QTest::newRow("confirmation: an object") << 0 << json << QByteArray(R"({"ok":true})");
        QTest::newRow("sub-bay check: an object") << 1 << json << QByteArray(R"({"ok":true})");
        QTest::newRow("gate-in: an object") << 2 << json << QByteArray(R"({"ok":true})");
        QTest::newRow("loading: an object") << 3 << json << QByteArray(R"({"ok":true})");
    }

    void replyOfTheWrongKindIsRaised()
    {
        QFETCH(int, metodo);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        // The order must match the numbers in the data rows, while the lookup by name leaves the
        // table free to be reordered.
        const QList<int> linhas{indice(endpoints(), "ConfirmarCarregamentoItemEmbarque"),
                                indice(endpoints(), "ValidarUnitSubBlocoPermissoes"),
                                indice(endpoints(), "GateInCargaSolta"), indice(endpoints(), "RealizarEmbarque")};
        conferirRespostaDeOutroTipo(*m_server, endpoints()[linhas[metodo]], contentType, body);
    }
};

// The generated code in the .moc below belongs to the Q_OBJECT class declared in this .cpp, so the
// include has to stay after the class.
DROMIK_TEST_GUILESS_MAIN(TestEndpointsEmbarqueEscrita)
#include "tst_endpoints_embarque_escrita.moc"
