/*
 * Links the drop-downs so that a pick clears what hangs below it and starts the load that feeds
 * the next list. Each load advances the generation of its level, takes a guard on it and, after
 * the wait, gives up if a newer pick has advanced it again. Holds and tiers are kept in estado(),
 * which can outlive this object, while the items and the picks are kept here. The loaders of the
 * hold, tier and sequence fields make no request: they hand over what the last load left.
 */
#include "navio_do_estorno.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/carga_e_envio/estados_de_tela.h"
#include "components/terminal/entradas_embarque.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"
#include "utils/propriedade.h"

#include <QLoggingCategory>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace dromik {

// The category is defined in the model's source file; this declaration has to stay in the same
// namespace to refer to it.
Q_DECLARE_LOGGING_CATEGORY(lcEstornoSobra)

namespace {

// The sequence's entry also names its shipment.
EntradaDropdown entradaSequenciaComRemessa(const ItemEmbarque &item)
{
    EntradaDropdown entrada
        = sequencia_navio::entradaSequencia(item, tr3(u"Sequência "_s, u"Secuencia "_s, u"Sequence "_s));
    // An entry with id 0 stands for no loading item and so gets no shipment line.
    if (item.id != 0)
        entrada.subtitulo += u"\n"_s + tr3(u"Remessa: "_s, u"Entrega: "_s, u"Shipment: "_s) + item.remessa;
    return entrada;
}

} // namespace

// Raises `carregando` for as long as it lives; the part may go meanwhile.
bool NavioDoEstorno::carregando() const
{
    return m_cargas->ocupada();
}

