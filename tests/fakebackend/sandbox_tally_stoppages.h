#pragma once

// The stoppages in the sandbox, of the single-berth rail tally and of the stoppage screen of road and other
// trips: the reasons (the tally's and the operational ones), a trip's latest stoppage, a vehicle's open
// operational stoppages, starting, editing and ending one. Seeded from the seed's "tallyParalisacoes" and
// "paralisacoesOperacionais" sections; kept in memory. Not thread-safe: the sandbox serialises calls.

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
    // Ends a stoppage, or, without an end, moves an open one's start.
    fake::ScriptedReply endStoppage(const Call &call);

    [[nodiscard]] fake::ScriptedReply operationalReasons(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply openOperationalStoppages(const Call &call) const;
    // A stoppage of one vehicle with its responsible; others of the trip may be open at the same time.
    fake::ScriptedReply startSimultaneous(const Call &call);

private:
    std::vector<Json> reasons_; // as the lookup sends them
    std::vector<Json> operationalReasons_;
    std::vector<Json> responsibles_; // of stoppages (type 1)
    std::vector<Json> invoices_; // the vehicles' plates
    std::vector<Json> stoppages_; // in the order started, with "dtfim" "" while open
};

} // namespace dromik::sandbox
