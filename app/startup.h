#pragma once

#include <QString>

namespace dromik {

class UiPort;

// The start-up's steps before any view: reads "<dataDir>/.env", builds the configuration and the flavor,
// makes the settings controller, the empty session and the REST client, and publishes them with the UI
// port as the process's services (Servicos::doProcesso()). Throws ConfigError, with the console message,
// when the environment file cannot be used. Runs once per process.
void iniciarConfiguracao(const QString &dataDir, UiPort *ui = nullptr);

// One line that says what the start-up resolved: flavor, version, addresses, language, theme, session.
[[nodiscard]] QString resumoDaConfiguracao();

} // namespace dromik
