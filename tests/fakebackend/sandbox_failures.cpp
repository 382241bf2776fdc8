/*
 * Keeps a set of path suffixes under a mutex and tells whether a path ends in one of them. The
 * control call changes that set through the same fail and heal methods a test can call directly,
 * then answers with the list as it stands after the change.
 */
#include "sandbox_failures.h"

#include "sandbox_call.h"
#include "sandbox_codec.h"

#include <algorithm>

namespace dromik::sandbox {

namespace {

constexpr std::string_view controlPath = "/sandbox/failures";

} // namespace

void FailingPaths::fail(const std::string &suffix)
{
    std::lock_guard lock(mutex_);
    suffixes_.insert(suffix);
}

void FailingPaths::heal(const std::string &suffix)
{
    std::lock_guard lock(mutex_);
    suffixes_.erase(suffix);
}

void FailingPaths::healAll()
{
    std::lock_guard lock(mutex_);
    suffixes_.clear();
}

bool FailingPaths::fails(const std::string &path) const
{
    std::lock_guard lock(mutex_);
    // The match is on plain text, not on path segments: the suffix "lots" fits both "/a/lots" and
    // "/a/ballots".
    return std::any_of(suffixes_.begin(), suffixes_.end(),
                       [&path](const std::string &suffix) { return path.ends_with(suffix); });
}

std::optional<fake::ScriptedReply> FailingPaths::control(const fake::RecordedRequest &request)
{
    if (request.path() != controlPath)
        return std::nullopt;
    const std::optional<std::string> suffix = queryValue(request.query(), "path");
    if (request.method == "PUT") {
        // An empty suffix would fail every call, the control's own answers aside: refused.
        if (!suffix || suffix->empty())
            return missingParameter("path");
        fail(*suffix);
    } else if (request.method == "DELETE") {
        if (suffix)
            heal(*suffix);
        else
            healAll();
    } else if (request.method != "GET") {
        return textReply(405, "use GET, PUT or DELETE");
    }
    // Locked only now, because fail, heal and healAll take the same non-recursive mutex
    // themselves; holding it across those calls would deadlock.
    std::lock_guard lock(mutex_);
    Json list = Json::array();
    for (const std::string &failing : suffixes_)
        list.push_back(failing);
    return jsonReply(200, list);
}

} // namespace dromik::sandbox
