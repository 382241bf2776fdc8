#include "interrupcao_embarque_model.h"

#include "class/sessao_usuario.h"
#include "components/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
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

InterrupcaoEmbarqueModel::InterrupcaoEmbarqueModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_fonte(servicos.cliente())
    , m_agora([] { return QDateTime::currentDateTime(); })
    , m_usuario(servicos.sessao ? servicos.sessao->dados().usuario.username : QString())
    , m_ui(servicos.ui)
    , m_sessao(servicos.sessao)
    , m_viagensDropdown(this)
    , m_itensCausas(new ItensCausas(this))
    , m_poroes(this, textoPorao)
    , m_niveis(this, textoNivel)
    , m_gruas(this, textoGrua)
    , m_acoes(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
    , m_envio(new AcaoOcupada(this))
    , m_cargaInicial(new EstadoCarga(
          u"trips and causes"_s, [this] { return carregarInicial(); }, m_ui, this))
    , m_cargaNavio(new EstadoCarga(u"vessel of the trip"_s, {}, m_ui, this))
{
    connect(m_cargaNavio, &EstadoCarga::mudou, this, &InterrupcaoEmbarqueModel::changed);
    connect(m_envio, &AcaoOcupada::ocupadaChanged, this, &InterrupcaoEmbarqueModel::changed);
    m_viagensDropdown.setCarregador(
        [this](QString, qsizetype) -> QCoro::Task<QList<ViagemOperacaoSimplificada>> { co_return m_viagens; });
    m_viagensDropdown.controlador()->setFiltroLocal(true);
    m_viagensDropdown.setAoEscolher([this](const std::optional<ViagemOperacaoSimplificada> &viagem) {
        if (viagem)
            m_cargaNavio->recarregar([this, v = *viagem] { return selecionarViagem(v); });
    });
    m_poroes.setAoEscolher([this](const Porao &porao) {
        executar(u"state of the hold"_s, [this, porao] { return selecionarBodega(porao); });
    });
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
    return (m_fatoAberto->de.isUtc() ? inicio.toLocalTime() : inicio).toString(u"dd/MM HH:mm"_s);
}

QString InterrupcaoEmbarqueModel::textoCausaAberta() const
{
    const std::optional<CausaInterrupcao> causa = causaDoFatoAberto();
    return causa ? causa->textoExibicao() : QString();
}

std::optional<CausaInterrupcao> InterrupcaoEmbarqueModel::causaDoFatoAberto() const
{
    if (!m_fatoAberto)
        return std::nullopt;
    const auto causa = std::find_if(m_causas.cbegin(), m_causas.cend(),
                                    [this](const CausaInterrupcao &c) { return c.id == m_fatoAberto->idtipoevento; });
    return causa == m_causas.cend() ? std::nullopt : std::optional<CausaInterrupcao>(*causa);
}

QString InterrupcaoEmbarqueModel::observacaoExibida() const
{
    return m_fatoAberto ? m_fatoAberto->observacao : m_observacao;
}

bool InterrupcaoEmbarqueModel::podeIniciar() const
{
    return m_situacao == SituacaoBodega::livre && m_causa && !enviando();
}

bool InterrupcaoEmbarqueModel::podeFinalizar() const
{
    return m_situacao == SituacaoBodega::aberta && !enviando();
}

void InterrupcaoEmbarqueModel::notificar()
{
    m_itensCausas->definir(gruposCausas(), m_causa ? std::optional<qint64>(m_causa->id) : std::nullopt);
    Q_EMIT changed();
}

ResultadoAcao InterrupcaoEmbarqueModel::falhaDe(const std::exception_ptr &erro)
{
    return ResultadoAcao::falhaDe(erro, lcInterrupcaoEmbarque);
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueModel::carregarInicial()
{
    const QPointer<InterrupcaoEmbarqueModel> self(this);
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
        if (!erro)
            erro = std::current_exception();
    }
    if (!self)
        co_return ResultadoAcao::ignorado();

    if (erro)
        co_return falhaDe(erro);
    m_viagens = std::move(viagens);
    m_causas = std::move(causas);
    notificar();
    co_return ResultadoAcao::feita();
}

void InterrupcaoEmbarqueModel::limparBodega()
{
    m_poroes.limparEscolha();
    m_situacao = SituacaoBodega::semBodega;
    m_idApontamento.reset();
    m_fatoAberto.reset();
    limparFormulario();
}

void InterrupcaoEmbarqueModel::limparFormulario()
{
    m_causa.reset();
    m_busca.clear();
    m_hora = QDateTime();
    m_observacao.clear();
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueModel::selecionarViagem(ViagemOperacaoSimplificada viagem)
{
    m_pedido.avancar();
    const GuardaResposta guarda(this, &m_pedido);
    m_viagem = viagem;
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
        if (!idApontamento) {
            m_situacao = SituacaoBodega::semPeriodo;
        } else {
            m_idApontamento = idApontamento;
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
    if (!guarda)
        co_return;
    m_fatoAberto = std::move(fato);
    m_situacao = m_fatoAberto ? SituacaoBodega::aberta : SituacaoBodega::livre;
}

QDateTime InterrupcaoEmbarqueModel::momentoDoEnvio() const
{
    return m_hora.isValid() ? m_hora : m_agora();
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueModel::iniciar()
{
    if (m_situacao != SituacaoBodega::livre || !m_causa || enviando())
        co_return ResultadoAcao::ignorado();
    // Built now, so that a start without a chosen time carries the moment of the click.
    const IniciarInterrupcaoRequest pedido{.idapontamento = m_idApontamento.value_or(0),
                                           .idviagem = m_viagem ? m_viagem->id : 0,
                                           .idporao = porao() ? porao()->id : 0,
                                           .idtipoevento = m_causa->id,
                                           .nivel = nivel(),
                                           .crane = grua() ? std::optional<qint64>(*grua()) : std::nullopt,
                                           .de = momentoDoEnvio(),
                                           .observacao = m_observacao,
                                           .usuario = m_usuario};
    // Made before the await: g++ 12 may destroy twice a temporary that lives across one.
    QCoro::Task<ResultadoAcao> envio = enviar([this, pedido] { return m_fonte.iniciar(pedido); });
    co_return co_await std::move(envio);
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueModel::finalizar()
{
    if (m_situacao != SituacaoBodega::aberta || !m_fatoAberto || enviando())
        co_return ResultadoAcao::ignorado();
    const FinalizarInterrupcaoRequest pedido
        = FinalizarInterrupcaoRequest::doFato(*m_fatoAberto, momentoDoEnvio(), m_usuario);
    QCoro::Task<ResultadoAcao> envio = enviar([this, pedido] { return m_fonte.finalizar(pedido); });
    co_return co_await std::move(envio);
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueModel::enviar(std::function<QCoro::Task<>()> envio)
{
    const std::optional<ResultadoAcao> resultado
        = co_await m_envio->aguardar(u"stoppage"_s, [this, envio] { return enviarJa(envio); });
    co_return resultado.value_or(ResultadoAcao::ignorado());
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueModel::enviarJa(std::function<QCoro::Task<>()> envio)
{
    // The current choice, not a new one: the reload after the send belongs to it.
    const GuardaResposta guarda(this, &m_pedido);

    std::exception_ptr erro;
    try {
        QCoro::Task<> tarefa = envio();
        co_await std::move(tarefa);
    } catch (...) {
        erro = std::current_exception();
    }
    if (!guarda.vivo())
        co_return ResultadoAcao::ignorado();
    if (erro) // everything the clerk entered stays, to try again
        co_return falhaDe(erro);

    limparFormulario();
    // The stoppage is recorded whatever the reload does: a failed reload only marks the hold.
    bool recarregou = true;
    try {
        QCoro::Task<> recarga = carregarFatoAberto(guarda);
        co_await std::move(recarga);
    } catch (...) {
        recarregou = false;
        (void)falhaDe(std::current_exception());
    }
    if (!guarda.vivo())
        co_return ResultadoAcao::ignorado();
    if (!recarregou && guarda)
        m_situacao = SituacaoBodega::falha;
    notificar();
    co_return ResultadoAcao::feita();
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

void InterrupcaoEmbarqueModel::selecionarCausa(const CausaInterrupcao &causa)
{
    m_causa = causa;
    notificar();
}

void InterrupcaoEmbarqueModel::alterarBusca(const QString &busca)
{
    m_busca = busca;
    notificar();
}

void InterrupcaoEmbarqueModel::alterarHora(const QDateTime &hora)
{
    m_hora = hora.isValid() ? hora : QDateTime();
    notificar();
}

void InterrupcaoEmbarqueModel::alterarObservacao(const QString &observacao)
{
    m_observacao = observacao.left(maximoObservacao);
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
    if (porao())
        executar(u"state of the hold"_s, [this, p = *porao()] { return selecionarBodega(p); });
}

void InterrupcaoEmbarqueModel::escolherCausa(int linha)
{
    if (const std::optional<CausaInterrupcao> causa = m_itensCausas->causaDaLinha(linha))
        selecionarCausa(*causa);
}

void InterrupcaoEmbarqueModel::executarIniciar()
{
    // The hold of the click, whatever is chosen when the answer comes.
    const QString n = QString::number(numeroPorao());
    executar(
        u"start of a stoppage"_s, [this] { return iniciar(); },
        tr3(u"Interrupção iniciada no porão "_s + n + u"."_s, u"Interrupción iniciada en la bodega "_s + n + u"."_s,
            u"Interruption started in hold "_s + n + u"."_s));
}

void InterrupcaoEmbarqueModel::executarFinalizar()
{
    executar(
        u"end of a stoppage"_s, [this] { return finalizar(); },
        tr3(u"Interrupção finalizada."_s, u"Interrupción finalizada."_s, u"Interruption finished."_s));
}

} // namespace dromik

#include "moc_interrupcao_embarque_model.cpp"
