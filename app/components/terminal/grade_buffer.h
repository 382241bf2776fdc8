#pragma once

// The buffer grid of the automatic receiving as plain functions: the tier rows of one side of a block
// section, the cursor's advance after an accepted read, the side counts and the buffer's state.

#include "Interfaces/buffer_recebimento.h"

#include <QList>
#include <QString>

#include <optional>

namespace dromik::buffer {

// Cell (r, p) of the grid is posicoes[linhas[r][p]]: the rows hold indices into the block's positions.
using Linhas = QList<QList<qsizetype>>;

// The rows of side `lado` among `candidatas` (indices into `posicoes`, in list order): side B's positions in
// the opposite order; rows grouped by tier in order of first appearance; side B's rows reversed.
[[nodiscard]] Linhas montarLinhas(const QList<BufferRecebimento> &posicoes, const QList<qsizetype> &candidatas,
                                  const std::optional<QString> &lado);

struct Cursor {
    qsizetype linha = 0; // tier row
    qsizetype posicao = 0; // column, the carousel's item

    friend bool operator==(const Cursor &, const Cursor &) = default;
};

// Where the cursor goes after a read into (linha, posicao) of a grid of `linhas` rows of `posicoes` cells:
// up the same position, then the bottom row of the next one; at the top of the last position, its bottom.
// `carrossel` is set when the carousel must follow to a new item.
struct Avanco {
    Cursor cursor;
    bool carrossel = false;

    friend bool operator==(const Avanco &, const Avanco &) = default;
};
[[nodiscard]] Avanco avancar(Cursor atual, qsizetype linhas, qsizetype posicoes);

// The cell under the cursor; none when the cursor lies outside the grid.
[[nodiscard]] std::optional<qsizetype> celula(const Linhas &linhas, Cursor cursor);

// Occupied positions of side `lado` among `indices` (every tier).
[[nodiscard]] qint64 ocupadas(const QList<BufferRecebimento> &posicoes, const QList<qsizetype> &indices,
                              const QString &lado);

// 2 finalized; 1 when both sides hold the same number of units, at least one; otherwise 0.
[[nodiscard]] int estado(bool finalizado, qint64 ladoA, qint64 ladoB);

} // namespace dromik::buffer
