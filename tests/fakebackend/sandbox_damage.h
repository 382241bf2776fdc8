#pragma once

// Damage reports in the sandbox: the damage catalogues, the operation types, the trips begun and not
// finished, and the reports, accepted with "OK" except for the codes the seed refuses with its own text.
// Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <map>
#include <string>

namespace dromik::sandbox {

class DamageService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit DamageService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply damageTypes(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply nonConformities(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply parties(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply levels(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply operationTypes(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply trips(const Call &call) const;

    fake::ScriptedReply report(const Call &call);

private:
    [[nodiscard]] Json list(const char *key) const;

    Json section_;
    std::map<std::string, std::string> refused_; // a unit code → the refusal text
};

} // namespace dromik::sandbox
