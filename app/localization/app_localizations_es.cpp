/*
 * Supplies the Spanish texts behind the shared localization interface. Each method builds its text
 * from literals, and the version label alone takes an argument. The accented letters stand
 * directly in the UTF-16 literals, so the compiler must read the source in the encoding it is
 * saved in.
 */
#include "app_localizations_es.h"

#include "utils/texto_real.h"

using namespace Qt::StringLiterals;

namespace dromik {

QString AppLocalizationsEs::localeName() const
{
    // The code tr3 and TraducoesDoQt compare with to pick Spanish, so it must stay lower case and
    // without a region.
    return u"es"_s;
}

QString AppLocalizationsEs::loginTitle() const
{
    return u"Iniciar Sesión"_s;
}

QString AppLocalizationsEs::loginUserLabel() const
{
    return u"Usuario"_s;
}

QString AppLocalizationsEs::loginPasswordLabel() const
{
    return u"Contraseña"_s;
}

QString AppLocalizationsEs::loginVersionLabel(double version) const
{
    // The space after the colon belongs to the literal, since textoDoReal supplies just the
    // number's text.
    return u"Versión: "_s + textoDoReal(version);
}

QString AppLocalizationsEs::loginButtonLabel() const
{
    return u"Entrar"_s;
}

QString AppLocalizationsEs::loginLdapButtonLabel() const
{
    return u"Entrar con LDAP"_s;
}

QString AppLocalizationsEs::loginOfflineReadingLabel() const
{
    return u"Lectura Offline"_s;
}

QString AppLocalizationsEs::loginFailureTitle() const
{
    return u"Fallo en el Inicio de Sesión"_s;
}

QString AppLocalizationsEs::loginEmptyFieldsMessage() const
{
    return u"¡Ingrese usuario y contraseña!"_s;
}

QString AppLocalizationsEs::loginAccessErrorMessage() const
{
    return u"Error al validar accesos"_s;
}

QString AppLocalizationsEs::loginBlockedUserMessage() const
{
    return u"Usuario bloqueado. Contacte al administrador."_s;
}

QString AppLocalizationsEs::loginInvalidCredentialsMessage() const
{
    return u"Usuario/contraseña incorrectos o el usuario no tiene acceso"_s;
}

QString AppLocalizationsEs::okLabel() const
{
    return u"Ok"_s;
}

QString AppLocalizationsEs::errorLabel() const
{
    return u"Error"_s;
}

QString AppLocalizationsEs::successLabel() const
{
    return u"Éxito"_s;
}

QString AppLocalizationsEs::attentionLabel() const
{
    return u"Atención"_s;
}

QString AppLocalizationsEs::scanNotTakenWaitForSendMessage() const
{
    return u"Lectura no recibida: espere el fin del envío."_s;
}

QString AppLocalizationsEs::readDiscardedSelectionChangedMessage() const
{
    // Tells the user both why the read was dropped and what to do next, as the other two languages
    // do.
    return u"Lectura descartada: la selección cambió. Lea la unit de nuevo."_s;
}

} // namespace dromik
