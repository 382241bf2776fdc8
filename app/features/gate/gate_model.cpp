#include "gate_model.h"

#include "api/api.h"
#include "api/api_agendamento.h"
#include "api/api_recebimento.h"
#include "api/api_tally.h"
#include "api/api_viagem.h"
#include "class/sessao_usuario.h"
#include "components/ui_port.h"
#include "gate_regras.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "theme/app_theme.h"
#include "theme/screen_colors.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/string_utils.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// The pickers' subtitle; a missing or unreadable date reads as the first day of year one.
QString dataDaLista(const QString &texto)
{
    const IsoDateTime data = IsoDateTime::parse(texto).value_or(IsoDateTime());
    return data.toQDateTime().toLocalTime().toString(u"dd/MM/yyyy - HH:mm"_s);
}

} // namespace

GateModel::GateModel(QObject *parent)
    : GateModel(Servicos::doProcesso(), parent)
{ }

GateModel::GateModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.api)
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_acao(new AcaoOcupada(this))
    , m_viagens(this)
    , m_veiculos(this)
{
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &GateModel::changed);

    m_viagens.setCarregador([this](QString, qsizetype) { return listaViagens(); });
    m_viagens.controlador()->setFiltroLocal(true);
    // An emptied trip picker changes nothing.
    m_viagens.setAoEscolher([this](const std::optional<Viagem> &viagem) {
        if (viagem)
            changeViagem(*viagem);
    });

    m_veiculos.setDescricao(&GateModel::entradaVeiculo);
    m_veiculos.setCarregador([this](QString, qsizetype) { return listaVeiculos(); });
    m_veiculos.controlador()->setFiltroLocal(true);
    m_veiculos.setAoEscolher(
        [this](const std::optional<Nfxml> &nf) { [[maybe_unused]] auto tarefa = changeVeiculo(nf); });
}

bool GateModel::processando() const
{
    return m_acao->ocupada();
}

bool GateModel::gateInPronto() const
{
    return m_entrada.isEmpty() && !m_notaFiscal.isEmpty();
}

bool GateModel::gateOutPronto() const
{
    return !m_fimOperacao.isEmpty() && m_saida.isEmpty() && m_nfxml.quantidadeunitrecebida == m_nfxml.quantidadeunit;
}

QCoro::Task<QList<Viagem>> GateModel::listaViagens()
{
    const QPointer<Api> api = m_api;
    if (!api)
        co_return {};
    co_return ordenarViagens(co_await api->viagem().ViagemGetNaoPossuiDataFinalSemNF());
}

QCoro::Task<QList<Nfxml>> GateModel::listaVeiculos()
{
    const QPointer<Api> api = m_api;
    if (!api)
        co_return {};
    co_return ordenarVeiculos(co_await api->viagem().nfxmlGetByViagemSimp(m_viagem.id));
}

QList<Viagem> GateModel::ordenarViagens(QList<Viagem> viagens)
{
    std::stable_sort(viagens.begin(), viagens.end(), [](const Viagem &a, const Viagem &b) { return a.id > b.id; });
    return viagens;
}

QList<Nfxml> GateModel::ordenarVeiculos(QList<Nfxml> nfs)
{
    // A vehicle already out of the gate has nothing more to do here.
    nfs.removeIf([](const Nfxml &nf) { return !nf.dtsaidaportaria.isEmpty(); });
    std::stable_sort(nfs.begin(), nfs.end(),
                     [](const Nfxml &a, const Nfxml &b) { return recebimento(a) < recebimento(b); });
    return nfs;
}

GateModel::Recebimento GateModel::recebimento(const Nfxml &nf)
{
    if (nf.quantidadeunitrecebida == nf.quantidadeunit)
        return Recebimento::todo;
    return nf.quantidadeunitrecebida > 0 ? Recebimento::parte : Recebimento::nada;
}

QColor GateModel::corBorda(const Nfxml &nf)
{
    switch (recebimento(nf)) {
    case Recebimento::todo:
        return AppTheme::metColor();
    case Recebimento::parte:
        return ScreenColors::pending();
    case Recebimento::nada:
        break;
    }
    return AppTheme::unmetColor();
}

EntradaDropdown GateModel::entradaVeiculo(const Nfxml &nf)
{
    EntradaDropdown entrada;
    entrada.chave = nf.toJson();
    entrada.titulo = nf.placaValida();
    entrada.subtitulo = dataDaLista(nf.dtenvioxml);
    entrada.vazia = nf.id == 0;
    entrada.textoFiltro = nf.toString();
    entrada.extras.insert(u"corBorda"_s, corBorda(nf));
    return entrada;
}

