/*
 * Keeps the positions of a block and a chain of index lists derived from it: m_posicoes feeds
 * m_posicoesQuadra, which feeds m_posicoesTiers, which montar() lays out as m_linhas. The lists
 * hold indices into m_posicoes, so the choices have to be applied in that order. Changes are
 * announced with changed(), which raises the revision so that views read the cells again through
 * celula(). An accepted read goes the other way, from a position's index back to its row and
 * column, and moves the cursor on from there.
 */
#include "grade_do_buffer.h"

#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"
#include "utils/logging.h"
#include "utils/propriedade.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

// Only a reference to the runner is kept, so it has to outlive this object.
GradeDoBuffer::GradeDoBuffer(const AcaoOcupada &processo, QObject *parent)
    : QObject(parent)
    , m_processo(processo)
{
    // Connected first, so the views' bindings see the new revision.
    connect(this, &GradeDoBuffer::changed, this, [this] { ++m_revisao; });
}

int GradeDoBuffer::quantidadeLadoA() const
{
    // Counted over the section's indices, not the tier-limited ones, so choosing tiers leaves the
    // count unchanged.
    return int(buffer::ocupadas(m_posicoes, m_posicoesQuadra, u"A"_s));
}

int GradeDoBuffer::quantidadeLadoB() const
{
    return int(buffer::ocupadas(m_posicoes, m_posicoesQuadra, u"B"_s));
}

QVariantMap GradeDoBuffer::celula(int linha, int posicao) const
{
    const std::optional<qsizetype> i = buffer::celula(m_linhas, {linha, posicao});
    QVariantMap dados;
    // Tells a cell that is not in the grid from one that is there but has no code yet, since both
    // give an empty "codigo".
    dados.insert(u"existe"_s, i.has_value());
    dados.insert(u"nome"_s, i ? m_posicoes.at(*i).posicao.nomeposicao : QString());
    dados.insert(u"codigo"_s, i ? m_posicoes.at(*i).posicao.codigobarra : QString());
    return dados;
}

std::optional<QString> GradeDoBuffer::codigoNaCelula(qsizetype linha, qsizetype posicao) const
{
    const std::optional<qsizetype> i = buffer::celula(m_linhas, {linha, posicao});
    if (!i)
        return std::nullopt;
    return m_posicoes.at(*i).posicao.codigobarra;
}

QString GradeDoBuffer::nomeNaCelula(qsizetype linha, qsizetype posicao) const
{
    const std::optional<qsizetype> i = buffer::celula(m_linhas, {linha, posicao});
    return i ? m_posicoes.at(*i).posicao.nomeposicao : QString();
}

void GradeDoBuffer::setSelectedTier(int linha)
{
    if (m_processo.ocupada())
        return;
    m_cursor.linha = linha;
    Q_EMIT changed();
}

void GradeDoBuffer::carrosselParou(int item)
{
    // Remembered even while the runner is busy, because mostrarLado() mirrors from the item on
    // screen and not from the cursor.
    m_itemCarrossel = item;
    if (!m_processo.ocupada())
        setSelectedPos(item);
}

void GradeDoBuffer::setSelectedPos(int posicao)
{
    definirPropriedade(this, m_cursor.posicao, posicao, &GradeDoBuffer::changed);
}

void GradeDoBuffer::esvaziar()
{
    // The index lists go together with the positions they point into; the cursor and the
    // carousel's item are kept.
    m_posicoes.clear();
    m_posicoesQuadra.clear();
    m_posicoesTiers.clear();
    m_linhas.clear();
    Q_EMIT changed();
}

void GradeDoBuffer::setPosicoes(QList<BufferRecebimento> posicoes)
{
    m_posicoes = std::move(posicoes);
    Q_EMIT changed();
}

void GradeDoBuffer::selecionarQuadra(const std::optional<qint64> &quadra)
{
    m_posicoesQuadra.clear();
    for (qsizetype i = 0; i < m_posicoes.size(); ++i) {
        // With no section chosen nothing matches and the list stays empty.
        if (quadra && m_posicoes.at(i).posicao.quadra == *quadra)
            m_posicoesQuadra.append(i);
    }
}

