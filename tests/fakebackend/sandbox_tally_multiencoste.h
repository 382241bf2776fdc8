#pragma once

// The multi-berth rail tally in the sandbox: a trip's one positioning (looked up, created, updated), the
// people who may close the wagons, by responsible type, and the trip's berthings (listed, created, changed). The trips
// are the single-berth tally's; the crews a positioning names are the labour seed's. Seeded from the seed's
// "tallyMultiencoste" section; kept in memory. Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dromik::sandbox {

class TallyMultiencosteService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit TallyMultiencosteService(const Seed &seed);

    // The trip's positioning with its person and crew nested, or an empty answer when it has none.
    [[nodiscard]] fake::ScriptedReply positioningOfTrip(const Call &call) const;
    // The flat body of the screen: POST creates the trip's positioning, PUT updates the one of its "id".
    fake::ScriptedReply addPositioning(const Call &call);
    fake::ScriptedReply updatePositioning(const Call &call);
    [[nodiscard]] fake::ScriptedReply responsibles(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply berthingsOfTrip(const Call &call) const;
    // The screen's object: POST adds a berthing, PUT changes the one of its "id". Each wagon must be the
    // trip's and in no other berthing.
    fake::ScriptedReply addBerthing(const Call &call);
    fake::ScriptedReply updateBerthing(const Call &call);
    // Whether a berthing holds the wagon of this invoice (it is no longer free).
    [[nodiscard]] bool holdsInvoice(std::int64_t invoice) const;

private:
    std::vector<Json> positionings_; // as the lookup sends them
    std::vector<Json> responsibles_; // as the lookup sends them, with their "idtiporesponsavel"
    std::vector<Json> trips_; // the tally's
    std::vector<Json> teams_; // the labour seed's, {"id", "nome"}
    std::vector<Json> berthings_; // as the lookup sends them
    std::vector<Json> wagons_; // the tally's wagon invoices, with their "idviagem"

    // The positioning stored for a body, or the refusal of the body.
    [[nodiscard]] std::optional<Json> fromBody(const Json &body, std::string &refusal) const;
    // The berthing stored for a body, or the refusal of the body; `own` is the id of the berthing changed.
    [[nodiscard]] std::optional<Json> berthingFromBody(const Json &body, std::int64_t own, std::string &refusal) const;
};

} // namespace dromik::sandbox
