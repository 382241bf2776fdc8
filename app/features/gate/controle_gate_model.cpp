#include "controle_gate_model.h"

#include "api/api.h"
#include "api/api_agendamento.h"
#include "api/api_recebimento.h"
#include "api/api_viagem.h"
#include "components/gates_georreferenciados.h"
#include "components/ui_port.h"
#include "gate_model.h"
#include "gate_regras.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "theme/app_theme.h"
#include "theme/screen_colors.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/string_utils.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

// The trip's load and the gate rule; the two gate operations are in controle_gate_operacoes.cpp.

namespace dromik {

namespace {

QString momentoOuNA(const QString &texto)
{
    return texto.isEmpty() ? u"N/A"_s : gate::dataLocal(texto);
}

} // namespace

ControleGateModel::ControleGateModel(QObject *parent)
    : ControleGateModel(Servicos::doProcesso(), parent)
{ }

ControleGateModel::ControleGateModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_acao(new AcaoOcupada(this))
    , m_viagens(this)
    , m_gates(this)
    , m_podeEscolherGate(servicos.cliente().verificarRecursoUsuario(recursoGate))
{
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &ControleGateModel::changed);

    m_viagens.setCarregador([this](QString, qsizetype) { return listaViagens(); });
    m_viagens.controlador()->setFiltroLocal(true);
    // An emptied trip picker (after a failed load) changes nothing.
    m_viagens.setAoEscolher([this](const std::optional<Viagem> &viagem) {
        if (viagem) [[maybe_unused]]
            auto tarefa = changeViagem(*viagem);
    });

    m_gates.setDescricao([this](const Gate &gate) {
        EntradaDropdown entrada = gates_georreferenciados::entradaGate(gate, gateOutSelecionavel(gate), true);
        entrada.textoFiltro = gate.toString();
        return entrada;
    });
    m_gates.setCarregador([this](QString, qsizetype) { return listaGates(); });
    m_gates.controlador()->setFiltroLocal(true);
    m_gates.setAoEscolher([this](const std::optional<Gate> &gate) {
        if (gate)
            setSelectedGate(gate);
    });
}

ControleGateModel::~ControleGateModel()
{
    // A screen left while its trip loads does not leave the window blocked.
    fecharCarregando();
}

bool ControleGateModel::processando() const
{
    return m_acao->ocupada();
}

const Nfxml &ControleGateModel::primeiraNota() const
{
    static const Nfxml vazia;
    return m_nfs.isEmpty() ? vazia : m_nfs.first();
}

bool ControleGateModel::unitsCompletas() const
{
    if (m_nfs.isEmpty())
        return false;
    const Nfxml &nf = m_nfs.first();
    if (nf.idtiponotafiscal != 1)
        return m_notasCompletas;
    return nf.quantidadeunitrecebida == nf.quantidadeunit;
}

bool ControleGateModel::gateOutPronto() const
{
    return !m_fimOperacao.isEmpty() && m_saida.isEmpty() && unitsCompletas();
}

QColor ControleGateModel::corPlacas() const
{
    if (unitsCompletas())
        return AppTheme::metColor();
    return primeiraNota().quantidadeunitrecebida < 1 ? AppTheme::unmetColor() : ScreenColors::pending();
}

QCoro::Task<QList<Viagem>> ControleGateModel::listaViagens()
{
    Api &api = m_api;
    co_return GateModel::ordenarViagens(co_await api.viagem().ViagemGetNaoPossuiDataFinalSemNF());
}

QCoro::Task<QList<ControleGateModel::Gate>> ControleGateModel::listaGates()
{
    Api &api = m_api;
    const GuardaResposta guarda(this, &m_escolha);
    const QList<Gate> gates = co_await api.agendamento().getEntradaSaidaGeorreferenciamento();
    // Another trip's gate-in says nothing of this one's.
    if (!guarda)
        co_return {};
    resolverAreaGateIn(gates);
    co_return ordenarGatesOut(gates);
}

void ControleGateModel::resolverAreaGateIn(const QList<Gate> &gates)
{
    const qint64 idGateIn = m_entradaSaida.idgeorreferenciamentogatein.value_or(0);
    m_areaGateIn.reset();
    if (idGateIn == 0)
        return;
    const auto achado
        = std::find_if(gates.cbegin(), gates.cend(), [idGateIn](const Gate &g) { return g.id == idGateIn; });
    if (achado != gates.cend())
        m_areaGateIn = achado->areaadensada;
}

