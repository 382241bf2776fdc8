/*
 * Loads the vehicle picked among a trip's invoices and registers its way in and out of the gate. A
 * choice runs changeVeiculo, which empties the former vehicle's state and waits for
 * carregarVeiculo. buscarAgenda and then buscarEntradaSaida fill an Agenda with schedule, passage
 * record and times, which setAgenda moves into the members. Gate in and gate out share m_acao and
 * send either a passage record or a date by plate and trip, depending on idmodal and the schedule.
 * After a wait, members are written only while the guard on m_escolha holds.
 */
#include "gate_do_veiculo.h"

#include "api/api.h"
#include "api/api_agendamento.h"
#include "api/api_viagem.h"
#include "class/sessao_usuario.h"
#include "components/porta/ui_port.h"
#include "gate_regras.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/string_utils.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

GateDoVeiculo::GateDoVeiculo(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_acao(new AcaoOcupada(this))
    , m_veiculos(this)
{
    // processando() reads its value from m_acao, so a change there has to be announced as a change
    // of this object.
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &GateDoVeiculo::changed);

    m_veiculos.setDescricao(&GateDoVeiculo::entradaVeiculo);
    m_veiculos.setCarregador([this](QString, qsizetype) { return listaVeiculos(); });
    m_veiculos.controlador()->setFiltroLocal(true);
    m_veiculos.setAoEscolher([this](const std::optional<Nfxml> &nf) {
        // The picker's callback cannot wait, so the load starts as a background task; nf is
        // captured by value because the callback's reference may end before the task does.
        lancarEmSegundoPlano(this, u"gate: vehicle choice"_s, [this, nf] { return changeVeiculo(nf); });
    });
}

bool GateDoVeiculo::processando() const
{
    return m_acao->ocupada();
}

QCoro::Task<QList<Nfxml>> GateDoVeiculo::listaVeiculos()
{
    co_return ordenarVeiculos(co_await m_api.viagem().nfxmlGetByViagemSimp(m_viagem.id));
}

QList<Nfxml> GateDoVeiculo::ordenarVeiculos(QList<Nfxml> nfs)
{
    // A vehicle already out of the gate has nothing more to do here.
    nfs.removeIf([](const Nfxml &nf) { return !nf.dtsaidaportaria.isEmpty(); });
    return ordenarPorRecebimento(std::move(nfs));
}

void GateDoVeiculo::limparVeiculo()
{
    m_nfxml = Nfxml();
    m_agendamento = Agendamento();
    m_entradaSaida = EntradaSaida();
    m_entrada.clear();
    m_saida.clear();
    Q_EMIT changed();
}

void GateDoVeiculo::setNfxml(Nfxml nf)
{
    m_nfxml = std::move(nf);
    // Series "1" and danfe "20" give "1 - 20".
    m_notaFiscal = m_nfxml.numserie + u" - "_s + m_nfxml.danfe;
}

// Emits nothing, as setNfxml does, so the caller has to emit changed once the members are
// consistent.
void GateDoVeiculo::setAgenda(Agenda agenda)
{
    m_agendamento = std::move(agenda.agendamento);
    m_entradaSaida = std::move(agenda.entradaSaida);
    m_entrada = std::move(agenda.entrada);
    m_saida = std::move(agenda.saida);
}

QCoro::Task<> GateDoVeiculo::changeVeiculo(std::optional<Nfxml> nf)
{
    // An emptied picker (a trip change) has nothing to load.
    if (!nf)
        co_return;
    // Must precede the guard made below: advancing makes answers to the former choice stale, while
    // the new guard starts from the advanced value.
    m_escolha.avancar();
    // Nothing of the former vehicle may pass to this one: its schedule would take this one's gate.
    limparVeiculo();
    // The port outlives the screen: the spinner closes even when the screen went while the vehicle loaded.
    UiPort *const ui = m_ui;
    if (ui)
        ui->abrirCarregando();
    const GuardaResposta guarda(this, &m_escolha);
    std::function<QCoro::Task<>()> carga = [this, nf = *nf] { return carregarVeiculo(nf); };
    // The failure of a superseded load must not discard the choice that replaced it, hence the
    // guard inside the callback.
    std::function<void()> aoFalhar = [this, guarda] {
        if (guarda)
            falhaDeCarga();
    };
    QCoro::Task<> acao = executarAcao(this, u"gate: vehicle"_s, std::move(carga), {}, std::move(aoFalhar));
    co_await std::move(acao);
    // Closed without asking the guard, because this choice opened the spinner itself and a
    // superseded load still has to undo that.
    if (ui)
        ui->fecharCarregando();
}

