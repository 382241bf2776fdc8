/*
 * Turns the loading service's reply text into quantities per sub-bay, or into no value when the
 * reply is not an acceptance. The bare text is settled first, then the JSON is parsed, its code
 * checked, and only then are the entries read through the table.
 */
#include "resultado_embarque_sub_vao.h"

#include "record/json.h"
#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

constexpr record::Table subVaoEmbarcadoTable{
    "SubVaoEmbarcado",
    std::tuple{
        field<TextOfAnyValue>(&SubVaoEmbarcado::vao, "vao"),
        field<TextOfAnyValue>(&SubVaoEmbarcado::subVao, "subVao"),
        field<IntegerOfAnyValue>(&SubVaoEmbarcado::quantidade, "quantidade"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_READ(SubVaoEmbarcado, subVaoEmbarcadoTable)

std::optional<ResultadoEmbarqueSubVao> ResultadoEmbarqueSubVao::fromResposta(const QString &resposta)
{
    // Must come before the parse: a bare OK is not valid JSON and would end as a refusal.
    if (resposta == QLatin1StringView("OK"))
        return ResultadoEmbarqueSubVao{};
    Json decoded;
    try {
        decoded = wire::parse(resposta);
    } catch (const RecordError &) {
        return std::nullopt; // plain text: a refusal
    }
    if (!decoded.is_object())
        return std::nullopt;
    const auto codigo = decoded.find("codigo");
    // The type test precedes get_ref, which throws on a value that is not a string; a numeric
    // codigo is thus a refusal.
    if (codigo == decoded.end() || !codigo->is_string() || codigo->get_ref<const std::string &>() != "OK")
        return std::nullopt;

    ResultadoEmbarqueSubVao resultado;
    const auto subvaos = decoded.find("subvaos");
    // A missing subvaos, or one that is no array, still counts as accepted with an empty list.
    // Entries that are not objects are skipped, so an array of one object and the number 5 gives
    // one entry.
    if (subvaos != decoded.end() && subvaos->is_array()) {
        for (const Json &subvao : *subvaos) {
            if (subvao.is_object())
                resultado.subvaos.push_back(SubVaoEmbarcado::fromMap(subvao));
        }
    }
    return resultado;
}

} // namespace dromik
