// The shapes endpoint methods are made of, on the wire: the header sets, the failure runner, the raw
// reply, paged lists, status rules, body forms, and what never reaches the console.
#include "Interfaces/despacho.h"
#include "Interfaces/entrada_saida.h"
#include "Interfaces/interrupcao_embarque.h"
#include "Interfaces/modal_model.h"
#include "Interfaces/recebimento_sub_bloco.h"
#include "api/api_agendamento.h"
#include "api/api_login.h"
#include "api/api_recebimento.h"
#include "api/api_recebimento_sub_bloco.h"
#include "api/formas_de_chamada.h"
#include "api/regras_status.h"
#include "pausas_de_teste.h"
#include "support/api_de_teste.h"
#include "support/captura_de_log.h"
#include "support/programa_de_testes.h"
#include "support/session_fixture.h"

#include <QScopeGuard>
#include <QTest>

#include <atomic>
#include <vector>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Turns a row's text into the body that the list readers take. The string_view finds its length by
// the closing NUL, so the pointer must not be null and a NUL inside the text would cut it short.
Corpo json(const char *text)
{
    return wire::parse(std::string_view(text));
}

// The headers of a recorded request that the header sets decide, as "Name: value" with the name as sent.
QStringList cabecalhosDoConjunto(const fake::RecordedRequest &request)
{
    // Keeps the order in which the server recorded the headers, so a comparison with the result
    // pins order and spelling as well as values.
    QStringList out;
    for (const auto &[name, value] : request.headers) {
        const QString nome = QString::fromStdString(name);
        // Lower case serves the lookup alone: "Content-type" and "Content-Type" both match, yet
        // each goes out as it was sent, which is how the rows tell the two spellings apart.
        // Headers outside these four, such as Host, are dropped, so a request with none of them
        // gives an empty list.
        if (QStringList{u"content-type"_s, u"authorization"_s, u"accept"_s, u"tenant"_s}.contains(nome.toLower()))
            out << nome + u": "_s + QString::fromStdString(value);
    }
    return out;
}

// The call shapes that answer a failure with a neutral value.
enum class FormaNeutra { Lista, ListaPaginada, RegistroOuNulo, RegistroOuPadrao, NeutroAposUmSegundo };

// " failed" when the value came marked as a failure.
template<class T> QString marca(const Carregado<T> &valor)
{
    // The leading space is part of the mark: an empty list reads "0 failed", and a neutral record
    // with an empty description reads " failed", against "" for a real empty one.
    return valor.falhou() ? u" failed"_s : QString();
}

// What a shape gave for a modal, as the rows write it: a list's size, a record's description or "absent", then
// the failure's mark.
QCoro::Task<QString> pelaForma(Api *api, FormaNeutra forma, Requisicao req)
{
    // The request is taken by value because a coroutine's frame outlives the call expression and
    // has to own what it uses after a suspension. The Api comes as a plain pointer, so it must
    // stay alive until the task is done.
    switch (forma) {
    case FormaNeutra::Lista: {
        // The size comes before the mark, so a server's own empty list gives "0" and a failed call
        // gives "0 failed".
        QCoro::Task<Carregado<QList<ModalModel>>> chamada = api->listaOuVazia<ModalModel>(std::move(req));
        const Carregado<QList<ModalModel>> lista = co_await std::move(chamada);
        co_return QString::number(lista.size()) + marca(lista);
    }
    case FormaNeutra::ListaPaginada: {
        // The true goes with bodies that hold their records under "items": this shape's full
        // answer is {"items":[modal]} and has to count as 1.
        QCoro::Task<Carregado<QList<ModalModel>>> chamada = api->listaPaginadaOuVazia<ModalModel>(std::move(req), true);
        const Carregado<QList<ModalModel>> lista = co_await std::move(chamada);
        co_return QString::number(lista.size()) + marca(lista);
    }
    case FormaNeutra::RegistroOuNulo: {
        QCoro::Task<Carregado<std::optional<ModalModel>>> chamada
            = api->registroOuNulo<ModalModel>(std::move(req), true);
        // Presence and failure are two separate questions here. A 404 reads "absent" and a 500
        // reads "absent failed", though neither holds a record.
        const Carregado<std::optional<ModalModel>> registro = co_await std::move(chamada);
        co_return (registro ? registro->descricao : u"absent"_s) + marca(registro);
    }
    case FormaNeutra::RegistroOuPadrao: {
        QCoro::Task<Carregado<ModalModel>> chamada = api->registroOuPadrao<ModalModel>(std::move(req));
        // There is always a record to read here, so only the mark tells a failure from an answer
        // whose description is empty.
        const Carregado<ModalModel> registro = co_await std::move(chamada);
        co_return registro.descricao + marca(registro);
    }
    case FormaNeutra::NeutroAposUmSegundo: {
        // This shape knows no record type of its own: the caller hands it the function that reads
        // the body and the value to give on failure, here the plain list reader and an empty list.
        std::function<QList<ModalModel>(const Corpo &)> ler
            = [](const Corpo &corpo) { return resposta::lista<ModalModel>(corpo); };
        QCoro::Task<Carregado<QList<ModalModel>>> chamada
            = api->neutroAposUmSegundo<QList<ModalModel>>(std::move(req), std::move(ler), {});
        const Carregado<QList<ModalModel>> lista = co_await std::move(chamada);
        co_return QString::number(lista.size()) + marca(lista);
    }
    }
    // Each enumerator returns inside the switch, so only a value outside the enum comes this far.
    // The line must stay: a coroutine with a result that runs off its end is undefined behaviour.
    co_return QString();
}

} // namespace

