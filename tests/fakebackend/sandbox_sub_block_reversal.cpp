/*
 * Looks up bays and sub-bays by id, collects leftover units into a sub-bay, and answers the return
 * and reversal requests. The constructor flattens the bay tree into blocks_, and bays_ holds the
 * ids that are bays, which is how lookups and checks tell the two kinds apart. Only
 * collectLeftover changes state: it records the unit's code and raises the sub-bay's "saldosobra",
 * which subBayById then sends. The return and reversal methods check the body and answer without
 * changing a balance or an item.
 */
#include "sandbox_sub_block_reversal.h"

#include "sandbox_fields.h"

namespace dromik::sandbox {

SubBlockReversalService::SubBlockReversalService(const Seed &seed)
{
    for (const Json &bay : seed.bays)
        addBlock(bay, true);
    for (const Json &item : seed.sequenceLoading.value("itens", Json::array()))
        items_[number(item, "id")] = number(item, "quantidade");
}

void SubBlockReversalService::addBlock(const Json &block, bool bay)
{
    Json record = block;
    // Lookups send a block without its children. Only the copy loses them, so the recursion below
    // has to read them from block.
    record.erase("subbays");
    const std::int64_t id = number(record, "id");
    // A seeded balance is kept; otherwise it starts at 0, so that lookups send the field from the
    // start.
    if (!record.contains("saldosobra"))
        record["saldosobra"] = 0;
    // Bays and sub-bays of every level share this map, so their ids must differ: a later block
    // with the same id replaces the earlier record.
    blocks_[id] = record;
    if (bay)
        bays_.insert(id);
    for (const Json &child : block.value("subbays", Json::array()))
        addBlock(child, false);
}

fake::ScriptedReply SubBlockReversalService::byId(const Call &call, const char *key, bool bay) const
{
    std::int64_t id = 0;
    if (const auto refusal = numberParameter(call, key, id))
        return *refusal;
    const auto found = blocks_.find(id);
    // An id of the wrong kind is treated like an unknown one, so a sub-bay's id sent to bayById
    // gives an empty list with 200.
    if (found == blocks_.end() || bays_.contains(id) != bay)
        return jsonReply(200, Json::array());
    return jsonReply(200, Json::array({found->second}));
}

fake::ScriptedReply SubBlockReversalService::bayById(const Call &call) const
{
    return byId(call, "idBloco", true);
}

fake::ScriptedReply SubBlockReversalService::subBayById(const Call &call) const
{
    return byId(call, "idSubBloco", false);
}

// Accepts a sub-bay of any level and refuses a bay. Passing it guarantees that blocks_ has the id,
// which collectLeftover relies on for its at().
std::optional<fake::ScriptedReply> SubBlockReversalService::refuseSubBay(const Json &body) const
{
    const std::int64_t id = number(body, "idsubblocorecebimento");
    if (id == 0 || !blocks_.contains(id) || bays_.contains(id))
        return textReply(400, "SubVão não encontrado");
    return std::nullopt;
}

fake::ScriptedReply SubBlockReversalService::collectLeftover(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    if (const auto refusal = refuseSubBay(*body))
        return *refusal;
    const std::string codigo = text(*body, "codigobarraunit");
    if (codigo.empty())
        return textReply(400, "Unit não informada");
    // The insert is both the test and the record, so it comes after the other checks; earlier, a
    // refused call would use up the code. Codes are shared by all sub-bays: one collected in one
    // sub-bay is refused in another.
    if (!leftovers_.insert(codigo).second)
        return textReply(400, "Unit já coletada como sobra");
    Json &subBay = blocks_.at(number(*body, "idsubblocorecebimento"));
    subBay["saldosobra"] = number(subBay, "saldosobra") + 1;
    return textReply(200, "OK");
}

fake::ScriptedReply SubBlockReversalService::returnQuantity(const Call &call) const
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    const auto item = items_.find(number(*body, "IDITEMEMBARQUE"));
    if (item == items_.end())
        return textReply(400, "Item de embarque não encontrado");
    // The limit is the seeded quantity, which earlier returns do not lower: for an item of 10, a
    // return of 10 passes each time and 11 is refused.
    if (number(*body, "QUANTIDADE") > item->second)
        return textReply(400, "Quantidade maior que a da sequência");
    return textReply(200, "OK");
}

fake::ScriptedReply SubBlockReversalService::returnSequence(const Call &call) const
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    // The sub-bay is checked first, so a body with both ids unknown gets the sub-bay's refusal.
    if (const auto refusal = refuseSubBay(*body))
        return *refusal;
    if (!items_.contains(number(*body, "idsequencia")))
        return textReply(400, "Item de embarque não encontrado");
    return textReply(200, "OK");
}

fake::ScriptedReply SubBlockReversalService::reverseUnits(const Call &call) const
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    if (const auto refusal = refuseSubBay(*body))
        return *refusal;
    const auto units = body->find("units");
    if (units == body->end() || !units->is_array() || units->empty())
        return textReply(400, "Nenhuma unit informada");
    return textReply(200, "OK");
}

} // namespace dromik::sandbox
