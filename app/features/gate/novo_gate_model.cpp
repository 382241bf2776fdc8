#include "novo_gate_model.h"

#include "api/api.h"
#include "api/api_viagem.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/controles/descricao_padrao.h"
#include "components/terminal/modais_terrestres.h"
#include "gate_regras.h"
#include "servicos.h"
#include "utils/propriedade.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

NovoGateModel::NovoGateModel(QObject *parent)
    : NovoGateModel(Servicos::doProcesso(), parent)
{ }

NovoGateModel::NovoGateModel(const Servicos &servicos, QObject *parent)
    : GateDoVeiculo(servicos, parent)
    , m_tiposViagem(this)
    , m_viagens(this)
{
    // Two modals are the same choice when their ids are.
    m_tiposViagem.setDescricao([](const ModalModel &modal) {
        EntradaDropdown entrada = descrever(modal);
        entrada.chave = QString::number(modal.id);
        return entrada;
    });
    m_tiposViagem.setCarregador([this](QString, qsizetype) { return listaTiposViagem(); });
    m_tiposViagem.controlador()->setFiltroLocal(true);
    m_tiposViagem.setAoEscolher([this](const std::optional<ModalModel> &modal) {
        if (!modal)
            return;
        setSelectedTipoViagem(*modal);
        setIsFerro(modal->id == 1);
    });

    m_viagens.setCarregador([this](QString, qsizetype) { return listaViagens(); });
    m_viagens.controlador()->setFiltroLocal(true);
    // An emptied trip picker (a modal change) changes nothing.
    m_viagens.setAoEscolher([this](const std::optional<Viagem> &viagem) {
        if (viagem)
            changeViagem(*viagem);
    });
}

bool NovoGateModel::gateInPronto() const
{
    if (!entrada().isEmpty() || notaFiscal().isEmpty())
        return false;
    // Rail needs no schedule; road only with one; no other modal goes in by this rule.
    const qint64 modal = nfxml().idmodal;
    return modal == 1 || (modal == 2 && !m_dataHoraAgenda.isEmpty());
}

bool NovoGateModel::gateOutPronto() const
{
    return !entrada().isEmpty() && podeSair();
}

bool NovoGateModel::podeSair() const
{
    // The gate-in is not asked for: a vehicle let in elsewhere may still leave.
    return saida().isEmpty() && tudoRecebido(nfxml()) && temPassagemParaSair();
}

QCoro::Task<QList<ModalModel>> NovoGateModel::listaTiposViagem()
{
    return modaisSemMaritimo(&api());
}

QCoro::Task<QList<Viagem>> NovoGateModel::listaViagens()
{
    Api &api = this->api();
    if (m_tipoViagem.id == 1)
        co_return co_await soALista(api.viagem().ViagemGetByModalNaoPossuiDataFinalsemNF(1));
    co_return co_await soALista(api.viagem().ViagemGetComAgendamentoRodo());
}

void NovoGateModel::setSelectedTipoViagem(const ModalModel &modal)
{
    m_tipoViagem = modal;
    resetDadosTotal();
    Q_EMIT changed();
}

void NovoGateModel::setIsFerro(bool ferro)
{
    definirPropriedade(this, m_isFerro, ferro, &NovoGateModel::changed);
}

void NovoGateModel::changeViagem(const Viagem &viagem)
{
    setViagem(viagem);
}

void NovoGateModel::setViagem(const Viagem &viagem)
{
    setViagemAtual(viagem);
    resetDadosParcial();
    Q_EMIT changed();
}

void NovoGateModel::resetDadosParcial()
{
    escolha().avancar(); // a vehicle still loading belongs to the former choice
    veiculos().limparEscolha();
    limparVeiculo();
}

void NovoGateModel::resetDadosTotal()
{
    escolha().avancar();
    m_viagens.limparEscolha();
    setViagemAtual(Viagem());
    resetDadosParcial();
}

void NovoGateModel::limparVeiculo()
{
    // The invoice number stays: with the empty invoice no rule looks at it.
    m_dataHoraAgenda.clear();
    GateDoVeiculo::limparVeiculo();
}

QCoro::Task<> NovoGateModel::carregarVeiculo(Nfxml nf)
{
    const GuardaResposta guarda(this, &escolha());
    Agenda agenda = co_await buscarAgenda(nf, guarda);
    if (!guarda)
        co_return;
    // The slot as the server wrote it, without a conversion to local time.
    const QString dataHoraAgenda
        = agenda.agendamento.id != 0 ? gate::dataComoVeio(agenda.agendamento.datahoraagenda) : QString();
    co_await buscarEntradaSaida(agenda, guarda);
    if (!guarda)
        co_return;
    setNfxml(std::move(nf));
    setAgenda(std::move(agenda));
    m_dataHoraAgenda = dataHoraAgenda;
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_novo_gate_model.cpp"
