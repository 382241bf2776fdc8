#pragma once

// Sub-block reversal and leftover collection in the sandbox: every bay and sub-bay of the yard by its id,
// with the leftover balance a collection raises; the loading items a reversal may name; and the four
// requests, which the sandbox checks and answers "OK" or with a refusal. Not thread-safe: the sandbox
// serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace dromik::sandbox {

class SubBlockReversalService
{
public:
    explicit SubBlockReversalService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply bayById(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply subBayById(const Call &call) const;

    fake::ScriptedReply collectLeftover(const Call &call);
    [[nodiscard]] fake::ScriptedReply returnQuantity(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply returnSequence(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply reverseUnits(const Call &call) const;

private:
    void addBlock(const Json &block, bool bay);
    [[nodiscard]] fake::ScriptedReply byId(const Call &call, const char *key, bool bay) const;
    // A refusal when the body does not name a known sub-bay.
    [[nodiscard]] std::optional<fake::ScriptedReply> refuseSubBay(const Json &body) const;

    std::map<std::int64_t, Json> blocks_; // every bay and sub-bay as the by-id lookups send it
    std::set<std::int64_t> bays_; // which of them are bays
    std::map<std::int64_t, std::int64_t> items_; // loading item id → quantity
    std::set<std::string> leftovers_; // codes collected as leftover
};

} // namespace dromik::sandbox
