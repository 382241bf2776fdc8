#pragma once

// The outcome of a loading by bay, read from the server's reply: what to tell the clerk and which pairs'
// occupancy to reload.

#include "Interfaces/erro_embarque.h"
#include "Interfaces/resultado_embarque_sub_vao.h"
#include "pares_sub_vao.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

namespace dromik::embarque {

struct DesfechoEmbarqueSubBloco {
    bool sucesso = false;
    QList<SubVaoEmbarcado> subvaosEmbarcados; // only when the server reported them
    std::optional<ErroEmbarque> erro; // the occupancy-aware variant's refusal
    // The model's own pairs, so reloading their occupancy updates what the screen shows.
    QList<QPointer<ParSubVao>> paresParaRecarregar;

    // Without `multiSubVao` only the bare text "OK" is a success.
    [[nodiscard]] static DesfechoEmbarqueSubBloco daResposta(const QString &resposta, bool multiSubVao,
                                                             const ParesSubVao &pares);

    // Whether the server loaded: without `multiSubVao` the bare text "OK", with it a per-sub-bay result.
    [[nodiscard]] static bool carregou(const QString &resposta, bool multiSubVao);

    // The per-sub-bay success dialog instead of the success toast.
    [[nodiscard]] bool janelaPorSubVao() const { return sucesso && !subvaosEmbarcados.isEmpty(); }
};

} // namespace dromik::embarque
