#pragma once

// The labour reports in the sandbox: report lines, each with the requesting and the providing unit's ids
// ("idua", "iduamaodeobra"); a line whose "dtfim" is "" is still pending. Read only.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

namespace dromik::sandbox {

class LabourReportsService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit LabourReportsService(const Seed &seed);

    // The lines started from dtInicial to dtFinal ("yyyy-MM-dd", both days included).
    [[nodiscard]] fake::ScriptedReply byRange(const Call &call) const;
    // The pending or the finished lines of the units asked (0: any unit).
    [[nodiscard]] fake::ScriptedReply pending(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply finished(const Call &call) const;

private:
    [[nodiscard]] fake::ScriptedReply byUnits(const Call &call, bool finishedOnes) const;

    Json lines_;
};

} // namespace dromik::sandbox
