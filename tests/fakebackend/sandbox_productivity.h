#pragma once

// The productivity panel in the sandbox: train trips with a goal, added to the open trips; the figures the
// reports service computes for such a trip; the trip's gantry cranes; and the unloading moves registered
// per crane, each counted in the trip's next figures and stamped on the crane as its last move. Seeded from
// the seed's "produtividade" section; kept in memory. Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <vector>

namespace dromik::sandbox {

class ProductivityService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit ProductivityService(const Seed &seed);

    // The open trips another service lists, followed by the train trips of the panel.
    [[nodiscard]] fake::ScriptedReply withTrainTrips(const fake::ScriptedReply &openTrips) const;
    [[nodiscard]] fake::ScriptedReply figures(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply cranes(const Call &call) const;
    // A discharge write that names a crane is one move of it.
    [[nodiscard]] static bool isMove(const Call &call);
    fake::ScriptedReply registerMove(const Call &call);

private:
    std::vector<Json> trips_; // as the trip lookup sends them
    std::vector<Json> figures_; // as the figures lookup sends them, with their "idviagem"
    std::vector<Json> cranes_; // as the crane lookup sends them

    [[nodiscard]] Json *figuresOf(std::int64_t trip);
    [[nodiscard]] const Json *figuresOf(std::int64_t trip) const;
};

} // namespace dromik::sandbox
