// Every endpoint method on the wire: one row per method (verb, base, raw path and query, body, failure
// label), each run against a success, a 500 with a text body, a 400 with a JSON body, 400s whose JSON body
// does not read, no response at all and its success cut off mid-body. What the method gives in each case
// follows from its label. New endpoint methods add rows here.
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "api_fixture.h"

#include <QTest>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

enum class Rotulo { ListaVazia, Nulo, TextoDeErro, TextoDoServidor, DadosUnit };

struct Endpoint {
    const char *nome;
    std::function<QCoro::Task<QString>(Api &)> chamar; // the result written as text
    const char *verbo;
    const char *alvo; // the raw target the server must see, base prefix included
    const char *corpo; // the request body as it goes on the wire, "" for none
    Rotulo rotulo;
    fake::ScriptedReply sucesso;
    QString resultadoSucesso;
};

template<class R> QString comoTexto(const QList<R> &items)
{
    QStringList parts;
    for (const R &item : items)
        parts << item.toJson();
    return u'[' + parts.join(u',') + u']';
}

template<class R> QString comoTexto(const std::optional<R> &item)
{
    return item ? item->toJson() : u"absent"_s;
}

fake::ScriptedReply json(std::string body)
{
    return fake::ScriptedReply{.status = 200, .contentType = "application/json", .body = std::move(body)};
}

const char *const nfxmlJson = R"({"id":3301,"danfe":"D1","placacavalo":"ABC1D23"})";

QString nfxmlLista()
{
    return comoTexto(QList<Nfxml>{Nfxml::fromJson(nfxmlJson)});
}

const char *const loteJson = R"({"id":12,"descricao":"Lote A-01","idbloco":3,"qtdunits":8,"qtdposicoes":20})";
const char *const loteGenericoJson = R"({"id":14,"descricao":"Lote G-01","idbloco":3,"generico":1})";

QString loteLista(std::initializer_list<const char *> lotes)
{
    QList<Lote> list;
    for (const char *lote : lotes)
        list << Lote::fromJson(lote);
    return comoTexto(list);
}

DromikRecebimento recebimento()
{
    DromikRecebimento r;
    r.idblocorecebimento = 5;
    r.idloterecebimento = 41;
    r.codigobarraunit = u"7891 A&B"_s;
    r.idnfxml = 3301;
    r.usuario = u"Ana"_s;
    return r;
}

