/*
 * Holds the clerk's choices for loading by sub-bay and keeps the lists on screen in step with
 * them. A pick in a list reaches a setter, which stores it, drops what depended on the previous
 * choice and notifies; the changed signal then makes the lists show the current choices. A vessel
 * is committed in two stages through a timer, and tiers can be loaded only after the second stage.
 * Answers that arrive for a choice since replaced are discarded through the guard passed to each
 * load.
 */
#include "embarque_sub_bloco_model.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "components/porta/ui_port.h"
#include "embarque_entradas.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <exception>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace dromik {

using embarque::ParSubVao;

namespace {

QString semSequencia()
{
    return tr3(u"Selecione uma viagem e remessa"_s, u"Seleccione un viaje y entrega"_s,
               u"Select a voyage and shipment"_s);
}

QString quantidadeAtingida()
{
    return tr3(u"Quantidade de Units atingida"_s, u"Cantidad de Units Alcanzada"_s, u"Unit Quantity Reached"_s);
}

QString unitRepetida()
{
    return tr3(u"Unit Repetida"_s, u"Unit Repetida"_s, u"Repeated Unit"_s);
}

QString falhaCarregamento()
{
    return tr3(u"Não foi possível carregar os dados do embarque (porão, tier ou sequência). Tente novamente."_s,
               u"No fue posible cargar los datos del embarque (bodega, camada o secuencia). Intente de nuevo."_s,
               u"Could not load the shipment data (hold, tier or sequence). Please try again."_s);
}

// In the list "Normal - 3 BOB" over "Sequência 4 - IDItem 9004" and "Remessa: R-1"; chosen, the shipment in the
// title.
EntradaDropdown entradaSequencia(const ItemEmbarque &item)
{
    return embarque::entradaSequenciaComRemessa(item, tr3(u"Remessa"_s, u"Entrega"_s, u"Shipment"_s));
}

} // namespace

EmbarqueSubBlocoModel::EmbarqueSubBlocoModel(QObject *parent)
    : EmbarqueSubBlocoModel(Servicos::doProcesso(), EstadoEmbarque::subBlocoDoProcesso(), parent)
{ }

// The texts are handed over as functions, so each is built when it is needed and not fixed at
// construction.
EmbarqueSubBlocoModel::EmbarqueSubBlocoModel(const Servicos &servicos, EstadoEmbarque *estado, QObject *parent)
    : EmbarqueSubVaoBase(
        servicos, estado,
        {.semSequencia = &semSequencia, .quantidadeAtingida = &quantidadeAtingida, .unitRepetida = &unitRepetida},
        parent)
    , m_placas(this)
{
    m_timerEmbarque.setSingleShot(true);
    m_timerEmbarque.setInterval(500ms);
    // Commits the pending vessel. Starting a running timer restarts it, so at the default delay a
    // pick of A at 0 ms and of B at 300 ms gives a single commit, of B, at 800 ms.
    connect(&m_timerEmbarque, &QTimer::timeout, this, [this] {
        m_embarqueSelecionado = m_embarquePendente;
        m_temEmbarque = true;
        notificar();
    });
    // Done here and not by the base constructor, because the wiring uses m_placas, which does not
    // exist until the base is built.
    ligarListas();
}

// --- Lists ---------------------------------------------------------------------------------------------

void EmbarqueSubBlocoModel::ligarListas()
{
    m_listas->ligar();
    m_listas->sequencias().setDescricao(&entradaSequencia);
    // The lists are also set by the model when it shows its current choices. Ignoring the callback
    // at those moments keeps a displayed choice from being taken as a new pick and starting the
    // selection again.
    m_listas->sequencias().setAoEscolher([this](const std::optional<ItemEmbarque> &item) {
        if (m_listas->mostrandoEscolha() || !item)
            return;
        // The item is copied into the lambda because the reference belongs to the callback, while
        // the coroutine goes on after it returns.
        lancarEmSegundoPlano(this, u"sequence choice"_s, [this, i = *item] { return setSelectedItemEmbarque(i); });
    });
    m_placas.setCarregador(
        [this](QString busca, qsizetype) { return embarque::carregarPlacas(&m_api, std::move(busca)); });
    m_placas.setAoEscolher([this](const std::optional<PlacasSemirreboqueEmbarque> &placa) {
        if (!m_listas->mostrandoEscolha() && placa)
            setSelectedPlacaSemirreboque(*placa);
    });
    // The sequence and plate lists open where either was left.
    m_listas->compartilharRolagem({m_listas->sequencias().controlador(), m_placas.controlador()},
                                  [this](qreal posicao) { m_scrollOffset = posicao; });
    connect(this, &EmbarqueSubBlocoModel::changed, m_listas, &ListasDaEscolha::mostrarEscolhas);
    // Called once directly, since the connection above reacts only to later changes and the
    // loading state may already hold choices.
    m_listas->mostrarEscolhas();
}

