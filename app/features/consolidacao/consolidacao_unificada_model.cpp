/*
 * Holds the wizard's shared state, meaning the chosen line, its items, the chosen item and that
 * item's full record, which the parts read through const references. Choosing a line clears what
 * depended on the old one, loads the items and then starts a periodic silent reload. Choosing an
 * item fills the form at once and again when its full record arrives. A coroutine may resume after
 * the choice has moved on or the screen has closed, so escolherBooking, carregarItens and setItem
 * check the line's generation, the item's id or m_modeloAtivo before going on.
 */
#include "consolidacao_unificada_model.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace dromik {

// Defined once here. The photos and closing sources only declare it, so its name must stay the
// same in all of them.
Q_LOGGING_CATEGORY(lcConsolidacaoUnificada, "dromik.consolidacao.unificada")

ConsolidacaoUnificadaModel::ConsolidacaoUnificadaModel(QObject *parent)
    : ConsolidacaoUnificadaModel(Servicos::doProcesso(), parent)
{ }

// Members are initialised in declaration order, so the parts receive this model before m_booking,
// m_item, m_completo and m_itens exist. A part's constructor may keep the pointer or connect to
// it, but must not read that state.
ConsolidacaoUnificadaModel::ConsolidacaoUnificadaModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_acao(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
    , m_envio(new AcaoOcupada(this))
    , m_atualizacao(new AcaoOcupada(this))
    , m_temporizador(std::make_unique<TemporizadorQt>())
    , m_container(new ConsolidacaoUnificadaContainer(m_api, servicos.ui, this))
    , m_fotos(new ConsolidacaoUnificadaFotos(this))
    , m_etapas(new ConsolidacaoUnificadaEtapas(m_api, servicos.ui, this))
    , m_remessa(new ConsolidacaoUnificadaRemessa(m_api, servicos.ui, this))
{
    // carregando is read from this runner, so its busy changes have to reach changed for bindings
    // to follow.
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &ConsolidacaoUnificadaModel::changed);
}

ConsolidacaoUnificadaModel::~ConsolidacaoUnificadaModel()
{
    disposeModel();
}

void ConsolidacaoUnificadaModel::setTemporizador(std::unique_ptr<Temporizador> temporizador)
{
    // The old timer is stopped before it is destroyed. The new one is not started here, but by the
    // next iniciarRefresh, so a timer set after a line was chosen waits for another choice.
    pararRefresh();
    m_temporizador = std::move(temporizador);
}

QString ConsolidacaoUnificadaModel::textoSucesso()
{
    return textosDoDromik().successLabel();
}

QString ConsolidacaoUnificadaModel::textoSemBooking()
{
    return tr3(u"Booking não selecionado"_s, u"Reserva no seleccionada"_s, u"Booking not selected"_s);
}

QString ConsolidacaoUnificadaModel::textoItemNaoLocalizado()
{
    return tr3(u"Contêiner registrado, mas BookingItem não foi localizado."_s,
               u"Contenedor registrado, pero no se encontró el BookingItem."_s,
               u"Container registered, but BookingItem was not found."_s);
}

bool ConsolidacaoUnificadaModel::carregando() const
{
    return m_acao->ocupada();
}

bool ConsolidacaoUnificadaModel::atualizando() const
{
    return m_atualizacao->ocupada();
}

// --- derived values

QList<BookingItemConsolidadoModel> ConsolidacaoUnificadaModel::itensOperacao() const
{
    QList<BookingItemConsolidadoModel> operados;
    for (const BookingItemConsolidadoModel &item : m_itens) {
        if (!item.container.trimmed().isEmpty())
            operados << item;
    }
    return operados;
}

int ConsolidacaoUnificadaModel::containersCadastrados() const
{
    return int(itensOperacao().size());
}