NavioDoEstorno::NavioDoEstorno(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_estados(servicos.estados)
    , m_embarques(this)
    , m_poroes(this)
    , m_tiers(this)
    , m_sequencias(this)
    , m_quantidades(this)
    , m_cargas(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
{
    connect(m_cargas, &AcaoOcupada::ocupadaChanged, this, &NavioDoEstorno::changed);
    // Starting a running QTimer restarts it, so of two vessels picked 200 ms apart only the second
    // is confirmed, 500 ms after its own pick.
    m_timerEmbarque.setSingleShot(true);
    m_timerEmbarque.setInterval(500ms);
    connect(&m_timerEmbarque, &QTimer::timeout, this, &NavioDoEstorno::embarqueConfirmado);

    m_embarques.setCarregador([api = &m_api](QString, qsizetype) { return sequencia_navio::carregarEmbarques(api); });
    // The loader ignores the typed text, so the filtering has to happen on the list already
    // loaded.
    m_embarques.controlador()->setFiltroLocal(true);
    m_embarques.setAoEscolher([this](const std::optional<EmbarqueOperacao> &embarque) {
        // A call without a value changes nothing: the current vessel and what was loaded for it
        // stay.
        if (!embarque)
            return;
        setSelectedEmbarque(*embarque);
        lancarEmSegundoPlano(this, u"holds of the vessel"_s,
                             [this, escolhido = *embarque] { return getPoroes(escolhido); });
    });

    m_poroes.setDescricao(&sequencia_navio::entradaNumero);
    // The state is read at the time of the call, so holds kept from an earlier visit can be listed
    // before a vessel is picked.
    m_poroes.setCarregador([this](QString, qsizetype) { return listaPronta(estado().poroes); });
    m_poroes.controlador()->setFiltroLocal(true);
    m_poroes.setAoEscolher([this](const std::optional<qint64> &porao) {
        if (!porao)
            return;
        setSelectedPorao(*porao);
        lancarEmSegundoPlano(this, u"tiers of the hold"_s, [this, escolhido = *porao] { return getTiers(escolhido); });
    });

    m_tiers.setDescricao(&sequencia_navio::entradaNumero);
    m_tiers.setCarregador([this](QString, qsizetype) { return listaPronta(estado().tiers); });
    m_tiers.controlador()->setFiltroLocal(true);
    m_tiers.setAoEscolher([this](const std::optional<qint64> &tier) {
        if (!tier)
            return;
        // Has to come before the load, which takes the tier from m_tier and not from a parameter.
        setSelectedTier(*tier);
        lancarEmSegundoPlano(this, u"loading items of the tier"_s, [this] { return getItensEmbarque(); });
    });

    m_sequencias.setDescricao([](const ItemEmbarque &item) { return entradaSequenciaComRemessa(item); });
    m_sequencias.setCarregador([this](QString, qsizetype) { return listaPronta(m_itensEmbarque); });
    m_sequencias.controlador()->setFiltroLocal(true);
    m_sequencias.setAoEscolher([this](const std::optional<ItemEmbarque> &item) {
        if (item)
            setSelectedItemEmbarque(*item);
    });

    m_quantidades.setDescricao(&sequencia_navio::entradaNumero);
    m_quantidades.setCarregador([this](QString, qsizetype) { return listaQuantidades(); });
    m_quantidades.setAoEscolher([this](const std::optional<qint64> &quantidade) {
        if (quantidade)
            setSelectedQuantidadeEstorno(*quantidade);
    });
}

NavioDoEstorno::~NavioDoEstorno() = default;

EstadoEstornoSobraSubBloco &NavioDoEstorno::estado() const
{
    // Falls back to the object's own state when there is no shared one or it has been destroyed.
    // That member is mutable because this const method hands out a writable reference.
    return m_estados ? m_estados->de<EstadoEstornoSobraSubBloco>() : m_estadoProprio;
}

const QList<qint64> &NavioDoEstorno::poroes() const
{
    return estado().poroes;
}

const QList<qint64> &NavioDoEstorno::tiers() const
{
    return estado().tiers;
}

qint64 NavioDoEstorno::idEmbarqueEscolhido() const
{
    // A vessel still waiting for the timer comes first, so a hold picked within the delay is asked
    // of the new vessel. 0 means there is none.
    if (m_embarquePendente)
        return m_embarquePendente->id;
    return m_embarque ? m_embarque->id : 0;
}

void NavioDoEstorno::setSelectedEmbarque(const EmbarqueOperacao &embarque)
{
    // Until the timer fires embarque() is empty, while idEmbarqueEscolhido already answers with
    // the new pick.
    m_embarque.reset();
    limparItemEmbarque();
    m_itensEmbarque.clear();
    m_tier = 0;
    m_tiers.limparEscolha();
    // Tiers and items still coming for the vessel before are not this one's.
    m_escolhaPorao.avancar();
    m_escolhaTier.avancar();
    m_embarquePendente = embarque;
    m_timerEmbarque.start(); // a pick still waiting is replaced
    Q_EMIT changed();
}

void NavioDoEstorno::embarqueConfirmado()
{
    m_embarque = m_embarquePendente;
    m_embarquePendente.reset();
    Q_EMIT changed();
}

QCoro::Task<> NavioDoEstorno::getPoroes(EmbarqueOperacao embarque)
{
    // Advanced before the guard is taken: the guard then belongs to this load, and those of
    // earlier loads turn false. The other way round this load would drop its own answer.
    m_escolhaEmbarque.avancar();
    const GuardaResposta guarda(this, &m_escolhaEmbarque);
    // Emptied before the request, so the holds of the vessel before cannot be picked during the
    // wait.
    estado().poroes.clear();
    m_porao = 0;
    m_poroes.limparEscolha();
    Api &api = m_api;
    const auto carga = m_cargas->passo();
    QList<qint64> poroes = co_await api.embarque().GetEmbarqueItemPoroes(embarque.id);
    if (!guarda)
        co_return;
    std::sort(poroes.begin(), poroes.end());
    estado().poroes = std::move(poroes);
    Q_EMIT changed();
}

void NavioDoEstorno::setSelectedPorao(qint64 porao)
{
    m_porao = porao;
    // The sequences listed were the hold's before: they go with it.
    limparItemEmbarque();
    m_itensEmbarque.clear();
    Q_EMIT changed();
}

QCoro::Task<> NavioDoEstorno::getTiers(qint64 porao)
{
    m_escolhaPorao.avancar();
    // Items still coming for a tier of the previous hold are dropped too.
    m_escolhaTier.avancar();
    const GuardaResposta guarda(this, &m_escolhaPorao);
    estado().tiers.clear();
    m_tier = 0;
    m_tiers.limparEscolha();
    const qint64 idEmbarque = idEmbarqueEscolhido();
    Api &api = m_api;
    // The tiers have been emptied by now, so without a vessel the field shows none instead of
    // those from the last visit.
    if (idEmbarque == 0) {
        // A hold of the last screen's list, before any vessel was picked here: no vessel to ask.
        qCInfo(lcEstornoSobra) << "hold" << porao << "picked without a vessel: no tiers";
        Q_EMIT changed();
        co_return;
    }
    const auto carga = m_cargas->passo();
    QList<qint64> tiers = co_await api.embarque().GetEmbarqueItemTiers(idEmbarque, porao);
    if (!guarda)
        co_return;
    std::sort(tiers.begin(), tiers.end());
    estado().tiers = std::move(tiers);
    Q_EMIT changed();
}

void NavioDoEstorno::setSelectedTier(qint64 tier)
{
    definirPropriedade(this, m_tier, tier, &NavioDoEstorno::changed);
}

QCoro::Task<> NavioDoEstorno::getItensEmbarque()
{
    m_escolhaTier.avancar();
    const GuardaResposta guarda(this, &m_escolhaTier);
    Api &api = m_api;
    const auto carga = m_cargas->passo();
    limparItemEmbarque();
    m_itensEmbarque.clear();
    // Shows the emptied sequence list during the wait; without a vessel it stays that way.
    Q_EMIT changed();
    const qint64 idEmbarque = idEmbarqueEscolhido();
    if (idEmbarque == 0)
        co_return;
    QList<ItemEmbarque> itens = co_await api.embarque().GetItemsEmbarquePoraoTier(idEmbarque, m_porao, m_tier);
    if (!guarda)
        co_return;
    // Items with the same sequence keep the server's order: 2, 1, 2 becomes 1, then the first 2,
    // then the second.
    std::stable_sort(itens.begin(), itens.end(),
                     [](const ItemEmbarque &a, const ItemEmbarque &b) { return a.sequencia < b.sequencia; });
    m_itensEmbarque = std::move(itens);
    Q_EMIT changed();
}

void NavioDoEstorno::limparItemEmbarque()
{
    // The model reads an item with id 0 as none chosen, so both reversals by loading item stay
    // blocked until a new pick.
    m_itemEmbarque = ItemEmbarque{};
    m_sequencias.limparEscolha();
}

void NavioDoEstorno::setSelectedItemEmbarque(const ItemEmbarque &item)
{
    m_itemEmbarque = item;
    m_textoSaldo = QString::number(item.quantidade);
    m_textoTotal = QString::number(item.quantidade);
    Q_EMIT changed();
}

void NavioDoEstorno::recontarSaldo(qsizetype lidas)
{
    // Counted from the item's full quantity each time, not from the last balance, so repeated
    // calls do not add up: 12 with 5 codes read is 7 however often it is called.
    m_textoSaldo = QString::number(m_itemEmbarque.quantidade - lidas);
    Q_EMIT changed();
}

void NavioDoEstorno::setSelectedQuantidadeEstorno(qint64 quantidade)
{
    definirPropriedade(this, m_quantidadeEstorno, quantidade, &NavioDoEstorno::changed);
}

QCoro::Task<QList<qint64>> NavioDoEstorno::listaQuantidades() const
{
    QList<qint64> quantidades;
    // Both ends are offered: a quantity of 3 lists 0, 1, 2, 3, and a quantity of 0 lists just 0.
    for (qint64 quantidade = 0; quantidade <= m_itemEmbarque.quantidade; ++quantidade)
        quantidades << quantidade;
    co_return quantidades;
}

} // namespace dromik

#include "moc_navio_do_estorno.cpp"
