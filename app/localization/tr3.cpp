/*
 * Picks one of three texts by the current language's code, falling back to Portuguese for every
 * code other than "es" and "en".
 */
#include "tr3.h"

#include "app_localizations.h"

namespace dromik {

QString tr3(const QString &pt, const QString &es, const QString &en)
{
    const QString idioma = idiomaAtual();
    if (idioma == QLatin1StringView("es"))
        return es;
    if (idioma == QLatin1StringView("en"))
        return en;
    return pt;
}

QString textoSim()
{
    return tr3(QStringLiteral("Sim"), QStringLiteral("Sí"), QStringLiteral("Yes"));
}

QString textoNao()
{
    return tr3(QStringLiteral("Não"), QStringLiteral("No"), QStringLiteral("No"));
}

} // namespace dromik
