// The productivity and labour endpoints of the reports service on the wire, one row per method on the
// endpoint table's harness, and the rules of their own: the requesting user taken from the session at the
// call, the bodies handed over as they came, and the worker search that answers a failure only after a pause.
#include "api/api_relatorios.h"
#include "pausas_de_teste.h"
#include "support/api_de_teste.h"
#include "support/captura_de_log.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QCoroSignal>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Checks the requests and decoded results of the reports calls, then the behaviour a table row
// cannot express. The JSON samples below are served as replies and also parsed to build the
// expected results, so both sides start from the same text. The helpers turn lists, raw bodies and
// recorded pauses into plain text, which lets one string comparison cover value and timing. The
// further test slots script replies on the shared server, make the calls through an ApiDeTeste of
// their own, and look at the request, the result, the log or the pause.
const char *const produtividadeJson = R"({"id":7,"viagem":"T-0412","meta":7.5,"pegas":2,"pegaS_REALIZADOS":48})";
// Also used as a wrong reply, an object where a list is due. The log test searches for its R.E and
// its name, so a change here has to be carried over to that test's list of words.
const char *const colaboradorJson
    = R"({"id":311,"re":"004512","nome":"João Pereira","dtinicio":"2024-05-01T07:30:00"})";
const char *const relatorioJson = R"({"id":88,"nome":"João Pereira","tempoutilizado":"08:30"})";
const char *const uaJson = R"({"id":3,"nome":"Porto","ua":"P1"})";

// Parses the sample with the type's own fromJson and prints it as a list of one, so the expected
// text follows the type when fields are added. It shows that the call decoded this element into
// this type, not that fromJson reads each field correctly.
template<class R> QString umElemento(const char *element)
{
    return comoTexto(QList<R>{R::fromJson(element)});
}

// Wraps one sample in brackets to make a one-element JSON array. The std::string comes first
// because two plain char pointers cannot be added.
fake::ScriptedReply listaDe(const char *element)
{
    return fake::jsonReply(std::string("[") + element + "]");
}

// A body as it came: a text as it is, any other value as "JSON " and its JSON text.
QString comoVeio(const Corpo &corpo)
{
    // An empty body gets a word of its own, so that it differs from a body holding an empty text.
    if (!corpo)
        return u"absent"_s;
    // Tested before the dump, which would put quotes around a text. The prefix below then keeps
    // JSON true, shown as "JSON true", apart from a text that reads true.
    if (corpo->is_string())
        return QString::fromStdString(corpo->get<std::string>());
    return u"JSON "_s + QString::fromStdString(wire::dump(*corpo));
}

// Request and change hand over whatever came back, an error body of any kind included.
QString corpoComoVeio(Caso caso)
{
    // The JSON error is the one case with its own answer: the whole object comes back. The
    // remaining cases follow the common rule for server texts.
    if (caso == Caso::Erro400Json)
        return uR"(JSON {"message":"Unit já recebida","code":7})"_s;
    return esperadoNaFalha(Rotulo::TextoDoServidor, caso);
}

// Ignores the case because every failure of the worker search looks the same: an empty list, then
// the pause in the form that the row's lambda appends.
QString vaziaAposUmSegundo(Caso)
{
    return u"[] after 1000 ms"_s;
}

// Starts from an empty session and gives the display name a different text from the username. For
// asilva the name is "Nome de asilva", so a call that sent the name instead would not match
// useradd=asilva.
void abrirSessaoDe(Api &api, const QString &username)
{
    LoginCompletoV3 dados = sessaoVazia();
    dados.usuario.username = username;
    dados.usuario.nome = u"Nome de "_s + username;
    api.sessao().abrir(dados);
}

// Each inner pair starts with a text, so the braces build an object with two keys and not an array
// of arrays.
Json campos()
{
    return Json{{"startAt", "2024-05-01T07:30"}, {"endAt", "2024-05-01T16:00"}};
}

