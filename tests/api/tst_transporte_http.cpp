// The HTTP client's own transport: how a reply is read off the connection, and what the client does with what
// servers really do (close after each reply, keep a connection and close it when idle, answer without a
// length, in chunks, in pieces, redirect, cut, drop, reset). A write never leaves twice, and no call fails that
// the server answered whole.
#include "api/http_client.h"
#include "api/transporte_http.h"
#include "fake_backend.h"
#include "support/api_de_teste.h"
#include "support/captura_de_log.h"
#include "support/carga_http.h"
#include "support/programa_de_testes.h"
#include "support/servidor_bruto.h"
#include "support/session_fixture.h"

#include <QScopeGuard>
#include <QTest>

#include <functional>
#include <set>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

using Estado = LeitorDeResposta::Estado;

// The representative calls: a lookup, a PUT with a body, a bodiless PUT, a POST and a DELETE.
struct Chamada {
    // Second half of the row names that servers_data builds.
    const char *nome;
    QByteArray verbo;
    // Unset means that the request has no body at all. The server records that as an empty text,
    // and comoTexto bridges the two at the comparison.
    std::optional<QByteArray> corpo;
};

// Tests pick calls from here by position: 0 is the lookup and 1 the PUT with a body. A new call
// therefore belongs at the end.
const std::vector<Chamada> &chamadas()
{
    static const std::vector<Chamada> lista{
        {"lookup", "GET", std::nullopt},       {"PUT with a body", "PUT", QByteArray(R"({"codigobarra":"A1"})")},
        {"bodiless PUT", "PUT", std::nullopt}, {"POST", "POST", QByteArray(R"([{"id":7}])")},
        {"DELETE", "DELETE", std::nullopt},
    };
    return lista;
}

// What a server does with each request, and what the client must make of it.
struct Comportamento {
    // More than a label: servers() reads its first three characters, "301", "302" or "303", to
    // know whether the method should change after the redirect.
    const char *nome;
    // The base address is an argument because the port is known only once the server runs, and a
    // script that redirects to an absolute address needs it.
    std::function<RespostaBruta(const PedidoBruto &, const std::string &base)> roteiro;
    bool sucesso; // the call gives the reply (else a failure without a reply)
    std::string corpo; // the body the caller reads, on success
    int pedidos; // requests the server receives for the one call
};

// Closing after the reply is the default, as it is the commonest server in the table; rows that
// keep or reset the connection say so.
RespostaBruta resposta(std::string bytes, RespostaBruta::Depois depois = RespostaBruta::Depois::Fechar)
{
    RespostaBruta r;
    r.bytes = std::move(bytes);
    r.depois = depois;
    return r;
}

// Accepts a path or a full address as the target. The body is empty but its length is announced,
// so the client need not wait for the close to know that the reply is whole.
std::string redirecionamento(int status, const std::string &local)
{
    return respostaHttp(status, "", Delimitacao::Comprimento, {{"Location", local}}, "text/plain");
}

// A script that redirects the first request with `status` to "/api/novo" and answers there.
std::function<RespostaBruta(const PedidoBruto &, const std::string &)> redireciona(int status)
{
    // The status is captured by value, because the script is kept in a static list long after this
    // function has returned.
    return [status](const PedidoBruto &pedido, const std::string &) {
        // One script plays both parts and tells the second request from the first by its target.
        // Without this branch the redirect would repeat until the client gave up.
        if (pedido.alvo.starts_with("/api/novo"))
            return resposta(respostaHttp(200, R"({"aqui":true})"));
        return resposta(redirecionamento(status, "/api/novo"));
    };
}

