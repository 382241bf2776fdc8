/*
 * Finds storage lots by id and works out their fill from the seed's count plus the received units
 * that callers pass in, without ever changing the stored lots.
 */
#include "sandbox_lots.h"

#include <algorithm>

namespace dromik::sandbox {

namespace {

std::int64_t number(const Json &lot, const char *key)
{
    return lot.value(key, std::int64_t{0});
}

} // namespace

Lots::Lots(const Seed &seed)
    : lots_(seed.lots)
{ }

const Json *Lots::find(std::int64_t id) const
{
    const auto it = std::find_if(lots_.begin(), lots_.end(),
                                 [&](const Json &candidate) { return number(candidate, "id") == id; });
    return it == lots_.end() ? nullptr : &*it;
}

Json Lots::lote(const Json &lot, std::int64_t received)
{
    // Works on a copy; adding to the stored lot would count the same units again on the next call.
    Json record = lot;
    record["qtdunits"] = number(lot, "qtdunits") + received;
    return record;
}

std::optional<std::string> Lots::refusal(std::int64_t id, std::int64_t received, std::int64_t incoming) const
{
    const Json *lot = find(id);
    if (!lot)
        return "Lote não encontrado";
    // With 10 positions, 6 seeded units and 3 received, 1 is free: one more unit fits, two are
    // refused.
    const std::int64_t free = number(*lot, "qtdposicoes") - number(*lot, "qtdunits") - received;
    if (free <= 0)
        return "Lote cheio";
    if (incoming > free)
        return "Lote com apenas " + std::to_string(free) + (free == 1 ? " posição livre" : " posições livres");
    return std::nullopt;
}

} // namespace dromik::sandbox
