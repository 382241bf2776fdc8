#include "interrupcao_embarque_model.h"

#include "class/sessao_usuario.h"
#include "components/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"
#include "utils/nome_do_tipo.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QString textoGeral()
{
    return tr3(u"Não foi possível concluir. Tente de novo."_s, u"No se pudo completar. Inténtelo de nuevo."_s,
               u"Could not complete. Try again."_s);
}

} // namespace

InterrupcaoEmbarqueModel::InterrupcaoEmbarqueModel(QObject *parent)
    : InterrupcaoEmbarqueModel(Servicos::doProcesso(), parent)
{ }

InterrupcaoEmbarqueModel::InterrupcaoEmbarqueModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_fonte(servicos.api)
    , m_agora([] { return QDateTime::currentDateTime(); })
    , m_usuario(servicos.sessao ? servicos.sessao->dados().usuario.username : QString())
    , m_ui(servicos.ui)
    , m_sessao(servicos.sessao)
    , m_viagensDropdown(this)
    , m_itensCausas(new ItensCausas(this))
{
    m_viagensDropdown.setCarregador(
        [this](QString, qsizetype) -> QCoro::Task<QList<ViagemOperacaoSimplificada>> { co_return m_viagens; });
    m_viagensDropdown.controlador()->setFiltroLocal(true);
    m_viagensDropdown.setAoEscolher([this](const std::optional<ViagemOperacaoSimplificada> &viagem) {
        if (viagem)
            executar(u"vessel of the trip"_s, [this, v = *viagem] { return selecionarViagem(v); });
    });
}

QList<int> InterrupcaoEmbarqueModel::numerosPoroes() const
{
    QList<int> numeros;
    for (const Porao &p : m_poroes)
        numeros.append(static_cast<int>(p.numero));
    return numeros;
}

int InterrupcaoEmbarqueModel::indicePorao() const
{
    if (!m_porao)
        return -1;
    for (int i = 0; i < m_poroes.size(); ++i) {
        if (m_poroes.at(i).id == m_porao->id)
            return i;
    }
    return -1;
}

int InterrupcaoEmbarqueModel::indiceGrua() const
{
    if (!m_grua)
        return 0;
    const qsizetype i = m_gruas.indexOf(*m_grua);
    return i < 0 ? -1 : static_cast<int>(i) + 1;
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
    return m_situacao == SituacaoBodega::livre && m_causa && !m_enviando;
}

bool InterrupcaoEmbarqueModel::podeFinalizar() const
{
    return m_situacao == SituacaoBodega::aberta && !m_enviando;
}

void InterrupcaoEmbarqueModel::notificar()
{
    m_itensCausas->definir(gruposCausas(), m_causa ? std::optional<qint64>(m_causa->id) : std::nullopt);
    Q_EMIT changed();
}

