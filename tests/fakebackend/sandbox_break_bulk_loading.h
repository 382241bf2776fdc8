#pragma once

// Break-bulk loading in the sandbox: the loading operations with their cargo lines, the port registry, the
// yard blocks and sub-blocks that hold the cargo, the trucks scheduled for loading and the terminal's gates;
// a truck's gate-in and each loading change them for the life of the process. Not thread-safe: the sandbox
// serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <vector>

namespace dromik::sandbox {

class BreakBulkLoadingService
{
public:
    explicit BreakBulkLoadingService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply operations(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply ports(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply blocksOfProduct(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply subBlocks(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply trucks(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply gates(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply lastGateEvent(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply lastPassage(const Call &call) const;

    fake::ScriptedReply gateIn(const Call &call);
    fake::ScriptedReply load(const Call &call);

private:
    struct Passage {
        std::int64_t id = 0;
        std::int64_t idgate = 0;
    };

    [[nodiscard]] Json *cargoLine(std::int64_t idcarga);
    [[nodiscard]] Json *subBlock(std::int64_t id);
    [[nodiscard]] bool knows(const std::vector<Json> &records, std::int64_t id) const;
    [[nodiscard]] bool shipmentKnown(const std::string &remessa) const;

    Json operations_; // as the lookup sends them, each cargo line's saldo kept current
    Json ports_;
    std::vector<Json> blocks_; // {"produtos": [...], "bloco": {...}}
    std::vector<Json> subBlocks_; // {"idVao", "idproduto", "bloco": {...}}, each qtdunits kept current
    std::vector<Json> trucks_;
    std::vector<Json> gates_;
    std::map<std::int64_t, Passage> insideTerminal_; // by the truck's schedule id
    std::int64_t nextPassage_ = 9001;
};

} // namespace dromik::sandbox
