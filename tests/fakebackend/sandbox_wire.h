#pragma once

// Wire records written from a table of keys: every key of the client's record present, in the record's order and
// with the JSON type its reader expects, whatever the seed or the state left out.

#include "sandbox_seed.h"

#include <cstddef>
#include <cstdint>

namespace dromik::sandbox {

enum class Kind { Integer, Text, List };

struct Key {
    const char *name;
    Kind kind;
};

template<std::size_t N> [[nodiscard]] Json pick(const Json &facts, const Key (&keys)[N])
{
    Json record;
    for (const Key &key : keys) {
        switch (key.kind) {
        case Kind::Integer:
            record[key.name] = facts.value(key.name, std::int64_t{0});
            break;
        case Kind::Text:
            record[key.name] = facts.value(key.name, "");
            break;
        case Kind::List:
            record[key.name] = facts.value(key.name, Json::array());
            break;
        }
    }
    return record;
}

} // namespace dromik::sandbox