ResultadoAcao InterrupcaoEmbarqueModel::falhaDe(const std::exception_ptr &erro)
{
    try {
        std::rethrow_exception(erro);
    } catch (const FalhaApi &e) {
        qCWarning(lcInterrupcaoEmbarque).noquote() << u"Falha: "_s + e.toString();
        return ResultadoAcao::falha(e.mensagem());
    } catch (const std::exception &e) {
        qCWarning(lcInterrupcaoEmbarque).noquote()
            << u"Falha: "_s + nomeDoTipo(e) + u": "_s + QString::fromUtf8(e.what());
    } catch (...) {
        qCWarning(lcInterrupcaoEmbarque) << "Falha: unknown error";
    }
    return ResultadoAcao::falha(std::nullopt);
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueModel::carregarInicial()
{
    const QPointer<InterrupcaoEmbarqueModel> self(this);
    m_carregandoInicial = true;
    m_falhaInicial = false;
    notificar();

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

    ResultadoAcao resultado = ResultadoAcao::feita();
    if (erro) {
        m_falhaInicial = true;
        resultado = falhaDe(erro);
    } else {
        m_viagens = std::move(viagens);
        m_causas = std::move(causas);
    }
    m_carregandoInicial = false;
    notificar();
    co_return resultado;
}

void InterrupcaoEmbarqueModel::limparBodega()
{
    m_porao.reset();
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
    m_poroes.clear();
    m_gruas.clear();
    m_grua.reset();
    m_nivel = NivelInterrupcao::bodega;
    limparBodega();
    m_carregandoNavio = true;
    notificar();

    ResultadoAcao resultado = ResultadoAcao::feita();
    try {
        const Vessel navio = co_await m_fonte.carregarNavio(viagem.id);
        if (!guarda)
            co_return ResultadoAcao::ignorado();
        m_poroes = navio.poroes;
        std::stable_sort(m_poroes.begin(), m_poroes.end(),
                         [](const Porao &a, const Porao &b) { return a.numero < b.numero; });
        m_gruas = opcoesGrua(navio.qtrecursobordo);
    } catch (...) {
        resultado = falhaDe(std::current_exception());
    }
    // A newer choice owns the busy flag now.
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    m_carregandoNavio = false;
    notificar();
    co_return resultado;
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueModel::selecionarBodega(Porao porao)
{
    m_pedido.avancar();
    const GuardaResposta guarda(this, &m_pedido);
    const qint64 idViagem = m_viagem ? m_viagem->id : 0;
    limparBodega();
    m_porao = porao;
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
    if (m_situacao != SituacaoBodega::livre || !m_causa || m_enviando)
        co_return ResultadoAcao::ignorado();
    // Built now, so that a start without a chosen time carries the moment of the click.
    const IniciarInterrupcaoRequest pedido{.idapontamento = m_idApontamento.value_or(0),
                                           .idviagem = m_viagem ? m_viagem->id : 0,
                                           .idporao = m_porao ? m_porao->id : 0,
                                           .idtipoevento = m_causa->id,
                                           .nivel = m_nivel,
                                           .crane = m_grua ? std::optional<qint64>(*m_grua) : std::nullopt,
                                           .de = momentoDoEnvio(),
                                           .observacao = m_observacao,
                                           .usuario = m_usuario};
    // Made before the await: g++ 12 may destroy twice a temporary that lives across one.
    QCoro::Task<ResultadoAcao> envio = enviar([this, pedido] { return m_fonte.iniciar(pedido); });
    co_return co_await std::move(envio);
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueModel::finalizar()
{
    if (m_situacao != SituacaoBodega::aberta || !m_fatoAberto || m_enviando)
        co_return ResultadoAcao::ignorado();
    const FinalizarInterrupcaoRequest pedido
        = FinalizarInterrupcaoRequest::doFato(*m_fatoAberto, momentoDoEnvio(), m_usuario);
    QCoro::Task<ResultadoAcao> envio = enviar([this, pedido] { return m_fonte.finalizar(pedido); });
    co_return co_await std::move(envio);
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueModel::enviar(std::function<QCoro::Task<>()> envio)
{
    // The current choice, not a new one: the reload after the send belongs to it.
    const GuardaResposta guarda(this, &m_pedido);
    m_enviando = true;
    notificar();

    std::exception_ptr erro;
    try {
        QCoro::Task<> tarefa = envio();
        co_await std::move(tarefa);
    } catch (...) {
        erro = std::current_exception();
    }
    if (!guarda.vivo())
        co_return ResultadoAcao::ignorado();
    if (erro) {
        // Everything the clerk entered stays, to try again.
        m_enviando = false;
        notificar();
        co_return falhaDe(erro);
    }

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
    m_enviando = false;
    notificar();
    co_return ResultadoAcao::feita();
}

void InterrupcaoEmbarqueModel::selecionarNivel(NivelInterrupcao nivel)
{
    m_nivel = nivel;
    notificar();
}

void InterrupcaoEmbarqueModel::selecionarGrua(std::optional<int> grua)
{
    m_grua = grua;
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

void InterrupcaoEmbarqueModel::executar(QString nome, Acao acao, std::optional<QString> textoSucesso)
{
    iniciarAcao(this, std::move(nome),
                [this, acao = std::move(acao), textoSucesso] { return mostrarResultado(acao, textoSucesso); });
}

QCoro::Task<> InterrupcaoEmbarqueModel::mostrarResultado(Acao acao, std::optional<QString> textoSucesso)
{
    const QPointer<InterrupcaoEmbarqueModel> self(this);
    QCoro::Task<ResultadoAcao> tarefa = acao();
    const ResultadoAcao resultado = co_await std::move(tarefa);
    if (!self || !m_ui || resultado.ignorada)
        co_return;
    if (!resultado.sucesso)
        m_ui->toastFalha(resultado.mensagem.value_or(textoGeral()));
    else if (textoSucesso)
        m_ui->toastSucesso(*textoSucesso);
}

void InterrupcaoEmbarqueModel::executarCarregarInicial()
{
    // Without a login there is nobody to ask (a screen loaded on its own).
    if (!m_sessao || !m_sessao->token())
        return;
    executar(u"trips and causes"_s, [this] { return carregarInicial(); });
}

void InterrupcaoEmbarqueModel::escolherPorao(int indice)
{
    if (indice < 0 || indice >= m_poroes.size())
        return;
    executar(u"state of the hold"_s, [this, p = m_poroes.at(indice)] { return selecionarBodega(p); });
}

void InterrupcaoEmbarqueModel::tentarPoraoDeNovo()
{
    if (m_porao)
        executar(u"state of the hold"_s, [this, p = *m_porao] { return selecionarBodega(p); });
}

void InterrupcaoEmbarqueModel::escolherNivel(int indice)
{
    selecionarNivel(indice == 1 ? NivelInterrupcao::cubierta : NivelInterrupcao::bodega);
}

void InterrupcaoEmbarqueModel::escolherGrua(int indice)
{
    if (indice <= 0 || indice > m_gruas.size())
        selecionarGrua(std::nullopt);
    else
        selecionarGrua(m_gruas.at(indice - 1));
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