GateModel::TemposOperacao GateModel::temposOperacao(const Nfxml &nf, QList<UnitsNF> units)
{
    if (units.isEmpty())
        return {};
    const bool descarga = nf.idtiponotafiscal == 1;
    // Discharged units into the terminal; of any other invoice, the units returned.
    units.removeIf([descarga](const UnitsNF &unit) {
        return unit.dtdescarga.isEmpty() || (!descarga && unit.status != u"DEVOLVIDA");
    });
    QList<std::pair<QDateTime, UnitsNF>> ordenadas;
    ordenadas.reserve(units.size());
    for (const UnitsNF &unit : units)
        ordenadas.append({gate::lerData(unit.dtdescarga).toQDateTime(), unit});
    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    TemposOperacao tempos;
    if (ordenadas.isEmpty())
        return tempos;
    const QString naoDisponivel = tr3(u"N/D"_s, u"N/D"_s, u"N/A"_s);
    const auto momento = [&](const UnitsNF &unit) {
        if (descarga)
            return gate::dataLocal(unit.dtdescarga);
        return unit.dtupd.isEmpty() ? naoDisponivel : gate::dataLocal(unit.dtupd);
    };
    tempos.inicio = momento(ordenadas.first().second);
    if (nf.quantidadeunit == ordenadas.size())
        tempos.fim = momento(ordenadas.last().second);
    return tempos;
}

void GateModel::changeViagem(const Viagem &viagem)
{
    resetDados();
    m_viagem = viagem;
    Q_EMIT changed();
}

void GateModel::resetDados()
{
    m_escolha.avancar(); // a vehicle still loading belongs to the former choice
    m_veiculos.limparEscolha();
    m_viagem = Viagem();
    limparVeiculo();
}

void GateModel::limparVeiculo()
{
    m_nfxml = Nfxml();
    m_agendamento = Agendamento();
    m_entradaSaida = EntradaSaida();
    m_notaFiscal.clear();
    m_motorista.clear();
    m_placas.clear();
    m_inicioOperacao.clear();
    m_fimOperacao.clear();
    m_entrada.clear();
    m_saida.clear();
    Q_EMIT changed();
}

QCoro::Task<> GateModel::changeVeiculo(std::optional<Nfxml> nf)
{
    // An emptied picker (a trip change) has nothing to load.
    if (!nf)
        co_return;
    m_escolha.avancar();
    // Nothing of the former vehicle may pass to this one: its schedule would take this one's gate.
    limparVeiculo();
    if (m_ui)
        m_ui->abrirCarregando();
    const GuardaResposta guarda(this, &m_escolha);
    co_await executarAcao(
        this, u"gate: vehicle"_s, [this, nf = *nf] { return carregarVeiculo(nf); },
        [this] {
            if (m_ui)
                m_ui->fecharCarregando();
        },
        [this, guarda] {
            if (guarda)
                falhaDeCarga();
        });
}

QCoro::Task<> GateModel::carregarVeiculo(Nfxml nf)
{
    const GuardaResposta guarda(this, &m_escolha);
    const QPointer<Api> api = m_api;
    if (!api)
        throw std::runtime_error("no REST client");
    const bool ferrovia = nf.idmodal == 1;

    DadosVeiculo dados;
    dados.nf = nf;
    if (!ferrovia) {
        const QList<Agendamento> agendamentos = co_await api->agendamento().getAgendamento(nf.placaValida(), nf.danfe);
        if (!guarda)
            co_return;
        if (!agendamentos.isEmpty())
            dados.agendamento = agendamentos.first();
    }
    dados.entrada = gate::dataComoVeio(nf.dtentradaportaria);
    dados.saida = gate::dataComoVeio(nf.dtsaidaportaria);
    if (!ferrovia) {
        // The driver's name is only shown: a failed lookup says so in its place and the load goes on.
        QList<Motorista> motoristas;
        try {
            motoristas = co_await api->tally().getMotoristaById(nf.idmotorista);
        } catch (const std::exception &) {
            motoristas.clear();
        }
        if (!guarda)
            co_return;
        dados.motorista = motoristas.isEmpty() ? gate::textoErroMotorista() : motoristas.first().nome;
    }
    dados.placas = nf.placavagao + u' ' + nf.placacavalo + u"   "_s + nf.placacarretA1 + u"   "_s + nf.placacarretA2;

    const QList<UnitsNF> units = co_await api->recebimento().UnitNotaByNfxml(nf.id);
    if (!guarda)
        co_return;
    const TemposOperacao tempos = temposOperacao(nf, units);
    dados.inicioOperacao = tempos.inicio.value_or(QString());
    dados.fimOperacao = tempos.fim.value_or(QString());

    if (dados.agendamento.id != 0) {
        const PassagensDoAgendamento passagens
            = co_await api->agendamento().getEntradaSaidaByTicket(dados.agendamento.id);
        if (!guarda)
            co_return;
        dados.entradaSaida = gate::primeiraPassagem(passagens);
        if (dados.entradaSaida.id != 0) {
            dados.entrada = dados.entradaSaida.horaentrada.value_or(QString());
            dados.saida = dados.entradaSaida.horasaida.value_or(QString());
        }
    }
    aplicar(std::move(dados));
}

