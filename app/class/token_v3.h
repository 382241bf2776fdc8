#pragma once

// The token the login hands back: the bearer token with its expiry, and the tenant it was issued for.

#include "Interfaces/record/record_decl.h"

#include <QString>

namespace dromik {

// The token itself is a credential: it is compared and written but never printed.
struct UsertokenV3 {
    QString token;
    QString expiration; // the back end's text, not parsed

    DROMIK_RECORD(UsertokenV3)
};

// The token of nobody (no login yet) is the default-constructed one.
struct TokenV3 {
    UsertokenV3 usertoken;
    QString tenant;

    DROMIK_RECORD(TokenV3)
};

} // namespace dromik
