/*
 * Declares the Portuguese implementation of the AppLocalizations interface, one const method for
 * each text.
 */
#pragma once

#include "app_localizations.h"

namespace dromik {

// Adds no data of its own, so instances of it do not differ in what they answer. With override on
// each method, a name or signature that no longer matches a virtual of the base stops the build
// instead of silently leaving the base's text in use.
class AppLocalizationsPt final : public AppLocalizations
{
public:
    [[nodiscard]] QString localeName() const override;
    [[nodiscard]] QString loginTitle() const override;
    [[nodiscard]] QString loginUserLabel() const override;
    [[nodiscard]] QString loginPasswordLabel() const override;
    [[nodiscard]] QString loginVersionLabel(double version) const override;
    [[nodiscard]] QString loginButtonLabel() const override;
    [[nodiscard]] QString loginLdapButtonLabel() const override;
    [[nodiscard]] QString loginOfflineReadingLabel() const override;
    [[nodiscard]] QString loginFailureTitle() const override;
    [[nodiscard]] QString loginEmptyFieldsMessage() const override;
    [[nodiscard]] QString loginAccessErrorMessage() const override;
    [[nodiscard]] QString loginBlockedUserMessage() const override;
    [[nodiscard]] QString loginInvalidCredentialsMessage() const override;
    [[nodiscard]] QString okLabel() const override;
    [[nodiscard]] QString errorLabel() const override;
    [[nodiscard]] QString successLabel() const override;
    [[nodiscard]] QString attentionLabel() const override;
    [[nodiscard]] QString scanNotTakenWaitForSendMessage() const override;
    [[nodiscard]] QString readDiscardedSelectionChangedMessage() const override;
};

} // namespace dromik
