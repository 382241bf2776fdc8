// The receiving endpoints on the wire, one row per method on the endpoint table's harness, and the rules of
// their own: the collected unit's body, the 401 in the current language, replies of the wrong kind, the DANFE
// lookup's empty body and no call before the first login.
#include "amostras_de_endpoints.h"
#include "api/api_recebimento.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QTest>

#include <functional>
#include <string>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Runs the receiving calls against a scripted server in two ways. The table compares the request
// and result of one good exchange per row, using the sample builders and JSON constants defined
// ahead of it. The slots then script their own replies and check what the table does not: the
// collected unit's exact body, the error raised for a 401, malformed replies, and a client without
// a token. The slots share the inherited server, so those that inspect requests clear its record
// before calling.
QString nfxmlLista()
{
    // Three lookups reply with this same invoice sample and expect this same text, so they differ
    // in address and argument alone.
    return comoTexto(QList<Nfxml>{Nfxml::fromJson(nfxmlJson)});
}

// Builds a fresh record at each call with the same values, so a test can send one and compare with
// another.
DromikRecebimento recebimento()
{
    DromikRecebimento r;
    r.idblocorecebimento = 5;
    r.idloterecebimento = 41;
    // The space and the ampersand need no escaping here: the record travels in a JSON body, where
    // both stay as they are, unlike in the query strings below.
    r.codigobarraunit = u"7891 A&B"_s;
    r.idnfxml = 3301;
    r.usuario = u"Ana"_s;
    // seqvagao is left unset, and the expected body has it as null instead of leaving the key out.
    return r;
}

// Serves as the reply's element and as the expected element of the buffer lookup.
const char *const bufferJson = R"({"idTipoPosicao":2,"posicao":{"nomeposicao":"P-01"}})";
// Used by both movement calls that return a list of results, one as raw JSON and one as typed
// records.
const char *const retornoJson = R"({"unit":"A1","httpCode":200,"response":"OK"})";

// The reversal record shared by two rows. Its empty observacao must appear in the body as "" and
// not be dropped.
EstornoUnit estornoLote()
{
    return EstornoUnit{.idblocorecebimento = 5,
                       .idloterecebimento = 41,
                       .codigobarraunit = u"A1"_s,
                       .observacao = u""_s,
                       .usuario = u"Ana"_s,
                       .nomeposicao = u"P-01"_s};
}

// Two adjacent literals that the language joins into one text. It has to follow estornoLote()
// field by field, since both reversal rows expect it.
const char *const estornoLoteCorpo = R"({"idblocorecebimento":5,"idloterecebimento":41,"codigobarraunit":"A1",)"
                                     R"("observacao":"","usuario":"Ana","nomeposicao":"P-01"})";

