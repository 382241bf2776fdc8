/*
 * Plays the planner's side of loading stoppages, from lists read out of the seed. A client can
 * find the record of a trip and hold, ask whether a stoppage is open on it, then start or finish
 * one. start() and finish() change open_, and openStoppage() reads it. Both refuse bad input with
 * a reply before changing anything, whereas bad seed data throws at construction.
 */
#include "sandbox_loading_interruptions.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <stdexcept>

namespace dromik::sandbox {

namespace {

const Json &section(const Seed &seed)
{
    return seed.loadingInterruptions;
}

// An absent key gives an empty list, while a value that is not a list throws.
std::vector<Json> listIn(const Json &object, const char *key)
{
    if (!object.contains(key))
        return {};
    if (!object.at(key).is_array())
        throw std::runtime_error(std::string("sandbox seed: loading interruptions: \"") + key + "\" is not a list");
    return {object.at(key).begin(), object.at(key).end()};
}

// Absent and non-numeric parameters both come back as nullopt, so the callers report either as
// missing.
std::optional<std::int64_t> queryNumber(const Call &call, std::string_view key)
{
    const std::optional<std::string> text = call.query(key);
    return text ? decimalInteger(*text) : std::nullopt;
}

fake::ScriptedReply noContent()
{
    return {204, "", "", {}, false};
}

} // namespace

LoadingInterruptionService::LoadingInterruptionService(const Seed &seed)
    : causes_(Json(listIn(section(seed), "causas")))
    , trips_(Json(listIn(section(seed), "viagens")))
    , vessels_(listIn(section(seed), "navios"))
    , records_(listIn(section(seed), "apontamentos"))
    , open_(listIn(section(seed), "fatosAbertos"))
{
    for (const Json &vessel : vessels_) {
        // vesselOfTrip() reads "navio" without testing for it, so each vessel is required to have
        // it here.
        if (number(vessel, "idviagem") == 0 || !vessel.contains("navio") || !vessel.at("navio").is_object())
            throw std::runtime_error("sandbox seed: loading interruptions: a vessel needs \"idviagem\" and \"navio\"");
    }
    for (const Json &fact : open_) {
        // Needs records_ already filled, which the initialisers above have done.
        if (!knownRecord(number(fact, "idapontamento")))
            throw std::runtime_error("sandbox seed: loading interruptions: an open stoppage names an unknown record");
    }
}

fake::ScriptedReply LoadingInterruptionService::causes(const Call &) const
{
    return jsonReply(200, causes_);
}

fake::ScriptedReply LoadingInterruptionService::trips(const Call &) const
{
    return jsonReply(200, trips_);
}

fake::ScriptedReply LoadingInterruptionService::vesselOfTrip(const Call &call) const
{
    for (const Json &vessel : vessels_) {
        // A call without an id matches no vessel and ends in the 404.
        if (call.id && number(vessel, "idviagem") == *call.id)
            return jsonReply(200, vessel.at("navio"));
    }
    return textReply(404, "Navio da viagem não encontrado");
}

fake::ScriptedReply LoadingInterruptionService::loadingRecord(const Call &call) const
{
    const std::optional<std::int64_t> trip = queryNumber(call, "idviagem");
    const std::optional<std::int64_t> hold = queryNumber(call, "idporao");
    // With both missing, "idviagem" is the one named; "idporao" is named only when the trip was
    // given.
    if (!trip || !hold)
        return missingParameter(trip ? "idporao" : "idviagem");
    for (const Json &record : records_) {
        if (number(record, "idviagem") == *trip && number(record, "idporao") == *hold)
            return jsonReply(200, Json{{"id", number(record, "id")}});
    }
    return noContent(); // the planner has no period for this hold
}

fake::ScriptedReply LoadingInterruptionService::openStoppage(const Call &call) const
{
    const std::optional<std::int64_t> record = queryNumber(call, "idapontamento");
    if (!record)
        return missingParameter("idapontamento");
    const Json *fact = openOn(*record);
    // An empty 204 tells the client that nothing is open, as distinct from the refusal of a
    // missing parameter.
    return fact ? jsonReply(200, *fact) : noContent();
}

fake::ScriptedReply LoadingInterruptionService::start(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    const std::int64_t record = number(*body, "IDAPONTAMENTO");
    if (!knownRecord(record))
        return textReply(400, "Apontamento não encontrado");
    // Keeps start() from opening a second stoppage on a record, since openOn() would show only the
    // first.
    if (openOn(record))
        return textReply(400, "Já existe uma interrupção aberta neste porão");
    if (!knownCause(number(*body, "IDTIPOEVENTO")))
        return textReply(400, "Causa de interrupção não encontrada");
    if (!body->contains("DE") || !body->at("DE").is_string())
        return textReply(400, "Data de início inválida");
    // The number is taken after all checks, so a refused start uses none up. The body's keys are
    // in capitals but the stored ones in small letters, as openOn() and finish() look for them.
    Json fact{{"idfato", nextFact_++},
              {"idapontamento", record},
              {"idtipoevento", number(*body, "IDTIPOEVENTO")},
              {"de", body->at("DE")},
              {"observacao", body->value("OBSERVACAO", std::string())}};
    open_.push_back(fact);
    return jsonReply(201, fact);
}

fake::ScriptedReply LoadingInterruptionService::finish(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    const std::int64_t id = number(*body, "ID");
    // A finished stoppage is no longer in the list, so finishing it twice is refused.
    const auto fact
        = std::find_if(open_.begin(), open_.end(), [id](const Json &f) { return number(f, "idfato") == id; });
    if (fact == open_.end())
        return textReply(400, "Interrupção não encontrada ou já finalizada");
    // The end date is only required to be a text and is not stored. It is checked before the
    // erase, so a bad one leaves the stoppage open.
    if (!body->contains("PARA") || !body->at("PARA").is_string())
        return textReply(400, "Data de término inválida");
    open_.erase(fact);
    return jsonReply(200, Json{{"idfato", id}});
}

// The pointer leads into open_ and must not be kept past the next change to that list.
const Json *LoadingInterruptionService::openOn(std::int64_t idapontamento) const
{
    const auto fact = std::find_if(open_.begin(), open_.end(), [idapontamento](const Json &f) {
        return number(f, "idapontamento") == idapontamento;
    });
    return fact == open_.end() ? nullptr : &*fact;
}

bool LoadingInterruptionService::knownRecord(std::int64_t idapontamento) const
{
    return std::any_of(records_.begin(), records_.end(),
                       [idapontamento](const Json &r) { return number(r, "id") == idapontamento; });
}

bool LoadingInterruptionService::knownCause(std::int64_t id) const
{
    return std::any_of(causes_.begin(), causes_.end(), [id](const Json &c) { return number(c, "id") == id; });
}

} // namespace dromik::sandbox
