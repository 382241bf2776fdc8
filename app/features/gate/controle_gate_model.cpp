#include "controle_gate_model.h"

#include "api/api.h"
#include "api/api_agendamento.h"
#include "api/api_viagem.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/porta/ui_port.h"
#include "gate_model.h"
#include "gate_regras.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "theme/app_theme.h"
#include "theme/screen_colors.h"
#include "utils/acao_ocupada.h"
#include "utils/carregado.h"
#include "utils/string_utils.h"

using namespace Qt::StringLiterals;

// The trip's load; the two gate operations are in controle_gate_operacoes.cpp.

namespace dromik {

ControleGateModel::ControleGateModel(QObject *parent)
    : ControleGateModel(Servicos::doProcesso(), parent)
{ }

ControleGateModel::ControleGateModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_acao(new AcaoOcupada(this))
    // Its failure is told by falhaDeCarga, with the trip dropped.
    , m_cargaViagem(new EstadoCarga(u"gate control: trip"_s, {}, nullptr, this))
    , m_viagens(this)
    , m_gates(new GatesControleGate(m_api, this))
    , m_podeEscolherGate(servicos.cliente().verificarRecursoUsuario(recursoGate))
{
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &ControleGateModel::changed);
    connect(m_gates, &GatesControleGate::changed, this, &ControleGateModel::changed);
    // The spinner follows the load of the trip chosen last: an earlier trip's end changes nothing.
    connect(m_cargaViagem, &EstadoCarga::mudou, this, [this] {
        if (!m_ui)
            return;
        if (m_cargaViagem->carregando())
            m_ui->abrirCarregando();
        else
            m_ui->fecharCarregando();
    });

    m_viagens.setCarregador([this](QString, qsizetype) { return listaViagens(); });
    m_viagens.controlador()->setFiltroLocal(true);
    // An emptied trip picker (after a failed load) changes nothing.
    m_viagens.setAoEscolher([this](const std::optional<Viagem> &viagem) {
        if (viagem) [[maybe_unused]]
            auto tarefa = changeViagem(*viagem);
    });
}

ControleGateModel::~ControleGateModel()
{
    // A screen left while its trip loads does not leave the window blocked.
    if (m_ui && m_cargaViagem->carregando())
        m_ui->fecharCarregando();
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

QCoro::Task<> ControleGateModel::changeViagem(Viagem viagem)
{
    limparViagem();
    const GuardaResposta guarda(this, &m_escolha);
    EstadoCarga::Carga carga = [this, viagem] { return carregarViagem(viagem); };
    QCoro::Task<ResultadoAcao> recarga = m_cargaViagem->recarregarEAguardar(std::move(carga));
    const ResultadoAcao resultado = co_await std::move(recarga);
    // Another trip's load took over, or the screen is gone.
    if (!guarda || resultado.ignorada)
        co_return;
    if (!resultado.sucesso) {
        falhaDeCarga();
        co_return;
    }
    // Told once the spinner closed, and waited for: the trip shows only after.
    if (m_nfs.isEmpty()) {
        if (m_ui)
            co_await m_ui->alertarEEsperar(gate::tituloErro(),
                                           tr3(u"Esta viagem não possui nota fiscal associada"_s,
                                               u"Este viaje no tiene guía asociada"_s,
                                               u"This trip has no invoice associated with it"_s));
        if (guarda)
            Q_EMIT changed();
    }
}

void ControleGateModel::limparViagem()
{
    m_escolha.avancar(); // what the former trip still waits for belongs to it
    resetDados();
    // Its gate-in gate and the invoices it let through say nothing of the next trip.
    m_entradaSaida = EntradaSaida();
    m_gates->esquecerAreaGateIn();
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
    m_gates->setSelectedGate(std::nullopt);
}

QCoro::Task<ResultadoAcao> ControleGateModel::carregarViagem(Viagem viagem)
{
    const GuardaResposta guarda(this, &m_escolha);
    Api &api = m_api;
    Carregado<QList<Nfxml>> nfs = co_await api.viagem().nfxmlGetByViagem(viagem.id);
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    exigirCarga(nfs, "the trip's invoices"); // never "this trip has no invoice" for a lookup that failed
    m_nfs = std::move(nfs);
    m_notaFiscal = numeroNotaFiscalGate(m_nfs);
    m_viagem = std::move(viagem);
    Q_EMIT changed();
    if (m_nfs.isEmpty())
        co_return ResultadoAcao::feita();
    // Copies: nothing of the model is read after a wait without the guard saying it is still this trip's.
    controle_gate::DadosVeiculo dados = co_await controle_gate::buscarVeiculo(&api, m_viagem, m_nfs, guarda);
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    aplicar(std::move(dados));
    co_return ResultadoAcao::feita();
}

void ControleGateModel::aplicar(controle_gate::DadosVeiculo dados)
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

void ControleGateModel::falhaDeCarga()
{
    limparViagem();
    // The trip picker shows the model's trip, which is none now.
    m_viagens.limparEscolha();
    Q_EMIT changed();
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
