#pragma once

#include "env_file.h"

#include <QString>

#include <memory>
#include <optional>

namespace dromik {

// The eleven base addresses of the back-end services, used exactly as written (no trailing slash).
struct Urls {
    QString loginUrl;
    QString wmsCadastroRead;
    QString wmsCadastroCrud;
    QString wmsEmbarqueRead;
    QString wmsEmbarqueCrud;
    QString wmsRecebimentoRead;
    QString wmsRecebimentoCrud;
    QString wmsArmazemRead;
    QString planejadorUrl;
    QString agendamentoUrl;
    QString relatoriosUrl;

    friend bool operator==(const Urls &, const Urls &) = default;
};

// The application's version: a decimal number, so "2.20" is 2.2 and "3" shows as "3.0".
struct AppVersion {
    double version = 0.0;

    [[nodiscard]] QString texto() const; // the number's own text form
};

// Who issues the weighing tickets, as printed in their heading: the company's name and one line with its
// tax-number label and number, both printed unchanged.
struct EmitenteTicket {
    QString nome;
    QString documento;

    friend bool operator==(const EmitenteTicket &, const EmitenteTicket &) = default;
};

// The values of the environment file, each computed the first time it is read and kept from then on. A
// value that cannot be computed throws ConfigError, and the next read tries again.
class EnvInfo
{
public:
    explicit EnvInfo(EnvFile file);

    [[nodiscard]] const Urls &urls();
    [[nodiscard]] const AppVersion &appVersion();
    [[nodiscard]] qint64 systemId();
    // The switches of the login screen; only the exact text "true" turns one on. A missing key reads as
    // empty (said once on the console) so that the login screen still opens.
    [[nodiscard]] QString loginLDAP();
    [[nodiscard]] QString loginOffline();
    // QV_TICKET_EMITENTE and QV_TICKET_EMITENTE_DOCUMENTO; a missing key gives a neutral text.
    [[nodiscard]] EmitenteTicket emitenteTicket() const;

    // The process-wide values, installed by the start-up.
    [[nodiscard]] static EnvInfo &instance();
    static void install(std::unique_ptr<EnvInfo> info);

private:
    [[nodiscard]] QString required(const char *key) const;
    [[nodiscard]] QString optionalSwitch(const char *key, bool &warned) const;

    EnvFile m_file;
    std::optional<Urls> m_urls;
    std::optional<AppVersion> m_appVersion;
    std::optional<qint64> m_systemId;
    std::optional<QString> m_loginLDAP;
    std::optional<QString> m_loginOffline;
    mutable bool m_warnedLdap = false;
    mutable bool m_warnedOffline = false;
};

} // namespace dromik
