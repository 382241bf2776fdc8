#pragma once

#include <QMetaType>

namespace dromik::embarque {

// A chosen sub-bay against the sequence's cargo; no value at all means no sub-bay is chosen.
enum class SituacaoSubVao {
    livre, // feeds no shipment
    mesmaRemessa, // feeds the sequence's cargo
    outraRemessa, // feeds another cargo, or the sequence has no cargo id
};

// What the second pair blocks when confirming a loading by bay; no value means nothing.
enum class PendenciaSubVaos {
    segundoParIncompleto,
    segundoSubVaoOutraRemessa,
    subVaoRepetido,
};

} // namespace dromik::embarque
