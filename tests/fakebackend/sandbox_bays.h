#pragma once

// The bays and sub-bays of the sandbox's yard and the trips in operation, as the seed lists them. Read only.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <vector>

namespace dromik::sandbox {

// The sub-bays of the call's bay ("idVao") that hold cargo, of a break-bulk yard's sub-bay list.
[[nodiscard]] fake::ScriptedReply subBaysWithCargo(const Json &subBays, const Call &call);

class Bays
{
public:
    explicit Bays(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply bays(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply subBaysOfBay(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply subBaysOfSubBay(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply trips(const Call &call) const;

private:
    void addChildren(std::int64_t parent, const Json &block);
    [[nodiscard]] fake::ScriptedReply children(const Call &call, const char *key) const;

    Json bays_ = Json::array();
    std::map<std::int64_t, Json> children_; // a bay's or sub-bay's id → its sub-bays, as sent
    Json trips_ = Json::array();
};

} // namespace dromik::sandbox