bool ControleGateModel::gateOutSelecionavel(const Gate &gate) const
{
    const qint64 idGateIn = m_entradaSaida.idgeorreferenciamentogatein.value_or(0);
    if (!emModoGateOut() || idGateIn == 0 || gate.id == idGateIn || !m_areaGateIn || !gate.areaadensada)
        return true;
    return *gate.areaadensada == *m_areaGateIn;
}

QList<ControleGateModel::Gate> ControleGateModel::ordenarGatesOut(const QList<Gate> &gates) const
{
    if (!emModoGateOut())
        return gates;
    return gates_georreferenciados::ordenarGates(gates, [this](const Gate &g) { return gateOutSelecionavel(g); });
}

ControleGateModel::TemposOperacao ControleGateModel::temposOperacao(const QList<Nfxml> &nfs,
                                                                    const QList<QList<UnitsNF>> &units)
{
    TemposOperacao tempos;
    if (nfs.isEmpty())
        return tempos;
    QList<UnitsNF> todas;
    if (nfs.first().idtiponotafiscal == 1) {
        // Received into the terminal: over when every unit the invoices expect is discharged.
        qint64 esperadas = 0;
        for (qsizetype i = 0; i < nfs.size(); ++i) {
            esperadas += nfs.at(i).quantidadeunit;
            todas.append(units.value(i));
        }
        todas.removeIf([](const UnitsNF &u) { return u.dtdescarga.isEmpty(); });
        todas = gate::porDescarga(std::move(todas));
        if (todas.isEmpty())
            return tempos;
        tempos.inicio = gate::dataLocal(todas.first().dtdescarga);
        if (todas.size() == esperadas)
            tempos.fim = gate::dataLocal(todas.last().dtdescarga);
        return tempos;
    }
    // Going out: over when every invoice holds all its units and they have left.
    bool completas = true;
    for (qsizetype i = 0; i < nfs.size(); ++i) {
        const QList<UnitsNF> daNota = units.value(i);
        if (daNota.isEmpty() || daNota.size() != nfs.at(i).quantidade)
            completas = false;
        todas.append(daNota);
    }
    tempos.notasCompletas = completas;
    todas.removeIf([](const UnitsNF &u) {
        return u.dtdescarga.isEmpty() || (u.status != u"DEVOLVIDA" && u.status != u"OUTRAS SAIDAS");
    });
    todas = gate::porDescarga(std::move(todas));
    if (todas.isEmpty())
        return tempos;
    tempos.inicio = momentoOuNA(todas.first().dtupd);
    if (completas)
        tempos.fim = momentoOuNA(todas.last().dtupd);
    return tempos;
}

QCoro::Task<> ControleGateModel::changeViagem(Viagem viagem)
{
    limparViagem();
    if (m_ui && !m_carregando) {
        m_ui->abrirCarregando();
        m_carregando = true;
    }
    const GuardaResposta guarda(this, &m_escolha);
    co_await executarAcao(
        this, u"gate control: trip"_s, [this, viagem] { return carregarViagem(viagem); },
        [this, guarda] {
            if (guarda)
                fecharCarregando();
        },
        [this, guarda] {
            if (guarda)
                falhaDeCarga();
        });
}

void ControleGateModel::limparViagem()
{
    m_escolha.avancar(); // what the former trip still waits for belongs to it
    resetDados();
    // Its gate-in gate and the invoices it let through say nothing of the next trip.
    m_entradaSaida = EntradaSaida();
    m_areaGateIn.reset();
    m_notasComEntrada.clear();
    m_notasComSaida.clear();
}

void ControleGateModel::resetDados()
{
    m_viagem = Viagem();
    m_agendamento = Agendamento();
    m_nfs.clear();
    m_notasCompletas = false;
    m_motorista.clear();
    m_notaFiscal.clear();
    m_inicioOperacao.clear();
    m_fimOperacao.clear();
    m_entrada.clear();
    m_saida.clear();
    setSelectedGate(std::nullopt);
}

void ControleGateModel::setSelectedGate(const std::optional<Gate> &gate)
{
    m_selectedGate = gate.value_or(Gate());
    // The picker shows the model's gate: none once the model drops it.
    if (!gate)
        m_gates.limparEscolha();
    Q_EMIT changed();
}

QCoro::Task<> ControleGateModel::carregarViagem(Viagem viagem)
{
    const GuardaResposta guarda(this, &m_escolha);
    Api &api = m_api;
    QList<Nfxml> nfs = co_await api.viagem().nfxmlGetByViagem(viagem.id);
    if (!guarda)
        co_return;
    m_nfs = std::move(nfs);
    m_notaFiscal = numeroNotaFiscalGate(m_nfs);
    m_viagem = std::move(viagem);
    Q_EMIT changed();
    co_await changeVeiculo();
}

