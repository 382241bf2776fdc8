// The login service's calls on the wire, against the fake back end: addresses, headers, bodies, and what
// each gives when the service refuses or cannot be reached.
#include "Interfaces/record/record_error.h"
#include "api/api_login.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

QByteArray header(const fake::RecordedRequest &request, std::string_view name)
{
    const auto value = request.header(name);
    return value ? QByteArray::fromStdString(*value) : QByteArray("<none>");
}

} // namespace

// The tests script a reply by verb and path, make the call, then read back what the server
// recorded. The scripted path must include the "/login" prefix, which the client puts before the
// service's own path. Cases without a network use a second client on a closed address, or pick
// that address for the row, and leave the server out of it.
class TestApiLogin : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<fake::FakeBackend> m_server;

    // Gives a copy of the latest request, which stays valid when further calls are made. It ends
    // the program when there is none: QVERIFY cannot be used here, as it returns without a value
    // on failure.
    fake::RecordedRequest last()
    {
        const auto request = m_server->lastRequest();
        if (!request)
            qFatal("the server saw no request");
        return *request;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no scripted
    // reply or recorded request leaks from one to the next. The address may change with the new
    // server, so clients are built inside the tests, after this has run.
    void init() { m_server = std::make_unique<fake::FakeBackend>(); }

    void credentialCheck()
    {
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()), false);
        m_server->setReply("POST", "/login/api/Login/verificaLogin",
                           fake::jsonReply(R"({"isCredentialsValid":true,"isTwoFactor":false,"idUsuario":"7"})"));
        const UserLoginV3 body{.usuarioLogin = UsuarioLogin{.usuario = u"ana"_s, .senha = u"c2VuaGE="_s}};
        const RespostaVerificaLoginV3 answer = aguardar(t.api.login().VerificaLoginV3(body));
        QVERIFY(answer.isCredentialsValid);
        QCOMPARE(answer.idUsuario, u"7"_s);

        const fake::RecordedRequest request = last();
        QCOMPARE(QByteArray::fromStdString(request.method), QByteArray("POST"));
        // The whole body is compared as text, so key order and spacing count too. The test sets
        // only usuario and senha; idsistema is filled in on the client's side, and as the text
        // "3", not a number.
        QCOMPARE(QByteArray::fromStdString(request.body),
                 QByteArray(R"({"usuarioLogin":{"usuario":"ana","senha":"c2VuaGE=","idsistema":"3"}})"));
        QCOMPARE(header(request, "Content-type"), QByteArray("application/json"));
        QCOMPARE(header(request, "accept"), QByteArray("*/*"));
        QCOMPARE(header(request, "Authorization"), QByteArray("<none>")); // the login service gets no token
    }

    // A refusal is reported in two places: the answer is a default record, the same as without a
    // network, and the reason goes to the session's loginErrorCode. Callers that need to tell the
    // two apart must look at the session.
    void refusedCheckKeepsTheErrorCode()
    {
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()), false);
        m_server->setReply("POST", "/login/api/Login/verificaLogin", fake::jsonReply("\"blocked-user\"", 403));
        const RespostaVerificaLoginV3 answer = aguardar(t.api.login().VerificaLoginV3(UserLoginV3{}));
        QCOMPARE(answer, RespostaVerificaLoginV3{});
        QCOMPARE(t.sessao.loginErrorCode(), u"blocked-user"_s);

        // Without a network the code of the previous check does not survive.
        ApiDeTeste down(closedBase(), false);
        // The code is planted first, so that finding it empty afterwards proves the call cleared
        // it.
        down.sessao.setLoginErrorCode(u"blocked-user"_s);
        QCOMPARE(aguardar(down.api.login().VerificaLoginV3(UserLoginV3{})), RespostaVerificaLoginV3{});
        QCOMPARE(down.sessao.loginErrorCode(), QString());
    }

    // Covers three outcomes of one call: a token, a default token when the server answers 500, and
    // a raise when a success lacks the usertoken object. Each setReply for the same verb and path
    // takes the place of the one before.
    void sessionToken()
    {
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()), false);
        m_server->setReply("POST", "/login/api/Login/sessao",
                           fake::jsonReply(R"({"usertoken":{"token":"h.p.s","expiration":"2030"},"tenant":"t"})"));
        const UserLogin body{
            .chave = QString(), .usuario = u"ana"_s, .senha = u"cA=="_s, .sistemaid = 12, .idsistema = 12};
        const TokenV3 token = aguardar(t.api.login().LoginRequestV3(body));
        QCOMPARE(token.usertoken.token, u"h.p.s"_s);
        // The null chave must go out as "" and not as null or a missing key, and the system number
        // is sent under both sistemaid and idsistema.
        QCOMPARE(QByteArray::fromStdString(last().body),
                 QByteArray(R"({"chave":"","usuario":"ana","senha":"cA==","sistemaid":12,"idsistema":12})"));

        m_server->setReply("POST", "/login/api/Login/sessao", fake::textReply("down", 500));
        QCOMPARE(aguardar(t.api.login().LoginRequestV3(body)), TokenV3{});

        // A success of the wrong shape is not a refused login: it is raised.
        m_server->setReply("POST", "/login/api/Login/sessao", fake::jsonReply(R"({"tenant":"t"})"));
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)aguardar(t.api.login().LoginRequestV3(body)));
    }

    // The LDAP login takes two calls: the first trades user and password for a session id, the
    // second trades that id and a system number for a token. Each gives its default record when
    // the server cannot be reached.
    void ldapSessionAndSystemAccess()
    {
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()), false);
        m_server->setReply("POST", "/login/api/Login/GetLDAPToken",
                           fake::jsonReply(R"({"sessao":"S1","sistemas":[]})"));
        const ldap::Session session = aguardar(t.api.login().LoginRequestLDAP(u"ana"_s, u"cA=="_s));
        QCOMPARE(session.sessao, u"S1"_s);
        QCOMPARE(QByteArray::fromStdString(last().body), QByteArray(R"({"usuario":"ana","senha":"cA=="})"));

        m_server->setReply("POST", "/login/api/Login/accessSystem",
                           fake::jsonReply(R"({"usertoken":{"token":"t","expiration":""},"tenant":""})"));
        QCOMPARE(aguardar(t.api.login().SystemRequest(u"S1"_s, 12)).usertoken.token, u"t"_s);
        const fake::RecordedRequest request = last();
        // The body's keys come in the opposite order to the call's arguments: idsistema first,
        // then sessao.
        QCOMPARE(QByteArray::fromStdString(request.body), QByteArray(R"({"idsistema":12,"sessao":"S1"})"));
        QCOMPARE(header(request, "Content-Type"), QByteArray("application/json"));
        QCOMPARE(header(request, "accept"), QByteArray("<none>"));

        ApiDeTeste down(closedBase(), false);
        QCOMPARE(aguardar(down.api.login().LoginRequestLDAP(u"a"_s, u"b"_s)), ldap::Session{});
        QCOMPARE(aguardar(down.api.login().SystemRequest(u"S1"_s, 12)), TokenV3{});
    }

    void forcedPasswordChange_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("answer");

        // On a success the body is not read for an answer: {"x":1} still gives "OK". On a refusal
        // the answer is the error code taken from the body, whether it comes as an object or as
        // bare JSON text.
        QTest::newRow("success, whatever the body") << true << 200 << QByteArray(R"({"x":1})") << u"OK"_s;
        QTest::newRow("weak password") << true << 400 << QByteArray(R"({"code":"weak-password"})")
                                       << u"weak-password"_s;
        QTest::newRow("already used, as text")
            << true << 409 << QByteArray("\"already-used-password\"") << u"already-used-password"_s;
        // The status 0 is only a filler: the client of this row points at the closed address, so
        // the scripted reply is never asked for. The answer is empty, which a caller can tell from
        // both "OK" and an error code.
        QTest::newRow("no network") << false << 0 << QByteArray() << QString();
    }

    void forcedPasswordChange()
    {
        QFETCH(bool, reachable);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, answer);
        ApiDeTeste t(reachable ? QString::fromStdString(m_server->baseUrl()) : closedBase(), false);
        m_server->setReply("POST", "/login/api/Login/trocarSenhaObrigatoria",
                           fake::jsonReply(body.toStdString(), status));
        // Planted so that the check after the call means something: unlike the credential check,
        // which replaces or clears this code, the password change gives its error as the return
        // value and leaves the session's code alone.
        t.sessao.setLoginErrorCode(u"change-password"_s);
        QCOMPARE(aguardar(t.api.login().TrocarSenhaObrigatoria(u"ana"_s, u"b2xk"_s, u"bm92YQ=="_s)), answer);
        QCOMPARE(t.sessao.loginErrorCode(), u"change-password"_s); // not touched by the change
        // Without a network nothing was recorded, and last() would end the program.
        if (reachable)
            QCOMPARE(QByteArray::fromStdString(last().body),
                     QByteArray(R"({"usuario":"ana","senha":"b2xk","senhanova":"bm92YQ=="})"));
    }

    void logoutSendsTheSessionIdAsOneValue()
    {
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        m_server->setReply("POST", "/login/api/Login/logout", fake::textReply("OK"));
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.nome = u"Ana"_s;
        // Chosen to break an unencoded address: "&" would start another parameter and "#" would
        // cut off the rest. Encoded, "a b&c#d" travels as a+b%26c%23d and stays one value.
        dados.usuario.sessao.identificadorsessao = u"a b&c#d"_s;
        t.sessao.abrir(dados);
        QCOMPARE(aguardar(t.api.login().logout()), u"OK"_s);
        // The name set above makes the session differ from the empty one beforehand, so this
        // equality shows that logout cleared it.
        QCOMPARE(t.sessao.dados(), sessaoVazia());
        const fake::RecordedRequest request = last();
        QCOMPARE(QByteArray::fromStdString(request.target),
                 QByteArray("/login/api/Login/logout?sessionID=a+b%26c%23d"));
        QVERIFY(request.body.empty());
        // The client does hold a token here, so its absence shows that logout leaves it out on
        // purpose of the call, not for want of one.
        QCOMPARE(header(request, "Authorization"), QByteArray("<none>"));
    }

    void logoutWithTheServerDown()
    {
        ApiDeTeste t(closedBase());
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.nome = u"Ana"_s;
        t.sessao.abrir(dados);
        // killSession reports the failed call, while logout below still answers "OK" and empties
        // the session: a user can leave even when the server is down.
        QCOMPARE(aguardar(t.api.login().killSession(u"x"_s)), u"Erro"_s);
        QCOMPARE(aguardar(t.api.login().logout()), u"OK"_s);
        QCOMPARE(t.sessao.dados(), sessaoVazia());
        QVERIFY(t.sessao.token().has_value()); // the token stays
    }

    // Only status 200 counts as updated; 204 is a success in HTTP terms but gives false here.
    void profilePreferences_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("updated");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("204 is not 200") << 204 << false;
        QTest::newRow("500") << 500 << false;
    }

    void profilePreferences()
    {
        QFETCH(int, status);
        QFETCH(bool, updated);
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        // The reply's body is empty in each row, so the result can come from the status alone.
        m_server->setReply("PUT", "/login/api/Usuario/AtualizarPerfilPreferencias", fake::textReply("", status));
        // The JSON passes through parsing and writing unchanged: the keys keep their order, and 7
        // and true keep their types.
        const Json body = wire::parse(std::string_view(R"({"idUsuario":7,"darkMode":true,"idioma":"es"})"));
        QCOMPARE(aguardar(t.api.login().AtualizarPerfilPreferencias(body)), updated);
        const fake::RecordedRequest request = last();
        QCOMPARE(QByteArray::fromStdString(request.body),
                 QByteArray(R"({"idUsuario":7,"darkMode":true,"idioma":"es"})"));
        // Unlike the login and logout calls above, this one must carry the user's token, raw and
        // with no scheme word before it.
        QCOMPARE(header(request, "Authorization"), QByteArray("tok.en.x"));
    }
};

// Q_OBJECT in a source file needs the moc include that follows, placed after the class it
// describes; without it the program does not link.
DROMIK_TEST_GUILESS_MAIN(TestApiLogin)
#include "tst_api_login.moc"
