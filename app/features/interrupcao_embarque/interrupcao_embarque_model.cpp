/*
 * Takes the clerk's choices from trip to vessel to hold to open stoppage. Picking a trip clears
 * what hung on the former one and fetches the vessel, whose holds and cranes fill the lists.
 * Picking a hold fetches its loading record id and, with that id, the stoppage still open on it;
 * m_situacao holds the result the screen's flags read. Both picks advance m_pedido before taking a
 * guard from it, and test that guard after a wait before writing members, so a late answer cannot
 * overwrite a newer choice. State is written first and notificar() called last, because bindings
 * read it again on that signal.
 */
#include "interrupcao_embarque_model.h"

#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/guarda_resposta.h"
#include "utils/logging.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QString textoPorao(const Porao &porao)
{
    return tr3(u"Porão "_s, u"Bodega "_s, u"Hold "_s) + QString::number(porao.numero);
}

QString textoNivel(NivelInterrupcao nivel)
{
    return nivel == NivelInterrupcao::cubierta ? tr3(u"Convés"_s, u"Cubierta"_s, u"Deck"_s)
                                               : tr3(u"Porão"_s, u"Bodega"_s, u"Hold"_s);
}

QString textoGrua(const std::optional<int> &grua)
{
    return grua ? tr3(u"Guindaste "_s, u"Grúa "_s, u"Crane "_s) + QString::number(*grua)
                : tr3(u"Sem guindaste"_s, u"Sin grúa"_s, u"No crane"_s);
}

} // namespace

InterrupcaoEmbarqueModel::InterrupcaoEmbarqueModel(QObject *parent)
    : InterrupcaoEmbarqueModel(Servicos::doProcesso(), parent)
{ }

