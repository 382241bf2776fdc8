/*
 * Arranges buffer positions into rows by tier, moves a cursor through them, and derives occupancy
 * and the section's state. Rows hold indices into the position list rather than copies, so they
 * are valid only with the list they were built from.
 */
#include "grade_buffer.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik::buffer {

Linhas montarLinhas(const QList<BufferRecebimento> &posicoes, const QList<qsizetype> &candidatas,
                    const std::optional<QString> &lado)
{
    const bool ladoB = lado == u"B"_s;
    QList<qsizetype> doLado;
    for (const qsizetype i : candidatas) {
        // With no side chosen nothing matches, and the result has no rows.
        if (lado && posicoes.at(i).posicao.lado == *lado)
            doLado.append(i);
    }
    if (ladoB)
        std::reverse(doLado.begin(), doLado.end());

    Linhas linhas;
    for (const qsizetype i : doLado) {
        const qint64 tier = posicoes.at(i).posicao.tier;
        const auto linha = std::find_if(linhas.begin(), linhas.end(), [&](const QList<qsizetype> &l) {
            return posicoes.at(l.first()).posicao.tier == tier;
        });
        if (linha != linhas.end())
            linha->append(i);
        else
            linhas.append(QList<qsizetype>{i});
    }
    // Side B is reversed twice, so only the order within a row ends up mirrored. Indices 0 and 1
    // in tier 1 and 2 in tier 2 are read as 2, 1, 0, grouped as [2], [1, 0], and returned as [1,
    // 0], [2].
    if (ladoB)
        std::reverse(linhas.begin(), linhas.end());
    return linhas;
}

Avanco avancar(Cursor atual, qsizetype linhas, qsizetype posicoes)
{
    // Rows go first, then positions. With 2 rows of 3, (0,0) leads to (1,0), then to (0,1) with
    // the flag true; the last cell (1,2) goes back to (0,2) with it false.
    if (atual.linha < linhas - 1)
        return Avanco{Cursor{atual.linha + 1, atual.posicao}, false};
    if (atual.posicao < posicoes - 1)
        return Avanco{Cursor{0, atual.posicao + 1}, true};
    return Avanco{Cursor{0, atual.posicao}, false};
}

std::optional<qsizetype> celula(const Linhas &linhas, Cursor cursor)
{
    if (cursor.linha < 0 || cursor.linha >= linhas.size())
        return std::nullopt;
    const QList<qsizetype> &linha = linhas.at(cursor.linha);
    // Rows can differ in length, so the position is checked against its own row.
    if (cursor.posicao < 0 || cursor.posicao >= linha.size())
        return std::nullopt;
    return linha.at(cursor.posicao);
}

qint64 ocupadas(const QList<BufferRecebimento> &posicoes, const QList<qsizetype> &indices, const QString &lado)
{
    return std::count_if(indices.begin(), indices.end(), [&](qsizetype i) {
        const PosicaoBuffer &p = posicoes.at(i).posicao;
        return p.lado == lado && !p.codigobarra.isEmpty();
    });
}

int estado(bool finalizado, qint64 ladoA, qint64 ladoB)
{
    if (finalizado)
        return 2;
    // Sides 3 and 3 give 1; 3 and 2, or 0 and 0, give 0.
    return ladoA == ladoB && ladoA >= 1 ? 1 : 0;
}

} // namespace dromik::buffer
