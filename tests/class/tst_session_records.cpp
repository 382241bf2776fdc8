// The login and session records: the session record's byte-exact round trip, each field by its rule (which
// missing keys fail a read), text forms that keep passwords, tokens and session values out while the wire
// still carries them, equality.
#include "class/login_completo_v3.h"
#include "class/session.h"
#include "class/token_v3.h"
#include "class/user_login.h"
#include "class/usuario_grupo_model.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"

#include <QSet>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;
using namespace std::string_view_literals;

namespace {

// A system with every key, its lists empty.
Json sistemaJson()
{
    // Adjacent raw literals join into one compact object. It serves both as the full sample for
    // the "Sistema" case and as the base from which a single key is taken away in
    // readsKeysAsSent_data().
    return wire::parse(
        R"({"id":32,"descricao":"Portaria","idsistema":5,"descricaosistema":"Portaria","enderecosistema":"https://portaria.porto.example/api",)"
        R"("nometokensistema":"token-portaria","cnpjempresa":"04123456000190","internosistema":0,"multiterminalsistema":0,)"
        R"("modosubblocosistema":1,"idiomasistema":"pt","usuario":"mlopez","ativo":1,"recursos":[],"usuarios":[],)"
        R"("USERSDELETED":[],"USERSINSERTED":[]})"sv);
}

// The session's lists and nested records are all required.
Registry registry()
{
    // The user, its first system's first resource and its session all come from this one fixture,
    // so the cases below for Usuario, Recurso and Sessao work on the same sample data.
    const Json usuario = fixtureJson(u"session/login_completo.json"_s).at("usuario");
    const Json ldapSession = wire::parse(
        R"({"sessao":"S","sistemas":[{"id":3,"descricao":"Operação","endereco":"https://operacao.porto.example",)"
        R"("nometoken":"token-operacao","usuario":"mlopez","interno":1}]})"sv);
    const Json token = wire::parse(
        R"({"usertoken":{"token":"abc.def.ghi","expiration":"2025-06-30T23:59:59Z"},"tenant":"porto"})"sv);
    // Each entry pairs a record's name with a full sample and the rules of its keys. Keys without
    // a reads() entry go by `lenient`; the named ones are nested records and lists whose absence
    // is not forgiven. The names are also what inputRow() is given below, so the two spellings
    // must match, and the `ldap::` prefix keeps that Sistema apart from the session's own.
    return {
        {u"LoginCompletoV3"_s,
         caseOf<LoginCompletoV3>({{"usuario", usuario}}, lenient).reads("usuario", u"required record"_s)},
        {u"Usuario"_s,
         caseOf<Usuario>(usuario, lenient)
             .reads("sistemas", u"required list of records"_s)
             .reads("sessao", u"required record"_s)},
        {u"Sistema"_s,
         caseOf<Sistema>(sistemaJson(), lenient)
             .reads("recursos", u"required list of records"_s)
             .reads("usuarios", u"required raw list"_s)
             .reads("USERSDELETED", u"required raw list"_s)
             .reads("USERSINSERTED", u"required raw list"_s)},
        {u"Recurso"_s, caseOf<Recurso>(usuario.at("sistemas").at(0).at("recursos").at(0), lenient)},
        {u"Sessao"_s, caseOf<Sessao>(usuario.at("sessao"), lenient)},
        {u"TokenV3"_s, caseOf<TokenV3>(token, lenient).reads("usertoken", u"required record"_s)},
        {u"UsertokenV3"_s, caseOf<UsertokenV3>(token.at("usertoken"), lenient)},
        {u"RespostaVerificaLoginV3"_s,
         caseOf<RespostaVerificaLoginV3>(
             wire::parse(R"({"isCredentialsValid":true,"isTwoFactor":false,"idUsuario":"1042"})"sv), lenient)},
        {u"ldap::Session"_s,
         caseOf<ldap::Session>(ldapSession, lenient).reads("sistemas", u"required list of records"_s)},
        {u"ldap::Sistema"_s, caseOf<ldap::Sistema>(ldapSession.at("sistemas").at(0), lenient)},
    };
}

// The first resource of the fixture's first system.
Json recursoJson()
{
    const Json session = fixtureJson(u"session/login_completo.json"_s);
    // The resource is returned as a copy, so a test can change one key without touching the
    // fixture's data.
    return session.at("usuario").at("sistemas").at(0).at("recursos").at(0);
}

// Another value of the same kind: a text gets a letter more, a number one more.
Json changed(const Json &value)
{
    // "GATE_IN" becomes "GATE_INx". Whatever is not a text is read as a whole number, 0 becoming
    // 1, so callers may pass only those two kinds of value.
    if (value.is_string())
        return Json(value.get<std::string>() + "x");
    return Json(value.get<qint64>() + 1);
}

// Puts the four optional fields into one comparable line: a model with nothing set gives
// "null|null|null|null", a full one "3|12|ana|Conferentes". An empty text leaves its place blank
// and so differs from a field that is not set.
QString describe(const UsuarioGrupoModel &model)
{
    const auto part = [](const auto &value) {
        if (!value)
            return u"null"_s;
        // The choice must be made at compile time: QString::number() takes no QString, so an
        // ordinary `if` would not compile for the text fields. Every branch returns a QString,
        // which the deduced return type needs.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*value)>, QString>)
            return *value;
        else
            return QString::number(*value);
    };
    return part(model.idusuario) + u'|' + part(model.idgrupo) + u'|' + part(model.usuario) + u'|' + part(model.grupo);
}

// Shared by the TokenV3 row of printsAndWrites_data() and two rows of
// keepsSecretsOutOfText_data(), which also take its token text as the secret to search for.
const UsertokenV3 token{.token = u"abc.def.ghi"_s, .expiration = u"2025-06-30T23:59:59Z"_s};

} // namespace

