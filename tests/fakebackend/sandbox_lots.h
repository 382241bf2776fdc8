#pragma once

// The storage lots of the blocks as the seed has them. A lot fills up with the units received into it, which the
// receiving service keeps; callers pass that count in, so it is kept in one place only.

#include "sandbox_seed.h"

#include <cstdint>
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

    // The lot as the lookups send it with `received` units received into it.
    [[nodiscard]] static Json lote(const Json &lot, std::int64_t received);

    // Why lot `id`, with `received` units received into it, cannot take `incoming` more; nullopt when it can.
    [[nodiscard]] std::optional<std::string> refusal(std::int64_t id, std::int64_t received,
                                                     std::int64_t incoming) const;

private:
    std::vector<Json> lots_;
};

} // namespace dromik::sandbox
