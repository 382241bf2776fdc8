#pragma once

#include <QString>

namespace dromik {

// The start-up's steps before any view: reads "<dataDir>/.env", builds the configuration and the flavor,
// makes the settings controller and the REST client with the empty session. Throws ConfigError, with the
// console message, when the environment file cannot be used. Runs once per process.
void iniciarConfiguracao(const QString &dataDir);

// One line that says what the start-up resolved: flavor, version, addresses, language, theme, session.
[[nodiscard]] QString resumoDaConfiguracao();

} // namespace dromik
