#pragma once

// Sessions and languages as the tests of models need them.

#include "class/login_completo_v3.h"
#include "environment/flavor_config.h"
#include "settings/settings_controller.h"

#include <QStringList>

namespace dromik::testing {

// A system of the session record granting these resource keys.
inline Sistema sistema(qint64 idsistema, const QStringList &chaves)
{
    Sistema s;
    s.idsistema = idsistema;
    for (const QString &chave : chaves) {
        Recurso r;
        r.chave = chave;
        s.recursos << r;
    }
    return s;
}

// The process's settings controller, as the program has it through FlavorConfig (made once, in Portuguese):
// texts of models and catalogues follow its language.
inline SettingsController &configuracoesDoProcesso()
{
    static SettingsService service;
    static SettingsController settings(&service, QStringLiteral("pt"));
    if (!FlavorConfig::instance()) {
        FlavorValues values;
        values.settingsController = &settings;
        FlavorConfig::create(Flavor::QA, QStringLiteral("QA"), QColor(0xFF1B5E20), 1.0, values);
    }
    return settings;
}

} // namespace dromik::testing
