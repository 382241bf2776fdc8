#pragma once

// The gate in the sandbox: the schedules of the gate's own road vehicles, their passages through the gate
// (also as gate events of a plate at a geo-referenced gate), the drivers, and the gate-in and gate-out times
// recorded on an invoice, of which a trip takes its own once every invoice of it has one. Not thread-safe: the sandbox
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
    // The same for the break-bulk schedule lookup: no schedule for any other plate.
    [[nodiscard]] fake::ScriptedReply breakBulkSchedules(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply driverById(const Call &call) const;
    // A schedule's person, by the id in the path.
    [[nodiscard]] fake::ScriptedReply personById(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply passagesOfSchedule(const Call &call) const;
    fake::ScriptedReply addPassage(const Call &call);
    fake::ScriptedReply updatePassage(const Call &call);
    fake::ScriptedReply registerEntry(const Call &call);
    fake::ScriptedReply registerExit(const Call &call);
    // A gate-in (gateInOut 0) or gate-out (1) of a scheduled plate at a known gate (0: none), kept as the
    // schedule's passage.
    fake::ScriptedReply gateEvent(const Call &call);

    // An invoice as the lookups send it, with the gate times recorded here over the seed's.
    void withGateTimes(Json &invoice) const;
    // Whether a vehicle of the trip has a schedule.
    [[nodiscard]] bool hasSchedule(std::int64_t idviagem) const;
    // A trip as the trip list sends it, with the gate times its invoices all have.
    void withTripGateTimes(Json &trip) const;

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

    struct Refusal {
        std::string text;
        int times = 0; // refusals left
    };

    std::map<std::int64_t, Vehicle> vehicles_; // every invoice by id
    std::map<std::int64_t, std::pair<std::string, std::string>> tripTimes_; // gate-in and gate-out by trip
    std::map<std::string, Refusal> refusals_; // the invoice registrations refused, by plate
    std::set<std::int64_t> gates_; // the geo-referenced gates' ids
    std::set<std::string> plates_; // the gate's own vehicles, scheduled or not
    std::vector<Json> schedules_;
    std::vector<Json> drivers_;
    std::vector<Json> people_;
    std::vector<Json> passages_;
    std::int64_t nextPassage_ = 1;
};

} // namespace dromik::sandbox
