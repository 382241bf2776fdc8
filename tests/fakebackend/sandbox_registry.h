#pragma once

// The registry read service of the sandbox: the storage lot lookups, each lot as full as the receiving routes
// have made it. Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_lots.h"
#include "sandbox_receiving.h"

#include <optional>
#include <string_view>

namespace dromik::sandbox {

class RegistryRoutes
{
public:
    // Both must outlive the routes.
    RegistryRoutes(const Lots &lots, const ReceivingRoutes &receiving);

    // `path` is what follows the service's prefix; nullopt when it is no route of this service.
    [[nodiscard]] std::optional<fake::ScriptedReply> answer(const fake::RecordedRequest &request,
                                                            std::string_view path) const;

private:
    [[nodiscard]] Json lote(const Json &lot) const;

    const Lots &lots_;
    const ReceivingRoutes &receiving_;
};

} // namespace dromik::sandbox
