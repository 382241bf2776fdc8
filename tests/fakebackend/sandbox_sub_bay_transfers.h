#pragma once

// Transfers between sub-bays in the sandbox: which unit lies in which sub-bay (and of which invoice), the
// invoices a sub-bay holds, the destination sub-bays offered for an invoice in a bay, and the three
// transfers, which move units from sub-bay to sub-bay. Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dromik::sandbox {

class SubBayTransferService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit SubBayTransferService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply invoicesOfSubBay(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply destinationsOfInvoice(const Call &call) const;

    fake::ScriptedReply transferSubBay(const Call &call);
    fake::ScriptedReply transferUnit(const Call &call);
    fake::ScriptedReply transferInvoice(const Call &call);

private:
    struct Unit {
        std::string codigobarra;
        std::int64_t idnfxml = 0;
        std::int64_t idsubbloco = 0;
    };
    struct Destinations {
        std::int64_t idnfxml = 0;
        std::int64_t idbloco = 0;
        Json subbays;
    };

    // Moves every unit `pick` takes to the body's destination sub-bay; "OK", or the refusal when none moves.
    template<class Pick> fake::ScriptedReply move(const Call &call, Pick pick, const char *none);

    std::vector<Unit> units_;
    std::vector<Json> invoices_; // as the invoice lists send them
    std::vector<Destinations> destinations_;
};

} // namespace dromik::sandbox
