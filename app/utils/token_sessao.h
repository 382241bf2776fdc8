#pragma once

#include "class/login_completo_v3.h"

#include <QString>

#include <optional>

namespace dromik {

// The session record a login token carries: three parts separated by "."; the second is base64url JSON
// (padding optional) whose first member holds base64 of the gzip of the session's JSON. Any step that fails
// gives nothing: a token that cannot be read is a refused login, never a crash.
[[nodiscard]] std::optional<LoginCompletoV3> lerSessaoDoToken(const QString &token);

} // namespace dromik
