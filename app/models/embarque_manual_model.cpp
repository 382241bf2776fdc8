/*
 * Runs the manual loading screen, from choosing an operation, hold, tier and sequence to reading
 * unit codes and sending the load. A dropdown choice first calls a setter, which advances the
 * generation counters of that choice and of those below it, and then starts a load that holds a
 * guard on its counter, so an answer to an abandoned choice is dropped. Lists and codes live in
 * the shared state object, whose change signal is forwarded as changed() and leads
 * mostrarEscolhas() to copy the selection back into the dropdowns. A code entered goes through
 * onEnterUnit() and ler(), and a full sequence goes on to ConfirmarCarregamento(). Coroutines
 * recheck the guard or a QPointer after waiting, because the choice or the model itself may be
 * gone by then.
 */
#include "embarque_manual_model.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "api/api_errors.h"
#include "api/api_produto.h"
#include "class/sessao_usuario.h"
#include "components/ui_port.h"
#include "localization/tr3.h"
#include "models/embarque_entradas.h"
#include "models/embarque_manual_textos.h"
#include "models/embarque_regras.h"
#include "models/embarque_textos.h"
#include "models/estado_embarque.h"
#include "servicos.h"
#include "styles/colors.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace texto = embarque::manual::texto;

namespace {

// Doubles as the services' success answer and as the success result of ConfirmarCarregamento(), so
// the comparisons on both sides depend on this exact text.
const QString ok = u"OK"_s;

// An absent value becomes an empty text, which keeps "unknown" distinct from a real 0 on the
// screen.
QString numero(const std::optional<qint64> &valor)
{
    return valor ? QString::number(*valor) : QString();
}

// The planner's confirmation of a loaded sequence: nobody waits for it and its answer is not used.
QCoro::Task<> confirmarNoPlanejador(QPointer<Api> api, qint64 iditem)
{
    // The QPointer is a by-value parameter, so it lives in the coroutine frame and reads as null
    // if the Api was destroyed before this ran.
    if (!api)
        co_return;
    const QString resposta = co_await api->embarqueEscrita().ConfirmarCarregamentoItemEmbarque(iditem);
    qCInfo(lcEmbarque).noquote() << "planner confirmation of sequence" << iditem << ":" << resposta;
}

// Wraps a list that is already in memory in a task, so hold, tier and sequence dropdowns fit the
// same loader signature as the ones that ask the server.
template<class T> QCoro::Task<QList<T>> prontos(QList<T> lista)
{
    co_return lista;
}

// Only ITVs carry units to the ship.
QCoro::Task<QList<Equipamento>> carregarItvs(QPointer<Api> api)
{
    if (!api)
        co_return {};
    const QList<Equipamento> equipamentos = co_await api->embarque().CarregarEquipamentos();
    QList<Equipamento> itvs;
    for (const Equipamento &e : equipamentos)
        if (e.idtipoequipamento == 1)
            itvs << e;
    co_return itvs;
}

// The key is the whole vehicle as JSON, not only its id. A vehicle with id 0 gets a blank title.
EntradaDropdown entradaItv(const Equipamento &itv)
{
    EntradaDropdown entrada;
    entrada.chave = itv.toJson();
    entrada.titulo = itv.id != 0 ? itv.descricao : QString();
    entrada.textoFiltro = itv.toString();
    return entrada;
}

} // namespace

EmbarqueManualModel::EmbarqueManualModel(QObject *parent)
    : EmbarqueManualModel(Servicos::doProcesso(), parent)
{ }

