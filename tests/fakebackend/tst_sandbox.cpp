// The sandbox back end's answers, driven with the client's own request bodies and read back with the client's
// own record readers: tokens, the login flows, lot receiving and its state, the seed's checks.
#include "Interfaces/avaria.h"
#include "Interfaces/despacho.h"
#include "Interfaces/mao_de_obra.h"
#include "Interfaces/modal_model.h"
#include "Interfaces/nfmanual.h"
#include "Interfaces/posicionamento_multiencoste.h"
#include "Interfaces/sub_bloco_destino.h"
#include "Interfaces/tipo_operacao.h"
#include "sandbox_test_support.h"

using namespace dromik::testing::sandbox_tests;

// Sends request after request to a Sandbox built from seed() and checks the status, the text and
// the state that later requests show. Qt Test runs the private slots one by one; a slot ending in
// _data fills the row table for the test of the same name, which runs once per row and reads it
// with QFETCH. Each test that asks a sandbox builds its own, so nothing carries over between rows,
// while inside a test the order of calls matters because earlier calls change later answers.
// Expected ids, counts and refusal texts come from the seed document, so seed and expectations
// must change together.
class TestSandbox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A row's login is also its password, because the test passes the same text twice to
    // sessionBody. A user added here therefore needs a seed password equal to the login.
    void tokenCarriesTheSessionRecord_data()
    {
        // Column types must match exactly what the rows stream in and what QFETCH names. Qt Test
        // turns a plain string literal into a QString for a QString column, but a number is taken
        // as its own C++ type, which is why the darkmode values are wrapped in qint64.
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<qint64>("darkmode");
        QTest::addColumn<bool>("holdsThisSystem");
        QTest::addColumn<bool>("namesAuxiliaries"); // the one user's own resource

        QTest::newRow("operador") << "operador"
                                  << "Operador Sandbox"
                                  << "pt" << qint64(0) << true << false;
        QTest::newRow("supervisor") << "supervisor"
                                    << "Supervisora Sandbox"
                                    << "es" << qint64(1) << true << true;
        // Lacking this system does not stop the login: the test still expects 200 and a readable
        // token. Only the resources looked up under system 12 are missing.
        QTest::newRow("without this system") << "semacesso"
                                             << "Usuário Sem Acesso"
                                             << "pt" << qint64(0) << false << false;
    }

    // Opens a session for the row's user, decodes the token in the reply into the client's session
    // record and compares that record with the row. It covers the seed's user data and the token
    // format in one pass.
    void tokenCarriesTheSessionRecord()
    {
        QFETCH(QString, login);
        QFETCH(QString, nome);
        QFETCH(QString, idioma);
        QFETCH(qint64, darkmode);
        QFETCH(bool, holdsThisSystem);
        QFETCH(bool, namesAuxiliaries);

        Sandbox box(seed());
        const ScriptedReply reply = call(box, "POST", "/login/api/Login/sessao", sessionBody(login, login));
        QCOMPARE(reply.status, 200);
        const std::optional<LoginCompletoV3> decoded = sessionOf(tokenOf(reply));
        // QVERIFY leaves the test when the token could not be decoded, so the dereference below is
        // reached only with a value.
        QVERIFY(decoded);
        const LoginCompletoV3 &session = *decoded;

        QCOMPARE(session.usuario.username, login);
        QCOMPARE(session.usuario.nome, nome);
        QCOMPARE(session.usuario.sessao.idioma, idioma);
        QCOMPARE(session.usuario.sessao.darkmode, darkmode);
        // The session id is checked for presence only, with no fixed value expected. The list of
        // systems must be filled for every row, so the user without system 12 still has to hold
        // some other one.
        QVERIFY(!session.usuario.sessao.identificadorsessao.isEmpty());
        QVERIFY(!session.usuario.sistemas.isEmpty());
        // Three resources go with holding system 12 and the fourth is checked on its own. Operador
        // gets true, true, true, false; supervisor gets four times true; semacesso gets four times
        // false.
        QCOMPARE(holdsResource(session, 12, u"tela-menu"_s), holdsThisSystem);
        QCOMPARE(holdsResource(session, 12, u"func-mascara-unit-dez-digitos"_s), holdsThisSystem);
        QCOMPARE(holdsResource(session, 12, u"embarque-duas-etapas"_s), holdsThisSystem);
        QCOMPARE(holdsResource(session, 12, u"func-habilita-responsaveis-auxiliares-tally"_s), namesAuxiliaries);
    }

    // Two kinds of refusal are told apart. Credentials that don't match answer 200 with
    // isCredentialsValid false, while a blocked account or one that must change its password
    // answers 403 with a bare JSON string.
    void credentialCheck_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        // The test compares the body byte for byte, so key order and the absence of spaces count,
        // as does the empty idUsuario of a refusal.
        const QByteArray refused = R"({"isCredentialsValid":false,"isTwoFactor":false,"idUsuario":""})";
        QTest::newRow("valid") << "operador"
                               << "operador" << 200
                               << QByteArray(R"({"isCredentialsValid":true,"isTwoFactor":false,"idUsuario":"101"})");
        // Here only the capital letter of the password is wrong, and in the capitals row further
        // down only the case of the login. Both get the same refusal as an unknown user, so the
        // answer doesn't tell which part failed.
        QTest::newRow("wrong password") << "operador"
                                        << "Operador" << 200 << refused;
        QTest::newRow("unknown user") << "ninguem"
                                      << "ninguem" << 200 << refused;
        QTest::newRow("login in capitals") << "OPERADOR"
                                           << "operador" << 200 << refused;
        // A blocked user gets the same 403 with the right and with a wrong password, so the block
        // is answered before the password counts.
        QTest::newRow("blocked, right password") << "bloqueado"
                                                 << "bloqueado" << 403 << QByteArray(R"("blocked-user")");
        QTest::newRow("blocked, any password") << "bloqueado"
                                               << "x" << 403 << QByteArray(R"("blocked-user")");
        // The demand for a new password is the reverse case of the block: it appears only after
        // the right password. A wrong one gets the ordinary 200 refusal, as the next row shows.
        QTest::newRow("must change") << "trocar"
                                     << "trocar" << 403 << QByteArray(R"("change-password-required")");
        QTest::newRow("must change, wrong password") << "trocar"
                                                     << "errada" << 200 << refused;
    }

    // Posts the row's credentials to a new sandbox and compares status, exact body and content
    // type. The 403 bodies must be sent as JSON too, since they are quoted strings.
    void credentialCheck()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(int, status);
        QFETCH(QByteArray, body);

        Sandbox box(seed());
        const ScriptedReply reply = call(box, "POST", "/login/api/Login/verificaLogin", credentials(login, password));
        QCOMPARE(reply.status, status);
        QCOMPARE(QByteArray::fromStdString(reply.body), body);
        QVERIFY(reply.contentType.starts_with("application/json"));
        // Only the 200 bodies are records. Reading one with the client's type and writing it again
        // must give the same bytes, so a renamed, lost or reordered key fails here. The 403 bodies
        // are plain JSON strings and are left out.
        if (status == 200)
            QCOMPARE(RespostaVerificaLoginV3::fromJson(reply.body).toJson().toUtf8(), body);
    }

    // Runs on one sandbox from start to end: three refused changes, a session that is still
    // denied, the accepted change and then its effects. The refusals come first because they all
    // need the seed's password to be still in force.
    void forcedPasswordChange()
    {
        Sandbox box(seed());
        // Captures the sandbox by reference, so a change that is accepted holds for the calls
        // after it. Both passwords pass through b64 before they go into the body.
        const auto change = [&](const QString &current, const QString &novo) {
            Json body;
            body["usuario"] = "trocar";
            body["senha"] = b64(current);
            body["senhanova"] = b64(novo);
            return call(box, "POST", "/login/api/Login/trocarSenhaObrigatoria", body.dump());
        };
        // Returns only the body, because after the accepted change both the new and the old
        // password are expected to get the ordinary credentials object, which the callers parse.
        const auto check = [&](const QString &password) {
            return call(box, "POST", "/login/api/Login/verificaLogin", credentials(u"trocar"_s, password)).body;
        };

        // Each refusal has its own cause. The first has a wrong current password with a new one
        // that is otherwise varied and long. The second repeats the current password; at six
        // characters it is shorter than the one refused as weak below, so reuse is answered before
        // strength.
        QCOMPARE(change(u"errada"_s, u"Nova@Senha1"_s).body, std::string(R"("invalid-credentials")"));
        QCOMPARE(change(u"trocar"_s, u"trocar"_s).body, std::string(R"("already-used-password")"));
        // This password has upper case, lower case, a digit and a symbol but only seven
        // characters. The one accepted further down has ten characters and the same four kinds.
        QCOMPARE(change(u"trocar"_s, u"Ab1$xyz"_s).body, std::string(R"("weak-password")"));
        // After three refused changes the account is still in its first state: the right old
        // password opens no session and gets 403.
        QCOMPARE(call(box, "POST", "/login/api/Login/sessao", sessionBody(u"trocar"_s, u"trocar"_s)).status, 403);

        const ScriptedReply accepted = change(u"trocar"_s, u"Senha@2026"_s);
        QCOMPARE(accepted.status, 200);
        QCOMPARE(accepted.body, std::string("OK"));

        // The change takes effect at once. The new password is valid, and the old one now gets the
        // plain refusal object instead of the demand for a change, so parsing the body as an
        // object works for both.
        QVERIFY(Json::parse(check(u"Senha@2026"_s)).at("isCredentialsValid").get<bool>());
        QVERIFY(!Json::parse(check(u"trocar"_s)).at("isCredentialsValid").get<bool>());
        const ScriptedReply token
            = call(box, "POST", "/login/api/Login/sessao", sessionBody(u"trocar"_s, u"Senha@2026"_s));
        const std::optional<LoginCompletoV3> session = sessionOf(tokenOf(token));
        QVERIFY(session);
        QCOMPARE(session->usuario.username, u"trocar"_s);
        // Going back to the first password is refused although it is no longer the current one, so
        // the sandbox remembers passwords used before and doesn't compare with the current one
        // alone.
        QCOMPARE(change(u"Senha@2026"_s, u"trocar"_s).body, std::string(R"("already-used-password")"));
    }

    // Walks the two-step login: GetLDAPToken answers a session with the systems the user may
    // enter, and accessSystem trades that session plus a system id for a token. The token is then
    // read in the same way as one from the ordinary login.
    void ldapLogin()
    {
        Sandbox box(seed());
        const auto ldap = [&](const char *login, const QString &password) {
            Json body;
            body["usuario"] = login;
            body["senha"] = b64(password);
            return call(box, "POST", "/login/api/Login/GetLDAPToken", body.dump());
        };
        // The body is written by the client's own SessionLogin record, so the request has the keys
        // the client really sends.
        const auto access = [&](const QString &sessao, qint64 idsistema) {
            return call(box, "POST", "/login/api/Login/accessSystem",
                        SessionLogin{idsistema, sessao}.toJson().toStdString());
        };

        // The lambda named ldap does not hide the namespace here: a name before :: is looked up
        // among namespaces and types only, so ldap::Session still names the record while ldap(...)
        // calls the lambda.
        const ldap::Session session = ldap::Session::fromJson(ldap("operador", u"operador"_s).body);
        QVERIFY(!session.sessao.isEmpty());
        QCOMPARE(session.sistemas.size(), 1);
        QCOMPARE(session.sistemas[0].id, 12);

        const ScriptedReply token = access(session.sessao, 12);
        QCOMPARE(token.status, 200);
        const std::optional<LoginCompletoV3> granted = sessionOf(tokenOf(token));
        QVERIFY(granted);
        QVERIFY(holdsResource(*granted, 12, u"tela-menu"_s));

        // The two refusals differ by what is wrong. A known session asking for a system outside
        // its list gets 403, while an unknown session gets 401 even for system 12, which would be
        // granted to a valid one.
        QCOMPARE(access(session.sessao, 7).status, 403);
        QCOMPARE(access(u"ldap-unknown"_s, 12).status, 401);
        QCOMPARE(ldap("operador", u"errada"_s).status, 401);
        QCOMPARE(ldap("supervisor", u"supervisor"_s).status, 401); // not in the directory
    }

    // Follows one token through its life: it authorises a change of preferences, the next login
    // shows the change, and after the logout of its session the same token is turned away.
    void profileUpdateAndLogout()
    {
        Sandbox box(seed());
        const std::string token
            = tokenOf(call(box, "POST", "/login/api/Login/sessao", sessionBody(u"operador"_s, u"operador"_s)));
        const std::optional<LoginCompletoV3> first = sessionOf(token);
        QVERIFY(first);
        const QString sessionId = first->usuario.sessao.identificadorsessao;
        // The request sends darkMode as a boolean, while the session record holds darkmode as a
        // number, so true here has to come back as 1 below. With changePassword false the two
        // password fields stay empty.
        const std::string preferences
            = R"({"idUsuario":101,"darkMode":true,"idioma":"en","changePassword":false,"senhaAtual":"","senhaNova":""})";
        const std::string path = "/login/api/Usuario/AtualizarPerfilPreferencias";

        // The same request is sent without and then with the Authorization header, which makes the
        // header the only difference between 401 and 200. The token goes in as it is, with no
        // scheme word before it.
        QCOMPARE(call(box, "PUT", path, preferences).status, 401);
        QCOMPARE(call(box, "PUT", path, preferences, {{"Authorization", token}}).status, 200);
        // The new preferences are read from a second login, because the first token was issued
        // before the change. The seed gives this user "pt" and 0, so "en" and 1 can only come from
        // the update.
        const std::optional<LoginCompletoV3> next = sessionOf(
            tokenOf(call(box, "POST", "/login/api/Login/sessao", sessionBody(u"operador"_s, u"operador"_s))));
        QVERIFY(next);
        QCOMPARE(next->usuario.sessao.idioma, u"en"_s);
        QCOMPARE(next->usuario.sessao.darkmode, 1);

        const ScriptedReply out = call(box, "POST", "/login/api/Login/logout?sessionID=" + sessionId.toStdString());
        QCOMPARE(out.status, 200);
        QCOMPARE(out.body, std::string("OK"));
        // The request that got 200 above now gets 401: the logout named the session inside this
        // token. The second login was not logged out, but that does not keep the first token
        // alive.
        QCOMPARE(call(box, "PUT", path, preferences, {{"Authorization", token}}).status, 401);
        // Logging out a session that never existed still answers OK, so a client may repeat a
        // logout without handling an error.
        QCOMPARE(call(box, "POST", "/login/api/Login/logout?sessionID=nunca%20existiu").body, std::string("OK"));
    }

    // Takes invoice 9001 through a whole cycle: one unit received, refused a second time, cleared
    // again, and then all units received in bulk. After each step the state is read back through
    // other routes instead of relying on the OK.
    void receivingChangesState()
    {
        Sandbox box(seed());
        // The units are read with the client's record, where the invoice id is text. That is why
        // it is compared with a string here and passed as a number to invoice().
        const QList<UnitsNF> units = record::listFromJsonText<UnitsNF>(
            call(box, "GET", "/recebimentoread/api/Dromik/GetUnitsNFXML?idNFXML=9001").body);
        QCOMPARE(units.size(), 4);
        QCOMPARE(units[0].idnfxml, u"9001"_s);
        QCOMPARE(invoice(box, 9001).value("quantidadeunit", 0), 4);
        QCOMPARE(invoice(box, 9001).value("quantidadeunitrecebida", 0), 0);

        const std::string put = "/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada=S";
        // One coleta moves three things that are checked next: the unit's status, the invoice's
        // received count from 0 to 1, and the unit lookup, which now has a receipt and the
        // position of the lot.
        const ScriptedReply ok = call(box, "PUT", put, coleta("SBX0000001", 9001));
        QCOMPARE(ok.status, 200);
        QCOMPARE(ok.body, std::string("OK"));
        QCOMPARE(unitStatus(box, "SBX0000001"), std::string("ARMAZENADA"));
        QCOMPARE(invoice(box, 9001).value("quantidadeunitrecebida", 0), 1);
        const Json lookup
            = json(call(box, "GET", "/recebimentoread/api/Dromik/GetConsultaDromikUnit?codigobarra=SBX0000001"))[0];
        QVERIFY(!lookup.value("recebimento", "").empty());
        QCOMPARE(lookup.value("posicao", ""), std::string("Armazém 3 - Lote 12"));

        // Receiving is not repeatable: the identical request now gets 400 with a plain text that
        // the client can show.
        const ScriptedReply again = call(box, "PUT", put, coleta("SBX0000001", 9001));
        QCOMPARE(again.status, 400);
        QCOMPARE(again.body, std::string("Unit já recebida"));

        // Clearing undoes the receipt in both places, the unit's status and the invoice's count.
        // It also prepares the bulk step below, which then finds all four units waiting. The plus
        // sign in usuario stands for a space in the query.
        QCOMPARE(call(box, "PUT",
                      "/recebimentocrud/api/DromikRecebimento/"
                      "LimparUnitArmazenada?codigoBarraUnit=SBX0000001&usuario=Operador+Sandbox")
                     .body,
                 std::string("OK"));
        QCOMPARE(unitStatus(box, "SBX0000001"), std::string("AGUARDANDO RECEBIMENTO"));
        QCOMPARE(invoice(box, 9001).value("quantidadeunitrecebida", 0), 0);

        // The bulk request names the invoice and the lot but no unit. The count goes from 0 to 4,
        // which equals the invoice's quantity, so notafinalizada becomes the string "1".
        const std::string massa
            = R"({"idblocorecebimento":3,"idloterecebimento":12,"idnfxml":9001,"seqvagao":0,"usuario":"x"})";
        QCOMPARE(call(box, "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitsByNotaEmMassa", massa).body,
                 std::string("OK"));
        QCOMPARE(invoice(box, 9001).value("quantidadeunitrecebida", 0), 4);
        QCOMPARE(invoice(box, 9001).value("notafinalizada", ""), std::string("1"));
        // Invoice 9002 must stay at 0, which shows that the bulk step keeps to the invoice it was
        // given. Sending the same bulk request again gets 400, as nothing is left to receive.
        QCOMPARE(invoice(box, 9002).value("quantidadeunitrecebida", 0), 0);
        QCOMPARE(call(box, "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitsByNotaEmMassa", massa).status,
                 400);
    }

    // A transfer fills its lot, a withdrawal empties it for good; a lot of another product, a full lot, an
    // empty list and a unit withdrawn are refused.
    void stuffingTransferChangesState()
    {
        Sandbox box(seed());
        // Reads a lot's count from the public lot list, so it sees what a client would see. The
        // answer is -1 when the lot or its count is absent, which cannot be mistaken for an empty
        // lot.
        const auto lotCount = [&box](std::int64_t id) {
            for (const Json &lot : json(call(box, "GET", "/cadastroread/api/Lote/GetBySequenciaBloco?sequencia=10")))
                if (lot.value("id", 0) == id)
                    return lot.value("qtdunits", std::int64_t(-1));
            return std::int64_t(-1);
        };
        // The codes are pasted in as ready-made JSON text, so the caller must quote them and
        // separate them with commas, and an empty string gives an empty array. Withdrawals use the
        // same body with lot 0, since they go by the codes.
        const auto body = [](std::int64_t lot, const std::string &codes) {
            return R"({"idlocalestufagem":1,"idLote":)" + std::to_string(lot) + R"(,"codigosbarraunits":[)" + codes
                + R"(],"usuario":"ana"})";
        };
        const std::string transfer = "/embarquecrud/api/DromikEmbarque/DromikEmbarqueTransferenciaEstufagem";
        const std::string withdraw = "/embarquecrud/api/DromikEmbarque/DromikEmbarqueLiberarEstufagem";

        // Two units bring lot 6101 to 4, so the seed starts it at 2. Withdrawing one of them
        // leaves 3, and withdrawing that unit again is refused by name.
        QCOMPARE(call(box, "POST", transfer, body(6101, "\"TRF0000001\",\"TRF0000002\"")).body, std::string("OK"));
        QCOMPARE(lotCount(6101), std::int64_t(4));
        QCOMPARE(call(box, "POST", withdraw, body(0, "\"TRF0000001\"")).body, std::string("OK"));
        QCOMPARE(lotCount(6101), std::int64_t(3));
        const ScriptedReply again = call(box, "POST", withdraw, body(0, "\"TRF0000001\""));
        QCOMPARE(again.status, 400);
        QCOMPARE(again.body, std::string("Unit TRF0000001 já retirada"));
        // The same unit is tried three times with a target that cannot take it: a lot of another
        // product, a full lot and no lot at all. It must stay free each time, because the last
        // transfer of the test uses it.
        QCOMPARE(call(box, "POST", transfer, body(6101, "\"TRF0000005\"")).status, 400);
        QCOMPARE(call(box, "POST", transfer, body(6103, "\"TRF0000005\"")).body,
                 std::string("Lote E-03 Estufagem Celulose sem posições livres"));
        QCOMPARE(call(box, "POST", transfer, body(0, "\"TRF0000005\"")).body,
                 std::string("Lote de estufagem não informado"));
        QCOMPARE(call(box, "POST", withdraw, body(0, "")).body, std::string("Nenhuma unit informada"));
        // The unit refused above is accepted in a lot that suits it, together with another one.
        // The count of 2 shows both arrived in a lot that was empty before.
        QCOMPARE(call(box, "POST", transfer, body(6102, "\"TRF0000005\",\"TRF0000003\"")).body, std::string("OK"));
        QCOMPARE(lotCount(6102), std::int64_t(2));
    }

    // Each row names a route, the client record that reads it and the number of elements expected.
    // The record name must be a key of the reader table in the test below, so a row with a new
    // record type needs a new entry there.
    void repliesReadAsTheClientsRecords_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("elements"); // -1 for a single object

        const QString read = u"/recebimentoread/api"_s;
        QTest::newRow("invoice by id") << read + "/Nfxml/9001"
                                       << "Nfxml" << 1;
        QTest::newRow("invoice by id, light") << read + "/Nfxml/GetNfxmlByID/9002"
                                              << "Nfxml" << 1;
        // An unknown invoice id is not an error on this route: the answer is 200 with an empty
        // list.
        QTest::newRow("unknown invoice") << read + "/Nfxml/1"
                                         << "Nfxml" << 0;
        QTest::newRow("invoice of a unit") << read + "/Nfxml/NfxmlGetByCodigobarraUnit?codigobarra=SBX0000005"
                                           << "Nfxml" << 1;
        // In the query %25 is an encoded percent sign, so the sandbox sees two wildcards and
        // nothing between them, which matches every plate. The 30 must stay equal to the length of
        // the full list in invoicesByPlate_data.
        QTest::newRow("invoices by plate") << read + "/Nfxml/GetNfxmlPorPlaca?_placa=%25%25"
                                           << "Nfxml" << 30;
        QTest::newRow("units of an invoice") << read + "/Dromik/GetUnitsNFXML?idNFXML=9002"
                                             << "UnitsNF" << 3;
        // This unit is received because the test collects it before asking. The seed itself has it
        // waiting.
        QTest::newRow("unit lookup, received") << read + "/Dromik/GetConsultaDromikUnit?codigobarra=SBX0000001"
                                               << "ConsultaUnit" << 1;
        QTest::newRow("unit lookup, unknown") << read + "/Dromik/GetConsultaDromikUnit?codigobarra=X"
                                              << "ConsultaUnit" << 0;
        // One route answers two shapes depending on the unit: the detailed record for this code,
        // the simple one for the next row's. Both are single objects, hence -1 in place of a
        // count.
        QTest::newRow("unit product, details") << read + "/Dromik/GetProdutoUnitByCodigoBarra?codigobarra=SBX0000001"
                                               << "DetalhesUnit" << -1;
        QTest::newRow("unit product, simple") << read + "/Dromik/GetProdutoUnitByCodigoBarra?codigobarra=SBX0000006"
                                              << "ProdutoSimplesUnit" << -1;
        QTest::newRow("unit product, stuffing transfer")
            << read + "/Dromik/GetProdutoUnitByCodigoBarra?codigobarra=TRF0000005"
            << "DetalhesUnit" << -1;
        QTest::newRow("every lot") << u"/cadastroread/api/Lote/GetTodos"_s << "Lote" << 13;
        QTest::newRow("stuffing lots") << u"/cadastroread/api/Lote/GetBySequenciaBloco?sequencia=10"_s << "Lote" << 3;
        QTest::newRow("lot by id, holding a received unit")
            << u"/cadastroread/api/Lote/GetById?idLote=12"_s << "Lote" << 1;
        QTest::newRow("generic lot by id") << u"/cadastroread/api/Lote/GetById?idLote=14"_s << "Lote" << 1;
        QTest::newRow("lots of every operation but loading")
            << u"/cadastroread/api/Lote/GetByTipoOperacaoExceptId?idTipoOperacao=2"_s << "Lote" << 13;
        QTest::newRow("transport modes") << u"/cadastroread/api/Modal"_s << "ModalModel" << 4;
        QTest::newRow("lots of a block") << u"/cadastroread/api/Lote/GetByBloco?idBloco=71"_s << "Lote" << 2;
        QTest::newRow("products") << u"/cadastroread/api/Produto"_s << "Produto" << 2;
        QTest::newRow("damage types") << u"/cadastroread/api/TipoMotivoAvaria"_s << "TipoAvaria" << 4;
        QTest::newRow("non-conformities")
            << u"/cadastroread/api/TipoNaoConformidadeAvaria"_s << "TipoNaoConformidade" << 3;
        QTest::newRow("damage parties") << u"/cadastroread/api/ResponsavelAvaria"_s << "ResponsavelAvaria" << 3;
        QTest::newRow("who closes the wagons of a multi-berth trip")
            << u"/recebimentoread/api/Responsavel?idtiporesponsavel=2"_s << "ResponsavelVagoesMultiencosteModel" << 3;
        QTest::newRow("damage levels") << u"/cadastroread/api/TipoNivelAvaria"_s << "TipoNivelAvaria" << 3;
        QTest::newRow("operation types") << u"/cadastroread/api/TipoOperacao"_s << "TipoOperacao" << 3;
        QTest::newRow("sub-bays holding loose cargo")
            << u"/cadastroread/api/SubBloco/SubVaoPossuiCargaByVao?idVao=170"_s << "AvariaCargaSoltas" << 2;
        QTest::newRow("damage sub-bays of a bay and product")
            << u"/cadastroread/api/SubBloco/SubVaoByBlocoByProduto?idVao=196&idproduto=332"_s
            << "SubBlocoDestinoCargaSolta" << 2;
    }

    // Checks that the client's records lose nothing of what the sandbox sends. The reply is read
    // and written again by the reader of the row, and the result must equal the reply itself.
    void repliesReadAsTheClientsRecords()
    {
        QFETCH(QString, target);
        QFETCH(QString, record);
        QFETCH(int, elements);

        // Maps a record name to a function from JSON text to JSON text, so that rows of many
        // record types can share one test body. Being static, the table is built once for all
        // rows. Looking up a name that is not in it throws.
        static const std::map<QString, std::function<std::string(std::string_view)>> readers{
            {u"Nfxml"_s, listRoundTrip<Nfxml>},
            {u"UnitsNF"_s, listRoundTrip<UnitsNF>},
            {u"ConsultaUnit"_s, listRoundTrip<ConsultaUnit>},
            {u"DetalhesUnit"_s, objectRoundTrip<DetalhesUnit>},
            {u"ProdutoSimplesUnit"_s, objectRoundTrip<ProdutoSimplesUnit>},
            {u"Lote"_s, listRoundTrip<Lote>},
            {u"ModalModel"_s, listRoundTrip<ModalModel>},
            {u"Produto"_s, listRoundTrip<Produto>},
            {u"TipoAvaria"_s, listRoundTrip<TipoAvaria>},
            {u"TipoNaoConformidade"_s, listRoundTrip<TipoNaoConformidade>},
            {u"ResponsavelAvaria"_s, listRoundTrip<ResponsavelAvaria>},
            {u"TipoNivelAvaria"_s, listRoundTrip<TipoNivelAvaria>},
            {u"ResponsavelVagoesMultiencosteModel"_s, listRoundTrip<ResponsavelVagoesMultiencosteModel>},
            {u"TipoOperacao"_s, listRoundTrip<TipoOperacao>},
            {u"AvariaCargaSoltas"_s, listRoundTrip<AvariaCargaSoltas>},
            {u"SubBlocoDestinoCargaSolta"_s, listRoundTrip<SubBlocoDestinoCargaSolta>},
        };
        Sandbox box(seed());
        // Each row starts with one unit already received, so the routes are read with a receipt
        // present and not only in the seed's first state. The marker is N here;
        // receivingChangesState uses S, and both are accepted.
        QCOMPARE(call(box, "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada=N",
                      coleta("SBX0000001", 9001))
                     .status,
                 200);
        const ScriptedReply reply = call(box, "GET", target.toStdString());
        QCOMPARE(reply.status, 200);
        QVERIFY(reply.contentType.starts_with("application/json"));
        const Json sent = Json::parse(reply.body);
        // For a single object size() would count its keys, so the count is replaced by -1 to match
        // the row's marker.
        QCOMPARE(elements < 0 ? -1 : int(sent.size()), elements);
        // The reply is parsed and dumped again before the comparison, so spacing does not count
        // but the content does. A key that the client's record drops, renames or writes with
        // another type makes the two texts differ.
        QCOMPARE(readers.at(record)(reply.body), sent.dump());
    }

    // Covers the invoice lookup by its access key, which answers a single object with the units
    // counted in it. One of the three units is received first, so total and received count differ
    // and cannot be swapped unnoticed.
    void invoiceWithUnitsReadsAsTheClientsRecord()
    {
        Sandbox box(seed());
        call(box, "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada=S", coleta("SBX0000006", 9002));
        const ScriptedReply reply = call(
            box, "GET",
            "/recebimentoread/api/Nfxml/GetNfxmlByDANFEComUnits?danfe=35260312345678000190550010001234571000123457");
        QCOMPARE(reply.status, 200);
        const NfxmlComUnits nota = NfxmlComUnits::fromJson(reply.body);
        QCOMPARE(nota.id, 9002);
        QCOMPARE(nota.quantidadeUnitsAssociadas, 3);
        QCOMPARE(nota.quantidadeunitrecebida, 1);
        QCOMPARE(nota.placavagao, u"VGO4521"_s);
        // An unknown access key gets 404 here, unlike the lookup by invoice id, where an unknown
        // id gets 200 and an empty list.
        QCOMPARE(call(box, "GET", "/recebimentoread/api/Nfxml/GetNfxmlByDANFEComUnits?danfe=0").status, 404);
    }

    // Each row has one reason to be refused and is otherwise a proper request. The "already
    // received" row depends on the test, which receives SBX0000002 first; the marker rows use
    // SBX0000003, which is still free.
    void coletarUnitRefusals_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("idnfxml");
        QTest::addColumn<QString>("refusal");

        const QString put = u"/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada="_s;
        QTest::newRow("unknown unit") << put + "N"
                                      << "SBX9999999" << 9001 << "Unit não encontrada";
        QTest::newRow("unit of another invoice") << put + "S"
                                                 << "SBX0000005" << 9001 << "Unit não pertence à nota";
        QTest::newRow("already received") << put + "S"
                                          << "SBX0000002" << 9001 << "Unit já recebida";
        QTest::newRow("bad marker") << put + "X"
                                    << "SBX0000003" << 9001 << "Parâmetro coletada inválido";
        // A missing marker gets the same text as an unknown one, so there is no silent default.
        QTest::newRow("no marker") << u"/recebimentocrud/api/DromikRecebimento/ColetarUnit"_s << "SBX0000003" << 9001
                                   << "Parâmetro coletada inválido";
    }

    // Receives one unit properly, then sends the row's request and compares the exact refusal
    // text.
    void coletarUnitRefusals()
    {
        QFETCH(QString, target);
        QFETCH(QString, code);
        QFETCH(int, idnfxml);
        QFETCH(QString, refusal);

        Sandbox box(seed());
        QCOMPARE(call(box, "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada=S",
                      coleta("SBX0000002", 9001))
                     .status,
                 200);
        const ScriptedReply reply = call(box, "PUT", target.toStdString(), coleta(code.toStdString(), idnfxml));
        QCOMPARE(reply.status, 400);
        QCOMPARE(QString::fromStdString(reply.body), refusal);
        // The count stays at the 1 left by the first receipt. A refusal that still recorded
        // something would make it 2, and one that undid the receipt would make it 0.
        QCOMPARE(invoice(box, 9001).value("quantidadeunitrecebida", 0), 1);
    }

    // Covers the plate search, where a percent sign is a wildcard and arrives encoded as %25. The
    // flag decides whether invoice 9001 is fully received before the search.
    void invoicesByPlate_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("firstInvoiceFinished");
        QTest::addColumn<QList<int>>("ids");

        // Three routes share the same pattern argument: one lists every invoice, one leaves out
        // the finished ones, and one also keeps to rail.
        const QString all = u"/recebimentoread/api/Nfxml/GetNfxmlPorPlaca?_placa="_s;
        const QString open = u"/recebimentoread/api/Nfxml/GetNfxmlEmOperacaoPorPlaca?_placa="_s;
        const QString rail = u"/recebimentoread/api/Nfxml/GetNfxmlEmOperacaoPorPlacaFerro?_placa="_s;
        // The pattern is in lower case and still finds the invoice, so case does not count. The
        // next row finds the same invoice by a piece of its trailer's plate.
        QTest::newRow("tractor plate, lower case") << all + "%25abc1d23%25" << false << QList<int>{9001};
        QTest::newRow("part of a trailer plate") << all + "%25Z9K%25" << false << QList<int>{9001};
        // The ids are compared in order as well as in content. The order is not numeric: 10003
        // comes before 9851, so a new invoice has to be entered at the place where the sandbox
        // lists it.
        QTest::newRow("every plate") << all + "%25%25" << false
                                     << QList<int>{9001, 9002, 9101,  9102,  9103,  9104, 9311, 9312, 9321, 9401,
                                                   9402, 9410, 9411,  9501,  9601,  9602, 9603, 9604, 9611, 9612,
                                                   9701, 9801, 10001, 10002, 10003, 9851, 9852, 9853, 9854, 9855};
        // Without wildcards the whole plate has to match. VGO4521 finds its invoice, while VGO in
        // the next row finds nothing although it is the start of that plate.
        QTest::newRow("exact plate without wildcards") << all + "VGO4521" << false << QList<int>{9002};
        QTest::newRow("prefix without wildcards") << all + "VGO" << false << QList<int>{};
        // Together with the two rows after it this shows the effect of finishing. The first route
        // still lists 9001 once it is finished, while the other lists it only as long as it is
        // open.
        QTest::newRow("finished invoices too") << all + "%25ABC%25" << true << QList<int>{9001};
        QTest::newRow("in operation") << open + "%25ABC%25" << false << QList<int>{9001};
        QTest::newRow("finished is not in operation") << open + "%25ABC%25" << true << QList<int>{};
        QTest::newRow("rail only") << rail + "%25%25" << false << QList<int>{9002, 9102, 9311, 9312, 9402, 9612};
        QTest::newRow("road plate is not rail") << rail + "%25ABC%25" << false << QList<int>{};
    }

    void invoicesByPlate()
    {
        QFETCH(QString, target);
        QFETCH(bool, firstInvoiceFinished);
        QFETCH(QList<int>, ids);

        Sandbox box(seed());
        if (firstInvoiceFinished) {
            // Receiving all units in bulk is what finishes the invoice; no request sets the mark
            // directly. The body is the one used in receivingChangesState.
            call(box, "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitsByNotaEmMassa",
                 R"({"idblocorecebimento":3,"idloterecebimento":12,"idnfxml":9001,"seqvagao":0,"usuario":"x"})");
        }
        QList<int> found;
        for (const Json &nota : json(call(box, "GET", target.toStdString())))
            found.append(nota.at("id").get<int>());
        QCOMPARE(found, ids);
    }

    // A person can tell the sandbox to fail a lookup while the rest answer: every path ending in the suffix
    // answers 500 until it is taken off again, one suffix or all of them.
    void failsTheLookupsItIsToldTo()
    {
        Sandbox box(seed());
        // Two unrelated lookups are used throughout: one that is told to fail and one that shows
        // whether the rest still answers.
        const std::string unidades = "/armazemread/api/Booking/GetUnitsByBookingItem?idBookingItem=9102";
        const std::string lotes = "/cadastroread/api/Lote/GetTodos";
        QCOMPARE(call(box, "GET", unidades).status, 200);

        // The path is sent with encoded slashes, yet the list below shows it with plain ones, and
        // the DELETE sends it unencoded. All three mean the same entry, because the stored text is
        // the decoded one.
        QCOMPARE(call(box, "PUT", "/sandbox/failures?path=%2Fapi%2FBooking%2FGetUnitsByBookingItem").status, 200);
        QCOMPARE(call(box, "GET", unidades).status, 500);
        QCOMPARE(call(box, "GET", lotes).status, 200);
        QCOMPARE(QString::fromStdString(call(box, "GET", "/sandbox/failures").body),
                 QStringLiteral(R"(["/api/Booking/GetUnitsByBookingItem"])"));

        QCOMPARE(call(box, "DELETE", "/sandbox/failures?path=/api/Booking/GetUnitsByBookingItem").status, 200);
        QCOMPARE(call(box, "GET", unidades).status, 200);

        // A suffix is needed to fail anything; without one, every path answers again.
        QCOMPARE(call(box, "PUT", "/sandbox/failures").status, 400);
        // A suffix does not have to begin with a slash or at a path segment's full address; the
        // last name alone matches too. Two suffixes are then active at once, so that the DELETE
        // without a path can show that it clears both.
        QCOMPARE(call(box, "PUT", "/sandbox/failures?path=GetUnitsByBookingItem").status, 200);
        QCOMPARE(call(box, "PUT", "/sandbox/failures?path=/api/Lote/GetTodos").status, 200);
        QCOMPARE(call(box, "GET", lotes).status, 500);
        QCOMPARE(call(box, "DELETE", "/sandbox/failures").status, 200);
        QCOMPARE(call(box, "GET", unidades).status, 200);
        QCOMPARE(call(box, "GET", lotes).status, 200);
        QCOMPARE(QString::fromStdString(call(box, "GET", "/sandbox/failures").body), QStringLiteral("[]"));
    }

    // Lists requests that must fall outside the route table: a wrong verb, the right path under
    // another service, or a path that is not served. The test that reads these rows stands further
    // down, after the sub-bay transfers.
    void answersOnlyItsRoutes_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("target");

        QTest::newRow("registry route not served") << QByteArray("GET") << "/cadastroread/api/Bloco";
        QTest::newRow("lot list, wrong verb") << QByteArray("POST") << "/cadastroread/api/Lote/GetTodos";
        QTest::newRow("lot list on another service") << QByteArray("GET") << "/recebimentoread/api/Lote/GetTodos";
        QTest::newRow("service not served yet") << QByteArray("GET") << "/cadastrocrud/api/Lote/GetTodos";
        QTest::newRow("login route, wrong verb") << QByteArray("GET") << "/login/api/Login/verificaLogin";
        QTest::newRow("read on the write service") << QByteArray("GET") << "/recebimentocrud/api/Nfxml/9001";
        QTest::newRow("write on the read service")
            << QByteArray("PUT") << "/recebimentoread/api/DromikRecebimento/ColetarUnit";
        // An id that is not a number matches no route and gets 404. A number that no invoice has
        // does match and gets an empty list with 200.
        QTest::newRow("invoice id not a number") << QByteArray("GET") << "/recebimentoread/api/Nfxml/abc";
        QTest::newRow("no service") << QByteArray("GET") << "/";
    }

    // Manual-invoice returns: a return adds its codes to the invoice's collected ones, which then finishes the
    // invoice at its quantity; a code collected before, a quantity exceeded or the other list's invoice is
    // refused and changes nothing.
    void manualInvoiceReturns_data()
    {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<int>("nota");
        QTest::addColumn<QString>("codigos");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("coletadas"); // afterwards
        QTest::addColumn<QString>("finalizada"); // afterwards, in the invoice list

        const QString plain = u"DromikRecebimento"_s;
        const QString subBay = u"DromikRecebimentoSubBloco"_s;
        // This code is already collected on invoice 9101 in the seed, so it leads every expected
        // list of that invoice, and it counts towards the quantity.
        const QString one = u"SBXD000001"_s;
        // One code from the seed plus three new ones makes four, the invoice's quantity, so the
        // invoice is finished. With a single new code, as in the next row, it stands at two and
        // stays open.
        QTest::newRow("the rest of an invoice") << plain << 9101 << uR"(["A1","A2","A3"])"_s << 200 << u"OK"_s
                                                << QStringList{one, u"A1"_s, u"A2"_s, u"A3"_s} << u"1"_s;
        QTest::newRow("part of it") << plain << 9101 << uR"(["A1"])"_s << 200 << u"OK"_s << QStringList{one, u"A1"_s}
                                    << u"0"_s;
        // A1 alone would be accepted, but the request is refused as a whole because of the second
        // code. The list afterwards holds only the seed's code, so A1 must not have been stored on
        // the way.
        QTest::newRow("a code collected before")
            << plain << 9101 << uR"(["A1","SBXD000001"])"_s << 400 << u"Unit SBXD000001 já coletada nesta nota"_s
            << QStringList{one} << u"0"_s;
        // One collected plus four new codes would make five, one above the quantity of four. Again
        // nothing of the request is kept.
        QTest::newRow("more than the quantity") << plain << 9101 << uR"(["A1","A2","A3","A4"])"_s << 400
                                                << u"Quantidade da nota excedida"_s << QStringList{one} << u"0"_s;
        // Invoice 9201 exists but belongs to the sub-bay route. The plain route answers as if it
        // did not exist and leaves its codes alone; the next row sends the same code through the
        // matching route and succeeds.
        QTest::newRow("a sub-bay invoice on the plain list")
            << plain << 9201 << uR"(["A1"])"_s << 400 << u"Nota fiscal não encontrada"_s << QStringList{u"SBXV000001"_s}
            << u"0"_s;
        QTest::newRow("a sub-bay invoice")
            << subBay << 9201 << uR"(["A1"])"_s << 200 << u"OK"_s << QStringList{u"SBXV000001"_s, u"A1"_s} << u"0"_s;
    }

    // Sends the row's return, then reads the result from two places: the invoice's unit list and
    // its line in the invoice list. Both have to agree with the codes expected afterwards, in
    // accepted and in refused rows alike.
    void manualInvoiceReturns()
    {
        QFETCH(QString, rota);
        QFETCH(int, nota);
        QFETCH(QString, codigos);
        QFETCH(int, status);
        QFETCH(QString, resposta);
        QFETCH(QStringList, coletadas);
        QFETCH(QString, finalizada);

        Sandbox box(seed());
        const std::string id = std::to_string(nota);
        const ScriptedReply reply = call(box, "PUT",
                                         "/recebimentocrud/api/" + rota.toStdString() + "/SaidasUnits?idNotaFiscal="
                                             + id + "&observacao=Avaria&usuario=Operador+Sandbox",
                                         codigos.toStdString());
        QCOMPARE(reply.status, status);
        QCOMPARE(QString::fromStdString(reply.body), resposta);

        QStringList codigosColetados;
        const ScriptedReply units
            = call(box, "GET", "/recebimentoread/api/NotaFiscalManual/NotaFiscalGetUnitByIdNota?idNota=" + id);
        for (const Unit &unit : record::listFromJsonText<Unit>(units.body))
            codigosColetados << unit.codigobarra;
        QCOMPARE(codigosColetados, coletadas);

        // The two kinds of invoice are listed by different routes. In these rows the sub-bay
        // invoice has an id above 9200 and the plain one below, and the id picks the list; a new
        // row has to keep to that split.
        const std::string lista
            = nota >= 9200 ? "NotaFiscalGetTodosNaoFinalizadoSubVao" : "NotaFiscalGetTodosNaoFinalizado";
        const ScriptedReply nfs = call(box, "GET", "/recebimentoread/api/NotaFiscalManual/" + lista);
        // Remembers that the invoice was met. Without it a list lacking the invoice would skip
        // both comparisons in the loop and the test would pass. The invoice finished by the first
        // row has to be in the list too.
        bool achou = false;
        for (const Nfmanual &nf : record::listFromJsonText<Nfmanual>(nfs.body)) {
            if (nf.item.id != nota)
                continue;
            achou = true;
            QCOMPARE(nf.item.quantidadecoletada, qint64(coletadas.size()));
            QCOMPARE(nf.item.notafinalizada, finalizada);
        }
        QVERIFY(achou);
    }

    // The gate's vehicles: their schedules and passages, a passage's exit, the invoice's gate times and the
    // drivers; every other plate's schedule stays with receiving.
    void gate_data()
    {
        // Besides its own request a row can name a second lookup, which shows the state left
        // behind. Both replies are searched for a piece of text and not compared whole, so a row
        // states just the part that matters to it.
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reply"); // held in the reply
        QTest::addColumn<QString>("then"); // a lookup after it, "" for none
        QTest::addColumn<QString>("shows"); // held in that lookup's reply

        const QString schedules = u"/agendamento/api/AgendamentoVeiculo/agendamentoVeiculoGetByParams"_s;
        const QString passages = u"/agendamento/api/EntradaSaida/entradaSaidaGetByTicket?agendamentoId="_s;
        // %1 takes the passage's id and %2 the schedule's; arg() fills the lowest number first, so
        // the order of the two calls matters. A new passage is sent with id 0 and gets its real id
        // from the sandbox.
        const QString passage
            = uR"([{"id":%1,"idagendamento":%2,"horaentrada":null,"horasaida":"2026-03-04T10:00:00.000"}])"_s;
        // The escapes in the moment are safe here because this text is only joined with the trip's
        // id and never goes through arg(), which would take %3 for a place marker. The trip's id
        // comes last so that it can be appended.
        const QString entry = u"/recebimentocrud/api/Nfxml/RegistrarDataEntradaPortariaNfxml?dataEntradaPortaria="
                              u"2026-03-04T10%3A00%3A00.000&placa=GVG6101&force=false&idViagem="_s;
        QTest::newRow("a scheduled gate vehicle")
            << QByteArray("GET")
            << schedules + u"?placa=GTE1A11&documento=3526041234567800019055001000009601100009601"_s << QString() << 200
            << u"\"id\":701"_s << QString() << QString();
        // A vehicle without a schedule is answered with 200 and an empty list, so the client has
        // to look at the content and not at the status.
        QTest::newRow("a gate vehicle without a schedule")
            << QByteArray("GET")
            << schedules + u"?placa=GTE2B22&documento=3526041234567800019055001000009602100009602"_s << QString() << 200
            << u"[]"_s << QString() << QString();
        QTest::newRow("another plate's schedule")
            << QByteArray("GET")
            << schedules + u"?placa=CSL5E67&documento=3526031234567800019055001000091031000009103"_s << QString() << 200
            << u"\"id\":9103"_s << QString() << QString();
        // Schedule 701 already has passage 801, so a second one is refused, and the lookup shows
        // the first still in place. Schedule 702 in the next row has none, and its new passage
        // gets the following id, 802.
        QTest::newRow("a second passage of a schedule")
            << QByteArray("POST") << u"/agendamento/api/EntradaSaida/entradaSaidaAdd"_s << passage.arg(0).arg(701)
            << 400 << u"Agendamento já possui entrada registrada"_s << passages + u"701"_s << u"\"id\":801"_s;
        QTest::newRow("a first passage") << QByteArray("POST") << u"/agendamento/api/EntradaSaida/entradaSaidaAdd"_s
                                         << passage.arg(0).arg(702) << 200 << u"OK"_s << passages + u"702"_s
                                         << u"\"id\":802,\"idagendamento\":702"_s;
        QTest::newRow("a passage's exit")
            << QByteArray("PUT") << u"/agendamento/api/EntradaSaida/entradaSaidaUpd"_s << passage.arg(801).arg(701)
            << 200 << u"OK"_s << passages + u"701"_s << u"\"horasaida\":\"2026-03-04T10:00:00.000\""_s;
        QTest::newRow("an unknown passage")
            << QByteArray("PUT") << u"/agendamento/api/EntradaSaida/entradaSaidaUpd"_s << passage.arg(999).arg(701)
            << 400 << u"Registro de entrada não encontrado"_s << QString() << QString();
        // Trip 96 knows the plate in the request and trip 95, used in the next row, does not. The
        // rest of the two requests is the same, so the trip alone decides between OK and the
        // refusal.
        QTest::newRow("a wagon in on its invoice")
            << QByteArray("PUT") << entry + u"96"_s << QString() << 200 << u"OK"_s
            << u"/recebimentoread/api/Nfxml/NfxmlGetByViagemSimplificado?idViagem=96"_s
            << u"\"dtentradaportaria\":\"2026-03-04T10:00:00.000\""_s;
        QTest::newRow("a plate not on the trip") << QByteArray("PUT") << entry + u"95"_s << QString() << 400
                                                 << u"Placa não encontrada na viagem"_s << QString() << QString();
        QTest::newRow("a driver") << QByteArray("GET") << u"/recebimentoread/api/Motorista/MotoristaById?id=231"_s
                                  << QString() << 200 << u"Carlos Pereira"_s << QString() << QString();

        // Gate control: gate events of a scheduled plate at a geo-referenced gate, and a wagon refused once.
        // The moment after the arguments: its "%3A" is no place marker.
        const QString evento
            = u"/agendamento/api/OcrAutomatico/GateInOutCargaSolta?placa=%1&gateInOut=%2&idgeorreferenciamento=%3"_s;
        const QString momento = u"&dataGateInOut=2026-03-05T09%3A00%3A00.000"_s;
        // gateInOut is 0 for the way in and 1 for the way out. The gate's id is stored with the
        // passage, which the lookup shows for this row; the next row shows the moment of the exit
        // instead.
        QTest::newRow("a gate-in at a gate")
            << QByteArray("PUT") << evento.arg(u"GTE7A77"_s).arg(0).arg(6) + momento << QString() << 200 << u"OK"_s
            << passages + u"703"_s << u"\"idgeorreferenciamentogatein\":6"_s;
        QTest::newRow("a gate-out at a gate")
            << QByteArray("PUT") << evento.arg(u"GTE8B88"_s).arg(1).arg(7) + momento << QString() << 200 << u"OK"_s
            << passages + u"704"_s << u"\"horasaida\":\"2026-03-05T09:00:00.000\""_s;
        // GTE8B88 has already gone in according to the seed. That is what lets it go out in the
        // row above and what makes another gate-in fail here.
        QTest::newRow("a second gate-in")
            << QByteArray("PUT") << evento.arg(u"GTE8B88"_s).arg(0).arg(6) + momento << QString() << 400
            << u"Veículo já possui Gate In"_s << QString() << QString();
        QTest::newRow("an unknown gate") << QByteArray("PUT") << evento.arg(u"GTE7A77"_s).arg(0).arg(99) + momento
                                         << QString() << 400 << u"Gate não encontrado"_s << QString() << QString();
        QTest::newRow("a gate event without a schedule")
            << QByteArray("PUT") << evento.arg(QString()).arg(0).arg(0) + momento << QString() << 400
            << u"Agendamento não encontrado para a placa"_s << QString() << QString();
        QTest::newRow("a break-bulk schedule")
            << QByteArray("GET")
            << u"/agendamento/api/AgendamentoVeiculo/agendamentoVeiculoCargaSoltaGetByParams?placa=GTE7A77"
               u"&documento=3526041234567800019055001000009701100009701"_s
            << QString() << 200 << u"\"id\":703"_s << QString() << QString();
        QTest::newRow("a schedule's person") << QByteArray("GET") << u"/agendamento/api/Pessoa/pessoaGetById41"_s
                                             << QString() << 200 << u"Renata Dias"_s << QString() << QString();
        const QString vagao = u"/recebimentocrud/api/Nfxml/RegistrarDataEntradaPortariaNfxml?dataEntradaPortaria="
                              u"2026-03-05T10%3A00%3A00.000&placa=GVG7102&force=false&idViagem=100"_s;
        // Only the first attempt is tested: each row runs on a new sandbox, so the refusal is
        // always the one met here.
        QTest::newRow("a wagon refused once") << QByteArray("PUT") << vagao << QString() << 400
                                              << u"Vagão GVG7102 ainda na balança"_s << QString() << QString();
    }

    // Sends the row's request with its own verb, then asks the optional lookup, always with GET,
    // on the same sandbox. The body is handed to QVERIFY2 so that a failed search prints the reply
    // it searched.
    void gate()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, target);
        QFETCH(QString, body);
        QFETCH(int, status);
        QFETCH(QString, reply);
        QFETCH(QString, then);
        QFETCH(QString, shows);

        Sandbox box(seed());
        const ScriptedReply answer = call(box, method.toStdString(), target.toStdString(), body.toStdString());
        QCOMPARE(answer.status, status);
        QVERIFY2(QString::fromStdString(answer.body).contains(reply), answer.body.c_str());
        if (!then.isEmpty()) {
            const ScriptedReply after = call(box, "GET", then.toStdString());
            QVERIFY2(QString::fromStdString(after.body).contains(shows), after.body.c_str());
        }
    }

    // Import exits: the full invoice list, the units of an import invoice beside a return invoice's collected
    // codes, the bays and first-level sub-bays stocking a product, and which exits are taken.
    void importExitLookups_data()
    {
        // Ids and codes share one column of strings, so lists of invoices, bays, sub-bays and
        // units can go through the same test.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("sent"); // ids, or codes for units

        const QString read = u"/recebimentoread/api/NotaFiscalManual"_s;
        QTest::newRow("every manual invoice")
            << read << QStringList{u"9601"_s, u"9602"_s, u"9603"_s, u"9604"_s, u"9605"_s};
        // The same route means two things. For an import invoice it lists the invoice's units; for
        // a return invoice, as in the next row, it lists the codes collected so far.
        QTest::newRow("units of an import invoice")
            << read + u"/NotaFiscalGetUnitByIdNota?idNota=9601"_s
            << QStringList{u"SBXI000001"_s, u"SBXI000002"_s, u"SBXI000003"_s, u"SBXI000004"_s};
        QTest::newRow("collected codes of a return invoice")
            << read + u"/NotaFiscalGetUnitByIdNota?idNota=9101"_s << QStringList{u"SBXD000001"_s};
        const QString cadastro = u"/cadastroread/api"_s;
        QTest::newRow("bays stocking coils")
            << cadastro + u"/Bloco/BlocosPossuiProdutoEstoque?idProduto=301"_s << QStringList{u"40"_s, u"41"_s};
        QTest::newRow("bays stocking pulp")
            << cadastro + u"/Bloco/BlocosPossuiProdutoEstoque?idProduto=302"_s << QStringList{u"40"_s};
        QTest::newRow("bays stocking nothing")
            << cadastro + u"/Bloco/BlocosPossuiProdutoEstoque?idProduto=0"_s << QStringList();
        // Only first-level sub-bays are listed: coils give 401 and pulp gives 402. The nested 4011
        // is not offered by this lookup, although importExits_data has an exit from it accepted.
        QTest::newRow("sub-bays of bay 40 stocking coils")
            << cadastro + u"/SubBloco/SubVaoByBlocoByProduto?idVao=40&idProduto=301"_s << QStringList{u"401"_s};
        QTest::newRow("sub-bays of bay 40 stocking pulp")
            << cadastro + u"/SubBloco/SubVaoByBlocoByProduto?idVao=40&idProduto=302"_s << QStringList{u"402"_s};
    }

    // Asks the row's route and compares the ids or codes found, in the order in which they were
    // sent.
    void importExitLookups()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, sent);

        Sandbox box(seed());
        const ScriptedReply reply = call(box, "GET", target.toStdString());
        QCOMPARE(reply.status, 200);
        QStringList got;
        for (const Json &entry : Json::parse(reply.body)) {
            // Three shapes are told apart by their keys: units are known by codigobarra, some
            // entries wrap their data in item, and the rest carry the id at the top. The order of
            // the checks makes the code win where both are present.
            if (entry.contains("codigobarra"))
                got << QString::fromStdString(entry.at("codigobarra").get<std::string>());
            else
                got << QString::number((entry.contains("item") ? entry.at("item") : entry).at("id").get<qint64>());
        }
        QCOMPARE(got, sent);
    }

    void importExits_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("answer");

        // One text covers three causes below: the invoice is no import, it never came through the
        // gate, or it is already out. The client therefore cannot tell them apart, and the rows
        // differ only by the invoice.
        const QString naoEncontrada = u"Nota fiscal de importação não encontrada no terminal"_s;
        // Bay and sub-bay have to fit together at any depth used here: 4011 is nested and still
        // counts as part of bay 40. In the row for another bay, 401 is refused under bay 41
        // although it exists.
        QTest::newRow("a nested sub-bay of the bay")
            << u"idnfxml=9601&idvao=40&idsubvao=4011&usuario=Ana"_s << 200 << u"OK"_s;
        QTest::newRow("a first-level sub-bay") << u"idnfxml=9602&idvao=40&idsubvao=402&usuario=Ana"_s << 200 << u"OK"_s;
        QTest::newRow("a sub-bay of another bay")
            << u"idnfxml=9601&idvao=41&idsubvao=401&usuario=Ana"_s << 400 << u"SubVão não pertence ao Vão"_s;
        // Invoice 9602 is accepted from sub-bay 402 above and refused from 401 here, in the same
        // bay. The sub-bay has to stock the product of the invoice, not just belong to the bay.
        QTest::newRow("a sub-bay without the invoice's product")
            << u"idnfxml=9602&idvao=40&idsubvao=401&usuario=Ana"_s << 400 << u"SubVão sem saldo do produto da nota"_s;
        QTest::newRow("not an import invoice")
            << u"idnfxml=9603&idvao=40&idsubvao=401&usuario=Ana"_s << 400 << naoEncontrada;
        QTest::newRow("never through the gate")
            << u"idnfxml=9604&idvao=40&idsubvao=401&usuario=Ana"_s << 400 << naoEncontrada;
        QTest::newRow("already out") << u"idnfxml=9605&idvao=40&idsubvao=401&usuario=Ana"_s << 400 << naoEncontrada;
        // The parameter is present but empty, and that counts as missing.
        QTest::newRow("no user") << u"idnfxml=9601&idvao=40&idsubvao=401&usuario="_s << 400
                                 << u"Parâmetro usuario obrigatório"_s;
    }

    // Builds the request from the row's query alone; the parameters travel in the address and
    // there is no body. The whole answer has to match, not a part of it.
    void importExits()
    {
        QFETCH(QString, query);
        QFETCH(int, status);
        QFETCH(QString, answer);

        Sandbox box(seed());
        const ScriptedReply reply
            = call(box, "PUT", "/recebimentocrud/api/SaidaImportacao/SaidaImportacao?" + query.toStdString());
        QCOMPARE(reply.status, status);
        QCOMPARE(QString::fromStdString(reply.body), answer);
    }

    // The import voyages page by page and by search; a consignment's invoice holds what was discharged of it
    // (one without an invoice gets one at its first discharge), more than is left is refused, and the
    // registration marks the consignment "S".
    void importDischargeKeepsTheBalance()
    {
        Sandbox box(seed());
        const std::string planejador = "/planejador/api/Importacao/";
        // The paged routes answer an object whose items hold the page, so the ids are taken from
        // there. Using at() makes a missing key throw instead of passing as an empty page.
        const auto ids = [](const Json &page) {
            std::vector<std::int64_t> found;
            for (const Json &item : page.at("items"))
                found.push_back(item.at("id").get<std::int64_t>());
            return found;
        };
        const auto viagens = [&](const std::string &query) {
            return ids(json(call(box, "GET", planejador + "CadastroViagemImportacaoGetLazyLoad?" + query)));
        };
        // Pages count from 1. Ten voyages on the first page and two on the second make twelve in
        // the seed, and the search then narrows them to one.
        QCOMPARE(viagens("index=1&size=10&search=").size(), size_t(10));
        QCOMPARE(viagens("index=2&size=10&search=").size(), size_t(2));
        QCOMPARE(viagens("index=1&size=10&search=cabo"), std::vector<std::int64_t>{803});
        QCOMPARE(
            ids(json(call(box, "GET",
                          planejador
                              + "CadastroRemessaImportacaoGetByFiltro?idcadastroViagem=803&input=&size=10&pagina=1"))),
            (std::vector<std::int64_t>{8301, 8302, 8303, 8304}));

        // Gives the number of units on the consignment's invoice, or -1 when it has no invoice
        // yet. The consignment's id is used in the place of the access key, and 404 is the sign
        // that no invoice exists.
        const auto associadas = [&](int remessa) {
            const ScriptedReply reply = call(
                box, "GET", "/recebimentoread/api/Nfxml/GetNfxmlByDANFEComUnits?danfe=" + std::to_string(remessa));
            return reply.status == 200 ? json(reply).at("quantidadE_UNITS_ASSOCIADAS").get<std::int64_t>() : -1;
        };
        // Joins status and body into one string, so one comparison covers both and a failure
        // prints both.
        const auto desembarcar = [&](int remessa, int subvao, int quantidade) {
            const Json corpo{{"idvao", 40},
                             {"idsubvao", subvao},
                             {"idremessaplanner", remessa},
                             {"quantidade", quantidade},
                             {"placaveiculo", "RIO2A18"},
                             {"placacarreta", "SPT3B45"},
                             {"usuario", "Operador Sandbox"}};
            const ScriptedReply reply
                = call(box, "POST", "/recebimentocrud/api/Desembarque/DesembarqueImportacao", corpo.dump());
            return std::to_string(reply.status) + " " + reply.body;
        };
        // Consignment 8301 starts with 80 discharged. A request for 41 is refused and one for 40
        // is accepted, which brings the invoice to 120, so exactly 40 were left. The refused
        // requests in between must not use up any of that balance.
        QCOMPARE(associadas(8301), 80);
        QCOMPARE(associadas(8302), -1);
        QCOMPARE(desembarcar(8301, 401, 41), "400 Quantidade excede o saldo da remessa");
        QCOMPARE(desembarcar(8301, 411, 10), "400 SubVão 411 não pertence ao vão 40");
        QCOMPARE(desembarcar(8301, 401, 40), "200 OK");
        QCOMPARE(associadas(8301), 120);
        // This consignment had no invoice a moment ago. Its first discharge creates one, and the
        // lookup goes from -1 to the 12 units just discharged.
        QCOMPARE(desembarcar(8302, 402, 12), "200 OK");
        QCOMPARE(associadas(8302), 12);

        const ScriptedReply registro = call(box, "POST", planejador + "RegistraDescarga/8301/true");
        QCOMPARE(registro.status, 200);
        QCOMPARE(registro.body, std::string("OK"));
        // The registration itself answers only OK, so the mark is read from the consignment list,
        // narrowed to this id by the input parameter.
        const Json remessas = json(
            call(box, "GET",
                 planejador + "CadastroRemessaImportacaoGetByFiltro?idcadastroViagem=803&input=8301&size=10&pagina=1"));
        QCOMPARE(remessas.at("items").at(0).at("descargaimportacao").get<std::string>(), std::string("S"));
        QCOMPARE(call(box, "POST", planejador + "RegistraDescarga/9999/true").status, 404);
    }

    // A unit is validated for its container (refused: the seed's code, or one stuffed into another container);
    // a stuffing replaces the container's list unless N4 refuses a code of it, and an un-stuffing empties it.
    void stuffingKeepsTheContainersUnits()
    {
        Sandbox box(seed());
        const std::string armazem = "/armazemread/api/";
        // Returns the list as JSON text, so the comparisons below cover content, order and the
        // keys present.
        const auto units = [&](int item) {
            return json(call(box, "GET",
                             armazem + "Booking/GetUnitsByBookingItem?idBookingItem=" + std::to_string(item)))
                .dump();
        };
        const auto validar = [&](const std::string &codigo, int item) {
            const ScriptedReply reply
                = call(box, "GET",
                       armazem + "BookingItem/ValidarUnit?codigobarra=" + codigo
                           + "&idBooking=501&idBookingItem=" + std::to_string(item) + "&usuario=operador");
            return std::to_string(reply.status) + " " + reply.body;
        };
        // The text in front is put together from adjacent literals before the codes are appended,
        // so codigos must be a complete JSON array. The seal has a space at each end on purpose; a
        // later check looks for both.
        const auto estufar = [&](const std::string &codigos) {
            const ScriptedReply reply = call(box, "POST", armazem + "BookingItem/EfetuarEstufagem?usuario=operador",
                                             R"({"idBooking":501,"idContainer":7101,"idRemessa":0,"tara":0,)"
                                             R"("retiradavazio":3,"lacreExportacao":" SL-1 ","unitsCodigoBarra":)"
                                                 + codigos + "}");
            return std::to_string(reply.status) + " " + reply.body;
        };

        QCOMPARE(
            json(call(box, "GET", armazem + "BookingItem/GetContainersPorNomeBooking?nomebooking=BK-2024-002")).size(),
            size_t(2));
        QCOMPARE(units(9102),
                 R"([{"codigobarra":"EST0000001"},{"codigobarra":"EST0000002"},{"codigobarra":"EST0000003"}])");
        QCOMPARE(validar("EST0000004", 9101), "200 OK");
        QCOMPARE(validar("EST0000098", 9101), "400 Unit bloqueada para embarque");
        // This unit is in the seed's list for the other booking item, and the refusal names the
        // container that holds it. The one before it is refused for itself, whatever the
        // container.
        QCOMPARE(validar("EST0000002", 9101), "400 Unit já estufada no container MSCU7654321");
        // One refused code turns down the whole stuffing. EST0000004 would be accepted alone, but
        // the list read next is still empty; sent without the bad code, it is stored.
        QCOMPARE(estufar(R"(["EST0000004","EST0000099"])"), "400 N4 Response: unit EST0000099 on hold in N4");
        QCOMPARE(units(9101), "[]");
        QCOMPARE(estufar(R"(["EST0000004"])"), "200 OK");
        QCOMPARE(units(9101), R"([{"codigobarra":"EST0000004"}])");
        // The stuffing also changes the container's own data. The seal comes back with its spaces
        // untouched, so the sandbox does not trim what the client sends.
        const Json containers
            = json(call(box, "GET", armazem + "BookingItem/GetContainersPorNomeBooking?nomebooking=BK-2024-001"));
        QCOMPARE(containers.at(0).at("lacreexportacao").get<std::string>(), " SL-1 ");
        QCOMPARE(containers.at(0).at("retiradavazio").get<int>(), 3);
        // Un-stuffing container 7102 empties booking item 9102, which held the three units seen at
        // the start. The request names no units, as the whole list goes.
        const ScriptedReply desestufada = call(
            box, "PUT", armazem + "BookingItem/EfetuarDesestufagem?idBooking=501&idContainer=7102&usuario=operador");
        QCOMPARE(desestufada.body, "OK");
        QCOMPARE(units(9102), "[]");
    }

    // Every key is asked for; the seed's refused code gets its own text.
    void damageReports_data()
    {
        QTest::addColumn<QString>("codigo");
        // Names a key to be cut out of the finished request; an empty value leaves the request
        // whole.
        QTest::addColumn<QString>("semChave");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resposta");

        QTest::newRow("accepted") << u"SBXAVR0001"_s << QString() << 200 << u"OK"_s;
        QTest::newRow("refused code") << u"SBXAVR0009"_s << QString() << 400
                                      << u"Unit SBXAVR0009 não encontrada no pátio"_s;
        QTest::newRow("no code") << QString() << QString() << 400 << u"Unit não informada"_s;
        QTest::newRow("a key left out") << u"SBXAVR0001"_s << u"observacao"_s << 400 << u"campo observacao ausente"_s;
    }

    // The request is written by the client's own record and only then cut down, so that the row's
    // missing key is the one difference from what the client sends. Status and full text of the
    // answer are compared.
    void damageReports()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, semChave);
        QFETCH(int, status);
        QFETCH(QString, resposta);

        AvariaUnit avaria;
        avaria.codigobarraunit = codigo;
        avaria.usuario = u"Operador Sandbox"_s;
        avaria.dtavaria = u"2026-03-05T10:00:00.000"_s;
        Json corpo = Json::parse(avaria.toJson().toStdString());
        if (!semChave.isEmpty())
            corpo.erase(semChave.toStdString());
        Sandbox box(seed());
        const ScriptedReply reply
            = call(box, "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitAvaria", corpo.dump());
        QCOMPARE(reply.status, status);
        QCOMPARE(QString::fromStdString(reply.body), resposta);
    }

    // Break-bulk damage reports: accepted within the origin sub-bay's balance (which then drops), refused by
    // the seed's full damage sub-bay or above the balance.
    void breakBulkDamageReports_data()
    {
        QTest::addColumn<qint64>("idsubvaodestino");
        QTest::addColumn<qint64>("quantidade");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<qint64>("saldo"); // of the origin sub-bay afterwards

        // The origin sub-bay starts with 8. Reporting 3 leaves 5; reporting all 8 empties it, and
        // it then drops out of the list, which the test writes as -1 and not as 0.
        QTest::newRow("accepted") << qint64(1961) << qint64(3) << 200 << u"OK"_s << qint64(5);
        QTest::newRow("the whole balance") << qint64(1961) << qint64(8) << 200 << u"OK"_s << qint64(-1);
        QTest::newRow("a full damage sub-bay")
            << qint64(1962) << qint64(3) << 400 << u"Subquadra 196-B lotada: escolha outra subquadra de avaria"_s
            << qint64(8);
        // Nine is one more than the balance, and the 8 remains afterwards. The row before is also
        // refused with 8 left, although its quantity would fit, because the destination is full.
        QTest::newRow("above the balance")
            << qint64(1961) << qint64(9) << 400 << u"Quantidade inválida para o saldo da subquadra"_s << qint64(8);
    }

    // Reports damage from sub-bay 1711 to the row's destination, then asks which sub-bays of bay
    // 171 still hold cargo. That second answer gives the balance, so the drop is seen through the
    // route a client would use.
    void breakBulkDamageReports()
    {
        QFETCH(qint64, idsubvaodestino);
        QFETCH(qint64, quantidade);
        QFETCH(int, status);
        QFETCH(QString, resposta);
        QFETCH(qint64, saldo);

        // The named initialisers must keep the order in which the record declares its fields; C++
        // does not allow another order. Fields not named here keep their default.
        const DromikAvariaUnitCargaSolta avaria{.idvaoOrigem = 171,
                                                .idnaoconformidade = 1,
                                                .idresponsavelavaria = 1,
                                                .idsubvaoorigem = 1711,
                                                .idvaodestino = 196,
                                                .usuario = u"Operador Sandbox"_s,
                                                .dtavaria = u"2026-03-05T10:00:00.000"_s,
                                                .idsubvaodestino = idsubvaodestino,
                                                .quantidadeavariada = quantidade,
                                                .idtiponivelavaria = 1};
        Sandbox box(seed());
        const ScriptedReply reply = call(box, "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarAvariaCargaSolta",
                                         avaria.toJson().toStdString());
        QCOMPARE(reply.status, status);
        QCOMPARE(QString::fromStdString(reply.body), resposta);
        // A sub-bay emptied is no longer offered.
        const Json subvaos
            = Json::parse(call(box, "GET", "/cadastroread/api/SubBloco/SubVaoPossuiCargaByVao?idVao=171").body);
        // The list is checked for being empty first, because front() on an empty one is not
        // allowed.
        QCOMPARE(subvaos.empty() ? qint64(-1) : subvaos.front().at("qtdcarga").get<qint64>(), saldo);
    }

    // Stock counts: the products of a block or of a section (the block's own without one), the sections of a
    // block, and the counts, which must carry every key, a product and a section as their endpoint wants.
    void stockCounts_data()
    {
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resposta"); // a list as the ids it holds

        const QString porBloco = u"/cadastroread/api/Produto/ProdutoGetByIdBloco?idBloco="_s;
        const QString porQuadra = u"/cadastroread/api/Produto/ProdutoGetByIdBlocoIdQuadra?idBloco=84&idQuadra="_s;
        const QString contar = u"/cadastrocrud/api/Inventario"_s;
        const QString contarQuadra = u"/cadastrocrud/api/Inventario/InventarioBlocoQuadraAdd"_s;
        // The section is passed as text so that a row can send null as well as a number. Parsing
        // and dumping the pieces stops at once if they don't form valid JSON. The deviation is the
        // book count less the physical one: 10 - 12 = -2.
        const auto corpo = [](const char *idquadra, int idproduto) {
            return QString::fromStdString(
                Json::parse(std::string(R"({"idbloco":84,"idquadra":)") + idquadra + R"(,"idproduto":)"
                            + std::to_string(idproduto)
                            + R"(,"qtdsistematica":10,"qtdfisica":12,"desvio":-2,"observacao":"","usuario":"Ana"})")
                    .dump());
        };

        QTest::newRow("products of a block") << u"GET"_s << porBloco + u"84"_s << QString() << 200 << u"841,842,843"_s;
        QTest::newRow("products of no block") << u"GET"_s << porBloco + u"0"_s << QString() << 200 << QString();
        QTest::newRow("sections of a block") << u"GET"_s << u"/cadastroread/api/Quadra/GetByBlocoAutomacao?idBloco=84"_s
                                             << QString() << 200 << u"8401,8402"_s;
        // Section 8402 holds a single product of the three. Section 0 in the next row means no
        // section, and the answer is the block's full list again.
        QTest::newRow("products of a section") << u"GET"_s << porQuadra + u"8402"_s << QString() << 200 << u"841"_s;
        QTest::newRow("products of section 0")
            << u"GET"_s << porQuadra + u"0"_s << QString() << 200 << u"841,842,843"_s;
        QTest::newRow("a block count") << u"POST"_s << contar << corpo("null", 841) << 200 << u"OK"_s;
        // Product 843 is listed for the block like the others; only the count of it is refused,
        // with its own text.
        QTest::newRow("a refused product")
            << u"POST"_s << contar << corpo("null", 843) << 400 << u"Produto bloqueado para inventário"_s;
        QTest::newRow("no product") << u"POST"_s << contar << corpo("null", 0) << 400 << u"Produto não informado"_s;
        // The two endpoints want the section differently. The plain count above is accepted with
        // null, while this one accepts 0 for none chosen and refuses null as an invalid field.
        QTest::newRow("a section count, none chosen") << u"POST"_s << contarQuadra << corpo("0", 841) << 200 << u"OK"_s;
        QTest::newRow("a section count without its section")
            << u"POST"_s << contarQuadra << corpo("null", 841) << 400 << u"campo idquadra inválido"_s;
    }

    // Serves lookups and counts alike. A count is a POST with a plain text answer, compared as it
    // is; a lookup is a list that is reduced to its ids.
    void stockCounts()
    {
        QFETCH(QString, metodo);
        QFETCH(QString, alvo);
        QFETCH(QString, corpo);
        QFETCH(int, status);
        QFETCH(QString, resposta);

        Sandbox box(seed());
        const ScriptedReply reply = call(box, metodo.toStdString(), alvo.toStdString(), corpo.toStdString());
        QCOMPARE(reply.status, status);
        if (metodo == u"POST") {
            QCOMPARE(QString::fromStdString(reply.body), resposta);
            return;
        }
        QStringList ids;
        // Products carry their id under idproduto and sections under id, so the second is the
        // fallback of the first. An entry with neither shows up as 0 and fails the comparison.
        for (const Json &item : json(reply))
            ids << QString::number(item.value("idproduto", item.value("id", std::int64_t(0))));
        QCOMPARE(ids.join(u','), resposta);
    }

    // Labour: a worker in use corrected and removed by id, read back with the client's record; the history of a
    // range of days holds the earlier requests and those still in use.
    void labourCorrectionsAndHistory()
    {
        Sandbox box(seed());
        const std::string lista = "/relatorios/api/SolicitacaoMaoDeObra";
        // The ids pass through the client's record before they are compared, so an entry the
        // record cannot read would show here as well.
        const auto ids = [&box](const std::string &alvo) {
            QStringList achados;
            for (const Json &item : json(call(box, "GET", alvo)))
                achados << QString::number(ColaboradorMaoDeObra::fromMap(item).id);
            return achados.join(u',');
        };
        QCOMPARE(ids(lista), u"101,102,103"_s);

        const Json novo{{"startAt", "2026-03-05T06:00"}, {"endAt", "2026-03-05T14:00"}};
        // Worker 102 is corrected by id and then read at position 1 of the list, so the correction
        // must not move the entry. The end is compared as a date and time, independent of how the
        // sandbox writes it.
        QCOMPARE(call(box, "PUT", lista + "/102", novo.dump()).body, "OK");
        const Json corrigido = json(call(box, "GET", lista)).at(1);
        QCOMPARE(ColaboradorMaoDeObra::fromMap(corrigido).dtfim->toQDateTime(),
                 QDateTime(QDate(2026, 3, 5), QTime(14, 0)));
        // An unknown worker gets 404, while a body without endAt gets 400. Leaving the key out is
        // not the same as sending null, which is accepted just below.
        QCOMPARE(call(box, "PUT", lista + "/999", novo.dump()).status, 404);
        QCOMPARE(call(box, "PUT", lista + "/101", R"({"startAt":"2026-03-05T06:00"})").status, 400);
        // A null end keeps the worker on duty: read back without an end.
        QCOMPARE(call(box, "PUT", lista + "/101", R"({"startAt":"2026-03-05T06:00","endAt":null})").body, "OK");
        QCOMPARE(ColaboradorMaoDeObra::fromMap(json(call(box, "GET", lista)).at(0)).dtfim, IsoDateTime());

        // A removed worker leaves the list and a second removal gets 404, so unlike the logout
        // this step cannot be repeated.
        QCOMPARE(call(box, "DELETE", lista + "/103").body, "OK");
        QCOMPARE(ids(lista), u"101,102"_s);
        QCOMPARE(call(box, "DELETE", lista + "/103").status, 404);

        // The reports' seeded lines of the same days follow the requests.
        QCOMPARE(ids(lista + "/getAllRange?dtInicial=2026-03-03&dtFinal=2026-03-04"), u"92,93,94,501,502,505"_s);
        // The text is cut to its first seven characters, the length of "101,102", because other
        // entries follow. Worker 103 was removed above and is not expected among the first ones.
        QCOMPARE(ids(lista + "/getAllRange?dtInicial=2026-03-05&dtFinal=2026-03-05").left(7), u"101,102"_s);
        // Both ends of the range are required; a missing last day gets 400 and no open range.
        QCOMPARE(call(box, "GET", lista + "/getAllRange?dtInicial=2026-03-05").status, 400);
    }

    // The shift dispatch list narrowed by day, shift or no shift, and vessel, read with the client's records; a
    // refused day fails with its text.
    void dispatchShiftLists_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        // The column has two uses: the ids of the dispatches when the status is 200, and the
        // refusal's text otherwise.
        QTest::addColumn<QString>("despachos"); // the ids listed, or the refusal's text
        QTest::addColumn<QString>("caminhoes"); // truck:dispatches:units, in order

        const QString dia = u"dia=2026-12-15"_s;
        // PT-01:2:10 means two dispatches with ten units together for truck PT-01. With 1 and 4
        // for the second truck, the totals of the list have to be 3 dispatches and 14 units.
        QTest::newRow("a shift, all vessels")
            << dia + u"&idTurno=1"_s << 200 << u"7001,7002,7003"_s << u"PT-01:2:10,ABC1D23:1:4"_s;
        // The trucks are totalled over what is left after the filter: PT-01 falls from two
        // dispatches with ten units to one with six, and the other truck disappears.
        QTest::newRow("a shift and a vessel")
            << dia + u"&idTurno=1&idEmbarque=601"_s << 200 << u"7003"_s << u"PT-01:1:6"_s;
        QTest::newRow("no shift") << dia + u"&semTurno=true"_s << 200 << u"7005"_s << u"PT-02:1:3"_s;
        // Without a shift the day is whole: the three dispatches of shift 1, the one without a
        // shift and 7004, which neither of those filters shows.
        QTest::newRow("the whole day") << dia << 200 << u"7001,7002,7003,7004,7005"_s
                                       << u"PT-01:2:10,ABC1D23:1:4,XYZ9K88:1:5,PT-02:1:3"_s;
        QTest::newRow("another day") << u"dia=2026-12-14&idTurno=1"_s << 200 << u"6990"_s << u"PT-02:1:2"_s;
        // Filters that match nothing give 200 with empty lists; only the refused or the missing
        // day gives 400.
        QTest::newRow("nothing") << dia + u"&semTurno=true&idEmbarque=601"_s << 200 << QString() << QString();
        QTest::newRow("a refused day") << u"dia=2026-12-13&idTurno=1"_s << 400
                                       << u"Turno em fechamento: tente mais tarde"_s << QString();
        QTest::newRow("no day") << u"idTurno=1"_s << 400 << u"Parâmetro dia obrigatório"_s << QString();
    }

    // Reads the shifts first and then the row's dispatch list. The totals sent by the sandbox are
    // compared with sums made here from the single lines, so the two cannot drift apart.
    void dispatchShiftLists()
    {
        QFETCH(QString, query);
        QFETCH(int, status);
        QFETCH(QString, despachos);
        QFETCH(QString, caminhoes);

        Sandbox box(seed());
        const TurnosDespacho turnos
            = TurnosDespacho::fromJson(call(box, "GET", "/embarquecrud/api/Despacho/Turnos", "").body);
        QCOMPARE(turnos.idturnoatual, 1);
        QCOMPARE(turnos.turnos.size(), 3);
        QVERIFY(turnos.turnos.at(0).ativo);
        QVERIFY(!turnos.turnos.at(2).ativo);

        const ScriptedReply reply = call(box, "GET", "/embarquecrud/api/Despacho/Turno?" + query.toStdString(), "");
        QCOMPARE(reply.status, status);
        if (status != 200) {
            QCOMPARE(QString::fromStdString(reply.body), despachos);
            return;
        }
        const ListaTurnoDespacho lista = ListaTurnoDespacho::fromJson(reply.body);
        QStringList ids;
        qint64 units = 0;
        for (const LinhaTurnoDespacho &l : lista.linhas) {
            ids << QString::number(l.iddespacho);
            units += l.qtdunit;
            // Among the dispatches of these rows only 7002 is marked as out of sequence. The
            // comparison runs for each line, so a mark on another one fails as well.
            QCOMPARE(l.forasequencia, l.iddespacho == 7002);
        }
        QStringList totais;
        for (const TotalCaminhaoTurno &t : lista.caminhoes)
            totais << u"%1:%2:%3"_s.arg(t.numerocaminhao).arg(t.despachos).arg(t.units);
        QCOMPARE(ids.join(u','), despachos);
        QCOMPARE(totais.join(u','), caminhoes);
        // The expected figures are counted from the lines just read and not written into the rows,
        // so a new row needs no totals of its own.
        QCOMPARE(lista.totaldespachos, qint64(ids.size()));
        QCOMPARE(lista.totalunits, units);
    }

    // Sub-bay transfers walk the units between sub-bays: the invoices of a sub-bay and the destinations of an
    // invoice follow them, and a transfer with nothing to move is refused with its text.
    void subBayTransfersMoveUnits()
    {
        Sandbox box(seed());
        // Gives the invoices that have units in a sub-bay, in the order sent. Called before and
        // after a transfer it shows what moved.
        const auto notas = [&box](int idsubbloco) {
            QList<qint64> ids;
            const ScriptedReply reply
                = call(box, "GET",
                       "/cadastroread/api/SubBloco/BlocosSubBlocosGetNotasByIdSubbloco?idsubbloco="
                           + std::to_string(idsubbloco));
            for (const Nfxml &nf : record::listFromJsonText<Nfxml>(reply.body))
                ids << nf.id;
            return ids;
        };
        // The route is passed as it is spelled at the call, and the spellings differ: the transfer
        // by invoice is written Transferir, the other two Tranferir. Correcting one of them here
        // would miss the route.
        const auto transferir = [&box](const std::string &rota, const Json &corpo) {
            const ScriptedReply reply
                = call(box, "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/" + rota, corpo.dump());
            return std::to_string(reply.status) + " " + reply.body;
        };
        const auto destinos = [&box](int idbloco, int idnfxml) {
            return json(call(box, "GET",
                             "/cadastroread/api/SubBloco/BlocosSubBlocosGetSubBlocos?idblocodestino="
                                 + std::to_string(idbloco) + "&idnfxml=" + std::to_string(idnfxml)));
        };

        QVERIFY(json(call(box, "GET", "/cadastroread/api/Bloco/GetTodos")).dump().find("Vão 56 - Armazém 5")
                != std::string::npos);
        QCOMPARE(json(call(box, "GET", "/cadastroread/api/SubBloco/SubBlocoGetByIdSubBloco?idSubBloco=561")).size(),
                 size_t(2));
        QCOMPARE(notas(5611), (QList<qint64>{9561, 9562}));
        // For this invoice bay 57 offers one destination, 572, and bay 56 offers none. The
        // transfer that follows uses the destination offered.
        QCOMPARE(destinos(57, 9561).size(), size_t(1));
        QCOMPARE(destinos(57, 9561).at(0).at("idsubbloco").get<int>(), 572);
        QVERIFY(destinos(56, 9561).empty());

        const Json nf{{"idnfxml", 9561}, {"idsubblocoorigem", 5611}, {"idsubblocodestino", 572}};
        // The invoice leaves one sub-bay and appears in the other, so its units are moved and not
        // copied. That is why the same transfer sent again finds nothing in the origin and is
        // refused.
        QCOMPARE(transferir("TransferirUnitsByNotaFiscalSubBloco", nf), std::string("200 OK"));
        QCOMPARE(notas(5611), QList<qint64>{9562});
        QCOMPARE(notas(572), QList<qint64>{9561});
        QCOMPARE(transferir("TransferirUnitsByNotaFiscalSubBloco", nf),
                 std::string("400 Nenhuma unit da nota no subvão de origem"));

        QCOMPARE(
            transferir("TranferirUnitSubBloco", Json{{"codigobarraunit", "SBXT000005"}, {"idsubblocodestino", 571}}),
            std::string("200 OK"));
        QCOMPARE(
            transferir("TranferirUnitSubBloco", Json{{"codigobarraunit", "SBX0000999"}, {"idsubblocodestino", 571}}),
            std::string("400 Unit não encontrada"));
        // This refusal needs sub-bay 562 to be still empty, so it has to come before the last
        // transfer, which fills 562.
        QCOMPARE(transferir("TranferirUnitsSubBloco", Json{{"idsubblocoorigem", 562}, {"idsubblocodestino", 571}}),
                 std::string("400 Nenhuma unit no subvão de origem"));
        QCOMPARE(transferir("TranferirUnitsSubBloco", Json{{"idsubblocoorigem", 5611}, {"idsubblocodestino", 0}}),
                 std::string("400 SubVão de destino não informado"));
        // Moves what is left in the origin, which was invoice 9562 alone. Afterwards the origin
        // has no invoice and the destination has exactly that one.
        QCOMPARE(transferir("TranferirUnitsSubBloco", Json{{"idsubblocoorigem", 5611}, {"idsubblocodestino", 562}}),
                 std::string("200 OK"));
        QVERIFY(notas(5611).isEmpty());
        QCOMPARE(notas(562), QList<qint64>{9562});
    }

    // Every request here carries an empty JSON object, whatever the verb. The 404 has to be plain
    // text and not JSON, which sets it apart from the lookups that answer JSON.
    void answersOnlyItsRoutes()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, target);

        Sandbox box(seed());
        const ScriptedReply reply = call(box, method.toStdString(), target.toStdString(), "{}");
        QCOMPARE(reply.status, 404);
        QVERIFY(reply.contentType.starts_with("text/plain"));
    }

    // The first column picks the damage done to a copy of the seed, the second is a piece of text
    // that the error has to contain, so that whoever edits the seed can find the entry.
    void refusesABrokenSeed_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("named");

        QTest::newRow("unit of an unknown invoice") << "unit"
                                                    << "SBX0000001";
        QTest::newRow("unit whose invoice id is no number") << "unit id"
                                                            << "SBX0000001";
        QTest::newRow("user of an unknown system") << "user"
                                                   << "operador";
        QTest::newRow("user twice") << "twice"
                                    << "operador";
        QTest::newRow("lot of an unknown block") << "lot block"
                                                 << "lot 12";
        QTest::newRow("lot holding more than its positions") << "lot units"
                                                             << "lot 12";
        QTest::newRow("generic lot naming a product") << "generic product"
                                                      << "lot 14";
        QTest::newRow("lot of an unknown product") << "lot product"
                                                   << "lot 21";
        QTest::newRow("lot twice") << "lot twice"
                                   << "lot 12";
    }

    // Loads the real seed document, breaks one thing in it and expects seedFromJson to refuse it.
    // Only the parsed copy is changed; the file is opened for reading.
    void refusesABrokenSeed()
    {
        QFETCH(QString, change);
        QFETCH(QString, named);

        QFile file(QStringLiteral(DROMIK_SANDBOX_SEED));
        QVERIFY(file.open(QIODevice::ReadOnly));
        Json document = Json::parse(file.readAll().toStdString());
        // The lots are addressed by position and the rows name them by id: position 0 is lot 12, 2
        // is lot 14 and 3 is lot 21. Reordering the seed's lots breaks that link. The last branch
        // has no test of its own and takes any name left over, here the lot entered twice.
        if (change == u"unit")
            document["units"][0]["idnfxml"] = "1";
        else if (change == u"unit id")
            document["units"][0]["idnfxml"] = "9001x";
        else if (change == u"user")
            document["users"][0]["systems"].push_back(99);
        else if (change == u"twice")
            document["users"].push_back(document["users"][0]);
        else if (change == u"lot block")
            document["lots"][0]["idbloco"] = 9;
        else if (change == u"lot units")
            document["lots"][0]["qtdunits"] = document["lots"][0]["qtdposicoes"].get<int>() + 1;
        else if (change == u"generic product")
            document["lots"][2]["idproduto"] = 301;
        else if (change == u"lot product")
            document["lots"][3]["idproduto"] = 999;
        else
            document["lots"].push_back(document["lots"][0]);
        // Only a std::runtime_error counts as a refusal, and its text must name the entry. An
        // exception of another type is not caught here and so does not pass as a proper refusal.
        try {
            (void)sandbox::seedFromJson(document);
            QFAIL("the seed was accepted");
        } catch (const std::runtime_error &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(named), e.what());
        }
        // A seed file that does not exist must fail with the same type of exception, so a caller
        // can handle both cases in one place. This does not depend on the row and is repeated with
        // each.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, (void)sandbox::loadSeed("/nonexistent/seed.json"));
    }

    // The wiring the program uses: the sandbox as the handler of a backend, reached over HTTP.
    void servesThroughTheFakeBackend()
    {
        // The sandbox is declared before the backend because the handler keeps a reference to it.
        // Locals are destroyed in reverse order, so the backend is gone before the sandbox it
        // calls.
        Sandbox box(seed());
        FakeBackend backend;
        backend.setHandler([&box](const RecordedRequest &request) { return box.answer(request); });

        QNetworkAccessManager nam;
        QNetworkRequest request(QUrl(QString::fromStdString(backend.baseUrl() + "/login/api/Login/verificaLogin")));
        request.setRawHeader("Content-type", "application/json");
        request.setRawHeader("accept", "*/*");
        // Qt leaves the deletion of a reply to the caller, hence the unique_ptr. It is declared
        // after the access manager and so is destroyed before it, which avoids deleting the reply
        // twice.
        std::unique_ptr<QNetworkReply> reply(
            nam.post(request, QByteArray::fromStdString(credentials(u"operador"_s, u"operador"_s))));
        // The spy is connected before the event loop runs, so the end of the request cannot be
        // missed. The wait gives up after five seconds and fails the test instead of hanging.
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QVERIFY(RespostaVerificaLoginV3::fromJson(reply->readAll().toStdString()).isCredentialsValid);
    }
    // Sub-bay loading: a sub-bay feeding another shipment refuses a loading by bay; a free one or the
    // sequence's own loads the sequence from the yard and then feeds its shipment; two pairs answer the
    // quantity of each; a sequence without export declaration answers 412.
    void subBayLoadingFollowsTheOccupancy()
    {
        Sandbox box(seed());
        const std::string porVao = "/embarquecrud/api/DromikEmbarqueSubBloco/EmbarcarSubBloco";
        // Builds a loading request for one sub-bay or for two of the same bay; the second pair of
        // keys is present only when a second one is given. The unit list is always empty, since
        // the units come from the sequence.
        const auto pedido = [](int idbloco, int idsubbloco, int item, std::optional<int> segundo = {}) {
            Json body{{"idbloco", idbloco}, {"idsubbloco", idsubbloco}};
            if (segundo) {
                body["idbloco2"] = idbloco;
                body["idsubbloco2"] = *segundo;
            }
            body["iditemembarque"] = item;
            body["usuario"] = "Operador Sandbox";
            body["codigobarraunits"] = Json::array();
            return body.dump();
        };
        QCOMPARE(json(call(box, "GET", "/cadastroread/api/SubBloco/GetOcupacaoByBloco?idBloco=40")).size(), size_t(2));

        // A conflict answers 409 with an object, which holds a code for the program and the
        // shipment that occupies the sub-bay. The successful loading below answers a bare OK
        // instead.
        const ScriptedReply ocupado = call(box, "PUT", porVao, pedido(40, 402, 610));
        QCOMPARE(ocupado.status, 409);
        QVERIFY(json(ocupado)["codigo"] == "SUBVAO_OCUPADO");
        QVERIFY(json(ocupado)["remessa"] == "REM-6202");

        QVERIFY(call(box, "PUT", porVao, pedido(40, 401, 610)).body == "OK");
        QCOMPARE(json(call(box, "GET", "/embarqueread/api/ItensEmbarque/GetUnitsItemEmbarque/610")).size(), size_t(3));

        // With two pairs the reply changes from a bare OK to an object with one entry per sub-bay.
        // The two quantities are checked by their sum, 2, so the split between the sub-bays is
        // left open.
        const Json dois = json(call(box, "PUT", porVao, pedido(40, 4011, 612, 4012)));
        QVERIFY(dois["codigo"] == "OK");
        QCOMPARE(dois["subvaos"].size(), size_t(2));
        QVERIFY(dois["subvaos"][0]["subVao"] == "SubVão 40-A1");
        QCOMPARE(dois["subvaos"][0]["quantidade"].get<int>() + dois["subvaos"][1]["quantidade"].get<int>(), 2);
        // The occupancy had two entries at the start and has four now, so the loadings show up in
        // the same lookup that a client would use to choose a sub-bay.
        const Json ocupacao = json(call(box, "GET", "/cadastroread/api/SubBloco/GetOcupacaoByBloco?idBloco=40"));
        QCOMPARE(ocupacao.size(), size_t(4));

        const std::string due = "/planejador/api/CadastroSequencia/CadastroSequenciaValidarDueEmbarque?idsequencia=";
        QCOMPARE(call(box, "POST", due + "640").status, 200);
        QCOMPARE(call(box, "POST", due + "641").status, 412);
    }

    // The productivity panel's trips follow the open trips; a move of a crane counts in the trip's next figures
    // and stamps the crane, while a discharge that names no crane is still the trip's discharge.
    void productivityMovesCountInTheFigures()
    {
        Sandbox box(seed());
        const Json viagens = json(call(box, "GET", "/recebimentoread/api/Viagem/ViagemGetNaoPossuiDataFinalSemNF"));
        // The list is checked at both ends, so its order counts: the open trip comes first and the
        // train last.
        QVERIFY(viagens.front()["numviagem"] == "V-077");
        QVERIFY(viagens.back()["numviagem"] == "TREM-704");

        const std::string figuras = "/relatorios/api/Relatorio/getProdutividadeVagaoInfoFixasByIDViagem?idViagem=";
        const std::string porticos = "/recebimentoread/api/Equipamento/EquipamentoGetPorticosByIdViagem?idViagem=";
        // Trip 701 has figures and cranes, trip 77 has neither. The two lookups report that
        // differently: the figures with 404, the cranes with an empty list.
        QCOMPARE(json(call(box, "GET", figuras + "701"))["pegaS_REALIZADOS"].get<int>(), 12);
        QCOMPARE(call(box, "GET", figuras + "77").status, 404);
        QCOMPARE(json(call(box, "GET", porticos + "701")).size(), size_t(3));
        QCOMPARE(json(call(box, "GET", porticos + "77")).size(), size_t(0));

        // This move names crane 52 and has an end equal to its start. Posted inside an array, it
        // raises the trip's moves from 12 to 13, and its time becomes the last move of the crane
        // at position 1.
        Json movimento = Json::object();
        movimento["idviagem"] = 701;
        movimento["dtinicio"] = "2026-03-04T08:00:00.000";
        movimento["usuario"] = "Operador Sandbox";
        movimento["dtfim"] = "2026-03-04T08:00:00.000";
        movimento["idequipamento"] = 52;
        const std::string descarga = "/recebimentocrud/api/Descarga";
        QVERIFY(call(box, "POST", descarga, Json::array({movimento}).dump()).body == "OK");
        const Json depois = json(call(box, "GET", figuras + "701"));
        QCOMPARE(depois["pegaS_REALIZADOS"].get<int>(), 13);
        QCOMPARE(depois["descarregados"].get<int>(), 4);
        QVERIFY(json(call(box, "GET", porticos + "701"))[1]["dtultimoportico"] == "2026-03-04T08:00:00.000");

        // The same move with an unknown crane is refused, so a crane that is named has to exist.
        // The next request shows that the key may be left out altogether.
        movimento["idequipamento"] = 99;
        QCOMPARE(call(box, "POST", descarga, Json::array({movimento}).dump()).status, 400);

        // A discharge that only begins: it has no crane and its end is null. It is accepted even
        // for trip 77, which has no figures, and the lookup of the trip's recent discharge then
        // answers 200.
        Json inicio = Json::object();
        inicio["idviagem"] = 77;
        inicio["dtinicio"] = "2026-03-04T08:00:00.000";
        inicio["usuario"] = "Operador Sandbox";
        inicio["dtfim"] = nullptr;
        QVERIFY(call(box, "POST", descarga, Json::array({inicio}).dump()).body == "OK");
        QCOMPARE(call(box, "GET", "/recebimentoread/api/Descarga/DescargaGetRecentByIdViagem?idViagem=77").status, 200);
    }
};

// Supplies a main() with a QCoreApplication, which gives the HTTP test its event loop without
// needing a display. The moc include after it is required because a class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSandbox)
#include "tst_sandbox.moc"
