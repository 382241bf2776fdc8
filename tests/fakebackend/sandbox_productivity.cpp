/*
 * Adds the seeded train trips to another service's open-trip reply, answers the figures and crane
 * lookups by trip id, and applies unloading moves to the records in memory. A trip id selects one
 * figures record, and registerMove updates that same record, so a move shows in the next figures
 * reply. The cranes form a single list for all trips, so a stamp made through one trip is seen
 * through the others.
 */
#include "sandbox_productivity.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace dromik::sandbox {

namespace {

// The moves made are sent under the reports service's own spelling.
const char *const realizados = "pegaS_REALIZADOS";

} // namespace

ProductivityService::ProductivityService(const Seed &seed)
    : trips_(seedRecords(seed.productivity, "viagens", "id", "produtividade"))
    , figures_(seedRecords(seed.productivity, "figuras", "idviagem", "produtividade"))
    , cranes_(seedRecords(seed.productivity, "porticos", "id", "produtividade"))
{ }

fake::ScriptedReply ProductivityService::withTrainTrips(const fake::ScriptedReply &openTrips) const
{
    Json list = Json::parse(openTrips.body, nullptr, false);
    // A body that does not parse becomes a discarded value, which is not an array, so a failed or
    // unexpected reply goes back unchanged.
    if (openTrips.status != 200 || !list.is_array())
        return openTrips;
    for (const Json &trip : trips_)
        list.push_back(trip);
    return jsonReply(200, list);
}

const Json *ProductivityService::figuresOf(std::int64_t trip) const
{
    const auto it = std::find_if(figures_.begin(), figures_.end(),
                                 [trip](const Json &f) { return number(f, "idviagem") == trip; });
    return it == figures_.end() ? nullptr : &*it;
}

Json *ProductivityService::figuresOf(std::int64_t trip)
{
    // std::as_const picks the const overload; without it this function would call itself
    // endlessly.
    return const_cast<Json *>(std::as_const(*this).figuresOf(trip));
}

fake::ScriptedReply ProductivityService::figures(const Call &call) const
{
    std::int64_t trip = 0;
    if (const auto refusal = numberParameter(call, "idViagem", trip))
        return *refusal;
    const Json *found = figuresOf(trip);
    if (!found)
        return textReply(404, "Produtividade não encontrada");
    Json reply = *found;
    // The reply is a copy, so the stored record keeps the key figuresOf searches by.
    reply.erase("idviagem");
    return jsonReply(200, reply);
}

fake::ScriptedReply ProductivityService::cranes(const Call &call) const
{
    std::int64_t trip = 0;
    if (const auto refusal = numberParameter(call, "idViagem", trip))
        return *refusal;
    // Every trip with figures is worked by the terminal's gantry cranes.
    return jsonReply(200, figuresOf(trip) ? Json(cranes_) : Json::array());
}

bool ProductivityService::isMove(const Call &call)
{
    const std::optional<Json> move = call.soleRecord();
    return move && number(*move, "idequipamento") != 0;
}

fake::ScriptedReply ProductivityService::registerMove(const Call &call)
{
    const std::optional<Json> move = call.soleRecord();
    if (!move || text(*move, "dtfim").empty())
        return textReply(400, "Corpo inválido");
    Json *trip = figuresOf(number(*move, "idviagem"));
    if (!trip)
        return textReply(400, "Viagem sem produtividade");
    const auto crane = std::find_if(cranes_.begin(), cranes_.end(),
                                    [&](const Json &c) { return number(c, "id") == number(*move, "idequipamento"); });
    if (crane == cranes_.end())
        return textReply(400, "Pórtico não encontrado");
    const std::int64_t perWagon = number(*trip, "pegas");
    const std::int64_t made = number(*trip, realizados) + 1;
    // With 10 wagons and 4 moves per wagon, move 40 is accepted and move 41 refused. This is the
    // last check before the first write, so a refused move changes neither figures nor crane.
    if (made > number(*trip, "qtdvagoes") * perWagon)
        return textReply(400, "Todos os movimentos da viagem já foram registrados");
    (*trip)[realizados] = made;
    // Integer division counts whole wagons only: at 4 moves per wagon, 7 moves give 1 and the
    // eighth gives 2.
    if (perWagon > 0)
        (*trip)["descarregados"] = made / perWagon;
    (*crane)["dtultimoportico"] = text(*move, "dtfim");
    return textReply(200, "OK");
}

} // namespace dromik::sandbox
