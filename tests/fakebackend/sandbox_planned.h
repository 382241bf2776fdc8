#pragma once

// Planned receiving in the sandbox: the customers, plates and planned invoices still to receive (paged as the
// service pages them), the bays, the sub-bay suggestions of an invoice, and the confirmation, which takes the
// invoice off the pending lists and fills the sub-bay. Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <set>
#include <vector>

namespace dromik::sandbox {

class PlannedReceiving
{
public:
    explicit PlannedReceiving(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply clientes(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply placas(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply notas(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply sugestoes(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply bays(const Call &call) const;
    fake::ScriptedReply confirmar(const Call &call);

private:
    [[nodiscard]] std::vector<const Json *> pendentes(std::int64_t idcliente) const;

    Json clientes_;
    Json notas_;
    Json blocos_;
    Json sugestoes_; // their "ocupado" grows with each confirmation
    std::set<std::int64_t> recebidas_;
};

} // namespace dromik::sandbox