const QList<Endpoint> &endpoints()
{
    // A row reads as call, HTTP method, address with query, body, Rotulo, reply and expected text.
    // The Rotulo differs between calls that look alike, so a copied row needs it checked as well
    // as the address.
    static const QList<Endpoint> table{
        {"ColetarUnit",
         [](Api &api) -> QCoro::Task<QString> {
             // The record goes into the body and the second argument into the query, as
             // coletada=N. The reply is plain text and comes back unchanged.
             co_return co_await api.recebimento().ColetarUnit(recebimento(), u"N"_s);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada=N",
         R"({"idblocorecebimento":5,"idloterecebimento":41,"codigobarraunit":"7891 A&B","seqvagao":null,)"
         R"("idnfxml":3301,"usuario":"Ana"})",
         Rotulo::TextoDeErro, fake::ScriptedReply{.contentType = "text/plain", .body = "OK"}, "OK"},
        {"ColetarUnitsMassa",
         [](Api &api) -> QCoro::Task<QString> {
             // idnfxml stands before seqvagao in this body, the reverse of the single-unit one.
             // The reply is the JSON string "OK" with its quotes, and the caller gets the text
             // without them.
             const DromikRecebimentoMassa massa{
                 .idblocorecebimento = 5, .idloterecebimento = 41, .idnfxml = 3301, .seqvagao = 2, .usuario = u"Zé"_s};
             co_return co_await api.recebimento().ColetarUnitsMassa(massa);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitsByNotaEmMassa",
         R"({"idblocorecebimento":5,"idloterecebimento":41,"idnfxml":3301,"seqvagao":2,"usuario":"Zé"})",
         Rotulo::TextoDeErro, fake::jsonReply("\"OK\""), "OK"},
        {"LimparUnitArmazenada",
         [](Api &api) -> QCoro::Task<QString> {
             // A plus in the code is sent as %2B because a bare plus stands for a space, as in
             // Ana+Maria. The ampersand becomes %26, or it would start a new parameter. The body
             // stays empty although this is a PUT.
             co_return co_await api.recebimento().LimparUnitArmazenada(u"78+9&1"_s, u"Ana Maria"_s);
         },
         "PUT",
         "/recebimentocrud/api/DromikRecebimento/LimparUnitArmazenada?codigoBarraUnit=78%2B9%261&usuario=Ana+Maria", "",
         Rotulo::TextoDoServidor, fake::ScriptedReply{.contentType = "text/plain", .body = "OK"}, "OK"},
        {"getNFXMLById",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.recebimento().getNFXMLById(3301)); },
         "GET", "/recebimentoread/api/Nfxml/3301", "", Rotulo::ListaVazia,
         fake::jsonReply(std::string("[") + nfxmlJson + "]"), nfxmlLista()},
        {"getNFXMLByIdLight",
         [](Api &api) -> QCoro::Task<QString> {
             // Same result as the row above from another address, with the id as the last part of
             // the path and not as a query parameter.
             co_return comoTexto(co_await api.recebimento().getNFXMLByIdLight(3301));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlByID/3301", "", Rotulo::ListaVazia,
         fake::jsonReply(std::string("[") + nfxmlJson + "]"), nfxmlLista()},
        {"getNfXmlByCodigoBarra",
         [](Api &api) -> QCoro::Task<QString> {
             // The space inside the code is sent as a plus.
             co_return comoTexto(co_await api.recebimento().getNfXmlByCodigoBarra(u"78 9"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/NfxmlGetByCodigobarraUnit?codigobarra=78+9", "", Rotulo::ListaVazia,
         fake::jsonReply(std::string("[") + nfxmlJson + "]"), nfxmlLista()},
        {"GetNfxmlByDANFEComUnits",
         [](Api &api) -> QCoro::Task<QString> {
             // An empty body marked as JSON means no invoice, written here as "absent". The same
             // empty body marked as plain text is raised, as danfeLookupNeedsAJsonBodyOrNothing
             // shows.
             co_return comoTexto(co_await api.recebimento().GetNfxmlByDANFEComUnits(u"42"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlByDANFEComUnits?danfe=42", "", Rotulo::Nulo,
         fake::ScriptedReply{.contentType = "application/json", .body = ""}, "absent"},
        {"UnitNotaByNfxml",
         [](Api &api) -> QCoro::Task<QString> {
             // "idnfxml" is a string in the sample although the argument is a number.
             co_return comoTexto(co_await api.recebimento().UnitNotaByNfxml(3301));
         },
         "GET", "/recebimentoread/api/Dromik/GetUnitsNFXML?idNFXML=3301", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"id":1,"codigobarra":"A","idnfxml":"3301"}])"),
         comoTexto(QList<UnitsNF>{UnitsNF::fromJson(R"({"id":1,"codigobarra":"A","idnfxml":"3301"})")})},
        {"getConsultaUnit",
         [](Api &api) -> QCoro::Task<QString> {
             // The # must become %23, because a bare one would end the query and begin the
             // fragment. The reply "[{}]" shows that a unit without any fields is still one
             // element, not an empty list.
             co_return comoTexto(co_await api.recebimento().getConsultaUnit(u"A#1"_s));
         },
         "GET", "/recebimentoread/api/Dromik/GetConsultaDromikUnit?codigobarra=A%231", "", Rotulo::ListaVazia,
         fake::jsonReply("[{}]"), comoTexto(QList<ConsultaUnit>{ConsultaUnit::fromMap(Json::object())})},
        {"getDadosUnitByCodigobarra",
         [](Api &api) -> QCoro::Task<QString> {
             // Returns a record directly, so the row can call toJson() without testing for a
             // missing value.
             co_return (co_await api.recebimento().getDadosUnitByCodigobarra(u"A1"_s)).toJson();
         },
         "GET", "/recebimentoread/api/Dromik/GetProdutoUnitByCodigoBarra?codigobarra=A1", "", Rotulo::DadosUnit,
         fake::jsonReply(R"({"idproduto":3,"descricao":"Celulose","sigla":"CEL"})"),
         uR"({"idproduto":3,"descricao":"Celulose","sigla":"CEL"})"_s},
        {"ProdutoByCodigoBarraUnit",
         [](Api &api) -> QCoro::Task<QString> {
             // Asks the same address as the row above and gets the same reply, but returns a
             // result that may be absent. That difference is why this row has Rotulo::Nulo and the
             // other Rotulo::DadosUnit.
             const auto produto = co_await api.recebimento().ProdutoByCodigoBarraUnit(u"A1"_s);
             // The absent case is written as a word, so a product lost on the way gives a text
             // mismatch and not an access to an empty value.
             co_return produto ? produto->toJson() : u"absent"_s;
         },
         "GET", "/recebimentoread/api/Dromik/GetProdutoUnitByCodigoBarra?codigobarra=A1", "", Rotulo::Nulo,
         fake::jsonReply(R"({"idproduto":3,"descricao":"Celulose","sigla":"CEL"})"),
         R"({"idproduto":3,"descricao":"Celulose","sigla":"CEL"})"},
        {"PesquisarNFs",
         [](Api &api) -> QCoro::Task<QString> {
             // The plate is put in upper case and wrapped in percent signs before it is encoded:
             // "abc 1d" becomes "%ABC 1D%" and then %25ABC+1D%25.
             co_return comoTexto(co_await api.recebimento().PesquisarNFs(u"abc 1d"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlPorPlaca?_placa=%25ABC+1D%25", "", Rotulo::ListaVazia,
         fake::jsonReply("[]"), "[]"},
        {"PesquisarNFsEmOperacao",
         [](Api &api) -> QCoro::Task<QString> {
             // The same treatment for a one-letter plate: "x" goes out as %25X%25. The empty list
             // keeps the row about the address.
             co_return comoTexto(co_await api.recebimento().PesquisarNFsEmOperacao(u"x"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlEmOperacaoPorPlaca?_placa=%25X%25", "", Rotulo::ListaVazia,
         fake::jsonReply("[]"), "[]"},
        {"PesquisarNFsEmOperacaoFerro",
         [](Api &api) -> QCoro::Task<QString> {
             // Differs from the row above in the address alone, which ends its path in "Ferro".
             co_return comoTexto(co_await api.recebimento().PesquisarNFsEmOperacaoFerro(u"x"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlEmOperacaoPorPlacaFerro?_placa=%25X%25", "", Rotulo::ListaVazia,
         fake::jsonReply("[]"), "[]"},
        {"getBufferInBloco",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.recebimento().getBufferInBloco(5)); },
         "GET", "/recebimentoread/api/Dromik/GetPosicaoBuffer?bloco=5", "", Rotulo::ListaVazia,
         listaDe<BufferRecebimento>(bufferJson), umElemento<BufferRecebimento>(bufferJson)},
        {"RealizarEstorno",
         [](Api &api) -> QCoro::Task<QString> { co_return co_await api.recebimento().RealizarEstorno(estornoLote()); },
         "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitEstorno", estornoLoteCorpo, Rotulo::TextoDoServidor,
         fake::textReply("OK"), "OK"},
        {"RealizarEstornoBrask",
         [](Api &api) -> QCoro::Task<QString> {
             // Sends the same body as RealizarEstorno, so the address is what tells the two
             // reversals apart.
             co_return co_await api.recebimento().RealizarEstornoBrask(estornoLote());
         },
         "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitEstornoEmBuffer", estornoLoteCorpo,
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"putDevolucao",
         [](Api &api) -> QCoro::Task<QString> {
             // The second code contains a space, which stays a space in the JSON body while the
             // one in "Ana Maria" becomes a plus in the query.
             const QStringList units{u"A1"_s, u"B 2"_s};
             co_return co_await api.recebimento().putDevolucao(12, u"avaria & risco"_s, u"Ana Maria"_s, units);
         },
         "PUT",
         "/recebimentocrud/api/DromikRecebimento/SaidasUnits?idNotaFiscal=12&observacao=avaria+%26+risco"
         "&usuario=Ana+Maria",
         R"(["A1","B 2"])", Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"ColetarCargaSoltaDevolucao",
         [](Api &api) -> QCoro::Task<QString> {
             // Four different numbers in a row, so a swap of any two would change the query.
             // Everything travels in the address and the body is empty, although this is a POST.
             co_return co_await api.recebimento().ColetarCargaSoltaDevolucao(8, 3, 5, 9, u"ana"_s);
         },
         "POST",
         "/recebimentocrud/api/DromikRecebimento/ColetarCargaSoltaDevolucao?idCarga=8&qtdDevolucao=3&idVao=5"
         "&idSubvao=9&usuario=ana",
         "", Rotulo::TextoDeErro, fake::textReply("OK"), "OK"},
        {"RealizarMovimentacao",
         [](Api &api) -> QCoro::Task<QString> {
             // The call takes no user, yet the address still ends in an empty "usuario=", which
             // the row expects.
             co_return co_await api.recebimento().RealizarMovimentacao(u"A 1"_s, 41);
         },
         "PUT",
         "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagem?codigoBarraUnit=A+1"
         "&idLoteDestino=41&usuario=",
         "", Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"RealizarMovimentacaoBrask",
         [](Api &api) -> QCoro::Task<QString> {
             // The block is the third argument and is appended after the empty usuario, not next
             // to the destination lot.
             co_return co_await api.recebimento().RealizarMovimentacaoBrask(u"A1"_s, 41, 5);
         },
         "PUT",
         "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagemBrask?codigoBarraUnit=A1"
         "&idLoteDestino=41&usuario=&idbloco=5",
         "", Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"RealizarMovimentacaoEmMassa",
         [](Api &api) -> QCoro::Task<QString> {
             // The codes make up the body, a JSON array of strings, while the destination lot
             // stays in the query.
             const QStringList units{u"A1"_s, u"A2"_s};
             // The result is raw JSON and is written back with its keys in the order received, so
             // the expected text can be the sample itself between brackets.
             co_return wire::dumpText(co_await api.recebimento().RealizarMovimentacaoEmMassa(units, 41));
         },
         "PUT",
         "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagemEmMassa?idLoteDestino=41"
         "&usuario=",
         R"(["A1","A2"])", Rotulo::ListaDoErro, listaDe<RetornoMovimentacao>(retornoJson),
         u'[' + QString::fromUtf8(retornoJson) + u']'},
        {"MovimentacaoCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             // Designated initialisers have to follow the order in which the fields are declared.
             // The five numbers differ, so origin and destination cannot be exchanged unnoticed.
             const MovimentacaoCargaSoltaInterface movimentacao{.idvaoorigem = 5,
                                                                .idsubvaoorigem = 9,
                                                                .idvaodestino = 6,
                                                                .idsubvaodestino = 10,
                                                                .quantidademovimentada = 3,
                                                                .usuario = u"ana"_s};
             // Reads the same sample as the mass movement, but into typed records, hence the other
             // way of building the expected text.
             co_return comoTexto(co_await api.recebimento().MovimentacaoCargaSolta(movimentacao));
         },
         "PUT", "/recebimentocrud/api/DromikRecebimento/MovimentacaoCargaSolta",
         R"({"idvaoorigem":5,"idsubvaoorigem":9,"idvaodestino":6,"idsubvaodestino":10,"quantidademovimentada":3,)"
         R"("usuario":"ana"})",
         Rotulo::ListaDoErro, listaDe<RetornoMovimentacao>(retornoJson), umElemento<RetornoMovimentacao>(retornoJson)},
        {"CadastrarAvaria",
         [](Api &api) -> QCoro::Task<QString> {
             // Five fields are set and the rest are left alone, so the body shows every kind of
             // default: null for idembarque, 0 for idresponsavelavaria, false for mudarPosicao and
             // an empty string for dtavaria. Changing a field's default or making it optional
             // breaks this row.
             AvariaUnit avaria;
             avaria.idsubblocorecebimento = 9;
             avaria.codigobarraunit = u"A1"_s;
             avaria.idtipomotivoavaria = 2;
             avaria.usuario = u"Ana"_s;
             avaria.idviagem = 31;
             co_return co_await api.recebimento().CadastrarAvaria(avaria);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitAvaria",
         R"({"idblocorecebimento":null,"idsubblocorecebimento":9,"codigobarraunit":"A1","idtipomotivoavaria":2,)"
         R"("idresponsavelavaria":0,"idnaoconformidadeunit":0,"mudarPosicao":false,"usuario":"Ana","dtavaria":"",)"
         R"("idtipooperacao":null,"idviagem":31,"idembarque":null,"idtiponivelavaria":null,"observacao":null})",
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"CadastrarAvariaCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             // The skipped fields are sent as 0 or as an empty string; this body contains no null.
             // The spelling idvaoOrigem, with its capital O, is also the key on the wire.
             const DromikAvariaUnitCargaSolta avaria{.idvaoOrigem = 5,
                                                     .idsubvaoorigem = 9,
                                                     .idvaodestino = 6,
                                                     .usuario = u"Ana"_s,
                                                     .idsubvaodestino = 10,
                                                     .quantidadeavariada = 2};
             co_return co_await api.recebimento().CadastrarAvariaCargaSolta(avaria);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarAvariaCargaSolta",
         R"({"idvaoOrigem":5,"idnaoconformidade":0,"idresponsavelavaria":0,"idsubvaoorigem":9,"idvaodestino":6,)"
         R"("usuario":"Ana","dtavaria":"","idsubvaodestino":10,"quantidadeavariada":2,"idtiponivelavaria":0})",
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
    };
    return table;
}

} // namespace

// Combines the table with slots for replies and states that a row of one good exchange cannot
// express.
class TestEndpointsRecebimento : public TesteDeEndpoints
{
    Q_OBJECT

public:
    TestEndpointsRecebimento()
        : TesteDeEndpoints(endpoints)
    { }

private Q_SLOTS:
    // The table covers coletada=N with a body written by hand; this one covers "S" and ties the
    // body to toJson() itself.
    void collectedUnitTravelsAsItsJsonText()
    {
        m_server->setReply("PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnit",
                           {.contentType = "text/plain", .body = "OK"});
        // Without this, the request inspected below could be one left by an earlier test.
        m_server->clearRequests();
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        // aguardar runs the call to its end, so the request has been recorded by the time it is
        // read.
        QCOMPARE(aguardar(t.api.recebimento().ColetarUnit(recebimento(), u"S"_s)), u"OK"_s);
        const auto request = m_server->lastRequest();
        // Ends the test if no request came in, before the pointer-like result is used.
        QVERIFY(request);
        // target is compared with its query, so both the path and the flag are checked in one
        // step.
        QCOMPARE(QByteArray::fromStdString(request->target),
                 QByteArray("/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada=S"));
        // The expected side is built from a second, equal record, so the body must match toJson()
        // in key order and spacing, not just in content.
        QCOMPARE(QString::fromStdString(request->body), recebimento().toJson());
    }

    // Two lookups are tried because the message should not depend on which call met the 401.
    void unavailableResourceIsRaisedInTheCurrentLanguage()
    {
        // The body "no" is there to show that the server's text does not end up in the message
        // compared below.
        m_server->setReply("GET", "/recebimentoread/api/Dromik/GetConsultaDromikUnit",
                           {.status = 401, .contentType = "text/plain", .body = "no"});
        m_server->setReply("GET", "/recebimentoread/api/Nfxml/NfxmlGetByCodigobarraUnit",
                           {.status = 401, .contentType = "text/plain", .body = "no"});
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        // The two lambdas have different types, so each is wrapped in std::function to let one
        // braced list hold both. The calls run one after the other against the same client.
        for (const auto &call :
             {std::function([&] { (void)aguardar(t.api.recebimento().getConsultaUnit(u"A"_s)); }),
              std::function([&] { (void)aguardar(t.api.recebimento().getNfXmlByCodigoBarra(u"A"_s)); })}) {
            try {
                call();
                // Reached when the call returns normally. QFAIL leaves the test function, so the
                // second call is not tried after a failure of the first.
                QFAIL("a 401 answer must be raised");
            } catch (const ApiException &error) {
                // Compares the whole text, including the "Exception: " prefix that toString() puts
                // before the message.
                QCOMPARE(error.toString(),
                         u"Exception: Recurso não encontrado ou indisponível para concluir a operação."_s);
            }
        }
    }

    // All rows are sent to one lookup that expects a JSON list. The content type is a column of
    // its own, since some replies fail by their type and others by their content.
    void replyOfTheWrongKindIsRaised_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("object for a list") << QByteArray("application/json") << QByteArray(R"({"id":1})");
        // This is a proper list, so the failure must come from reading its element.
        QTest::newRow("null element") << QByteArray("application/json") << QByteArray("[null]");
        // The body would be a valid empty list if it were marked as JSON; the content type alone
        // makes it fail.
        QTest::newRow("text for a list") << QByteArray("text/plain") << QByteArray("[]");
        // Contrast with the DANFE lookup, where the same empty JSON body is accepted and means
        // absent.
        QTest::newRow("empty JSON for a list") << QByteArray("application/json") << QByteArray("");
        // The largest double is about 1.8e308, so 1e400 has no finite value and must be raised and
        // not read as infinity.
        QTest::newRow("number beyond a double")
            << QByteArray("application/json") << QByteArray(R"([{"codigobarra":"A","peso":1e400}])");
        // The deep sample is put inside brackets so that the outer shape is the expected list and
        // the depth is what is left to reject.
        QTest::newRow("nested too deep") << QByteArray("application/json")
                                         << QByteArray::fromStdString("[" + corpoProfundo() + "]");
    }

    void replyOfTheWrongKindIsRaised()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        // Status is not set, so the replies differ from a good one just in content type and body.
        m_server->setReply("GET", "/recebimentoread/api/Dromik/GetConsultaDromikUnit",
                           {.contentType = contentType.toStdString(), .body = body.toStdString()});
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        // RespostaInvalida is asked for by name, so another exception type, such as one coming
        // straight from the JSON reader, fails the row.
        QVERIFY_THROWS_EXCEPTION(RespostaInvalida, (void)aguardar(t.api.recebimento().getConsultaUnit(u"A"_s)));
    }

    // Completes the table's DANFE row: an empty body means absent under application/json and is an
    // error under text/plain.
    void danfeLookupNeedsAJsonBodyOrNothing()
    {
        m_server->setReply("GET", "/recebimentoread/api/Nfxml/GetNfxmlByDANFEComUnits",
                           {.contentType = "text/plain", .body = ""});
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        // The check is on the exception, so a result of "absent" would fail here.
        QVERIFY_THROWS_EXCEPTION(RespostaInvalida, (void)aguardar(t.api.recebimento().GetNfxmlByDANFEComUnits(u"1"_s)));
    }

    // The client must refuse on its own, before anything reaches the server.
    void callsBeforeTheFirstLoginAreRaised()
    {
        // The false argument gives a client that has no token yet; the other tests here leave it
        // out and can call at once.
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()), false);
        // Cleared after the client is built, so the count below covers the lookup and nothing that
        // came before it.
        m_server->clearRequests();
        // No reply is scripted, because the call should end with SemToken before it needs one.
        QVERIFY_THROWS_EXCEPTION(SemToken, (void)aguardar(t.api.recebimento().getConsultaUnit(u"A"_s)));
        // The exception alone would not show when it was raised; the empty record proves that no
        // request was sent first.
        QVERIFY(m_server->requests().empty());
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEndpointsRecebimento)
#include "tst_endpoints_recebimento.moc"