const QList<Endpoint> &endpoints()
{
    static const QList<Endpoint> table{
        {"ColetarUnit",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.recebimento().ColetarUnit(recebimento(), u"N"_s);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada=N",
         R"({"idblocorecebimento":5,"idloterecebimento":41,"codigobarraunit":"7891 A&B","seqvagao":null,)"
         R"("idnfxml":3301,"usuario":"Ana"})",
         Rotulo::TextoDeErro, fake::ScriptedReply{.contentType = "text/plain", .body = "OK"}, "OK"},
        {"ColetarUnitsMassa",
         [](Api &api) -> QCoro::Task<QString> {
             const DromikRecebimentoMassa massa{
                 .idblocorecebimento = 5, .idloterecebimento = 41, .idnfxml = 3301, .seqvagao = 2, .usuario = u"Zé"_s};
             co_return co_await api.recebimento().ColetarUnitsMassa(massa);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitsByNotaEmMassa",
         R"({"idblocorecebimento":5,"idloterecebimento":41,"idnfxml":3301,"seqvagao":2,"usuario":"Zé"})",
         Rotulo::TextoDeErro, json("\"OK\""), "OK"},
        {"LimparUnitArmazenada",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.recebimento().LimparUnitArmazenada(u"78+9&1"_s, u"Ana Maria"_s);
         },
         "PUT",
         "/recebimentocrud/api/DromikRecebimento/LimparUnitArmazenada?codigoBarraUnit=78%2B9%261&usuario=Ana+Maria", "",
         Rotulo::TextoDoServidor, fake::ScriptedReply{.contentType = "text/plain", .body = "OK"}, "OK"},
        {"getNFXMLById",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.recebimento().getNFXMLById(3301)); },
         "GET", "/recebimentoread/api/Nfxml/3301", "", Rotulo::ListaVazia, json(std::string("[") + nfxmlJson + "]"),
         nfxmlLista()},
        {"getNFXMLByIdLight",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.recebimento().getNFXMLByIdLight(3301));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlByID/3301", "", Rotulo::ListaVazia,
         json(std::string("[") + nfxmlJson + "]"), nfxmlLista()},
        {"getNfXmlByCodigoBarra",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.recebimento().getNfXmlByCodigoBarra(u"78 9"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/NfxmlGetByCodigobarraUnit?codigobarra=78+9", "", Rotulo::ListaVazia,
         json(std::string("[") + nfxmlJson + "]"), nfxmlLista()},
        {"GetNfxmlByDANFEComUnits",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.recebimento().GetNfxmlByDANFEComUnits(u"42"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlByDANFEComUnits?danfe=42", "", Rotulo::Nulo,
         fake::ScriptedReply{.contentType = "application/json", .body = ""}, "absent"},
        {"UnitNotaByNfxml",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.recebimento().UnitNotaByNfxml(3301));
         },
         "GET", "/recebimentoread/api/Dromik/GetUnitsNFXML?idNFXML=3301", "", Rotulo::ListaVazia,
         json(R"([{"id":1,"codigobarra":"A","idnfxml":"3301"}])"),
         comoTexto(QList<UnitsNF>{UnitsNF::fromJson(R"({"id":1,"codigobarra":"A","idnfxml":"3301"})")})},
        {"getConsultaUnit",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.recebimento().getConsultaUnit(u"A#1"_s));
         },
         "GET", "/recebimentoread/api/Dromik/GetConsultaDromikUnit?codigobarra=A%231", "", Rotulo::ListaVazia,
         json("[{}]"), comoTexto(QList<ConsultaUnit>{ConsultaUnit::fromMap(Json::object())})},
        {"getDadosUnitByCodigobarra",
         [](Api &api) -> QCoro::Task<QString> {
             co_return (co_await api.recebimento().getDadosUnitByCodigobarra(u"A1"_s)).toJson();
         },
         "GET", "/recebimentoread/api/Dromik/GetProdutoUnitByCodigoBarra?codigobarra=A1", "", Rotulo::DadosUnit,
         json(R"({"idproduto":3,"descricao":"Celulose","sigla":"CEL"})"),
         uR"({"idproduto":3,"descricao":"Celulose","sigla":"CEL"})"_s},
        {"ProdutoByCodigoBarraUnit",
         [](Api &api) -> QCoro::Task<QString> {
             const auto produto = co_await api.recebimento().ProdutoByCodigoBarraUnit(u"A1"_s);
             co_return produto ? produto->toJson() : u"absent"_s;
         },
         "GET", "/recebimentoread/api/Dromik/GetProdutoUnitByCodigoBarra?codigobarra=A1", "", Rotulo::Nulo,
         json(R"({"idproduto":3,"descricao":"Celulose","sigla":"CEL"})"),
         R"({"idproduto":3,"descricao":"Celulose","sigla":"CEL"})"},
        {"PesquisarNFs",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.recebimento().PesquisarNFs(u"abc 1d"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlPorPlaca?_placa=%25ABC+1D%25", "", Rotulo::ListaVazia, json("[]"),
         "[]"},
        {"PesquisarNFsEmOperacao",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.recebimento().PesquisarNFsEmOperacao(u"x"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlEmOperacaoPorPlaca?_placa=%25X%25", "", Rotulo::ListaVazia,
         json("[]"), "[]"},
        {"PesquisarNFsEmOperacaoFerro",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.recebimento().PesquisarNFsEmOperacaoFerro(u"x"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlEmOperacaoPorPlacaFerro?_placa=%25X%25", "", Rotulo::ListaVazia,
         json("[]"), "[]"},
        {"CarregarLotes",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.cadastro().CarregarLotes()); }, "GET",
         "/cadastroread/api/Lote/GetTodos", "", Rotulo::ListaVazia,
         json(std::string("[") + loteJson + "," + loteGenericoJson + "]"), loteLista({loteJson, loteGenericoJson})},
        {"getLoteById",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.cadastro().getLoteById(12)); }, "GET",
         "/cadastroread/api/Lote/GetById?idLote=12", "", Rotulo::ListaVazia, json(std::string("[") + loteJson + "]"),
         loteLista({loteJson})},
    };
    return table;
}

enum class Caso { Sucesso, Erro500Texto, Erro400Json, Erro400NumeroEnorme, Erro400Profundo, SemResposta, Cortada };

// Error bodies declared as JSON that must not be read as JSON: a number beyond a double, and objects nested
// far deeper than any reply needs. They reach the label as the text they are.
const std::string numeroEnorme = R"({"message":"Unit já recebida","peso":1e400})";

