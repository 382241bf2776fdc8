// The wizard's step rules: what is done on the server, what is ready, and what one step sends.
#include "consolidacao_unificada_etapas.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "components/porta/ui_port.h"
#include "consolidacao_unificada_model.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/resultado_acao.h"

#include <QDateTime>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcConsolidacaoUnificada)

ConsolidacaoUnificadaEtapas::ConsolidacaoUnificadaEtapas(Api &api, UiPort *ui, ConsolidacaoUnificadaModel *modelo)
    : QObject(modelo)
    , m_api(api)
    , m_ui(ui)
    , m_modelo(modelo)
{
    // Passes on every change of the model, since the state of a step depends on the item, photos,
    // container form and shipment held there.
    connect(m_modelo, &ConsolidacaoUnificadaModel::changed, this, &ConsolidacaoUnificadaEtapas::changed);
}

ConsolidacaoUnificadaEtapas::~ConsolidacaoUnificadaEtapas() = default;

IsoDateTime ConsolidacaoUnificadaEtapas::agoraLocal()
{
    return IsoDateTime::fromQDateTime(QDateTime::currentDateTime());
}

// --- the rules of a step

bool ConsolidacaoUnificadaEtapas::itemEtapaCompleta(const BookingItemConsolidadoModel &item, int n) const
{
    const ConsolidacaoUnificadaFotos *fotos = m_modelo->fotos();
    // Judged from the item given, not from what the clerk has typed. Steps 1 and 6 fall to false
    // because they are decided elsewhere: step 1 in recalcularEtapasSelecionadas() and step 6 in
    // etapaConcluida().
    switch (n) {
    case 2:
        return fotos->fotoGravadaDoItem(item, 0) && fotos->fotoGravadaDoItem(item, 1)
            && fotos->fotoGravadaDoItem(item, 2);
    case 3:
        // The year test keeps a placeholder date, such as 1900-01-01, from counting as a stuffing
        // done.
        return item.dataestufagem && item.dataestufagem->date().year() > 2000;
    case 4:
        return fotos->fotoGravadaDoItem(item, 3) && fotos->fotoGravadaDoItem(item, 4);
    case 5:
        return !item.lacre.trimmed().isEmpty();
    default:
        return false;
    }
}

bool ConsolidacaoUnificadaEtapas::itemComEtapasOperacionaisCompletas(const BookingItemConsolidadoModel &item) const
{
    // Only the stuffing date and the seal count here; missing photos of steps 2 and 4 do not hold
    // it back.
    return itemEtapaCompleta(item, 3) && itemEtapaCompleta(item, 5);
}

int ConsolidacaoUnificadaEtapas::etapasPendentesDoItem(const BookingItemConsolidadoModel &item) const
{
    // Counts steps 2 to 5 only, so the result runs from 0 to 4. An item with a stuffing date and a
    // seal but no photos gives 2.
    int pendentes = 0;
    for (int n = 2; n <= 5; ++n)
        pendentes += itemEtapaCompleta(item, n) ? 0 : 1;
    return pendentes;
}

// --- the chosen container's steps

void ConsolidacaoUnificadaEtapas::recalcularEtapasSelecionadas()
{
    // All marks go first, so a step whose data the item no longer has becomes pending again, and
    // without an item none is left. Step 6 is not put back below because etapaConcluida() asks the
    // shipment for it.
    for (int n = 1; n <= 6; ++n)
        m_concluidas.remove(n);
    const std::optional<BookingItemConsolidadoModel> &item = m_modelo->itemSelecionado();
    if (!item)
        return;
    if (m_modelo->possuiContainerAssociado(*item))
        m_concluidas.insert(1);
    for (int n = 2; n <= 5; ++n) {
        if (itemEtapaCompleta(*item, n))
            m_concluidas.insert(n);
    }
}

int ConsolidacaoUnificadaEtapas::proximaEtapaPendente() const
{
    // Gives the first gap, not the step after the last one done: with 1 and 3 done it gives 2.
    // With 1 to 5 done it gives 6, whether or not the shipment is confirmed.
    for (int n = 1; n <= 5; ++n) {
        if (!m_concluidas.contains(n))
            return n;
    }
    return 6;
}

