#pragma once

// The single-berth rail tally in the sandbox: the trips of a transport mode, the latest positioning of a
// trip, the invoices of its wagons still without a berthing, and the writes of the positioning: a
// positioning, the start of the trip's operation and a new berthing; a trip by id, its berthings and the
// closing or update of one; the auxiliaries' names and the group's users who close a berthing's wagons. Seeded from the
// seed's "tally" section; kept in memory. Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace dromik::sandbox {

class TallyService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit TallyService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply tripsOfMode(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply latestPositioning(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply freeWagons(const Call &call) const;
    fake::ScriptedReply addPositioning(const Call &call);
    fake::ScriptedReply updateOperation(const Call &call);
    fake::ScriptedReply addBerthing(const Call &call);
    [[nodiscard]] fake::ScriptedReply tripById(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply berthingsOfTrip(const Call &call) const;
    fake::ScriptedReply updateBerthing(const Call &call);
    // The names and the group's users a berthing's wagons may be closed by.
    [[nodiscard]] fake::ScriptedReply auxiliaries(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply groupUsers(const Call &call) const;
    // Wagons held elsewhere (the multi-berth berthings) are no longer free either.
    void setHeldElsewhere(std::function<bool(std::int64_t invoice)> held) { heldElsewhere_ = std::move(held); }

private:
    std::vector<Json> trips_; // as the trip lookup sends them, with their "idmodal"
    std::vector<Json> positionings_; // in the order recorded
    std::vector<Json> wagons_; // wagon invoices as the lookup sends them, with their "idviagem"
    std::vector<Json> berthings_; // as sent, with the "idviagem" of their first wagon
    Json auxiliaries_; // names, as the lookup sends them
    Json groupUsers_; // as the lookup sends them
    std::function<bool(std::int64_t)> heldElsewhere_;

    [[nodiscard]] std::int64_t tripOfBerthing(const Json &berthing) const;
};

} // namespace dromik::sandbox
