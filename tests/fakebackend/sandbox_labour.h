#pragma once

// Labour in the sandbox: the workers found by R.E or CPF, the organisational units and the teams a request
// chooses from, and the requests, each of which puts its worker among the workers in use; a worker in use is
// corrected or removed, and the history of a range of days holds the earlier requests and those in use. Not
// thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>

namespace dromik::sandbox {

class LabourService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit LabourService(const Seed &seed);

    // The workers whose R.E or CPF starts with the text, blanks around it ignored.
    [[nodiscard]] fake::ScriptedReply workersByReOrCpf(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply units(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply teams(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply workersInUse(const Call &call) const;
    // "OK", or the refusal of an unknown worker or of one already in use.
    [[nodiscard]] fake::ScriptedReply request(const Call &call);
    // The new "startAt" and "endAt" of a worker in use.
    [[nodiscard]] fake::ScriptedReply update(const Call &call);
    [[nodiscard]] fake::ScriptedReply remove(const Call &call);
    // The requests whose start falls on a day from "dtInicial" to "dtFinal" (yyyy-MM-dd), both included.
    [[nodiscard]] fake::ScriptedReply byRange(const Call &call) const;

private:
    [[nodiscard]] Json::iterator inUseById(std::int64_t id);

    Json workers_;
    Json units_;
    Json teams_;
    Json inUse_;
    Json history_;
    std::int64_t nextId_ = 1;
};

} // namespace dromik::sandbox
