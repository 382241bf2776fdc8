/*
 * Reads typed settings out of an EnvFile and keeps each converted value in an optional member, so
 * later reads skip the lookup. Required keys go through required(), which throws; the login
 * switches go through optionalSwitch(), which falls back to an empty text. The start-up has to
 * call install() before other code calls instance().
 */
#include "env_info.h"

#include "config_error.h"
#include "utils/logging.h"
#include "utils/texto_real.h"

#include <cmath>

namespace dromik {

namespace {

// A function-local static is made on first call, so it does not depend on the initialisation order
// of other globals.
std::unique_ptr<EnvInfo> &installed()
{
    static std::unique_ptr<EnvInfo> info;
    return info;
}

} // namespace

QString AppVersion::texto() const
{
    return textoDoReal(version);
}

EnvInfo::EnvInfo(EnvFile file)
    : m_file(std::move(file))
{ }

QString EnvInfo::required(const char *key) const
{
    const std::optional<QString> value = m_file.value(QString::fromLatin1(key));
    // Only absence is refused: a key written as "KEY=" is present and returns an empty text.
    if (!value)
        throw ConfigError(std::string(key)
                          + " variable not found. A non-null fallback is required for missing entries");
    return *value;
}

QString EnvInfo::optionalSwitch(const char *key, bool &warned) const
{
    const std::optional<QString> value = m_file.value(QString::fromLatin1(key));
    // The caller owns the flag, one for each switch, so a warning about one does not silence the
    // other.
    if (!value && !warned) {
        warned = true;
        qCWarning(lcEnv) << key << "is not in the environment file; taken as not \"true\"";
    }
    return value.value_or(QString());
}

const Urls &EnvInfo::urls()
{
    if (!m_urls) {
        // Filled in a local first: if a key is missing, the throw leaves m_urls unset and the next
        // call starts over instead of returning a half-filled set.
        Urls urls;
        urls.loginUrl = required("QV_LOGIN");
        urls.wmsCadastroRead = required("QV_WMS_CADASTROREAD");
        urls.wmsCadastroCrud = required("QV_WMS_CADASTROCRUD");
        urls.wmsEmbarqueRead = required("QV_WMS_EMBARQUEREAD");
        urls.wmsEmbarqueCrud = required("QV_WMS_EMBARQUECRUD");
        urls.wmsRecebimentoRead = required("QV_WMS_RECEBIMENTOREAD");
        urls.wmsRecebimentoCrud = required("QV_WMS_RECEBIMENTOCRUD");
        urls.wmsArmazemRead = required("QV_WMS_ARMAZEMREAD");
        urls.planejadorUrl = required("QV_APIPLANEJADOR");
        urls.agendamentoUrl = required("QV_APIAGENDAMENTO");
        urls.relatoriosUrl = required("QV_APIRELATORIOS");
        m_urls = urls;
    }
    return *m_urls;
}

const AppVersion &EnvInfo::appVersion()
{
    if (!m_appVersion) {
        const QString text = required("QV_VERSAO").trimmed();
        bool ok = false;
        const double version = text.toDouble(&ok);
        if (!ok || !std::isfinite(version))
            throw ConfigError("QV_VERSAO is not a decimal number: \"" + text.toStdString() + "\"");
        m_appVersion = AppVersion{version};
    }
    return *m_appVersion;
}

qint64 EnvInfo::systemId()
{
    if (!m_systemId) {
        const QString text = required("QV_SYSTEM_ID").trimmed();
        bool ok = false;
        // Base 10 is fixed, so "0x10" is refused; a number too large for 64 bits also clears ok.
        const qint64 id = text.toLongLong(&ok, 10);
        if (!ok)
            throw ConfigError("QV_SYSTEM_ID is not a decimal integer: \"" + text.toStdString() + "\"");
        m_systemId = id;
    }
    return *m_systemId;
}

QString EnvInfo::loginLDAP()
{
    if (!m_loginLDAP)
        m_loginLDAP = optionalSwitch("QV_LOGIN_WITH_LDAP", m_warnedLdap);
    return *m_loginLDAP;
}

QString EnvInfo::loginOffline()
{
    if (!m_loginOffline)
        m_loginOffline = optionalSwitch("QV_LEITURA_OFFLINE", m_warnedOffline);
    return *m_loginOffline;
}

EmitenteTicket EnvInfo::emitenteTicket() const
{
    // Looked up at each call and not kept. The fallback replaces a missing key only, so an empty
    // value stays empty.
    return {
        m_file.value(QStringLiteral("QV_TICKET_EMITENTE")).value_or(QStringLiteral("Terminal Portuário")),
        m_file.value(QStringLiteral("QV_TICKET_EMITENTE_DOCUMENTO")).value_or(QStringLiteral("CNPJ não informado"))};
}

EnvInfo &EnvInfo::instance()
{
    if (!installed())
        throw ConfigError("the environment file has not been read");
    return *installed();
}

void EnvInfo::install(std::unique_ptr<EnvInfo> info)
{
    // Destroys the previous object, so references obtained earlier from instance() must not be
    // used after this.
    installed() = std::move(info);
}

} // namespace dromik
