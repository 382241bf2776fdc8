#pragma once

// The storage lots of the blocks as the seed has them. A lot fills up with the units received into it, which the
// receiving routes keep; callers pass that count in, so it is kept in one place only.

#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dromik::sandbox {

class Lots
{
public:
    explicit Lots(const Seed &seed);

    [[nodiscard]] const std::vector<Json> &seeded() const { return lots_; }
    [[nodiscard]] const Json *find(std::int64_t id) const;

    // The Lote wire record of a seeded lot with `received` units received into it.
    [[nodiscard]] Json lote(const Json &lot, std::int64_t received) const;

    // Why lot `id`, with `received` units received into it, cannot take `incoming` more; nullopt when it can.
    [[nodiscard]] std::optional<std::string> refusal(std::int64_t id, std::int64_t received,
                                                     std::int64_t incoming) const;

private:
    std::vector<Json> lots_;
    std::map<std::int64_t, std::string> blocks_;
    std::map<std::int64_t, Json> products_;
};

} // namespace dromik::sandbox