const QList<Endpoint> &endpoints()
{
    // Some rows end with a function that gives the expected text for each failure case; it is
    // there where the label alone does not describe the answer.
    static const QList<Endpoint> table{
        {"getProdutividade",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.relatorios().getProdutividade(41)); },
         "GET", "/relatorios/api/Relatorio/getProdutividadeVagaoInfoFixasByIDViagem?idViagem=41", "", Rotulo::Nulo,
         fake::jsonReply(produtividadeJson), Produtividade::fromJson(produtividadeJson).toJson()},
        {"listaMaoDeObra",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.relatorios().listaMaoDeObra()); },
         "GET", "/relatorios/api/SolicitacaoMaoDeObra", "", Rotulo::ListaVazia, listaDe(colaboradorJson),
         umElemento<ColaboradorMaoDeObra>(colaboradorJson)},
        {"listMaoDeObraByData",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.relatorios().listMaoDeObraByData(u"2024-05-01"_s, u"2024-05-31"_s));
         },
         "GET", "/relatorios/api/SolicitacaoMaoDeObra/getAllRange?dtInicial=2024-05-01&dtFinal=2024-05-31", "",
         Rotulo::ListaVazia, listaDe(colaboradorJson), umElemento<ColaboradorMaoDeObra>(colaboradorJson)},
        {"reportMaoDeObraByIntervalo",
         [](Api &api) -> QCoro::Task<QString> {
             // Sends the same request as listMaoDeObraByData above; the two differ only in the
             // type the elements are decoded into.
             co_return comoTexto(
                 co_await api.relatorios().reportMaoDeObraByIntervalo(u"2024-05-01"_s, u"2024-05-31"_s));
         },
         "GET", "/relatorios/api/SolicitacaoMaoDeObra/getAllRange?dtInicial=2024-05-01&dtFinal=2024-05-31", "",
         Rotulo::ListaVazia, listaDe(relatorioJson), umElemento<RelatorioMaoDeObraInterface>(relatorioJson)},
        {"reportMaoDeObraByData",
         [](Api &api) -> QCoro::Task<QString> {
             // A single day is sent as a range that starts and ends on it, so the one argument
             // fills both dtInicial and dtFinal.
             co_return comoTexto(co_await api.relatorios().reportMaoDeObraByData(u"2024-05-01"_s));
         },
         "GET", "/relatorios/api/SolicitacaoMaoDeObra/getAllRange?dtInicial=2024-05-01&dtFinal=2024-05-01", "",
         Rotulo::ListaVazia, listaDe(relatorioJson), umElemento<RelatorioMaoDeObraInterface>(relatorioJson)},
        {"listaMaoDeObraPendentes",
         [](Api &api) -> QCoro::Task<QString> {
             // A zero is still sent, as iduamaodeobra=0, and does not drop the parameter. The next
             // row puts the zero in the first position to check the same for idua.
             co_return comoTexto(co_await api.relatorios().listaMaoDeObraPendentes(3, 0));
         },
         "GET", "/relatorios/api/SolicitacaoMaoDeObra/getAllPendentes?idua=3&iduamaodeobra=0", "", Rotulo::ListaVazia,
         listaDe(relatorioJson), umElemento<RelatorioMaoDeObraInterface>(relatorioJson)},
        {"listaMaoDeObraFinalizados",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.relatorios().listaMaoDeObraFinalizados(0, 5));
         },
         "GET", "/relatorios/api/SolicitacaoMaoDeObra/getAllFinalizados?idua=0&iduamaodeobra=5", "", Rotulo::ListaVazia,
         listaDe(relatorioJson), umElemento<RelatorioMaoDeObraInterface>(relatorioJson)},
        {"GetAllUAMaoDeObra",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.relatorios().GetAllUAMaoDeObra()); },
         "GET", "/relatorios/api/Relatorio/GetAllUAMaoDeObra", "", Rotulo::ListaVazia, listaDe(uaJson),
         umElemento<UaMaoDeObraModel>(uaJson)},
        {"GetAllMaoDeObraBtCPFRE",
         [](Api &api) -> QCoro::Task<QString> {
             // Created before the call, so that a pause asked for while the call runs is recorded.
             const PausasRegistradas pausas(api);
             // The search text holds spaces and an ampersand: "0045 & 12" must be sent as
             // 0045+%26+12, since a bare & would begin another parameter.
             const QString lista = comoTexto(co_await api.relatorios().GetAllMaoDeObraBtCPFRE(u"0045 & 12"_s));
             // With a good reply no pause is recorded and nothing is appended, so the row's
             // expected text is the list alone.
             co_return lista + pausas.texto();
         },
         "GET", "/relatorios/api/SolicitacaoMaoDeObra/getMaoDeObraAPDATA?RECPF=0045+%26+12", "", Rotulo::ListaVazia,
         listaDe(colaboradorJson), umElemento<ColaboradorMaoDeObra>(colaboradorJson), vaziaAposUmSegundo},
        {"solicitarMaoDeObra",
         [](Api &api) -> QCoro::Task<QString> {
             // The username is not an argument of the call, so the session has to be open before
             // it for useradd=asilva to appear.
             abrirSessaoDe(api, u"asilva"_s);
             // The time is the second argument but the last parameter, with its colons sent as
             // %3A. The ids 3, 5 and 9 differ so that a swap between idua, idmaodeobra and
             // idequipe shows.
             co_return comoVeio(
                 co_await api.relatorios().solicitarMaoDeObra(u"004512"_s, u"2024-05-01T07:30:00.000"_s, 3, 5, 9));
         },
         "POST",
         "/relatorios/api/SolicitacaoMaoDeObra/SolicitarMaodeObraByRECPF?re=004512&useradd=asilva&idua=3"
         "&idmaodeobra=5&idequipe=9&horario=2024-05-01T07%3A30%3A00.000",
         "", Rotulo::TextoDoServidor, fake::textReply("OK"), "OK", corpoComoVeio},
        {"atualizarMaoDeObra",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoVeio(co_await api.relatorios().atualizarMaoDeObra(311, campos()));
         },
         "PUT", "/relatorios/api/SolicitacaoMaoDeObra/311",
         R"({"startAt":"2024-05-01T07:30","endAt":"2024-05-01T16:00"})", Rotulo::TextoDoServidor,
         fake::jsonReply(R"({"id":311,"status":"OK"})"), R"(JSON {"id":311,"status":"OK"})", corpoComoVeio},
        {"deletarMaoDeObra",
         [](Api &api) -> QCoro::Task<QString> { co_return co_await api.relatorios().deletarMaoDeObra(311); }, "DELETE",
         "/relatorios/api/SolicitacaoMaoDeObra/311", "", Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
    };
    return table;
}

} // namespace

