#include "Interfaces/controle_gate.h"
#include "api/api.h"
#include "api/api_agendamento.h"
#include "api/api_viagem.h"
#include "components/carga_e_envio/operacoes_em_curso.h"
#include "components/porta/ui_port.h"
#include "controle_gate_model.h"
#include "gate_regras.h"
#include "localization/tr3.h"
#include "registro_por_nota.h"
#include "utils/acao_ocupada.h"
#include "utils/carregado.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

// GATE IN and GATE OUT of the gate control screen.

namespace dromik {

void ControleGateModel::gateIn()
{
    m_acao->executar(u"gate control: gate in"_s, [this] { return doGateIn(); });
}

void ControleGateModel::gateOut()
{
    m_acao->executar(u"gate control: gate out"_s, [this] { return doGateOut(); });
}

QCoro::Task<> ControleGateModel::executarGateIn()
{
    AcaoOcupada::Tarefa tarefa = [this] { return doGateIn(); };
    QCoro::Task<bool> acao = m_acao->aguardar(u"gate control: gate in"_s, std::move(tarefa));
    co_await std::move(acao);
}

QCoro::Task<> ControleGateModel::executarGateOut()
{
    AcaoOcupada::Tarefa tarefa = [this] { return doGateOut(); };
    QCoro::Task<bool> acao = m_acao->aguardar(u"gate control: gate out"_s, std::move(tarefa));
    co_await std::move(acao);
}

QCoro::Task<> ControleGateModel::doGateIn()
{
    // Without a trip, or a trip without invoices, there is no vehicle to let in.
    if (!m_entrada.isEmpty() || m_viagem.id == 0 || m_nfs.isEmpty())
        co_return;
    if (!ferroviaria() || m_agendamento.id != 0) {
        const QString titulo
            = tr3(u"Erro ao realizar Gate In"_s, u"Error al realizar Gate In"_s, u"Error performing Gate In"_s);
        if (co_await eventoRodoviario(0, titulo)) {
            m_entrada = horaAgora();
            m_gates->setSelectedGate(std::nullopt);
        }
        co_return;
    }
    co_await registrarPorNota(true);
}

QCoro::Task<> ControleGateModel::doGateOut()
{
    if (!gateOutPronto() || m_viagem.id == 0)
        co_return;
    if (m_agendamento.id != 0 && !ferroviaria()) {
        const QString titulo
            = tr3(u"Erro ao realizar Gate Out"_s, u"Error al realizar Gate Out"_s, u"Error performing Gate Out"_s);
        if (co_await eventoRodoviario(1, titulo)) {
            m_saida = horaAgora();
            Q_EMIT changed();
        }
        co_return;
    }
    co_await registrarPorNota(false);
}

QCoro::Task<bool> ControleGateModel::eventoRodoviario(qint64 gateInOut, QString tituloFalha)
{
    const GuardaResposta guarda(this, &m_escolha);
    ControleGateInterface evento;
    evento.placa = m_agendamento.placaveiculo;
    evento.gateInOut = gateInOut;
    evento.dataGateInOut = m_relogio().toIsoString();
    evento.idgeorreferenciamento = m_gates->selectedGate().id;
    const QString resposta = co_await gate::respostaDe(m_api.agendamento().putControleGate(evento));
    // The trip picker is off while a passage is registered, so the answer is this trip's unless the screen is gone.
    if (!guarda)
        co_return false;
    if (resposta == u"OK")
        co_return true;
    if (m_ui)
        m_ui->alertar(tituloFalha, resposta);
    co_return false;
}

QCoro::Task<> ControleGateModel::registrarPorNota(bool entrada)
{
    const GuardaResposta guarda(this, &m_escolha);
    // A run still out on the trip (a visit left) ends first; the invoices read again, none is gated twice.
    while (co_await OperacoesEmCurso::doCliente(m_api).aguardar(OperacoesEmCurso::viagem(m_viagem.id)) && guarda) {
        Carregado<QList<Nfxml>> lidas = co_await m_api.viagem().nfxmlGetByViagem(m_viagem.id);
        exigirCarga(lidas, "the trip's invoices");
        m_nfs = std::move(lidas);
    }
    if (!guarda)
        co_return;
    const QList<Nfxml> nfs = m_nfs;
    // Shared with the run, which goes on to the last invoice whatever becomes of the screen.
    auto feitas = std::make_shared<QSet<qint64>>(entrada ? m_notasComEntrada : m_notasComSaida);
    co_await gate::registrarPorNota(&m_api, m_ui, this, m_relogio, nfs, entrada, feitas);
    if (!guarda)
        co_return;
    (entrada ? m_notasComEntrada : m_notasComSaida) = *feitas;
    // Shown as through only when every invoice is: a refused one stays to be sent again.
    if (std::all_of(nfs.cbegin(), nfs.cend(), [&feitas, entrada](const Nfxml &nf) {
            return feitas->contains(nf.id) || gate::jaPassou(nf, entrada);
        })) {
        (entrada ? m_entrada : m_saida) = horaAgora();
        Q_EMIT changed();
    }
}

} // namespace dromik