void GradeDoBuffer::selecionarTiers(const std::optional<qint64> &tiers)
{
    // No choice counts as tier 0, so only positions with a tier of 0 or less would pass.
    const qint64 limite = tiers.value_or(0);
    m_posicoesTiers.clear();
    for (const qsizetype i : std::as_const(m_posicoesQuadra)) {
        if (m_posicoes.at(i).posicao.tier <= limite)
            m_posicoesTiers.append(i);
    }
}

void GradeDoBuffer::montar(const std::optional<QString> &lado)
{
    m_linhas = buffer::montarLinhas(m_posicoes, m_posicoesTiers, lado);
}

void GradeDoBuffer::filtrarQuadra(const std::optional<qint64> &quadra)
{
    selecionarQuadra(quadra);
    Q_EMIT changed();
}

void GradeDoBuffer::filtrarTiers(const std::optional<qint64> &tiers)
{
    selecionarTiers(tiers);
    m_linhas.clear();
    Q_EMIT changed();
}

void GradeDoBuffer::mostrarLado(const std::optional<QString> &lado)
{
    // Taken before montar() replaces the rows: mirroring makes sense only when a grid was already
    // showing.
    const bool carrosselNaTela = !m_linhas.isEmpty();
    montar(lado);
    Q_EMIT changed();
    if (carrosselNaTela && !m_linhas.isEmpty()) {
        // With 5 columns and item 1 in view, the mirror is 5 - 1 - 1 = 3. An item beyond the new
        // row's end would give a negative number, which max() raises to 0.
        const int item = int(m_linhas.first().size()) - 1 - m_itemCarrossel;
        Q_EMIT carrosselPara(std::max(0, item));
    }
    Q_EMIT changed();
}

void GradeDoBuffer::recarregar(QList<BufferRecebimento> posicoes, const std::optional<qint64> &quadra,
                               const std::optional<qint64> &tiers, const std::optional<QString> &lado)
{
    m_posicoes = std::move(posicoes);
    selecionarQuadra(quadra);
    selecionarTiers(tiers);
    // A grid is rebuilt only if one was showing; otherwise it stays empty until a side is chosen.
    if (!m_linhas.isEmpty())
        montar(lado);
    Q_EMIT changed();
}

bool GradeDoBuffer::registrarColeta(qsizetype indice, const GuardaResposta &guardaBloco, const QString &codigo)
{
    // Where the cell stands in the grid now.
    buffer::Cursor onde{-1, -1};
    // When the guard is no longer current the search is skipped, and the read ends as a cell not
    // found.
    if (guardaBloco.atual()) {
        for (qsizetype r = 0; r < m_linhas.size() && onde.linha < 0; ++r) {
            const qsizetype p = m_linhas.at(r).indexOf(indice);
            if (p >= 0)
                onde = {r, p};
        }
    }
    if (onde.linha < 0) {
        qCDebug(lcRecebimento) << "read" << codigo << "accepted for a cell no longer shown: reloading";
        return false;
    }
    m_posicoes[indice].posicao.codigobarra = codigo;
    // The advance starts from where the cell was found, not from the cursor, which may have moved
    // since. A found cell also means that first() has a row to return.
    const buffer::Avanco avanco = buffer::avancar(onde, m_linhas.size(), m_linhas.first().size());
    m_cursor = avanco.cursor;
    if (avanco.carrossel) {
        m_itemCarrossel = int(avanco.cursor.posicao);
        Q_EMIT carrosselPara(m_itemCarrossel);
    }
    Q_EMIT changed();
    return true;
}

void GradeDoBuffer::limparCodigos(const buffer::Linhas &linhas)
{
    for (const QList<qsizetype> &linha : linhas) {
        for (const qsizetype i : linha) {
            // The rows come from the caller and may hold indices past the end of the present list;
            // those are skipped.
            if (i < m_posicoes.size())
                m_posicoes[i].posicao.codigobarra.clear();
        }
    }
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_grade_do_buffer.cpp"
