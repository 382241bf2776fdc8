// Lot receiving under a burst of reads: 200 codes confirmed back to back against a loopback back end that
// answers "OK" at once. For each read, the client's own time from the moment it could start (its Enter, or
// the end of the read before it) to its request leaving the client. Budget: under 1 ms. Every read must
// reach the server, once, in the order read.
#include "api/api.h"
#include "class/sessao_usuario.h"
#include "fake_backend.h"
#include "quiet_log.h"
#include "recebimento_model.h"
#include "servicos.h"
#include "silent_ui.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

constexpr int leituras = 200;

// Notes when each request is handed to the HTTP client and when its call ends.
class Cronometro final : public ClienteHttp::Observador
{
public:
    struct Marca {
        QString caminho;
        qint64 saiu = 0;
        qint64 voltou = -1;
    };

    explicit Cronometro(const QElapsedTimer &relogio)
        : m_relogio(relogio)
    { }

    std::vector<Marca> marcas;

    void saiu(const Requisicao &requisicao) override
    {
        m_emCurso[&requisicao] = marcas.size();
        marcas.push_back({requisicao.caminho, m_relogio.nsecsElapsed()});
    }
    void terminou(const Requisicao &requisicao, const RespostaHttp &) override
    {
        const auto marca = m_emCurso.find(&requisicao);
        if (marca == m_emCurso.end())
            return;
        marcas[marca->second].voltou = m_relogio.nsecsElapsed();
        m_emCurso.erase(marca);
    }

private:
    const QElapsedTimer &m_relogio;
    std::map<const Requisicao *, size_t> m_emCurso; // a call's request is one object from its start to its end
};

std::string codigo(int i)
{
    char texto[16];
    std::snprintf(texto, sizeof texto, "BEN%07d", i);
    return texto;
}

// The code as it stands quoted in a JSON body.
std::string codigoJson(int i)
{
    char texto[20];
    std::snprintf(texto, sizeof texto, "\"BEN%07d\"", i);
    return texto;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    bench::quietLogging();

    fake::FakeBackend servidor;
    std::string units = "[";
    for (int i = 0; i < leituras; ++i) {
        units += i ? ",{\"codigobarra\":" : "{\"codigobarra\":";
        units += codigoJson(i);
        units += ",\"status\":\"\"}";
    }
    units += "]";
    const auto json = [](std::string body) { return fake::ScriptedReply{.body = std::move(body)}; };
    servidor.setReply("GET", "/recebimentoread/api/Dromik/GetUnitsNFXML", json(units));
    servidor.setReply("PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnit",
                      fake::ScriptedReply{.contentType = "text/plain", .body = "OK"});
    servidor.setReply("GET", "/recebimentoread/api/Nfxml/GetNfxmlByID/1",
                      json(R"([{"id":1,"quantidadeunit":1000,"quantidadeunitrecebida":0}])"));
    servidor.setReply("GET", "/cadastroread/api/Lote/GetById",
                      json(R"([{"id":7,"idbloco":3,"qtdposicoes":1000,"qtdunits":0}])"));

    QElapsedTimer relogio;
    relogio.start();
    Cronometro cronometro(relogio);
    const QString base = QString::fromStdString(servidor.baseUrl());
    SessaoUsuario sessao;
    Api api(sessao,
            Api::Enderecos{.wmsCadastroRead = base + u"/cadastroread"_s,
                           .wmsRecebimentoRead = base + u"/recebimentoread"_s,
                           .wmsRecebimentoCrud = base + u"/recebimentocrud"_s},
            &cronometro);
    sessao.receberToken(TokenV3{.usertoken = UsertokenV3{.token = u"bench"_s, .expiration = {}}});
    bench::SilentUi ui;
    RecebimentoModel model(Servicos{.api = &api, .sessao = &sessao, .ui = &ui});

    Nfxml nf = Nfxml::fromJson(R"({"id":1,"quantidadeunit":1000,"quantidadeunitrecebida":0})");
    model.escolherNF(nf);
    model.setLote(Lote::fromJson(R"({"id":7,"idbloco":3,"qtdposicoes":1000,"qtdunits":0})"));
    while (model.unitsNF().size() < leituras)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    servidor.clearRequests();
    cronometro.marcas.clear();

    // The burst: every code is typed and confirmed before the first answer can come back.
    UnitInputController *campo = model.unitController();
    std::vector<qint64> enter(leituras);
    for (int i = 0; i < leituras; ++i) {
        campo->editar(QString::fromStdString(codigo(i)));
        enter[size_t(i)] = relogio.nsecsElapsed();
        campo->terminarEdicao();
    }
    QTimer limite;
    limite.start(30000);
    while (model.unitsLidas().size() < leituras && limite.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    // The puts, and the end of each read: its last request (the lot re-read) answered.
    std::vector<qint64> saida;
    std::vector<qint64> fim;
    for (const auto &marca : cronometro.marcas) {
        if (marca.caminho.endsWith(u"/ColetarUnit"))
            saida.push_back(marca.saiu);
        else if (marca.caminho.endsWith(u"/GetById"))
            fim.push_back(marca.voltou);
    }
    std::vector<double> micros;
    for (size_t i = 0; i < saida.size(); ++i) {
        const qint64 inicio = i == 0 ? enter[i] : std::max(enter[i], fim[i - 1]);
        micros.push_back(double(saida[i] - inicio) / 1000.0);
    }

    bool emOrdem = int(saida.size()) == leituras;
    const auto pedidos = servidor.requests();
    int k = 0;
    for (const auto &pedido : pedidos) {
        if (pedido.path() != "/recebimentocrud/api/DromikRecebimento/ColetarUnit")
            continue;
        emOrdem = emOrdem && pedido.body.find(codigoJson(k)) != std::string::npos;
        ++k;
    }
    emOrdem = emOrdem && k == leituras && model.unitsLidas().size() == leituras;

    std::sort(micros.begin(), micros.end());
    const double mediana = micros.empty() ? 0 : micros[micros.size() / 2];
    const double p95 = micros.empty() ? 0 : micros[micros.size() * 95 / 100];
    const double pior = micros.empty() ? 0 : micros.back();
    std::printf("bench_recebimento: %d reads sent %s; client time per read median %.1f us, p95 %.1f us, "
                "worst %.1f us (budget 1000 us)\n",
                k, emOrdem ? "in order, none lost" : "WITH LOSSES OR OUT OF ORDER", mediana, p95, pior);
    return emOrdem && p95 < 1000.0 ? 0 : 1;
}
