/*
 * Answers the requests of the rail tally from JSON records copied out of the seed at construction
 * and changed in memory by the write calls, so later lookups see earlier writes. A handler that
 * needs a query parameter or a body reads it first and returns the refusal at once when that
 * fails, before it touches a record. Positionings are only appended, so their order is the history
 * that the latest lookup reads from the back. Berthings keep wagon invoice ids rather than wagons;
 * their trip and the full wagon records are joined in from wagons_. Which wagons count as free
 * depends on berthings_ and on the callback given to setHeldElsewhere.
 */
#include "sandbox_tally.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace dromik::sandbox {

// Positionings are read with "idviagem" as their key field because they are looked up by trip and
// addPositioning gives them no id. The two plain lists fall back to empty arrays when the seed
// leaves them out.
TallyService::TallyService(const Seed &seed)
    : trips_(seedRecords(seed.tally, "viagens", "id", "tally"))
    , positionings_(seedRecords(seed.tally, "posicionamentos", "idviagem", "tally"))
    , wagons_(seedRecords(seed.tally, "vagoes", "id", "tally"))
    , berthings_(seedRecords(seed.tally, "encostes", "id", "tally"))
    , auxiliaries_(seed.tally.value("auxiliares", Json::array()))
    , groupUsers_(seed.tally.value("usuariosGrupo", Json::array()))
{
    // Throwing from the constructor means that no service exists with a half-checked seed.
    for (const Json &name : auxiliaries_) {
        if (!name.is_string())
            throw std::runtime_error("sandbox seed: tally: \"auxiliares\" holds names only");
    }
    for (const Json &user : groupUsers_) {
        if (text(user, "usuario").empty())
            throw std::runtime_error("sandbox seed: tally: every entry of \"usuariosGrupo\" needs its \"usuario\"");
    }
}

fake::ScriptedReply TallyService::tripsOfMode(const Call &call) const
{
    std::int64_t mode = 0;
    if (const auto refusal = numberParameter(call, "idmodal", mode))
        return *refusal;
    // It starts as an array, not a default Json, so a mode without trips is answered with []
    // rather than null.
    Json list = Json::array();
    for (const Json &trip : trips_) {
        if (number(trip, "idmodal") == mode)
            list.push_back(trip);
    }
    return jsonReply(200, list);
}

fake::ScriptedReply TallyService::latestPositioning(const Call &call) const
{
    std::int64_t trip = 0;
    if (const auto refusal = numberParameter(call, "id", trip))
        return *refusal;
    // The search runs backwards, so the positioning recorded last wins; its date is not compared.
    // With records for trips 7, 8 and 7, a request for trip 7 gets the third one.
    const auto latest = std::find_if(positionings_.rbegin(), positionings_.rend(),
                                     [trip](const Json &p) { return number(p, "idviagem") == trip; });
    if (latest == positionings_.rend())
        return textReply(404, "Posicionamento não encontrado");
    return jsonReply(200, *latest);
}

fake::ScriptedReply TallyService::freeWagons(const Call &call) const
{
    std::int64_t trip = 0;
    if (const auto refusal = numberParameter(call, "idviagem", trip))
        return *refusal;
    // An invoice is berthed when a berthing lists its id. Ids are compared as JSON values, so the
    // entries must be numbers to match.
    const auto berthed = [this](std::int64_t invoice) {
        return std::any_of(berthings_.begin(), berthings_.end(), [invoice](const Json &b) {
            // value() returns a copy, held in a local so that begin() and end() below belong to
            // the same array.
            const Json ids = b.value("idnotaplacavagao", Json::array());
            return std::find(ids.begin(), ids.end(), Json(invoice)) != ids.end();
        });
    };
    Json list = Json::array();
    for (const Json &wagon : wagons_) {
        const std::int64_t invoice = number(wagon, "id");
        // The callback is tested before it is called because calling an empty std::function
        // throws; without one, only this tally's own berthings take wagons away.
        if (number(wagon, "idviagem") == trip && !berthed(invoice) && !(heldElsewhere_ && heldElsewhere_(invoice)))
            list.push_back(wagon);
    }
    return jsonReply(200, list);
}

fake::ScriptedReply TallyService::addPositioning(const Call &call)
{
    const std::optional<Json> positioning = call.soleRecord();
    if (!positioning || text(*positioning, "dtposicionamento").empty())
        return badBody();
    const std::int64_t trip = number(*positioning, "idviagem");
    // The trip must be known before the positioning is kept.
    if (std::none_of(trips_.begin(), trips_.end(), [trip](const Json &t) { return number(t, "id") == trip; }))
        return textReply(400, "Viagem não encontrada");
    // The body is stored as it came. Its place at the end makes it the one latestPositioning
    // answers for the trip from now on.
    positionings_.push_back(*positioning);
    return textReply(200, "OK");
}

fake::ScriptedReply TallyService::updateOperation(const Call &call)
{
    const std::optional<Json> update = call.soleRecord();
    if (!update)
        return badBody();
    const auto trip = std::find_if(trips_.begin(), trips_.end(),
                                   [id = number(*update, "id")](const Json &t) { return number(t, "id") == id; });
    if (trip == trips_.end())
        return textReply(400, "Viagem não encontrada");
    // Only dates that were sent and are not empty are written, so starting and ending the
    // operation can be separate requests. A body with just "dtfinaloperacao" leaves the recorded
    // start as it was, and an empty text cannot clear a date.
    for (const char *key : {"dtiniciooperacao", "dtfinaloperacao"}) {
        if (!text(*update, key).empty())
            (*trip)[key] = text(*update, key);
    }
    return textReply(200, "OK");
}

