#include "tabela_de_endpoints.h"

#include "support/api_de_teste.h"

#include <QTest>

namespace dromik::testing {

namespace {

// Error bodies declared as JSON that must not be read as JSON: a number beyond a double, and objects nested
// far deeper than any reply needs. They reach the label as the text they are.
const std::string numeroEnorme = R"({"message":"Unit já recebida","peso":1e400})";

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
        return fake::ScriptedReply{.status = 400, .contentType = "application/json", .body = corpoProfundo()};
    case Caso::SemResposta:
        return std::nullopt;
    case Caso::Cortada:
    case Caso::CortadaGzip: {
        fake::ScriptedReply cut = e.sucesso;
        cut.cutOff = true;
        cut.gzip = caso == Caso::CortadaGzip;
        return cut;
    }
    }
    return std::nullopt;
}

} // namespace

const std::string &corpoProfundo()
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
    case Rotulo::Erro:
        return u"Erro"_s;
    case Rotulo::Ocupacao:
        return u""_s;
    case Rotulo::ListaDoErro: // an error body that is no list of results is a type error
        return semResposta(caso) ? u"[]"_s : u"raised"_s;
    case Rotulo::Confirmacao: // an error body as its JSON text
        if (caso == Caso::Erro400Json)
            return uR"({"message":"Unit já recebida","code":7})"_s;
        break;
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
        return QString::fromStdString(corpoProfundo());
    case Caso::SemResposta:
    case Caso::Cortada:
    case Caso::CortadaGzip:
        return textoDeErro ? u"Erro."_s : u"<message>"_s;
    case Caso::Sucesso:
        break;
    }
    return {};
}

void linhasDeEndpoints(const QList<Endpoint> &table)
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Caso>("caso");
    for (int i = 0; i < table.size(); ++i) {
        const char *nome = table[i].nome;
        QTest::addRow("%s: success", nome) << i << Caso::Sucesso;
        QTest::addRow("%s: 500 text", nome) << i << Caso::Erro500Texto;
        QTest::addRow("%s: 400 JSON", nome) << i << Caso::Erro400Json;
        QTest::addRow("%s: 400 JSON beyond a double", nome) << i << Caso::Erro400NumeroEnorme;
        QTest::addRow("%s: 400 JSON nested too deep", nome) << i << Caso::Erro400Profundo;
        QTest::addRow("%s: no response", nome) << i << Caso::SemResposta;
        QTest::addRow("%s: cut off mid-body", nome) << i << Caso::Cortada;
        QTest::addRow("%s: cut off mid-body, compressed", nome) << i << Caso::CortadaGzip;
    }
}

void conferirEndpoint(fake::FakeBackend &server, const Endpoint &e, Caso caso)
{
    const std::string path = std::string(e.alvo).substr(0, std::string(e.alvo).find('?'));
    const std::optional<fake::ScriptedReply> reply = respostaDoServidor(e, caso);
    if (reply)
        server.setReply(e.verbo, path, *reply);
    server.clearRequests();

    ApiDeTeste t(reply ? QString::fromStdString(server.baseUrl()) : closedBase());
    QString outcome;
    try {
        outcome = aguardar(e.chamar(t.api));
    } catch (const std::exception &) {
        outcome = u"raised"_s;
    }

    const QString expected = caso == Caso::Sucesso ? e.resultadoSucesso
        : e.naFalha                                ? e.naFalha(caso)
                                                   : esperadoNaFalha(e.rotulo, caso);
    if (expected == u"<message>")
        QVERIFY2(!outcome.isEmpty() && outcome != u"Erro."_s && outcome != e.resultadoSucesso, qPrintable(outcome));
    else
        QCOMPARE(outcome, expected);

    if (!reply)
        return;
    const auto requests = server.requests();
    QCOMPARE(requests.size(), size_t(1));
    const fake::RecordedRequest &r = requests.front();
    QCOMPARE(QByteArray::fromStdString(r.method), QByteArray(e.verbo));
    QCOMPARE(QByteArray::fromStdString(r.target), QByteArray(e.alvo));
    for (const auto &[name, value] : e.cabecalhos) {
        QCOMPARE(QByteArray::fromStdString(r.header(name.toStdString()).value_or("<none>")), value);
        QVERIFY2(r.headerCount(name.toStdString()) <= 1, name.constData()); // a header sent twice is not that header
    }
    QCOMPARE(QByteArray::fromStdString(r.body), QByteArray(e.corpo));
}

TesteDeEndpoints::TesteDeEndpoints(const QList<Endpoint> &(*tabela)())
    : m_server(std::make_unique<fake::FakeBackend>())
    , m_tabela(tabela)
{ }

QString TesteDeEndpoints::base() const
{
    return QString::fromStdString(m_server->baseUrl());
}

void TesteDeEndpoints::answersByItsLabel_data()
{
    linhasDeEndpoints(m_tabela());
}

void TesteDeEndpoints::answersByItsLabel()
{
    QFETCH(int, index);
    QFETCH(Caso, caso);
    conferirEndpoint(*m_server, m_tabela()[index], caso);
}

} // namespace dromik::testing