QString ConsolidacaoUnificadaModel::containerDoItem(const BookingItemConsolidadoModel &item) const
{
    // The item's own number is returned as stored, untrimmed. The full record is asked only when
    // the ids match, since it may belong to another item.
    if (!item.container.trimmed().isEmpty())
        return item.container;
    if (m_completo && m_completo->id == item.id)
        return m_completo->container;
    return {};
}

bool ConsolidacaoUnificadaModel::possuiContainerAssociado(const BookingItemConsolidadoModel &item) const
{
    return !containerDoItem(item).trimmed().isEmpty();
}

bool ConsolidacaoUnificadaModel::itemSelecionadoPossuiContainerAssociado() const
{
    return m_item && possuiContainerAssociado(*m_item);
}

qint64 ConsolidacaoUnificadaModel::quantidade() const
{
    // A unit count below 1 is taken as not given: with 0 on the item and 20 on the line the result
    // is 20. With no line either, it is 0.
    if (m_item && m_item->quantidadeunit >= 1)
        return m_item->quantidadeunit;
    return m_booking ? m_booking->qtUnitPorContainer : 0;
}

// --- line, items, refresh

void ConsolidacaoUnificadaModel::setBooking(std::optional<BookingConsolidado> linha)
{
    lancarEmSegundoPlano(this, u"consolidacao.setBooking"_s, [this, linha] { return escolherBooking(linha); });
}

// The line is taken by value because the coroutine still uses it after suspending, when a caller's
// reference could be dangling.
QCoro::Task<> ConsolidacaoUnificadaModel::escolherBooking(std::optional<BookingConsolidado> linha)
{
    if (!m_modeloAtivo)
        co_return;
    // A line is identified by both ids, so the same booking with another idSubVao is a new choice.
    // Choosing the same line again leaves the form, the photos and the timer alone.
    const bool mesma = (!linha && !m_booking)
        || (linha && m_booking && linha->id == m_booking->id && linha->idSubVao == m_booking->idSubVao);
    if (mesma)
        co_return;
    pararRefresh();
    // The generation advances before anything is cleared, so an answer still on its way for the
    // old line is dropped instead of filling the new one.
    m_linha.avancar();
    m_booking = linha;
    m_etapas->limpar();
    limparContainerItemEFotos();
    m_itens.clear();
    m_etapas->abrir(1);
    if (!linha) {
        Q_EMIT changed();
        co_return;
    }
    const GuardaResposta guarda(this, &m_linha);
    co_await carregarItens(linha->id, linha->idSubVao);
    // If line B is chosen while A still loads, A's guard no longer holds and only B starts the
    // timer. A failed first load still starts it, so a later tick can bring the items.
    if (guarda && m_modeloAtivo)
        iniciarRefresh();
}

QCoro::Task<> ConsolidacaoUnificadaModel::carregarItens(qint64 idBooking, qint64 idSubVao, bool silencioso)
{
    if (!m_modeloAtivo)
        co_return;
    // Kept in an optional so that it can be released before the closing signal. A silent load
    // takes no step and so leaves carregando as it is.
    std::optional<decltype(m_acao->passo())> passo;
    if (!silencioso) {
        passo.emplace(m_acao->passo());
        Q_EMIT changed();
    }
    const GuardaResposta guarda(this, &m_linha);
    Carregado<QList<BookingItemConsolidadoModel>> itens;
    try {
        itens = co_await m_api.estufagem().GetBookingItemConsolidadas(idBooking, idSubVao);
    } catch (const std::exception &e) {
        // A reply that does not read says no more of the line than no reply.
        qCWarning(lcConsolidacaoUnificada) << "loading the line's items failed:" << e.what();
        itens = Carregado<QList<BookingItemConsolidadoModel>>::falha();
    }
    if (!guarda || !m_modeloAtivo)
        co_return; // dropped: the screen is gone, or the answer is for a line no longer chosen
    // A failed lookup says nothing of the line: the items, the chosen one and its steps stay as they were.
    if (itens.falhou()) {
        qCWarning(lcConsolidacaoUnificada) << "the line's items did not load: kept as they were";
        passo.reset();
        Q_EMIT changed();
        co_return;
    }
    // The order matters: the chosen item is looked up in the new list, and the steps are then
    // recalculated from the refreshed item.
    m_itens = std::move(itens);
    manterItemSelecionadoAtualizado();
    m_etapas->recalcularEtapasSelecionadas();
    passo.reset();
    Q_EMIT changed();
}

