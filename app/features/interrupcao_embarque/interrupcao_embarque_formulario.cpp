/*
 * Keeps what the clerk enters for a stoppage and sends its start or end for the hold chosen in the
 * screen model. iniciar and finalizar check the hold's situation, copy everything into a request
 * and pass the send to enviar, which runs enviarJa under m_envio. After a successful send the form
 * is emptied and the model reads the hold again. The setters store their value and let the model
 * notify; its changed signal comes back as the form's own. The buttons take the same path through
 * executar.
 */
#include "interrupcao_embarque_formulario.h"

#include "fonte_interrupcao_embarque_api.h"
#include "interrupcao_embarque_model.h"
#include "localization/tr3.h"
#include "utils/fim_depois_do_inicio.h"
#include "utils/guarda_resposta.h"
#include "utils/logging.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

// The model is also the QObject parent, so the form and the helpers created here with `this` as
// parent are deleted with it. `fonte` is held by reference and has to outlive the form.
InterrupcaoEmbarqueFormulario::InterrupcaoEmbarqueFormulario(FonteInterrupcaoEmbarqueApi &fonte, QString usuario,
                                                             UiPort *ui, InterrupcaoEmbarqueModel *modelo)
    : QObject(modelo)
    , m_fonte(fonte)
    , m_usuario(std::move(usuario))
    , m_ui(ui)
    , m_modelo(modelo)
    , m_agora([] { return QDateTime::currentDateTime(); })
    , m_itensCausas(new ItensCausas(this))
    , m_acoes(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
    , m_envio(new AcaoOcupada(this))
{
    // The form reads the hold's state: every change of the screen is one of the form.
    connect(m_modelo, &InterrupcaoEmbarqueModel::changed, this, &InterrupcaoEmbarqueFormulario::changed);
    // Goes to the model rather than straight to the form: the connection above brings it back, so
    // one signal refreshes both the screen and enviando, podeIniciar and podeFinalizar.
    connect(m_envio, &AcaoOcupada::ocupadaChanged, m_modelo, &InterrupcaoEmbarqueModel::changed);
}

InterrupcaoEmbarqueFormulario::~InterrupcaoEmbarqueFormulario() = default;

bool InterrupcaoEmbarqueFormulario::enviando() const
{
    return m_envio->ocupada();
}

// The remark being typed is not overwritten while an open stoppage's remark is shown; it stays in
// m_observacao.
QString InterrupcaoEmbarqueFormulario::observacaoExibida() const
{
    const std::optional<FatoAberto> &fato = m_modelo->fatoAberto();
    return fato ? fato->observacao : m_observacao;
}

// A start needs a chosen cause, while podeFinalizar asks for none because the end is built from
// the open stoppage.
bool InterrupcaoEmbarqueFormulario::podeIniciar() const
{
    return m_modelo->situacao() == SituacaoBodega::livre && m_causa && !enviando();
}

bool InterrupcaoEmbarqueFormulario::podeFinalizar() const
{
    return m_modelo->situacao() == SituacaoBodega::aberta && !enviando();
}

// Returns a copy, so the result stays valid when setCausas replaces the catalogue.
std::optional<CausaInterrupcao> InterrupcaoEmbarqueFormulario::causaDoId(qint64 id) const
{
    const auto causa
        = std::find_if(m_causas.cbegin(), m_causas.cend(), [id](const CausaInterrupcao &c) { return c.id == id; });
    return causa == m_causas.cend() ? std::nullopt : std::optional<CausaInterrupcao>(*causa);
}

// The chosen id is passed even when the search filters its cause out of the groups: searching does
// not undo the choice.
void InterrupcaoEmbarqueFormulario::atualizarItens()
{
    m_itensCausas->definir(gruposCausas(), m_causa ? std::optional<qint64>(m_causa->id) : std::nullopt);
}

// Emits nothing itself; a caller has to see to it that the model notifies.
void InterrupcaoEmbarqueFormulario::limpar()
{
    m_causa.reset();
    m_busca.clear();
    m_hora = QDateTime();
    m_observacao.clear();
}

// Without a chosen time the clock is read at this call, so each request should take its moment
// once and reuse it.
QDateTime InterrupcaoEmbarqueFormulario::momentoDoEnvio() const
{
    return m_hora.isValid() ? m_hora : m_agora();
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueFormulario::iniciar()
{
    // The conditions of podeIniciar are checked again, since a call need not come from an enabled
    // button.
    if (m_modelo->situacao() != SituacaoBodega::livre || !m_causa || enviando())
        co_return ResultadoAcao::ignorado();
    // These refer to the model's own state, so they are read only before the await; the request
    // copies the values and a later change of hold cannot alter it.
    const std::optional<ViagemOperacaoSimplificada> &viagem = m_modelo->viagem();
    const std::optional<Porao> &porao = m_modelo->porao();
    const std::optional<int> grua = m_modelo->grua();
    // Built now, so that a start without a chosen time carries the moment of the click.
    const IniciarInterrupcaoRequest pedido{.idapontamento = m_modelo->idApontamento().value_or(0),
                                           .idviagem = viagem ? viagem->id : 0,
                                           .idporao = porao ? porao->id : 0,
                                           .idtipoevento = m_causa->id,
                                           .nivel = m_modelo->nivel(),
                                           .crane = grua ? std::optional<qint64>(*grua) : std::nullopt,
                                           .de = momentoDoEnvio(),
                                           .observacao = m_observacao,
                                           .usuario = m_usuario};
    // Made before the await: g++ 12 may destroy twice a temporary that lives across one.
    QCoro::Task<ResultadoAcao> envio = enviar([this, pedido] { return m_fonte.iniciar(pedido); });
    co_return co_await std::move(envio);
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueFormulario::finalizar()
{
    const std::optional<FatoAberto> &fato = m_modelo->fatoAberto();
    // `fato` is tested along with the situation because it is dereferenced below.
    if (m_modelo->situacao() != SituacaoBodega::aberta || !fato || enviando())
        co_return ResultadoAcao::ignorado();
    // An end picked before the open interruption's start would store one that ends before it begins.
    const QDateTime termino = momentoDoEnvio();
    // With a stoppage open since 10:30, an end picked at 10:00 returns the refusal text here.
    // Nothing is sent and the form keeps its entries.
    if (const std::optional<QString> recusa = recusaDoFim(fato->de.toQDateTime(), termino))
        co_return ResultadoAcao::falha(*recusa);
    const FinalizarInterrupcaoRequest pedido = FinalizarInterrupcaoRequest::doFato(*fato, termino, m_usuario);
    QCoro::Task<ResultadoAcao> envio = enviar([this, pedido] { return m_fonte.finalizar(pedido); });
    co_return co_await std::move(envio);
}

// Both sends pass through m_envio, which keeps a start and an end from being out together. When
// aguardar brings no result, the caller gets ignorado.
QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueFormulario::enviar(std::function<QCoro::Task<>()> envio)
{
    AcaoOcupada::TarefaComResultado tarefa = [this, envio] { return enviarJa(envio); };
    QCoro::Task<std::optional<ResultadoAcao>> acao = m_envio->aguardar(u"stoppage"_s, std::move(tarefa));
    const std::optional<ResultadoAcao> resultado = co_await std::move(acao);
    co_return resultado.value_or(ResultadoAcao::ignorado());
}

QCoro::Task<ResultadoAcao> InterrupcaoEmbarqueFormulario::enviarJa(std::function<QCoro::Task<>()> envio)
{
    // The current choice, not a new one: the reload after the send belongs to it.
    const GuardaResposta guarda = m_modelo->guardaDaEscolha();

    // Kept instead of answered in the handler because the guard is asked first: once the choice
    // has changed, a failed send is ignored just like a successful one.
    std::exception_ptr erro;
    try {
        QCoro::Task<> tarefa = envio();
        co_await std::move(tarefa);
    } catch (...) {
        erro = std::current_exception();
    }
    // The form may already hold entries for another hold, so it must not be cleared here. The send
    // itself is not undone.
    if (!guarda.vivo())
        co_return ResultadoAcao::ignorado();
    if (erro) // everything the clerk entered stays, to try again
        co_return ResultadoAcao::falhaDe(erro, lcInterrupcaoEmbarque);

    // Reached only after a successful send. With the cause gone, podeIniciar stays false while the
    // reload runs.
    limpar();
    // Still inside m_envio's run, so the form counts as sending until the hold has been read
    // again; otherwise a second start could go out on the old situation.
    QCoro::Task<> recarga = m_modelo->recarregarAposEnvio(guarda);
    co_await std::move(recarga);
    // The choice can change during the reload as well, and the result would then be told for the
    // wrong hold.
    if (!guarda.vivo())
        co_return ResultadoAcao::ignorado();
    co_return ResultadoAcao::feita();
}

void InterrupcaoEmbarqueFormulario::selecionarCausa(const CausaInterrupcao &causa)
{
    m_causa = causa;
    m_modelo->notificar();
}

void InterrupcaoEmbarqueFormulario::alterarBusca(const QString &busca)
{
    m_busca = busca;
    m_modelo->notificar();
}

void InterrupcaoEmbarqueFormulario::alterarHora(const QDateTime &hora)
{
    m_hora = hora.isValid() ? hora : QDateTime();
    m_modelo->notificar();
}

void InterrupcaoEmbarqueFormulario::alterarObservacao(const QString &observacao)
{
    // left() counts UTF-16 code units: of 60 typed letters the first 50 stay, and a character
    // outside the basic plane uses up two.
    m_observacao = observacao.left(maximoObservacao);
    m_modelo->notificar();
}

void InterrupcaoEmbarqueFormulario::escolherCausa(int linha)
{
    // A row for which the list gives no cause leaves the present choice as it is.
    if (const std::optional<CausaInterrupcao> causa = m_itensCausas->causaDaLinha(linha))
        selecionarCausa(*causa);
}

void InterrupcaoEmbarqueFormulario::executar(QString nome, AcaoOcupada::TarefaComResultado acao, QString textoSucesso)
{
    // Runs under m_acoes, not m_envio: iniciar and finalizar test enviando(), so a run already
    // occupying m_envio would make them ignore their own send.
    m_acoes->executar(std::move(nome), std::move(acao), m_ui, Desfecho{.textoSucesso = std::move(textoSucesso)});
}

void InterrupcaoEmbarqueFormulario::executarIniciar()
{
    // The hold of the click, whatever is chosen when the answer comes.
    const QString n = QString::number(m_modelo->numeroPorao());
    executar(
        u"start of a stoppage"_s, [this] { return iniciar(); },
        tr3(u"Interrupção iniciada no porão "_s + n + u"."_s, u"Interrupción iniciada en la bodega "_s + n + u"."_s,
            u"Interruption started in hold "_s + n + u"."_s));
}

void InterrupcaoEmbarqueFormulario::executarFinalizar()
{
    // A second click while an end is out starts another run, but finalizar then finds enviando()
    // true and returns ignorado without sending.
    executar(
        u"end of a stoppage"_s, [this] { return finalizar(); },
        tr3(u"Interrupção finalizada."_s, u"Interrupción finalizada."_s, u"Interruption finished."_s));
}

} // namespace dromik

#include "moc_interrupcao_embarque_formulario.cpp"
