/*
 * Defines the logging categories that the rest of the application writes to, each tied to the name
 * that filter rules match.
 */
#include "logging.h"

namespace dromik {

// No severity is given, so debug messages are on unless a rule turns them off. A rule for
// "dromik.embarque*" also covers "dromik.embarque.cargasolta".
Q_LOGGING_CATEGORY(lcAcaoTela, "dromik.acao")
Q_LOGGING_CATEGORY(lcApi, "dromik.api")
Q_LOGGING_CATEGORY(lcConclusao, "dromik.conclusao")
Q_LOGGING_CATEGORY(lcConsultaUnit, "dromik.consultaunit")
Q_LOGGING_CATEGORY(lcDespacho, "dromik.despacho")
Q_LOGGING_CATEGORY(lcDeviceInfo, "dromik.deviceinfo")
Q_LOGGING_CATEGORY(lcDropdown, "dromik.dropdown")
Q_LOGGING_CATEGORY(lcEmbarque, "dromik.embarque")
Q_LOGGING_CATEGORY(lcEmbarqueCargaSolta, "dromik.embarque.cargasolta")
Q_LOGGING_CATEGORY(lcEnv, "dromik.env")
Q_LOGGING_CATEGORY(lcFilaSerial, "dromik.filaserial")
Q_LOGGING_CATEGORY(lcHttp, "dromik.http")
Q_LOGGING_CATEGORY(lcInterrupcaoEmbarque, "dromik.interrupcao_embarque")
Q_LOGGING_CATEGORY(lcLogin, "dromik.login")
Q_LOGGING_CATEGORY(lcPlataforma, "dromik.plataforma")
Q_LOGGING_CATEGORY(lcRecebimento, "dromik.recebimento")
Q_LOGGING_CATEGORY(lcSound, "dromik.sound")
Q_LOGGING_CATEGORY(lcStartup, "dromik.startup")
Q_LOGGING_CATEGORY(lcTrocarSenha, "dromik.trocarsenha")

} // namespace dromik
