#pragma once

// The local sandbox back end: every service of the environment file behind one loopback port, answering
// from the seed and keeping what the client changes in memory for the life of the process.

#include "fake_backend.h"
#include "sandbox_login.h"
#include "sandbox_receiving.h"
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
    ReceivingRoutes receiving_;
};

} // namespace dromik::sandbox
