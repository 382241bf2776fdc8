/*
 * Keeps stoppages and occurrences as JSON records in memory, seeded once and added to by the write
 * calls. A stoppage is open while its "dtfim" is empty; that text is the only mark of its state,
 * and openStoppage searches by it. Adding and updating both build the stored stoppage through
 * stoppageOf, so the two give it the same fields. Occurrences are stored with the body's own
 * fields once their type is known.
 */
#include "sandbox_tally_multiencoste_registros.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace dromik::sandbox {

namespace {

// The stoppage body's fields as the service keeps them.
Json stoppageOf(const Json &body, std::int64_t id)
{
    // Only these fields are kept; other keys of the body are dropped. The id comes from the
    // caller, so one sent with a new stoppage has no effect.
    return {{"id", id},
            {"idviagem", number(body, "idviagem")},
            {"idmotivoparalisacao", number(body, "idmotivoparalisacao")},
            {"dtinicio", text(body, "dtinicio")},
            {"dtfim", text(body, "dtfim")},
            {"observacao", text(body, "observacao")},
            {"usuario", text(body, "usuario")}};
}

} // namespace

TallyMultiencosteRecordService::TallyMultiencosteRecordService(const Seed &seed)
    : stoppages_(seedRecords(seed.tallyMultiencosteRegistros, "paralisacoes", "id", "tallyMultiencosteRegistros"))
    , occurrenceTypes_(
          seedRecords(seed.tallyMultiencosteRegistros, "tiposOcorrencia", "id", "tallyMultiencosteRegistros"))
    , occurrences_(seedRecords(seed.tallyMultiencosteRegistros, "ocorrencias", "id", "tallyMultiencosteRegistros"))
{ }

fake::ScriptedReply TallyMultiencosteRecordService::openStoppage(const Call &call) const
{
    std::int64_t trip = 0;
    std::int64_t reason = 0;
    // The trip is checked before the reason, so a request that lacks both is refused for the trip.
    if (const auto refusal = numberParameter(call, "idViagem", trip))
        return *refusal;
    if (const auto refusal = numberParameter(call, "idMotivoParalisacao", reason))
        return *refusal;
    // All three must hold: the same trip, the same reason and no end yet. A trip stopped for
    // reasons 2 and 5 therefore has a separate open stoppage for each.
    const auto open = std::find_if(stoppages_.begin(), stoppages_.end(), [&](const Json &s) {
        return number(s, "idviagem") == trip && number(s, "idmotivoparalisacao") == reason && text(s, "dtfim").empty();
    });
    if (open == stoppages_.end())
        return {204, "", "", {}, false};
    return jsonReply(200, *open);
}

fake::ScriptedReply TallyMultiencosteRecordService::addStoppage(const Call &call)
{
    const std::optional<Json> body = call.object();
    // A reason of 0 counts as not given.
    if (!body || text(*body, "dtinicio").empty() || number(*body, "idmotivoparalisacao") == 0)
        return badBody();
    // An end sent in the same body is kept, and such a stoppage is stored already closed.
    stoppages_.push_back(stoppageOf(*body, nextId(stoppages_)));
    return textReply(200, "OK");
}

fake::ScriptedReply TallyMultiencosteRecordService::updateStoppage(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body || text(*body, "dtinicio").empty())
        return badBody();
    // The stored stoppage is replaced as a whole, so the body has to repeat the fields that should
    // stay. Once it carries a "dtfim", openStoppage no longer finds the stoppage.
    const std::int64_t id = number(*body, "id");
    const auto stoppage
        = std::find_if(stoppages_.begin(), stoppages_.end(), [id](const Json &s) { return number(s, "id") == id; });
    if (stoppage == stoppages_.end())
        return textReply(400, "Paralisação não encontrada");
    *stoppage = stoppageOf(*body, id);
    return textReply(200, "OK");
}

fake::ScriptedReply TallyMultiencosteRecordService::occurrenceTypes(const Call &) const
{
    // Converting the vector gives a JSON array even when there are no types.
    return jsonReply(200, Json(occurrenceTypes_));
}

fake::ScriptedReply TallyMultiencosteRecordService::addOccurrence(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body || text(*body, "dtocorrencia").empty())
        return badBody();
    const std::int64_t type = number(*body, "idtipoocorrencia");
    if (std::none_of(occurrenceTypes_.begin(), occurrenceTypes_.end(),
                     [type](const Json &t) { return number(t, "id") == type; }))
        return textReply(400, "Tipo de ocorrência não encontrado");
    // Unlike a stoppage, an occurrence keeps every key of its body; only "id" is overwritten with
    // the next one.
    Json occurrence = *body;
    occurrence["id"] = nextId(occurrences_);
    occurrences_.push_back(occurrence);
    return textReply(200, "OK");
}

} // namespace dromik::sandbox
