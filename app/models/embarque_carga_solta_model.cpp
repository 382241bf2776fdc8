/*
 * Holds the state of a loose-cargo shipping screen and sends its gate-in and its shipment. Choices
 * in the drop-downs reach methods that change the members and call notificar, which writes the
 * members back into the drop-downs and emits changed. The voyage gives the ports, the port the
 * cargo lines, the line's product the blocks, and the block the sub-blocks. The truck's gate state
 * decides which gates can be picked and whether a shipment is allowed. The m_escolha counters
 * advance with new choices, so that late answers to older ones can be recognised.
 */
#include "embarque_carga_solta_model.h"

#include "Interfaces/dromik_embarque_carga_solta.h"
#include "Interfaces/entrada_saida.h"
#include "Interfaces/eventos_gate_resumo.h"
#include "api/api.h"
#include "api/api_agendamento.h"
#include "api/api_cadastro.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "class/sessao_usuario.h"
#include "components/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Shared by the success and failure toasts, so they all stay up equally long.
constexpr int duracaoToast = 4000;

// Built on each call, so the title follows a language change made while the screen is open.
QString tituloFalhaEmbarque()
{
    return tr3(u"Falha ao Embarcar Carga Solta"_s, u"Fallo al Embarcar Carga Suelta"_s,
               u"Failed to Ship Loose Cargo"_s);
}

QString tituloFalhaGateIn()
{
    return tr3(u"Falha ao Realizar Gate In"_s, u"Fallo al Realizar Gate In"_s, u"Failed to Perform Gate In"_s);
}

QString preenchaTodosOsDados()
{
    return tr3(u"Preencha todos os dados antes de confirmar recebimento"_s,
               u"Complete todos los datos antes de confirmar la recepción"_s,
               u"Fill in all data before confirming receipt"_s);
}

// The balances and the quantity on screen as numbers; a text that is no integer counts as 0.
qint64 inteiroOuZero(const QString &texto)
{
    // Text such as "12.5", an empty field or a number too large for 64 bits leaves ok false and
    // gives 0; "12" gives 12.
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    return ok ? valor : 0;
}

// Unlike inteiroOuZero, keeps "no number" apart from a real zero: "" gives nullopt and "0" gives
// 0. refreshSaldos needs this so as not to write a made-up balance.
std::optional<qint64> inteiro(const QString &texto)
{
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    return ok ? std::optional<qint64>(valor) : std::nullopt;
}

EntradaDropdown entrada(QString chave, QString titulo, bool vazia)
{
    EntradaDropdown e;
    e.chave = std::move(chave);
    // Copied before the next line moves titulo away; in the other order the filter text would be
    // taken from a moved-from string.
    e.textoFiltro = titulo;
    e.titulo = std::move(titulo);
    e.vazia = vazia;
    return e;
}

// An empty record is no choice: its drop-down shows its placeholder.
template<class R> void mostrar(DropdownDe<R> &dropdown, const std::optional<R> &registro)
{
    if (registro)
        dropdown.escolher(*registro);
    else
        dropdown.limparEscolha();
}

// An id of 0 stands for "nothing chosen" throughout this model, so a reset record becomes nullopt
// and mostrar clears its drop-down.
template<class R> std::optional<R> seNaoVazio(const R &registro)
{
    return registro.id != 0 ? std::optional<R>(registro) : std::nullopt;
}

} // namespace

// Delegates with the process-wide services; the other constructor takes them as an argument, so a
// caller can supply its own.
EmbarqueCargaSoltaModel::EmbarqueCargaSoltaModel(QObject *parent)
    : EmbarqueCargaSoltaModel(Servicos::doProcesso(), parent)
{ }

EmbarqueCargaSoltaModel::EmbarqueCargaSoltaModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.api)
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_viagens(this)
    , m_portos(this)
    , m_cargas(this)
    , m_quadras(this)
    , m_subQuadrasDropdown(this)
    , m_placas(this)
    , m_gatesIn(this)
    , m_gatesOut(this)
{
    // Goes before the port request, whose answer ends in notificar and so writes to drop-downs
    // that must already be able to describe their records.
    ligarDropdowns();
    iniciarAcao(this, u"port registry"_s, [this] { return carregarPortos(); });
}