class TestSessionRecords : public RecordCases
{
    Q_OBJECT

public:
    // The registry is built while the object is constructed, so the login fixture is read before
    // any test slot runs.
    TestSessionRecords()
        : RecordCases(registry())
    { }

private Q_SLOTS:
    void roundTripsTheSession()
    {
        const QByteArray json = fixture(u"session/login_completo.json"_s);
        const LoginCompletoV3 session = LoginCompletoV3::fromJson(view(json));
        // The typed record is written out twice, directly as JSON and by way of its map, and both
        // must give back the fixture's bytes. Key order, spacing and accented letters therefore
        // count, not just the values.
        DROMIK_COMPARE_GOLDEN(session.toJson().toUtf8(), json);
        DROMIK_COMPARE_GOLDEN(dumped(session.toMap()), json);

        // A byte-exact round trip would also pass if reading and writing mixed up two fields in
        // the same way. These named values pin what was actually read; the resource counts, 2 and
        // 1, differ, so lists swapped between the systems would show.
        const Usuario &usuario = session.usuario;
        QCOMPARE(usuario.nome, u"María López Peña"_s);
        QCOMPARE(usuario.sistemas.size(), 2);
        QCOMPARE(usuario.sistemas[0].recursos.size(), 2);
        QCOMPARE(usuario.sistemas[1].recursos.size(), 1);
        QCOMPARE(usuario.sistemas[1].recursos[0].idRecurso, 40);
        QCOMPARE(usuario.sessao.idioma, u"es"_s);
        QCOMPARE(usuario.sessao.darkmode, 1);

        // The second way in, from an already parsed document, must yield the same record as
        // reading the text. The set shrinks to one element only if equality and hash agree.
        const LoginCompletoV3 again = LoginCompletoV3::fromMap(wire::parse(json));
        QCOMPARE(again, session);
        QCOMPARE(again.hashCode(), session.hashCode());
        QCOMPARE(QSet<LoginCompletoV3>({session, again}).size(), 1);

        // Equality reaches down into the session and into every resource of every system.
        LoginCompletoV3 otherTheme = session;
        // The fixture's value is 1, as checked above, so 0 is a real change.
        otherTheme.usuario.sessao.darkmode = 0;
        QVERIFY(otherTheme != session);
        LoginCompletoV3 otherGrant = session;
        // The change sits in the last system on purpose: a comparison that stopped at the first
        // system, or at the list sizes, would miss it. The fixture must not already hold 1 here.
        otherGrant.usuario.sistemas[1].recursos[0].inserir = 1;
        QVERIFY(otherGrant != session);
    }

