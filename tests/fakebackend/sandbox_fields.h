#pragma once

// Lenient reads of a seed's or a request's fields: a key that is missing, or holds another type, reads as 0
// or "". Then the lists the services keep: a seed section's list checked once, a record by its id, the next
// id to give.

#include "sandbox_seed.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace dromik::sandbox {

[[nodiscard]] inline std::int64_t number(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<std::int64_t>() : std::int64_t{0};
}

[[nodiscard]] inline std::string text(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The list under `key` of the seed section `where`, every entry with a number under `required`.
[[nodiscard]] inline std::vector<Json> seedRecords(const Json &section, const char *key, const char *required,
                                                   const char *where)
{
    std::vector<Json> out;
    for (const Json &record : section.value(key, Json::array())) {
        if (number(record, required) == 0)
            throw std::runtime_error(std::string("sandbox seed: ") + where + ": every entry of \"" + key
                                     + "\" needs its \"" + required + "\"");
        out.push_back(record);
    }
    return out;
}

[[nodiscard]] inline const Json *withId(const std::vector<Json> &records, std::int64_t id)
{
    const auto found
        = std::find_if(records.begin(), records.end(), [id](const Json &r) { return number(r, "id") == id; });
    return found == records.end() ? nullptr : &*found;
}

// One past the highest id of the list (1 for an empty one).
[[nodiscard]] inline std::int64_t nextId(const std::vector<Json> &records)
{
    std::int64_t id = 0;
    for (const Json &r : records)
        id = std::max(id, number(r, "id"));
    return id + 1;
}

} // namespace dromik::sandbox