bool ConsolidacaoUnificadaEtapas::etapaConcluida(int n) const
{
    return n == 6 ? m_modelo->remessa()->remessaConfirmada() : m_concluidas.contains(n);
}

bool ConsolidacaoUnificadaEtapas::fotosPreviasOk() const
{
    // A photo already stored serves as well as one just taken, so a step can be confirmed again
    // without retaking all three.
    const ConsolidacaoUnificadaFotos *fotos = m_modelo->fotos();
    return m_modelo->itemSelecionado() && fotos->fotoInformadaOuPersistida(0) && fotos->fotoInformadaOuPersistida(1)
        && fotos->fotoInformadaOuPersistida(2);
}

bool ConsolidacaoUnificadaEtapas::fotosCargaOk() const
{
    const ConsolidacaoUnificadaFotos *fotos = m_modelo->fotos();
    return m_modelo->itemSelecionado() && fotos->fotoInformadaOuPersistida(3) && fotos->fotoInformadaOuPersistida(4);
}

bool ConsolidacaoUnificadaEtapas::selladoOk() const
{
    // Reads the form's field, while itemEtapaCompleta() reads the item's stored seal: a seal just
    // typed makes step 5 ready, not done.
    return m_modelo->itemSelecionado() && !m_modelo->container()->seloTexto().trimmed().isEmpty();
}

bool ConsolidacaoUnificadaEtapas::etapaValida(int n) const
{
    // Steps 1 to 5 send the tare and MGW of the fields: one that does not read holds them (step 1's box says why).
    if (n >= 1 && n <= 5 && !m_modelo->container()->pesosDosCampos())
        return false;
    switch (n) {
    case 1:
        // A container already linked passes without its typed number being checked again;
        // confirmarEtapa() then sends it as an ordinary step instead of registering it.
        return m_modelo->itemSelecionadoPossuiContainerAssociado() || m_modelo->container()->podeConfirmarContainer();
    case 2:
        return fotosPreviasOk();
    case 3:
        // Only the item is asked for here. The user's right to confirm step 3 is tested in
        // confirmarEtapa().
        return m_modelo->itemSelecionado().has_value();
    case 4:
        return fotosCargaOk();
    case 5:
        return selladoOk();
    case 6:
        return m_modelo->remessa()->remessaProntaParaConfirmar();
    default:
        return false;
    }
}

void ConsolidacaoUnificadaEtapas::marcarAlteracaoLocal(int n)
{
    // The set of altered steps holds 1 to 5 only. The done mark goes for the step given, and that
    // of step 6 goes with any change.
    if (n >= 1 && n <= 5)
        m_alteradas.insert(n);
    m_concluidas.remove(n);
    m_concluidas.remove(6);
}

void ConsolidacaoUnificadaEtapas::concluir(int n)
{
    m_concluidas.insert(n);
    // 0 stands for no step open.
    m_etapaAberta = 0;
}

void ConsolidacaoUnificadaEtapas::limpar()
{
    m_concluidas.clear();
    m_alteradas.clear();
}

void ConsolidacaoUnificadaEtapas::setEtapaAberta(int n)
{
    // Choosing the open step closes it: with 3 open, 3 gives 0 and 4 gives 4.
    m_etapaAberta = m_etapaAberta == n ? 0 : n;
    m_modelo->notificar();
}

// --- the confirmation on the back end