QCoro::Task<GateDoVeiculo::Agenda> GateDoVeiculo::buscarAgenda(Nfxml nf, GuardaResposta guarda)
{
    Agenda agenda;
    // With idmodal 1 no schedule is looked up, so the schedule stays empty and both gate
    // operations later go by plate and trip.
    if (nf.idmodal != 1) {
        const Carregado<QList<Agendamento>> agendamentos
            = co_await m_api.agendamento().getAgendamento(nf.placaValida(), nf.danfe);
        if (!guarda)
            co_return agenda;
        // Taken for "no schedule", it would let the gate pass the vehicle without its schedule.
        exigirCarga(agendamentos, "the vehicle's schedule");
        // The first schedule counts when several come back; an empty list leaves id 0, which the
        // rest of the class reads as no schedule.
        if (!agendamentos.isEmpty())
            agenda.agendamento = agendamentos.first();
    }
    // The invoice's dates are the starting values; buscarEntradaSaida replaces them when it finds
    // a passage record.
    agenda.entrada = gate::dataComoVeio(nf.dtentradaportaria);
    agenda.saida = gate::dataComoVeio(nf.dtsaidaportaria);
    co_return agenda;
}

// Needs the schedule already in agenda, and ends without a request when its id is 0. The reference
// is used after the wait, so the caller must keep agenda alive until the task completes, as
// recarregarPassagem does with its local.
QCoro::Task<> GateDoVeiculo::buscarEntradaSaida(Agenda &agenda, GuardaResposta guarda)
{
    if (agenda.agendamento.id == 0)
        co_return;
    const Carregado<QList<EntradaSaida>> passagens
        = co_await m_api.agendamento().getEntradaSaidaByTicket(agenda.agendamento.id);
    if (!guarda)
        co_return;
    agenda.entradaSaida = gate::primeiraPassagem(passagens);
    // Without a record the times from the invoice stay as they are.
    if (agenda.entradaSaida.id != 0) {
        agenda.entrada = gate::horaDaPassagem(agenda.entradaSaida.horaentrada);
        agenda.saida = gate::horaDaPassagem(agenda.entradaSaida.horasaida);
    }
}

void GateDoVeiculo::falhaDeCarga()
{
    descartarEscolhas();
    if (m_ui)
        m_ui->alertar(gate::tituloErro(),
                      tr3(u"Falha ao carregar os dados"_s, u"Error al cargar los datos"_s, u"Failed to load data"_s));
}

void GateDoVeiculo::gateIn()
{
    m_acao->executar(u"gate in"_s, [this] { return doGateIn(); });
}

void GateDoVeiculo::gateOut()
{
    m_acao->executar(u"gate out"_s, [this] { return doGateOut(); });
}

QCoro::Task<> GateDoVeiculo::executarGateIn()
{
    AcaoOcupada::Tarefa tarefa = [this] { return doGateIn(); };
    QCoro::Task<bool> acao = m_acao->aguardar(u"gate in"_s, std::move(tarefa));
    co_await std::move(acao);
}

QCoro::Task<> GateDoVeiculo::executarGateOut()
{
    AcaoOcupada::Tarefa tarefa = [this] { return doGateOut(); };
    QCoro::Task<bool> acao = m_acao->aguardar(u"gate out"_s, std::move(tarefa));
    co_await std::move(acao);
}

QString GateDoVeiculo::horaAgora() const
{
    return StringUtils::formatDateTime(m_relogio().toQDateTime());
}

