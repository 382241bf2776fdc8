/*
 * Builds the active configuration from EnvInfo, which must be installed first; if building throws,
 * m_config keeps what it held before.
 */
#include "environment.h"

namespace dromik {

DefaultQAConfig::DefaultQAConfig(EnvInfo &env)
    : m_version(env.appVersion().version)
    , m_urls(env.urls())
{ }

Environment &Environment::instance()
{
    static Environment environment;
    return environment;
}

void Environment::initConfig()
{
    m_config = makeConfig();
}

std::unique_ptr<BaseConfig> Environment::makeConfig()
{
    return std::make_unique<DefaultQAConfig>(EnvInfo::instance());
}

} // namespace dromik
