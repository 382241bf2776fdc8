#pragma once

// The loose-cargo weighing tickets in the sandbox: the schedules that went through the gate, searched by trip
// number and served a page at a time, and the ticket of each; a schedule without a ticket is answered 404.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <map>
#include <vector>

namespace dromik::sandbox {

class WeighingTicketService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit WeighingTicketService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply schedules(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply ticket(const Call &call) const;

private:
    std::vector<Json> schedules_; // as the paged list sends them
    std::map<std::int64_t, Json> tickets_; // schedule id → the ticket as sent
};

} // namespace dromik::sandbox