class TestEndpointsRelatorios : public TesteDeEndpoints
{
    Q_OBJECT

public:
    TestEndpointsRelatorios()
        : TesteDeEndpoints(endpoints)
    { }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so lastRequest() cannot
    // return a request left over from an earlier one.
    void init() { m_server->clearRequests(); }

    // The user who asks is the session's at the moment of each call.
    void labourRequestTakesTheUserOfTheMoment()
    {
        m_server->setReply("POST", "/relatorios/api/SolicitacaoMaoDeObra/SolicitarMaodeObraByRECPF",
                           fake::textReply("OK"));
        // One client serves both rounds, so a username kept from the first call would show up in
        // the second.
        ApiDeTeste t(base());
        // The second name has a space, which must reach the query as a plus sign: "b souza"
        // becomes b+souza.
        for (const auto &[username, naConsulta] :
             {std::pair{u"asilva"_s, QByteArray("asilva")}, std::pair{u"b souza"_s, QByteArray("b+souza")}}) {
            abrirSessaoDe(t.api, username);
            (void)aguardar(t.api.relatorios().solicitarMaoDeObra(u"004512"_s, u"2024-05-01T07:30:00.000"_s, 3, 5, 9));
            const auto request = m_server->lastRequest();
            // Stops the test when no request arrived, before the optional is dereferenced on the
            // next line.
            QVERIFY(request);
            const QByteArray target = QByteArray::fromStdString(request->target);
            // The ampersands on both sides make the whole value match, not just its beginning.
            // This works because useradd is neither the first nor the last parameter.
            QVERIFY2(target.contains("&useradd=" + naConsulta + "&"), target.constData());
        }
    }

