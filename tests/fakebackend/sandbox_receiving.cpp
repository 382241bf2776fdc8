/*
 * Builds the receiving state from the seed, receives units into lots or undoes that, and supplies
 * the finders and the receive step that other handlers share. A unit is received exactly while its
 * recebidaEm is not empty, and the occupancy of a lot is counted from the units on demand, so no
 * separate counter has to be kept in step. Each write makes its checks first and changes units
 * only once they have passed.
 */
#include "sandbox_receiving.h"

#include "sandbox_token.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace dromik::sandbox {

namespace {

// A body's id field; 0, which names nothing, when it is missing or not an integer.
std::int64_t idIn(const Json &body, const char *key)
{
    const auto it = body.find(key);
    return it != body.end() && it->is_number_integer() ? it->get<std::int64_t>() : std::int64_t{0};
}

} // namespace

ReceivingService::ReceivingService(const Seed &seed, const Lots &lots)
    : lots_(lots)
    , invoices_(seed.invoices)
    , products_(seed.products)
    , blocks_(seed.blocks)
{
    // Seeded receipts start with block and lot 0, so unitsInLot finds them under lot 0 and no
    // other.
    for (const SeedUnit &unit : seed.units)
        // A unit the seed gives an update time was received then.
        units_.push_back({unit, unit.record.at("status").get<std::string>(), 0, 0, unit.record.value("dtupd", ""),
                          unit.record.value("userupd", "")});
    for (const Json &block : seed.blocosDestino) {
        // A block without the flag is not a heap area.
        if (block.value("isheaparea", std::int64_t{0}) == 1)
            heapAreas_.insert(block.at("id").get<std::int64_t>());
    }
    // The rail tally's discharges under way.
    for (const Json &discharge : seed.tally.value("descargas", Json::array()))
        trips_[discharge.at("idviagem").get<std::int64_t>()].descargas.push_back(discharge);
}

fake::ScriptedReply ReceivingService::coletarUnit(const Call &call)
{
    const std::optional<std::string> coletada = call.query("coletada");
    // A missing parameter differs from both letters, so it is refused here too.
    if (coletada != "S" && coletada != "N")
        return textReply(400, "Parâmetro coletada inválido");
    const std::optional<Json> object = call.object();
    if (!object || !object->contains("codigobarraunit") || !object->at("codigobarraunit").is_string()
        || !object->contains("idnfxml") || !object->at("idnfxml").is_number_integer())
        return badBody();
    const Json &body = *object;

    UnitState *found = unit(body.at("codigobarraunit").get<std::string>());
    if (!found)
        return textReply(400, "Unit não encontrada");
    if (found->seed.idnfxml != body.at("idnfxml").get<std::int64_t>())
        return textReply(400, "Unit não pertence à nota");
    if (!found->recebidaEm.empty())
        return textReply(400, "Unit já recebida");
    // A missing or malformed lot id becomes 0 and is left to the lot check, which gets the current
    // count from here because Lots does not see the units.
    const std::int64_t lot = idIn(body, "idloterecebimento");
    if (const auto refusal = lots_.refusal(lot, unitsInLot(lot), 1))
        return textReply(400, *refusal);
    receive(*found, body);
    return textReply(200, "OK");
}

fake::ScriptedReply ReceivingService::coletarUnitsMassa(const Call &call)
{
    const std::optional<Json> object = call.object();
    if (!object || !object->contains("idnfxml") || !object->at("idnfxml").is_number_integer())
        return badBody();
    const Json &body = *object;
    const std::int64_t id = body.at("idnfxml").get<std::int64_t>();
    // Checked apart so that an unknown invoice gets its own message; a known invoice without units
    // ends in the zero-count refusal below.
    if (!invoice(id))
        return textReply(400, "Nota não encontrada");
    const auto pending
        = [&](const UnitState &candidate) { return candidate.seed.idnfxml == id && candidate.recebidaEm.empty(); };
    const std::int64_t count = std::count_if(units_.begin(), units_.end(), pending);
    if (count == 0)
        return textReply(400, "Todas as units da nota já foram recebidas");
    // All or nothing: a lot without room for every pending unit takes none of them.
    const std::int64_t lot = idIn(body, "idloterecebimento");
    if (const auto refusal = lots_.refusal(lot, unitsInLot(lot), count))
        return textReply(400, *refusal);
    for (UnitState &candidate : units_) {
        if (pending(candidate))
            receive(candidate, body);
    }
    return textReply(200, "OK");
}

// Puts the unit back to its seeded status and empties block, lot, time and user, even when the
// receipt came from the seed. The unit stops counting in its lot at once.
fake::ScriptedReply ReceivingService::limparUnitArmazenada(const Call &call)
{
    const std::optional<std::string> code = call.query("codigoBarraUnit");
    if (!code)
        return textReply(400, "Parâmetro codigoBarraUnit obrigatório");
    UnitState *found = unit(*code);
    if (!found)
        return textReply(400, "Unit não encontrada");
    if (found->recebidaEm.empty())
        return textReply(400, "Unit não está armazenada");
    *found = {found->seed, found->seed.record.at("status").get<std::string>(), 0, 0, {}, {}};
    return textReply(200, "OK");
}

// A unit has a single lot field, so it counts in its latest lot only. The received test matters
// because units not yet received also hold lot 0.
std::int64_t ReceivingService::unitsInLot(std::int64_t idlote) const
{
    return std::count_if(units_.begin(), units_.end(), [&](const UnitState &candidate) {
        return !candidate.recebidaEm.empty() && candidate.idloterecebimento == idlote;
    });
}

// The pointer leads into invoices_ and holds only while that vector is not resized.
const SeedInvoice *ReceivingService::invoice(std::int64_t id) const
{
    const auto it = std::find_if(invoices_.begin(), invoices_.end(),
                                 [&](const SeedInvoice &candidate) { return candidate.id == id; });
    return it == invoices_.end() ? nullptr : &*it;
}

// Codes must match exactly, letter case included; with duplicates the first unit wins.
const ReceivingService::UnitState *ReceivingService::unit(std::string_view codigobarra) const
{
    const auto it = std::find_if(units_.begin(), units_.end(),
                                 [&](const UnitState &candidate) { return candidate.seed.codigobarra == codigobarra; });
    return it == units_.end() ? nullptr : &*it;
}

ReceivingService::UnitState *ReceivingService::unit(std::string_view codigobarra)
{
    // std::as_const selects the const overload, which does the search; the const can be cast away
    // because this overload is reached only on a non-const service.
    return const_cast<UnitState *>(std::as_const(*this).unit(codigobarra));
}

// Makes no checks: callers must already have refused received units and full lots. Setting the
// time is what marks the unit as received. A body without a lot, as a sub-bay receipt may send,
// leaves lot 0.
void ReceivingService::receive(UnitState &unit, const Json &body)
{
    unit.status = "ARMAZENADA";
    unit.idblocorecebimento = idIn(body, "idblocorecebimento");
    unit.idloterecebimento = idIn(body, "idloterecebimento");
    unit.recebidaEm = isoTime(std::chrono::system_clock::now());
    // A missing or non-string user clears the previous one instead of keeping it.
    const auto usuario = body.find("usuario");
    unit.usuario = usuario != body.end() && usuario->is_string() ? usuario->get<std::string>() : std::string();
}

} // namespace dromik::sandbox