const std::string &profundo()
{
    static const std::string text = [] {
        constexpr int levels = 20000;
        std::string out;
        for (int i = 0; i < levels; ++i)
            out += R"({"a":)";
        out += '1';
        out.append(levels, '}');
        return out;
    }();
    return text;
}

// What the server answers in each case; nothing for no response at all.
std::optional<fake::ScriptedReply> respostaDoServidor(const Endpoint &e, Caso caso)
{
    switch (caso) {
    case Caso::Sucesso:
        return e.sucesso;
    case Caso::Erro500Texto:
        return fake::ScriptedReply{.status = 500, .contentType = "text/plain", .body = "servidor caiu"};
    case Caso::Erro400Json:
        return fake::ScriptedReply{
            .status = 400, .contentType = "application/json", .body = R"({"message":"Unit já recebida","code":7})"};
    case Caso::Erro400NumeroEnorme:
        return fake::ScriptedReply{.status = 400, .contentType = "application/json", .body = numeroEnorme};
    case Caso::Erro400Profundo:
        return fake::ScriptedReply{.status = 400, .contentType = "application/json", .body = profundo()};
    case Caso::SemResposta:
        return std::nullopt;
    case Caso::Cortada: {
        fake::ScriptedReply cut = e.sucesso;
        cut.cutOff = true;
        return cut;
    }
    }
    return std::nullopt;
}

