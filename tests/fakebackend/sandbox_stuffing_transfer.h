#pragma once

// The partner withdrawal and the transfer into a stuffing lot in the sandbox: the stuffing block's lots, the
// units they take (each with its product, looked up by code) and the two writes. A withdrawn unit leaves its
// lot and cannot be withdrawn again; a transfer moves units into a lot with room enough. Seeded from the
// seed's "transferenciaEstufagem" section; kept in memory. Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dromik::sandbox {

class StuffingTransferService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit StuffingTransferService(const Seed &seed);

    [[nodiscard]] bool holdsUnit(const std::string &code) const { return units_.count(code) > 0; }
    // The product of one of its units, as the unit product lookup sends it.
    [[nodiscard]] fake::ScriptedReply unitProduct(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply lots(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply withdraw(const Call &call);
    [[nodiscard]] fake::ScriptedReply transfer(const Call &call);

private:
    struct Unit {
        std::int64_t idproduto = 0;
        std::int64_t idlote = 0; // 0: in no stuffing lot
        bool withdrawn = false;
    };

    // The codes of a write's body, or the refusal of the body or of a code.
    [[nodiscard]] std::optional<fake::ScriptedReply> codesOf(const Call &call, Json &body,
                                                             std::vector<std::string> &codes) const;
    [[nodiscard]] Json *lot(std::int64_t id);
    void leaveLot(Unit &unit);

    std::map<std::int64_t, Json> products_;
    std::vector<Json> lots_; // as the lot lookup sends them, "qtdunits" kept up to date
    std::map<std::string, Unit> units_;
};

} // namespace dromik::sandbox
