#pragma once

#include <QString>

namespace dromik {

// The application's own text catalogue: one message per user-visible text of the core screens, each in
// the catalogue's language. Screens with a text table of their own use tr3() instead.
class AppLocalizations
{
public:
    virtual ~AppLocalizations() = default;

    [[nodiscard]] virtual QString localeName() const = 0; // "pt", "es" or "en"

    [[nodiscard]] virtual QString loginTitle() const = 0;
    [[nodiscard]] virtual QString loginUserLabel() const = 0;
    [[nodiscard]] virtual QString loginPasswordLabel() const = 0;
    [[nodiscard]] virtual QString loginVersionLabel(double version) const = 0;
    [[nodiscard]] virtual QString loginButtonLabel() const = 0;
    [[nodiscard]] virtual QString loginLdapButtonLabel() const = 0;
    [[nodiscard]] virtual QString loginOfflineReadingLabel() const = 0;
    [[nodiscard]] virtual QString loginFailureTitle() const = 0;
    [[nodiscard]] virtual QString loginEmptyFieldsMessage() const = 0;
    [[nodiscard]] virtual QString loginAccessErrorMessage() const = 0;
    [[nodiscard]] virtual QString loginBlockedUserMessage() const = 0;
    [[nodiscard]] virtual QString loginInvalidCredentialsMessage() const = 0;
    [[nodiscard]] virtual QString okLabel() const = 0;
    // The words many screens title a message or a notice with.
    [[nodiscard]] virtual QString errorLabel() const = 0;
    [[nodiscard]] virtual QString successLabel() const = 0;
    [[nodiscard]] virtual QString attentionLabel() const = 0;
    // A scan refused because the screen's send is still out.
    [[nodiscard]] virtual QString scanNotTakenWaitForSendMessage() const = 0;
    // A scan refused because a new choice (an invoice, a sequence...) came while it waited for the data.
    [[nodiscard]] virtual QString readDiscardedSelectionChangedMessage() const = 0;
};

// The catalogue of a language code; any code but "pt", "es" and "en" throws std::invalid_argument.
[[nodiscard]] const AppLocalizations &lookupAppLocalizations(const QString &languageCode);

// The catalogue of the application's current language, for code that has no view of its own.
[[nodiscard]] const AppLocalizations &textosDoDromik();

// The application's current language: the settings controller's, normalised, Portuguese when none is set.
[[nodiscard]] QString idiomaAtual();

} // namespace dromik
