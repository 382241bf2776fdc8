#pragma once

// The texts of loading by sub-bay in the current language: the mode help, why confirming is blocked and
// a refused loading's message.

#include "Interfaces/erro_embarque.h"
#include "pares_sub_vao.h"
#include "situacao_sub_vao.h"

#include <QString>

#include <optional>

namespace dromik::embarque::texto {

// Which loading mode applies to the chosen sub-bay; the general help when none is chosen.
[[nodiscard]] QString ajudaModoSubVao(std::optional<SituacaoSubVao> situacao, const QString &nomeSubVao,
                                      const QString &remessa);
[[nodiscard]] QString bloqueioConfirmar(std::optional<PendenciaSubVaos> pendencia, const ParesSubVao &pares);
[[nodiscard]] QString erroEmbarque(const ErroEmbarque &erro);
// The title of a refused loading, and of a blocked confirmation.
[[nodiscard]] QString falhaAoRealizarEmbarque();
// The title and the text of a refused loading's dialog.
[[nodiscard]] QString tituloErroEmbarque(const ErroEmbarque &erro);
[[nodiscard]] QString conteudoErroEmbarque(const ErroEmbarque &erro);

} // namespace dromik::embarque::texto
