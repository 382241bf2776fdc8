#pragma once

#include "fonte_despacho.h"

#include <QString>

#include <optional>

namespace dromik {

// The next loading item still to load. Without item and without failure: none left, or (descartada) an
// answer for a hold, tier or item the clerk has since left.
struct ProximaLingada {
    std::optional<ItemEmbarque> item;
    bool falhou = false;
    std::optional<QString> mensagem;
    bool descartada = false;

    [[nodiscard]] static const ProximaLingada &nenhuma();
};

struct ResultadoDespacho {
    bool ignorado = false; // nothing was sent
    std::optional<DespachoRegistrado> registrado;
    std::optional<QString> mensagem; // a failure's text, when the server gave one

    [[nodiscard]] static const ResultadoDespacho &nadaEnviado();
};

} // namespace dromik