    // What the back end may send, and what the record then writes under `key` (or that the read fails).
    void readsKeysAsSent_data()
    {
        // QTest needs the columns in place before the first row is added.
        addKeyColumns();
        inputRow("LoginCompletoV3 from an array", u"LoginCompletoV3"_s, "[]", u"usuario"_s, fails);
        // This is the smallest login that reads, as neutralValues() shows. The failure in the next
        // row can therefore come only from the system pushed into it, which is complete but for
        // USERSDELETED, and it must travel up through the user to the whole login.
        Json deep = wire::parse(R"({"usuario":{"sistemas":[],"sessao":{}}})"sv);
        deep["usuario"]["sistemas"].push_back(withKey(sistemaJson(), u"USERSDELETED"_s, absent));
        inputRow("LoginCompletoV3 with a system without USERSDELETED", u"LoginCompletoV3"_s, dumped(deep), u"usuario"_s,
                 fails);
        // Keys match by exact case: "idgrupo" is not taken for "idGrupo", so the 7 is ignored and
        // the field is written with its default, 0.
        inputRow("Recurso idGrupo under another case", u"Recurso"_s, R"({"idgrupo":7})", u"idGrupo"_s, u"0"_s);
        // Leniency covers a missing key, not a wrong type: the text "1" is not converted to the
        // number 1, and one such system fails the whole session. The absent "sessao" is not the
        // cause, since a session with only an empty "sistemas" reads.
        inputRow("ldap Session system interno text", u"ldap::Session"_s, R"({"sistemas":[{"id":1,"interno":"1"}]})",
                 u"sistemas"_s, fails);
    }

    void readsKeysAsSent() { checkKeyRow(); }

    void printsAndWrites_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<QByteArray>("expectedJson");

        // Generic, because each row holds another record type. Both forms are produced here, while
        // the table is being built, so printsAndWrites() only compares finished texts.
        const auto row = [](const char *name, const auto &record, const QString &text, const char *json) {
            QTest::newRow(name) << record.toString() << record.toJson().toUtf8() << text << QByteArray(json);
        };

        // An empty record still writes every key, with "" or 0 in place of null, and keeps the
        // nested session as a full object.
        row("empty session", sessaoVazia(),
            u"LoginCompletoV3(usuario: Usuario(email: , id: 0, nome: , username: , idtipousuario: 0, sistemas: [], "
            "sessao: Sessao(id: 0, identificadorsessao: , idusuario: 0, doisfatores: , idterminal: , idporto: , "
            "idioma: , darkmode: 0)))"_s,
            R"({"usuario":{"email":"","id":0,"nome":"","username":"","idtipousuario":0,"sistemas":[],)"
            R"("sessao":{"id":0,"identificadorsessao":"","idusuario":0,"doisfatores":"","idterminal":"","idporto":"",)"
            R"("idioma":"","darkmode":0}}})");