const std::vector<Comportamento> &comportamentos()
{
    using D = RespostaBruta::Depois;
    // Also the text expected back, compared after the client has parsed it and the test has
    // written it again; it must stay compact JSON for the two to match.
    const std::string corpo = R"({"id":1,"nome":"Lote A"})";
    static const std::vector<Comportamento> lista{
        {"closes after each reply",
         [corpo](const PedidoBruto &, const std::string &) { return resposta(respostaHttp(200, corpo)); }, true, corpo,
         1},
        {"keeps the connection, closes it when idle",
         [corpo](const PedidoBruto &, const std::string &) {
             // The server holds the connection for 30 ms of idleness before closing it. The reply
             // has a length, so the client can deliver it without that close.
             RespostaBruta r = resposta(respostaHttp(200, corpo), D::Manter);
             r.ocioso = std::chrono::milliseconds(30);
             return r;
         },
         true, corpo, 1},
        {"no length: the reply ends with the close",
         [corpo](const PedidoBruto &, const std::string &) {
             // With neither a length nor chunks, the close is the only mark of the end, and here
             // it must count as success, not as a lost connection.
             return resposta(respostaHttp(200, corpo, Delimitacao::SemComprimento));
         },
         true, corpo, 1},
        {"chunked",
         [corpo](const PedidoBruto &, const std::string &) {
             return resposta(respostaHttp(200, corpo, Delimitacao::Chunked));
         },
         true, corpo, 1},
        {"a reply in two pieces",
         [corpo](const PedidoBruto &, const std::string &) {
             RespostaBruta r = resposta(respostaHttp(200, corpo, Delimitacao::SemComprimento));
             // A silence of 40 ms in the middle of a reply without a length must not be taken for
             // its end.
             r.pausaNoMeio = std::chrono::milliseconds(40);
             return r;
         },
         true, corpo, 1},
        {"reset after a whole reply",
         [corpo](const PedidoBruto &, const std::string &) { return resposta(respostaHttp(200, corpo), D::Resetar); },
         true, corpo, 1},
        {"an interim 100 before the reply",
         [corpo](const PedidoBruto &, const std::string &) {
             // The interim reply has its own status line and blank line. Taking it for the answer
             // would give status 100 and lose the body that follows.
             return resposta("HTTP/1.1 100 Continue\r\n\r\n" + respostaHttp(200, corpo));
         },
         true, corpo, 1},
        {"307 on the same origin", redireciona(307), true, R"({"aqui":true})", 2},
        {"308 on the same origin", redireciona(308), true, R"({"aqui":true})", 2},
        {"303 on the same origin", redireciona(303), true, R"({"aqui":true})", 2},
        {"301 on the same origin", redireciona(301), true, R"({"aqui":true})", 2},
        {"302 to an absolute address on the same origin",
         [](const PedidoBruto &pedido, const std::string &base) {
             if (pedido.alvo.starts_with("/api/novo"))
                 return resposta(respostaHttp(200, R"({"aqui":true})"));
             // A full address must be recognised as the same origin when its scheme, host and port
             // match the one called; it is then followed like a bare path.
             return resposta(redirecionamento(302, base + "/api/novo"));
         },
         true, R"({"aqui":true})", 2},
        {"a redirect loop",
         [](const PedidoBruto &pedido, const std::string &) { return resposta(redirecionamento(307, pedido.alvo)); },
         false, "", 6},
        {"dropped without a reply",
         [](const PedidoBruto &, const std::string &) {
             // The request was received before the drop, so the server may have acted on it. The
             // row allows one request for every call, the lookup included: no second try once
             // bytes have gone out.
             RespostaBruta r;
             r.soltar = true;
             return r;
         },
         false, "", 1},
        {"reset without a reply",
         [](const PedidoBruto &, const std::string &) {
             RespostaBruta r;
             r.soltar = true;
             // The same loss, but ended by a reset in place of an orderly close; the client must
             // treat both alike.
             r.depois = D::Resetar;
             return r;
         },
         false, "", 1},
        {"cut short of its length",
         [corpo](const PedidoBruto &, const std::string &) {
             // The length was computed for the whole body, 24 bytes, and 19 arrive. The status
             // line already says 200, yet the call has to fail, for the caller would otherwise be
             // given half a JSON text.
             std::string bytes = respostaHttp(200, corpo);
             bytes.resize(bytes.size() - 5);
             return resposta(bytes);
         },
         false, "", 1},
        {"chunked without its last chunk",
         [corpo](const PedidoBruto &, const std::string &) {
             // All the data arrives and only the closing chunk is missing. The client cannot know
             // that no further chunk was due, so this is a cut reply as well.
             std::string bytes = respostaHttp(200, corpo, Delimitacao::Chunked);
             bytes.resize(bytes.size() - 5); // "0\r\n\r\n"
             return resposta(bytes);
         },
         false, "", 1},
        {"closed in the middle of the head",
         [](const PedidoBruto &, const std::string &) { return resposta("HTTP/1.1 200 OK\r\nContent-Le"); }, false, "",
         1},
    };
    return lista;
}

