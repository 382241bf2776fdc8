#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace dromik {

// A value of the back end's JSON that does not fit what a record expects. Reading stops at the first
// such value; no partial record is ever handed out.
class RecordError : public std::runtime_error
{
public:
    explicit RecordError(const std::string &message)
        : std::runtime_error(message)
    { }

    // Prefixes the place where the failure happened ("Unit.id: ...", "Bloco[3]: ...").
    [[nodiscard]] static RecordError at(std::string_view where, const std::exception &inner)
    {
        std::string message(where);
        message += ": ";
        message += inner.what();
        return RecordError(message);
    }
};

} // namespace dromik
