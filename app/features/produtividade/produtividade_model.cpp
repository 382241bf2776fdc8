/*
 * Keeps the productivity figures of one chosen trip and turns them into the texts of the panel.
 * Choosing a trip in the drop-down runs `changeViagem`, which blanks the panel and loads
 * everything, while a timer runs `chamaProdutividade` to refresh the figures that move. Both end
 * in `aplicar`, told by `Preenchimento` how much to fill. `m_escolhaViagem` advances with every
 * choice, so an answer asked for under an earlier trip is discarded.
 */
#include "produtividade_model.h"

#include "api/api.h"
#include "api/api_relatorios.h"
#include "api/api_viagem.h"
#include "components/controles/descricao_padrao.h"
#include "components/porta/ui_port.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/texto_real.h"

#include <QLoggingCategory>

#include <algorithm>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcProdutividade, "dromik.produtividade")

ProdutividadeModel::ProdutividadeModel(QObject *parent)
    : ProdutividadeModel(Servicos::doProcesso(), std::make_unique<TemporizadorQt>(), parent)
{ }

ProdutividadeModel::ProdutividadeModel(const Servicos &servicos, std::unique_ptr<Temporizador> temporizador,
                                       QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_temporizador(std::move(temporizador))
    , m_viagens(this)
    , m_registro(new ProdutividadeRegistro(servicos.cliente(), servicos.sessao, servicos.ui, this))
{
    // The loader ignores the search text and brings the whole list, so filtering has to be local;
    // it works on `textoFiltro`, set here.
    m_viagens.setDescricao([](const Viagem &viagem) {
        // The search looks through the whole trip, not only its number and arrival.
        EntradaDropdown entrada = descrever(viagem);
        entrada.textoFiltro = viagem.toString();
        return entrada;
    });
    m_viagens.setCarregador([this](QString, qsizetype) { return carregarViagens(); });
    m_viagens.controlador()->setFiltroLocal(true);
    // Clearing the choice does nothing: the panel keeps its trip. The trip is copied into the
    // task, because the reference lasts only for this call.
    m_viagens.setAoEscolher([this](const std::optional<Viagem> &viagem) {
        if (viagem)
            lancarEmSegundoPlano(this, u"escolha da viagem"_s, [this, v = *viagem] { return changeViagem(v); });
    });

    agendarAtualizacao();
}

// The timer's callback captures `this`, so it is stopped before the members it would use are
// destroyed.
ProdutividadeModel::~ProdutividadeModel()
{
    m_temporizador->parar();
}

// For example, 40 wagons at 2 moves each with 30 made leave 40 * 2 - 30 = 50.
qint64 ProdutividadeModel::saldo() const
{
    return m_produtividade.qtdvagoes * m_produtividade.pegas - m_produtividade.pegas_realizados;
}

ProdutividadeModel::SituacaoMeta ProdutividadeModel::situacaoMeta() const
{
    // The text, not the number, tells whether figures have arrived: a rate of zero is a real
    // figure and counts as below a positive goal. Matching the goal exactly counts as reached.
    if (m_campos.vagoesHora.isEmpty())
        return SituacaoMeta::SemDados;
    return m_vagoeshora.toReal() >= m_meta.toReal() ? SituacaoMeta::Atingida : SituacaoMeta::Abaixo;
}

QList<Viagem> ProdutividadeModel::viagensComMeta(QList<Viagem> viagens)
{
    // Dropped are trips of another mode, with a zero goal, or whose goal id is missing or zero;
    // `value_or(0)` treats the last two alike.
    viagens.removeIf(
        [](const Viagem &v) { return v.idmodal != 1 || v.meta.toReal() == 0 || v.idmeta.value_or(0) == 0; });
    // Higher ids come first, and trips with equal ids keep the order they arrived in.
    std::stable_sort(viagens.begin(), viagens.end(), [](const Viagem &a, const Viagem &b) { return a.id > b.id; });
    return viagens;
}

QString ProdutividadeModel::textoDoNumero(const JsonNumber &numero)
{
    return numero.isReal() ? textoDoReal(numero.real()) : QString::number(numero.integer());
}

void ProdutividadeModel::clearDados()
{
    // A new trip starts blank: texts kept from the previous trip would read as the new trip's figures
    // when its own fail to load.
    m_campos = {};
}

void ProdutividadeModel::setMeta(JsonNumber meta)
{
    m_meta = meta;
    Q_EMIT changed();
}

void ProdutividadeModel::setVagoeshora(JsonNumber vagoeshora)
{
    m_vagoeshora = vagoeshora;
    Q_EMIT changed();
}

// Fills the panel from one reply. `setVagoeshora` and `setMeta` emit `changed` while later texts
// are still old, so callers emit it once more after this returns.
void ProdutividadeModel::aplicar(const Produtividade &p, Preenchimento preenchimento)
{
    // Stored first because `saldo()` below reads it; set later, the balance would come from the
    // previous figures.
    m_produtividade = p;
    m_campos.vagoesHora = textoDoNumero(p.vagoeshora);
    setVagoeshora(p.vagoeshora);
    m_campos.vagoesDescarregados = QString::number(p.descarregados);
    m_campos.meta = textoDoNumero(p.meta);
    setMeta(p.meta);
    m_campos.metaAjustada = p.metaajustada;
    m_campos.movimentosHora = textoDoNumero(p.movh);
    m_campos.saldoMovimentos = QString::number(saldo());
    m_campos.previsaoTermino = p.previatermino;
    m_campos.tempoUtilizado = p.tempoutilizado;
    m_campos.tempoRestante = p.temporestante;
    // A refresh stops here, so wagon count, goal end, arrival, positioning, start and end keep the
    // texts loaded when the trip was chosen.
    if (preenchimento == Preenchimento::Atualizacao)
        return;
    m_campos.quantidadeVagoes = QString::number(p.qtdvagoes);
    m_campos.metaTermino = p.metatermino;
    m_campos.chegada = p.chegada;
    m_campos.posicionamento = p.posicionamento;
    m_campos.inicio = p.inicio;
    m_campos.fim = p.termino;
}

QCoro::Task<> ProdutividadeModel::changeViagem(Viagem viagem)
{
    UiPort *ui = m_ui;
    clearDados();
    m_produtividade = {};
    m_meta = {};
    m_vagoeshora = {};
    ui->abrirCarregando();
    m_viagem = viagem;
    // Must come before the guard is built: the guard then belongs to this choice, and those of
    // earlier requests stop holding.
    m_escolhaViagem.avancar();
    Q_EMIT changed();

    const GuardaResposta guarda(this, &m_escolhaViagem);
    Api &api = m_api;
    bool ilegivel = false;
    try {
        const Carregado<std::optional<Produtividade>> figuras = co_await api.relatorios().getProdutividade(viagem.id);
        // A reply that was read but holds no figures leaves the panel blank without an alert; only
        // a failed one sets `ilegivel`.
        if (guarda && figuras)
            aplicar(*figuras, Preenchimento::Escolha);
        // No figures show, and the clerk is told they failed to load rather than that there are none.
        ilegivel = figuras.falhou();
    } catch (const std::exception &e) {
        qCWarning(lcProdutividade).noquote() << e.what();
        ilegivel = true;
    }
    // The dialog closes even when the panel is gone: it would block the window for good.
    ui->fecharCarregando();
    if (!guarda.vivo())
        co_return;
    // If another trip was chosen meanwhile, this trip's failure is not told.
    if (ilegivel && guarda)
        ui->alertar(textosDoDromik().errorLabel(),
                    tr3(u"Falha ao carregar os dados"_s, u"Fallo al cargar los datos"_s, u"Failed to load data"_s));
    Q_EMIT changed();
}

QCoro::Task<> ProdutividadeModel::chamaProdutividade()
{
    Api &api = m_api;
    // With no trip chosen nothing is asked of the server, but the timer still goes on, so
    // refreshing begins by itself once a trip is picked.
    if (m_viagem.id == 0) {
        Q_EMIT changed();
        co_return;
    }
    // Unlike `changeViagem`, a refresh does not advance the generation, so it cannot invalidate a
    // load under way for the same trip. On an empty or failed reply the figures already shown
    // remain.
    const GuardaResposta guarda(this, &m_escolhaViagem);
    try {
        const std::optional<Produtividade> figuras = co_await api.relatorios().getProdutividade(m_viagem.id);
        // Figures of a trip the clerk has left would show under the new one.
        if (guarda && figuras)
            aplicar(*figuras, Preenchimento::Atualizacao);
    } catch (const std::exception &e) {
        qCWarning(lcProdutividade).noquote() << "Erro:" << e.what();
    }
    if (guarda.vivo())
        Q_EMIT changed();
}

void ProdutividadeModel::agendarAtualizacao()
{
    m_temporizador->iniciar(intervaloAtualizacao, [this] { atualizacaoPeriodica(); });
}

void ProdutividadeModel::atualizacaoPeriodica()
{
    // One shot at a time: the next minute counts from the end of this refresh, so two never overlap.
    m_temporizador->parar();
    // The timer is armed again in the completion callback, so a slow reply delays the next
    // refresh: one that takes 5 seconds puts the following start about 65 seconds after this one.
    lancarEmSegundoPlano(
        this, u"atualização da produtividade"_s, [this] { return chamaProdutividade(); },
        [this] { agendarAtualizacao(); });
}

QCoro::Task<QList<Viagem>> ProdutividadeModel::carregarViagens()
{
    Api &api = m_api;
    co_return viagensComMeta(co_await api.viagem().ViagemGetNaoPossuiDataFinalSemNF());
}

} // namespace dromik