// Both types are columns of the data tables below, so Qt's meta-type system has to know them. The
// macro specialises a Qt template and therefore stands outside the class and any named namespace.
Q_DECLARE_METATYPE(dromik::Cabecalho)
Q_DECLARE_METATYPE(FormaNeutra)

class TestCallShapes : public QObject
{
    Q_OBJECT

private:
    // Shared by the test functions that talk to a server, except aWriteLeavesOnce, which starts
    // its own. Requests pile up in it from one test to the next, so a test that inspects the
    // recorded ones without knowing what came before clears them first.
    std::unique_ptr<fake::FakeBackend> m_server;

private Q_SLOTS:
    // Qt Test runs this once, before the first test function, so the tests can use the pointer
    // without checking it.
    void initTestCase() { m_server = std::make_unique<fake::FakeBackend>(); }

    void dispatchRunnerRaisesTheFamilyFailure_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("log");

        // The space before "Placa" is deliberate: it has to come back inside the parentheses,
        // which shows that the reply's text enters the failure untrimmed.
        QTest::newRow("text body") << true << 400 << QByteArray("text/plain") << QByteArray(" Placa sem agendamento")
                                   << u"FalhaApiDespacho( Placa sem agendamento)"_s << u"400"_s;
        // An object gives the failure no text, hence the empty parentheses, while the log line
        // still ends with the status.
        QTest::newRow("object body") << true << 500 << QByteArray("application/json") << QByteArray(R"({"m":1})")
                                     << u"FalhaApiDespacho()"_s << u"500"_s;
        // Status and body are fillers in this row, since the request goes to another base address.
        // With no reply there is no status to log, and the line ends in "null".
        QTest::newRow("no response") << false << 0 << QByteArray() << QByteArray() << u"FalhaApiDespacho()"_s
                                     << u"null"_s;
    }

    void dispatchRunnerRaisesTheFamilyFailure()
    {
        QFETCH(bool, reachable);
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        QFETCH(QString, log);
        m_server->setReply("GET", "/embarqueread/api/Despacho/x",
                           {.status = status, .contentType = contentType.toStdString(), .body = body.toStdString()});
        const QString base = reachable ? QString::fromStdString(m_server->baseUrl()) : closedBase();
        ApiDeTeste t(base);
        Requisicao req = t.api.requisicao("GET", t.api.wmsEmbarqueRead(), u"/api/Despacho/x"_s, {{u"id"_s, u"1"_s}});
        // Set only to be missed: the expected address ends in "?id=1", so a log line that also
        // carried "dia" would not match.
        req.mapaConsulta = {{u"dia"_s, u"2026-03-05"_s}};

        // Declared outside the block because the captured lines are checked after the capture
        // itself has ended.
        QStringList lines;
        {
            const CapturaDeLog captura;
            try {
                (void)aguardar(t.api.requisicaoOuFalha<FalhaApiDespacho>(req));
                // Reached only when nothing was raised. QFAIL returns from the test function, and
                // the capture, being a local, still ends on the way out.
                QFAIL("a failed dispatch request must raise");
            } catch (const FalhaApiDespacho &error) {
                // Only this family's type is caught; a failure of any other type leaves the test
                // function and fails it.
                QCOMPARE(error.toString(), failure);
            }
            lines = captura.linhas();
        }
        // The address as the step gave it: its own query, not the query map.
        QVERIFY2(
            lines.contains(u"dromik.despacho: Falha em "_s + base + u"/embarqueread/api/Despacho/x?id=1: "_s + log),
            qPrintable(lines.join(u'\n')));
    }

    void interruptionRunner()
    {
        // 409 must raise this family's own type. The same request object is sent again further
        // down, so it is passed as an lvalue both times and stays usable.
        m_server->setReply("PUT", "/planejador/api/Interrupcao/y", fake::textReply("Porão já paralisado", 409));
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        Requisicao req = t.api.requisicao("PUT", t.api.planejadorUrl(), u"/api/Interrupcao/y"_s);
        QVERIFY_THROWS_EXCEPTION(FalhaApiInterrupcao,
                                 (void)aguardar(t.api.requisicaoOuFalha<FalhaApiInterrupcao>(req)));

        // Scripts the same path anew. A success that is not 200 has to come back as the reply
        // itself, with its status still 201.
        m_server->setReply("PUT", "/planejador/api/Interrupcao/y", fake::textReply("ok", 201));
        QCOMPARE(aguardar(t.api.requisicaoOuFalha<FalhaApiInterrupcao>(req)).status, 201);
    }

    void rawReplyReadAsText_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");

        // On success an object is written in a readable form with unquoted keys, and 2.0 keeps its
        // fraction. The next row sends the same bytes with status 400 and gets them back as JSON
        // text, so the status alone picks the form.
        QTest::newRow("success object, readable form") << true << 200 << QByteArray(R"({"id":2.0})") << u"{id: 2.0}"_s;
        QTest::newRow("error object, its JSON text")
            << true << 400 << QByteArray(R"({"id":2.0})") << uR"({"id":2.0})"_s;
        // The body is a JSON string, so the text comes out without its quotes.
        QTest::newRow("error text") << true << 500 << QByteArray(R"("Falhou")") << u"Falhou"_s;
        // "<message>" is a marker of this table and not an expected text: what the client says
        // about a refused connection is not pinned, only that it says something.
        QTest::newRow("no response, the failure's message") << false << 0 << QByteArray() << u"<message>"_s;
    }

    void rawReplyReadAsText()
    {
        QFETCH(bool, reachable);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        m_server->setReply("POST", "/recebimentocrud/api/Tally/z",
                           {.status = status, .contentType = "application/json", .body = body.toStdString()});
        ApiDeTeste t(reachable ? QString::fromStdString(m_server->baseUrl()) : closedBase());
        // The raw call does not raise: a 400, a 500 and a missing reply all arrive here as a
        // RespostaHttp for textoDaResposta to read.
        const RespostaHttp r = aguardar(
            t.api.respostaBruta(t.api.requisicao("POST", t.api.wmsRecebimentoCrud(), u"/api/Tally/z"_s, {}, "{}")));
        const std::optional<QString> read = Api::textoDaResposta(r);
        // Each row must yield a text, even the one without a reply. The check also has to stand
        // before the dereferences below.
        QVERIFY(read);
        if (text == u"<message>")
            QVERIFY(!read->isEmpty());
        else
            QCOMPARE(*read, text);
        // Without a reply there is no server status to compare, so that row stops at its text.
        if (reachable)
            QCOMPARE(r.status, status);
    }

    void headerSetsOnTheWire_data()
    {
        QTest::addColumn<Cabecalho>("conjunto");
        QTest::addColumn<QStringList>("enviados");
        // True for the sets that carry an Authorization header; those are the ones that cannot be
        // built before a login.
        QTest::addColumn<bool>("precisaDeToken");

        QTest::newRow("common") << Cabecalho::Comuns
                                << QStringList{u"Content-type: application/json"_s, u"Authorization: tok.en.x"_s}
                                << true;
        // Header names are pinned as sent, so the small "accept" here and the small "t" in
        // "Content-type" are part of the expectation. Tidying them would break the comparison.
        QTest::newRow("login") << Cabecalho::Login << QStringList{u"Content-type: application/json"_s, u"accept: */*"_s}
                               << false;
        QTest::newRow("none") << Cabecalho::Nenhum << QStringList{} << false;
        // Differs from the common set in two places: "Content-Type" has a capital T, and the token
        // follows the word "Bearer" instead of standing alone.
        QTest::newRow("bearer") << Cabecalho::Bearer
                                << QStringList{u"Content-Type: application/json"_s, u"Authorization: Bearer tok.en.x"_s}
                                << true;
        // An empty value is still a header: "Tenant: " must go out, with nothing after the space,
        // and not be left off.
        QTest::newRow("empty tenant") << Cabecalho::TenantVazio
                                      << QStringList{u"Content-type: application/json"_s, u"Authorization: tok.en.x"_s,
                                                     u"Tenant: "_s}
                                      << true;
    }

    void headerSetsOnTheWire()
    {
        QFETCH(Cabecalho, conjunto);
        QFETCH(QStringList, enviados);
        QFETCH(bool, precisaDeToken);
        m_server->setReply("GET", "/cadastroread/api/Cabecalhos", {.body = "[]"});
        // Drops the requests of earlier rows, so that the last one recorded can only come from the
        // call below.
        m_server->clearRequests();
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        (void)aguardar(t.api.respostaBruta(
            t.api.requisicao("GET", t.api.wmsCadastroRead(), u"/api/Cabecalhos"_s, {}, {}, conjunto)));
        const auto request = m_server->lastRequest();
        QVERIFY(request);
        // Compares lists, so a header that is missing, doubled, reordered or spelled otherwise
        // fails the row. For the "none" set both sides are empty.
        QCOMPARE(cabecalhosDoConjunto(*request), enviados);

        // Before the first login attempt there is no token to send.
        const ApiDeTeste semLogin(QString::fromStdString(m_server->baseUrl()), false);
        // cabecalhos builds the set without sending it. A set with a token must raise SemToken
        // instead of going out with an empty one; the others are complete without a session, so
        // their count equals the number expected on the wire (2 for login, 0 for none).
        if (precisaDeToken)
            QVERIFY_THROWS_EXCEPTION(SemToken, (void)semLogin.api.cabecalhos(conjunto));
        else
            QCOMPARE(semLogin.api.cabecalhos(conjunto).size(), enviados.size());
    }

    // A write whose connection breaks after it went out is a failure without a reply and never leaves again: a
    // second copy could be stored twice (a second gate passage, a second stoppage). The server drops the copy
    // it reads first; a single write's later copies it refuses as a repeat, which the clerk must never see.
    void aWriteLeavesOnce_data()
    {
        QTest::addColumn<QByteArray>("verbo");
        // Tells a write on a fresh client from one that follows an answered request. In the second
        // case a connection may still be open for reuse, which is where HTTP clients tend to
        // resend by themselves.
        QTest::addColumn<bool>("depoisDeUmaResposta");
        // How many writes are started together, and also the exact number of copies the server may
        // see.
        QTest::addColumn<int>("deUmaVez");
        QTest::newRow("PUT, the client's first request") << QByteArray("PUT") << false << 1;
        QTest::newRow("PUT after an answered request") << QByteArray("PUT") << true << 1;
        QTest::newRow("POST, the client's first request") << QByteArray("POST") << false << 1;
        QTest::newRow("POST after an answered request") << QByteArray("POST") << true << 1;
        QTest::newRow("four PUTs at once") << QByteArray("PUT") << false << 4;
        QTest::newRow("four POSTs at once after an answered request") << QByteArray("POST") << true << 4;
    }

    void aWriteLeavesOnce()
    {
        QFETCH(QByteArray, verbo);
        QFETCH(bool, depoisDeUmaResposta);
        QFETCH(int, deUmaVez);
        // A server of its own, so the handler and the count see nothing of the other tests.
        fake::FakeBackend server;
        // Atomic, so that the count also holds if the handler runs on another thread or for
        // several requests at once.
        std::atomic<int> copias = 0;
        server.setHandler([&copias, deUmaVez](const fake::RecordedRequest &) {
            // The index of this copy, from 0. With one write, copy 0 is dropped and a copy 1 would
            // be refused as a repeat.
            const int copia = copias++;
            // With four writes the later copies are legitimate, so they are dropped like the first
            // and only the count can show a resend: 5 instead of 4.
            if (deUmaVez == 1 && copia > 0)
                return fake::textReply("Nota já armazenada", 400);
            return fake::ScriptedReply{.dropConnection = true};
        });
        // This GET has to get its scripted reply and not reach the handler. Dropped, it would fail
        // the check below; counted, it would make a single write look like two.
        server.setReply("GET", "/cadastroread/api/Cabecalhos", {.body = "[]"});
        ApiDeTeste t(QString::fromStdString(server.baseUrl()));
        if (depoisDeUmaResposta) {
            const RespostaHttp antes = aguardar(
                t.api.respostaBruta(t.api.requisicao("GET", t.api.wmsCadastroRead(), u"/api/Cabecalhos"_s, {}, {})));
            // Proves that the earlier request really was answered; otherwise the "after an
            // answered request" rows would test the same thing as the first ones.
            QVERIFY(antes.sucesso());
        }

        const auto escrever = [&t, verbo]() -> QCoro::Task<QString> {
            // The verb picks the endpoint method and is not sent itself: "PUT" means ReceberNota,
            // and any other value means postEntradaSaida.
            if (verbo == "PUT")
                return t.api.recebimentoSubBloco().ReceberNota(RecebimentoSubBloco{});
            return t.api.agendamento().postEntradaSaida(EntradaSaida{});
        };
        // Takes the vector by value so that the coroutine's own frame keeps the tasks alive while
        // it is suspended. It also captures nothing, since a coroutine does not keep its lambda's
        // captures alive.
        const auto todas = [](std::vector<QCoro::Task<QString>> chamadas) -> QCoro::Task<QStringList> {
            QStringList resultados;
            // Awaiting one after the other does not put the writes in a queue, because they have
            // already started. It only fixes the order of the results.
            for (QCoro::Task<QString> &chamada : chamadas)
                resultados << co_await std::move(chamada);
            co_return resultados;
        };
        std::vector<QCoro::Task<QString>> chamadas;
        for (int i = 0; i < deUmaVez; ++i)
            chamadas.push_back(escrever()); // each starts at once: they are on their way together
        const QStringList resultados = aguardar(todas(std::move(chamadas)));

        // Too many means that a write was sent again, too few that one never left.
        QCOMPARE(copias.load(), deUmaVez);
        for (const QString &resultado : resultados) {
            // Each write must report a failure in words: an empty text says nothing, "OK" would
            // claim that it was stored, and the refusal of a repeat would show that a second copy
            // had been answered.
            QVERIFY2(!resultado.isEmpty() && resultado != u"OK"_s && !resultado.contains(u"já armazenada"_s),
                     qPrintable(resultado));
        }
    }

    // A server that compresses although the client asked it not to: a whole reply is read as meant.
    void aCompressedReplyIsReadWhole()
    {
        // The body is scripted as plain "OK" and the flag has the server compress it, so the
        // client has to unpack the reply before its text can equal "OK".
        m_server->setReply("PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/ReceberNotaFiscal",
                           {.contentType = "text/plain", .body = "OK", .gzip = true});
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        QCOMPARE(aguardar(t.api.recebimentoSubBloco().ReceberNota(RecebimentoSubBloco{})), u"OK"_s);
        const auto request = m_server->lastRequest();
        QVERIFY(request);
        QCOMPARE(request->header("Accept-Encoding").value_or("<none>"), std::string("identity"));
    }

    void redirectsStayOnTheSameOrigin()
    {
        const std::string base = m_server->baseUrl();
        // Location is a full address on the server's own base, so scheme, host and port are
        // unchanged and the client may follow it.
        m_server->setReply("GET", "/recebimentoread/api/Nfxml/1",
                           {.status = 302,
                            .contentType = "text/plain",
                            .headers = {{"Location", base + "/recebimentoread/api/Nfxml/2"}}});
        // Exactly one record, so a size of 1 below proves that the redirect from 1 to 2 was
        // followed to its end.
        m_server->setReply("GET", "/recebimentoread/api/Nfxml/2", {.body = "[{}]"});
        // The same service on another origin: 127.0.0.1 and localhost are two hosts to the client.
        m_server->setReply(
            "GET", "/recebimentoread/api/Nfxml/3",
            {.status = 302,
             .contentType = "text/plain",
             .headers = {{"Location",
                          "http://localhost:" + std::to_string(m_server->port()) + "/recebimentoread/api/Nfxml/2"}}});
        ApiDeTeste t(QString::fromStdString(base));
        QCOMPARE(aguardar(t.api.recebimento().getNFXMLById(1)).size(), 1);

        // The first call did visit path 2, so its requests must go before the loop below looks for
        // that path.
        m_server->clearRequests();
        // An empty list alone would not settle it, since a followed redirect that failed
        // afterwards could look the same. The recorded requests decide.
        QCOMPARE(aguardar(t.api.recebimento().getNFXMLById(3)).size(), 0);
        for (const fake::RecordedRequest &request : m_server->requests())
            QVERIFY(request.path() != "/recebimentoread/api/Nfxml/2"); // the token never went to the other origin
    }

    void statusRules()
    {
        // The replies are built by hand, without a server: the rules are plain functions of the
        // result kind and the status.
        RespostaHttp ok{.resultado = RespostaHttp::Resultado::Sucesso, .status = 200};
        RespostaHttp created{.resultado = RespostaHttp::Resultado::Sucesso, .status = 201};
        RespostaHttp noContent{.resultado = RespostaHttp::Resultado::Sucesso, .status = 204};
        RespostaHttp precondition{.resultado = RespostaHttp::Resultado::ErroHttp, .status = 412};
        RespostaHttp failed{.resultado = RespostaHttp::Resultado::ErroHttp, .status = 500};
        QCOMPARE(regra::okEm200(ok, u"Buffer liberado"_s), u"OK"_s);
        // 201 is a success too, yet this rule accepts 200 alone and gives back the text it was
        // handed.
        QCOMPARE(regra::okEm200(created, u"Buffer liberado"_s), u"Buffer liberado"_s);
        QVERIFY(regra::verdadeiroEm200(ok));
        QVERIFY(!regra::verdadeiroEm200(created));
        QVERIFY(regra::semConteudo(noContent));
        // 412 passes although it is marked as an HTTP error, and so does an ordinary success such
        // as 201; a 500 does not.
        QVERIFY(regra::respostaOu412(precondition));
        QVERIFY(regra::respostaOu412(created));
        QVERIFY(!regra::respostaOu412(failed));
    }

    void pagedLists_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Whether the reader may also take the records from "items"; an array and "data" need no
        // permission.
        QTest::addColumn<bool>("items");
        QTest::addColumn<int>("count");
        QTest::newRow("array") << QByteArray(R"([{},{}])") << false << 2;
        // "total" says 9 but the list holds one record: what counts is the records present, not
        // the announced total.
        QTest::newRow("data") << QByteArray(R"({"data":[{}],"total":9})") << false << 1;
        QTest::newRow("items allowed") << QByteArray(R"({"items":[{},{},{}]})") << true << 3;
        QTest::newRow("items not allowed") << QByteArray(R"({"items":[{}]})") << false << 0;
        // The key is there but holds an object. That reads as an empty list and raises nothing,
        // even with "items" allowed.
        QTest::newRow("data not a list") << QByteArray(R"({"data":{}})") << true << 0;
        QTest::newRow("a text") << QByteArray(R"("x")") << true << 0;
    }

    void pagedLists()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, items);
        QFETCH(int, count);
        // The records are empty objects, so the rows depend on where the list is found and not on
        // any field of a product.
        QCOMPARE(resposta::listaPaginada<Produto>(json(body.constData()), items).size(), count);
    }

    void dispatchDayKeepsTheValuesOwnDate()
    {
        // Late evening is chosen because a conversion could change the day. In the second value,
        // 23:30 at three hours behind UTC is 02:30 on 6 March in UTC, so going through UTC would
        // give 2026-03-06.
        QCOMPARE(Api::_diaDespacho(QDateTime(QDate(2026, 3, 5), QTime(23, 30))), u"2026-03-05"_s);
        QCOMPARE(Api::_diaDespacho(QDateTime(QDate(2026, 3, 5), QTime(23, 30), Qt::OffsetFromUTC, -3 * 3600)),
                 u"2026-03-05"_s);
    }

    void bodyForms()
    {
        ModalModel modal{.id = 2, .descricao = u"FERROVIARIO"_s};
        // Compared byte for byte, so the order of the keys and the absence of spaces are part of
        // the rule. The next form is the same record as a list of one.
        QCOMPARE(corpo::registro(modal), QByteArray(R"({"id":2,"descricao":"FERROVIARIO"})"));
        QCOMPARE(corpo::registroEmColchetes(modal), QByteArray(R"([{"id":2,"descricao":"FERROVIARIO"}])"));
        // The quote inside B"2 has to be escaped; otherwise it would end the string early and
        // spoil the body.
        QCOMPARE(corpo::lista({u"A1"_s, u"B\"2"_s}), QByteArray("[\"A1\",\"B\\\"2\"]"));
    }

    void secretsNeverReachTheConsole()
    {
        // Both calls are made to fail because it is the logging of failures that is examined here.
        m_server->setReply("POST", "/login/api/Login/verificaLogin", fake::textReply("x", 500));
        m_server->setReply("PUT", "/login/api/Usuario/AtualizarPerfilPreferencias", fake::textReply("x", 500));
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        QStringList lines;
        {
            const CapturaDeLog captura;
            (void)aguardar(t.api.login().VerificaLoginV3(
                UserLoginV3{.usuarioLogin = UsuarioLogin{.usuario = u"ana"_s, .senha = u"U2ZiyLNDSHDxFJVh"_s}}));
            // Carries the same text as the login above, so a single search covers both ways a
            // password goes out: as a field of a record and inside a free JSON profile.
            const Json profile = wire::parse(std::string_view(R"({"senhaAtual":"U2VuaGFTZWNyZXRh"})"));
            (void)aguardar(t.api.login().AtualizarPerfilPreferencias(profile));
            lines = captura.linhas();
        }
        QVERIFY(!lines.isEmpty()); // the failures were logged...
        // One joined text, so a single search covers all the lines of both calls.
        const QString all = lines.join(u'\n');
        QVERIFY2(!all.contains(u"U2ZiyLNDSHDxFJVh"_s), qPrintable(all)); // ...without the password
        QVERIFY2(!all.contains(u"tok.en.x"_s), qPrintable(all)); // ...or the token
    }

    // A failed call gives the shape's neutral value still, marked as a failure, so that a caller that writes, refuses
    // or tells the clerk something on it can tell it from the server's own empty answer; an answer, empty or
    // not, is never marked. A lookup of a record or nothing reads a 404 as the service's "none"; for a list, whose
    // "none" is an empty one, a 404 fails like any other status.
    void neutralValuesOfAFailureAreMarked_data()
    {
        QTest::addColumn<FormaNeutra>("forma");
        QTest::addColumn<bool>("alcancavel");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("esperado");

        const QByteArray modal = R"({"id":2,"descricao":"FERROVIARIO"})";
        // Used as the empty answer of the record-or-absent shape: status 200 with no bytes at all
        // must read as "absent" and not as a failed parse.
        const QByteArray vazio; // an empty reply declared as JSON
        // One line per shape, from which the loop below makes five rows. The initialisers are
        // positional, so a new field has to keep its place in each of them.
        struct Forma {
            const char *nome;
            FormaNeutra forma;
            QByteArray resposta; // with one modal
            QByteArray respostaVazia;
            QString lida;
            QString vaziaLida;
            // The neutral value without its mark; the rows for a 500 and for no response add "
            // failed" themselves.
            QString neutro;
            // The whole expected text, mark included, because the shapes disagree on a 404:
            // "absent" for a record or nothing, "0 failed" for a list.
            QString em404;
        };
        const QList<Forma> formas{
            {"list", FormaNeutra::Lista, '[' + modal + ']', "[]", u"1"_s, u"0"_s, u"0"_s, u"0 failed"_s},
            {"paged list", FormaNeutra::ListaPaginada, R"({"items":[)" + modal + "]}", R"({"data":[]})", u"1"_s, u"0"_s,
             u"0"_s, u"0 failed"_s},
            {"record or absent", FormaNeutra::RegistroOuNulo, modal, vazio, u"FERROVIARIO"_s, u"absent"_s, u"absent"_s,
             u"absent"_s},
            {"neutral record", FormaNeutra::RegistroOuPadrao, modal, R"({"id":0,"descricao":""})", u"FERROVIARIO"_s,
             u""_s, u""_s, u" failed"_s},
            {"any error, a second later", FormaNeutra::NeutroAposUmSegundo, '[' + modal + ']', "[]", u"1"_s, u"0"_s,
             u"0"_s, u"0 failed"_s},
        };
        for (const Forma &f : formas) {
            QTest::addRow("%s: an answer", f.nome) << f.forma << true << 200 << f.resposta << f.lida;
            QTest::addRow("%s: an empty answer", f.nome) << f.forma << true << 200 << f.respostaVazia << f.vaziaLida;
            // The body is empty, so the neutral value cannot come from anything the server sent.
            QTest::addRow("%s: 500", f.nome) << f.forma << true << 500 << QByteArray() << f.neutro + u" failed"_s;
            QTest::addRow("%s: 404", f.nome) << f.forma << true << 404 << QByteArray() << f.em404;
            QTest::addRow("%s: no response", f.nome)
                << f.forma << false << 0 << QByteArray() << f.neutro + u" failed"_s;
        }
    }

    void neutralValuesOfAFailureAreMarked()
    {
        QFETCH(FormaNeutra, forma);
        QFETCH(bool, alcancavel);
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(QString, esperado);
        m_server->setReply("GET", "/cadastroread/api/Modal/x",
                           {.status = status, .contentType = "application/json", .body = corpo.toStdString()});
        ApiDeTeste t(alcancavel ? QString::fromStdString(m_server->baseUrl()) : closedBase());
        // Made before the call and given a name, so that it lasts until the end of the function;
        // an unnamed one would be gone at the semicolon.
        const PausasRegistradas pausas(t.api);
        Requisicao req = t.api.requisicao("GET", t.api.wmsCadastroRead(), u"/api/Modal/x"_s);
        // The pointer to t.api is good for the whole run of the coroutine, since aguardar hands
        // back the result before t goes out of scope.
        QCOMPARE(aguardar(pelaForma(&t.api, forma, std::move(req))), esperado);
    }

    void unavailableResourceInSpanish()
    {
        // The language the operator chose is the language of the error.
        SettingsController &settings = configuracoesDoProcesso();
        // These settings belong to the whole process, so the change reaches beyond this one
        // client.
        settings.changeLocale(u"es"_s);
        // Restores "pt" on each way out, including the early return of a failed check; otherwise
        // the tests that follow would read Spanish texts. It sets a fixed language and not the one
        // found before.
        const auto backToPortuguese = qScopeGuard([&settings] { settings.changeLocale(u"pt"_s); });
        m_server->setReply("GET", "/recebimentoread/api/Dromik/GetConsultaDromikUnit", fake::textReply("", 401));
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        try {
            (void)aguardar(t.api.recebimento().getConsultaUnit(u"A"_s));
            QFAIL("401 must raise");
        } catch (const ApiException &error) {
            // The body is empty, so the sentence can only be the client's own, in Spanish.
            QCOMPARE(error.toString(),
                     u"Exception: Recurso no encontrado o no disponible para completar la operación."_s);
        }
        // This lookup does not raise: its error text comes back as the description of the record,
        // and it has to follow the language as well.
        QCOMPARE(aguardar(t.api.recebimento().getDadosUnitByCodigobarra(u"A"_s)).descricao,
                 u"Error al buscar datos de la unit."_s);
    }
};

// The .moc include has to stay below the class: a Q_OBJECT class defined in a .cpp file gets its
// generated code compiled in the same file.
DROMIK_TEST_GUILESS_MAIN(TestCallShapes)
#include "tst_call_shapes.moc"
