#pragma once

#include "env_info.h"
#include "flavor_config.h"

#include <QColor>
#include <QString>

namespace dromik {

// One configuration of the program: flavor, display name, colour, version, default language and the
// eleven base addresses.
class BaseConfig
{
public:
    virtual ~BaseConfig() = default;

    [[nodiscard]] virtual Flavor flavor() const = 0;
    [[nodiscard]] virtual QString name() const = 0;
    [[nodiscard]] virtual QColor color() const = 0;
    [[nodiscard]] virtual double version() const = 0;
    [[nodiscard]] virtual QString locale() const = 0;
    [[nodiscard]] virtual Urls urls() const = 0;
};

// The only configuration built: flavor QA, named "QA", Material green 900, Portuguese, with the version
// and the addresses of the environment file.
class DefaultQAConfig final : public BaseConfig
{
public:
    // Reads the version, then the addresses; throws ConfigError when one is missing or malformed.
    explicit DefaultQAConfig(EnvInfo &env);

    [[nodiscard]] Flavor flavor() const override { return Flavor::QA; }
    [[nodiscard]] QString name() const override { return QStringLiteral("QA"); }
    [[nodiscard]] QColor color() const override { return QColor::fromRgba(0xFF1B5E20); }
    [[nodiscard]] double version() const override { return m_version; }
    [[nodiscard]] QString locale() const override { return QStringLiteral("pt"); }
    [[nodiscard]] Urls urls() const override { return m_urls; }

private:
    double m_version;
    Urls m_urls;
};

} // namespace dromik
