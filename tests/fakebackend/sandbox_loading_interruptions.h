#pragma once

// Loading interruptions in the sandbox: the planner's trips in operation with their vessels, the loading
// records of their holds, the cause catalogue and the stoppages open on the holds. A started stoppage stays
// open and a finished one is gone for the life of the process. Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <vector>

namespace dromik::sandbox {

class LoadingInterruptionService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit LoadingInterruptionService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply causes(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply trips(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply vesselOfTrip(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply loadingRecord(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply openStoppage(const Call &call) const;

    fake::ScriptedReply start(const Call &call);
    fake::ScriptedReply finish(const Call &call);

private:
    [[nodiscard]] const Json *openOn(std::int64_t idapontamento) const;
    [[nodiscard]] bool knownRecord(std::int64_t idapontamento) const;
    [[nodiscard]] bool knownCause(std::int64_t id) const;

    Json causes_;
    Json trips_;
    std::vector<Json> vessels_; // {"idviagem", "navio"}
    std::vector<Json> records_; // {"id", "idviagem", "idporao"}
    std::vector<Json> open_; // as the open stoppage lookup sends them
    std::int64_t nextFact_ = 781;
};

} // namespace dromik::sandbox
