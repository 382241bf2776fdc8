/*
 * Narrows a block's buffer positions step by step into the grid on screen: block, section, number
 * of tiers, side. The first three setters clear the choice below them, which runs that choice's
 * own setter with none, and then work out their own step. m_posicoesQuadra and m_posicoesTiers
 * hold indexes into m_posicoes, so they mean nothing once that list is replaced. The block and
 * section steps wait for the server, and each advances its own choice counter so that a late
 * answer to an earlier choice is dropped.
 */
#include "Interfaces/limpar_buffer.h"
#include "Interfaces/nfxml.h"
#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "api/api_recebimento_automatico.h"
#include "class/sessao_usuario.h"
#include "components/ui_port.h"
#include "lista_ou_vazia.h"
#include "localization/tr3.h"
#include "recebimento_automatico_model.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"

#include <QVariantMap>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

// The block, its section, the tiers and the side the clerk picks, and the grid of positions they give.

namespace dromik {

using recebimento::listaOuVaziaSeFalhar;

namespace {

// Keeps the first of equal values in the order they came: 3, 1, 3, 2 gives 3, 1, 2.
template<class T> QList<T> distintos(QList<T> valores)
{
    QList<T> unicos;
    for (T &v : valores) {
        if (!unicos.contains(v))
            unicos.append(std::move(v));
    }
    return unicos;
}

} // namespace

QCoro::Task<> RecebimentoAutomaticoModel::setSelectedBloco(std::optional<Bloco> bloco)
{
    const QPointer<RecebimentoAutomaticoModel> self(this);
    const auto passo = m_processo->passo();
    m_escolhaBloco.avancar();
    m_quadras.limparEscolha(); // runs setSelectedQuadra(none), which clears tiers and side
    m_bloco = bloco;
    m_posicoes.clear();
    m_listaQuadras.clear();
    m_listaLados.clear();
    m_listaTiers.clear();
    Q_EMIT changed();
    const GuardaResposta guarda(this, &m_escolhaBloco);
    QList<BufferRecebimento> posicoes;
    if (bloco && m_api) {
        QCoro::Task<QList<BufferRecebimento>> busca
            = listaOuVaziaSeFalhar(m_api->recebimento().getBufferInBloco(bloco->id), "buffer positions");
        posicoes = co_await std::move(busca);
    }
    // The pointer is null if the model was destroyed during the wait, so members may be used only
    // after this test.
    if (!self)
        co_return;
    // An outdated answer changes nothing. A failed lookup arrives as an empty list and leaves the
    // three choice lists empty, like a block without positions.
    if (guarda.atual()) {
        m_posicoes = std::move(posicoes);
        QList<qint64> quadras;
        QList<QString> lados;
        QList<qint64> tiers;
        for (const BufferRecebimento &p : std::as_const(m_posicoes)) {
            quadras.append(p.posicao.quadra);
            lados.append(p.posicao.lado);
            tiers.append(p.posicao.tier);
        }
        m_listaQuadras = distintos(quadras);
        std::sort(m_listaQuadras.begin(), m_listaQuadras.end());
        m_listaLados = distintos(lados);
        m_listaTiers = distintos(tiers);
    }
    Q_EMIT changed();
}

void RecebimentoAutomaticoModel::setSelectedQuadra(const std::optional<qint64> &quadra)
{
    // escolherQuadra is a coroutine and this setter returns nothing, so it is started as a named
    // action.
    iniciarAcao(this, u"section choice"_s, [this, quadra] { return escolherQuadra(quadra); });
}

QCoro::Task<> RecebimentoAutomaticoModel::escolherQuadra(std::optional<qint64> quadra)
{
    const QPointer<RecebimentoAutomaticoModel> self(this);
    const auto passo = m_processo->passo();
    m_escolhaQuadra.avancar();
    m_tiers.limparEscolha(); // runs setSelectedTiers(none), which clears the side
    m_quadra = quadra;
    filtrarQuadra();
    Q_EMIT changed();
    if (quadra && m_bloco && m_api) {
        const GuardaResposta guarda(this, &m_escolhaQuadra);
        QString resposta;
        try {
            resposta = co_await m_api->recebimentoAutomatico().getQuadraFinalizada(m_bloco->id, *quadra);
        } catch (const std::exception &e) {
            qCWarning(lcRecebimento) << "finalized section lookup failed:" << e.what();
        }
        if (!self)
            co_return;
        // Only the exact text counts: after a failed lookup `resposta` is still empty and the
        // section is taken as not finalized.
        if (guarda.atual())
            m_bufferFinalizado = resposta == u"FINALIZADO"_s;
    }
    Q_EMIT changed();
}

void RecebimentoAutomaticoModel::filtrarQuadra()
{
    m_posicoesQuadra.clear();
    for (qsizetype i = 0; i < m_posicoes.size(); ++i) {
        if (m_quadra && m_posicoes.at(i).posicao.quadra == *m_quadra)
            m_posicoesQuadra.append(i);
    }
}

void RecebimentoAutomaticoModel::setSelectedTiers(const std::optional<qint64> &tiers)
{
    const auto passo = m_processo->passo();
    m_lados.limparEscolha(); // runs setSelectedLado(none)
    m_numeroTiers = tiers;
    filtrarTiers();
    // The grid stays empty until a side is chosen, so the next setSelectedLado finds no carousel
    // on screen and skips its jump.
    m_linhas.clear();
    Q_EMIT changed();
}

void RecebimentoAutomaticoModel::filtrarTiers()
{
    // The number chosen is an upper limit: 2 keeps tiers 1 and 2 and drops 3. With none chosen the
    // limit is 0.
    const qint64 limite = m_numeroTiers.value_or(0);
    m_posicoesTiers.clear();
    for (const qsizetype i : std::as_const(m_posicoesQuadra)) {
        if (m_posicoes.at(i).posicao.tier <= limite)
            m_posicoesTiers.append(i);
    }
}

void RecebimentoAutomaticoModel::setSelectedLado(const std::optional<QString> &lado)
{
    const auto passo = m_processo->passo();
    // Noted before montarGrade replaces the rows: the jump is only for going from one shown grid
    // to another.
    const bool carrosselNaTela = !m_linhas.isEmpty();
    m_lado = lado;
    montarGrade();
    Q_EMIT changed();
    // Side B lists its positions the other way round: the same physical position stays in view.
    if (carrosselNaTela && !m_linhas.isEmpty()) {
        // Mirrors the index: in a row of 10, item 3 becomes 10 - 1 - 3 = 6. A row shorter than the
        // old item would give a negative index, hence the floor of 0.
        const int item = int(m_linhas.first().size()) - 1 - m_itemCarrossel;
        Q_EMIT carrosselPara(std::max(0, item));
    }
    Q_EMIT changed();
}

void RecebimentoAutomaticoModel::montarGrade()
{
    m_linhas = buffer::montarLinhas(m_posicoes, m_posicoesTiers, m_lado);
}

void RecebimentoAutomaticoModel::setSelectedTier(int linha)
{
    if (emProcesso())
        return;
    m_cursor.linha = linha;
    Q_EMIT changed();
}

void RecebimentoAutomaticoModel::carrosselParou(int item)
{
    // Stored even during a step, because setSelectedLado mirrors from where the carousel stands;
    // only the cursor waits.
    m_itemCarrossel = item;
    if (!emProcesso())
        setSelectedPos(item);
}

void RecebimentoAutomaticoModel::setSelectedPos(int posicao)
{
    m_cursor.posicao = posicao;
    Q_EMIT changed();
}

} // namespace dromik
