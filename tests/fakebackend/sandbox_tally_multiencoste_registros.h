#pragma once

// The multi-berth rail tally's stoppages and occurrences in the sandbox: a trip's open stoppage per reason,
// starting, completing and ending stoppages, the occurrence types and the occurrences registered. The reasons
// are the single-berth tally's; a trip must have started and, for an occurrence, be positioned. Seeded from
// the seed's "tallyMultiencosteRegistros" section; kept in memory. Not thread-safe: the sandbox serialises
// calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <vector>

namespace dromik::sandbox {

class TallyMultiencosteRecordService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit TallyMultiencosteRecordService(const Seed &seed);

    // The trip's stoppage of the reason still without an end, or an empty answer (204).
    [[nodiscard]] fake::ScriptedReply openStoppage(const Call &call) const;
    fake::ScriptedReply addStoppage(const Call &call);
    fake::ScriptedReply updateStoppage(const Call &call);
    [[nodiscard]] fake::ScriptedReply occurrenceTypes(const Call &call) const;
    fake::ScriptedReply addOccurrence(const Call &call);

private:
    std::vector<Json> stoppages_; // with "dtfim" "" while open
    std::vector<Json> occurrenceTypes_; // as the lookup sends them
    std::vector<Json> occurrences_;
};

} // namespace dromik::sandbox
