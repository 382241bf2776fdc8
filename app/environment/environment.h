#pragma once

#include "base_config.h"

#include <memory>

namespace dromik {

// The process-wide holder of the active configuration, made on first use.
class Environment
{
public:
    [[nodiscard]] static Environment &instance();

    // Builds the active configuration from the installed environment values.
    void initConfig();
    // The active configuration; null until initConfig() ran.
    [[nodiscard]] const BaseConfig *config() const { return m_config.get(); }

private:
    Environment() = default;
    [[nodiscard]] static std::unique_ptr<BaseConfig> makeConfig();

    std::unique_ptr<BaseConfig> m_config;
};

} // namespace dromik
