#pragma once

// Lenient reads of a seed's or a request's fields: a key that is missing, or holds another type, reads as 0
// or "".

#include "sandbox_seed.h"

#include <cstdint>
#include <string>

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

} // namespace dromik::sandbox