// A state object created here is a child of the model and dies with it; one taken from the
// services is only borrowed. The unit controller starts as null because the body must settle the
// mask flag before building it.
EmbarqueManualModel::EmbarqueManualModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.api)
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_estado(servicos.estadoEmbarqueManual ? servicos.estadoEmbarqueManual
                                             : new EstadoEmbarque(servicos.sessao, this))
    , m_unit(nullptr)
    , m_embarques(this)
    , m_poroesLista(this)
    , m_tiersLista(this)
    , m_sequencias(this)
    , m_itvs(this)
    , m_dialogoLidas(new AcaoOcupada(this))
    , m_acaoLidas(new AcaoOcupada(this))
{
    // Read once for the life of the model. ConfirmarCarregamento() sends this flag with the load
    // and uses it to decide whether the planner is confirmed as well.
    m_embarqueDuasEtapas = temRecurso(u"embarque-duas-etapas"_s);
    qCInfo(lcEmbarque).noquote() << (m_embarqueDuasEtapas ? u"Embarque de duas etapas habilitado"_s
                                                          : u"Embarque de duas etapas desabilitado"_s);
    // The first model to use a shared state stores the answer, and later ones reuse it, so screens
    // sharing that state agree on the code format.
    if (!m_estado->validacaoMascara)
        m_estado->validacaoMascara = temRecurso(UnitInputController::recursoDezDigitos);
    m_validacaoMascara = *m_estado->validacaoMascara;
    // Marks left by an earlier screen name readings this one does not show: never removed unseen.
    m_estado->unitsSelecionadas.clear();

    m_unit = new UnitInputController(m_validacaoMascara, m_ui, this);
    m_unit->setAoMudar([this](const QString &texto) { setUnit(texto); });
    m_unit->setAoConfirmar([this](QString codigo) { return onEnterUnit(std::move(codigo)); });
    // Listening to the state rather than to this model's own calls means a change announced by
    // another screen on the same state refreshes this one too.
    connect(m_estado, &EstadoEmbarque::alterado, this, &EmbarqueManualModel::changed);
    ligarListas();
}

const QList<qint64> &EmbarqueManualModel::poroes() const
{
    return m_estado->poroes;
}

const QList<qint64> &EmbarqueManualModel::tiers() const
{
    return m_estado->tiers;
}

const QStringList &EmbarqueManualModel::units() const
{
    return m_estado->units;
}

const QList<Unit> &EmbarqueManualModel::unitsItemEmbarque() const
{
    return m_estado->unitsItemEmbarque;
}

const QStringList &EmbarqueManualModel::unitsSelecionadas() const
{
    return m_estado->unitsSelecionadas;
}

// In the callbacks that load something, the setter runs before the load starts: the setter
// advances the counters, and the load then takes its guard on the new generation. The other way
// round, the load would discard its own answer.
void EmbarqueManualModel::ligarListas()
{
    m_embarques.setDescricao(&embarque::entradaEmbarque);
    m_embarques.setCarregador([this](QString, qsizetype) { return embarque::carregarEmbarques(m_api); });
    m_embarques.controlador()->setFiltroLocal(true);
    // No check of m_mostrandoEscolha is needed here, since mostrarEscolhas() does not write to
    // this dropdown.
    m_embarques.setAoEscolher([this](const std::optional<EmbarqueOperacao> &embarque) {
        if (!embarque)
            return;
        setSelectedEmbarque(*embarque);
        iniciarAcao(this, u"holds of the loading"_s, [this, e = *embarque] { return getPoroes(e); });
    });

    m_poroesLista.setDescricao(&embarque::entradaNumero);
    m_poroesLista.setCarregador([this](QString, qsizetype) { return prontos(m_estado->poroes); });
    m_poroesLista.controlador()->setFiltroLocal(true);
    // Choices written by mostrarEscolhas() are ignored here. Treated as the clerk's, they would
    // run setSelectedPorao() again and wipe the tier, sequence and codes.
    m_poroesLista.setAoEscolher([this](const std::optional<qint64> &porao) {
        if (m_mostrandoEscolha || !porao)
            return;
        setSelectedPorao(*porao);
        iniciarAcao(this, u"tiers of the hold"_s, [this, p = *porao] { return getTiers(p); });
    });

    m_tiersLista.setDescricao(&embarque::entradaNumero);
    m_tiersLista.setCarregador([this](QString, qsizetype) { return prontos(m_estado->tiers); });
    m_tiersLista.controlador()->setFiltroLocal(true);
    m_tiersLista.setAoEscolher([this](const std::optional<qint64> &tier) {
        if (m_mostrandoEscolha || !tier)
            return;
        setSelectedTier(*tier);
        // Takes no arguments because carregarItens() reads hold and tier from the members, which
        // the setter above has just filled.
        iniciarAcao(this, u"sequences of the tier"_s, [this] { return getItensEmbarque(); });
    });

    m_sequencias.setDescricao([](const ItemEmbarque &item) {
        return embarque::entradaSequencia(item, tr3(u"Sequencia "_s, u"Secuencia "_s, u"Sequence "_s));
    });
    m_sequencias.setCarregador([this](QString, qsizetype) { return prontos(m_itensSequencia); });
    m_sequencias.controlador()->setFiltroLocal(true);
    m_sequencias.setAoEscolher([this](const std::optional<ItemEmbarque> &item) {
        if (m_mostrandoEscolha || !item)
            return;
        iniciarAcao(this, u"sequence choice"_s, [this, i = *item] { return setSelectedItemEmbarque(i); });
    });

    m_itvs.setDescricao(&entradaItv);
    m_itvs.setCarregador([this](QString, qsizetype) { return carregarItvs(m_api); });
    m_itvs.controlador()->setFiltroLocal(true);
    // The vehicle is only remembered; nothing is loaded for it.
    m_itvs.setAoEscolher([this](const std::optional<Equipamento> &itv) {
        if (!m_mostrandoEscolha && itv)
            setSelectedEquipamento(*itv);
    });

    connect(this, &EmbarqueManualModel::changed, this, &EmbarqueManualModel::mostrarEscolhas);
    mostrarEscolhas();
}