// Gives each drop-down a description, a loader and a handler for a choice. Each handler does
// nothing while m_mostrando is set, because then the choice comes from mostrarEscolhas and not
// from the user.
void EmbarqueCargaSoltaModel::ligarDropdowns()
{
    // A guarded pointer, copied into the loaders that use the API: if the Api object is destroyed,
    // they return an empty list instead of calling through a dangling pointer.
    const QPointer<Api> api = m_api;

    m_viagens.setDescricao([](const EmbarqueOperacao &v) { return entrada(v.toJson(), v.numeroviagem, v.id == 0); });
    m_viagens.setCarregador([api](QString, qsizetype) -> QCoro::Task<QList<EmbarqueOperacao>> {
        if (!api)
            co_return {};
        co_return co_await api->embarque().CarregarEmbarqueOperacaoCargaSolta();
    });
    m_viagens.setAoEscolher([this](const std::optional<EmbarqueOperacao> &viagem) {
        if (!m_mostrando && viagem)
            escolherViagem(*viagem);
    });

    m_portos.setDescricao([](const QString &nome) { return entrada(nome, nome, false); });
    // Answers from memory without a request: the names were worked out when the voyage was chosen.
    m_portos.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<QString>> { co_return m_portosViagem; });
    m_portos.setAoEscolher([this](const std::optional<QString> &porto) {
        if (!m_mostrando && porto)
            escolherPorto(*porto);
    });

    m_cargas.setDescricao([](const Carga &c) { return entrada(c.toJson(), c.remessa, c.id == 0); });
    m_cargas.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<Carga>> { co_return cargasDoPorto(); });
    m_cargas.setAoEscolher([this](const std::optional<Carga> &carga) {
        if (!m_mostrando && carga)
            escolherUsCargo(*carga);
    });

    m_quadras.setDescricao([](const Bloco &b) { return entrada(b.toJson(), b.nome, b.id == 0); });
    // The product of the cargo line chosen when the list opens.
    m_quadras.setCarregador([this, api](QString, qsizetype) -> QCoro::Task<QList<Bloco>> {
        // Read when the loader runs, not when it is wired up, so each opening asks for the product
        // chosen at that time.
        const qint64 idproduto = m_idproduto;
        if (!api)
            co_return {};
        co_return co_await api->cadastro().getVaoExcetoAvariaByFiltro(idproduto);
    });
    m_quadras.setAoEscolher([this](const std::optional<Bloco> &quadra) {
        // The lambda holds its own copy of the block, since the reference belongs to the
        // drop-down's callback and loading the sub-blocks goes on after that returns.
        if (!m_mostrando && quadra)
            iniciarAcao(this, u"sub-blocks of the block"_s, [this, q = *quadra] { return escolherQuadra(q); });
    });

    m_subQuadrasDropdown.setDescricao([](const Bloco &b) { return entrada(b.toJson(), b.nome, b.id == 0); });
    m_subQuadrasDropdown.setCarregador(
        [this](QString, qsizetype) -> QCoro::Task<QList<Bloco>> { co_return m_subQuadras; });
    m_subQuadrasDropdown.setAoEscolher([this](const std::optional<Bloco> &subQuadra) {
        if (!m_mostrando && subQuadra)
            escolherSubQuadra(*subQuadra);
    });

    m_placas.setDescricao(
        [](const PlacasSemirreboqueEmbarque &p) { return entrada(p.toJson(), p.placaveiculo, p.id == 0); });
    m_placas.setCarregador([api](QString, qsizetype) -> QCoro::Task<QList<PlacasSemirreboqueEmbarque>> {
        if (!api)
            co_return {};
        co_return co_await api->embarque().GetPlacasSemirreboqueByData();
    });
    m_placas.setAoEscolher([this](const std::optional<PlacasSemirreboqueEmbarque> &placa) {
        if (m_mostrando || !placa)
            return;
        iniciarAcao(this, u"gate state of the truck"_s, [this, p = *placa] { return setSelectedPlaca(p); });
    });

    m_gatesIn.setDescricao([this](const EntradaSaidaGeorreferenciamento &g) {
        // m_mostrando is set while the chosen gate is written into the field and clear while list
        // rows are described, which tells entradaGate which of the two forms to build.
        return entradaGate(g, gateInSelecionavel(g), !m_mostrando);
    });
    m_gatesIn.setCarregador([this](QString, qsizetype) { return carregarGates(true); });
    m_gatesIn.setAoEscolher([this](const std::optional<EntradaSaidaGeorreferenciamento> &gate) {
        if (!m_mostrando && gate)
            setSelectedGateIn(*gate);
    });

    m_gatesOut.setDescricao([this](const EntradaSaidaGeorreferenciamento &g) {
        return entradaGate(g, gateOutSelecionavel(g), !m_mostrando);
    });
    m_gatesOut.setCarregador([this](QString, qsizetype) { return carregarGates(false); });
    m_gatesOut.setAoEscolher([this](const std::optional<EntradaSaidaGeorreferenciamento> &gate) {
        if (!m_mostrando && gate)
            setSelectedGateOut(*gate);
    });

    for (DropdownBusca *d : {viagemDropdown(), portoDropdown(), usCargoDropdown(), quadraDropdown(),
                             subQuadraDropdown(), placaDropdown(), gateInDropdown(), gateOutDropdown()})
        d->setFiltroLocal(true);
}

