#pragma once

// A trip as the rail tally sees it. The tally reads it from its trip lookups and sends it back, shorter,
// to record the start or the end of a trip's operation. Dates stay the server's texts.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// Read in one key order and written in another; equality leaves the gate times out.
struct ViagemTallyModel {
    std::optional<qint64> id;
    std::optional<QString> dtprevchegada;
    std::optional<QString> dtiniciooperacao; // absent while the trip has not started
    std::optional<QString> dtfinaloperacao;
    std::optional<qint64> qtdvagoes;
    std::optional<QString> numviagem;
    std::optional<QString> dtentradaportaria;
    std::optional<QString> dtsaidaportaria;

    DROMIK_RECORD(ViagemTallyModel)

    // The map of toMap() without "qtdvagoes": the element of the body that records an operation's end.
    [[nodiscard]] ::dromik::Json toMapFimOperacao() const;
    [[nodiscard]] QString toJsonFimOperacao() const;
};

} // namespace dromik
