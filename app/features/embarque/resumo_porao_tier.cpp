/*
 * Loads the hold or tier summaries of a loading into the shared state and turns the chosen hold
 * and tier into display texts. carregar fills the state; escolherPorao and escolherTier only
 * search what it left there, so they have figures to show once the matching load has answered. A
 * new hold resets the tier's figures, so the hold is chosen before the tier. Nothing here emits a
 * signal: the caller has to announce the change.
 */
#include "resumo_porao_tier.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "components/porta/ui_port.h"
#include "embarque_regras.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "utils/logging.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

ResumoPoraoTier::ResumoPoraoTier(Api &api, EstadoEmbarque *estado, UiPort *ui, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_estado(estado)
    , m_ui(ui)
{ }

// Without `porao` this loads the holds of the loading, with it the tiers of that hold. Either way
// the answer may be full summaries or bare numbers, and both end up as a sorted list of numbers.
QCoro::Task<> ResumoPoraoTier::carregar(qint64 idEmbarque, std::optional<qint64> porao, GuardaResposta guarda)
{
    Api &api = m_api;
    try {
        QList<qint64> numeros;
        if (!porao) {
            const qint64 id = idEmbarque;
            ResumosOuNumeros<PoraoInfo> resposta = co_await api.embarque().GetEmbarqueItemPoroesInfo(id);
            // Tested right after the wait and before the state is touched: a late answer would
            // otherwise overwrite the lists of a newer choice.
            if (!guarda)
                co_return;
            if (const auto *resumos = std::get_if<QList<PoraoInfo>>(&resposta)) {
                for (const PoraoInfo &info : *resumos)
                    numeros << info.porao;
                m_estado->poroesInfo = *resumos;
            } else {
                numeros = std::get<QList<qint64>>(resposta);
            }
            // The lists are shown in ascending order whatever order the answer has: 3, 1, 2
            // becomes 1, 2, 3. The summaries keep the order they came in, which does no harm
            // because they are searched by number.
            std::sort(numeros.begin(), numeros.end());
            m_estado->poroes = numeros;
        } else {
            const qint64 numeroPorao = *porao;
            ResumosOuNumeros<TierInfo> resposta
                = co_await api.embarque().GetEmbarqueItemTiersInfo(idEmbarque, numeroPorao);
            // The same test as for the holds: tiers of a hold since left must not replace the
            // current ones.
            if (!guarda)
                co_return;
            if (const auto *resumos = std::get_if<QList<TierInfo>>(&resposta)) {
                for (const TierInfo &info : *resumos)
                    numeros << info.tier;
                m_estado->tiersInfo = *resumos;
            } else {
                numeros = std::get<QList<qint64>>(resposta);
            }
            std::sort(numeros.begin(), numeros.end());
            m_estado->tiers = numeros;
        }
    } catch (const std::exception &e) {
        // An answer of an unexpected shape: the lists keep what they held.
        if (guarda.vivo()) {
            qCWarning(lcEmbarque).noquote()
                << u"Embarque: falha ao carregar porões/tiers: "_s + QString::fromUtf8(e.what());
            // The port may be null; the failure is then only logged.
            if (m_ui)
                m_ui->toastFalha(embarque::texto::falhaPoraoTier());
        }
    }
}

// The tier's figures go first, whatever `comResumo` says, because they belonged to the previous
// hold. Its texts become empty rather than "0", which tells "no tier chosen" from "nothing in the
// tier".
void ResumoPoraoTier::escolherPorao(qint64 porao, bool comResumo)
{
    m_tierInfoSelecionado = TierInfo{};
    m_textoTotalTier.clear();
    m_textoSaldoTier.clear();
    // Without summaries the hold's own figures and texts stay as they were.
    if (!comResumo)
        return;
    const QList<PoraoInfo> &infos = m_estado->poroesInfo;
    const auto it = std::find_if(infos.begin(), infos.end(), [porao](const PoraoInfo &i) { return i.porao == porao; });
    // A hold the last summaries did not name shows empty totals.
    m_poraoInfoSelecionado = it != infos.end() ? *it : PoraoInfo{};
    m_textoTerno = embarque::textoTerno(m_poraoInfoSelecionado);
    m_textoTotalPorao = QString::number(m_poraoInfoSelecionado.total);
    m_textoSaldoPorao = QString::number(m_poraoInfoSelecionado.saldo);
}

void ResumoPoraoTier::escolherTier(qint64 tier, bool comResumo)
{
    // With `comResumo` false the search is skipped and the texts come from the figures already
    // held, which escolherPorao has reset. With it, a tier found with total 120 and saldo 45 shows
    // "120" and "45".
    if (comResumo) {
        const QList<TierInfo> &infos = m_estado->tiersInfo;
        const auto it = std::find_if(infos.begin(), infos.end(), [tier](const TierInfo &i) { return i.tier == tier; });
        // Without tier summaries (no right to them) the tier shows zeros.
        m_tierInfoSelecionado = it != infos.end() ? *it : TierInfo{};
    }
    m_textoTotalTier = QString::number(m_tierInfoSelecionado.total);
    m_textoSaldoTier = QString::number(m_tierInfoSelecionado.saldo);
}

void ResumoPoraoTier::limpar()
{
    m_poraoInfoSelecionado = PoraoInfo{};
    m_tierInfoSelecionado = TierInfo{};
    // The loop goes over pointers so that the members themselves are cleared; a list of QString
    // values would clear copies.
    for (QString *texto : {&m_textoTerno, &m_textoTotalPorao, &m_textoSaldoPorao, &m_textoTotalTier, &m_textoSaldoTier})
        texto->clear();
}

} // namespace dromik

#include "moc_resumo_porao_tier.cpp"