QCoro::Task<> ControleGateModel::changeVeiculo()
{
    const GuardaResposta guarda(this, &m_escolha);
    if (m_nfs.isEmpty()) {
        fecharCarregando();
        if (m_ui)
            co_await m_ui->alertarEEsperar(gate::tituloErro(),
                                           tr3(u"Esta viagem não possui nota fiscal associada"_s,
                                               u"Este viaje no tiene guía asociada"_s,
                                               u"This trip has no invoice associated with it"_s));
        if (guarda)
            Q_EMIT changed();
        co_return;
    }
    Api &api = m_api;
    DadosVeiculo dados = co_await buscarVeiculo(&api, guarda);
    if (guarda)
        aplicar(std::move(dados));
}

QCoro::Task<ControleGateModel::DadosVeiculo> ControleGateModel::buscarVeiculo(Api *api, GuardaResposta guarda)
{
    // Copies: nothing of the model is read after a wait without the guard saying it is still this trip's.
    const Nfxml primeira = m_nfs.first();
    const QList<Nfxml> nfs = m_nfs;
    const Viagem viagem = m_viagem;
    const bool rodoviaria = viagem.idmodal != 1;

    DadosVeiculo dados;
    if (rodoviaria) {
        const QList<Agendamento> agendamentos
            = co_await api->agendamento().getAgendamentoCargaSolta(primeira.placaValida(), primeira.danfe);
        if (!guarda)
            co_return dados;
        if (!agendamentos.isEmpty())
            dados.agendamento = agendamentos.first();
    }
    dados.entrada = gate::dataComoVeio(viagem.dtentradaportaria.value_or(QString()));
    dados.saida = gate::dataComoVeio(viagem.dtsaidaportaria.value_or(QString()));
    if (rodoviaria) {
        // The driver's name is only shown: a failed lookup says so in its place and the load goes on.
        try {
            const QList<AgendamentoPessoa> pessoas
                = co_await api->agendamento().getAgendamentoPessoa(dados.agendamento.idpessoa);
            if (!pessoas.isEmpty())
                dados.motorista = pessoas.first().nome;
        } catch (const std::exception &) {
            dados.motorista = gate::textoErroMotorista();
        }
        if (!guarda)
            co_return dados;
    }

    QList<QList<UnitsNF>> units;
    for (const Nfxml &nf : nfs) {
        units.append(co_await api->recebimento().UnitNotaByNfxml(nf.id));
        if (!guarda)
            co_return dados;
    }
    dados.tempos = temposOperacao(nfs, units);

    if (dados.agendamento.id != 0) {
        const PassagensDoAgendamento passagens
            = co_await api->agendamento().getEntradaSaidaByTicket(dados.agendamento.id);
        if (!guarda)
            co_return dados;
        dados.entradaSaida = gate::primeiraPassagem(passagens);
        if (dados.entradaSaida.id != 0) {
            dados.entrada = dados.entradaSaida.horaentrada.value_or(QString());
            dados.saida = dados.entradaSaida.horasaida.value_or(QString());
        } else {
            dados.entrada = gate::dataComoVeio(primeira.dtentradaportaria);
            dados.saida = gate::dataComoVeio(primeira.dtsaidaportaria);
        }
    }
    co_return dados;
}

void ControleGateModel::aplicar(DadosVeiculo dados)
{
    m_agendamento = std::move(dados.agendamento);
    if (m_agendamento.id != 0)
        m_entradaSaida = std::move(dados.entradaSaida);
    m_motorista = std::move(dados.motorista);
    m_inicioOperacao = std::move(dados.tempos.inicio);
    m_fimOperacao = std::move(dados.tempos.fim);
    if (dados.tempos.notasCompletas)
        m_notasCompletas = *dados.tempos.notasCompletas;
    m_entrada = std::move(dados.entrada);
    m_saida = std::move(dados.saida);
    Q_EMIT changed();
}

void ControleGateModel::fecharCarregando()
{
    if (!m_carregando)
        return;
    m_carregando = false;
    if (m_ui)
        m_ui->fecharCarregando();
}

void ControleGateModel::falhaDeCarga()
{
    limparViagem();
    // The trip picker shows the model's trip, which is none now.
    m_viagens.limparEscolha();
    Q_EMIT changed();
    fecharCarregando();
    if (m_ui)
        m_ui->alertar(gate::tituloErro(),
                      tr3(u"Falha ao carregar os dados"_s, u"Error al cargar datos"_s, u"Failed to load data"_s));
}

QString ControleGateModel::horaAgora() const
{
    return StringUtils::formatDateTime(m_relogio().toQDateTime());
}

} // namespace dromik

#include "moc_controle_gate_model.cpp"
