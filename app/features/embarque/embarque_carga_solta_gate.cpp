/*
 * Works out where the chosen truck stands at the gate and sends its gate-in.
 * getAgendamentoEntradaSaida() clears the gate state, then makes three requests in turn, checking
 * after each that its answer is still wanted before storing anything. The two tests for selectable
 * gates read that state: the truck being inside or not, and the gate-in chosen. After an accepted
 * gate-in the same lookup runs again, so the new state comes from the service and is not assumed
 * here.
 */
#include "Interfaces/entrada_saida.h"
#include "Interfaces/eventos_gate_resumo.h"
#include "api/api.h"
#include "api/api_agendamento.h"
#include "api/api_embarque_escrita.h"
#include "components/ui_port.h"
#include "embarque_carga_solta_model.h"
#include "localization/tr3.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"

#include <QScopeGuard>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

// The truck at the gate: its gate state as the scheduling service has it, which gates may be chosen for
// its gate-in and gate-out, and the gate-in itself.

namespace dromik {

namespace {

QString tituloFalhaGateIn()
{
    return tr3(u"Falha ao Realizar Gate In"_s, u"Fallo al Realizar Gate In"_s, u"Failed to Perform Gate In"_s);
}

} // namespace

QCoro::Task<> EmbarqueCargaSoltaModel::getAgendamentoEntradaSaida()
{
    Api &api = m_api;
    UiPort *ui = m_ui;
    // Ties the answers to this model and to the present truck choice. It is tested after each
    // request, before a member is written, since the clerk may pick another truck while one is
    // pending.
    const GuardaResposta guarda(this, &m_escolhaPlaca);
    const qint64 idAgendamento = m_selectedPlaca.id;
    // Cleared and announced before the first request, so the former truck's gates do not stay on
    // screen during the wait. If that request throws, this cleared state is what remains.
    m_gateInRealizado = false;
    m_veiculoNoTerminal = false;
    m_selectedGateIn = {};
    m_selectedGateOut = {};
    notificar();

    const EventosGateResumo evento = co_await api.agendamento().entradaSaidaGetUltimoEventoGate(idAgendamento);
    if (!guarda)
        co_return;
    m_idGateInEvento = evento.idgeorreferenciamentogatein;
    m_idGateOutEvento = evento.idgeorreferenciamentogateout;

    // Empty means the request failed, which differs from an answer whose id is 0, a truck with no
    // passage on record.
    std::optional<EntradaSaida> passagem;
    try {
        passagem = co_await api.agendamento().entradaSaidaGetLastByIdAgendamento(idAgendamento);
    } catch (const std::exception &e) {
        qCWarning(lcEmbarqueCargaSolta) << "last gate passage of schedule" << idAgendamento << "failed:" << e.what();
    }
    // Placed after the catch so that it covers failure too: a failed lookup for a truck already
    // left raises no toast.
    if (!guarda)
        co_return;
    if (!passagem) {
        // Shown as it is now, no gate-in: never the previous truck's state under this one.
        notificar();
        if (ui)
            ui->alertarComToastFalha(tr3(u"Falha ao consultar a passagem do veículo pelo gate"_s,
                                         u"Fallo al consultar el paso del vehículo por el gate"_s,
                                         u"Failed to look up the vehicle's gate passage"_s),
                                     s_duracaoToast);
        co_return;
    }
    // Inside means a recorded passage without an exit time: id 7 with no horasaida is inside, id 7
    // with "14:30" has left, and id 0 was not in.
    m_veiculoNoTerminal = passagem->id != 0 && passagem->horasaida.value_or(QString()).isEmpty();

    const QList<EntradaSaidaGeorreferenciamento> gates
        = co_await api.agendamento().getEntradaSaidaGeorreferenciamento();
    if (!guarda)
        co_return;
    // An id missing from the list gives a default record, which the drop-downs treat as no choice,
    // as long as its id is 0.
    const auto buscaGate = [&gates](qint64 id) {
        const auto achado = std::find_if(gates.cbegin(), gates.cend(), [id](const auto &g) { return g.id == id; });
        return achado == gates.cend() ? EntradaSaidaGeorreferenciamento{} : *achado;
    };
    // With "IN" as the last direction the exit gate stays empty, as cleared above. For another
    // direction both recorded gates are shown and m_gateInRealizado stays false.
    if (evento.ultimadirecao == u"IN"_s) {
        m_gateInRealizado = true;
        if (m_idGateInEvento != 0)
            m_selectedGateIn = buscaGate(m_idGateInEvento);
    } else {
        if (m_idGateInEvento != 0)
            m_selectedGateIn = buscaGate(m_idGateInEvento);
        if (m_idGateOutEvento != 0)
            m_selectedGateOut = buscaGate(m_idGateOutEvento);
    }
    notificar();
}

void EmbarqueCargaSoltaModel::setSelectedGateIn(const EntradaSaidaGeorreferenciamento &gate)
{
    // gateOutSelecionavel() compares the exit gates with this one, so changing it changes which of
    // them may be chosen.
    m_selectedGateIn = gate;
    notificar();
}

void EmbarqueCargaSoltaModel::setSelectedGateOut(const EntradaSaidaGeorreferenciamento &gate)
{
    m_selectedGateOut = gate;
    notificar();
}

bool EmbarqueCargaSoltaModel::gateInSelecionavel(const EntradaSaidaGeorreferenciamento &gate) const
{
    // A gate whose exit direction is "into the terminal" (1) or "out of it" (2) does not serve a truck
    // that is already on that side.
    if (!gate.sentidogateout)
        return true;
    // By value: 2 is refused while m_veiculoNoTerminal is true, 1 while it is false, and other
    // numbers pass in both cases.
    return !((*gate.sentidogateout == 2 && m_veiculoNoTerminal) || (*gate.sentidogateout == 1 && !m_veiculoNoTerminal));
}

bool EmbarqueCargaSoltaModel::gateOutSelecionavel(const EntradaSaidaGeorreferenciamento &gate) const
{
    const EntradaSaidaGeorreferenciamento &entrada = m_selectedGateIn;
    // Areas are compared only when there is a gate-in, it is a different gate and both areas are
    // known; otherwise the gate is allowed. A gate-in in area 3 then admits an exit in area 3 but
    // not in area 5.
    if (entrada.id == 0 || entrada.id == gate.id || !entrada.areaadensada || !gate.areaadensada)
        return true;
    return *entrada.areaadensada == *gate.areaadensada;
}

bool EmbarqueCargaSoltaModel::isInvalidgateIn(const AgendamentoCargaSolta &agendamento)
{
    // Used after a refusal to pick the message, not as a check before sending. A shipment of "0"
    // counts as missing, like an empty one.
    return agendamento.idagendamentoveiculo == 0 || agendamento.idgeorreferenciamentogatein == 0
        || agendamento.remessa.isEmpty() || agendamento.remessa == u"0"_s;
}

void EmbarqueCargaSoltaModel::realizarGateIn()
{
    lancarEmSegundoPlano(this, u"gate-in"_s, [this] { return realizarGateInWithLoading(); });
}

QCoro::Task<> EmbarqueCargaSoltaModel::realizarGateInWithLoading()
{
    // Watches the model's lifetime and not the truck choice: the clerk is told the outcome even
    // after moving to another truck.
    const QPointer<EmbarqueCargaSoltaModel> self(this);
    Api &api = m_api;
    UiPort *ui = m_ui;
    if (!ui)
        co_return;
    if (m_selectedGateIn.id == 0) {
        co_await ui->alertarEEsperar(tituloFalhaGateIn(),
                                     tr3(u"Selecione o Gate In"_s, u"Seleccione el Gate In"_s, u"Select Gate In"_s));
        co_return;
    }
    // Up before the request: the spinner is what keeps a second tap from sending a second gate-in.
    ui->abrirCarregando();
    // Takes the spinner down on the early returns below and on an exception from the request,
    // until it is dismissed.
    auto fechar = qScopeGuard([ui] { ui->fecharCarregando(); });
    if (!m_selectedUsCargo)
        co_return;
    // A local copy, so the message chosen at the end judges what was sent and not what is selected
    // by then.
    AgendamentoCargaSolta agendamento;
    agendamento.idagendamentoveiculo = m_selectedPlaca.id;
    agendamento.idgeorreferenciamentogatein = m_selectedGateIn.id;
    agendamento.remessa = m_selectedUsCargo->remessa;

    const QString resposta = co_await api.embarqueEscrita().GateInCargaSolta(agendamento);
    if (!self)
        co_return;
    qCInfo(lcEmbarqueCargaSolta).noquote() << "GateIn" << resposta;
    // The answer is in: the dialog below is the clerk's to close, not the spinner's.
    fechar.dismiss();
    ui->fecharCarregando();
    if (resposta == u"OK"_s) {
        // Started on its own, so the success toast does not wait for three more requests.
        lancarEmSegundoPlano(this, u"gate state after the gate-in"_s, [this] { return getAgendamentoEntradaSaida(); });
        ui->toastSucesso(tr3(u"Gate In realizado com sucesso"_s, u"Gate In realizado con éxito"_s,
                             u"Gate In performed successfully"_s),
                         s_duracaoToast);
    } else {
        // An answer other than "OK" is a refusal. Its text is shown as received unless the data
        // sent was incomplete, when a general message asks to check it.
        const QString mensagem = isInvalidgateIn(agendamento)
            ? tr3(u"Erro ao realizar Gate In, verifique os dados informados"_s,
                  u"Error al realizar Gate In, verifique los datos informados"_s,
                  u"Error performing Gate In, check the data entered"_s)
            : resposta;
        co_await ui->alertarEEsperar(tituloFalhaGateIn(), mensagem);
    }
}

} // namespace dromik
