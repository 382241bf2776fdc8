#pragma once

#include "xlsx_erro.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace dromik::xlsx {

// A row with a value in at least one cell: its cells from column A to the sheet's last used column, a cell
// without a value being none.
struct Linha {
    int numero = 0;
    QList<std::optional<QString>> celulas;

    friend bool operator==(const Linha &, const Linha &) = default;
};

struct Folha {
    QString nome;
    QList<Linha> linhas; // in row order

    friend bool operator==(const Folha &, const Folha &) = default;
};

// A text to put in a cell (an inline string), or none to clear the cell.
struct TextoNaCelula {
    int linha = 0;
    int coluna = 0;
    std::optional<QString> texto;
};

// Reads a worksheet part; `celulasRestantes` counts down the cells with a value the workbook may still hold.
[[nodiscard]] Folha lerFolha(const QByteArray &dados, const QString &parte, QString nome,
                             const QStringList &compartilhadas, qint64 &celulasRestantes);

// A worksheet part with the cells written, everything else as it came.
struct FolhaReescrita {
    QByteArray dados;
    QStringList formulasApagadas; // references of the overwritten cells that held a formula
};
[[nodiscard]] FolhaReescrita reescreverFolha(const QByteArray &dados, const QString &parte,
                                             const QList<TextoNaCelula> &celulas);

// The text form of a number: integral values without a fraction ("12345"), others in the shortest form that
// reads back to the same double ("12.5").
[[nodiscard]] QString textoDoNumero(const QString &valor);

} // namespace dromik::xlsx