// What the method gives when the call fails, by its label. "<message>" is the network failure's message. A
// reply cut off mid-body is no response at all; an error body that does not read is kept as text.
QString esperadoNaFalha(Rotulo rotulo, Caso caso)
{
    switch (rotulo) {
    case Rotulo::ListaVazia:
        return u"[]"_s;
    case Rotulo::Nulo:
        return u"absent"_s;
    case Rotulo::DadosUnit:
        return uR"({"idproduto":0,"descricao":"Erro ao buscar dados da unit.","sigla":""})"_s;
    case Rotulo::TextoDeErro:
    case Rotulo::TextoDoServidor:
        break;
    }
    const bool textoDeErro = rotulo == Rotulo::TextoDeErro;
    switch (caso) {
    case Caso::Erro500Texto:
        return u"servidor caiu"_s;
    case Caso::Erro400Json: // server text: the error body must be text
        return textoDeErro ? u"{message: Unit já recebida, code: 7}"_s : u"raised"_s;
    case Caso::Erro400NumeroEnorme:
        return QString::fromStdString(numeroEnorme);
    case Caso::Erro400Profundo:
        return QString::fromStdString(profundo());
    case Caso::SemResposta:
    case Caso::Cortada:
        return textoDeErro ? u"Erro."_s : u"<message>"_s;
    case Caso::Sucesso:
        break;
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Caso)

class TestEndpoints : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<fake::FakeBackend> m_server;

private Q_SLOTS:
    void initTestCase() { m_server = std::make_unique<fake::FakeBackend>(); }

    void answersByItsLabel_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Caso>("caso");
        for (int i = 0; i < endpoints().size(); ++i) {
            const char *nome = endpoints()[i].nome;
            QTest::addRow("%s: success", nome) << i << Caso::Sucesso;
            QTest::addRow("%s: 500 text", nome) << i << Caso::Erro500Texto;
            QTest::addRow("%s: 400 JSON", nome) << i << Caso::Erro400Json;
            QTest::addRow("%s: 400 JSON beyond a double", nome) << i << Caso::Erro400NumeroEnorme;
            QTest::addRow("%s: 400 JSON nested too deep", nome) << i << Caso::Erro400Profundo;
            QTest::addRow("%s: no response", nome) << i << Caso::SemResposta;
            QTest::addRow("%s: cut off mid-body", nome) << i << Caso::Cortada;
        }
    }

    void answersByItsLabel()
    {
        QFETCH(int, index);
        QFETCH(Caso, caso);
        const Endpoint &e = endpoints()[index];
        const std::string path = std::string(e.alvo).substr(0, std::string(e.alvo).find('?'));
        const std::optional<fake::ScriptedReply> reply = respostaDoServidor(e, caso);
        if (reply)
            m_server->setReply(e.verbo, path, *reply);
        m_server->clearRequests();

        ApiDeTeste t(reply ? QString::fromStdString(m_server->baseUrl()) : closedBase());
        QString outcome;
        try {
            outcome = aguardar(e.chamar(t.api));
        } catch (const std::exception &) {
            outcome = u"raised"_s;
        }

        const QString expected = caso == Caso::Sucesso ? e.resultadoSucesso : esperadoNaFalha(e.rotulo, caso);
        if (expected == u"<message>")
            QVERIFY2(!outcome.isEmpty() && outcome != u"Erro."_s && outcome != e.resultadoSucesso, qPrintable(outcome));
        else
            QCOMPARE(outcome, expected);

        if (!reply)
            return;
        const auto requests = m_server->requests();
        QCOMPARE(requests.size(), size_t(1));
        const fake::RecordedRequest &r = requests.front();
        QCOMPARE(QByteArray::fromStdString(r.method), QByteArray(e.verbo));
        QCOMPARE(QByteArray::fromStdString(r.target), QByteArray(e.alvo));
        QCOMPARE(QByteArray::fromStdString(r.header("Authorization").value_or("<none>")), QByteArray("tok.en.x"));
        QCOMPARE(QByteArray::fromStdString(r.header("Content-type").value_or("<none>")),
                 QByteArray("application/json"));
        QCOMPARE(QByteArray::fromStdString(r.body), QByteArray(e.corpo));
    }

    void collectedUnitTravelsAsItsJsonText()
    {
        m_server->setReply("PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnit",
                           {.contentType = "text/plain", .body = "OK"});
        m_server->clearRequests();
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        QCOMPARE(aguardar(t.api.recebimento().ColetarUnit(recebimento(), u"S"_s)), u"OK"_s);
        const auto request = m_server->lastRequest();
        QVERIFY(request);
        QCOMPARE(QByteArray::fromStdString(request->target),
                 QByteArray("/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada=S"));
        QCOMPARE(QString::fromStdString(request->body), recebimento().toJson());
    }

    void unavailableResourceIsRaisedInTheCurrentLanguage()
    {
        m_server->setReply("GET", "/recebimentoread/api/Dromik/GetConsultaDromikUnit",
                           {.status = 401, .contentType = "text/plain", .body = "no"});
        m_server->setReply("GET", "/recebimentoread/api/Nfxml/NfxmlGetByCodigobarraUnit",
                           {.status = 401, .contentType = "text/plain", .body = "no"});
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        for (const auto &call :
             {std::function([&] { (void)aguardar(t.api.recebimento().getConsultaUnit(u"A"_s)); }),
              std::function([&] { (void)aguardar(t.api.recebimento().getNfXmlByCodigoBarra(u"A"_s)); })}) {
            try {
                call();
                QFAIL("a 401 answer must be raised");
            } catch (const ApiException &error) {
                QCOMPARE(error.toString(),
                         u"Exception: Recurso não encontrado ou indisponível para concluir a operação."_s);
            }
        }
    }

    void replyOfTheWrongKindIsRaised_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("object for a list") << QByteArray("application/json") << QByteArray(R"({"id":1})");
        QTest::newRow("null element") << QByteArray("application/json") << QByteArray("[null]");
        QTest::newRow("text for a list") << QByteArray("text/plain") << QByteArray("[]");
        QTest::newRow("empty JSON for a list") << QByteArray("application/json") << QByteArray("");
        QTest::newRow("number beyond a double")
            << QByteArray("application/json") << QByteArray(R"([{"codigobarra":"A","peso":1e400}])");
        QTest::newRow("nested too deep") << QByteArray("application/json")
                                         << QByteArray::fromStdString("[" + profundo() + "]");
    }

    void replyOfTheWrongKindIsRaised()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        m_server->setReply("GET", "/recebimentoread/api/Dromik/GetConsultaDromikUnit",
                           {.contentType = contentType.toStdString(), .body = body.toStdString()});
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        QVERIFY_THROWS_EXCEPTION(RespostaInvalida, (void)aguardar(t.api.recebimento().getConsultaUnit(u"A"_s)));
    }

    void danfeLookupNeedsAJsonBodyOrNothing()
    {
        m_server->setReply("GET", "/recebimentoread/api/Nfxml/GetNfxmlByDANFEComUnits",
                           {.contentType = "text/plain", .body = ""});
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        QVERIFY_THROWS_EXCEPTION(RespostaInvalida, (void)aguardar(t.api.recebimento().GetNfxmlByDANFEComUnits(u"1"_s)));
    }

    void callsBeforeTheFirstLoginAreRaised()
    {
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()), false);
        m_server->clearRequests();
        QVERIFY_THROWS_EXCEPTION(SemToken, (void)aguardar(t.api.recebimento().getConsultaUnit(u"A"_s)));
        QVERIFY(m_server->requests().empty());
    }
};

QTEST_GUILESS_MAIN(TestEndpoints)
#include "tst_endpoints.moc"
