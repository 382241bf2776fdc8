#pragma once

// The gate in the sandbox: the schedules of the gate's own road vehicles, their passages through the gate,
// the drivers, and the gate-in and gate-out times recorded on an invoice. Not thread-safe: the sandbox
// serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dromik::sandbox {

class GateService
{
public:
    explicit GateService(const Seed &seed);

    // The schedules of a plate and invoice key when the plate is one of the gate's vehicles; nullopt for any
    // other plate, which the receiving service answers.
    [[nodiscard]] std::optional<fake::ScriptedReply> schedules(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply driverById(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply passagesOfSchedule(const Call &call) const;
    fake::ScriptedReply addPassage(const Call &call);
    fake::ScriptedReply updatePassage(const Call &call);
    fake::ScriptedReply registerEntry(const Call &call);
    fake::ScriptedReply registerExit(const Call &call);

    // An invoice as the lookups send it, with the gate times recorded here over the seed's.
    void withGateTimes(Json &invoice) const;

private:
    struct Vehicle {
        std::int64_t idviagem = 0;
        std::string placa; // the first plate given: wagon, tractor, trailers
        std::string danfe;
        std::string entrada; // "" until recorded here
        std::string saida;
    };

    fake::ScriptedReply registerTime(const Call &call, bool entry);
    // The passage in a body of one record in a list, as the gate sends it.
    [[nodiscard]] static std::optional<Json> passageIn(const Call &call);

    std::map<std::int64_t, Vehicle> vehicles_; // every invoice by id
    std::set<std::string> plates_; // the gate's own vehicles, scheduled or not
    std::vector<Json> schedules_;
    std::vector<Json> drivers_;
    std::vector<Json> passages_;
    std::int64_t nextPassage_ = 1;
};

} // namespace dromik::sandbox
