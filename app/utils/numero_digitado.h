#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace dromik {

// A whole quantity as the clerk typed it (or a scanner put it in the field): digits alone, blanks around them
// ignored, within the records' 64-bit range. Empty, a sign, a decimal or thousands mark, a letter or a number
// too long for the records read as none: the screen refuses it and sends nothing.
[[nodiscard]] std::optional<qint64> quantidadeDigitada(QStringView texto);

// A quantity of cargo that a write loads, moves, returns, discharges or finds damaged: a typed quantity above
// zero. "0" and "00" move nothing and read as none, as does anything quantidadeDigitada refuses.
[[nodiscard]] std::optional<qint64> quantidadeAMover(QStringView texto);

// Something typed that does not read as a quantity; a blank field is nothing typed, which screens call missing.
[[nodiscard]] bool quantidadeIlegivel(QStringView texto);

// A weight as the clerk typed it: digits with at most one decimal mark, a comma or a dot, greater than zero
// and at most `teto`, the most its field can hold in its unit. Anything else reads as none, a unit ("2,2 t")
// and a thousands mark ("1.234,5") included: which mark is the decimal one cannot be told for certain, and a
// weight taken wrong would be stored as the container's.
[[nodiscard]] std::optional<double> pesoDigitado(QStringView texto, double teto);

// A figure a screen shows as text and its model wrote from the server's number (a balance, a loaded quantity):
// a whole number with its sign. Empty (nothing chosen yet) and anything else read as none.
[[nodiscard]] std::optional<qint64> numeroMostrado(QStringView texto);

// A typed quantity capped at a limit the screen shows: above the limit, the limit's own text takes its place
// (an empty limit reads as 0). A quantity that does not read stays as typed, for the confirm to refuse.
[[nodiscard]] QString quantidadeLimitada(const QString &quantidade, const QString &limite);

// What a screen without a text of its own tells the clerk of a typed quantity to move that does not read.
[[nodiscard]] QString textoQuantidadeInvalida();

} // namespace dromik