        // Only some fields are set, so the expected forms also show the defaults of the others,
        // such as `inserir: 0` and an empty `descricao`.
        Recurso recurso;
        recurso.visualizar = 1;
        recurso.id = 611;
        recurso.chave = u"GATE_IN"_s;
        recurso.idGrupo = 9;
        recurso.idRecurso = 40;
        Sistema sistema;
        sistema.id = 32;
        sistema.descricao = u"Portaria"_s;
        sistema.idsistema = 5;
        sistema.ativo = 1;
        sistema.recursos = {recurso};
        // This list holds raw JSON, not records. The text form prints the element as {id: 7},
        // without quotes, while the JSON form gives it back as {"id":7}.
        sistema.usuarios = {wire::parse(R"({"id":7})"sv)};
        row("Sistema", sistema,
            u"Sistema(id: 32, descricao: Portaria, idsistema: 5, descricaosistema: , enderecosistema: , "
            "nometokensistema: , cnpjempresa: , internosistema: 0, multiterminalsistema: 0, modosubblocosistema: 0, "
            "idiomasistema: , usuario: , ativo: 1, recursos: [Recurso(inserir: 0, alterar: 0, deletar: 0, "
            "visualizar: 1, id: 611, descricao: , chave: GATE_IN, descricaosistema: , idGrupo: 9, idRecurso: 40, "
            "usuario: )], usuarios: [{id: 7}], USERSDELETED: [], USERSINSERTED: [])"_s,
            R"({"id":32,"descricao":"Portaria","idsistema":5,"descricaosistema":"","enderecosistema":"",)"
            R"("nometokensistema":"","cnpjempresa":"","internosistema":0,"multiterminalsistema":0,)"
            R"("modosubblocosistema":0,"idiomasistema":"","usuario":"","ativo":1,"recursos":[{"inserir":0,)"
            R"("alterar":0,"deletar":0,"visualizar":1,"id":611,"descricao":"","chave":"GATE_IN",)"
            R"("descricaosistema":"","idGrupo":9,"idRecurso":40,"usuario":""}],"usuarios":[{"id":7}],)"
            R"("USERSDELETED":[],"USERSINSERTED":[]})");

        // The token shows up only in the JSON. The text form goes straight to the expiration, and
        // names the nested record Usertoken, without the V3 of its type.
        row("TokenV3", TokenV3{.usertoken = token, .tenant = u"porto"_s},
            u"TokenV3(usertoken: Usertoken(expiration: 2025-06-30T23:59:59Z), tenant: porto)"_s,
            R"({"usertoken":{"token":"abc.def.ghi","expiration":"2025-06-30T23:59:59Z"},"tenant":"porto"})");

        // The system number is not set here, so the 3 is the record's default. On the wire it is
        // the text "3", whereas UserLogin below sends the number 3.
        row("UserLoginV3", UserLoginV3{.usuarioLogin = {.usuario = u"ana"_s, .senha = u"c2VuaGE="_s}},
            u"UserLoginV3(usuarioLogin: UsuarioLogin(usuario: ana, idsistema: 3))"_s,
            R"({"usuarioLogin":{"usuario":"ana","senha":"c2VuaGE=","idsistema":"3"}})");

        row("UserLogin",
            UserLogin{.chave = {}, .usuario = u"ana"_s, .senha = u"c2VuaGE="_s, .sistemaid = 3, .idsistema = 3},
            u"UserLogin(chave: , usuario: ana, sistemaid: 3, idsistema: 3)"_s,
            R"({"chave":"","usuario":"ana","senha":"c2VuaGE=","sistemaid":3,"idsistema":3})");

        row("SessionLogin", SessionLogin{.idsistema = 12, .sessao = u"S"_s}, u"SessionLogin(idsistema: 12)"_s,
            R"({"idsistema":12,"sessao":"S"})");

        // The session value is left out of the text form, but `nometoken` is printed: it is not
        // treated as a secret.
        row("ldap Session",
            ldap::Session{.sessao = u"S"_s,
                          .sistemas = {{.id = 3,
                                        .descricao = u"Operação"_s,
                                        .endereco = u"https://operacao.porto.example"_s,
                                        .nometoken = u"token-operacao"_s,
                                        .usuario = u"mlopez"_s,
                                        .interno = 1}}},
            u"Session(sistemas: [Sistema(id: 3, descricao: Operação, endereco: https://operacao.porto.example, "
            "nometoken: token-operacao, usuario: mlopez, interno: 1)])"_s,
            R"({"sessao":"S","sistemas":[{"id":3,"descricao":"Operação","endereco":"https://operacao.porto.example",)"
            R"("nometoken":"token-operacao","usuario":"mlopez","interno":1}]})");

