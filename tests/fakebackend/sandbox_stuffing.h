#pragma once

// Container stuffing in the sandbox: the bookings, their containers (booking items), the units stuffed into
// each, the validation of a unit read into a container, and the stuffing and un-stuffing, which replace or
// empty a container's list; the six container photos of a booking item, read and replaced (a container's
// "recusaFotos" refuses the save with that text). Seeded from the seed's "estufagem" section; kept in memory.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dromik::sandbox {

class StuffingService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit StuffingService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply bookings(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply containers(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply units(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply validate(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply stuff(const Call &call);
    [[nodiscard]] fake::ScriptedReply unstuff(const Call &call);
    [[nodiscard]] fake::ScriptedReply photos(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply savePhotos(const Call &call);

private:
    struct Container {
        std::string booking;
        Json item; // as the container list sends it
        std::vector<std::string> units;
        // Per slot (0 to 5), the key the photo is kept under and its text; the seed may use any of the
        // server's spellings.
        std::map<int, std::pair<std::string, std::string>> photos;
        std::string photoRefusal;
    };

    [[nodiscard]] Container *container(std::int64_t idBooking, std::int64_t idContainer);
    [[nodiscard]] const Container *item(std::int64_t id) const;
    [[nodiscard]] Container *item(std::int64_t id);

    std::vector<Json> bookings_;
    std::vector<Container> containers_;
    std::map<std::string, std::string> refused_; // code -> the validation's refusal
    std::map<std::string, std::string> refusedByN4_; // code -> the stuffing's refusal
};

} // namespace dromik::sandbox
