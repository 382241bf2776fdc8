#include "sandbox.h"

#include "sandbox_reply.h"

#include <string_view>

namespace dromik::sandbox {

Sandbox::Sandbox(const Seed &seed)
    : login_(seed)
    , lots_(seed)
    , receiving_(seed, lots_)
    , registry_(lots_, receiving_)
{ }

fake::ScriptedReply Sandbox::answer(const fake::RecordedRequest &request)
{
    // "/<service>/api/...": the first segment tells which base address of the environment file was used.
    const std::string path = request.path();
    const size_t slash = path.find('/', 1);
    const std::string_view service
        = slash == std::string::npos ? std::string_view() : std::string_view(path).substr(1, slash - 1);
    const std::string_view rest
        = slash == std::string::npos ? std::string_view() : std::string_view(path).substr(slash);

    std::optional<fake::ScriptedReply> reply;
    {
        std::lock_guard lock(mutex_);
        if (service == "login")
            reply = login_.answer(request, rest);
        else if (service == "recebimentoread" || service == "recebimentocrud")
            reply = receiving_.answer(request, service, rest);
        else if (service == "cadastroread")
            reply = registry_.answer(request, rest);
    }
    if (!reply)
        return textReply(404, "no route: " + request.method + " " + path);
    return *reply;
}

} // namespace dromik::sandbox
