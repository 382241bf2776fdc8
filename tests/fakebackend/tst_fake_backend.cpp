// The loopback fake back end as the REST client meets it: what it records, what it answers, how it fails.
#include "fake_backend.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace dromik::fake;
using namespace std::chrono_literals;

namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

// What is kept of a reply after it is deleted. The status is an invalid QVariant when no HTTP
// response arrived, which the tests of broken connections check.
struct Exchange {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QVariant status;
    QByteArray contentType; // "" when the header was missing
    // Needed beside the value, because rawHeader returns an empty array both for a missing header
    // and for an empty one.
    bool hasContentType = false;
    QByteArray body;
};

// Returns while the request is still under way, so that a test can look at the backend meanwhile.
// The manager must outlive the reply, and the caller hands the reply to finish, which deletes it.
QNetworkReply *start(QNetworkAccessManager &nam, const std::string &url, const QByteArray &method,
                     const QByteArray &body = {}, const Headers &headers = {})
{
    // The target is already encoded and is taken as such. Building the URL from plain text could
    // change the escapes that recordsTheRawTarget compares.
    QNetworkRequest request(QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode));
    for (const auto &[name, value] : headers)
        request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    return nam.sendCustomRequest(request, method, body);
}

// Takes ownership of the reply and runs the event loop until it is finished, successfully or not.
Exchange finish(QNetworkReply *reply)
{
    std::unique_ptr<QNetworkReply> owner(reply);
    // A reply that finished earlier has already emitted its signal; a spy set up now would wait
    // the full 5 s for nothing.
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // Ends the whole test program: a QVERIFY cannot be used here, because it returns without a
        // value.
        if (!finished.wait(5000))
            qFatal("no answer within 5 s");
    }
    return {reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute),
            reply->rawHeader("Content-Type"), reply->hasRawHeader("Content-Type"), reply->readAll()};
}

// One request with a manager of its own, so no connection is carried over from an earlier
// exchange. finish deletes the reply before the manager goes out of scope.
Exchange exchange(const std::string &url, const QByteArray &method = "GET", const QByteArray &body = {},
                  const Headers &headers = {})
{
    QNetworkAccessManager nam;
    return finish(start(nam, url, method, body, headers));
}

} // namespace