QCoro::Task<> ConsolidacaoUnificadaModel::atualizarDadosServidor()
{
    // A tick that finds the wizard busy is skipped, and the next one tries again.
    if (!m_modeloAtivo || !m_booking || carregando())
        co_return;
    QString nome = u"consolidacao.refresh"_s;
    std::function<QCoro::Task<>()> acao = [this] { return recarregarDoServidor(); };
    // A failed refresh still tells the screen; a refused one (another still runs) says nothing.
    std::function<void()> aoFalhar = [this] { Q_EMIT changed(); };
    co_await m_atualizacao->aguardar(std::move(nome), std::move(acao), std::move(aoFalhar));
}

QCoro::Task<> ConsolidacaoUnificadaModel::recarregarDoServidor()
{
    const EntregaAoDono entrega(this, lcConsolidacaoUnificada, u"refresh of the line's items"_s);
    // m_booking is read without a test here because atualizarDadosServidor has just checked it.
    if (!co_await entrega(carregarItens(m_booking->id, m_booking->idSubVao, true)))
        co_return;
    if (m_modeloAtivo && m_item)
        m_etapas->recalcularEtapasSelecionadas();
    if (m_modeloAtivo)
        Q_EMIT changed();
}

void ConsolidacaoUnificadaModel::iniciarRefresh()
{
    m_temporizador->iniciar(periodoRefresh, [this] {
        lancarEmSegundoPlano(this, u"consolidacao.refresh"_s, [this] { return atualizarDadosServidor(); });
    });
}

void ConsolidacaoUnificadaModel::pararRefresh()
{
    if (m_temporizador)
        m_temporizador->parar();
}

void ConsolidacaoUnificadaModel::manterItemSelecionadoAtualizado()
{
    if (!m_item)
        return;
    // The id is copied because m_item is replaced below.
    const qint64 id = m_item->id;
    const auto achado = std::find_if(m_itens.cbegin(), m_itens.cend(),
                                     [id](const BookingItemConsolidadoModel &i) { return i.id == id; });
    // The chosen item is no longer in the line, so its full record and steps go with it.
    if (achado == m_itens.cend()) {
        m_item.reset();
        m_completo.reset();
        m_etapas->limpar();
        return;
    }
    const QString digitado = m_container->containerDigitadoAtual();
    // A typed number survives the refresh only while the server has none. With "ABC" typed and a
    // blank on the server, "ABC" stays; once the server holds "XYZ", no typed value is passed on.
    const bool preservar = !digitado.trimmed().isEmpty() && achado->container.trimmed().isEmpty();
    m_item = *achado;
    m_container->preencherComItem(*achado, preservar ? std::optional(digitado) : std::nullopt);
}

// --- the chosen container

