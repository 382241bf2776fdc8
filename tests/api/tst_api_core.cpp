// The REST client's core: permissions, headers, query encoding, reply decoding and readable forms.
#include "Interfaces/unit.h"
#include "api/api.h"
#include "api/api_login.h"
#include "api/leitura_resposta.h"
#include "class/sessao_usuario.h"
#include "localization/app_localizations.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

Recurso recurso(const QString &chave)
{
    Recurso r;
    r.chave = chave;
    return r;
}

// The list is taken by value and moved in, so the braced lists the tests pass end up in the record
// without a second copy.
Sistema sistema(qint64 idsistema, QList<Recurso> recursos)
{
    Sistema s;
    s.idsistema = idsistema;
    s.recursos = std::move(recursos);
    return s;
}

// Parses straight to a body, with no content type involved, so the readers under resposta can be
// tested apart from decodificarCorpo. Text that is not JSON does not belong here; the malformed
// case goes through decodificarCorpo instead.
Corpo json(const char *text)
{
    return wire::parse(std::string_view(text));
}

} // namespace

// Nothing here reaches a server: the two tests that need a client give it a closed address and
// look only at its session and headers, and the others call the encoding, decoding and reading
// functions directly. A slot with a _data twin runs once per row of that twin, fetching the
// columns by name, so a renamed column must change in both.
class TestApiCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A key counts only when it matches whole and in the same letter case: "tela-" is not granted
    // by "tela-menu", nor is "TELA-MENU".
    void grantsKeysFromAnySystem_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("granted");
        QTest::newRow("in the app's system") << u"tela-menu"_s << true;
        QTest::newRow("in another system") << u"func-estorno-massa"_s << true;
        QTest::newRow("other letter case") << u"TELA-MENU"_s << false;
        QTest::newRow("prefix only") << u"tela-"_s << false;
        QTest::newRow("not granted") << u"func-nivel-avaria"_s << false;
    }

    // The same key is asked twice, before and after the session opens, so a granted row also
    // proves that the grant comes from the session's data.
    void grantsKeysFromAnySystem()
    {
        QFETCH(QString, chave);
        QFETCH(bool, granted);
        ApiDeTeste t(closedBase(), false);
        QVERIFY(!t.api.verificarRecursoUsuario(chave)); // nothing before a login
        LoginCompletoV3 dados = sessaoVazia();
        // The two keys sit in different systems, 12 and 99. A lookup that stopped at the first
        // system, or kept to one system number, would fail the func-estorno-massa row.
        dados.usuario.sistemas
            = {sistema(12, {recurso(u"tela-menu"_s)}), sistema(99, {recurso(u"func-estorno-massa"_s)})};
        t.sessao.abrir(dados);
        QCOMPARE(t.api.verificarRecursoUsuario(chave), granted);
    }

    void extractsLoginErrorCode_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");

        QTest::newRow("JSON text with quotes")
            << QByteArray("application/json") << QByteArray("\"blocked-user\"") << u"blocked-user"_s;
        // Plain text keeps its quotes and outer blanks through decoding, so here the extraction
        // itself has to strip them; in the JSON row above, parsing has already removed the quotes.
        QTest::newRow("plain text with quotes")
            << QByteArray("text/plain") << QByteArray(" \"blocked-user\" ") << u"blocked-user"_s;
        QTest::newRow("object error") << QByteArray("application/json") << QByteArray(R"({"error":"blocked-user"})")
                                      << u"blocked-user"_s;
        // A code wins over both error and message, and a number is given as text: 5 becomes "5".
        // The null code in the next row counts as missing, so error is read instead.
        QTest::newRow("numeric code first")
            << QByteArray("application/json") << QByteArray(R"({"message":"m","code":5,"error":"e"})") << u"5"_s;
        QTest::newRow("null code falls to error")
            << QByteArray("application/json") << QByteArray(R"({"code":null,"error":"x"})") << u"x"_s;
        QTest::newRow("message") << QByteArray("application/json") << QByteArray(R"({"message":" weak-password "})")
                                 << u"weak-password"_s;
        QTest::newRow("no known key") << QByteArray("application/json") << QByteArray(R"({"other":1})") << QString();
        // A body that is neither text nor an object still gives something: its readable form, with
        // the quotes gone and a blank after the comma.
        QTest::newRow("a list") << QByteArray("application/json") << QByteArray(R"(["a",1])") << u"[a, 1]"_s;
        QTest::newRow("empty JSON body") << QByteArray("application/json") << QByteArray() << QString();
    }

    void extractsLoginErrorCode()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        QCOMPARE(ApiLogin::_extractLoginErrorCode(decodificarCorpo(contentType, body)), code);
    }

    // Walks one session through three states, and the order matters: with no login attempt the
    // headers raise, after a refusal they go out with an empty Authorization, and after a token
    // they carry it. Once recusar() has run, the raise can no longer be seen on this session.
    void headersNeedALoginAttempt()
    {
        ApiDeTeste t(closedBase(), false);
        QVERIFY_THROWS_EXCEPTION(SemToken, (void)t.api.requestHeaders());

        t.sessao.recusar(); // a refused login leaves an empty token
        const Cabecalhos headers = t.api.requestHeaders();
        QCOMPARE(headers.size(), 2);
        // The outer parentheses keep the preprocessor from splitting the macro's argument at the
        // comma between the template arguments.
        QCOMPARE(headers[0], (QPair<QByteArray, QByteArray>("Content-type", "application/json")));
        QCOMPARE(headers[1], (QPair<QByteArray, QByteArray>("Authorization", "")));

        t.sessao.receberToken(TokenV3{.usertoken = UsertokenV3{.token = u"a.b.c"_s, .expiration = {}}});
        QCOMPARE(t.api.requestHeaders()[1].second, QByteArray("a.b.c")); // raw, no scheme word
    }

    void encodesQueryValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("plain") << u"AZaz09-._~"_s << QByteArray("AZaz09-._~");
        QTest::newRow("blank is plus") << u"a b"_s << QByteArray("a+b");
        QTest::newRow("delimiters stay in the value") << u"a&b=c#d?e/f"_s << QByteArray("a%26b%3Dc%23d%3Fe%2Ff");
        // A blank is written as "+", so a real plus must become %2B or it would read back as a
        // blank. A real percent must become %25, or "%AB" would read back as one byte.
        QTest::newRow("percent and plus") << u"%ABC+"_s << QByteArray("%25ABC%2B");
        // Escapes are per UTF-8 byte, not per character: "ç" is C3 A7 and "ã" is C3 A3, while "o"
        // stays as it is.
        QTest::newRow("UTF-8 upper-case hex") << u"ção"_s << QByteArray("%C3%A7%C3%A3o");
        QTest::newRow("control") << u"\n"_s << QByteArray("%0A");
    }

    void encodesQueryValues()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, encoded);
        QCOMPARE(codificarConsulta(value), encoded);
    }

    // endereco() leaves mapaConsulta out and enderecoCompleto() appends it after consulta. A blank
    // is encoded by its place: %20 in the path, "+" in a query value.
    void buildsAddresses()
    {
        Requisicao r{.verbo = "GET",
                     .base = u"http://h:1/pre"_s,
                     .caminho = u"/api/Nfxml/Get Nfxml/12"_s,
                     .consulta = {{u"a"_s, u"x y"_s}},
                     .mapaConsulta = {{u"_placa"_s, u"%ABC%"_s}}};
        QCOMPARE(r.endereco(), QByteArray("http://h:1/pre/api/Nfxml/Get%20Nfxml/12?a=x+y"));
        QCOMPARE(r.enderecoCompleto(), QByteArray("http://h:1/pre/api/Nfxml/Get%20Nfxml/12?a=x+y&_placa=%25ABC%25"));
        // With a "?" already in the path, the further pairs must be joined with "&"; a second "?"
        // would become part of the value 2.
        r.caminho = u"/api/Dromik/X?idTipoOperacao=2"_s; // a fixed value inside the literal
        QCOMPARE(r.enderecoCompleto(),
                 QByteArray("http://h:1/pre/api/Dromik/X?idTipoOperacao=2&a=x+y&_placa=%25ABC%25"));
    }

    void decodesByContentType_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("readable"); // resposta::formaTexto
        QTest::addColumn<QString>("asJson"); // resposta::textoJson

        // The number stays 2.0 in both forms, so decoding must keep how it was written and not
        // shorten it to 2.
        QTest::newRow("JSON object") << QByteArray("application/json; charset=utf-8")
                                     << QByteArray(R"({"m":"x","n":2.0,"l":[1,null]})")
                                     << u"{m: x, n: 2.0, l: [1, null]}"_s << uR"({"m":"x","n":2.0,"l":[1,null]})"_s;
        QTest::newRow("problem+json") << QByteArray("application/problem+json") << QByteArray(R"({"a":true})")
                                      << u"{a: true}"_s << uR"({"a":true})"_s;
        QTest::newRow("text/json string") << QByteArray("text/json") << QByteArray("\"OK\"") << u"OK"_s << u"OK"_s;
        // A blank body under a JSON type is no value at all, not a parse error, and both forms
        // write it as "null".
        QTest::newRow("empty JSON is nothing")
            << QByteArray("application/json") << QByteArray("  ") << u"null"_s << u"null"_s;
        // The content type decides, not the look of the body: these characters would parse as JSON
        // but stay text.
        QTest::newRow("plain text kept") << QByteArray("text/plain") << QByteArray("{\"a\":1}") << u"{\"a\":1}"_s
                                         << u"{\"a\":1}"_s;
        QTest::newRow("no type is text") << QByteArray() << QByteArray("OK") << u"OK"_s << u"OK"_s;
        // The byte FF cannot occur in UTF-8, so it turns into U+FFFD and the rest of the text
        // survives.
        QTest::newRow("malformed UTF-8 replaced")
            << QByteArray("text/plain") << QByteArray("a\xff") << u"a\uFFFD"_s << u"a\uFFFD"_s;
    }

    void decodesByContentType()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, readable);
        QFETCH(QString, asJson);
        const Corpo corpo = decodificarCorpo(contentType, body);
        QCOMPARE(resposta::formaTexto(corpo), readable);
        QCOMPARE(Api::_corpoErroComoTexto(corpo), asJson);
    }

    // A reply of the wrong kind must raise and not pass for an empty list or a default record. One
    // null element spoils the whole list, even next to a good one.
    void wrongKindsAreRaised()
    {
        QVERIFY_THROWS_EXCEPTION(RespostaInvalida, (void)decodificarCorpo("application/json", "{oops"));
        QVERIFY_THROWS_EXCEPTION(RespostaInvalida, (void)resposta::lista<Unit>(json(R"({"id":1})")));
        QVERIFY_THROWS_EXCEPTION(RespostaInvalida, (void)resposta::lista<Unit>(json(R"([{"id":1},null])")));
        QVERIFY_THROWS_EXCEPTION(RespostaInvalida, (void)resposta::lista<Unit>(std::nullopt));
        QVERIFY_THROWS_EXCEPTION(RespostaInvalida, (void)resposta::registro<Unit>(json("[]")));
        QVERIFY_THROWS_EXCEPTION(RespostaInvalida, (void)resposta::texto(json(R"({"a":1})")));
        // The one reader here that accepts a missing body: it gives an absent record where lista,
        // given the same nothing, raises.
        QVERIFY(!resposta::registroOuAusente<Unit>(std::nullopt));
        QCOMPARE(resposta::lista<Unit>(json(R"([{"id":1},{"id":2}])")).size(), 2);
    }

    void unavailableResourceFollowsTheLanguage()
    {
        // No settings controller in this test: the language is Portuguese.
        QCOMPARE(Api::mensagemRecursoIndisponivel(),
                 u"Recurso não encontrado ou indisponível para concluir a operação."_s);
        // The "Exception: " prefix comes from the exception's text form; the message checked just
        // above has none.
        QCOMPARE(ApiException(Api::mensagemRecursoIndisponivel()).toString(),
                 u"Exception: Recurso não encontrado ou indisponível para concluir a operação."_s);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestApiCore)
#include "tst_api_core.moc"