    // Request and change hand over the body as it came, of whatever kind; removal needs a text.
    void labourWritesGiveTheBodyAsItCame_data()
    {
        // Each row below has to supply its values in this order and with these types. The dado
        // column is what request and change give; removido is what removal gives, or "raised" when
        // it throws.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("dado");
        QTest::addColumn<QString>("removido");
        QTest::newRow("404 text") << 404 << QByteArray("text/plain") << QByteArray("Solicitação não encontrada")
                                  << u"Solicitação não encontrada"_s << u"Solicitação não encontrada"_s;
        // A JSON text counts as a text for removal too, and loses its quotes.
        QTest::newRow("200 JSON text") << 200 << QByteArray("application/json") << QByteArray(R"("OK")") << u"OK"_s
                                       << u"OK"_s;
        // A value that is valid JSON but no text passes through the first two calls and makes
        // removal throw.
        QTest::newRow("200 JSON true") << 200 << QByteArray("application/json") << QByteArray("true") << u"JSON true"_s
                                       << u"raised"_s;
        // An empty body is no error for request and change, which report it as absent, but removal
        // has no text to return and throws.
        QTest::newRow("200 empty JSON") << 200 << QByteArray("application/json") << QByteArray("") << u"absent"_s
                                        << u"raised"_s;
        // The error status alone does not make removal throw: the 404 row is an error as well and
        // gives its text back. Here the body is an array.
        QTest::newRow("409 JSON array") << 409 << QByteArray("application/json") << QByteArray(R"(["ocupado"])")
                                        << uR"(JSON ["ocupado"])"_s << u"raised"_s;
    }

