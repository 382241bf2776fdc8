#pragma once

// Break-bulk import discharge in the sandbox: the planner's import voyages and their consignments, page by
// page; the invoice of a consignment (looked up by its id as the DANFE) with the units it already holds; the
// discharge of a quantity into a bay and sub-bay of the yard (the seed's "bays"), which the invoice then
// holds; and the registration of a consignment's discharge, which marks it "S".
// Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <vector>

namespace dromik::sandbox {

class ImportDischargeService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit ImportDischargeService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply voyages(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply consignments(const Call &call) const;
    // Whether the invoice lookup's DANFE is a consignment of this section that has an invoice.
    [[nodiscard]] bool holdsInvoice(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply invoice(const Call &call) const;
    fake::ScriptedReply discharge(const Call &call);
    fake::ScriptedReply registerDischarge(const Call &call);

private:
    [[nodiscard]] Json *consignment(std::int64_t id);
    [[nodiscard]] const Json *consignment(std::int64_t id) const;
    [[nodiscard]] std::int64_t consignmentOfDanfe(const Call &call) const;

    Json voyages_;
    Json consignments_; // each with its "idviagemimportacao"
    std::map<std::int64_t, std::int64_t> held_; // consignment id → units its invoice holds; no entry, no invoice
    std::vector<Json> bays_; // as seeded, with their nested "subbays"
};

} // namespace dromik::sandbox
