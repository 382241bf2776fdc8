#pragma once

#include "Interfaces/despacho.h"

#include <QString>

namespace dromik {

// The truck kind as the dispatch lists show it, in the current language; empty for a truck of no kind.
[[nodiscard]] QString rotuloTipoCaminhao(TipoCaminhao tipo);
// The state of a dispatch as the dispatch lists show it, in the current language.
[[nodiscard]] QString rotuloEstadoDespacho(EstadoDespacho estado);
// What the dispatch screens show for a failure the server gave no text for, in the current language.
[[nodiscard]] QString textoFalhaDespacho();
// The failure's own text, else the one above.
[[nodiscard]] QString textoDaFalha(const FalhaApiDespacho &falha);

} // namespace dromik