fake::ScriptedReply TallyService::addBerthing(const Call &call)
{
    std::optional<Json> berthing = call.soleRecord();
    // A missing list falls back to null and is refused, while an empty array passes.
    if (!berthing || !berthing->value("idnotaplacavagao", Json()).is_array())
        return badBody();
    berthing->erase("notasvagoes");
    // Stored and answered as the service does: the whole berthing, open, its counts 0 until the berthing form
    // fills them, not the body that opened it.
    Json saved = {{"id", nextId(berthings_)},
                  {"dtinicio", nullptr},
                  {"dtfim", nullptr},
                  {"qtdauxiliar", 0},
                  {"qtdmaQ16T", 0},
                  {"qtdmaQ09T", 0},
                  {"vistoriador", nullptr},
                  {"respfechamentovagoes", nullptr},
                  {"usuario", nullptr},
                  {"idequipe", 0},
                  {"ultimoencoste", 0},
                  {"seqencoste", 0},
                  {"idnotaplacavagao", Json::array()}};
    // The loop walks the keys of the saved record, not those of the body, so unknown keys are
    // dropped and "id" stays the one assigned here. For example, {"idnotaplacavagao": [31],
    // "seqencoste": 2, "x": 1} keeps the list and the 2, drops "x" and leaves the other defaults.
    for (auto &[key, value] : saved.items()) {
        if (key != "id" && berthing->contains(key))
            value = berthing->at(key);
    }
    // "idviagem" is not among the keys copied above, so the trip comes from the first wagon. This
    // has to follow the loop, which fills in the invoice ids it depends on.
    saved["idviagem"] = tripOfBerthing(saved);
    berthings_.push_back(saved);
    return jsonReply(200, saved);
}

// The trip already on the berthing wins; otherwise the first invoice decides. With ids [31, 32]
// and wagon 31 on trip 7 the result is 7, and wagon 32 is not consulted. The result is 0 when the
// list is empty or its first id is no known wagon.
std::int64_t TallyService::tripOfBerthing(const Json &berthing) const
{
    if (const std::int64_t trip = number(berthing, "idviagem"); trip != 0)
        return trip;
    const Json ids = berthing.value("idnotaplacavagao", Json::array());
    for (const Json &wagon : wagons_) {
        if (!ids.empty() && ids.front() == wagon.value("id", Json()))
            return number(wagon, "idviagem");
    }
    return 0;
}

fake::ScriptedReply TallyService::tripById(const Call &call) const
{
    Json list = Json::array();
    for (const Json &trip : trips_) {
        // The id is optional and is tested before it is read. Without one, or with an unknown one,
        // the answer is an empty list with 200, not a 404.
        if (call.id && number(trip, "id") == *call.id)
            list.push_back(trip);
    }
    return jsonReply(200, list);
}

fake::ScriptedReply TallyService::berthingsOfTrip(const Call &call) const
{
    std::int64_t trip = 0;
    if (const auto refusal = numberParameter(call, "idviagem", trip))
        return *refusal;
    Json list = Json::array();
    // Taken by value on purpose: "notasvagoes" is added to the copy for the answer and does not
    // end up in the stored berthing.
    for (Json berthing : berthings_) {
        if (tripOfBerthing(berthing) != trip)
            continue;
        // The lookup sends the berthing's wagon invoices whole.
        Json notes = Json::array();
        // The wagons come out in the order of the berthing's ids, and an id without a wagon record
        // adds nothing.
        for (const Json &id : berthing.value("idnotaplacavagao", Json::array())) {
            for (const Json &wagon : wagons_) {
                if (wagon.value("id", Json()) == id)
                    notes.push_back(wagon);
            }
        }
        berthing["notasvagoes"] = notes;
        list.push_back(berthing);
    }
    return jsonReply(200, list);
}

fake::ScriptedReply TallyService::updateBerthing(const Call &call)
{
    const std::optional<Json> update = call.soleRecord();
    if (!update)
        return badBody();
    const auto berthing = std::find_if(berthings_.begin(), berthings_.end(),
                                       [id = number(*update, "id")](const Json &b) { return number(b, "id") == id; });
    if (berthing == berthings_.end())
        return textReply(400, "Encoste não encontrado");
    // This is a merge: keys that were not sent keep their values, and a null that was sent
    // overwrites. "notasvagoes" is skipped because berthingsOfTrip builds it for each answer, and
    // "idviagem" because an update may not move a berthing to another trip.
    for (const auto &[key, value] : update->items()) {
        if (key != "notasvagoes" && key != "idviagem")
            (*berthing)[key] = value;
    }
    return textReply(200, "OK");
}

fake::ScriptedReply TallyService::auxiliaries(const Call &) const
{
    return jsonReply(200, auxiliaries_);
}

fake::ScriptedReply TallyService::groupUsers(const Call &) const
{
    return jsonReply(200, groupUsers_);
}

} // namespace dromik::sandbox
