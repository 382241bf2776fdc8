#pragma once

#include "Interfaces/booking_consolidado.h"
#include "components/controles/dropdown_de.h"

#include <QString>

#include <functional>

namespace dromik {

class Api;

// The delivery lines of the consolidation plan as the validation and plain consolidation screens pick them:
// fetched anew at every opening and search, and kept when the line's id, as typed, or its booking or client
// (the card's bold title and its client), ignoring case, holds the search text. Each entry carries the line's fields
// for the screen's own card. `aoEscolher` runs at each line chosen; a cleared picker follows its model and does not
// lead it.
void configurarLinhasDoPlano(DropdownDe<BookingConsolidado> &linhas, Api &api,
                             std::function<void(const BookingConsolidado &)> aoEscolher);

[[nodiscard]] bool linhaDoPlanoNaBusca(const BookingConsolidado &linha, const QString &busca);

// What a screen's pending list says while no line is chosen.
[[nodiscard]] QString textoSelecioneBooking();

// One line as its entry: told apart by its id; the card's texts in `extras`.
[[nodiscard]] EntradaDropdown entradaLinhaDoPlano(const BookingConsolidado &linha);

// The same line: the same id and sub-bay.
[[nodiscard]] bool mesmaLinha(const std::optional<BookingConsolidado> &a, const std::optional<BookingConsolidado> &b);

} // namespace dromik