QString GateDoVeiculo::usuario() const
{
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

QCoro::Task<> GateDoVeiculo::doGateIn()
{
    // Without a vehicle there is nothing to let in.
    if (!m_entrada.isEmpty() || m_nfxml.id == 0)
        co_return;
    const GuardaResposta guarda(this, &m_escolha);
    Api &api = m_api;
    // This ISO time goes to the server; the one shown comes from a second clock reading in
    // registrar, after the answer, and may be slightly later.
    const QString agora = m_relogio().toIsoString();
    QString resposta;
    QString servico;
    // Wider than saidaPelaAgenda(): idmodal 2 with schedule id 0 posts a passage record here with
    // idagendamento 0, yet its gate out goes by plate and trip. Idmodal 1 without a schedule goes
    // by plate and trip both ways.
    if (m_nfxml.idmodal != 1 || m_agendamento.id != 0) {
        EntradaSaida passagem;
        passagem.idagendamento = m_agendamento.id;
        passagem.horaentrada = agora;
        passagem.usuario = usuario();
        servico = u"apiagendamento "_s;
        resposta = co_await gate::respostaDe(api.agendamento().postEntradaSaida(passagem));
    } else {
        servico = u"apirecebimentocrud "_s;
        resposta = co_await gate::respostaDe(
            api.viagem().RegistrarDataEntradaPortariaNfxml(agora, m_nfxml.placaValida(), m_nfxml.idviagem));
    }
    // The pickers wait for the answer, so it is still the same vehicle's unless the screen is gone.
    if (!guarda)
        co_return;
    registrar(resposta, m_entrada, servico);
    // Gate out by schedule sends m_entradaSaida back and needs its id, which the answer to the
    // post does not carry, so the new record is read from the server.
    if (resposta == u"OK" && saidaPelaAgenda())
        co_await recarregarPassagem(guarda);
}

QCoro::Task<> GateDoVeiculo::recarregarPassagem(GuardaResposta guarda)
{
    // The same read as when the vehicle is picked; the times stay those the gate-in just recorded. A read that
    // failed finds no record: the gate-in stands, and GATE OUT stays off until the vehicle is picked again.
    Agenda agenda{.agendamento = m_agendamento};
    co_await buscarEntradaSaida(agenda, guarda);
    if (!guarda)
        co_return;
    m_entradaSaida = std::move(agenda.entradaSaida);
    Q_EMIT changed();
}

bool GateDoVeiculo::saidaPelaAgenda() const
{
    // Both conditions are needed: a schedule with idmodal 1 still leaves by plate and trip.
    return m_agendamento.id != 0 && m_nfxml.idmodal != 1;
}

bool GateDoVeiculo::temPassagemParaSair() const
{
    // Only the way out by schedule needs a record; the other one sends plate and trip, so it
    // passes with m_entradaSaida.id 0.
    return !saidaPelaAgenda() || m_entradaSaida.id != 0;
}

QCoro::Task<> GateDoVeiculo::doGateOut()
{
    // temPassagemParaSair() keeps a record with id 0 from being sent as an update, for instance
    // when the read after gate in failed.
    if (!podeSair() || !temPassagemParaSair() || m_nfxml.id == 0)
        co_return;
    const GuardaResposta guarda(this, &m_escolha);
    Api &api = m_api;
    const QString agora = m_relogio().toIsoString();
    QString resposta;
    if (saidaPelaAgenda()) {
        // The record goes back whole, with the exit time added to what was read from the server.
        m_entradaSaida.horasaida = agora;
        resposta = co_await gate::respostaDe(api.agendamento().putEntradaSaida(m_entradaSaida));
    } else {
        resposta = co_await gate::respostaDe(
            api.viagem().RegistrarDataSaidaPortariaNfxml(agora, m_nfxml.placaValida(), m_nfxml.idviagem));
    }
    if (guarda)
        registrar(resposta, m_saida, QString());
}

// hora refers to m_entrada or m_saida and is set only on the answer "OK". With any other answer it
// keeps its value, so a refused gate in leaves m_entrada empty and doGateIn can run again. servico
// goes in front of the refusal text to tell which service answered.
void GateDoVeiculo::registrar(const QString &resposta, QString &hora, const QString &servico)
{
    if (resposta == u"OK") {
        hora = horaAgora();
        Q_EMIT changed();
        return;
    }
    m_ui->alertar(gate::tituloErro(), servico + resposta);
}

} // namespace dromik

#include "moc_gate_do_veiculo.cpp"