// Copies the model's selection into the dropdowns after each change. Hold, tier and sequence have
// no empty state here: without a choice their value is 0 or a default item, passed on like any
// other. Only the vehicle is optional and can be cleared.
void EmbarqueManualModel::mostrarEscolhas()
{
    // Stops recursion when writing to a dropdown leads to another changed().
    if (m_mostrandoEscolha)
        return;
    // The rollback restores the flag on any way out, including an exception; a flag left true
    // would make the callbacks ignore the clerk's real choices.
    const QScopedValueRollback mostrando(m_mostrandoEscolha, true);
    const auto mostrar = [](auto &lista, const auto &valor) {
        // An equal value is not written again, so an ordinary refresh leaves the dropdowns
        // untouched.
        const auto atual = lista.escolhido();
        if (!atual || !(*atual == valor))
            lista.escolher(valor);
    };
    mostrar(m_poroesLista, m_poraoSelecionado);
    mostrar(m_tiersLista, m_tierSelecionado);
    mostrar(m_sequencias, m_itemSelecionado);
    if (m_equipamento)
        mostrar(m_itvs, *m_equipamento);
    else if (m_itvs.escolhido())
        m_itvs.limparEscolha();
}

// Announces through the shared state instead of emitting changed() directly, so other models
// connected to it hear of the change too.
void EmbarqueManualModel::notificar()
{
    m_estado->avisar();
}

QString EmbarqueManualModel::usuario() const
{
    return m_sessao ? m_sessao->dados().usuario.username : QString();
}

