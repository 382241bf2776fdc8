/*
 * Keeps the loading screen's choices, read codes and reloads in step. A choice first outdates the
 * narrower ones that depend on it, then stores its value and notifies, so a late answer to an
 * earlier choice can be recognised and dropped. Codes and readings sit in the loading state, which
 * other screens may share, so clearing them here clears them there too. The plate, the pick of a
 * sequence, the single-unit validation and the confirmation are delegated to helper objects built
 * with the model.
 */
#include "embarque_model.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "api/api_produto.h"
#include "class/sessao_usuario.h"
#include "components/porta/ui_port.h"
#include "embarque_leituras_utils.h"
#include "embarque_regras.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "servicos.h"
#include "theme/app_theme.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/logging.h"
#include "utils/resultado_acao.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Keeps the order and any duplicates: units coded A, B, A give A, B, A. Callers that need distinct
// codes remove the repeats themselves.
QStringList codigosDe(const QList<Unit> &units)
{
    QStringList codigos;
    for (const Unit &unit : units)
        codigos << unit.codigobarra;
    return codigos;
}

template<class T> QVariantList paraQml(const QList<T> &valores)
{
    QVariantList lista;
    for (const T &valor : valores)
        lista << QVariant::fromValue(valor);
    return lista;
}

} // namespace

EmbarqueModel::EmbarqueModel(QObject *parent)
    : EmbarqueModel(Servicos::doProcesso(), EstadoEmbarque::doProcesso(), parent)
{ }

// The base is built first, so the helpers can take its m_estado and m_ui. They get m_estado and
// not `estado`, which may be null.
EmbarqueModel::EmbarqueModel(const Servicos &servicos, EstadoEmbarque *estado, QObject *parent)
    : EmbarqueSequenciaBase(servicos, estado, parent)
    , m_resumo(new ResumoPoraoTier(servicos.cliente(), m_estado, m_ui, this))
    , m_placa(new PlacaDoEmbarque(*this))
    , m_leituraUnitaria(new LeituraUnitaria(
          servicos.cliente(), m_ui, [this] { return usuario(); }, this))
    , m_escolhaDeSequencia(new EscolhaDeSequencia(*this))
    , m_envio(new EnvioDoEmbarque(*this))
{
    // QML reaches the summary through a CONSTANT property, so its bindings refresh on its own
    // signal; forwarding the model's signal makes them follow each change here.
    connect(this, &EmbarqueModel::changed, m_resumo, &ResumoPoraoTier::changed);
    // Addresses of the text functions, not their results, so the wording is not fixed at
    // construction.
    m_leituras->setTextos({.saldoAtingido = &embarque::texto::saldoAtingido,
                           .unitRepetida = &embarque::texto::unitRepetida,
                           .processandoAnterior = &embarque::texto::processandoAnterior,
                           .confirmarSequencia = &embarque::texto::confirmarSequencia,
                           .desejaConfirmar = &embarque::texto::desejaConfirmar});
    ligarListas();
}

QVariantList EmbarqueModel::poroesQml() const
{
    return paraQml(m_estado->poroes);
}

QVariantList EmbarqueModel::tiersQml() const
{
    return paraQml(m_estado->tiers);
}

const QStringList &EmbarqueModel::unitsLidas() const
{
    return m_estado->unitsLidas;
}

void EmbarqueModel::setPosicaoLista(qreal posicao)
{
    // The comparison is relative: from 0, any other position counts as new, while rounding noise
    // on a large one is ignored and emits nothing.
    if (qFuzzyCompare(m_posicaoLista, posicao))
        return;
    m_posicaoLista = posicao;
    Q_EMIT changed();
}

// --- Choices -------------------------------------------------------------------------------------------

void EmbarqueModel::setSelectedEmbarque(const EmbarqueOperacao &embarque)
{
    EmbarqueSequenciaBase::setSelectedEmbarque(embarque);
    m_estado->unitsSelecionadas.clear();
    m_estado->unitsLidas.clear();
    m_estado->units.clear();
    m_estado->unitsItemEmbarque.clear();
}

// Tiers belong to a hold, so both choices are outdated and the tier returns to 0, the value for
// none chosen. Reads stay closed, since no sequence of the new hold is picked yet.
void EmbarqueModel::setSelectedPorao(qint64 porao)
{
    m_escolhaPorao.avancar();
    m_escolhaTier.avancar();
    m_tierSelecionado = 0;
    m_poraoSelecionado = porao;
    m_resumo->escolherPorao(porao, temRecurso(u"func-adicionar-sigla-terno"_s));
    m_leituras->setPronta(false);
    notificar();
}

void EmbarqueModel::setSelectedTier(qint64 tier)
{
    // Only the tier choice is outdated; the hold has not changed, so answers awaited for it remain
    // valid.
    m_escolhaTier.avancar();
    m_leituras->setPronta(false);
    m_tierSelecionado = tier;
    m_resumo->escolherTier(tier, temRecurso(u"func-adicionar-saldo-total-tier"_s));
    notificar();
}

// --- Reads ---------------------------------------------------------------------------------------------

