#include "startup.h"

#include "api/api.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/estados_de_tela.h"
#include "environment/env_info.h"
#include "environment/environment.h"
#include "localization/traducoes_do_qt.h"
#include "settings/settings_controller.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace dromik {

void iniciarConfiguracao(const QString &dataDir, Servicos janela)
{
    // 1. The environment file, read completely before anything is built from it.
    EnvInfo::install(std::make_unique<EnvInfo>(EnvFile::load(dataDir)));

    // 2. The configuration: version, then the eleven addresses. The system id is checked here too, so that
    // a bad one stops the start-up instead of failing every login.
    Environment::instance().initConfig();
    (void)EnvInfo::instance().systemId();
    const BaseConfig &config = *Environment::instance().config();

    // 3. and 4. The flavor with its values; the first construction is the one instance.
    FlavorValues values;
    values.setUrls(config.urls());
    values.locale = config.locale();
    FlavorConfig &flavor
        = FlavorConfig::create(config.flavor(), config.name(), config.color(), config.version(), values);

    // 5. The settings: Portuguese, the system's theme. Both live until the process ends.
    static SettingsService service;
    static SettingsController controller(&service, flavor.values.locale);
    // Qt's own dialogs in the session's language, changed with it.
    static TraducoesDoQt traducoesDoQt(&controller);
    flavor.values.settingsController = &controller;

    // 6. and 7. The empty session and the REST client, for the life of the process.
    static SessaoUsuario sessao;
    static Api api(sessao);
    // What screens keep between visits, dropped at every change of session.
    static EstadosDeTela estados(&sessao);
    janela.api = &api;
    janela.sessao = &sessao;
    janela.settings = &controller;
    janela.estados = &estados;
    janela.idSistema = EnvInfo::instance().systemId();
    janela.relogio = MedidorLeituraUnit::relogioMonotonico();
    Servicos::publicar(std::move(janela));
}

QString resumoDaConfiguracao()
{
    const FlavorConfig *flavor = FlavorConfig::instance();
    const SessaoUsuario *sessao = Servicos::doProcesso().sessao;
    if (!flavor || !sessao)
        return u"not configured"_s;
    const FlavorValues &v = flavor->values;
    const SettingsController *settings = v.settingsController;
    const QString theme = !settings ? u"-"_s
        : settings->isSystemMode()  ? u"system"_s
        : settings->isDarkMode()    ? u"dark"_s
                                    : u"light"_s;
    QStringList parts;
    parts << flavorText(flavor->flavor) + u" \""_s + flavor->name + u"\" "_s + flavor->color.name(QColor::HexArgb)
          << u"version "_s + AppVersion{flavor->version}.texto()
          << u"system id "_s + QString::number(EnvInfo::instance().systemId()) << u"login "_s + v.loginUrl
          << u"cadastro "_s + v.wmsCadastroRead + u" | "_s + v.wmsCadastroCrud
          << u"embarque "_s + v.wmsEmbarqueRead + u" | "_s + v.wmsEmbarqueCrud
          << u"recebimento "_s + v.wmsRecebimentoRead + u" | "_s + v.wmsRecebimentoCrud
          << u"armazem "_s + v.wmsArmazemRead << u"planejador "_s + v.planejadorUrl
          << u"agendamento "_s + v.agendamentoUrl << u"relatorios "_s + v.relatoriosUrl
          << u"language "_s + (settings ? settings->locale() : u"-"_s) << u"theme "_s + theme
          << u"session "_s + sessao->dados().toString();
    return parts.join(u"; "_s);
}

} // namespace dromik
