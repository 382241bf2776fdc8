/*
 * Supplies the English texts behind the shared localization interface. Each method returns a fixed
 * literal, apart from the version label, which joins a prefix and a formatted number. No method
 * reads or changes state, so they can be called in any order.
 */
#include "app_localizations_en.h"

#include "utils/texto_real.h"

using namespace Qt::StringLiterals;

namespace dromik {

QString AppLocalizationsEn::localeName() const
{
    // A language code, not a text for display: tr3 tests for these same two letters.
    return u"en"_s;
}

QString AppLocalizationsEn::loginTitle() const
{
    return u"Login"_s;
}

QString AppLocalizationsEn::loginUserLabel() const
{
    return u"Username"_s;
}

QString AppLocalizationsEn::loginPasswordLabel() const
{
    return u"Password"_s;
}

QString AppLocalizationsEn::loginVersionLabel(double version) const
{
    // Only the prefix is translated and its trailing space is the separator; the digits come from
    // textoDoReal, which the Spanish and Portuguese tables call too.
    return u"Version: "_s + textoDoReal(version);
}

QString AppLocalizationsEn::loginButtonLabel() const
{
    return u"Sign In"_s;
}

QString AppLocalizationsEn::loginLdapButtonLabel() const
{
    return u"Sign In with LDAP"_s;
}

QString AppLocalizationsEn::loginOfflineReadingLabel() const
{
    return u"Offline Reading"_s;
}

QString AppLocalizationsEn::loginFailureTitle() const
{
    return u"Login Failure"_s;
}

QString AppLocalizationsEn::loginEmptyFieldsMessage() const
{
    return u"Enter username and password!"_s;
}

QString AppLocalizationsEn::loginAccessErrorMessage() const
{
    return u"Error validating access"_s;
}

QString AppLocalizationsEn::loginBlockedUserMessage() const
{
    return u"User blocked. Please contact the administrator."_s;
}

QString AppLocalizationsEn::loginInvalidCredentialsMessage() const
{
    // One text covers wrong credentials and missing access, so it does not tell the user which of
    // them applied.
    return u"Incorrect username/password or user has no access"_s;
}

QString AppLocalizationsEn::okLabel() const
{
    return u"Ok"_s;
}

QString AppLocalizationsEn::errorLabel() const
{
    return u"Error"_s;
}

QString AppLocalizationsEn::successLabel() const
{
    return u"Success"_s;
}

QString AppLocalizationsEn::attentionLabel() const
{
    return u"Attention"_s;
}

QString AppLocalizationsEn::scanNotTakenWaitForSendMessage() const
{
    return u"Scan not taken: wait for the send to end."_s;
}

QString AppLocalizationsEn::readDiscardedSelectionChangedMessage() const
{
    return u"Read discarded: the selection changed. Scan the unit again."_s;
}

} // namespace dromik
