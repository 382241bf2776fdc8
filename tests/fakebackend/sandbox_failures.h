#pragma once

// The lookups the sandbox is told to fail, so that a person can see a screen whose lookup fails while the rest
// answer: every call whose path ends in one of them is answered 500, until it is taken off again. Told through
// the sandbox's own control address, /sandbox/failures (see the README), or by a test directly.

#include "fake_backend.h"

#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace dromik::sandbox {

class FailingPaths
{
public:
    // Thread-safe: the server answers on several threads at once.
    void fail(const std::string &suffix);
    void heal(const std::string &suffix);
    void healAll();
    [[nodiscard]] bool fails(const std::string &path) const;

    // The control address: PUT /sandbox/failures?path=<suffix> fails the paths ending in it, DELETE with a path
    // answers them again, DELETE without one answers every path again, GET lists the suffixes failing now (a
    // JSON array). Nothing for any other request.
    [[nodiscard]] std::optional<fake::ScriptedReply> control(const fake::RecordedRequest &request);

private:
    mutable std::mutex mutex_;
    std::set<std::string> suffixes_;
};

} // namespace dromik::sandbox
