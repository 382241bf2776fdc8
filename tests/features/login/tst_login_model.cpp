// One login attempt after another, against the fake back end with the recording UI port: field checks,
// the session read from the token, language and theme, the system check, refusals, the forced password
// change, LDAP, and a login page closed while its requests are out.
#include "login_model.h"
#include "sandbox_token.h"
#include "support/captura_de_log.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QSignalSpy>
#include <QTest>

#include <map>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// These paths are plain C strings so that they can be compared by content with both the
// std::string path of a recorded request and the QByteArray columns of the data tables.
const char *const verificaLogin = "/login/api/Login/verificaLogin";
const char *const sessao = "/login/api/Login/sessao";
const char *const getLdap = "/login/api/Login/GetLDAPToken";
const char *const accessSystem = "/login/api/Login/accessSystem";

// A session record of user "ana" with one system of `idsistema` granting `recursos`.
std::string sessionJson(qint64 idsistema, const QString &idioma, int darkmode, const QStringList &recursos,
                        const QString &idiomasistema = QString())
{
    // The pair inside the outer braces becomes an object, so {u"tela-menu"_s} gives
    // [{"chave":"tela-menu"}], and an empty list leaves the array empty.
    Json recursosJson = Json::array();
    for (const QString &chave : recursos)
        recursosJson.push_back({{"chave", wire::toUtf8(chave)}});
    Json sistema = {{"idsistema", idsistema},        {"idiomasistema", wire::toUtf8(idiomasistema)},
                    {"recursos", recursosJson},      {"usuarios", Json::array()},
                    {"USERSDELETED", Json::array()}, {"USERSINSERTED", Json::array()}};
    // Json::array is spelled out so that `sistemas` is a list holding one system; bare braces
    // around a single value may be taken as that value itself.
    Json record = {{"usuario",
                    {{"nome", "Ana"},
                     {"username", "ana"},
                     {"sistemas", Json::array({sistema})},
                     {"sessao", {{"idioma", wire::toUtf8(idioma)}, {"darkmode", darkmode}}}}}};
    return wire::dump(record);
}

// Takes the text made by sessionJson, parses it back and builds a token for "ana" at the current
// time, so a row changes the token just by changing the session record.
std::string tokenFor(const std::string &session)
{
    return sandbox::makeToken(wire::parse(std::string_view(session)), "ana", std::chrono::system_clock::now());
}

// The answer that carries a token, given by the session route and by the LDAP system access alike.
// The token is not checked here, so broken ones can be wrapped in a well-formed reply.
std::string tokenReply(const std::string &token)
{
    return wire::dump(Json{{"usertoken", {{"token", token}, {"expiration", ""}}}, {"tenant", ""}});
}

// URL alphabet and no trailing "=", as the parts of a dotted token are written. It lets a test
// build the middle part by hand, with a payload that tokenFor would not produce.
std::string base64Url(const std::string &text)
{
    return QByteArray::fromStdString(text)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

// With this answer to the credentials check the attempt goes on to the session request.
const fake::ScriptedReply valid = jsonReply(R"({"isCredentialsValid":true,"isTwoFactor":false,"idUsuario":"7"})");
// A refusal by content: the flag is false, while the reply itself is a readable one and not an
// HTTP error.
const fake::ScriptedReply invalid = jsonReply(R"({"isCredentialsValid":false,"isTwoFactor":false,"idUsuario":""})");

} // namespace