QCoro::Task<> ConsolidacaoUnificadaModel::setItem(std::optional<BookingItemConsolidadoModel> item)
{
    if (!m_modeloAtivo)
        co_return;
    // What was typed is forgotten unless the same item is chosen again.
    if (!item || !m_item || item->id != m_item->id)
        m_container->esquecerDigitados();
    m_container->esvaziarSelo();
    m_item = item;
    // Dropped before the lookup, so that the previous item's record is not read as this one's
    // while waiting.
    m_completo.reset();
    m_fotos->limpar();
    m_etapas->limpar();
    if (!item) {
        m_container->esvaziarCampos();
        m_etapas->abrir(1);
        Q_EMIT changed();
        co_return;
    }
    // A first fill from the line's item, so the form does not wait for the full record.
    m_container->preencherComItem(*item);
    const EntregaAoDono entrega(this, lcConsolidacaoUnificada, u"full record of item %1"_s.arg(item->id));
    // The outer optional is empty when no answer was delivered, the inner one when the lookup
    // brought no record.
    std::optional<std::optional<BookingItem>> completo = co_await entrega(buscarBookingItemCompleto(item->id));
    // Another item may have been chosen, or none, during the wait. Its own setItem call then owns
    // the form.
    if (!completo || !m_modeloAtivo || !m_item || m_item->id != item->id)
        co_return;
    m_completo = std::move(*completo);
    const QString digitado = m_container->containerDigitadoAtual();
    // Unlike the periodic refresh, this also counts the number in the full record just stored, so
    // m_completo must be set first.
    const bool preservar = !digitado.trimmed().isEmpty() && containerDoItem(*m_item).trimmed().isEmpty();
    m_container->preencherComItem(*m_item, preservar ? std::optional(digitado) : std::nullopt);
    m_etapas->recalcularEtapasSelecionadas();
    // Asked for only after the recalculation, so that the card opened reflects the record just
    // loaded.
    m_etapas->abrir(m_etapas->proximaEtapaPendente());
    Q_EMIT changed();
}

QCoro::Task<Carregado<std::optional<BookingItem>>> ConsolidacaoUnificadaModel::buscarBookingItemCompleto(qint64 id)
{
    try {
        const Carregado<QList<BookingItem>> itens = co_await m_api.estufagem().GetBookingItem(id);
        if (itens.falhou())
            co_return Carregado<std::optional<BookingItem>>::falha();
        // Only the first record is used. An empty answer that did not fail ends below as "not
        // found".
        if (!itens.isEmpty())
            co_return itens.first();
    } catch (const std::exception &e) {
        // A reply that does not read says nothing of the item: never "not found".
        qCWarning(lcConsolidacaoUnificada) << "fetching booking item" << id << "failed:" << e.what();
        co_return Carregado<std::optional<BookingItem>>::falha();
    }
    co_return std::nullopt;
}

// Emits no signal and does not recalculate the steps, so the caller does both when it needs them.
QCoro::Task<> ConsolidacaoUnificadaModel::recarregarItemCompleto()
{
    if (!m_item)
        co_return;
    const qint64 id = m_item->id;
    const EntregaAoDono entrega(this, lcConsolidacaoUnificada, u"full record of item %1"_s.arg(id));
    std::optional<std::optional<BookingItem>> completo = co_await entrega(buscarBookingItemCompleto(id));
    if (completo)
        m_completo = std::move(*completo);
}

// Leaves the form and the steps as they are and emits nothing. Notifying is up to the caller.
void ConsolidacaoUnificadaModel::soltarItem()
{
    m_item.reset();
    m_completo.reset();
    m_fotos->limpar();
}

// --- reset

void ConsolidacaoUnificadaModel::limparContainerItemEFotos()
{
    m_item.reset();
    m_completo.reset();
    m_container->limpar();
    m_fotos->limpar();
}

void ConsolidacaoUnificadaModel::limparTudo()
{
    pararRefresh();
    // Drops a load still on its way, which would otherwise refill the list just cleared.
    m_linha.avancar();
    m_booking.reset();
    m_itens.clear();
    m_etapas->limpar();
    m_etapas->abrir(1);
    limparContainerItemEFotos();
    // Raised before the signal, so that bindings read the new token.
    ++m_tokenReset;
    Q_EMIT changed();
}

void ConsolidacaoUnificadaModel::disposeModel()
{
    // Nothing sets this back to true. Coroutines that resume later see it and return, and new line
    // or item choices are ignored.
    m_modeloAtivo = false;
    pararRefresh();
}

} // namespace dromik