// Each test that needs a backend makes its own, so routes and recordings do not pass from one to
// the next. Client and test share a thread: requests advance while finish or a QTRY macro runs the
// event loop, which is why the tests wait through these.
class TestFakeBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected path and query keep their escapes. Decoded, "a=b%26c" would read "a=b&c", two
    // members instead of one, and a "+" could no longer be told from an escaped blank.
    void recordsTheRawTarget_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");

        QTest::newRow("escaped ampersand, plus, escaped percent") << QByteArray("GET") << "/login/api/x?a=b%26c&d=+e%25"
                                                                  << "/login/api/x"
                                                                  << "a=b%26c&d=+e%25";
        QTest::newRow("escaped slash and plus in the path") << QByteArray("PUT") << "/api/a%2Fb/c+d?k=v"
                                                            << "/api/a%2Fb/c+d"
                                                            << "k=v";
        QTest::newRow("UTF-8 escapes") << QByteArray("POST") << "/api/caf%C3%A9?q=%C3%A9+%C3%B1"
                                       << "/api/caf%C3%A9"
                                       << "q=%C3%A9+%C3%B1";
        QTest::newRow("no query") << QByteArray("DELETE") << "/api/Nfxml/12"
                                  << "/api/Nfxml/12"
                                  << "";
        // Path and query are the same as for a target without "?"; the comparison of the whole
        // target is what tells the two apart.
        QTest::newRow("empty query") << QByteArray("PATCH") << "/api/x?"
                                     << "/api/x"
                                     << "";
        QTest::newRow("escaped blank and hash") << QByteArray("GET") << "/api/a%20b?s=%20%23%3F"
                                                << "/api/a%20b"
                                                << "s=%20%23%3F";
    }

    void recordsTheRawTarget()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, target);
        QFETCH(QString, path);
        QFETCH(QString, query);

        FakeBackend backend;
        const Exchange answer = exchange(backend.baseUrl() + target.toStdString(), method);
        // No route is set, so the built-in answer is 404.
        QCOMPARE(answer.status.toInt(), 404); // recorded whatever the answer

        const std::vector<RecordedRequest> requests = backend.requests();
        // Exactly one, so the entry looked at below is the one just sent.
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].method, method.toStdString());
        QCOMPARE(requests[0].target, target.toStdString());
        QCOMPARE(requests[0].path(), path.toStdString());
        QCOMPARE(requests[0].query(), query.toStdString());
    }

    // A raw socket shows what the client library would hide: header order, the exact spelling of names.
    void recordsHeadersInArrivalOrderWithTheirNamesAsSent()
    {
        FakeBackend backend;
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(backend.port()));
        QVERIFY(socket.waitForConnected(5000));
        // The names are neither sorted nor spelled alike, one occurs twice and one value is
        // padded, so sorting, merging or rewriting would show. The Content-Length of 7 is the
        // exact size of {"a":1}; a larger one would leave the backend waiting for more.
        socket.write("POST /api/raw?x=%2B HTTP/1.1\r\n"
                     "Zeta: last letter first\r\n"
                     "content-type: application/json\r\n"
                     "X-Dup: 1\r\n"
                     "alpha:   padded value  \r\n"
                     "X-Dup: 2\r\n"
                     "Host: 127.0.0.1\r\n"
                     "Content-Length: 7\r\n"
                     "\r\n"
                     "{\"a\":1}");
        // Either bytes of an answer or a closed connection will do: both show that the backend is
        // done with the request, and the answer itself does not matter here.
        QTRY_VERIFY_WITH_TIMEOUT(socket.bytesAvailable() > 0 || socket.state() != QAbstractSocket::ConnectedState,
                                 5000);

        const std::optional<RecordedRequest> request = backend.lastRequest();
        QVERIFY(request);
        // Names as sent and in order, both X-Dup entries kept, and the blanks around a value
        // removed.
        const Headers expected{{"Zeta", "last letter first"},
                               {"content-type", "application/json"},
                               {"X-Dup", "1"},
                               {"alpha", "padded value"},
                               {"X-Dup", "2"},
                               {"Host", "127.0.0.1"},
                               {"Content-Length", "7"}};
        QCOMPARE(request->headers, expected);
        QCOMPARE(request->target, std::string("/api/raw?x=%2B"));
        QCOMPARE(request->body, std::string("{\"a\":1}"));
        // The lookup ignores letter case and gives the first of several equal names: "1", not "2".
        QCOMPARE(request->header("x-dup"), std::optional<std::string>("1"));
        QCOMPARE(request->header("missing"), std::nullopt);
    }

    // The same through Qt's client, which may respell names and add headers of its own. Hence the
    // lookups by name, in a different letter case from the one sent, instead of a comparison of
    // the whole list.
    void recordsHeadersAndBody()
    {
        FakeBackend backend;
        const QByteArray body = R"({"usuario":"operador","senha":"b3BlcmFkb3I="})";
        exchange(backend.baseUrl() + "/login/api/Login/verificaLogin", "POST", body,
                 {{"Content-type", "application/json"}, {"accept", "*/*"}, {"Authorization", "a.b.c"}});

        const std::optional<RecordedRequest> request = backend.lastRequest();
        QVERIFY(request);
        QCOMPARE(request->method, std::string("POST"));
        QCOMPARE(request->body, body.toStdString());
        QCOMPARE(request->header("content-type"), std::optional<std::string>("application/json"));
        QCOMPARE(request->header("ACCEPT"), std::optional<std::string>("*/*"));
        QCOMPARE(request->header("authorization"), std::optional<std::string>("a.b.c"));
    }

    void deliversTheScriptedReply_data()
    {
        // The error column is Qt's own mapping of the status: 400 becomes
        // ProtocolInvalidOperationError, 401 AuthenticationRequiredError and 500
        // InternalServerError.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QNetworkReply::NetworkError>("error");

        QTest::newRow("JSON list") << 200 << QByteArray("application/json") << QByteArray(R"([{"id":1}])")
                                   << QNetworkReply::NoError;
        QTest::newRow("UTF-8 text refusal")
            << 400 << QByteArray("text/plain; charset=utf-8") << QByteArray("Unit já recebida")
            << QNetworkReply::ProtocolInvalidOperationError;
        // An empty content type in the script has to mean that no header is sent, not a header
        // with an empty value.
        QTest::newRow("no content type") << 500 << QByteArray() << QByteArray("boom")
                                         << QNetworkReply::InternalServerError;
        QTest::newRow("empty JSON body") << 200 << QByteArray("application/json") << QByteArray()
                                         << QNetworkReply::NoError;
        QTest::newRow("no content") << 204 << QByteArray() << QByteArray() << QNetworkReply::NoError;
        QTest::newRow("unauthorised") << 401 << QByteArray("application/json") << QByteArray(R"("blocked-user")")
                                      << QNetworkReply::AuthenticationRequiredError;
    }

    void deliversTheScriptedReply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QNetworkReply::NetworkError, error);

        FakeBackend backend;
        // The route has no query, yet must answer the request below, which has one.
        backend.setReply("PUT", "/api/x", {status, contentType.toStdString(), body.toStdString(), 0ms, false});
        const Exchange answer = exchange(backend.baseUrl() + "/api/x?coletada=S", "PUT", "{}");

        QCOMPARE(answer.error, error);
        QCOMPARE(answer.status.toInt(), status);
        // For the rows without a content type this must be false; comparing the value alone would
        // pass for an empty header too.
        QCOMPARE(answer.hasContentType, !contentType.isEmpty());
        QCOMPARE(answer.contentType, contentType);
        QCOMPARE(answer.body, body);
    }

    void delaysTheReplyButRecordsAtOnce()
    {
        FakeBackend backend;
        backend.setReply("GET", "/slow", {200, "text/plain", "late", 80ms, false});
        QNetworkAccessManager nam;
        QElapsedTimer clock;
        // Started before the request, so the time measured covers the whole delay and cannot come
        // out below 80 ms when the delay is kept.
        clock.start();
        QNetworkReply *reply = start(nam, backend.baseUrl() + "/slow", "GET");

        // The request has to show up while its reply is still outstanding, which the next line
        // checks.
        QTRY_COMPARE_WITH_TIMEOUT(backend.requests().size(), size_t(1), 5000);
        QVERIFY(!reply->isFinished());
        const Exchange answer = finish(reply);
        QVERIFY(clock.elapsed() >= 80);
        QCOMPARE(answer.body, QByteArray("late"));
    }

    // A hold, unlike a delay, lets the test decide when the answer goes out, so the order of
    // events does not depend on timing.
    void holdsTheReplyUntilReleased()
    {
        FakeBackend backend;
        // Shared, because the scripted reply keeps the hold while the test needs it to release.
        auto hold = std::make_shared<ReplyHold>();
        backend.setReply("PUT", "/held", heldUntilReleased({200, "text/plain", "OK", 0ms, false}, hold));
        QNetworkAccessManager nam;
        QNetworkReply *reply = start(nam, backend.baseUrl() + "/held", "PUT");

        // The held request must have arrived before the other one is sent; otherwise the other's
        // answer would prove nothing about the hold.
        QTRY_COMPARE_WITH_TIMEOUT(backend.requests().size(), size_t(1), 5000);
        // A request that came later is answered meanwhile; the held one, were it not held, would have been first.
        QCOMPARE(exchange(backend.baseUrl() + "/other").body, QByteArray("no route"));
        QVERIFY(!reply->isFinished());
        hold->release();
        QCOMPARE(finish(reply).body, QByteArray("OK"));
        // Released once, it holds nothing more.
        QCOMPARE(exchange(backend.baseUrl() + "/held", "PUT").body, QByteArray("OK"));
    }

    void dropsTheConnectionWithoutAnyResponse()
    {
        FakeBackend backend;
        // The last member is what drops the connection; the 200 and "OK" before it must not reach
        // the client.
        backend.setReply("PUT", "/api/DromikRecebimento/ColetarUnit", {200, "text/plain", "OK", 0ms, true});
        const Exchange answer = exchange(backend.baseUrl() + "/api/DromikRecebimento/ColetarUnit?coletada=N", "PUT",
                                         R"({"codigobarraunit":"SBX1"})");

        // No status line arrived, so the client reports a closed connection and no status at all.
        QCOMPARE(answer.error, QNetworkReply::RemoteHostClosedError);
        QVERIFY(!answer.status.isValid());
        QVERIFY(answer.body.isEmpty());
        // The client library may retry a silently closed request; every attempt is recorded, body and all.
        const std::vector<RecordedRequest> requests = backend.requests();
        // At least one, not exactly one, since the number of attempts is up to the client.
        QVERIFY(!requests.empty());
        for (const RecordedRequest &request : requests) {
            QCOMPARE(request.target, std::string("/api/DromikRecebimento/ColetarUnit?coletada=N"));
            QCOMPARE(request.body, std::string(R"({"codigobarraunit":"SBX1"})"));
        }
    }

    void cutsTheReplyOffAfterItsHeaders()
    {
        FakeBackend backend;
        // No status is given, so the reply's default applies, which the check below shows to be
        // 200.
        backend.setReply("PUT", "/api/x", {.contentType = "text/plain", .body = "OK", .cutOff = true});
        const Exchange answer = exchange(backend.baseUrl() + "/api/x", "PUT", "{}");

        QCOMPARE(answer.error, QNetworkReply::RemoteHostClosedError);
        QCOMPARE(answer.status.toInt(), 200); // the headers came
        QCOMPARE(answer.body, QByteArray("OK")); // and the part of the body sent before the cut
        // Exactly one, unlike after a silent drop: here a response had begun, and the client must
        // not send the request again.
        QCOMPARE(backend.requests().size(), size_t(1));
    }

    // Tests that need an unreachable server use this port. Unlike a dropped connection, which a
    // backend accepts and records, this one is refused before any request is sent.
    void closedPortRefusesConnections()
    {
        const int port = FakeBackend::closedPort();
        QVERIFY(port > 0);
        // A second call must give the same port, so a test may ask again instead of passing the
        // number around.
        QCOMPARE(FakeBackend::closedPort(), port);
        const Exchange answer
            = exchange("http://127.0.0.1:" + std::to_string(port) + "/login/api/Login/verificaLogin", "POST", "{}");
        QCOMPARE(answer.error, QNetworkReply::ConnectionRefusedError);
        QVERIFY(!answer.status.isValid());
    }

    void answersByRouteThenHandlerThenDefault_data()
    {
        // The body names who answered, so a row fails when the right status comes from the wrong
        // source.
        QTest::addColumn<bool>("withHandler");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("route, any query")
            << false << QByteArray("GET") << "/api/a%20b?x=1&y=2" << 200 << QByteArray("get a b");
        QTest::newRow("route of another verb")
            << false << QByteArray("PUT") << "/api/a%20b" << 201 << QByteArray("put a b");
        QTest::newRow("verb without a route")
            << false << QByteArray("DELETE") << "/api/a%20b" << 404 << QByteArray("no route");
        // Routes are compared as spelled: neither "+" nor a decoded blank stands for "%20".
        QTest::newRow("decoded spelling is another path")
            << false << QByteArray("GET") << "/api/a+b" << 404 << QByteArray("no route");
        QTest::newRow("route path is not a prefix")
            << false << QByteArray("GET") << "/api/a%20b/c" << 404 << QByteArray("no route");
        QTest::newRow("route beats the handler")
            << true << QByteArray("GET") << "/api/a%20b" << 200 << QByteArray("get a b");
        QTest::newRow("handler beats the default")
            << true << QByteArray("PATCH") << "/api/other?q=1" << 202 << QByteArray("handled PATCH /api/other q=1");
    }

    void answersByRouteThenHandlerThenDefault()
    {
        QFETCH(bool, withHandler);
        QFETCH(QByteArray, method);
        QFETCH(QString, target);
        QFETCH(int, status);
        QFETCH(QByteArray, body);

        FakeBackend backend;
        // The next line sets the same verb and path again. The later reply has to win, so the text
        // "replaced" must not come back in any row.
        backend.setReply("GET", "/api/a%20b", {200, "text/plain", "replaced", 0ms, false});
        backend.setReply("GET", "/api/a%20b", {200, "text/plain", "get a b", 0ms, false});
        backend.setReply("PUT", "/api/a%20b", {201, "text/plain", "put a b", 0ms, false});
        if (withHandler) {
            // Echoes the verb, path and query, so the expected body also shows that the handler
            // was given the request it answers: "handled PATCH /api/other q=1".
            backend.setHandler([](const RecordedRequest &request) {
                return ScriptedReply{202, "text/plain",
                                     "handled " + request.method + " " + request.path() + " " + request.query(), 0ms,
                                     false};
            });
        }
        const Exchange answer = exchange(backend.baseUrl() + target.toStdString(), method);
        QCOMPARE(answer.status.toInt(), status);
        QCOMPARE(answer.body, body);
    }

    void defaultReplyCanBeReplaced()
    {
        FakeBackend backend;
        // Asked before the replacement, to pin the content type of the built-in reply.
        const Exchange initial = exchange(backend.baseUrl() + "/nothing");
        QCOMPARE(initial.contentType, QByteArray("text/plain"));

        backend.setDefaultReply({503, "application/json", R"({"error":"down"})", 0ms, false});
        const Exchange replaced = exchange(backend.baseUrl() + "/nothing");
        QCOMPARE(replaced.status.toInt(), 503);
        QCOMPARE(replaced.body, QByteArray(R"({"error":"down"})"));
    }

    void recordingsCanBeReadWhileRequestsRunAndCleared()
    {
        FakeBackend backend;
        // The 20 ms keep requests under way while the test already reads the recordings.
        backend.setDefaultReply({200, "text/plain", "ok", 20ms, false});
        QNetworkAccessManager nam;
        std::vector<QNetworkReply *> replies;
        replies.reserve(12);
        for (int i = 0; i < 12; ++i)
            replies.push_back(start(nam, backend.baseUrl() + "/api/n?i=" + std::to_string(i), "GET"));
        // Each poll reads the list while further requests are being recorded. Qt opens a handful
        // of connections per host and queues the rest, so the twelve do not arrive at once.
        QTRY_COMPARE_WITH_TIMEOUT(backend.requests().size(), size_t(12), 5000);
        for (QNetworkReply *reply : replies)
            QCOMPARE(finish(reply).body, QByteArray("ok"));

        std::vector<std::string> queries;
        for (const RecordedRequest &request : backend.requests())
            queries.push_back(request.query());
        // Arrival order over parallel connections is not fixed, so the queries are sorted first;
        // unique then finds neighbours that are equal. No duplicates among twelve means that each
        // request was recorded once.
        std::sort(queries.begin(), queries.end());
        QCOMPARE(std::unique(queries.begin(), queries.end()), queries.end());

        backend.clearRequests();
        QVERIFY(backend.requests().empty());
        // Empty, not the last request from before the clearing.
        QCOMPARE(backend.lastRequest(), std::nullopt);
    }

    void fixedPortIsExclusive()
    {
        int port = 0;
        {
            // The inner block ends this backend's life before the port is taken again below.
            FakeBackend first;
            port = first.port();
            try {
                FakeBackend second(port);
                QFAIL("a second backend took a port in use");
            } catch (const std::runtime_error &e) {
                // The message has to contain the port, so that whoever starts a backend on a fixed
                // port can see which one is taken.
                QVERIFY2(std::string(e.what()).find(std::to_string(port)) != std::string::npos, e.what());
            }
        }
        // Free again once the first one is gone.
        FakeBackend again(port);
        QCOMPARE(again.port(), port);
        QCOMPARE(again.baseUrl(), "http://127.0.0.1:" + std::to_string(port));
        QCOMPARE(exchange(again.baseUrl() + "/x").status.toInt(), 404);

        // The closed port is refused to a backend too, so none can start listening where other
        // tests count on a refused connection.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, FakeBackend{FakeBackend::closedPort()});
    }

    void stopsPromptlyDuringALongDelay_data()
    {
        // Two ways of being busy: a delay that runs out by itself after 10 s, and a hold that
        // nobody will release.
        QTest::addColumn<bool>("held");
        QTest::newRow("a delay of 10 s") << false;
        QTest::newRow("a hold never released") << true;
    }

    void stopsPromptlyDuringALongDelay()
    {
        QFETCH(bool, held);
        // On the heap, so that the destructor can be run, and timed, at a chosen moment with
        // reset.
        auto backend = std::make_unique<FakeBackend>();
        // The held case has no delay, so the hold alone keeps the reply back.
        const ScriptedReply never{200, "text/plain", "never", held ? 0s : 10s, false};
        // The test keeps no pointer to the hold and so cannot release it; the destructor has to
        // end the wait itself.
        backend->setDefaultReply(held ? heldUntilReleased(never, std::make_shared<ReplyHold>()) : never);
        QNetworkAccessManager nam;
        QNetworkReply *reply = start(nam, backend->baseUrl() + "/hang", "GET");
        // Without this the backend could be gone before the request arrives, and the test would
        // pass without having interrupted anything.
        QTRY_COMPARE_WITH_TIMEOUT(backend->requests().size(), size_t(1), 5000);

        QElapsedTimer clock;
        clock.start();
        backend.reset();
        // The limit of 2 s lies well below the 10 s delay, yet leaves room for a slow machine.
        QVERIFY2(clock.elapsed() < 2000, "the destructor waited for the scripted delay or hold");
        // The manager and the reply outlive the backend. The client must see a broken connection,
        // not the scripted text sent early.
        const Exchange answer = finish(reply);
        QVERIFY(answer.error != QNetworkReply::NoError);
        QVERIFY(!answer.status.isValid());
    }
};

// Runs with a QCoreApplication: the network classes need its event loop, but no display.
QTEST_GUILESS_MAIN(TestFakeBackend)
#include "tst_fake_backend.moc"