// A test scripts the answers of the fake server, runs an attempt on the model, and then reads what
// the attempt left in three places: the requests recorded by the server, the dialogs, sounds and
// navigation recorded by the UI port, and the client's session and settings.
class TestLoginModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the model, which works with this environment's services: members are
    // destroyed in reverse order, so the model goes first.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<LoginModel> m_model;

    // Runs one password login to its end. The attempt is over when this returns, so the tests can
    // check the result at once without polling.
    void tentar(const QString &usuario, const QString &senha)
    {
        m_model->setUsuario(usuario);
        m_model->setSenha(senha);
        aguardar(m_model->loginFunction(false));
    }

    // Converted to int so that it compares with plain literals.
    [[nodiscard]] int count(std::string_view path) const { return int(m_amb->pedidos(path).size()); }

    // The empty case is handled because last() must not be called on an empty list; a test that
    // expected a message then fails on the comparison instead of stopping the program.
    QString ultimaMensagem() const
    {
        return m_amb->ui.dialogos.isEmpty() ? QString() : m_amb->ui.dialogos.last().texto;
    }

private Q_SLOTS:
    // Qt Test runs this before each data row, so recorded requests, dialogs and sounds start empty
    // and a test can compare whole lists.
    void init()
    {
        // The texts follow the process's settings, as in the program.
        m_amb = std::make_unique<AmbienteDeModelo>(AmbienteDeModelo::Opcoes{.logado = false});
        m_model = std::make_unique<LoginModel>(m_amb->servicos(), true, true);
    }

    // The model goes before the environment whose services it was given. A test may have dropped
    // the model already; resetting an empty pointer does nothing.
    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // One field is empty in each row, so either one alone must be enough to stop the attempt.
    void emptyFieldsSendNothing_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::newRow("no user") << QString() << u"x"_s;
        QTest::newRow("no password") << u"ana"_s << QString();
    }

    void emptyFieldsSendNothing()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        tentar(usuario, senha);
        // The whole record is checked, not one path, so a request to any route would fail the
        // test.
        QVERIFY(m_amb->servidor.requests().empty());
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(ultimaMensagem(), u"Informe usuário e senha!"_s);
        QCOMPARE(m_amb->ui.dialogos.last().titulo, u"Falha no Login"_s);
    }

    void loginShowsTheMenuInTheSessionsLanguageAndTheme_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("idiomaSistema");
        QTest::addColumn<int>("darkmode");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("dark");
        // The session's PT-BR is cut down to the language, "pt". Of the darkmode values 0, 1 and 2
        // used in these rows, 1 alone gives the dark theme.
        QTest::newRow("PT-BR, dark") << u"PT-BR"_s << QString() << 1 << u"pt"_s << true;
        // The user has no language here, so the system's "es-AR" is used and becomes "es".
        QTest::newRow("system's es-AR, darkmode 2 is light") << QString() << u"es-AR"_s << 2 << u"es"_s << false;
        // Both languages are given and differ: the user's "en" wins over the system's "es".
        QTest::newRow("english") << u"en"_s << u"es"_s << 0 << u"en"_s << false;
    }

    void loginShowsTheMenuInTheSessionsLanguageAndTheme()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, idiomaSistema);
        QFETCH(int, darkmode);
        QFETCH(QString, locale);
        QFETCH(bool, dark);
        m_amb->servidor.setReply("POST", verificaLogin, valid);
        m_amb->servidor.setReply(
            "POST", sessao,
            jsonReply(tokenReply(tokenFor(sessionJson(12, idioma, darkmode, {u"tela-menu"_s}, idiomaSistema)))));
        tentar(u"  ANA "_s, u"sénha"_s);

        // "substituir": the menu takes the place of the login page, while the LDAP login stacks it
        // on top with "empilhar".
        QCOMPARE(m_amb->ui.navegacao, QStringList{u"substituir "_s + LoginModel::paginaMenu});
        QCOMPARE(m_amb->cliente.sessao.dados().usuario.nome, u"Ana"_s);
        QCOMPARE(m_amb->settings.locale(), locale);
        QCOMPARE(m_amb->settings.isDarkMode(), dark);
        QVERIFY(m_amb->ui.sons.isEmpty());
        // Lower-cased and trimmed user; the password as base64 of its UTF-8 bytes.
        const auto requests = m_amb->servidor.requests();
        // The é takes two bytes in UTF-8, so "sénha" is the six bytes 73 C3 A9 6E 68 61 and gives
        // "c8Opbmhh", eight characters with no padding. A one-byte é would give another text.
        QCOMPARE(QByteArray::fromStdString(requests.front().body),
                 QByteArray(R"({"usuarioLogin":{"usuario":"ana","senha":"c8Opbmhh","idsistema":"3"}})"));
        // Bodies are compared as text, so member order and value types count: idsistema goes as
        // the text "3" in the credentials check and as the number 12 here.
        QCOMPARE(QByteArray::fromStdString(requests.back().body),
                 QByteArray(R"({"chave":"","usuario":"ana","senha":"c8Opbmhh","sistemaid":12,"idsistema":12})"));
        QVERIFY(!m_model->emAndamento());
    }

    // The rows break the token at different depths: the number of parts, the encoding of the
    // payload, its JSON type, and the value of its first member.
    void unreadableTokensAreAccessFailures_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("two parts") << u"a.b"_s;
        QTest::newRow("payload not an object") << QString::fromStdString("h." + base64Url("[1]") + ".s");
        QTest::newRow("payload not base64") << u"h.@@@.s"_s;
        // "QUJD" is valid base64, for "ABC", so the decoding succeeds and it is the unpacking that
        // has to fail.
        QTest::newRow("first member not gzip") << QString::fromStdString("h." + base64Url(R"({"x":"QUJD"})") + ".s");
        QTest::newRow("first member a number") << QString::fromStdString("h." + base64Url(R"({"x":5})") + ".s");
        QTest::newRow("empty payload object") << QString::fromStdString("h." + base64Url("{}") + ".s");
    }

    void unreadableTokensAreAccessFailures()
    {
        QFETCH(QString, token);
        m_amb->servidor.setReply("POST", verificaLogin, valid);
        // The reply around the token is well formed; the token inside it is what cannot be read. A
        // reply that is itself unreadable gets another message, checked in
        // anAnswerThatDoesNotReadIsNoRefusal.
        m_amb->servidor.setReply("POST", sessao, jsonReply(tokenReply(token.toStdString())));
        tentar(u"ana"_s, u"x"_s);
        QCOMPARE(ultimaMensagem(), u"Erro ao validar acessos"_s);
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QVERIFY(m_amb->ui.navegacao.isEmpty());
        // No part of a half-read token may stay in the session.
        QCOMPARE(m_amb->cliente.sessao.dados(), sessaoVazia());
    }

    // Each row meets one of the two conditions for access and misses the other: the first grants
    // the menu but in system 7, the second is system 12 but without the menu.
    void refusedUsersLeaveNoSessionBehind_data()
    {
        QTest::addColumn<qint64>("idsistema");
        QTest::addColumn<QStringList>("recursos");
        QTest::newRow("another system") << qint64(7) << QStringList{u"tela-menu"_s};
        QTest::newRow("this system without the menu") << qint64(12) << QStringList{u"tela-estorno"_s};
    }

    void refusedUsersLeaveNoSessionBehind()
    {
        QFETCH(qint64, idsistema);
        QFETCH(QStringList, recursos);
        m_amb->servidor.setReply("POST", verificaLogin, valid);
        m_amb->servidor.setReply("POST", sessao,
                                 jsonReply(tokenReply(tokenFor(sessionJson(idsistema, u"es"_s, 1, recursos)))));
        tentar(u"ana"_s, u"x"_s);
        QCOMPARE(ultimaMensagem(), u"Error al validar accesos"_s); // in the refused user's language
        // Language and theme are taken from the token before access is refused and stay in the
        // settings, which is why the message above is in Spanish. The session does not stay.
        QVERIFY(m_amb->settings.isDarkMode());
        QCOMPARE(m_amb->cliente.sessao.dados(), sessaoVazia());
        QCOMPARE(m_amb->cliente.sessao.token(), TokenV3{});
        // Checked through the API as well, since the token did grant this resource in the "another
        // system" row.
        QVERIFY(!m_amb->cliente.api.verificarRecursoUsuario(u"tela-menu"_s));
    }

    // The body column is raw JSON, so the quotes in "blocked-user" are part of the answer: a bare
    // JSON string sent with status 403.
    void refusals_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("blocked") << true << 403 << QByteArray("\"blocked-user\"")
                                 << u"Usuário bloqueado. Entre em contato com o administrador."_s;
        QTest::newRow("wrong password") << true << 200 << QByteArray(invalid.body.c_str())
                                        << u"Usuário/senha incorreta ou o usuário não possui acesso"_s;
        // Nobody refused: the clerk reads why the service did not answer.
        QTest::newRow("service down") << false << 0 << QByteArray() << u"O servidor recusou a conexão."_s;
    }

    void refusals()
    {
        QFETCH(bool, reachable);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        if (!reachable) {
            // The environment is swapped for one whose server cannot be reached. The model has to
            // go first, as it works with the services of the environment being replaced.
            m_model.reset();
            m_amb = std::make_unique<AmbienteDeModelo>(
                AmbienteDeModelo::Opcoes{.logado = false, .servidorAlcancavel = false});
            m_model = std::make_unique<LoginModel>(m_amb->servicos(), true, true);
        }
        m_amb->servidor.setReply("POST", verificaLogin, jsonReply(body.toStdString(), status));
        tentar(u"ana"_s, u"x"_s);
        QCOMPARE(ultimaMensagem(), message);
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        // An attempt that ends at the credentials check must not ask for a session.
        QCOMPARE(count(sessao), 0);
    }

    // A login service that fails one call refused nobody: the attempt says the service failed, never "wrong
    // user or password", and a directory that failed is not followed by the system access.
    void aFailingServiceIsNoRefusal_data()
    {
        QTest::addColumn<bool>("ldap");
        QTest::addColumn<QByteArray>("caminho");
        QTest::addColumn<int>("status");

        // The status codes differ between rows so that the number in the message is seen to come
        // from the reply.
        QTest::newRow("credentials check") << false << QByteArray(verificaLogin) << 500;
        QTest::newRow("session") << false << QByteArray(sessao) << 503;
        QTest::newRow("directory") << true << QByteArray(getLdap) << 500;
        QTest::newRow("system access") << true << QByteArray(accessSystem) << 502;
    }

    void aFailingServiceIsNoRefusal()
    {
        QFETCH(bool, ldap);
        QFETCH(QByteArray, caminho);
        QFETCH(int, status);
        const std::string token = tokenReply(tokenFor(sessionJson(12, u"pt"_s, 0, {u"tela-menu"_s})));
        m_amb->servidor.setReply("POST", verificaLogin, valid);
        m_amb->servidor.setReply("POST", sessao, jsonReply(token));
        m_amb->servidor.setReply("POST", getLdap, jsonReply(R"({"sessao":"S1","sistemas":[]})"));
        m_amb->servidor.setReply("POST", accessSystem, jsonReply(token));
        // Set after the good replies, so that it replaces the one for the route under test. The
        // steps before it succeed and the failure can come from this route alone.
        m_amb->servidor.setReply("POST", caminho.toStdString(), textReply("servidor caiu", status));
        if (ldap) {
            // The directory login has its own pair of fields, so `tentar`, which fills the
            // password login's, does not serve here.
            m_model->setUsuarioLdap(u"ana"_s);
            m_model->setSenhaLdap(u"p"_s);
            aguardar(m_model->loginFunction(true));
        } else {
            tentar(u"ana"_s, u"x"_s);
        }
        QCOMPARE(ultimaMensagem(), u"O serviço de login falhou (HTTP %1). Tente de novo."_s.arg(status));
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QVERIFY(m_amb->ui.navegacao.isEmpty());
        // QByteArray compares with a C string by content. The count has a meaning in the directory
        // row alone; in the "system access" row that route is meant to be called.
        if (caminho == getLdap)
            QCOMPARE(count(accessSystem), 0);
    }

    // An answer that does not read refused nobody either: the clerk is told the reply could not be read, never
    // that access was refused.
    void anAnswerThatDoesNotReadIsNoRefusal_data()
    {
        QTest::addColumn<bool>("ldap");
        QTest::addColumn<QByteArray>("caminho");
        QTest::addColumn<QByteArray>("corpo");

        QTest::newRow("credentials check, no JSON") << false << QByteArray(verificaLogin) << QByteArray("{oops");
        // Valid JSON of the wrong shape must be treated like text that is not JSON at all: a list
        // here and a string in the session row, where an object is expected.
        QTest::newRow("credentials check, a list") << false << QByteArray(verificaLogin) << QByteArray("[1]");
        QTest::newRow("session, a text") << false << QByteArray(sessao) << QByteArray(R"("sessao")");
        QTest::newRow("directory, a list") << true << QByteArray(getLdap) << QByteArray("[]");
    }

    void anAnswerThatDoesNotReadIsNoRefusal()
    {
        QFETCH(bool, ldap);
        QFETCH(QByteArray, caminho);
        QFETCH(QByteArray, corpo);
        const std::string token = tokenReply(tokenFor(sessionJson(12, u"pt"_s, 0, {u"tela-menu"_s})));
        m_amb->servidor.setReply("POST", verificaLogin, valid);
        m_amb->servidor.setReply("POST", sessao, jsonReply(token));
        m_amb->servidor.setReply("POST", getLdap, jsonReply(R"({"sessao":"S1","sistemas":[]})"));
        m_amb->servidor.setReply("POST", accessSystem, jsonReply(token));
        // Replaces the good reply set above for the same route, so the attempt reaches this step
        // normally and then meets the unreadable body.
        m_amb->servidor.setReply("POST", caminho.toStdString(), jsonReply(corpo.toStdString()));
        if (ldap) {
            m_model->setUsuarioLdap(u"ana"_s);
            m_model->setSenhaLdap(u"p"_s);
            aguardar(m_model->loginFunction(true));
        } else {
            tentar(u"ana"_s, u"x"_s);
        }
        QCOMPARE(ultimaMensagem(), u"A resposta do servidor chegou incompleta ou ilegível."_s);
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QVERIFY(m_amb->ui.navegacao.isEmpty());
        QVERIFY(!m_model->emAndamento());
    }

    void forcedChangeLogsInWithTheNewPassword()
    {
        const std::string token = tokenReply(tokenFor(sessionJson(12, u"pt"_s, 0, {u"tela-menu"_s})));
        // The password travels as base64, so the handler looks for this form in the body to tell
        // the second credentials check from the first.
        const std::string nova = QByteArray("Nova@123").toBase64().toStdString();
        // The first check, with "velha", gets the 403 that asks for a change; the repeated one,
        // with the new password, is accepted. Other paths get the token, which serves the session
        // request that follows.
        m_amb->servidor.setHandler([&](const fake::RecordedRequest &r) {
            if (r.path() == verificaLogin)
                return r.body.find(nova) != std::string::npos ? valid : jsonReply("\"change-password-required\"", 403);
            return jsonReply(token);
        });
        // Queued before the attempt starts, because the change dialog opens and is answered while
        // `tentar` is still waiting.
        m_amb->ui.valoresDialogo.push_back(u"Nova@123"_s);
        tentar(u" Ana"_s, u"velha"_s);

        QCOMPARE(m_amb->ui.propriedadesDialogo.size(), 1);
        QCOMPARE(m_amb->ui.propriedadesDialogo[0].value(u"senhaAtual"_s).toString(), u"velha"_s);
        // The dialog gets the trimmed, lower-cased user, "ana" for the typed " Ana".
        QCOMPARE(m_amb->ui.propriedadesDialogo[0].value(u"usuario"_s).toString(), u"ana"_s);
        QCOMPARE(m_model->senha(), u"Nova@123"_s);
        QCOMPARE(m_amb->ui.navegacao, QStringList{u"substituir "_s + LoginModel::paginaMenu});
        // A required change is not a refusal, so no alert sounds even though the first answer was
        // a 403.
        QVERIFY(m_amb->ui.sons.isEmpty());
        QVERIFY(!m_model->emAndamento());
    }

    // No value is queued for the dialog, so it ends without a new password. The code comes inside
    // an object here and as a bare string in the test above; both forms open the change dialog.
    void cancelledChangeEndsQuietly()
    {
        m_amb->servidor.setReply("POST", verificaLogin, jsonReply(R"({"code":"change-password"})", 403));
        tentar(u"ana"_s, u"velha"_s);
        QCOMPARE(m_amb->ui.dialogos.size(), 1); // only the change dialog
        QVERIFY(m_amb->ui.sons.isEmpty());
        QCOMPARE(m_model->senha(), u"velha"_s);
        QVERIFY(!m_model->emAndamento());
    }

    void secondEnterDuringAnAttemptSendsNothing()
    {
        fake::ScriptedReply slow = invalid;
        // Keeps the first attempt out long enough for the two extra Enters to fall inside it.
        slow.delay = std::chrono::milliseconds(150);
        m_amb->servidor.setReply("POST", verificaLogin, slow);
        m_model->setUsuario(u"ana"_s);
        m_model->setSenha(u"x"_s);
        auto first = m_model->loginFunction(false);
        // True as soon as loginFunction returns, before the event loop has run, so there is no gap
        // in which a second Enter could start another attempt.
        QVERIFY(m_model->emAndamento());
        m_model->entrar(); // a second Enter
        m_model->entrar();
        aguardar(std::move(first));
        QCOMPARE(count(verificaLogin), 1);
        QVERIFY(!m_model->emAndamento());
        m_model->entrar(); // once over, a new attempt goes out
        // `entrar` gives nothing to wait on, hence the polling. The expected 2 is the first
        // attempt plus this one; the two Enters made in between add nothing.
        QTRY_COMPARE(count(verificaLogin), 2);
    }

    void ldapLoginPushesTheMenu()
    {
        m_amb->servidor.setReply("POST", "/login/api/Login/GetLDAPToken",
                                 jsonReply(R"({"sessao":"S1","sistemas":[]})"));
        m_amb->servidor.setReply("POST", "/login/api/Login/accessSystem",
                                 jsonReply(tokenReply(tokenFor(sessionJson(12, u"pt"_s, 0, {u"tela-menu"_s})))));
        // Created before the attempt, since a spy records just the signals emitted after it
        // exists.
        QSignalSpy concluded(m_model.get(), &LoginModel::ldapConcluido);
        m_model->setUsuarioLdap(u" Ana.Souza "_s);
        m_model->setSenhaLdap(u"p"_s);
        aguardar(m_model->loginFunction(true));
        QCOMPARE(m_amb->ui.navegacao, QStringList{u"empilhar "_s + LoginModel::paginaMenu});
        QCOMPARE(concluded.count(), 1);
        QCOMPARE(QByteArray::fromStdString(m_amb->servidor.requests().front().body),
                 QByteArray(R"({"usuario":" Ana.Souza ","senha":"cA=="})")); // the LDAP user as typed
    }

    // The login page closed while one of its requests is out: the answer reaches no model, so no next request
    // leaves, the session gets no token, nothing is shown, and the drop is logged under the login's category.
    void anAnswerForAClosedLoginPageIsDropped_data()
    {
        // A row names the request held back and the one that its answer would normally lead to.
        // `seguinte` is empty where the held request is the last of its chain, and the test then
        // skips that check.
        QTest::addColumn<bool>("ldap");
        QTest::addColumn<QByteArray>("retida"); // the request out when the page closes
        QTest::addColumn<QByteArray>("seguinte"); // the request its answer would have led to, if any
        QTest::addColumn<QString>("descarte");

        QTest::newRow("credentials check")
            << false << QByteArray(verificaLogin) << QByteArray(sessao) << u"login answer dropped: its owner is gone"_s;
        QTest::newRow("session token") << false << QByteArray(sessao) << QByteArray()
                                       << u"login answer dropped: its owner is gone"_s;
        QTest::newRow("directory login") << true << QByteArray(getLdap) << QByteArray(accessSystem)
                                         << u"directory login answer dropped: its owner is gone"_s;
        QTest::newRow("directory token") << true << QByteArray(accessSystem) << QByteArray()
                                         << u"directory login answer dropped: its owner is gone"_s;
    }

    void anAnswerForAClosedLoginPageIsDropped()
    {
        QFETCH(bool, ldap);
        QFETCH(QByteArray, retida);
        QFETCH(QByteArray, seguinte);
        QFETCH(QString, descarte);

        const std::string token = tokenReply(tokenFor(sessionJson(12, u"pt"_s, 0, {u"tela-menu"_s})));
        // Shared by the test and the server's handler, so that the test can let the reply go from
        // outside.
        auto hold = std::make_shared<fake::ReplyHold>();
        const std::map<std::string, fake::ScriptedReply> respostas{
            {verificaLogin, valid},
            {sessao, jsonReply(token)},
            {"/login/api/Login/GetLDAPToken", jsonReply(R"({"sessao":"S1","sistemas":[]})")},
            {"/login/api/Login/accessSystem", jsonReply(token)}};
        // Captures copies, so the handler does not depend on this function's locals. `retida`
        // becomes a std::string to compare with the request's path; the request before the held
        // one is answered at once.
        m_amb->servidor.setHandler([respostas, retida = retida.toStdString(), hold](const fake::RecordedRequest &r) {
            const fake::ScriptedReply resposta = respostas.at(r.path());
            return r.path() == retida ? fake::heldUntilReleased(resposta, hold) : resposta;
        });
        const CapturaDeLog log("dromik.login");
        // Both pairs of fields are filled, so that one body serves the password rows and the
        // directory rows.
        m_model->setUsuario(u"ana"_s);
        m_model->setSenha(u"x"_s);
        m_model->setUsuarioLdap(u"ana"_s);
        m_model->setSenhaLdap(u"x"_s);

        auto tentativa = m_model->loginFunction(ldap);
        // The order from here on is the test itself. The request must have reached the server
        // before the model is destroyed, and the reply must leave after that; released earlier,
        // the answer could still find its owner alive.
        QTRY_COMPARE(count(retida.toStdString()), 1);
        m_model.reset();
        hold->release();
        // The attempt outlives its model and still has to finish; one left hanging would show
        // here.
        aguardar(std::move(tentativa));
        // Waits until no request is in the air, so that a follow-up request, had one been sent,
        // would be counted below.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());

        if (!seguinte.isEmpty())
            QCOMPARE(count(seguinte.toStdString()), 0);
        QVERIFY(!m_amb->cliente.sessao.token());
        QVERIFY(m_amb->ui.navegacao.isEmpty());
        QVERIFY(m_amb->ui.dialogos.isEmpty());
        QVERIFY(m_amb->ui.sons.isEmpty());
        // On failure the captured lines are printed, which shows what was logged instead.
        QVERIFY2(log.linhas().contains(u"dromik.login: "_s + descarte), qPrintable(log.linhas().join(u'\n')));
    }
};

// Dialogs, sounds and navigation go to the recording port, so these tests need no window.
DROMIK_TEST_GUILESS_MAIN(TestLoginModel)
#include "tst_login_model.moc"