QCoro::Task<> ConsolidacaoUnificadaEtapas::confirmarEtapa(int n)
{
    // Only step 3 depends on this right of the user; without it the call ends silently, before
    // anything is sent.
    if (n == 3 && !(m_api.verificarRecursoUsuario(chaveAprovador)))
        co_return;
    if (!etapaValida(n))
        co_return;
    const EntregaAoDono entrega(this, lcConsolidacaoUnificada, u"confirmation of step %1"_s.arg(n));
    // An unlinked container has no link to confirm yet, so step 1 registers it and ends here,
    // without the item save or the concluir() below.
    if (n == 1 && !m_modelo->itemSelecionadoPossuiContainerAssociado()) {
        const std::optional<QString> resultado = co_await entrega(m_modelo->container()->registrarContainer());
        if (resultado && *resultado == u"OK"_s)
            m_alteradas.remove(1);
        co_return;
    }
    // Step 6 stops here even when etapaValida() accepts it: this method sends nothing for the
    // shipment.
    if (n < 1 || n > 5 || !m_modelo->itemSelecionado())
        co_return;
    const std::optional<QString> resultado = co_await entrega(salvarEtapaBookingItem(n));
    // Any other result leaves the step open and still marked as altered, so it can be confirmed
    // again.
    if (!resultado || *resultado != u"OK"_s)
        co_return;
    m_alteradas.remove(n);
    concluir(n);
    m_modelo->notificar();
}

QCoro::Task<QString> ConsolidacaoUnificadaEtapas::salvarEtapaBookingItem(int n)
{
    if (!m_modelo->itemSelecionado())
        co_return tr3(u"Selecione um item"_s, u"Seleccione un ítem"_s, u"Select an item"_s);
    if (!m_modelo->bookingSelecionado())
        co_return ConsolidacaoUnificadaModel::textoSemBooking();
    // Held in an optional so that it can be released before the final notificar(): listeners then
    // read the state with the step already over. Returns that skip the reset release it as the
    // coroutine ends.
    std::optional passo(m_modelo->acao()->passo());
    m_modelo->notificar();
    // The step goes for what stands at the press: the line, the container and its figures.
    const BookingConsolidado linha = *m_modelo->bookingSelecionado();
    const qint64 idItem = m_modelo->itemSelecionado()->id;
    // Built before the first wait, so later edits of the form do not reach this request. Only the
    // stuffing date of step 3 is filled in afterwards.
    ConfirmarEstufagemRequest pedido = montarConfirmarEstufagemEtapa(n);
    const GuardaResposta guarda(this);
    const EntregaAoDono entrega(guarda, lcConsolidacaoUnificada, u"step %1 of item %2"_s.arg(n).arg(idItem));
    // Stays so until the server accepts the step and the reloads are through, so each earlier
    // return of this variable reports an error.
    QString resultado = u"Erro"_s;
    try {
        // The full record the model holds is reused only when it belongs to this item; one left
        // from another item is ignored and the right one fetched.
        std::optional<BookingItem> registro;
        if (const std::optional<BookingItem> &completo = m_modelo->bookingItemCompleto();
            completo && completo->id == idItem)
            registro = completo;
        // Step 3 sends the stuffing date the server holds now.
        if (!registro || n == 3) {
            std::optional<Carregado<std::optional<BookingItem>>> lido
                = co_await entrega(m_modelo->buscarBookingItemCompleto(idItem));
            if (!lido)
                co_return resultado;
            // Never "item not found" for a lookup that failed; nothing is confirmed.
            if (lido->falhou()) {
                passo.reset();
                m_modelo->notificar();
                m_ui->toastFalha(textoFalhaAoCarregar());
                co_return resultado;
            }
            registro = std::move(*lido);
        }
        // Here the lookup worked but found no record: the step ends before the request is sent.
        if (!registro) {
            passo.reset();
            m_modelo->notificar();
            co_return ConsolidacaoUnificadaModel::textoItemNaoLocalizado();
        }
        if (n == 3)
            pedido.dataEstufagem = dataEstufagem(*registro);
        const std::optional<QString> resposta
            = co_await entrega(m_api.estufagem().PutConfirmarEstufagem(std::move(pedido)));
        if (!resposta)
            co_return resultado;
        // The answer is "OK" or the text of a refusal. That text goes to the clerk, while the
        // caller gets the plain error result.
        if (*resposta != u"OK"_s) {
            m_ui->toastFalha(*resposta);
        } else {
            // Reloads by the ids copied at the start, not by the model's present choice, which may
            // have changed during the wait.
            if (!co_await entrega(m_modelo->carregarItens(linha.id, linha.idSubVao, true)))
                co_return resultado;
            if (!co_await entrega(m_modelo->recarregarItemCompleto()))
                co_return resultado;
            // Has to follow the reloads: it reads the done marks off the chosen item, which before
            // them would still lack what this step stored.
            recalcularEtapasSelecionadas();
            m_ui->toastSucesso(ConsolidacaoUnificadaModel::textoSucesso());
            resultado = u"OK"_s;
        }
    } catch (const std::exception &e) {
        // An exception skips the check made on each awaited result, so the guard is asked here
        // before any member is used.
        if (!guarda)
            co_return resultado;
        m_ui->toastFalha(u"Erro: "_s + QString::fromUtf8(e.what()));
    }
    // Reached after success, refusal and exception alike, so the busy state ends in all three.
    passo.reset();
    m_modelo->notificar();
    co_return resultado;
}

