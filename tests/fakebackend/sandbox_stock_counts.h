#pragma once

// Stock counts in the sandbox: the products counted in a block and in a block section, each with the units
// the system holds, the sections of a block, and the counts, accepted with "OK" except for the products the
// seed refuses with its own text. Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <string>

namespace dromik::sandbox {

class StockCountService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit StockCountService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply productsOfBlock(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply sectionsOfBlock(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply productsOfSection(const Call &call) const;

    [[nodiscard]] fake::ScriptedReply count(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply countInSection(const Call &call) const;

private:
    [[nodiscard]] fake::ScriptedReply check(const Call &call, bool withSection) const;

    Json blockProducts_;
    Json sections_;
    Json sectionProducts_;
    std::map<std::int64_t, std::string> refused_; // a product id → the refusal text
};

} // namespace dromik::sandbox