void EmbarqueSubBlocoModel::mostrarOutrasEscolhas()
{
    // An id of 0 means no plate has been chosen, and the list is then left as it is.
    if (m_placaSelecionada.id != 0)
        ListasDaEscolha::mostrar(m_placas, m_placaSelecionada);
}

// --- Choices -------------------------------------------------------------------------------------------

void EmbarqueSubBlocoModel::setSelectedEmbarque(const EmbarqueOperacao &embarque)
{
    EmbarqueSequenciaBase::setSelectedEmbarque(embarque);
    m_leituras->setPronta(true);
    // No vessel for the pick's first moments; a later pick replaces a commit still pending.
    m_embarqueSelecionado = EmbarqueOperacao{};
    // Stays false until the timer fires, and carregarPoroesOuTiers refuses to load tiers in the
    // meantime.
    m_temEmbarque = false;
    m_embarquePendente = embarque;
    m_timerEmbarque.start();
    notificar();
}

// Serves two loads: with a hold it fetches that hold's tiers, without one it fetches the vessel's
// holds.
QCoro::Task<> EmbarqueSubBlocoModel::carregarPoroesOuTiers(qint64 idEmbarque, std::optional<qint64> porao,
                                                           GuardaResposta guarda)
{
    try {
        // Thrown inside the try so that a missing vessel takes the same path as a failed request:
        // a log entry and a message to the clerk.
        if (porao && !m_temEmbarque)
            throw std::runtime_error("no vessel loading operation chosen yet");
        QList<qint64> numeros = porao ? co_await m_api.embarque().GetEmbarqueItemTiers(idEmbarque, *porao)
                                      : co_await m_api.embarque().GetEmbarqueItemPoroes(idEmbarque);
        // A later choice has overtaken this load, so its numbers must not overwrite the lists of
        // the current one.
        if (!guarda)
            co_return;
        std::sort(numeros.begin(), numeros.end());
        (porao ? m_estado->tiers : m_estado->poroes) = numeros;
    } catch (const std::exception &e) {
        if (guarda)
            avisarFalhaCarregamento(QString::fromUtf8(e.what()));
    }
    notificar();
}

void EmbarqueSubBlocoModel::avisarFalhaCarregamento(const QString &erro)
{
    // The technical detail goes to the log only; the clerk gets a general translated message.
    qCWarning(lcEmbarque).noquote() << u"Embarque por vão: falha ao carregar dados do embarque: "_s + erro;
    if (m_ui)
        m_ui->toastFalha(falhaCarregamento());
}

void EmbarqueSubBlocoModel::setSelectedPorao(qint64 porao)
{
    // Both counters move on, because a new hold makes pending answers for the old hold and for its
    // tiers obsolete. The tier returns to 0, meaning none, and the old hold's tiers are emptied.
    m_escolhaPorao.avancar();
    m_escolhaTier.avancar();
    m_poraoSelecionado = porao;
    m_tierSelecionado = 0;
    m_estado->tiers.clear();
    notificar();
}

void EmbarqueSubBlocoModel::setSelectedTier(qint64 tier)
{
    // Only the tier's counter advances: the hold and its list of tiers remain valid.
    m_escolhaTier.avancar();
    m_tierSelecionado = tier;
    notificar();
}

QCoro::Task<> EmbarqueSubBlocoModel::setSelectedItemEmbarque(ItemEmbarque item)
{
    const EntregaAoDono entrega(this, lcEmbarque, u"choice of the sequence"_s);
    // The first pair is judged against this sequence's cargo at once.
    m_itemSelecionado = item;
    // Has to follow the assignment above, since the mode is derived from the sequence now
    // selected.
    if (m_multiSubVao)
        preSelecionarModo();
    // No value means the model is gone, and false means the sequence was not taken. In both cases
    // its readings are not fetched.
    const std::optional<bool> escolhida = co_await entrega(escolherSequencia(item));
    if (!escolhida || !*escolhida)
        co_return;
    lancarEmSegundoPlano(this, u"readings of the sequence"_s, [this] { return atualizarUnitsLidas(); });
}

void EmbarqueSubBlocoModel::setSelectedPlacaSemirreboque(const PlacasSemirreboqueEmbarque &placa)
{
    m_placaSelecionada = placa;
    notificar();
}

// --- Mode and pairs ------------------------------------------------------------------------------------

void EmbarqueSubBlocoModel::adicionarSegundoPar()
{
    m_pares->adicionar();
    // There may be no second pair even after the call above, so the pointer is checked before it
    // is wired.
    if (ParSubVao *segundo = m_pares->segundo())
        ligarPar(segundo);
    notificar();
}

void EmbarqueSubBlocoModel::removerParSubVao(int indice)
{
    m_pares->remover(indice);
    // Removing index 0 changes which pair comes first, so the mode is worked out again. Removing
    // index 1 leaves the first pair, and therefore the mode, untouched.
    if (indice == 0 && m_multiSubVao)
        preSelecionarModo();
    notificar();
}

} // namespace dromik

#include "moc_embarque_sub_bloco_model.cpp"