ConfirmarEstufagemRequest ConsolidacaoUnificadaEtapas::montarConfirmarEstufagemEtapa(int n) const
{
    const std::optional<BookingConsolidado> &linha = m_modelo->bookingSelecionado();
    const std::optional<BookingItemConsolidadoModel> &item = m_modelo->itemSelecionado();
    const ConsolidacaoUnificadaContainer *container = m_modelo->container();
    // Read: etapaValida() holds the step while a weight does not.
    const ConsolidacaoUnificadaContainer::Pesos pesos
        = container->pesosDosCampos().value_or(ConsolidacaoUnificadaContainer::Pesos{});
    // Number, tare, gross weight and quantity go with every step, and the step number tells them
    // apart. The seal is sent only with step 5; the others carry an empty one, even if the field
    // is already filled.
    ConfirmarEstufagemRequest request{.idBooking = linha ? linha->id : 0,
                                      .idSubVao = linha ? linha->idSubVao : 0,
                                      .numeroContainer = container->containerTexto().trimmed().toUpper(),
                                      .seloExportacao = n == 5 ? container->seloTexto().trimmed() : QString(),
                                      .tara = pesos.tara,
                                      .mgw = pesos.mgw,
                                      .quantidade = m_modelo->quantidade(),
                                      .idBookingItem = item ? std::optional(item->id) : std::nullopt,
                                      .etapa = n};
    // Steps without photos, such as 1 and 3, add no entry at all rather than one with empty
    // photos.
    if (const auto fotos = fotosConfirmacaoPorEtapa(n))
        request.fotos << *fotos;
    return request;
}

QString ConsolidacaoUnificadaEtapas::dataEstufagem(const BookingItem &registro) const
{
    // A date already in the record is sent back unchanged, so confirming step 3 again does not
    // move the stuffing to today; the clock serves only a blank one.
    return registro.dataestufagem.trimmed().isEmpty() ? m_relogio().toIsoString() : registro.dataestufagem;
}

std::optional<FotosConfirmacaoEstufagem> ConsolidacaoUnificadaEtapas::fotosConfirmacaoPorEtapa(int n) const
{
    const ConsolidacaoUnificadaFotos *tiradas = m_modelo->fotos();
    FotosConfirmacaoEstufagem fotos;
    // Photos are indexed from 0 on the form and numbered from 1 in the request, so index 3 goes as
    // foto4. One not taken in this session goes empty. The sixth accompanies the seal, though
    // etapaValida() does not ask for it.
    switch (n) {
    case 2:
        fotos.foto1 = tiradas->fotoBase64LocalOuVazio(0);
        fotos.foto2 = tiradas->fotoBase64LocalOuVazio(1);
        fotos.foto3 = tiradas->fotoBase64LocalOuVazio(2);
        return fotos;
    case 4:
        fotos.foto4 = tiradas->fotoBase64LocalOuVazio(3);
        fotos.foto5 = tiradas->fotoBase64LocalOuVazio(4);
        return fotos;
    case 5:
        fotos.foto6 = tiradas->fotoBase64LocalOuVazio(5);
        return fotos;
    default:
        return std::nullopt;
    }
}

} // namespace dromik

#include "moc_consolidacao_unificada_etapas.cpp"
