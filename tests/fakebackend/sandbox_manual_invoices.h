#pragma once

// Manual-invoice returns in the sandbox: the open manual invoices of both lists (the plain one and the
// sub-bays'), the codes already collected for each, and the returns, which add their codes to the collected
// ones. An invoice whose collected codes reach its quantity waits for its gate-out from then on. Not
// thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dromik::sandbox {

class ManualInvoiceService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit ManualInvoiceService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply openInvoices(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply openSubBayInvoices(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply collectedUnits(const Call &call) const;

    fake::ScriptedReply returnUnits(const Call &call);
    fake::ScriptedReply returnSubBayUnits(const Call &call);

private:
    struct Invoice {
        Json item;
        bool subBay = false;
        std::vector<std::string> collected;
    };

    [[nodiscard]] fake::ScriptedReply list(bool subBay) const;
    fake::ScriptedReply returnOf(const Call &call, bool subBay);
    // The item as the lists send it now: its collected count and finished marker follow the returns.
    [[nodiscard]] static Json current(const Invoice &invoice);

    std::vector<Invoice> invoices_;
};

} // namespace dromik::sandbox
