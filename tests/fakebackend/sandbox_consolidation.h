#pragma once

// The consolidation plan in the sandbox: its delivery lines, each line's container items, the confirmation of
// a wizard step (step 1 links or adds a container), the plain one-step consolidation of a container (no step,
// no item: a new item) and the approval of a container's stuffing with its photos. Seeded from
// the seed's "consolidacao" section; kept in memory.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <vector>

namespace dromik::sandbox {

class ConsolidationService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit ConsolidationService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply lines(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply items(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply item(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply confirm(const Call &call);
    [[nodiscard]] fake::ScriptedReply approve(const Call &call);

private:
    struct Item {
        std::int64_t line = 0;
        std::int64_t subBay = 0;
        Json record; // as the line's item list sends it, with the photos' texts "foto1" to "foto6"
    };

    [[nodiscard]] fake::ScriptedReply consolidate(const Json &body);
    [[nodiscard]] Item *find(std::int64_t id);
    [[nodiscard]] const Item *find(std::int64_t id) const;

    std::vector<Json> lines_;
    std::vector<Item> items_;
    std::int64_t nextId_ = 1;
};

} // namespace dromik::sandbox
