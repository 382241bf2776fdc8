/*
 * Supplies the Portuguese texts behind the shared localization interface. Each method returns a
 * newly built value and touches no member, so nothing needs to be set up before a call. A change
 * of meaning here has to be repeated in the English and Spanish tables, which answer the same
 * methods.
 */
#include "app_localizations_pt.h"

#include "utils/texto_real.h"

using namespace Qt::StringLiterals;

namespace dromik {

QString AppLocalizationsPt::localeName() const
{
    // TraducoesDoQt compares with this code, while tr3 never does: there Portuguese is what
    // remains after "es" and "en".
    return u"pt"_s;
}

QString AppLocalizationsPt::loginTitle() const
{
    return u"Login"_s;
}

QString AppLocalizationsPt::loginUserLabel() const
{
    return u"Usuário"_s;
}

QString AppLocalizationsPt::loginPasswordLabel() const
{
    return u"Senha"_s;
}

QString AppLocalizationsPt::loginVersionLabel(double version) const
{
    // The number is appended unchanged from textoDoReal, so the three languages differ in the
    // prefix alone.
    return u"Versão: "_s + textoDoReal(version);
}

QString AppLocalizationsPt::loginButtonLabel() const
{
    return u"Entrar"_s;
}

QString AppLocalizationsPt::loginLdapButtonLabel() const
{
    return u"Entrar com LDAP"_s;
}

QString AppLocalizationsPt::loginOfflineReadingLabel() const
{
    return u"Leitura Offline"_s;
}

QString AppLocalizationsPt::loginFailureTitle() const
{
    return u"Falha no Login"_s;
}

QString AppLocalizationsPt::loginEmptyFieldsMessage() const
{
    return u"Informe usuário e senha!"_s;
}

QString AppLocalizationsPt::loginAccessErrorMessage() const
{
    return u"Erro ao validar acessos"_s;
}

QString AppLocalizationsPt::loginBlockedUserMessage() const
{
    return u"Usuário bloqueado. Entre em contato com o administrador."_s;
}

QString AppLocalizationsPt::loginInvalidCredentialsMessage() const
{
    // Names both possible causes, because this single message serves for either.
    return u"Usuário/senha incorreta ou o usuário não possui acesso"_s;
}

QString AppLocalizationsPt::okLabel() const
{
    return u"Ok"_s;
}

QString AppLocalizationsPt::errorLabel() const
{
    return u"Erro"_s;
}

QString AppLocalizationsPt::successLabel() const
{
    return u"Sucesso"_s;
}

QString AppLocalizationsPt::attentionLabel() const
{
    return u"Atenção"_s;
}

QString AppLocalizationsPt::scanNotTakenWaitForSendMessage() const
{
    return u"Leitura não recebida: aguarde o fim do envio."_s;
}

QString AppLocalizationsPt::readDiscardedSelectionChangedMessage() const
{
    return u"Leitura descartada: a seleção mudou. Leia a unit de novo."_s;
}

} // namespace dromik
