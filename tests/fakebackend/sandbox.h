#pragma once

// The local sandbox back end: every service of the environment file behind one loopback port, answering
// from the seed and keeping what the client changes in memory for the life of the process.

#include "fake_backend.h"
#include "sandbox_login.h"
#include "sandbox_lots.h"
#include "sandbox_receiving.h"
#include "sandbox_registry.h"
#include "sandbox_seed.h"

#include <mutex>

namespace dromik::sandbox {

class Sandbox
{
public:
    explicit Sandbox(const Seed &seed);

    // Thread-safe: the server answers on several threads at once.
    [[nodiscard]] fake::ScriptedReply answer(const fake::RecordedRequest &request);

private:
    std::mutex mutex_;
    LoginRoutes login_;
    // Declared in this order: the routes below keep references to the ones above.
    Lots lots_;
    ReceivingRoutes receiving_;
    RegistryRoutes registry_;
};

} // namespace dromik::sandbox
