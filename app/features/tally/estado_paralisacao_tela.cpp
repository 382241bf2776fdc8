/*
 * Works out what the stoppage screen enables, labels and shows as ready. Nothing is cached: each
 * getter reads the ParalisacaoModel anew, and the model's changed signal is passed on as the one
 * signal the bound properties listen to. The time pickers and the presses write into that same
 * model, which is how their results come back to these getters.
 */
#include "estado_paralisacao_tela.h"

#include "api/api.h"
#include "class/sessao_usuario.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "settings/settings_controller.h"

using namespace Qt::StringLiterals;

namespace dromik {

EstadoParalisacaoTela::EstadoParalisacaoTela(QObject *parent)
    : EstadoParalisacaoTela(Servicos::doProcesso(), parent)
{ }

EstadoParalisacaoTela::EstadoParalisacaoTela(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_model(new ParalisacaoModel(servicos.ui, this))
{
    connect(m_model, &ParalisacaoModel::changed, this, &EstadoParalisacaoTela::changed);
    // Run once here for the first texts, and again at each change of locale through the connection
    // below.
    m_model->updateDefaults();
    if (servicos.settings)
        connect(servicos.settings, &SettingsController::localeChanged, m_model, &ParalisacaoModel::updateDefaults);
    // After the defaults: two lists start on their placeholder.
    m_listas = new ListasParalisacaoTela(m_api, m_model, this);
}

bool EstadoParalisacaoTela::emAbertoHabilitada() const
{
    // This and tipoHabilitado() exclude each other: with a trip chosen, picking an open stoppage
    // disables the type, and picking a type disables the open stoppages.
    return m_model->viagemEscolhida() && !m_model->tipoEscolhido();
}

bool EstadoParalisacaoTela::tipoHabilitado() const
{
    return m_model->viagemEscolhida() && !m_model->emAbertoEscolhida();
}

QString EstadoParalisacaoTela::textoSemParalisacao() const
{
    return m_model->defaultParalisacaoEmAberto().registro.descricaomotivoparalisacao.value_or(QString());
}

bool EstadoParalisacaoTela::inicioAtivo() const
{
    const ParalisacaoModel &m = *m_model;
    // A new stoppage needs its type and must not be finished yet. A chosen open one passes this
    // test even when finished, so the next line stops it once it also shows an end.
    const bool inerte = !m.emAbertoEscolhida() && (!m.tipoEscolhido() || m.inputBotaoFim());
    return !inerte && !(!m.horarioSaida().isEmpty() && m.inputBotaoFim());
}

bool EstadoParalisacaoTela::fimAtivo() const
{
    const ParalisacaoModel &m = *m_model;
    // For a new stoppage the end waits for a start: type chosen and horarioEntrada empty gives
    // inactive. A chosen open stoppage is active even without a start shown, until inputBotaoFim
    // is set.
    const bool inerte = !m.emAbertoEscolhida() && (m.horarioEntrada().isEmpty() || m.inputBotaoFim());
    return !inerte && !m.inputBotaoFim();
}

QString EstadoParalisacaoTela::rotuloInicio() const
{
    if (m_model->emAbertoEscolhida() || !m_model->horarioEntrada().isEmpty())
        return tr3(u"Salvar Edição"_s, u"Guardar Edición"_s, u"Save Editing"_s);
    return tr3(u"Iniciar Paralisação"_s, u"Iniciar Interrupción"_s, u"Start Stoppage"_s);
}

bool EstadoParalisacaoTela::inicioPronto() const
{
    const ParalisacaoModel &m = *m_model;
    if (m.inputBotaoFim())
        return false;
    // Two ways to be ready: a new stoppage with responsible and type, or an open one whose start
    // is shown; the latter asks for no responsible here.
    return (m.responsavelEscolhido() && m.tipoEscolhido()) || (m.emAbertoEscolhida() && !m.horarioEntrada().isEmpty());
}

bool EstadoParalisacaoTela::fimPronto() const
{
    return !m_model->horarioEntrada().isEmpty() && !m_model->inputBotaoFim();
}

QString EstadoParalisacaoTela::nomeUsuario() const
{
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

} // namespace dromik

#include "moc_estado_paralisacao_tela.cpp"
