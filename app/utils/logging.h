#pragma once

// Every logging category of the application, all under "dromik.": one place to see what can be switched
// on with QT_LOGGING_RULES, and no name taken twice.

#include <QLoggingCategory>

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcAcaoTela)
Q_DECLARE_LOGGING_CATEGORY(lcApi)
Q_DECLARE_LOGGING_CATEGORY(lcConclusao) // the steps that complete an accepted write
Q_DECLARE_LOGGING_CATEGORY(lcConsultaUnit)
Q_DECLARE_LOGGING_CATEGORY(lcDespacho)
Q_DECLARE_LOGGING_CATEGORY(lcDeviceInfo)
Q_DECLARE_LOGGING_CATEGORY(lcDropdown)
Q_DECLARE_LOGGING_CATEGORY(lcEmbarque)
Q_DECLARE_LOGGING_CATEGORY(lcEmbarqueCargaSolta)
Q_DECLARE_LOGGING_CATEGORY(lcEnv)
Q_DECLARE_LOGGING_CATEGORY(lcFilaSerial)
Q_DECLARE_LOGGING_CATEGORY(lcHttp)
Q_DECLARE_LOGGING_CATEGORY(lcInterrupcaoEmbarque)
Q_DECLARE_LOGGING_CATEGORY(lcLogin) // the login screen and the session read from its token
Q_DECLARE_LOGGING_CATEGORY(lcPlataforma) // printer, camera and file dialogs
Q_DECLARE_LOGGING_CATEGORY(lcRecebimento)
Q_DECLARE_LOGGING_CATEGORY(lcSound)
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
Q_DECLARE_LOGGING_CATEGORY(lcTrocarSenha)

} // namespace dromik
