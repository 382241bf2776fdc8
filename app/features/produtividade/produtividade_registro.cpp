/*
 * Registers unloading moves for the panel's trip and keeps the gantry crane they are made with. A
 * crane selected in the dropdown is stored by the choice callback, which also announces it through
 * changed(). registrar() checks the preconditions and runs enviarMovimento() under the busy
 * action. An "OK" answer then starts the panel's refresh and, for a crane without a last move, a
 * reload of its record. The coroutines test a guard after an await before they touch members
 * again.
 */
#include "produtividade_registro.h"

#include "Interfaces/descarga.h"
#include "api/api.h"
#include "api/api_pessoas.h"
#include "api/api_tally.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/controles/descricao_padrao.h"
#include "components/porta/ui_port.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "produtividade_model.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/agora_local.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

#include <algorithm>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcProdutividade)

ProdutividadeRegistro::ProdutividadeRegistro(Api &api, SessaoUsuario *sessao, UiPort *ui, ProdutividadeModel *painel)
    : QObject(painel)
    , m_api(api)
    , m_sessao(sessao)
    , m_ui(ui)
    , m_painel(painel)
    , m_registro(new AcaoOcupada(this))
    , m_agora(&agoraLocal)
    , m_equipamentos(this)
{
    // processando() reads this action, so its changes must be passed on as changed() or the bound
    // property would go stale.
    connect(m_registro, &AcaoOcupada::ocupadaChanged, this, &ProdutividadeRegistro::changed);
    // Whether a move may be registered follows the panel's trip and figures.
    connect(m_painel, &ProdutividadeModel::changed, this, &ProdutividadeRegistro::changed);

    m_equipamentos.setDescricao([](const Equipamento &equipamento) {
        EntradaDropdown entrada = descrever(equipamento);
        entrada.subtitulo = equipamento.dtultimoportico;
        entrada.vazia = equipamento.id == 0;
        return entrada;
    });
    m_equipamentos.setCarregador([this](QString busca, qsizetype) { return carregarPorticos(std::move(busca)); });
    // A cleared field arrives as nullopt and is ignored, so the stored crane stays until another
    // one is chosen.
    m_equipamentos.setAoEscolher([this](const std::optional<Equipamento> &equipamento) {
        if (equipamento)
            setEquipamentoPortico(*equipamento);
    });
}

ProdutividadeRegistro::~ProdutividadeRegistro() = default;

bool ProdutividadeRegistro::processando() const
{
    return m_registro->ocupada();
}

bool ProdutividadeRegistro::podeRegistrar() const
{
    // With a trip, crane 7 and a target text, a saldo() of 1 allows a move and 0 does not.
    return m_painel->temViagem() && m_equipamentoPortico.id != 0 && !m_painel->textoMeta().isEmpty()
        && m_painel->saldo() > 0;
}

QList<Equipamento> ProdutividadeRegistro::porticosOferecidos(QList<Equipamento> porticos, qint64 idEscolhido,
                                                             const QString &busca)
{
    // Only the search is turned to capitals: "pt" finds "PT 02" but not "Pt 02". An empty search
    // is contained in any description, so then just the chosen crane is left out.
    const QString maiusculas = busca.toUpper();
    porticos.removeIf([&](const Equipamento &e) { return e.id == idEscolhido || !e.descricao.contains(maiusculas); });
    return porticos;
}

void ProdutividadeRegistro::setEquipamentoPortico(const Equipamento &equipamento)
{
    m_equipamentoPortico = equipamento;
    Q_EMIT changed();
}

void ProdutividadeRegistro::changeEquipamentoPorticoDropdownValue(const Equipamento &equipamento)
{
    // Does not store the crane itself: the dropdown's callback does, through
    // setEquipamentoPortico().
    m_equipamentos.escolher(equipamento);
}

