/*
 * Keeps the truck chosen for break-bulk cargo, reads its gate state and sends its gate-in.
 * Choosing a plate advances a generation counter, clears the previous state and starts a load of
 * three requests; each reply is dropped if the choice has moved on. The gate-in makes sure that
 * state is loaded, sends the request and, on "OK", reads the state again, so the flags shown come
 * from the server. Changes of the chosen records pass through notificar, which updates the
 * drop-downs under m_mostrando so that they are not taken for a clerk's choice.
 */
#include "embarque_carga_solta_caminhao.h"

#include "Interfaces/entrada_saida.h"
#include "Interfaces/eventos_gate_resumo.h"
#include "api/api.h"
#include "api/api_agendamento.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/porta/ui_port.h"
#include "components/terminal/gates_georreferenciados.h"
#include "embarque_carga_solta_escolhas.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"
#include "utils/resultado_acao.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

using embarque_carga_solta::entrada;
using embarque_carga_solta::mostrar;
using embarque_carga_solta::seNaoVazio;

namespace {

QString tituloFalhaGateIn()
{
    return tr3(u"Falha ao Realizar Gate In"_s, u"Fallo al Realizar Gate In"_s, u"Failed to Perform Gate In"_s);
}

} // namespace

EmbarqueCargaSoltaCaminhao::EmbarqueCargaSoltaCaminhao(const Servicos &servicos, Remessa remessa, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_remessa(std::move(remessa))
    , m_placas(this)
    , m_gatesIn(this)
    , m_gatesOut(this)
    // No UI port: the load tells its own failure, an alert and a toast, the retry's too.
    , m_cargaGate(new EstadoCarga(u"gate state of the truck"_s, {}, nullptr, this))
{
    // Whether the state is known depends on this load, so each of its turns counts as a change of
    // the truck.
    connect(m_cargaGate, &EstadoCarga::mudou, this, &EmbarqueCargaSoltaCaminhao::changed);
    m_placas.setDescricao(
        [](const PlacasSemirreboqueEmbarque &p) { return entrada(p.toJson(), p.placaveiculo, p.id == 0); });
    m_placas.setCarregador(carregadorDe(m_api, &Api::embarque, &ApiEmbarque::GetPlacasSemirreboqueByData));
    // Showing a record in the drop-down can lead back here; without the m_mostrando test it would
    // count as a new choice and load the gate state again.
    m_placas.setAoEscolher([this](const std::optional<PlacasSemirreboqueEmbarque> &placa) {
        if (m_mostrando || !placa)
            return;
        // The record is copied into the step, which goes on running after this callback and its
        // reference have ended.
        lancarEmSegundoPlano(this, u"gate state of the truck"_s, [this, p = *placa] { return setSelectedPlaca(p); });
    });

    ligarGates(m_gatesIn, true);
    ligarGates(m_gatesOut, false);

    for (DropdownBusca *d : {placaDropdown(), gateInDropdown(), gateOutDropdown()})
        d->setFiltroLocal(true);
}

// The gate-in and gate-out lists: the same gates, each told by its own test whether it may be chosen.
void EmbarqueCargaSoltaCaminhao::ligarGates(DropdownDe<EntradaSaidaGeorreferenciamento> &gates, bool paraGateIn)
{
    gates.setDescricao([this, paraGateIn](const EntradaSaidaGeorreferenciamento &g) {
        return gates_georreferenciados::entradaGate(g, paraGateIn ? gateInSelecionavel(g) : gateOutSelecionavel(g),
                                                    !m_mostrando);
    });
    // Both arguments are ignored: the whole list is fetched, and the local filter set in the
    // constructor does the searching.
    gates.setCarregador([this, paraGateIn](QString, qsizetype) { return carregarGates(paraGateIn); });
    gates.setAoEscolher([this, paraGateIn](const std::optional<EntradaSaidaGeorreferenciamento> &gate) {
        if (m_mostrando || !gate)
            return;
        if (paraGateIn)
            setSelectedGateIn(*gate);
        else
            setSelectedGateOut(*gate);
    });
}

QCoro::Task<QList<EntradaSaidaGeorreferenciamento>> EmbarqueCargaSoltaCaminhao::carregarGates(bool paraGateIn)
{
    const EntregaAoDono entrega(this, lcEmbarqueCargaSolta, u"gates"_s);
    const std::optional<QList<EntradaSaidaGeorreferenciamento>> gates
        = co_await entrega(m_api.agendamento().getEntradaSaidaGeorreferenciamento());
    // Without a value this object can no longer be used, and the ordering below calls its members.
    if (!gates)
        co_return {};
    if (paraGateIn)
        co_return gates_georreferenciados::ordenarGates(*gates,
                                                        [this](const auto &g) { return gateInSelecionavel(g); });
    co_return gates_georreferenciados::ordenarGates(*gates, [this](const auto &g) { return gateOutSelecionavel(g); });
}

// The drop-downs are brought in line before the signal goes out, so whoever hears it finds them
// matching the records.
void EmbarqueCargaSoltaCaminhao::notificar()
{
    mostrarEscolhas();
    Q_EMIT changed();
}

void EmbarqueCargaSoltaCaminhao::mostrarEscolhas()
{
    // The rollback puts the earlier value back on any way out, so the flag cannot stay set and
    // swallow the clerk's next choice.
    const QScopedValueRollback mostrando(m_mostrando, true);
    mostrar(m_placas, seNaoVazio(m_selectedPlaca));
    mostrar(m_gatesIn, seNaoVazio(m_selectedGateIn));
    mostrar(m_gatesOut, seNaoVazio(m_selectedGateOut));
}

// The counter moves first, which invalidates replies still on their way for the previous truck,
// and the load then takes its guard from the new count. The plate comes by value because the
// coroutine may outlive the caller's record.
QCoro::Task<> EmbarqueCargaSoltaCaminhao::setSelectedPlaca(PlacasSemirreboqueEmbarque placa)
{
    m_escolhaPlaca.avancar();
    m_selectedPlaca = std::move(placa);
    notificar();
    co_await getAgendamentoEntradaSaida();
}

void EmbarqueCargaSoltaCaminhao::esquecerPlaca()
{
    // Stopping the load is not enough on its own: a reply already on its way is turned away by the
    // advanced counter. m_gateInRealizado is left alone, which is what sets this apart from
    // esquecerPlacaEGateIn.
    m_escolhaPlaca.avancar();
    m_cargaGate->parar();
    m_idGateInEvento = 0;
    m_idGateOutEvento = 0;
    m_selectedPlaca = PlacasSemirreboqueEmbarque{};
    notificar();
}

void EmbarqueCargaSoltaCaminhao::esquecerPlacaEGateIn()
{
    // Cleared before the call, because esquecerPlaca sends out the notification and the flag must
    // be right by then.
    m_gateInRealizado = false;
    esquecerPlaca();
}

QCoro::Task<> EmbarqueCargaSoltaCaminhao::getAgendamentoEntradaSaida()
{
    // Taken after setSelectedPlaca has advanced the counter; taken earlier, it would reject this
    // truck's own replies.
    const GuardaResposta guarda(this, &m_escolhaPlaca);
    // Shown as it is now, no gate-in: never the previous truck's state under this one.
    m_gateInRealizado = false;
    m_veiculoNoTerminal = false;
    m_selectedGateIn = {};
    m_selectedGateOut = {};
    notificar();
    // The id is fixed here, so a later run of this load asks for the same truck whatever
    // m_selectedPlaca holds by then.
    EstadoCarga::Carga carga
        = [this, guarda, idAgendamento = m_selectedPlaca.id] { return lerEstadoGate(idAgendamento, guarda); };
    QCoro::Task<ResultadoAcao> recarga = m_cargaGate->recarregarEAguardar(std::move(carga));
    // The result is not looked at: a failure stays in m_cargaGate, where estadoConhecido and the
    // gate-in find it.
    co_await std::move(recarga);
}

// Reads the last gate event, the last passage and the list of gates, one after the other. After
// each wait the guard is tested before any member is touched, since the truck may have changed or
// the object gone. Members are filled in as replies arrive, so a failure on the way can leave some
// set; estadoConhecido is what tells whether they can be relied on.
QCoro::Task<ResultadoAcao> EmbarqueCargaSoltaCaminhao::lerEstadoGate(qint64 idAgendamento, GuardaResposta guarda)
{
    Api &api = m_api;
    UiPort *ui = m_ui;
    // A state made of a lookup that failed would take a truck inside for one without a gate-in: GATE IN stays off
    // until the state loads (estadoConhecido).
    const auto falhou = [this, ui] {
        notificar();
        if (ui)
            ui->alertarComToastFalha(tr3(u"Falha ao consultar a passagem do veículo pelo gate"_s,
                                         u"Fallo al consultar el paso del vehículo por el gate"_s,
                                         u"Failed to look up the vehicle's gate passage"_s),
                                     s_duracaoToast);
        return ResultadoAcao::falha(textoFalhaAoCarregar());
    };
    const Carregado<EventosGateResumo> evento
        = co_await api.agendamento().entradaSaidaGetUltimoEventoGate(idAgendamento);
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    if (evento.falhou())
        co_return falhou();
    m_idGateInEvento = evento.idgeorreferenciamentogatein;
    m_idGateOutEvento = evento.idgeorreferenciamentogateout;

    // This request reports failure by throwing, unlike the other two. The exception is only logged
    // here and leaves the optional empty, so that the guard is tested first and a truck already
    // left raises no alert.
    std::optional<EntradaSaida> passagem;
    try {
        passagem = co_await api.agendamento().entradaSaidaGetLastByIdAgendamento(idAgendamento);
    } catch (const std::exception &e) {
        qCWarning(lcEmbarqueCargaSolta) << "last gate passage of schedule" << idAgendamento << "failed:" << e.what();
    }
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    if (!passagem)
        co_return falhou();
    // Inside means a passage exists and has no exit time: id 57 without one is inside, id 57 with
    // "14:30" is not, and id 0 is no passage at all.
    m_veiculoNoTerminal = passagem->id != 0 && passagem->horasaida.value_or(QString()).isEmpty();

    const Carregado<QList<EntradaSaidaGeorreferenciamento>> gates
        = co_await api.agendamento().getEntradaSaidaGeorreferenciamento();
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    if (gates.falhou())
        co_return falhou();
    // An id missing from the list gives an empty record, whose id 0 counts as no gate chosen.
    const auto buscaGate = [&gates](qint64 id) {
        const auto achado = std::find_if(gates.cbegin(), gates.cend(), [id](const auto &g) { return g.id == id; });
        return achado == gates.cend() ? EntradaSaidaGeorreferenciamento{} : *achado;
    };
    // After an entry the gate-in is done and the gate-out stays empty for the clerk to choose.
    // After anything else the flag keeps the false set before the load, and both gates of the last
    // event are proposed.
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
    co_return ResultadoAcao::feita();
}

// Looks at the load alone, not at whether a truck is chosen.
bool EmbarqueCargaSoltaCaminhao::estadoConhecido() const
{
    return !m_cargaGate->carregando() && !m_cargaGate->falhou();
}

void EmbarqueCargaSoltaCaminhao::setSelectedGateIn(const EntradaSaidaGeorreferenciamento &gate)
{
    m_selectedGateIn = gate;
    notificar();
}

void EmbarqueCargaSoltaCaminhao::setSelectedGateOut(const EntradaSaidaGeorreferenciamento &gate)
{
    m_selectedGateOut = gate;
    notificar();
}

// A gate without a direction is open to any truck. For the others the answer follows
// m_veiculoNoTerminal, so it can change with each load of the gate state.
bool EmbarqueCargaSoltaCaminhao::gateInSelecionavel(const EntradaSaidaGeorreferenciamento &gate) const
{
    // A gate whose exit direction is "into the terminal" (1) or "out of it" (2) does not serve a truck
    // that is already on that side.
    if (!gate.sentidogateout)
        return true;
    return !((*gate.sentidogateout == 2 && m_veiculoNoTerminal) || (*gate.sentidogateout == 1 && !m_veiculoNoTerminal));
}

bool EmbarqueCargaSoltaCaminhao::gateOutSelecionavel(const EntradaSaidaGeorreferenciamento &gate) const
{
    const EntradaSaidaGeorreferenciamento &entrada = m_selectedGateIn;
    // A gate is ruled out only when both areas are known and differ. These tests must stay ahead
    // of the comparison, which reads both optionals without checking them.
    if (entrada.id == 0 || entrada.id == gate.id || !entrada.areaadensada || !gate.areaadensada)
        return true;
    return *entrada.areaadensada == *gate.areaadensada;
}

// Used after a refusal to choose the message, not to hold the request back. A shipment of "0"
// counts as none, like an empty one.
bool EmbarqueCargaSoltaCaminhao::isInvalidgateIn(const AgendamentoCargaSolta &agendamento)
{
    return agendamento.idagendamentoveiculo == 0 || agendamento.idgeorreferenciamentogatein == 0
        || agendamento.remessa.isEmpty() || agendamento.remessa == u"0"_s;
}

// Returns at once; the gate-in goes on in the background under this object.
void EmbarqueCargaSoltaCaminhao::realizarGateIn()
{
    lancarEmSegundoPlano(this, u"gate-in"_s, [this] { return realizarGateInWithLoading(); });
}

QCoro::Task<> EmbarqueCargaSoltaCaminhao::realizarGateInWithLoading()
{
    const EntregaAoDono entrega(this, lcEmbarqueCargaSolta, u"gate-in reply"_s);
    Api &api = m_api;
    UiPort *ui = m_ui;
    if (!ui)
        co_return;
    // Without the truck's gate state a truck inside cannot be told from one without a gate-in: loaded again
    // first when it failed, and nothing sent while it fails.
    const std::optional<bool> estado = co_await entrega(m_cargaGate->garantir());
    // No value means this object is gone; false means the state still could not be loaded, which
    // the load has already told the clerk.
    if (!estado || !*estado)
        co_return;
    if (m_selectedGateIn.id == 0) {
        co_await ui->alertarEEsperar(tituloFalhaGateIn(),
                                     tr3(u"Selecione o Gate In"_s, u"Seleccione el Gate In"_s, u"Select Gate In"_s));
        co_return;
    }
    // Up before the request: the spinner is what keeps a second tap from sending a second gate-in.
    ui->abrirCarregando();
    // Closes the spinner on every early return and on an exception. It captures the port and not
    // this object, which may be gone when the reply comes.
    auto fechar = qScopeGuard([ui] { ui->fecharCarregando(); });
    // Without a cargo line there is no shipment, and the gate-in ends here with nothing sent.
    const std::optional<QString> remessa = m_remessa ? m_remessa() : std::nullopt;
    if (!remessa)
        co_return;
    // A copy of the choices as they are now: the message after a refusal is then judged on what
    // was sent, even if the clerk has chosen otherwise meanwhile.
    AgendamentoCargaSolta agendamento;
    agendamento.idagendamentoveiculo = m_selectedPlaca.id;
    agendamento.idgeorreferenciamentogatein = m_selectedGateIn.id;
    agendamento.remessa = *remessa;

    const std::optional<QString> resposta = co_await entrega(api.embarqueEscrita().GateInCargaSolta(agendamento));
    if (!resposta)
        co_return;
    qCInfo(lcEmbarqueCargaSolta).noquote() << "GateIn" << *resposta;
    // The answer is in: the dialog below is the clerk's to close, not the spinner's.
    fechar.dismiss();
    // With the guard dismissed this is the one call that closes the spinner; leaving both would
    // close it twice.
    ui->fecharCarregando();
    if (*resposta == u"OK"_s) {
        // Nothing here sets the gate-in as done: this reload does, from the server's answer. It
        // runs in the background so that the toast does not wait for it.
        lancarEmSegundoPlano(this, u"gate state after the gate-in"_s, [this] { return getAgendamentoEntradaSaida(); });
        ui->toastSucesso(tr3(u"Gate In realizado com sucesso"_s, u"Gate In realizado con éxito"_s,
                             u"Gate In performed successfully"_s),
                         s_duracaoToast);
    } else {
        // Incomplete data gets a text asking to check it; otherwise the server's own answer is
        // shown as it came.
        const QString mensagem = isInvalidgateIn(agendamento)
            ? tr3(u"Erro ao realizar Gate In, verifique os dados informados"_s,
                  u"Error al realizar Gate In, verifique los datos informados"_s,
                  u"Error performing Gate In, check the data entered"_s)
            : *resposta;
        co_await ui->alertarEEsperar(tituloFalhaGateIn(), mensagem);
    }
}

} // namespace dromik

#include "moc_embarque_carga_solta_caminhao.cpp"
