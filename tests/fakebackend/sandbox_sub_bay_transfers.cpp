/*
 * Moves units between sub-bays and answers which invoices a sub-bay holds and which destinations
 * an invoice has in a bay. A unit's idsubbloco is the only state that changes after construction.
 * The three transfers share move() and differ in the test that picks the units and in the text
 * sent when none is picked. invoicesOfSubBay works from the same units on each call, so a transfer
 * shows in its next answer, while the destinations stay as seeded.
 */
#include "sandbox_sub_bay_transfers.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <stdexcept>

namespace dromik::sandbox {

namespace {

// Being noreturn, it lets the constructor's checks read as guards: nothing after a failed one
// runs.
[[noreturn]] void invalid(const std::string &what)
{
    throw std::runtime_error("sandbox seed: sub-bay transfers: " + what);
}

} // namespace

SubBayTransferService::SubBayTransferService(const Seed &seed)
{
    const Json &section = seed.subBayTransfers;
    for (const Json &nota : section.value("notas", Json::array())) {
        if (!nota.is_object() || number(nota, "id") == 0)
            invalid("an invoice needs its \"id\"");
        invoices_.push_back(nota);
    }
    for (const Json &unit : section.value("units", Json::array())) {
        if (!unit.is_object() || !unit.contains("codigobarra") || number(unit, "idsubbloco") == 0)
            invalid("a unit needs its \"codigobarra\" and \"idsubbloco\"");
        // The values follow the field order of Unit. The last two are both integers, so swapping
        // them would still compile and would mix up invoices and sub-bays.
        units_.push_back(
            {unit.at("codigobarra").get<std::string>(), number(unit, "idnfxml"), number(unit, "idsubbloco")});
    }
    for (const Json &destino : section.value("destinosNF", Json::array())) {
        if (!destino.is_object() || !destino.contains("subbays") || !destino.at("subbays").is_array())
            invalid("a destination entry needs its \"subbays\"");
        destinations_.push_back({number(destino, "idnfxml"), number(destino, "idbloco"), destino.at("subbays")});
    }
}

fake::ScriptedReply SubBayTransferService::invoicesOfSubBay(const Call &call) const
{
    std::int64_t idsubbloco = 0;
    if (const auto refusal = numberParameter(call, "idsubbloco", idsubbloco))
        return *refusal;
    // The invoices with at least one unit in the sub-bay now.
    Json answer = Json::array();
    for (const Json &nota : invoices_) {
        const std::int64_t id = number(nota, "id");
        // Units are searched per invoice, so an invoice is listed once however many of its units
        // lie there, in seed order. A unit whose idnfxml matches no seeded invoice adds nothing to
        // the list.
        if (std::any_of(units_.begin(), units_.end(),
                        [&](const Unit &unit) { return unit.idnfxml == id && unit.idsubbloco == idsubbloco; }))
            answer.push_back(nota);
    }
    return jsonReply(200, answer);
}

fake::ScriptedReply SubBayTransferService::destinationsOfInvoice(const Call &call) const
{
    std::int64_t idbloco = 0;
    std::int64_t idnfxml = 0;
    if (const auto refusal = numberParameter(call, "idblocodestino", idbloco))
        return *refusal;
    if (const auto refusal = numberParameter(call, "idnfxml", idnfxml))
        return *refusal;
    // Bay and invoice must both match, and the first such entry wins. No match is an empty list
    // with 200, not an error.
    for (const Destinations &destino : destinations_)
        if (destino.idbloco == idbloco && destino.idnfxml == idnfxml)
            return jsonReply(200, destino.subbays);
    return jsonReply(200, Json::array());
}

// The body and destination are checked before any unit is touched, and each unit is tested once,
// before its own move. With A and B in sub-bay 5 and C in 7, a transfer of sub-bay 5 to 7 moves
// two units and answers OK; sent again, it finds 5 empty and answers 400 with the text in none.
template<class Pick> fake::ScriptedReply SubBayTransferService::move(const Call &call, Pick pick, const char *none)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    const std::int64_t destino = number(*body, "idsubblocodestino");
    if (destino == 0)
        return textReply(400, "SubVão de destino não informado");
    int moved = 0;
    for (Unit &unit : units_) {
        if (pick(*body, unit)) {
            unit.idsubbloco = destino;
            ++moved;
        }
    }
    return moved > 0 ? textReply(200, "OK") : textReply(400, none);
}

fake::ScriptedReply SubBayTransferService::transferSubBay(const Call &call)
{
    // Units are taken whatever their invoice.
    return move(
        call, [](const Json &body, const Unit &unit) { return unit.idsubbloco == number(body, "idsubblocoorigem"); },
        "Nenhuma unit no subvão de origem");
}

fake::ScriptedReply SubBayTransferService::transferUnit(const Call &call)
{
    return move(
        call,
        [](const Json &body, const Unit &unit) {
            // The code alone decides; the unit is taken from whichever sub-bay it lies in.
            return unit.codigobarra == body.value("codigobarraunit", std::string());
        },
        "Unit não encontrada");
}

fake::ScriptedReply SubBayTransferService::transferInvoice(const Call &call)
{
    return move(
        call,
        [](const Json &body, const Unit &unit) {
            // Both must match, so the invoice's units in other sub-bays stay, as do other
            // invoices' units in this one.
            return unit.idnfxml == number(body, "idnfxml") && unit.idsubbloco == number(body, "idsubblocoorigem");
        },
        "Nenhuma unit da nota no subvão de origem");
}

} // namespace dromik::sandbox
