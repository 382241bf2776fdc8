/*
 * Finds the text catalogue for a language code and works out which code applies now;
 * textosDoDromik() chains the two, so each call follows the current setting.
 */
#include "app_localizations.h"

#include "app_localizations_en.h"
#include "app_localizations_es.h"
#include "app_localizations_pt.h"
#include "environment/flavor_config.h"
#include "settings/settings_controller.h"
#include "utils/idioma.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

const AppLocalizations &lookupAppLocalizations(const QString &languageCode)
{
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // returned reference but do not own it.
    static const AppLocalizationsPt pt;
    static const AppLocalizationsEs es;
    static const AppLocalizationsEn en;
    if (languageCode == u"pt")
        return pt;
    if (languageCode == u"es")
        return es;
    if (languageCode == u"en")
        return en;
    throw std::invalid_argument("AppLocalizations.delegate failed to load unsupported locale \""
                                + languageCode.toStdString()
                                + "\". The catalogue has only the languages pt, es and en.");
}

QString idiomaAtual()
{
    const FlavorConfig *flavor = FlavorConfig::instance();
    const SettingsController *settings = flavor ? flavor->values.settingsController : nullptr;
    // Either pointer above may be null; pt is the answer whenever normalizarIdioma() yields no
    // value.
    return normalizarIdioma(settings ? std::optional(settings->locale()) : std::nullopt).value_or(u"pt"_s);
}

const AppLocalizations &textosDoDromik()
{
    return lookupAppLocalizations(idiomaAtual());
}

} // namespace dromik