Requisicao requisicao(const std::string &base, const Chamada &chamada)
{
    // The same query and headers for every call, so servers() can compare the target and the token
    // with fixed texts. The content type goes along even when there is no body.
    return Requisicao{.verbo = chamada.verbo,
                      .base = QString::fromStdString(base),
                      .caminho = u"/api/Lote/Get"_s,
                      .consulta = {{u"id"_s, u"1"_s}},
                      .cabecalhos = {{"Content-type", "application/json"}, {"Authorization", "tok.en"}},
                      .corpo = chamada.corpo};
}

// Gives the body as the server records it, where none and empty are the same.
std::string comoTexto(const std::optional<QByteArray> &corpo)
{
    return corpo ? corpo->toStdString() : std::string();
}

} // namespace

class TestTransporteHttp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each reply read whole in one piece and again a byte at a time: where the bytes break must never matter.
    void readsAReply_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("head"); // the request was a HEAD
        QTest::addColumn<bool>("fecha"); // the connection ends after the bytes
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");

        // The states travel through the table as ints, which need no meta-type.
        const auto completa = int(Estado::Completa);
        const auto lendo = int(Estado::Lendo);
        const auto invalida = int(Estado::Invalida);
        QTest::newRow("length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK") << false << false
                                << completa << 200 << QByteArray("OK");
        // The body ends at the second byte whatever follows. The header's name is in lower case
        // here, so names have to match without regard to case.
        QTest::newRow("length, bytes after it ignored")
            << QByteArray("HTTP/1.1 201 Created\r\ncontent-length: 2\r\n\r\nOKjunk") << false << false << completa
            << 201 << QByteArray("OK");
        // Two of four bytes have come and the connection is still open, so the reader waits. The
        // status and body columns of rows that do not end complete are not compared.
        QTest::newRow("length, still coming") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nOK") << false
                                              << false << lendo << 200 << QByteArray();
        // The bytes of the row above, now with the close: what was merely unfinished becomes
        // invalid.
        QTest::newRow("length, cut by the close") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nOK")
                                                  << false << true << invalida << 200 << QByteArray();
        QTest::newRow("no length: whole at the close")
            << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nall of it") << false << true << completa
            << 200 << QByteArray("all of it");
        // Without a length the reader may not guess that it is done, however finished the text
        // looks; only the close, as in the row above, completes it.
        QTest::newRow("no length: never whole before the close")
            << QByteArray("HTTP/1.1 200 OK\r\n\r\nall of it") << false << false << lendo << 200 << QByteArray();
        QTest::newRow("no length, empty body at the close")
            << QByteArray("HTTP/1.1 200 OK\r\n\r\n") << false << true << completa << 200 << QByteArray();
        // Sizes are hexadecimal: 3 bytes, then A for 10, make a body of 13. The extension after
        // the semicolon and the trailer line are skipped and do not reach the body.
        QTest::newRow("chunked, with extensions and a trailer")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\nA\r\n0123456789\r\n"
                          "0\r\nX-Trailer: 1\r\n\r\n")
            << false << false << completa << 200 << QByteArray("abc0123456789");
        // If the length of 99 were believed, the reader would go on waiting for a reply that is
        // already whole.
        QTest::newRow("chunked wins over a length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nOK\r\n"
                          "0\r\n\r\n")
            << false << false << completa << 200 << QByteArray("OK");
        QTest::newRow("chunked without its last chunk")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nOK\r\n") << false << true
            << invalida << 200 << QByteArray();
        // After the 2 bytes announced a line end has to follow, and a "K" stands there. Accepting
        // it would shift every later chunk.
        QTest::newRow("chunk longer than its size")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nOKK\r\n0\r\n\r\n") << false
            << false << invalida << 200 << QByteArray();
        QTest::newRow("chunk size not a number")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n") << false << false << invalida
            << 200 << QByteArray();
        // The head alone settles it: a coding the reader cannot undo is refused at once, not
        // handed to the caller as if it were text.
        QTest::newRow("a transfer coding not read")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n") << false << false << invalida
            << 200 << QByteArray();
        // With 2 and 3 both announced, the end of the body is uncertain, so the reply is refused
        // instead of one of them being chosen.
        QTest::newRow("two lengths that disagree")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nOK") << false << false
            << invalida << 200 << QByteArray();
        QTest::newRow("a length not a number") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -2\r\n\r\n") << false
                                               << false << invalida << 200 << QByteArray();
        // Two interim replies pass, one of them with a header, and the status kept is that of the
        // final one, 404.
        QTest::newRow("interim replies skipped")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\r\nX: 1\r\n\r\n"
                          "HTTP/1.1 404 Not Found\r\nContent-Length: 1\r\n\r\nx")
            << false << false << completa << 404 << QByteArray("x");
        // Complete once the head ends. The length tells what a GET would have brought, and waiting
        // for 20 bytes would hang.
        QTest::newRow("HEAD: no body whatever the length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n") << true << false << completa << 200
            << QByteArray();
        // The status itself says that no body follows. Without that rule this would be a reply
        // without a length, waiting for a close.
        QTest::newRow("204: no body") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << false << false << completa
                                      << 204 << QByteArray();
        QTest::newRow("lines ended by LF alone") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 2\n\nOK") << false
                                                 << false << completa << 200 << QByteArray("OK");
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << false << false << invalida << 0
                                  << QByteArray();
        // Nothing received is not an empty reply: the close makes it invalid, with no status to
        // report.
        QTest::newRow("closed before a byte") << QByteArray() << false << true << invalida << 0 << QByteArray();
        QTest::newRow("closed in the head")
            << QByteArray("HTTP/1.1 200 OK\r\nConte") << false << true << invalida << 0 << QByteArray();
    }

    void readsAReply()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, head);
        QFETCH(bool, fecha);
        QFETCH(int, estado);
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);

        for (const bool aosPoucos : {false, true}) {
            // A new reader for each pass, as one reader holds the state of one reply.
            LeitorDeResposta leitor(head);
            if (aosPoucos) {
                // Feeding goes on to the last byte even when the reader has already finished, as
                // in the row with junk after the body, so a settled state must not change with
                // later bytes.
                for (const char byte : bytes)
                    leitor.receber(QByteArrayView(&byte, 1));
            } else {
                leitor.receber(bytes);
            }
            // Only this call tells the reader of the close. Without it, a reply that lacks a
            // length stays in the reading state.
            if (fecha)
                leitor.fimDaConexao();
            const QByteArray forma = aosPoucos ? "a byte at a time" : "in one piece";
            QVERIFY2(int(leitor.estado()) == estado, forma + ": " + leitor.falha().toUtf8());
            // An invalid reply must carry a reason, since it is the only account of what was wrong
            // with the bytes.
            if (leitor.estado() == Estado::Invalida)
                QVERIFY(!leitor.falha().isEmpty());
            // Status and body are compared only once the reply is complete; before that they
            // promise nothing.
            if (leitor.estado() == Estado::Completa) {
                QCOMPARE(leitor.status(), status);
                QCOMPARE(leitor.corpo(), corpo);
            }
        }
    }

    // Every representative call against every server behaviour: the caller gets the reply exactly when the
    // server gave one whole, each request is written once on a connection opened for it, and a redirect is
    // followed as its status says.
    void servers_data()
    {
        // Behaviour and call are stored as positions in the two static lists, because a column of
        // functions would need a meta-type.
        QTest::addColumn<int>("comportamento");
        QTest::addColumn<int>("chamada");
        // Every pair becomes a row: 18 behaviours with 5 calls give 90, each named after both.
        for (size_t c = 0; c < comportamentos().size(); ++c) {
            for (size_t m = 0; m < chamadas().size(); ++m)
                QTest::addRow("%s, %s", comportamentos()[c].nome, chamadas()[m].nome) << int(c) << int(m);
        }
    }

    void servers()
    {
        QFETCH(int, comportamento);
        QFETCH(int, chamada);
        const Comportamento &caso = comportamentos()[size_t(comportamento)];
        const Chamada &pedido = chamadas()[size_t(chamada)];

        // Declared before the server, which holds a reference to it, and filled once the server
        // has its port. No request can come in between, for the client is called only afterwards.
        std::string base;
        ServidorBruto servidor([&caso, &base](const PedidoBruto &p) { return caso.roteiro(p, base); });
        base = servidor.base();
        // The temporary client lives until the end of the full expression, so it is still there
        // while aguardar waits for the reply.
        const RespostaHttp r = aguardar(ClienteHttp().enviar(requisicao(base, pedido)));

        QVERIFY2(r.sucesso() == caso.sucesso, qPrintable(r.mensagemFalha + u" status "_s + QString::number(r.status)));
        if (caso.sucesso) {
            QVERIFY(r.corpo);
            // The body arrives parsed, so it is written out as JSON again before being compared
            // with the text the server sent.
            QCOMPARE(QByteArray::fromStdString(wire::dump(*r.corpo)), QByteArray::fromStdString(caso.corpo));
        } else {
            // Even when part of a reply came in, the caller must see none at all, only a message
            // saying what happened.
            QVERIFY(!r.temResposta());
            QVERIFY(!r.mensagemFalha.isEmpty());
        }

        const std::vector<PedidoBruto> recebidos = servidor.pedidos();
        // More requests than expected would mean a write sent twice. The redirect loop counts 6:
        // the first request and five redirects followed before the client gives up.
        QCOMPARE(int(recebidos.size()), caso.pedidos);
        std::set<int> conexoes;
        for (const PedidoBruto &recebido : recebidos) {
            QCOMPARE(recebido.ordemNaConexao, 0); // never a second request on a connection
            // The set keeps each connection once, so its size equals the number of requests only
            // if no two shared one.
            conexoes.insert(recebido.conexao);
            // The client announces the close itself and does not leave it to the server, whose
            // habits differ from row to row.
            QCOMPARE(recebido.cabecalho("Connection").value_or(""), std::string("close"));
            // The port is part of the header because it is not the default one.
            QCOMPARE(recebido.cabecalho("Host").value_or(""), "127.0.0.1:" + std::to_string(servidor.porta()));
        }
        QCOMPARE(int(conexoes.size()), caso.pedidos);

        const PedidoBruto &primeiro = recebidos.front();
        QCOMPARE(primeiro.metodo, pedido.verbo.toStdString());
        QCOMPARE(primeiro.alvo, std::string("/api/Lote/Get?id=1"));
        QCOMPARE(primeiro.corpo, comoTexto(pedido.corpo));
        // Only the redirect rows go further; the others have nothing more to compare.
        if (recebidos.size() < 2)
            return;
        // The redirected request: 307 and 308 keep the method and send the body again, at the server's asking; 303
        // turns the request into a GET, and so do 301 and 302 after a POST.
        const std::string nome = caso.nome;
        // The loop row sends 307 but its name begins with no status, so it falls to false, which
        // is right for a 307. A PUT or DELETE keeps its method after 301 and 302.
        const bool viraGet = nome.starts_with("303")
            || (pedido.verbo == "POST" && (nome.starts_with("301") || nome.starts_with("302")));
        const PedidoBruto &segundo = recebidos[1];
        QCOMPARE(segundo.metodo, viraGet ? std::string("GET") : primeiro.metodo);
        // A request turned into a GET must drop the body along with the method.
        QCOMPARE(segundo.corpo, viraGet ? std::string() : primeiro.corpo);
        // The token has to go along, since the target is on the same origin and the service would
        // refuse the call without it.
        QCOMPARE(segundo.cabecalho("Authorization").value_or(""), std::string("tok.en"));
        // In the loop the second request goes to the first target again, so only the redirects
        // that arrive somewhere are checked.
        if (caso.sucesso)
            QCOMPARE(segundo.alvo, std::string("/api/novo"));
    }

    // A redirect to another host is the answer itself: the token never travels there.
    void redirectToAnotherOriginIsNotFollowed()
    {
        // A second server on another port: same host, but another origin. It records whatever
        // reaches it.
        fake::FakeBackend outro;
        ServidorBruto servidor([&outro](const PedidoBruto &) {
            return resposta(redirecionamento(307, outro.baseUrl() + "/api/Lote/Get"));
        });
        // A PUT with a body is the costly case, because following a 307 would carry both the token
        // and the data over.
        const RespostaHttp r = aguardar(ClienteHttp().enviar(requisicao(servidor.base(), chamadas()[1])));
        // The caller gets the 307 as an HTTP error that has a reply, not as a failure without one.
        QCOMPARE(r.resultado, RespostaHttp::Resultado::ErroHttp);
        QCOMPARE(r.status, 307);
        QVERIFY(outro.requests().empty());
    }

    // A lookup whose connection failed before any byte of it went out is tried once more, and the log says so;
    // a write is not.
    void aReadIsTriedOnceMoreOnlyBeforeItWentOut()
    {
        // Set up before the first call, and it listens to the HTTP client's own log category.
        CapturaDeLog log("dromik.http");
        // Nothing listens at this address, so the connection is refused before a byte can leave.
        // That makes a second attempt harmless for a lookup.
        const std::string base = closedBase().toStdString();
        const RespostaHttp leitura = aguardar(ClienteHttp().enviar(requisicao(base, chamadas()[0])));
        QVERIFY(!leitura.temResposta());
        QCOMPARE(leitura.detalheFalha, u"Connection refused"_s);
        // One line means one extra attempt: the second refusal does not lead to a third.
        QCOMPARE(log.mensagens().filter(u"trying once more"_s).size(), 1);

        const RespostaHttp escrita = aguardar(ClienteHttp().enviar(requisicao(base, chamadas()[1])));
        QVERIFY(!escrita.temResposta());
        // The log is not cleared in between, so a count still at 1 shows that the write added no
        // attempt of its own.
        QCOMPARE(log.mensagens().filter(u"trying once more"_s).size(), 1);
    }

    // A call that got no reply tells the clerk why in the clerk's language; the log keeps the English account.
    void aFailureIsToldInTheClerksLanguage_data()
    {
        // The first column names how the server fails; the script in the test knows "loop" and
        // "cut", treats "refused" apart, and drops the connection for the rest.
        QTest::addColumn<QString>("falha");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("detalhe");

        // The detail is the same in the three rows although the text changes with the language;
        // nothing but the shown text may depend on it.
        QTest::newRow("refused, Portuguese")
            << u"refused"_s << u"pt"_s << u"O servidor recusou a conexão."_s << u"Connection refused"_s;
        QTest::newRow("refused, Spanish")
            << u"refused"_s << u"es"_s << u"El servidor rechazó la conexión."_s << u"Connection refused"_s;
        QTest::newRow("refused, English")
            << u"refused"_s << u"en"_s << u"The server refused the connection."_s << u"Connection refused"_s;
        QTest::newRow("closed before the answer, Portuguese")
            << u"dropped"_s << u"pt"_s << u"A conexão com o servidor caiu antes da resposta."_s
            << u"Connection closed before the answer"_s;
        QTest::newRow("closed before the answer, Spanish")
            << u"dropped"_s << u"es"_s << u"La conexión con el servidor se cortó antes de la respuesta."_s
            << u"Connection closed before the answer"_s;
        QTest::newRow("an answer cut short, Portuguese")
            << u"cut"_s << u"pt"_s << u"A resposta do servidor chegou incompleta ou ilegível."_s
            << u"Reply cut short of its announced length"_s;
        QTest::newRow("an answer cut short, Spanish")
            << u"cut"_s << u"es"_s << u"La respuesta del servidor llegó incompleta o ilegible."_s
            << u"Reply cut short of its announced length"_s;
        QTest::newRow("a redirect loop, Spanish")
            << u"loop"_s << u"es"_s << u"El servidor redirigió la solicitud demasiadas veces."_s
            << u"Too many redirects"_s;
    }

    void aFailureIsToldInTheClerksLanguage()
    {
        QFETCH(QString, falha);
        QFETCH(QString, idioma);
        QFETCH(QString, texto);
        QFETCH(QString, detalhe);
        SettingsController &settings = configuracoesDoProcesso();
        settings.changeLocale(idioma);
        // Restores the language on an early return too, for the settings are shared by the whole
        // process.
        const auto voltaAoPortugues = qScopeGuard([&settings] { settings.changeLocale(u"pt"_s); });

        ServidorBruto servidor([&falha](const PedidoBruto &pedido) {
            // Sending the request back to its own target makes the loop endless, so it is the
            // client's limit that ends it.
            if (falha == u"loop")
                return resposta(redirecionamento(307, pedido.alvo));
            if (falha == u"cut") {
                std::string bytes = respostaHttp(200, R"({"id":1})");
                // Five of the eight bytes announced arrive, which leaves the head whole and the
                // body short.
                bytes.resize(bytes.size() - 3);
                return resposta(bytes);
            }
            RespostaBruta r;
            r.soltar = true;
            return r;
        });
        // For a refused connection the running server is passed over in favour of an address where
        // nothing listens.
        const std::string base = falha == u"refused" ? closedBase().toStdString() : servidor.base();
        const RespostaHttp r = aguardar(ClienteHttp().enviar(requisicao(base, chamadas()[1])));
        QVERIFY(!r.temResposta());
        // The two fields must not be exchanged: this one is for the screen, the next for the log.
        QCOMPARE(r.mensagemFalha, texto);
        QCOMPARE(r.detalheFalha, detalhe);
    }

    // A header that would break the request's lines is never written.
    void aHeaderWithALineBreakIsNotSent()
    {
        // The server would answer well, so a failure can only come from the client's refusal.
        ServidorBruto servidor([](const PedidoBruto &) { return resposta(respostaHttp(200, "{}")); });
        Requisicao r = requisicao(servidor.base(), chamadas()[0]);
        // Appended after the well-formed token, so one bad header is enough to stop the whole
        // request; leaving out just that line and sending the rest would fail the test.
        r.cabecalhos.append(QPair<QByteArray, QByteArray>("Authorization", "tok\r\nX-Injected: 1"));
        const RespostaHttp resposta = aguardar(ClienteHttp().enviar(std::move(r)));
        QVERIFY(!resposta.temResposta());
        // The call fails before the request reaches the server. Written as it is, the value would
        // have added a header line of its own.
        QVERIFY(servidor.pedidos().empty());
    }

    // Writes and reads in a row, eight at a time, against a server that closes after every reply, on a machine
    // kept busy: no false failure, no write twice, none reported stored that never arrived.
    void manyCallsOnABusyMachine()
    {
        // As many writes as reads, so both kinds meet the closing connections under load. The
        // result counts each way of going wrong separately.
        const ResultadoDaCarga carga = cargaDeEscritasELeituras(2000, 2000, 8, true);
        // The examples go into the message because a bare count would not tell which calls failed
        // or how.
        QVERIFY2(carga.falhas == 0, qPrintable(carga.exemplos.join(u"; "_s)));
        // A duplicate would mean that a write was repeated after it had reached the server.
        QCOMPARE(carga.duplicadas, 0);
        // The opposite error: a write reported as stored that the server did not receive.
        QCOMPARE(carga.perdidas, 0);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestTransporteHttp)
#include "tst_transporte_http.moc"
