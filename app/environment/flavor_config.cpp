/*
 * Holds the one process-wide FlavorConfig and copies the base addresses between its flat values
 * and the Urls struct. create() fills the holder once; instance() and isProduction() only look at
 * it.
 */
#include "flavor_config.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace dromik {

Urls FlavorValues::urls() const
{
    // The values are matched by position, so they must follow the order of Urls, where
    // wmsArmazemRead comes eighth although FlavorValues declares it last.
    return Urls{loginUrl,        wmsCadastroRead,    wmsCadastroCrud,    wmsEmbarqueRead,
                wmsEmbarqueCrud, wmsRecebimentoRead, wmsRecebimentoCrud, wmsArmazemRead,
                planejadorUrl,   agendamentoUrl,     relatoriosUrl};
}

void FlavorValues::setUrls(const Urls &urls)
{
    // Only the addresses are replaced; locale and settingsController keep their values.
    loginUrl = urls.loginUrl;
    wmsCadastroRead = urls.wmsCadastroRead;
    wmsCadastroCrud = urls.wmsCadastroCrud;
    wmsEmbarqueRead = urls.wmsEmbarqueRead;
    wmsEmbarqueCrud = urls.wmsEmbarqueCrud;
    wmsRecebimentoRead = urls.wmsRecebimentoRead;
    wmsRecebimentoCrud = urls.wmsRecebimentoCrud;
    wmsArmazemRead = urls.wmsArmazemRead;
    planejadorUrl = urls.planejadorUrl;
    agendamentoUrl = urls.agendamentoUrl;
    relatoriosUrl = urls.relatoriosUrl;
}

namespace {

std::unique_ptr<FlavorConfig> &single()
{
    static std::unique_ptr<FlavorConfig> instance;
    return instance;
}

} // namespace

QString flavorText(Flavor flavor)
{
    return flavor == Flavor::PRODUCTION ? u"Flavor.PRODUCTION"_s : u"Flavor.QA"_s;
}

FlavorConfig::FlavorConfig(Flavor flavor, const QString &name, const QColor &color, double version,
                           const FlavorValues &values)
    : flavor(flavor)
    , name(name)
    , color(color)
    , version(version)
    , values(values)
{ }

FlavorConfig &FlavorConfig::create(Flavor flavor, const QString &name, const QColor &color, double version,
                                   const FlavorValues &values)
{
    // Once an instance exists the arguments are ignored. The constructor is private, so
    // make_unique could not call it.
    if (!single())
        single().reset(new FlavorConfig(flavor, name, color, version, values));
    return *single();
}

FlavorConfig *FlavorConfig::instance()
{
    return single().get();
}

bool FlavorConfig::isProduction()
{
    // The null test comes first, so asking before create() gives false.
    return single() && single()->flavor == Flavor::PRODUCTION;
}

} // namespace dromik