    void labourWritesGiveTheBodyAsItCame()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, dado);
        QFETCH(QString, removido);
        const fake::ScriptedReply reply{
            .status = status, .contentType = contentType.toStdString(), .body = body.toStdString()};
        // The same reply is scripted for all three verbs. The POST path is given without its
        // query, although the call sends one.
        m_server->setReply("POST", "/relatorios/api/SolicitacaoMaoDeObra/SolicitarMaodeObraByRECPF", reply);
        m_server->setReply("PUT", "/relatorios/api/SolicitacaoMaoDeObra/311", reply);
        m_server->setReply("DELETE", "/relatorios/api/SolicitacaoMaoDeObra/311", reply);
        ApiDeTeste t(base());
        ApiRelatorios &r = t.api.relatorios();
        QCOMPARE(comoVeio(aguardar(r.solicitarMaoDeObra(u"004512"_s, u"2024-05-01T07:30:00.000"_s, 3, 5, 9))), dado);
        QCOMPARE(comoVeio(aguardar(r.atualizarMaoDeObra(311, campos()))), dado);
        QString outcome;
        // The exception leaves through aguardar. If removal returns when it should throw, outcome
        // holds its text and the comparison below fails.
        try {
            outcome = aguardar(r.deletarMaoDeObra(311));
        } catch (const std::exception &) {
            outcome = u"raised"_s;
        }
        QCOMPARE(outcome, removido);
    }

    // A labour call that fails is logged by path and status: never the R.E in its address nor the workers
    // of an error body or of a reply that does not read.
    void labourFailuresLogNeitherTheReNorTheWorkers_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        // Paths without a query, because they serve twice: to script the reply and as the text the
        // log must contain.
        const QByteArray busca = "/relatorios/api/SolicitacaoMaoDeObra/getMaoDeObraAPDATA";
        const QByteArray pedido = "/relatorios/api/SolicitacaoMaoDeObra/SolicitarMaodeObraByRECPF";
        QTest::newRow("search refused") << QByteArray("GET") << busca << 500;
        // The status is a success, so the failure comes from reading the body: one object where
        // the search expects a list.
        QTest::newRow("search unreadable") << QByteArray("GET") << busca << 200;
        QTest::newRow("request refused") << QByteArray("POST") << pedido << 400;
    }

    void labourFailuresLogNeitherTheReNorTheWorkers()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        // a worker where a list was due: refused, or unreadable with a 200
        m_server->setReply(verb.toStdString(), path.toStdString(),
                           {.status = status, .contentType = "application/json", .body = colaboradorJson});
        ApiDeTeste t(base());
        const PausasRegistradas pausas(t.api);
        // Installed before the call, since the messages to check are written while it runs.
        const CapturaDeLog captura("dromik.api");
        // The results are dropped because only the log matters here. The R.E is passed in both
        // branches, so it is in the address of either request.
        if (verb == "GET")
            (void)aguardar(t.api.relatorios().GetAllMaoDeObraBtCPFRE(u"004512"_s));
        else
            (void)aguardar(t.api.relatorios().solicitarMaoDeObra(u"004512"_s, u"2024-05-01T07:30:00.000"_s, 3, 5, 9));
        const QString log = captura.mensagens().join(u'\n');
        // Checked first because an empty log would pass all the searches below without proving
        // anything.
        QVERIFY2(log.contains(u"Falha em"_s) && log.contains(QString::fromLatin1(path)), qPrintable(log));
        // The R.E occurs in both the address and the body, the two halves of the name only in the
        // body. They are searched separately, so logging just one half also fails.
        for (const QString &sigilo : {u"004512"_s, u"João"_s, u"Pereira"_s})
            QVERIFY2(!log.contains(sigilo), qPrintable(log));
    }

    // The worker search answers any failure, a reply that does not read included, with an empty list one
    // second later; a good reply comes at once.
    void workerSearchAnswersFailuresAfterOneSecond_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("result");
        QTest::newRow("an object, not a list") << QByteArray(colaboradorJson) << u"[] after 1000 ms"_s;
        // The body is a list of objects, but idUsuario is a text where a number is due; one such
        // field fails the whole reply.
        QTest::newRow("a text id") << QByteArray(R"([{"id":311,"idUsuario":"52"}])") << u"[] after 1000 ms"_s;
        QTest::newRow("an element that is no object") << QByteArray(R"([311])") << u"[] after 1000 ms"_s;
        // An empty list is a valid answer. The caller gets the same value as after a failure, and
        // only the missing pause tells them apart.
        QTest::newRow("nobody found") << QByteArray("[]") << u"[]"_s;
    }

    void workerSearchAnswersFailuresAfterOneSecond()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, result);
        m_server->setReply("GET", "/relatorios/api/SolicitacaoMaoDeObra/getMaoDeObraAPDATA",
                           fake::jsonReply(body.toStdString()));
        ApiDeTeste t(base());
        // Has to be in place before the search starts; its text is joined to the list so that one
        // comparison covers both the value and the wait.
        const PausasRegistradas pausas(t.api);
        const QString dado = comoTexto(aguardar(t.api.relatorios().GetAllMaoDeObraBtCPFRE(u"004512"_s)));
        QCOMPARE(dado + pausas.texto(), result);
    }

    // The answer waits for the pause to end: the call is still pending while the pause runs.
    void workerSearchStaysPendingDuringThePause()
    {
        // No reply is scripted: the call has to fail here, because a good answer would never ask
        // for the pause.
        ApiDeTeste t(closedBase());
        Portao portao;
        bool terminou = false;
        // Stays empty if the pause never runs, which the last check tells apart from a call that
        // had already finished.
        std::optional<bool> pendenteNaPausa;
        QList<qint64> pedidas;
        // Replaces the real wait with one this test ends itself. It records the requested length,
        // then holds the call until the gate opens, so no second is spent.
        t.api.setPausa([&](std::chrono::milliseconds duracao) -> QCoro::Task<> {
            pedidas << duracao.count();
            // The zero timer fires only once control is back in the event loop, after the co_await
            // below has begun to listen. Opening the gate directly here would emit the signal
            // before anyone waits for it.
            QTimer::singleShot(0, &portao, [&] {
                // Read before the gate opens, because opening it can resume the search and set
                // terminou.
                pendenteNaPausa = !terminou;
                portao.abrir();
            });
            co_await qCoro(&portao, &Portao::aberto);
        });
        // Wraps the search to note the moment its answer arrives. The lambda is kept in a variable
        // because its coroutine uses the captures, which must outlive the wait in aguardar.
        const auto buscar = [&]() -> QCoro::Task<QList<ColaboradorMaoDeObra>> {
            QList<ColaboradorMaoDeObra> lista = co_await t.api.relatorios().GetAllMaoDeObraBtCPFRE(u"004512"_s);
            terminou = true;
            co_return lista;
        };
        QVERIFY(aguardar(buscar()).isEmpty());
        // Comparing the whole list checks the length and also that the pause was asked for exactly
        // once.
        QCOMPARE(pedidas, QList<qint64>{1000});
        QCOMPARE(pendenteNaPausa, std::optional(true));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEndpointsRelatorios)
#include "tst_endpoints_relatorios.moc"
