#pragma once

// The single-berth rail tally's stoppages in the sandbox: the reasons, a trip's latest stoppage, starting and
// ending one. Seeded from the seed's "tallyParalisacoes" section; kept in memory. Not thread-safe: the
// sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <vector>

namespace dromik::sandbox {

class TallyStoppageService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit TallyStoppageService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply reasons(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply latestStoppage(const Call &call) const;
    fake::ScriptedReply startStoppage(const Call &call);
    fake::ScriptedReply endStoppage(const Call &call);

private:
    std::vector<Json> reasons_; // as the lookup sends them
    std::vector<Json> stoppages_; // in the order started, with "dtfim" "" while open
};

} // namespace dromik::sandbox