// The form copies the username once, here; without a session it gets an empty one. m_cargaNavio
// starts with no loader, since each trip picked hands it its own through recarregar().
InterrupcaoEmbarqueModel::InterrupcaoEmbarqueModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_fonte(servicos.cliente())
    , m_ui(servicos.ui)
    , m_sessao(servicos.sessao)
    , m_viagensDropdown(this)
    , m_poroes(this, textoPorao)
    , m_niveis(this, textoNivel)
    , m_gruas(this, textoGrua)
    , m_acoes(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
    , m_formulario(new InterrupcaoEmbarqueFormulario(
          m_fonte, servicos.sessao ? servicos.sessao->dados().usuario.username : QString(), m_ui, this))
    , m_cargaInicial(new EstadoCarga(
          u"trips and causes"_s, [this] { return carregarInicial(); }, m_ui, this))
    , m_cargaNavio(new EstadoCarga(u"vessel of the trip"_s, {}, m_ui, this))
{
    connect(m_cargaNavio, &EstadoCarga::mudou, this, &InterrupcaoEmbarqueModel::changed);
    // m_viagens is read when the dropdown asks for its entries, so trips that arrive after
    // construction are found without setting the loader again.
    m_viagensDropdown.setCarregador([this](QString, qsizetype) { return listaPronta(m_viagens); });
    m_viagensDropdown.controlador()->setFiltroLocal(true);
    m_viagensDropdown.setAoEscolher([this](const std::optional<ViagemOperacaoSimplificada> &viagem) {
        if (viagem)
            m_cargaNavio->recarregar([this, v = *viagem] { return selecionarViagem(v); });
    });
    m_poroes.setAoEscolher([this](const Porao &porao) {
        executar(u"state of the hold"_s, [this, porao] { return selecionarBodega(porao); });
    });
    // The defaults are chosen before the handlers are attached, so setting them up does not run
    // selecionarNivel() or selecionarGrua() on a model still being built.
    m_niveis.setItens({NivelInterrupcao::bodega, NivelInterrupcao::cubierta});
    m_niveis.escolher(NivelInterrupcao::bodega);
    m_niveis.setAoEscolher([this](NivelInterrupcao nivel) { selecionarNivel(nivel); });
    m_gruas.setItens({std::nullopt});
    m_gruas.escolher(std::nullopt);
    m_gruas.setAoEscolher([this](const std::optional<int> &grua) { selecionarGrua(grua); });
}

bool InterrupcaoEmbarqueModel::carregandoNavio() const
{
    return m_cargaNavio->carregando();
}

QList<int> InterrupcaoEmbarqueModel::gruas() const
{
    QList<int> numeros;
    // The "no crane" entry has no number and is skipped: a list of none, 1, 2 gives 1, 2.
    for (const std::optional<int> &grua : m_gruas.itens()) {
        if (grua)
            numeros.append(*grua);
    }
    return numeros;
}

QString InterrupcaoEmbarqueModel::abertaDesde() const
{
    if (!m_fatoAberto)
        return {};
    const QDateTime inicio = m_fatoAberto->de.toQDateTime();
    // A start recorded in UTC is turned into the clerk's local time, so 14:30 UTC reads 11:30 at
    // UTC-3; one without the UTC mark is shown as it came.
    return (m_fatoAberto->de.isUtc() ? inicio.toLocalTime() : inicio).toString(u"dd/MM HH:mm"_s);
}

QString InterrupcaoEmbarqueModel::textoCausaAberta() const
{
    const std::optional<CausaInterrupcao> causa = causaDoFatoAberto();
    return causa ? causa->textoExibicao() : QString();
}

std::optional<CausaInterrupcao> InterrupcaoEmbarqueModel::causaDoFatoAberto() const
{
    return m_fatoAberto ? m_formulario->causaDoId(m_fatoAberto->idtipoevento) : std::nullopt;
}

void InterrupcaoEmbarqueModel::notificar()
{
    // The cause rows are brought up to date before the signal, so whatever reacts to changed()
    // finds them matching the rest of the state.
    m_formulario->atualizarItens();
    Q_EMIT changed();
}

ResultadoAcao InterrupcaoEmbarqueModel::falhaDe(const std::exception_ptr &erro)
{
    return ResultadoAcao::falhaDe(erro, lcInterrupcaoEmbarque);
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueModel::carregarInicial()
{
    // Tied to the model alone and not to m_pedido: picking a trip or hold does not discard the
    // catalogue.
    const GuardaResposta guarda(this);
    // Both asked at once, both awaited whatever the first does.
    QCoro::Task<QList<ViagemOperacaoSimplificada>> pedidoViagens = m_fonte.carregarViagens();
    QCoro::Task<QList<CausaInterrupcao>> pedidoCausas = m_fonte.carregarCausas();
    std::exception_ptr erro;
    QList<ViagemOperacaoSimplificada> viagens;
    QList<CausaInterrupcao> causas;
    try {
        viagens = co_await std::move(pedidoViagens);
    } catch (...) {
        erro = std::current_exception();
    }
    try {
        causas = co_await std::move(pedidoCausas);
    } catch (...) {
        // The first error is the one reported; a second one does not replace it.
        if (!erro)
            erro = std::current_exception();
    }
    if (!guarda)
        co_return ResultadoAcao::ignorado();

    // One failed request discards the other's answer too, so trips and causes are replaced
    // together or both stay as they were.
    if (erro)
        co_return falhaDe(erro);
    m_viagens = std::move(viagens);
    m_formulario->setCausas(std::move(causas));
    notificar();
    co_return ResultadoAcao::feita();
}

// Forgets the hold and all that was read for it. It neither advances m_pedido nor signals; both
// callers advance the counter before it and call notificar() after it.
void InterrupcaoEmbarqueModel::limparBodega()
{
    m_poroes.limparEscolha();
    m_situacao = SituacaoBodega::semBodega;
    m_idApontamento.reset();
    m_fatoAberto.reset();
    m_formulario->limpar();
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueModel::selecionarViagem(ViagemOperacaoSimplificada viagem)
{
    // Advancing comes before the guard is taken: the guards of earlier picks lapse, while this one
    // matches the new count. In the other order this call would drop its own answer.
    m_pedido.avancar();
    const GuardaResposta guarda(this, &m_pedido);
    m_viagem = viagem;
    // Emptied before the wait, so the former vessel's holds and cranes cannot be picked while the
    // new one loads. If the load fails they stay that way: no holds, and "no crane" as the sole
    // crane entry.
    m_poroes.setItens({});
    m_gruas.setItens({std::nullopt});
    m_gruas.escolher(std::nullopt);
    m_niveis.escolher(NivelInterrupcao::bodega);
    limparBodega();
    notificar();

    ResultadoAcao resultado = ResultadoAcao::feita();
    try {
        const Vessel navio = co_await m_fonte.carregarNavio(viagem.id);
        if (!guarda)
            co_return ResultadoAcao::ignorado();
        QList<Porao> poroes = navio.poroes;
        // Sorted by hold number, so 3, 1, 2 is listed as 1, 2, 3; holds sharing a number keep the
        // order they arrived in.
        std::stable_sort(poroes.begin(), poroes.end(),
                         [](const Porao &a, const Porao &b) { return a.numero < b.numero; });
        m_poroes.setItens(std::move(poroes));
        QList<std::optional<int>> gruas{std::nullopt};
        for (int grua : opcoesGrua(navio.qtrecursobordo))
            gruas.append(grua);
        m_gruas.setItens(std::move(gruas));
    } catch (...) {
        resultado = falhaDe(std::current_exception());
    }
    // Tested again because the catch above also leads here: a failure for a trip already left must
    // not be reported.
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    notificar();
    co_return resultado;
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueModel::selecionarBodega(Porao porao)
{
    m_pedido.avancar();
    const GuardaResposta guarda(this, &m_pedido);
    const qint64 idViagem = m_viagem ? m_viagem->id : 0;
    // Clearing also drops the chosen hold, so the choice has to be made after it. porao is a
    // parameter taken by value and survives the clearing.
    limparBodega();
    m_poroes.escolher(porao);
    m_situacao = SituacaoBodega::carregando;
    notificar();

    ResultadoAcao resultado = ResultadoAcao::feita();
    std::exception_ptr erro;
    try {
        const std::optional<qint64> idApontamento = co_await m_fonte.carregarIdApontamento(idViagem, porao.id);
        if (!guarda)
            co_return ResultadoAcao::ignorado();
        // No loading record is a normal answer and not an error: the hold is marked semPeriodo and
        // the action still ends as carried out.
        if (!idApontamento) {
            m_situacao = SituacaoBodega::semPeriodo;
        } else {
            m_idApontamento = idApontamento;
            // Sets m_situacao to aberta or livre itself; if it throws, the catch below leads to
            // falha.
            QCoro::Task<> fato = carregarFatoAberto(guarda);
            co_await std::move(fato);
        }
    } catch (...) {
        erro = std::current_exception();
    }
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    if (erro) {
        m_situacao = SituacaoBodega::falha;
        resultado = falhaDe(erro);
    }
    notificar();
    co_return resultado;
}

QCoro::Task<> InterrupcaoEmbarqueModel::carregarFatoAberto(GuardaResposta guarda)
{
    const qint64 idApontamento = m_idApontamento.value_or(0);
    std::optional<FatoAberto> fato = co_await m_fonte.carregarFatoAberto(idApontamento);
    // Returns without a word when the guard has lapsed, so callers must test it again before they
    // write anything.
    if (!guarda)
        co_return;
    m_fatoAberto = std::move(fato);
    m_situacao = m_fatoAberto ? SituacaoBodega::aberta : SituacaoBodega::livre;
}

QCoro::Task<> InterrupcaoEmbarqueModel::recarregarAposEnvio(GuardaResposta guarda)
{
    // The stoppage is recorded whatever the reload does: a failed reload only marks the hold.
    bool recarregou = true;
    try {
        QCoro::Task<> recarga = carregarFatoAberto(guarda);
        co_await std::move(recarga);
    } catch (...) {
        recarregou = false;
        (void)falhaDe(std::current_exception());
    }
    // Two tests with different reach: vivo() decides whether the model may be touched at all, the
    // full guard whether the hold is still the chosen one. A failed reload for a hold since left
    // therefore does not mark the new one, yet the bindings are still told.
    if (!guarda.vivo())
        co_return;
    if (!recarregou && guarda)
        m_situacao = SituacaoBodega::falha;
    notificar();
}

void InterrupcaoEmbarqueModel::selecionarNivel(NivelInterrupcao nivel)
{
    m_niveis.escolher(nivel);
    notificar();
}

void InterrupcaoEmbarqueModel::selecionarGrua(std::optional<int> grua)
{
    m_gruas.escolher(grua);
    notificar();
}

void InterrupcaoEmbarqueModel::executar(QString nome, AcaoOcupada::TarefaComResultado acao,
                                        std::optional<QString> textoSucesso)
{
    m_acoes->executar(std::move(nome), std::move(acao), m_ui, Desfecho{.textoSucesso = std::move(textoSucesso)});
}

void InterrupcaoEmbarqueModel::executarCarregarInicial()
{
    // Without a login there is nobody to ask (a screen loaded on its own).
    if (!m_sessao || !m_sessao->token())
        return;
    m_cargaInicial->carregar();
}

void InterrupcaoEmbarqueModel::tentarPoraoDeNovo()
{
    // The hold is copied into the action, because selecionarBodega() clears the current choice
    // before setting it again.
    if (porao())
        executar(u"state of the hold"_s, [this, p = *porao()] { return selecionarBodega(p); });
}

} // namespace dromik

#include "moc_interrupcao_embarque_model.cpp"