void GateModel::aplicar(DadosVeiculo dados)
{
    m_nfxml = std::move(dados.nf);
    m_notaFiscal = m_nfxml.numserie + u" - "_s + m_nfxml.danfe;
    m_agendamento = std::move(dados.agendamento);
    m_entradaSaida = std::move(dados.entradaSaida);
    m_motorista = std::move(dados.motorista);
    m_placas = std::move(dados.placas);
    m_inicioOperacao = std::move(dados.inicioOperacao);
    m_fimOperacao = std::move(dados.fimOperacao);
    m_entrada = std::move(dados.entrada);
    m_saida = std::move(dados.saida);
    Q_EMIT changed();
}

void GateModel::falhaDeCarga()
{
    resetDados();
    // The trip picker shows the model's trip, which is none now.
    m_viagens.limparEscolha();
    if (m_ui)
        m_ui->alertar(gate::tituloErro(),
                      tr3(u"Falha ao carregar os dados"_s, u"Error al cargar los datos"_s, u"Failed to load data"_s));
}

void GateModel::gateIn()
{
    m_acao->executar(u"gate in"_s, [this] { return doGateIn(); });
}

void GateModel::gateOut()
{
    m_acao->executar(u"gate out"_s, [this] { return doGateOut(); });
}

QCoro::Task<> GateModel::executarGateIn()
{
    co_await m_acao->aguardar(u"gate in"_s, [this] { return doGateIn(); });
}

QCoro::Task<> GateModel::executarGateOut()
{
    co_await m_acao->aguardar(u"gate out"_s, [this] { return doGateOut(); });
}

QString GateModel::horaAgora() const
{
    return StringUtils::formatDateTime(m_relogio().toQDateTime());
}

QString GateModel::usuario() const
{
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

QCoro::Task<> GateModel::doGateIn()
{
    // Without a vehicle there is nothing to let in.
    if (!m_entrada.isEmpty() || m_nfxml.id == 0)
        co_return;
    const GuardaResposta guarda(this, &m_escolha);
    const QPointer<Api> api = m_api;
    if (!api)
        throw std::runtime_error("no REST client");
    const QString agora = m_relogio().toIsoString();
    QString resposta;
    QString servico;
    if (m_nfxml.idmodal != 1 || m_agendamento.id != 0) {
        EntradaSaida passagem;
        passagem.idagendamento = m_agendamento.id;
        passagem.horaentrada = agora;
        passagem.usuario = usuario();
        servico = u"apiagendamento "_s;
        resposta = co_await gate::respostaDe(api->agendamento().postEntradaSaida(passagem));
    } else {
        servico = u"apirecebimentocrud "_s;
        resposta = co_await gate::respostaDe(
            api->viagem().RegistrarDataEntradaPortariaNfxml(agora, m_nfxml.placaValida(), m_nfxml.idviagem));
    }
    // The pickers wait for the answer, so it is still the same vehicle's unless the screen is gone.
    if (guarda)
        registrar(resposta, m_entrada, servico);
}

QCoro::Task<> GateModel::doGateOut()
{
    if (!gateOutPronto() || m_nfxml.id == 0)
        co_return;
    const GuardaResposta guarda(this, &m_escolha);
    const QPointer<Api> api = m_api;
    if (!api)
        throw std::runtime_error("no REST client");
    const QString agora = m_relogio().toIsoString();
    QString resposta;
    if (m_agendamento.id != 0 && m_nfxml.idmodal != 1) {
        m_entradaSaida.horasaida = agora;
        resposta = co_await gate::respostaDe(api->agendamento().putEntradaSaida(m_entradaSaida));
    } else {
        resposta = co_await gate::respostaDe(
            api->viagem().RegistrarDataSaidaPortariaNfxml(agora, m_nfxml.placaValida(), m_nfxml.idviagem));
    }
    if (guarda)
        registrar(resposta, m_saida, QString());
}

void GateModel::registrar(const QString &resposta, QString &hora, const QString &servico)
{
    if (resposta == u"OK") {
        hora = horaAgora();
        Q_EMIT changed();
        return;
    }
    m_ui->alertar(gate::tituloErro(), servico + resposta);
}

} // namespace dromik

#include "moc_gate_model.cpp"