// Not interchangeable with usuario(): the load record carries this name, while unit validation in
// ler() sends the username.
QString EmbarqueManualModel::nomeUsuario() const
{
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

// Without an Api the answer is false, so optional features stay off.
bool EmbarqueManualModel::temRecurso(const QString &chave) const
{
    return m_api && m_api->verificarRecursoUsuario(chave);
}

// Busy is a count because loads can overlap. If a tier load starts while the hold load runs, the
// count goes 1, 2, 1, 0, and carregandoDados() stays true until the last one ends. The closing
// notification also publishes what the step stored.
QCoro::Task<> EmbarqueManualModel::ocupado(QString nome, std::function<QCoro::Task<>()> passo)
{
    ++m_ocupacoes;
    notificar();
    std::function<void()> fim = [this] {
        --m_ocupacoes;
        notificar();
    };
    co_await executarAcao(this, std::move(nome), std::move(passo), std::move(fim));
}

void EmbarqueManualModel::limparTextos()
{
    camposAdicionaisClear();
    m_textoCarga.clear();
    m_textoDescricao.clear();
}

// Leaves the cargo and description texts alone; limparTextos() clears those as well.
void EmbarqueManualModel::camposAdicionaisClear()
{
    for (QString *texto : {&m_textoRemessa, &m_textoLingada, &m_textoSaldoSequencia, &m_textoLido, &m_textoProgRemessa,
                           &m_textoSaldoRemessa})
        texto->clear();
}

// With a quantity of 10 and 4 codes read, the texts become "4" and "6". They replace the figures
// taken from the shipment summary.
void EmbarqueManualModel::contarLidas(qsizetype lidas)
{
    m_textoLido = QString::number(lidas);
    m_textoSaldoSequencia = QString::number(m_itemSelecionado.quantidade - lidas);
}

// --- Choices -------------------------------------------------------------------------------------------

void EmbarqueManualModel::setSelectedEmbarque(const EmbarqueOperacao &embarque)
{
    // A new operation invalidates everything below it, so all four counters advance and answers
    // still on their way for the old one are dropped.
    m_escolhaEmbarque.avancar();
    m_escolhaPorao.avancar();
    m_escolhaTier.avancar();
    m_escolhaSequencia.avancar();
    m_embarqueSelecionado = embarque;
    // Nothing is announced in this setter; the getPoroes() call that follows a dropdown choice
    // notifies through ocupado().
    m_estado->poroes.clear();
    m_estado->tiers.clear();
    m_itemSelecionado = ItemEmbarque{};
    m_poraoSelecionado = 0;
    m_tierSelecionado = 0;
    m_prontoParaLeitura = false;
    limparTextos();
    m_itensSequencia.clear();
}

QCoro::Task<> EmbarqueManualModel::getPoroes(EmbarqueOperacao embarque)
{
    // Taken before any waiting, so it stands for the operation chosen at the time of the call.
    const GuardaResposta guarda(this, &m_escolhaEmbarque);
    QString nome = u"holds of the loading"_s;
    // The lambda passes everything by value, so carregarNumeros() keeps its own copies in its
    // frame while it waits.
    std::function<QCoro::Task<>()> passo
        = [this, guarda, id = embarque.id] { return carregarNumeros(id, std::nullopt, guarda); };
    co_await ocupado(std::move(nome), std::move(passo));
}

QCoro::Task<> EmbarqueManualModel::getTiers(qint64 porao)
{
    const GuardaResposta guarda(this, &m_escolhaPorao);
    QString nome = u"tiers of the hold"_s;
    std::function<QCoro::Task<>()> passo
        = [this, guarda, id = m_embarqueSelecionado.id, porao] { return carregarNumeros(id, porao, guarda); };
    co_await ocupado(std::move(nome), std::move(passo));
}

// An unreadable answer ends in the action runner, which brings the busy flag down: the lists stay usable.
QCoro::Task<> EmbarqueManualModel::carregarNumeros(qint64 idEmbarque, std::optional<qint64> porao,
                                                   GuardaResposta guarda)
{
    // A local copy of the pointer, so the call does not go back to a member of the model.
    const QPointer<Api> api = m_api;
    if (!api)
        co_return;
    QList<qint64> numeros;
    // The optional hold selects the query: without one the operation's holds are fetched, with one
    // the tiers of that hold.
    if (porao) {
        const qint64 numeroPorao = *porao;
        numeros = co_await api->embarque().GetEmbarqueItemTiers(idEmbarque, numeroPorao);
    } else {
        numeros = co_await api->embarque().GetEmbarqueItemPoroes(idEmbarque);
    }
    // Must come before the first write to the shared state, or a slow answer for an earlier choice
    // would overwrite the lists of the current one.
    if (!guarda)
        co_return;
    qCInfo(lcEmbarque) << (porao ? "tiers" : "holds") << numeros;
    // Sorted ascending, so an answer of 3, 1, 2 is offered as 1, 2, 3. The log lines on either
    // side keep both the received and the sorted order.
    std::sort(numeros.begin(), numeros.end());
    qCInfo(lcEmbarque) << (porao ? "tiers" : "holds") << numeros;
    (porao ? m_estado->tiers : m_estado->poroes) = numeros;
}

// Shared by the hold and tier setters. The read codes and the server's units are emptied together
// because ConfirmarCarregamento() compares the two; one left over from another sequence would
// falsify what counts as new.
void EmbarqueManualModel::limparSequencia()
{
    m_escolhaSequencia.avancar();
    m_itensSequencia.clear();
    m_itemSelecionado = ItemEmbarque{};
    limparTextos();
    m_estado->units.clear();
    m_estado->unitsLidas.clear();
    m_estado->unitsItemEmbarque.clear();
    // The marks named codes of the sequence just left.
    m_estado->unitsSelecionadas.clear();
    m_equipamento.reset();
    notificar();
}

// Advancing the tier counter too drops a sequence list still loading for the previous hold. The
// fields are set before limparSequencia() because that call notifies, and listeners should see the
// new hold with reading already closed.
void EmbarqueManualModel::setSelectedPorao(qint64 porao)
{
    m_escolhaPorao.avancar();
    m_escolhaTier.avancar();
    m_poraoSelecionado = porao;
    m_prontoParaLeitura = false;
    m_tierSelecionado = 0;
    limparSequencia();
}

// Leaves the hold counter alone, since the tiers of the current hold remain valid.
void EmbarqueManualModel::setSelectedTier(qint64 tier)
{
    m_escolhaTier.avancar();
    m_prontoParaLeitura = false;
    m_tierSelecionado = tier;
    limparSequencia();
}

QCoro::Task<> EmbarqueManualModel::getItensEmbarque()
{
    const GuardaResposta guarda(this, &m_escolhaTier);
    QString nome = u"sequences of the tier"_s;
    std::function<QCoro::Task<>()> passo = [this, guarda] { return carregarItens(guarda); };
    co_await ocupado(std::move(nome), std::move(passo));
}

QCoro::Task<> EmbarqueManualModel::carregarItens(GuardaResposta guarda)
{
    const QPointer<Api> api = m_api;
    if (!api)
        co_return;
    // The selected item is about to be reset, so details still loading for it must not arrive
    // afterwards.
    m_escolhaSequencia.avancar();
    m_itemSelecionado = ItemEmbarque{};
    notificar();
    // Copied before waiting, so the request describes one consistent hold and tier.
    const qint64 idEmbarque = m_embarqueSelecionado.id;
    const qint64 porao = m_poraoSelecionado;
    const qint64 tier = m_tierSelecionado;
    QList<ItemEmbarque> itens = co_await api->embarque().GetItemsEmbarquePoraoTier(idEmbarque, porao, tier);
    if (!guarda)
        co_return;
    // A stable sort keeps the server's order among items with the same sequence number: 2, 1a, 1b
    // becomes 1a, 1b, 2.
    std::stable_sort(itens.begin(), itens.end(),
                     [](const ItemEmbarque &a, const ItemEmbarque &b) { return a.sequencia < b.sequencia; });
    m_itensSequencia = std::move(itens);
    notificar();
}

// The vehicle survives a change of sequence, so it can serve several in a row; a hold or tier
// choice drops it through limparSequencia().
void EmbarqueManualModel::setSelectedEquipamento(const Equipamento &itv)
{
    m_equipamento = itv;
    notificar();
}

QCoro::Task<> EmbarqueManualModel::setSelectedItemEmbarque(ItemEmbarque item)
{
    qCInfo(lcEmbarque) << "SetSequencia";
    // Has to precede the guard created below, which would otherwise belong to the generation being
    // ended.
    m_escolhaSequencia.avancar();
    m_estado->units.clear();
    // Marks never follow the clerk to another sequence.
    m_estado->unitsSelecionadas.clear();
    m_itemSelecionado = item;
    camposAdicionaisClear();
    const GuardaResposta escolha(this, &m_escolhaSequencia);
    QString nome = u"sequence choice"_s;
    std::function<QCoro::Task<>()> passo = [this, item, escolha] { return carregarSequencia(item, escolha); };
    co_await ocupado(std::move(nome), std::move(passo));
    // If another sequence was chosen during the load, only the later call may open reading.
    // Lookups that failed do not prevent it, since carregarSequencia() logs them and goes on.
    if (!escolha)
        co_return;
    m_prontoParaLeitura = true;
    notificar();
}

// Runs three lookups one after another, each with its own try block, so a failure in one still
// lets the next run. The guard is checked in the catch blocks too, because a late failure of an
// abandoned sequence must not touch the current one. The units come last, so their count replaces
// the summary's figures.
QCoro::Task<> EmbarqueManualModel::carregarSequencia(ItemEmbarque item, GuardaResposta guarda)
{
    const QPointer<Api> api = m_api;
    if (!api)
        co_return;
    // A sequence without a shipment summary or a cargo line is still read: its texts stay empty.
    try {
        const QList<RemessaSimplificada> remessas = co_await api->embarque().CarregarRemessaDromik(item.iditem);
        if (!guarda)
            co_return;
        if (!remessas.isEmpty()) {
            const RemessaSimplificada &r = remessas.first();
            m_textoRemessa = r.remessa.value_or(QString());
            m_textoLingada = numero(r.qtD_SEQUENCIA);
            m_textoSaldoSequencia = numero(r.saldO_SEQUENCIA);
            // The amount read is derived: 20 planned with 5 remaining gives "15". If either figure
            // is missing the text stays blank.
            m_textoLido = r.qtD_SEQUENCIA && r.saldO_SEQUENCIA ? QString::number(*r.qtD_SEQUENCIA - *r.saldO_SEQUENCIA)
                                                               : QString();
            m_textoProgRemessa = numero(r.qtD_REMESSA);
            m_textoSaldoRemessa = numero(r.saldO_REMESSA);
        }
    } catch (const std::exception &e) {
        if (!guarda)
            co_return;
        qCWarning(lcEmbarque) << "shipment summary unreadable:" << e.what();
    }

    // The product texts need the cargo line of the chosen operation that matches the item's
    // idcarga; without a match this lookup is skipped.
    const QList<Carga> &cargas = m_embarqueSelecionado.cargas;
    const auto carga
        = std::find_if(cargas.begin(), cargas.end(), [&item](const Carga &c) { return c.id == item.idcarga; });
    if (carga != cargas.end()) {
        try {
            // Copied out before waiting, because a new operation could replace the list that the
            // iterator points into.
            const qint64 idProduto = carga->idproduto;
            const QList<Produto> produtos = co_await api->produto().getProdutoById(idProduto);
            if (!guarda)
                co_return;
            if (!produtos.isEmpty()) {
                m_textoCarga = produtos.first().sigla;
                m_textoDescricao = produtos.first().descricao;
            }
        } catch (const std::exception &e) {
            if (!guarda)
                co_return;
            qCWarning(lcEmbarque) << "product of the cargo unreadable:" << e.what();
        }
    }

    try {
        // Uses the item's id, whereas the shipment summary and the planner calls use its iditem;
        // the two are not interchangeable.
        const QList<Unit> units = co_await api->embarque().UnitsItemEmbarque(item.id);
        if (!guarda)
            co_return;
        m_estado->unitsItemEmbarque = units;
        // Each code is kept once, since ler() uses this list both to detect repeats and to count
        // towards the quantity.
        for (const Unit &unit : units)
            if (!m_estado->units.contains(unit.codigobarra))
                m_estado->units << unit.codigobarra;
        contarLidas(units.size());
    } catch (const std::exception &e) {
        if (!guarda)
            co_return;
        qCWarning(lcEmbarque) << "units of the item unreadable:" << e.what();
        // With no server units known, ConfirmarCarregamento() will treat each code read from here
        // on as new.
        m_estado->unitsItemEmbarque.clear();
    }
}

// --- Reads ---------------------------------------------------------------------------------------------

void EmbarqueManualModel::setUnit(const QString &texto)
{
    // Codes are compared exactly, so the field is rewritten in upper case as the text changes.
    m_unit->reescrever(texto.toUpper());
    // Editing the field reopens reading, even if the flag had been lowered.
    m_prontoParaLeitura = true;
    notificar();
    Q_EMIT focoNaUnit();
}

// Wraps one read with the busy count, the readiness flag and the return of the focus. It keeps the
// count itself instead of using ocupado(), so each increment needs its matching decrement below.
QCoro::Task<> EmbarqueManualModel::onEnterUnit(QString codigo)
{
    if (!m_prontoParaLeitura) {
        if (m_ui)
            m_ui->toastFalha(texto::processandoAnterior());
        // The refused Enter raises the flag itself, so the next one is accepted.
        m_prontoParaLeitura = true;
        co_return;
    }
    const QPointer<EmbarqueManualModel> self(this);
    m_prontoParaLeitura = false;
    ++m_ocupacoes;
    notificar();
    try {
        // An exception from the read or from the confirmation it starts ends in the catch below,
        // so the count still comes down and reading reopens.
        QCoro::Task<bool> leitura = ler(std::move(codigo));
        (void)co_await std::move(leitura);
    } catch (const std::exception &e) {
        qCWarning(lcEmbarque) << "unit read failed:" << e.what();
    }
    // The screen may have been closed during the wait; no member may be touched after that.
    if (!self)
        co_return;
    --m_ocupacoes;
    m_prontoParaLeitura = true;
    notificar();
    Q_EMIT focoNaUnit();
}

// Returns false when the code is turned away before validation or the model is gone, and true once
// the read was handled, even if the service rejected the code.
QCoro::Task<bool> EmbarqueManualModel::ler(QString codigo)
{
    const QPointer<EmbarqueManualModel> self(this);
    const QPointer<Api> api = m_api;
    UiPort *ui = m_ui;
    const ItemEmbarque item = m_itemSelecionado;
    // With a quantity of 10, a read is accepted at 9 codes and refused at 10, before the service
    // is asked.
    if (m_estado->units.size() >= item.quantidade) {
        if (ui)
            ui->toastFalha(texto::saldoAtingido());
        co_return false;
    }
    if (m_estado->units.contains(codigo)) {
        if (ui)
            ui->toastFalha(texto::unitRepetida());
        co_return false;
    }
    if (!api)
        co_return false;
    qCInfo(lcEmbarque) << "unit não coletada";
    QString quem = usuario();
    // A separate copy is given away to the request because the code itself is still needed when
    // the answer arrives.
    QString validado = codigo;
    const QString resposta
        = co_await api->embarqueEscrita().ValidarUnitPermissoes(std::move(validado), item.idcarga, std::move(quem));
    if (!self)
        co_return false;
    // Any answer other than "OK" is treated as the reason for refusal and shown to the clerk as
    // received.
    if (resposta == ok) {
        m_estado->units << codigo;
        // Another read may have added the same code during the wait, and a duplicate would distort
        // the count.
        m_estado->units.removeDuplicates();
        contarLidas(m_estado->units.size());
    } else if (ui) {
        ui->tocarAlerta();
        ui->mostrarToast(Toast{.cor = darken(QColor::fromRgba(0xFFFF5252), 30),
                               .texto = resposta,
                               .posicao = Toast::Posicao::Centro,
                               .janelaInteira = true});
    }
    // For a quantity of 10 the question appears when the tenth code is accepted, not at the ninth.
    // Declining leaves the codes in place.
    if (m_itemSelecionado.quantidade == m_estado->units.size() && ui) {
        QString titulo = texto::confirmarSequencia();
        QString pergunta = texto::desejaConfirmar();
        QString sim = texto::sim();
        QString nao = texto::nao();
        const bool confirmar
            = co_await ui->confirmarEmCaixa(std::move(titulo), std::move(pergunta), std::move(sim), std::move(nao));
        if (!self)
            co_return false;
        if (confirmar)
            co_await confirmarNaLeitura();
    }
    co_return true;
}

QCoro::Task<> EmbarqueManualModel::confirmarNaLeitura()
{
    const QPointer<EmbarqueManualModel> self(this);
    UiPort *ui = m_ui;
    const QString resultado = co_await ConfirmarCarregamento();
    if (!self || !ui)
        co_return;
    if (resultado == ok) {
        ui->toastSucesso(texto::confirmado());
        // Checked again because the codes may have changed while the request ran; the item is
        // marked only if the sequence is still full.
        if (m_itemSelecionado.quantidade == m_estado->units.size())
            marcarCarregado(m_itemSelecionado.id);
    } else {
        co_await mostrarErro(resultado);
    }
}

// The chosen item is a copy of the one in the list, so both have to be marked to agree.
void EmbarqueManualModel::marcarCarregado(qint64 idItem)
{
    m_itemSelecionado.estado = true;
    for (ItemEmbarque &item : m_itensSequencia)
        if (item.id == idItem)
            item.estado = true;
    notificar();
}

// Reports problems as text instead of throwing, but only the planner query is covered by a try
// block. An exception from the load request reaches the caller; on the reading path onEnterUnit()
// logs it.
QCoro::Task<QString> EmbarqueManualModel::ConfirmarCarregamento()
{
    const QPointer<EmbarqueManualModel> self(this);
    const QPointer<Api> api = m_api;
    if (!api)
        co_return texto::erro();
    // The item is copied so the planner check, the load and the planner confirmation all refer to
    // the same one.
    const ItemEmbarque item = m_itemSelecionado;
    // Everything up to the load belongs to this sequence: another choice meanwhile stops it.
    const GuardaResposta guarda(this, &m_escolhaSequencia);
    QList<SeqPlanner> planejador;
    try {
        planejador = co_await api->embarque().GetSequenciaPlanner(item.iditem);
    } catch (const ApiException &e) {
        co_return u"Exception: "_s + e.message();
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
    if (!guarda)
        co_return embarque::texto::escolhaAlteradaNaConfirmacao();
    // The load goes ahead only if the planner's data still matches the item; a deactivated or
    // modified sequence ends here with its own message.
    switch (embarque::conferirPlanejador(planejador, item)) {
    case embarque::EstadoNoPlanejador::Desativada:
        co_return texto::sequenciaDesativada();
    case embarque::EstadoNoPlanejador::Modificada:
        co_return texto::sequenciaModificada();
    case embarque::EstadoNoPlanejador::Confere:
        break;
    }

    // Only what the server does not list yet goes aboard.
    QStringList codigos;
    // If A, B and C were read and the server already lists A and B, only C is sent. as_const keeps
    // the loop from detaching the shared Qt list.
    for (const QString &codigo : std::as_const(m_estado->units)) {
        const bool conhecida = std::any_of(m_estado->unitsItemEmbarque.begin(), m_estado->unitsItemEmbarque.end(),
                                           [&codigo](const Unit &u) { return u.codigobarra == codigo; });
        if (!conhecida)
            codigos << codigo;
    }
    // Checked before the vehicle, so with nothing new to send the clerk is not asked to pick one.
    if (codigos.isEmpty())
        co_return texto::erroProcessarUnits();
    if (!m_equipamento)
        co_return texto::selecioneItv();

    DromikDadosEmbarque dados;
    dados.iditemembarque = item.id;
    dados.codigobarraunits = codigos;
    dados.iditv = m_equipamento->id;
    dados.usuario = nomeUsuario();
    // No plate is given, as the units travel on the vehicle identified by iditv.
    dados.placa = std::nullopt;
    dados.embarqueduasetapas = m_embarqueDuasEtapas;
    const QString resposta = co_await api->embarqueEscrita().RealizarEmbarque(std::move(dados));
    if (resposta != ok)
        co_return texto::erroConfirmacao(resposta);
    // In two-step mode the planner is not confirmed from here.
    if (!m_embarqueDuasEtapas) {
        // Not waited for: the load is done whatever the planner answers.
        iniciarAcao(this, u"planner confirmation"_s,
                    [api, iditem = item.iditem] { return confirmarNoPlanejador(api, iditem); });
    }
    co_return ok;
}

} // namespace dromik