// Builds a gate's entry in one of two forms. In the list, a gate that does not suit stays visible
// but disabled, with a subtitle that gives the reason; in the field, the plain entry is enough.
EntradaDropdown EmbarqueCargaSoltaModel::entradaGate(const EntradaSaidaGeorreferenciamento &gate, bool selecionavel,
                                                     bool naLista)
{
    EntradaDropdown e = entrada(gate.toJson(), gate.nome, gate.id == 0);
    if (!naLista)
        return e; // the field shows the chosen gate's name alone
    e.subtitulo = selecionavel
        ? tr3(u"Gate atende ao fluxo atual"_s, u"El gate cumple con el flujo actual"_s, u"Gate matches current flow"_s)
        : tr3(u"Gate não atende ao fluxo atual"_s, u"El gate no cumple con el flujo actual"_s,
              u"Gate does not match current flow"_s);
    e.habilitado = selecionavel;
    return e;
}

// Fetches the gates and puts the selectable ones first. Both gate lists use the same request and
// differ only in the test applied to the answer.
QCoro::Task<QList<EntradaSaidaGeorreferenciamento>> EmbarqueCargaSoltaModel::carregarGates(bool paraGateIn)
{
    const QPointer<EmbarqueCargaSoltaModel> self(this);
    const QPointer<Api> api = m_api;
    if (!api)
        co_return {};
    const QList<EntradaSaidaGeorreferenciamento> gates
        = co_await api->agendamento().getEntradaSaidaGeorreferenciamento();
    // The model can be destroyed during the request, and the tests below read its members, so self
    // is checked before this is used.
    if (!self)
        co_return {};
    if (paraGateIn)
        co_return ordenarGates(gates, [this](const auto &g) { return gateInSelecionavel(g); });
    co_return ordenarGates(gates, [this](const auto &g) { return gateOutSelecionavel(g); });
}

// Loads the port registry that setSelectedViagem and cargasDoPorto search. Until it has arrived,
// both find no port and give empty lists.
QCoro::Task<> EmbarqueCargaSoltaModel::carregarPortos()
{
    const QPointer<EmbarqueCargaSoltaModel> self(this);
    const QPointer<Api> api = m_api;
    // Without a login there is nobody to ask (a screen loaded on its own): the registry stays empty.
    if (!api || !m_sessao || !m_sessao->token())
        co_return;
    // Kept in a local until self has been checked, because writing the answer straight into the
    // member could touch a destroyed model.
    QList<Porto> portos = co_await api->embarque().getAllPortos();
    if (!self)
        co_return;
    m_registroPortos = std::move(portos);
    notificar();
}

// Needs a truck without a recorded gate-in and a chosen sub-block, so the sub-block comes before
// the gate-in in the order of work.
bool EmbarqueCargaSoltaModel::gateInHabilitado() const
{
    return m_selectedPlaca.id != 0 && !m_gateInRealizado && m_idsubbloco != 0;
}

// The counterpart of gateInHabilitado: both read m_gateInRealizado with opposite signs, so the two
// are never enabled together.
bool EmbarqueCargaSoltaModel::gateOutHabilitado() const
{
    return m_selectedPlaca.id != 0 && m_gateInRealizado;
}

