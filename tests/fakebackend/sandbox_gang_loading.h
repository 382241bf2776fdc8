#pragma once

// Gang loading in the sandbox: the gangs, and each gang's tasks in the order the planner gave them. A task
// stays active while one of its sequences (its own and, for a combined one, its partner) is not loaded, so
// the gang moves on to its next task once a loading fills them. A loading by gang loads by bay as the sub-bay
// loading does. Not thread-safe: the sandbox serialises calls.

#include "sandbox_call.h"
#include "sandbox_seed.h"
#include "sandbox_sequence_loading.h"
#include "sandbox_sub_bay_loading.h"

#include <cstdint>
#include <vector>

namespace dromik::sandbox {

class GangLoadingService
{
public:
    // Keeps references to the sequences and the sub-bay loading it loads through.
    GangLoadingService(const Seed &seed, const SequenceLoadingService &sequences, SubBayLoadingService &subBays);

    [[nodiscard]] fake::ScriptedReply gangs(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply activeTasks(const Call &call) const;
    fake::ScriptedReply loadByBay(const Call &call);

private:
    struct Task {
        Json record; // as the task lookup sends it
        std::vector<std::int64_t> itens; // the sequences it loads
    };

    const SequenceLoadingService &sequences_;
    SubBayLoadingService &subBays_;
    Json gangs_ = Json::array();
    std::vector<Task> tasks_;
};

} // namespace dromik::sandbox
