#pragma once

#include <stdexcept>
#include <string>

namespace dromik {

// A start-up configuration that cannot be used: a missing or empty environment file, a missing key, a
// value of the wrong form. The start-up prints it to the console and stops.
class ConfigError : public std::runtime_error
{
public:
    explicit ConfigError(const std::string &message)
        : std::runtime_error(message)
    { }
};

} // namespace dromik