VarianteDeLeitura::Envio EmbarqueModel::validacao(const QString &codigo, bool digitada, const ItemEmbarque &item)
{
    if (!temRecurso(u"func-embarque-unitario"_s))
        return EmbarqueSequenciaBase::validacao(codigo, digitada, item);
    return m_leituraUnitaria->envio(codigo, digitada, item);
}

// True leaves the sequence as it is; false means the list was reloaded because the sequence had
// already been finished.
QCoro::Task<bool> EmbarqueModel::leituraRecusada(QString resposta)
{
    if (!embarque::ehSequenciaFinalizada(resposta))
        co_return true;
    // The clerk must choose a sequence again from the reloaded list.
    co_await recarregarSequencias();
    co_return false;
}

// --- Reloads and reset ---------------------------------------------------------------------------------

void EmbarqueModel::aplicarRecarga(const QList<Unit> &units)
{
    // Replaces the local readings instead of merging, so codes absent from the server's list
    // disappear. For codes A, B, A, the counted codes become A, B, while the readings list keeps
    // three entries and the count is 3.
    m_estado->unitsItemEmbarque = units;
    m_unitsConhecidas = units;
    const QStringList codigos = codigosDe(units);
    m_estado->units = codigos;
    m_estado->units.removeDuplicates();
    m_estado->unitsLidas = codigos;
    contarLidas(units.size());
    notificar();
}

QCoro::Task<> EmbarqueModel::recarregarSequencias()
{
    // Emptied before the request, so the old sequence's codes are not on show while the new list
    // is awaited.
    m_estado->units.clear();
    m_estado->unitsItemEmbarque.clear();
    m_unitsConhecidas.clear();
    m_figuras->limparContagem();
    Q_EMIT escolhaSequenciaLimpa();
    co_await getItensEmbarque();
}

void EmbarqueModel::resetCampos()
{
    // Outdating the choices comes first, so that answers still on their way cannot refill the
    // fields emptied below.
    m_escolhaPorao.avancar();
    m_escolhaTier.avancar();
    novaSequencia();
    m_itemSelecionado = ItemEmbarque{};
    m_poraoSelecionado = 0;
    m_tierSelecionado = 0;
    m_resumo->limpar();
    m_leituras->setPronta(false);
    m_figuras->limpar();
    m_estado->unitsSelecionadas.clear();
    m_estado->unitsLidas.clear();
    m_estado->units.clear();
    m_estado->unitsItemEmbarque.clear();
    m_itensSequencia.clear();
    notificar();
}

void EmbarqueModel::limparItemEmbarque()
{
    novaSequencia();
    m_itemSelecionado = ItemEmbarque{};
    notificar();
}

// --- Readings dialog -----------------------------------------------------------------------------------

QCoro::Task<> EmbarqueModel::atualizarUnitsLidas()
{
    // Guard and item id are taken now, not when the action runs, so both describe the sequence
    // chosen at the time of the call. The lambda passes them by value, and the coroutine keeps its
    // own copies while suspended.
    const GuardaResposta guarda(this, &m_escolhaSequencia);
    QString nome = u"readings list"_s;
    std::function<QCoro::Task<>()> acao
        = [this, guarda, id = m_itemSelecionado.id] { return recarregarLidas(id, guarda); };
    co_await m_atualizacaoLidas->aguardar(std::move(nome), std::move(acao));
}

QCoro::Task<> EmbarqueModel::recarregarLidas(qint64 idItem, GuardaResposta guarda)
{
    const Carregado<QList<Unit>> units = co_await m_api.embarque().UnitsItemEmbarque(idItem);
    // Checked before anything is written: the clerk may have picked another sequence during the
    // request, and these units would then land under the wrong one.
    if (!guarda)
        co_return;
    // Never an empty list of readings for a lookup that failed: those shown stay, and the clerk is told.
    if (units.falhou()) {
        if (m_ui)
            m_ui->alertarEmToast(textoFalhaAoCarregar());
        co_return;
    }
    m_estado->unitsItemEmbarque = units;
    m_estado->unitsLidas = codigosDe(units);
}

QCoro::Task<QString> EmbarqueModel::limparSelecionadas()
{
    // A copy is sent, so the marks stay in the state whatever the answer, and changing them
    // meanwhile does not alter the request.
    QStringList codigos = m_estado->unitsSelecionadas;
    QString quem = usuario();
    co_return co_await m_api.embarqueEscrita().LimparSelecionadas(std::move(codigos), std::move(quem));
}

void EmbarqueModel::removerUnitsLimpas(const QStringList &codigos)
{
    // One set filters both lists, so the dialog and the confirmation lose the same units without
    // another request.
    const QSet<QString> removidas(codigos.begin(), codigos.end());
    m_estado->unitsItemEmbarque = embarque::semUnitsLimpas(m_estado->unitsItemEmbarque, removidas);
    m_unitsConhecidas = embarque::semUnitsLimpas(m_unitsConhecidas, removidas);
}

// Empties the marks for removal and nothing else; the codes and readings stay.
void EmbarqueModel::limparCache()
{
    m_estado->unitsSelecionadas.clear();
    notificar();
}

} // namespace dromik

#include "moc_embarque_model.cpp"