        row("credential answer",
            RespostaVerificaLoginV3{.isCredentialsValid = true, .isTwoFactor = true, .idUsuario = u"1042"_s},
            u"RespostaVerificaLoginV3(isCredentialsValid: true, isTwoFactor: true, idUsuario: 1042)"_s,
            R"({"isCredentialsValid":true,"isTwoFactor":true,"idUsuario":"1042"})");
    }

    void printsAndWrites()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, json);
        QFETCH(QString, expectedText);
        QFETCH(QByteArray, expectedJson);
        DROMIK_COMPARE_TEXT(text, expectedText);
        DROMIK_COMPARE_GOLDEN(json, expectedJson);
    }

    // A credential is sent and compared, but its text never reaches a text form (and so never a log).
    void keepsSecretsOutOfText_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("secretCompared");

        const QString password = u"c2VuaGE="_s;
        // A secret must not occur by chance elsewhere in the text form. The "S" used as a session
        // value in printsAndWrites_data() would not do here, since it is also the first letter of
        // "SessionLogin(".
        const QString ldapSession = u"ldap-7f3a9c"_s;
        // The record is copied, only the copy's secret is altered, and the row stores whether the
        // two then differ. That turns the comparison, whose types vary by row, into a plain bool
        // for the test to check.
        const auto row = [](const char *name, const QString &secret, const auto &record, auto changeSecret) {
            auto other = record;
            changeSecret(other);
            QTest::newRow(name) << secret << record.toString() << record.toJson() << (other != record);
        };

        row("UsertokenV3", token.token, token, [](UsertokenV3 &r) { r.token += u'x'; });
        // The secret lies one level down, so this row also covers the outer record's text and
        // equality passing through to the nested one.
        row("TokenV3", token.token, TokenV3{.usertoken = token, .tenant = u"porto"_s},
            [](TokenV3 &r) { r.usertoken.token += u'x'; });
        row("UsuarioLogin", password, UsuarioLogin{.usuario = u"ana"_s, .senha = password},
            [](UsuarioLogin &r) { r.senha += u'x'; });
        row("UserLoginV3", password, UserLoginV3{.usuarioLogin = {.usuario = u"ana"_s, .senha = password}},
            [](UserLoginV3 &r) { r.usuarioLogin.senha += u'x'; });
        row("UserLogin", password,
            UserLogin{.chave = {}, .usuario = u"ana"_s, .senha = password, .sistemaid = 3, .idsistema = 3},
            [](UserLogin &r) { r.senha += u'x'; });
        row("SessionLogin", ldapSession, SessionLogin{.idsistema = 12, .sessao = ldapSession},
            [](SessionLogin &r) { r.sessao += u'x'; });
        row("ldap Session", ldapSession,
            ldap::Session{.sessao = ldapSession,
                          .sistemas = {{.id = 3,
                                        .descricao = u"Operação"_s,
                                        .endereco = {},
                                        .nometoken = {},
                                        .usuario = u"mlopez"_s,
                                        .interno = 0}}},
            [](ldap::Session &r) { r.sessao += u'x'; });
    }

    void keepsSecretsOutOfText()
    {
        QFETCH(QString, secret);
        QFETCH(QString, text);
        QFETCH(QString, json);
        QFETCH(bool, secretCompared);
        QVERIFY2(!text.contains(secret), qPrintable(text));
        // Searching with the quotes around it demands the whole secret as one JSON value, not a
        // part of a longer one. This works because none of the secrets holds a character that JSON
        // would escape.
        QVERIFY2(json.contains(u'"' + secret + u'"'), qPrintable(json));
        QVERIFY(secretCompared);
    }

    void recursoComparesEveryField_data()
    {
        QTest::addColumn<QString>("key");
        // These are the eleven keys that Recurso writes. A key added to the record has to be added
        // here too, or its part in equality goes untested.
        for (const char *key : {"inserir", "alterar", "deletar", "visualizar", "id", "descricao", "chave",
                                "descricaosistema", "idGrupo", "idRecurso", "usuario"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }

    void recursoComparesEveryField()
    {
        QFETCH(QString, key);
        const Json base = recursoJson();
        const std::string k = key.toStdString();
        // A row whose key the fixture lacks must stop here: `base` is const, so the lookup below
        // cannot create it.
        QVERIFY(base.contains(k));
        Json other = base;
        other[k] = changed(base[k]);

        // Two separate reads of the same data, so they are equal by value and not because one was
        // copied from the other.
        const Recurso a = Recurso::fromMap(base);
        const Recurso b = Recurso::fromMap(base);
        QCOMPARE(a, b);
        QCOMPARE(a.hashCode(), b.hashCode());
        const Recurso c = Recurso::fromMap(other);
        QVERIFY(a != c);
        // Equal records fall together and the changed one stays apart, leaving two of three. A
        // chance hash match between `a` and `c` would not upset this, since the set settles it by
        // equality.
        QCOMPARE(QSet<Recurso>({a, b, c}).size(), 2);
    }

    // What stands for "nothing" is what the back end's emptiest answer reads as.
    void neutralValues()
    {
        const LoginCompletoV3 empty = sessaoVazia();
        QCOMPARE(empty, LoginCompletoV3{});
        QCOMPARE(empty.hashCode(), LoginCompletoV3{}.hashCode());
        QVERIFY(empty.usuario.sistemas.isEmpty());
        // The three keys given are the ones the login cannot do without; everything else falls
        // back to the same defaults as a fresh record. The next check sends the empty session
        // through its own JSON and back.
        QCOMPARE(LoginCompletoV3::fromJson(R"({"usuario":{"sistemas":[],"sessao":{}}})"), empty);
        QCOMPARE(LoginCompletoV3::fromJson(empty.toJson().toStdString()), empty);

        QCOMPARE(TokenV3::fromJson(R"({"usertoken":{}})"), TokenV3{});
        QCOMPARE(RespostaVerificaLoginV3::fromJson("{}"), RespostaVerificaLoginV3{});
        QCOMPARE(ldap::Session::fromJson(R"({"sistemas":[]})"), ldap::Session{});
        // These two are compared by their descriptions, which tell a field that is not set from
        // one holding 0 or an empty text.
        QCOMPARE(describe(UsuarioGrupoModel::fromJson("{}")), describe(UsuarioGrupoModel{}));
    }

    void readsUsuarioGrupoModel_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("read");

        QTest::newRow("empty") << QByteArray("{}") << u"null|null|null|null"_s;
        QTest::newRow("all nulls") << QByteArray(R"({"idusuario":null,"idgrupo":null,"usuario":null,"grupo":null})")
                                   << u"null|null|null|null"_s;
        QTest::newRow("full") << QByteArray(R"({"idusuario":3,"idgrupo":12,"usuario":"ana","grupo":"Conferentes"})")
                              << u"3|12|ana|Conferentes"_s;
        // A number written with a decimal point is refused even though its value is whole. The two
        // rows after it show that neither kind is converted into the other: "12" is no number and
        // 5 is no text.
        QTest::newRow("idusuario 3.0") << QByteArray(R"({"idusuario":3.0})") << fails;
        QTest::newRow("idgrupo text") << QByteArray(R"({"idgrupo":"12"})") << fails;
        QTest::newRow("usuario number") << QByteArray(R"({"usuario":5})") << fails;
    }

    void readsUsuarioGrupoModel()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, read);
        QString found;
        // Only a RecordError counts as the expected failure. Any other exception leaves the test
        // function instead of passing for a refused read.
        try {
            found = describe(UsuarioGrupoModel::fromJson(view(input)));
        } catch (const RecordError &) {
            found = fails;
        }
        QCOMPARE(found, read);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestSessionRecords)
#include "tst_session_records.moc"