QCoro::Task<> ProdutividadeRegistro::atualizaPorticos()
{
    Api &api = m_api;
    // The cranes of a trip the clerk has left do not choose this trip's crane.
    const GuardaResposta guarda(this, &m_painel->escolhaViagem());
    try {
        const QList<Equipamento> porticos
            = co_await api.pessoas().EquipamentoGetPorticosByIdViagem(m_painel->viagem().id);
        if (!guarda)
            co_return;
        // Read after the await, so a crane picked while the request ran is the one looked up.
        const qint64 id = m_equipamentoPortico.id;
        const auto achado
            = std::find_if(porticos.begin(), porticos.end(), [id](const Equipamento &e) { return e.id == id; });
        // Throwing joins this case with a failed request: both are logged below, and the stored
        // crane keeps its old record.
        if (achado == porticos.end())
            throw std::runtime_error("the gantry crane " + std::to_string(id) + " is not among the trip's");
        changeEquipamentoPorticoDropdownValue(*achado);
    } catch (const std::exception &e) {
        qCWarning(lcProdutividade).noquote() << "Erro:" << e.what();
    }
    // The failure path gets here without having tested the guard, so it is tested again before the
    // signal.
    if (guarda)
        Q_EMIT changed();
}

QCoro::Task<QList<Equipamento>> ProdutividadeRegistro::carregarPorticos(QString busca)
{
    Api &api = m_api;
    const qint64 idViagem = m_painel->viagem().id;
    // Without a trip there is nothing to ask the server for, and the list opens empty.
    if (idViagem == 0)
        co_return {};
    const GuardaResposta guarda(this);
    QList<Equipamento> porticos = co_await soALista(api.pessoas().EquipamentoGetPorticosByIdViagem(idViagem));
    if (!guarda)
        co_return {};
    // The chosen id is taken after the await, so a crane picked meanwhile is left out too.
    co_return porticosOferecidos(std::move(porticos), m_equipamentoPortico.id, busca);
}

QString ProdutividadeRegistro::nomeUsuario() const
{
    // The pointer turns null once the session object is destroyed; a move then carries an empty
    // user name.
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

void ProdutividadeRegistro::registrar()
{
    // The button can be tapped at any time, so the rule is checked here again and a tap that
    // breaks it ends silently.
    if (m_registro->ocupada() || !podeRegistrar())
        return;
    m_registro->executar(u"registro de descarga"_s, [this] { return enviarMovimento(); });
}

QCoro::Task<> ProdutividadeRegistro::enviarMovimento()
{
    Api &api = m_api;
    const GuardaResposta guarda(this);
    // Start and end are read one right after the other, so both give the moment of sending. The
    // clock can be replaced through setAgora().
    const QString inicio = m_agora().toIsoString();
    const QString fim = m_agora().toIsoString();
    // Built before the await, so a crane or trip chosen while the request runs does not alter this
    // move.
    const DescargaModelPost movimento{.idviagem = m_painel->viagem().id,
                                      .dtinicio = inicio,
                                      .dtfim = fim,
                                      .usuario = nomeUsuario(),
                                      .idequipamento = m_equipamentoPortico.id};
    const QString resposta = co_await api.tally().postDescargaProdutividade(movimento);
    if (!guarda)
        co_return;
    if (resposta == u"OK"_s) {
        // The refresh is launched with the panel as its owner and captures only the panel, so it
        // does not depend on this object.
        ProdutividadeModel *painel = m_painel;
        lancarEmSegundoPlano(painel, u"produtividade após a descarga"_s,
                             [painel] { return painel->chamaProdutividade(); });
        // Only a crane whose last move is still blank is read again; one that already shows a time
        // keeps it.
        if (m_equipamentoPortico.dtultimoportico.isEmpty())
            lancarEmSegundoPlano(this, u"pórtico após a descarga"_s, [this] { return atualizaPorticos(); });
        m_ui->toastSucesso(tr3(u"Descarga Registrada com Sucesso"_s, u"Descarga Registrada con Éxito"_s,
                               u"Unloading Registered Successfully"_s));
    } else {
        // An answer without a text (a 500 with no body) is told as a failure, not as an empty one.
        m_ui->alertar(textosDoDromik().errorLabel(),
                      u"apirecebimentocrud "_s + (resposta.isEmpty() ? textoFalhaGeral() : resposta));
    }
}

} // namespace dromik

#include "moc_produtividade_registro.cpp"
