#pragma once

// The login token: header, payload and signature, base64url and dot-separated. The payload's first member
// carries the session record, gzip-compressed and base64-encoded; the client reads it without a key.

#include "sandbox_seed.h"

#include <chrono>
#include <string>

namespace dromik::sandbox {

// The session record {"usuario": ...} of one user and one open session, systems and rights included.
[[nodiscard]] Json sessionRecord(const SeedUser &user, const std::vector<SeedSystem> &systems, const Json &sessao);

[[nodiscard]] std::string makeToken(const Json &sessionRecord, const std::string &subject,
                                    std::chrono::system_clock::time_point issuedAt);

// The token reply {"usertoken": {"token", "expiration"}, "tenant"}.
[[nodiscard]] Json tokenReply(const std::string &token, std::chrono::system_clock::time_point issuedAt);

// "2026-03-02T08:10:00": how the back end writes times.
[[nodiscard]] std::string isoTime(std::chrono::system_clock::time_point time);

} // namespace dromik::sandbox
