#pragma once

// Break-bulk returns and movements in the sandbox: a loading operation whose cargo lines were loaded, and
// bays whose sub-bays each hold one product. A return takes its quantity off the line's loaded quantity and
// puts it into the sub-bay; a movement takes it from one sub-bay into another of the same product.
// Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>

namespace dromik::sandbox {

class BreakBulkMovesService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit BreakBulkMovesService(const Seed &seed);

    // What this section adds to lists that other screens' sections answer too.
    [[nodiscard]] const Json &operations() const { return operations_; }
    [[nodiscard]] Json baysOfProduct(const Call &call) const;
    [[nodiscard]] Json baysWithCargo() const;
    [[nodiscard]] bool holdsBay(std::int64_t id) const;

    // The sub-bays of one of its bays: those holding cargo, and those of a product.
    [[nodiscard]] fake::ScriptedReply subBaysWithCargo(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply subBaysOfProduct(const Call &call) const;

    fake::ScriptedReply giveBack(const Call &call);
    fake::ScriptedReply move(const Call &call);

private:
    [[nodiscard]] Json *subBay(std::int64_t id);
    [[nodiscard]] Json *cargoLine(std::int64_t id);

    Json operations_;
    Json bays_; // each with the "produtos" its sub-bays take
    Json subBays_; // each with its "idbloco", "qtdcarga" and "produto"
};

// A list answered by another section with this section's entries after its own.
[[nodiscard]] fake::ScriptedReply withEntries(fake::ScriptedReply reply, const Json &entries);

} // namespace dromik::sandbox
