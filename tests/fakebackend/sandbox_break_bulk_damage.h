#pragma once

// Break-bulk damage in the sandbox: the bays holding loose cargo, their sub-bays with product and balance,
// the damage bays and sub-bays that take a product, and the reports. An accepted report takes its quantity
// off the origin sub-bay's balance; a damage sub-bay the seed names refuses with its own text.
// Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <string>

namespace dromik::sandbox {

class BreakBulkDamageService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit BreakBulkDamageService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply bays(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply subBays(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply damageBays(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply damageSubBays(const Call &call) const;
    // Whether a damage bay of this section has this id (its sub-bays are asked on a path others share).
    [[nodiscard]] bool holdsDamageBay(std::int64_t id) const;

    fake::ScriptedReply report(const Call &call);

private:
    Json bays_;
    Json subBays_; // each with its "idbloco", "qtdcarga" and "produto"
    Json damageBays_; // each with the "produtos" it takes
    Json damageSubBays_; // each with its "idbloco" and "idproduto"
    std::map<std::int64_t, std::string> refused_; // a damage sub-bay → the refusal text
};

} // namespace dromik::sandbox
