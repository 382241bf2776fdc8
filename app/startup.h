#pragma once

#include "servicos.h"

#include <QString>

namespace dromik {

// The start-up's steps before any view: reads "<dataDir>/.env", builds the configuration and the flavor,
// makes the settings controller, the empty session and the REST client, and publishes them as the
// process's services (Servicos::doProcesso()) with what the window and the platform give in `janela`: the
// UI port, the printer, the camera and the file dialogs. Throws ConfigError, with the console message,
// when the environment file cannot be used. Runs once per process.
void iniciarConfiguracao(const QString &dataDir, Servicos janela = {});

// One line that says what the start-up resolved: flavor, version, addresses, language, theme, session.
[[nodiscard]] QString resumoDaConfiguracao();

} // namespace dromik
