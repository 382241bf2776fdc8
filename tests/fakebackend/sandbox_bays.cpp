/*
 * Flattens the seed's nested bays once, at construction, into a top-level list and a map from
 * block id to direct children, so later lookups only read prepared JSON. Bays and sub-bays share
 * that map, and both child lookups differ only in their query key.
 */
#include "sandbox_bays.h"

#include "sandbox_fields.h"

namespace dromik::sandbox {

fake::ScriptedReply subBaysWithCargo(const Json &subBays, const Call &call)
{
    std::int64_t bay = 0;
    if (const auto refusal = numberParameter(call, "idVao", bay))
        return *refusal;
    Json list = Json::array();
    // A sub-bay of the right bay with a quantity of exactly 0 is left out.
    for (const Json &sub : subBays)
        if (number(sub, "idbloco") == bay && number(sub, "qtdcarga") > 0)
            list.push_back(sub);
    return jsonReply(200, list);
}

namespace {

// A block as the bay lookups send it: the seed's record without its nested sub-bays.
Json record(const Json &block)
{
    Json out = block;
    out.erase("subbays");
    return out;
}

} // namespace

Bays::Bays(const Seed &seed)
    : trips_(Json(seed.trips))
{
    for (const Json &bay : seed.bays) {
        bays_.push_back(record(bay));
        addChildren(bay.at("id").get<std::int64_t>(), bay);
    }
}

// Depth first: if bay 1 holds 2 and 2 holds 3, the map ends as 1 to [2], 2 to [3] and 3 to []. An
// id met twice keeps the list stored last.
void Bays::addChildren(std::int64_t parent, const Json &block)
{
    Json list = Json::array();
    for (const Json &child : block.value("subbays", Json::array())) {
        list.push_back(record(child));
        addChildren(child.at("id").get<std::int64_t>(), child);
    }
    children_[parent] = std::move(list);
}

fake::ScriptedReply Bays::bays(const Call &call) const
{
    // Every operation type but loading (2) is the only one the client asks for.
    if (call.query("idTipoOperacao") != "2")
        return missingParameter("idTipoOperacao");
    return jsonReply(200, bays_);
}

fake::ScriptedReply Bays::children(const Call &call, const char *key) const
{
    const std::optional<std::string> text = call.query(key);
    const std::optional<std::int64_t> id = text ? decimalInteger(*text) : std::nullopt;
    if (!id)
        return missingParameter(key);
    // An unknown id gets the same empty 200 reply as a block without sub-bays; only an absent or
    // non-decimal id is refused.
    const auto found = children_.find(*id);
    return jsonReply(200, found == children_.end() ? Json::array() : found->second);
}

fake::ScriptedReply Bays::subBaysOfBay(const Call &call) const
{
    return children(call, "idBloco");
}

fake::ScriptedReply Bays::subBaysOfSubBay(const Call &call) const
{
    return children(call, "idSubBloco");
}

fake::ScriptedReply Bays::trips(const Call &) const
{
    return jsonReply(200, trips_);
}

} // namespace dromik::sandbox