QString EmbarqueCargaSoltaModel::usuario() const
{
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

// The common end of a state change. The drop-downs are updated before the signal, so listeners
// find them in step with the members.
void EmbarqueCargaSoltaModel::notificar()
{
    mostrarEscolhas();
    Q_EMIT changed();
}

// Writes the chosen records into all eight drop-downs, making the members the single source of
// what is shown.
void EmbarqueCargaSoltaModel::mostrarEscolhas()
{
    // Without this flag, writing a choice would run its handler as if the user had picked it,
    // which would reset fields and come back here through notificar. The rollback restores the
    // former value on leaving, also after an exception.
    const QScopedValueRollback mostrando(m_mostrando, true);
    mostrar(m_viagens, seNaoVazio(m_selectedViagem));
    mostrar(m_portos, m_selectedPorto.isEmpty() ? std::nullopt : std::optional<QString>(m_selectedPorto));
    mostrar(m_cargas, m_selectedUsCargo ? seNaoVazio(*m_selectedUsCargo) : std::nullopt);
    mostrar(m_quadras, m_selectedQuadra);
    mostrar(m_subQuadrasDropdown, m_selectedSubQuadra);
    mostrar(m_placas, seNaoVazio(m_selectedPlaca));
    mostrar(m_gatesIn, seNaoVazio(m_selectedGateIn));
    mostrar(m_gatesOut, seNaoVazio(m_selectedGateOut));
}

void EmbarqueCargaSoltaModel::limparTextos()
{
    m_produto.clear();
    m_total.clear();
    m_saldoCarga.clear();
    m_saldoSubQuadra.clear();
    m_quantidade.clear();
}

// The texts belong to the previous voyage's cargo, so they go before the new voyage is announced.
void EmbarqueCargaSoltaModel::escolherViagem(const EmbarqueOperacao &viagem)
{
    limparTextos();
    setSelectedViagem(viagem);
}

// setSelectedPorto drops the cargo line but not the texts derived from it, so they are cleared
// here first.
void EmbarqueCargaSoltaModel::escolherPorto(const QString &porto)
{
    limparTextos();
    setSelectedPorto(porto);
}

// The product text and the balance come from setSelectedUsCargo, while the total is the chosen
// line's own quantity. The block is dropped afterwards, because the blocks on offer depend on the
// product set here.
void EmbarqueCargaSoltaModel::escolherUsCargo(const Carga &carga)
{
    setSelectedUsCargo(carga);
    setProduto(carga.idproduto);
    m_total = QString::number(carga.quantidade);
    clearQuadraSubQuadraPlaca();
}

// No coroutine itself: the members are set at once, and only the returned task waits.
// setSelectedQuadra must run first, as it advances the counter that getSubQuadras then guards on,
// and setIdbloco must precede the request that reads the id.
QCoro::Task<> EmbarqueCargaSoltaModel::escolherQuadra(Bloco quadra)
{
    m_quantidade.clear();
    m_saldoSubQuadra.clear();
    setSelectedQuadra(quadra);
    setIdbloco(quadra.id);
    return getSubQuadras();
}

void EmbarqueCargaSoltaModel::escolherSubQuadra(const Bloco &subQuadra)
{
    setSubQuadra(subQuadra.id);
    setSelectedSubQuadra(subQuadra);
    // The sub-block's unit count becomes the upper limit that validarQuantidade applies to the
    // quantity typed next.
    m_saldoSubQuadra = QString::number(subQuadra.qtdunits);
    notificar();
}

// Resets the cargo line, the block and everything entered for them, but keeps the voyage, the port
// and the truck, which setSelectedViagem replaces itself.
void EmbarqueCargaSoltaModel::clearForm()
{
    limparTextos();
    m_selectedUsCargo.reset();
    m_selectedQuadra.reset();
    m_selectedSubQuadra.reset();
    m_idbloco = 0;
    m_idsubbloco = 0;
    m_idproduto = 0;
    m_idGateInEvento = 0;
    m_idGateOutEvento = 0;
    m_processando = false;
    m_gateInRealizado = false;
    notificar();
}

// Starts over for a new voyage. All three counters advance, so answers still under way for the
// former cargo, block or truck no longer count as current.
void EmbarqueCargaSoltaModel::setSelectedViagem(const EmbarqueOperacao &viagem)
{
    clearForm();
    m_escolhaCarga.avancar();
    m_escolhaQuadra.avancar();
    m_escolhaPlaca.avancar();
    m_cargasViagem.clear();
    m_subQuadras.clear();
    m_selectedSubQuadra.reset();
    m_idsubbloco = 0;
    m_selectedPlaca = PlacasSemirreboqueEmbarque{};
    m_selectedUsCargo.reset();
    m_selectedQuadra.reset();

    m_selectedViagem = viagem;
    m_selectedPorto.clear();
    m_cargasViagem = viagem.cargas;

    // The registry's port names in its own order, matched by exact code: "ssz" is no port "SSZ".
    QSet<QString> codigos;
    // A set, so many cargo lines for one port still give that port one entry. With registry codes
    // A, B, C and lines for C, A, A, the list holds the names of A and C, in that order.
    for (const Carga &carga : viagem.cargas)
        codigos.insert(carga.porto);
    m_portosViagem.clear();
    for (const Porto &porto : std::as_const(m_registroPortos)) {
        if (codigos.contains(porto.trigrama))
            m_portosViagem.append(porto.nome);
    }
    notificar();
}

void EmbarqueCargaSoltaModel::setSelectedPorto(const QString &porto)
{
    // Marks a shipment still being sent as belonging to an earlier choice, so its success will not
    // alter the balances shown by then.
    m_escolhaCarga.avancar();
    m_selectedUsCargo.reset();
    m_selectedPorto = porto;
    notificar();
}

// Finds the cargo lines for the chosen port. The drop-down yields only a name, so the registry is
// searched for it first; an unknown name gives an empty list.
QList<Carga> EmbarqueCargaSoltaModel::cargasDoPorto() const
{
    const auto porto = std::find_if(m_registroPortos.cbegin(), m_registroPortos.cend(),
                                    [this](const Porto &p) { return p.nome == m_selectedPorto; });
    if (porto == m_registroPortos.cend())
        return {};
    // This match ignores case and accepts the code inside a longer text: "SSZ" finds lines with
    // "ssz" and "BRSSZ", although the voyage's port list is built by exact code.
    const QString trigrama = porto->trigrama.toLower();
    QList<Carga> cargas;
    for (const Carga &carga : m_cargasViagem) {
        if (carga.porto.toLower().contains(trigrama))
            cargas.append(carga);
    }
    return cargas;
}

// Stores the line and takes the balance and product text from the first line of the same shipment.
// With two lines of one shipment holding balances 50 and 20, choosing the second shows 50.
void EmbarqueCargaSoltaModel::setSelectedUsCargo(const Carga &carga)
{
    m_escolhaCarga.avancar();
    m_selectedUsCargo = carga;
    // The balance of a shipment is its first line's: two lines of one shipment show the same.
    const auto primeira = std::find_if(m_selectedViagem.cargas.cbegin(), m_selectedViagem.cargas.cend(),
                                       [&](const Carga &c) { return c.remessa == carga.remessa; });
    if (primeira != m_selectedViagem.cargas.cend()) {
        m_saldoCarga = QString::number(primeira->saldo);
        m_produto = primeira->descricao;
    }
    notificar();
}

void EmbarqueCargaSoltaModel::setProduto(qint64 idproduto)
{
    m_idproduto = idproduto;
    notificar();
}

// Drops the block and its loaded sub-blocks, which were looked up for the previous product, and
// makes a sub-block request under way outdated. The truck stays chosen.
void EmbarqueCargaSoltaModel::clearQuadraSubQuadraPlaca()
{
    m_escolhaQuadra.avancar();
    m_selectedQuadra.reset();
    m_subQuadras.clear();
    m_idbloco = 0;
    m_idsubbloco = 0;
    notificar();
}

// Empties the sub-blocks at once, so the former block's list cannot be offered while the new one
// is loading.
void EmbarqueCargaSoltaModel::setSelectedQuadra(const Bloco &quadra)
{
    m_escolhaQuadra.avancar();
    m_subQuadras.clear();
    m_selectedQuadra = quadra;
    m_selectedSubQuadra.reset();
    m_idsubbloco = 0;
    notificar();
}

void EmbarqueCargaSoltaModel::setIdbloco(qint64 idbloco)
{
    m_idbloco = idbloco;
    notificar();
}

// Loads the sub-blocks of m_idbloco for m_idproduto, so both must be set before the call. A failed
// request leaves the list as it was, already emptied by setSelectedQuadra when called through
// escolherQuadra.
QCoro::Task<> EmbarqueCargaSoltaModel::getSubQuadras()
{
    const QPointer<Api> api = m_api;
    UiPort *ui = m_ui;
    if (!api)
        co_return;
    // Made before the request, so that it can tell afterwards whether the model still exists and
    // the block choice is still the same.
    const GuardaResposta guarda(this, &m_escolhaQuadra);
    if (ui)
        ui->abrirCarregando();
    // Closes the spinner on every way out: a normal end, an outdated answer or an exception from
    // the request.
    const auto fechar = qScopeGuard([ui] {
        if (ui)
            ui->fecharCarregando();
    });
    QList<Bloco> subQuadras = co_await api->cadastro().CarregarSubVaoByBlocoByProdutos(m_idbloco, m_idproduto);
    if (!guarda)
        co_return;
    // A sub-block with no units has nothing to load from, so it is not offered.
    subQuadras.removeIf([](const Bloco &b) { return b.qtdunits == 0; });
    m_subQuadras = std::move(subQuadras);
    notificar();
}

void EmbarqueCargaSoltaModel::setSubQuadra(qint64 idsubbloco)
{
    m_idsubbloco = idsubbloco;
    notificar();
}

void EmbarqueCargaSoltaModel::setSelectedSubQuadra(const Bloco &subQuadra)
{
    m_selectedSubQuadra = subQuadra;
    notificar();
}

// Shows the truck at once and its gate state when the answers arrive. The counter advances before
// getAgendamentoEntradaSaida makes its guard, so answers for the former truck become outdated and
// this truck's do not.
QCoro::Task<> EmbarqueCargaSoltaModel::setSelectedPlaca(PlacasSemirreboqueEmbarque placa)
{
    m_escolhaPlaca.avancar();
    m_selectedPlaca = std::move(placa);
    notificar();
    co_await getAgendamentoEntradaSaida();
}

// Rebuilds the gate state of the chosen truck from three requests in turn: the last gate event,
// the last passage and the list of gates. The guard is tested after each, because the user can
// pick another truck during any of them.
QCoro::Task<> EmbarqueCargaSoltaModel::getAgendamentoEntradaSaida()
{
    const QPointer<Api> api = m_api;
    UiPort *ui = m_ui;
    if (!api)
        co_return;
    const GuardaResposta guarda(this, &m_escolhaPlaca);
    const qint64 idAgendamento = m_selectedPlaca.id;
    // Cleared before the first request, so the screen does not show the former truck's gates while
    // waiting.
    m_gateInRealizado = false;
    m_veiculoNoTerminal = false;
    m_selectedGateIn = {};
    m_selectedGateOut = {};
    notificar();

    const EventosGateResumo evento = co_await api->agendamento().entradaSaidaGetUltimoEventoGate(idAgendamento);
    if (!guarda)
        co_return;
    m_idGateInEvento = evento.idgeorreferenciamentogatein;
    m_idGateOutEvento = evento.idgeorreferenciamentogateout;

    std::optional<EntradaSaida> passagem;
    try {
        passagem = co_await api->agendamento().entradaSaidaGetLastByIdAgendamento(idAgendamento);
    } catch (const std::exception &e) {
        // Only logged here: passagem stays empty, which tells a failed request apart from an
        // answer whose id is 0. The two other requests are not caught, so their exceptions leave
        // this coroutine.
        qCWarning(lcEmbarqueCargaSolta) << "last gate passage of schedule" << idAgendamento << "failed:" << e.what();
    }
    if (!guarda)
        co_return;
    if (!passagem) {
        // Shown as it is now, no gate-in: never the previous truck's state under this one.
        notificar();
        if (ui) {
            ui->tocarAlerta();
            ui->toastFalha(tr3(u"Falha ao consultar a passagem do veículo pelo gate"_s,
                               u"Fallo al consultar el paso del vehículo por el gate"_s,
                               u"Failed to look up the vehicle's gate passage"_s),
                           duracaoToast);
        }
        co_return;
    }
    // A passage with an id and no exit time means the truck is inside. Id 7 without a time gives
    // true; id 7 with a time, or id 0, gives false.
    m_veiculoNoTerminal = passagem->id != 0 && passagem->horasaida.value_or(QString()).isEmpty();

    const QList<EntradaSaidaGeorreferenciamento> gates
        = co_await api->agendamento().getEntradaSaidaGeorreferenciamento();
    if (!guarda)
        co_return;
    const auto buscaGate = [&gates](qint64 id) {
        const auto achado = std::find_if(gates.cbegin(), gates.cend(), [id](const auto &g) { return g.id == id; });
        // An id not in the list gives an empty gate with id 0, which the drop-down shows as its
        // placeholder.
        return achado == gates.cend() ? EntradaSaidaGeorreferenciamento{} : *achado;
    };
    // When the last event was an entry, the gate-out stays empty for the user to choose. Otherwise
    // that visit is over: both of its gates are shown, and m_gateInRealizado stays false, so a new
    // gate-in is needed.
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
    // Refuses value 2 while the truck is in the terminal and value 1 while it is not; other
    // combinations pass.
    return !((*gate.sentidogateout == 2 && m_veiculoNoTerminal) || (*gate.sentidogateout == 1 && !m_veiculoNoTerminal));
}

// Refuses a gate only if both it and the chosen gate-in state areaadensada and the values differ.
// With no gate-in chosen, the same gate for both, or the value absent on either side, there is
// nothing to compare and the gate is accepted.
bool EmbarqueCargaSoltaModel::gateOutSelecionavel(const EntradaSaidaGeorreferenciamento &gate) const
{
    const EntradaSaidaGeorreferenciamento &entrada = m_selectedGateIn;
    if (entrada.id == 0 || entrada.id == gate.id || !entrada.areaadensada || !gate.areaadensada)
        return true;
    return *entrada.areaadensada == *gate.areaadensada;
}

QList<EntradaSaidaGeorreferenciamento>
EmbarqueCargaSoltaModel::ordenarGates(const QList<EntradaSaidaGeorreferenciamento> &gates, const TesteGate &teste)
{
    QList<EntradaSaidaGeorreferenciamento> ordenados = gates;
    // Stable, so both groups keep the server's order: with B and D suitable, A, B, C, D becomes B,
    // D, A, C.
    std::stable_partition(ordenados.begin(), ordenados.end(), teste);
    return ordenados;
}

// Emits changed directly instead of through notificar: typing a quantity alters no choice, so the
// drop-downs need no update.
void EmbarqueCargaSoltaModel::setQuantidade(const QString &quantidade)
{
    m_quantidade = quantidade;
    validarQuantidade();
    Q_EMIT changed();
}

// Cuts the quantity down to the sub-block's balance: 15 typed against a balance of 8 becomes "8".
// Without a balance the limit is 0, so a positive number is replaced by the empty text. Text that
// is no number counts as 0 and is left as typed.
void EmbarqueCargaSoltaModel::validarQuantidade()
{
    if (inteiroOuZero(m_quantidade) > inteiroOuZero(m_saldoSubQuadra))
        m_quantidade = m_saldoSubQuadra;
}

bool EmbarqueCargaSoltaModel::isInvalid() const
{
    // The quantity must be a number above 0: "0" and "00" alike load nothing.
    return m_idbloco == 0 || !m_gateInRealizado || m_selectedGateOut.id == 0 || inteiroOuZero(m_quantidade) <= 0
        || !m_selectedSubQuadra || !m_selectedQuadra || m_selectedViagem.id == 0 || !m_selectedUsCargo;
}

// Tells whether the gate-in data lacked a truck, a gate or a shipment. It does not hold the
// request back; it only chooses the message after a refusal. A shipment of "0" counts as missing.
bool EmbarqueCargaSoltaModel::isInvalidgateIn(const AgendamentoCargaSolta &agendamento)
{
    return agendamento.idagendamentoveiculo == 0 || agendamento.idgeorreferenciamentogatein == 0
        || agendamento.remessa.isEmpty() || agendamento.remessa == u"0"_s;
}

void EmbarqueCargaSoltaModel::setProcessando(bool processando)
{
    m_processando = processando;
    notificar();
}

// Checks the entries and starts the shipment. The cargo balance is tested first, so that 12
// against a balance of 10 gets its own message rather than the general one about missing data.
void EmbarqueCargaSoltaModel::confirmar()
{
    UiPort *ui = m_ui;
    if (!ui)
        return;
    if (inteiroOuZero(m_quantidade) > inteiroOuZero(m_saldoCarga)) {
        ui->tocarAlerta();
        [[maybe_unused]] auto dialogo = ui->mensagem(
            tr3(u"Quantidade Inválida"_s, u"Cantidad Inválida"_s, u"Invalid Quantity"_s),
            tr3(u"Quantidade informada ultrapassa o valor do produto"_s,
                u"La cantidad informada excede el valor del producto"_s, u"Quantity entered exceeds product value"_s),
            u"Ok"_s);
        return;
    }
    if (isInvalid()) {
        ui->tocarAlerta();
        [[maybe_unused]] auto dialogo = ui->mensagem(tituloFalhaEmbarque(), preenchaTodosOsDados(), u"Ok"_s);
        return;
    }
    // A shipment is already being sent, so a second tap must not send another. The flag is set
    // before the action starts, which leaves no gap between test and request.
    if (m_processando)
        return;
    setProcessando(true);
    iniciarAcao(
        this, u"break-bulk loading"_s, [this] { return registraEmbarqueCargaSolta(); },
        [this] { setProcessando(false); });
}

// Sends the shipment and, on success, lowers the balances and clears the form for the next truck.
QCoro::Task<> EmbarqueCargaSoltaModel::registraEmbarqueCargaSolta()
{
    const QPointer<Api> api = m_api;
    UiPort *ui = m_ui;
    if (!api)
        co_return;
    if (!m_selectedUsCargo) {
        // Without a cargo line nothing is sent; the clerk is told what is missing.
        if (ui) {
            ui->tocarAlerta();
            [[maybe_unused]] auto dialogo = ui->mensagem(tituloFalhaEmbarque(), preenchaTodosOsDados(), u"Ok"_s);
        }
        setProcessando(false);
        co_return;
    }
    // Filled completely before the request, so choices changed while waiting cannot mix into what
    // is sent.
    DromikEmbarqueCargaSolta embarque;
    embarque.idbloco = m_idbloco;
    embarque.idsubbloco = m_idsubbloco;
    embarque.idcarga = m_selectedUsCargo->id;
    embarque.idagendamentoveiculo = m_selectedPlaca.id;
    embarque.quantidade = inteiroOuZero(m_quantidade);
    embarque.placa = m_selectedPlaca.placaveiculo;
    embarque.usuario = usuario();
    embarque.idgeorreferenciamentogateout = m_selectedGateOut.id;
    embarque.idviagem = m_selectedViagem.id;
    const GuardaResposta guarda(this, &m_escolhaCarga);

    const QString resposta = co_await api->embarqueEscrita().postEmbarqueCargaSolta(embarque);
    // Only a destroyed model ends the work here. If the cargo choice has merely changed, the user
    // must still hear how the shipment went.
    if (!guarda.vivo())
        co_return;
    if (resposta == u"OK"_s) {
        // The balances on screen are the cargo line's it was loaded from, or the clerk has moved on.
        if (guarda.atual()) {
            // Comes before the clearing, which empties the quantity that the balances are reduced
            // by.
            refreshSaldos();
            clearEmbarqueCargaSolta();
        }
        if (ui)
            ui->toastSucesso(tr3(u"Embarque Registrado com sucesso"_s, u"Embarque Registrado con éxito"_s,
                                 u"Shipment Registered successfully"_s),
                             duracaoToast);
    } else if (ui) {
        ui->tocarAlerta();
        // Any answer other than "OK" is itself the text shown to the user.
        [[maybe_unused]] auto dialogo = ui->mensagem(tituloFalhaEmbarque(), resposta, u"Ok"_s);
    }
    setProcessando(false);
}

// Subtracts the shipped quantity on screen without asking the server again: balances of 100 and 40
// with a quantity of 15 become 85 and 25. A balance that is no number stays as it is, and so does
// a sub-block balance of "0".
void EmbarqueCargaSoltaModel::refreshSaldos()
{
    const std::optional<qint64> saldoCarga = inteiro(m_saldoCarga);
    const std::optional<qint64> quantidade = inteiro(m_quantidade);
    const std::optional<qint64> saldoSubQuadra = inteiro(m_saldoSubQuadra);
    if (!quantidade) {
        qCWarning(lcEmbarqueCargaSolta) << "balances kept: the quantity" << m_quantidade << "is no number";
        return;
    }
    if (saldoCarga)
        m_saldoCarga = QString::number(*saldoCarga - *quantidade);
    if (m_saldoSubQuadra != u"0"_s && saldoSubQuadra)
        m_saldoSubQuadra = QString::number(*saldoSubQuadra - *quantidade);
    notificar();
}

// Clears the block, truck and quantity but keeps the voyage, port and cargo line, so another load
// can follow from the same line. Two counters advance, so sub-block or gate answers still under
// way are not applied to the emptied form.
void EmbarqueCargaSoltaModel::clearEmbarqueCargaSolta()
{
    m_escolhaQuadra.avancar();
    m_escolhaPlaca.avancar();
    m_quantidade.clear();
    m_selectedSubQuadra.reset();
    m_selectedQuadra.reset();
    m_idbloco = 0;
    m_idsubbloco = 0;
    m_idGateInEvento = 0;
    m_idGateOutEvento = 0;
    m_processando = false;
    m_subQuadras.clear();
    m_selectedPlaca = PlacasSemirreboqueEmbarque{};
    notificar();
}

void EmbarqueCargaSoltaModel::realizarGateIn()
{
    iniciarAcao(this, u"gate-in"_s, [this] { return realizarGateInWithLoading(); });
}

// Sends the gate-in for the chosen truck, gate and shipment, then reloads the gate state, which is
// what sets m_gateInRealizado and so enables the gate-out.
QCoro::Task<> EmbarqueCargaSoltaModel::realizarGateInWithLoading()
{
    const QPointer<EmbarqueCargaSoltaModel> self(this);
    const QPointer<Api> api = m_api;
    UiPort *ui = m_ui;
    if (!api || !ui)
        co_return;
    if (m_selectedGateIn.id == 0) {
        ui->tocarAlerta();
        co_await ui->mensagem(tituloFalhaGateIn(),
                              tr3(u"Selecione o Gate In"_s, u"Seleccione el Gate In"_s, u"Select Gate In"_s), u"Ok"_s);
        co_return;
    }
    // Up before the request: the spinner is what keeps a second tap from sending a second gate-in.
    ui->abrirCarregando();
    // Covers the ways out up to the answer, an exception from the request included.
    auto fechar = qScopeGuard([ui] { ui->fecharCarregando(); });
    if (!m_selectedUsCargo)
        co_return;
    AgendamentoCargaSolta agendamento;
    agendamento.idagendamentoveiculo = m_selectedPlaca.id;
    agendamento.idgeorreferenciamentogatein = m_selectedGateIn.id;
    agendamento.remessa = m_selectedUsCargo->remessa;

    const QString resposta = co_await api->embarqueEscrita().GateInCargaSolta(agendamento);
    if (!self)
        co_return;
    qCInfo(lcEmbarqueCargaSolta).noquote() << "GateIn" << resposta;
    // The answer is in: the dialog below is the clerk's to close, not the spinner's.
    fechar.dismiss();
    // Closed by hand once the guard is dismissed, so that abrirCarregando is matched by exactly
    // one fecharCarregando.
    ui->fecharCarregando();
    if (resposta == u"OK"_s) {
        iniciarAcao(this, u"gate state after the gate-in"_s, [this] { return getAgendamentoEntradaSaida(); });
        ui->toastSucesso(tr3(u"Gate In realizado com sucesso"_s, u"Gate In realizado con éxito"_s,
                             u"Gate In performed successfully"_s),
                         duracaoToast);
    } else {
        // With incomplete data the user is asked to check the entries; otherwise the server's own
        // answer says more and is shown.
        const QString mensagem = isInvalidgateIn(agendamento)
            ? tr3(u"Erro ao realizar Gate In, verifique os dados informados"_s,
                  u"Error al realizar Gate In, verifique los datos informados"_s,
                  u"Error performing Gate In, check the data entered"_s)
            : resposta;
        ui->tocarAlerta();
        co_await ui->mensagem(tituloFalhaGateIn(), mensagem, u"Ok"_s);
        // The dialog can stay open for long, so the model may be gone by the time it closes.
        if (!self)
            co_return;
    }
    setProcessando(false);
}

} // namespace dromik
