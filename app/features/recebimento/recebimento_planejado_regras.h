#pragma once

// The rules of the planned receiving's bay and sub-bay lists, as plain functions: occupancy and
// compatibility per bay, the compatibility badge, which sub-bays a restricted bay accepts, and the lots a
// sub-bay holds now.

#include "Interfaces/bloco.h"
#include "Interfaces/nfmanual.h"
#include "Interfaces/record/json_number.h"
#include "Interfaces/sugestao_sub_vao.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace dromik::planejado {

// A compatibility badge: its text in the current language and its colour.
struct Selo {
    QString texto;
    QColor cor;

    friend bool operator==(const Selo &, const Selo &) = default;
};

// The badge of a compatibility code: 5 both lot and product, 4 the lot, 3 the product; none otherwise.
[[nodiscard]] std::optional<Selo> seloDeCompatibilidade(qint64 codigo);

// Bay id -> the sum of `ocupado` over its suggestions (an integer while every term is one).
[[nodiscard]] QHash<qint64, JsonNumber> ocupacaoPorVao(const QList<SugestaoSubVao> &sugestoes);
// Bay id -> the highest positive compatibility code of its suggestions; a bay without one has no entry.
[[nodiscard]] QHash<qint64, qint64> compatibilidadePorVao(const QList<SugestaoSubVao> &sugestoes);
// A bay's occupied positions: its suggestions' sum, or its own `qtdunits` when it has none.
[[nodiscard]] JsonNumber ocupacaoDoVao(const Bloco &vao, const QList<SugestaoSubVao> &sugestoes);

// A bay counts as restricted unless it says plainly that it is not (isrestrito 0); no bay is restricted too.
[[nodiscard]] bool vaoRestrito(const std::optional<Bloco> &vao);
// In a restricted bay only the sub-bays insured for restricted products may be chosen.
[[nodiscard]] bool subVaoEscolhivel(const std::optional<Bloco> &vao, const SugestaoSubVao &sugestao);

// The lots the sub-bay holds now, trimmed and without blanks, the invoice's lot first; "" when none.
[[nodiscard]] QString lotesAtuais(const SugestaoSubVao &sugestao, const QString &loteDaNota);

// A count as the clerk reads it: an integer as it is; a real without its ".0" when whole, else as sent.
[[nodiscard]] QString textoDeQuantidade(const JsonNumber &numero);

// "Superlotação": the warning on a sub-bay the invoice would overflow, and the title of its question.
[[nodiscard]] QString tituloSuperlotacao();

// The plate that names an invoice: the wagon's, else the vehicle's, else the access key.
[[nodiscard]] QString placaDaNota(const NfPlanejadaGateIn &nf);

} // namespace dromik::planejado
