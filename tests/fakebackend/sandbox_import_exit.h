#pragma once

// Import exits in the sandbox: every manual invoice the import exit lists (import invoices inside the gate and
// a few it must leave out), the units listed for each, where each product is stocked (a bay and one of its
// first-level sub-bays), and the exit itself, which needs a known import invoice inside the gate and a sub-bay
// of the bay, at any depth, that stocks the invoice's product (itself or a sub-bay holding it). The bays and their
// nested sub-bays are the seed's "bays". Read only.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dromik::sandbox {

class ImportExitService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit ImportExitService(const Seed &seed);

    [[nodiscard]] bool holds(std::int64_t invoice) const;

    [[nodiscard]] fake::ScriptedReply invoices(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply units(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply baysWithProduct(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply subBaysWithProduct(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply exit(const Call &call) const;

private:
    struct Invoice {
        Json item;
        std::vector<std::string> units;
    };
    struct Stock {
        std::int64_t bay = 0;
        std::int64_t subBay = 0;
        std::int64_t product = 0;
    };

    [[nodiscard]] const Invoice *invoice(std::int64_t id) const;
    [[nodiscard]] const Json *bay(std::int64_t id) const;

    std::vector<Invoice> invoices_;
    std::vector<Stock> stock_;
    std::vector<Json> bays_; // as seeded, with their nested "subbays"
};

} // namespace dromik::sandbox
