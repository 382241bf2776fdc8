/*
 * Runs the finalize, reset and clear-side actions of a buffer section, each as a coroutine that
 * asks the clerk, calls the server and then updates the buffer or its grid. The button and
 * long-press entry points launch these in the background, and the reset and clear questions launch
 * their server call as a further task after a yes. Block, section and side are read from the
 * buffer when a step begins, while a guard on the section choice decides whether a late reply may
 * still change the state. The finalized flag is held here and also marked in the buffer, so
 * successful replies update both.
 */
#include "finalizacao_do_buffer.h"

#include "Interfaces/limpar_buffer.h"
#include "Interfaces/lote.h"
#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento_automatico.h"
#include "components/porta/dialogo_de.h"
#include "components/porta/ui_port.h"
#include "components/terminal/buffer_de_quadra.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/lista_ou_vazia.h"
#include "utils/logging.h"
#include "utils/resultado_acao.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

const QUrl dialogoFinalizar(u"qrc:/Dromik/components/terminal/FinalizarBufferDialog.qml"_s);

} // namespace

FinalizacaoDoBuffer::FinalizacaoDoBuffer(Api &api, UiPort *ui, BufferDeQuadra &buffer)
    : QObject(&buffer)
    , m_api(api)
    , m_ui(ui)
    , m_buffer(buffer)
{ }

int FinalizacaoDoBuffer::verificarBufferFinalizar() const
{
    const GradeDoBuffer &grade = *m_buffer.grade();
    // The flag outranks the counts: a finalized section gives 2 whatever the sides hold, otherwise
    // equal non-zero sides give 1 and the rest 0.
    return buffer::estado(m_bufferFinalizado, grade.quantidadeLadoA(), grade.quantidadeLadoB());
}

bool FinalizacaoDoBuffer::quadraNaoZero() const
{
    const std::optional<qint64> &quadra = m_buffer.selectedQuadra();
    return !quadra || *quadra != 0;
}

int FinalizacaoDoBuffer::botaoFinalizar() const
{
    // With 4 and 4 occupied and section 5 chosen the state is 1 and so is the button; the same
    // counts in section 0 give button 0. Once finalized, section 5 gives 2 and section 0 gives 3.
    const int estado = verificarBufferFinalizar();
    if (estado == 2)
        return quadraNaoZero() ? 2 : 3;
    return quadraNaoZero() && estado == 1 ? 1 : 0;
}

QCoro::Task<bool> FinalizacaoDoBuffer::consultarFinalizada(qint64 idBloco, qint64 quadra)
{
    Api &api = m_api;
    QString resposta;
    // A failed lookup is logged and leaves the reply empty, which compares unequal below, so the
    // caller gets false instead of an exception.
    try {
        resposta = co_await api.recebimentoAutomatico().getQuadraFinalizada(idBloco, quadra);
    } catch (const std::exception &e) {
        qCWarning(lcRecebimento) << "finalized section lookup failed:" << e.what();
    }
    co_return resposta == u"FINALIZADO"_s;
}

void FinalizacaoDoBuffer::setBufferFinalizado(bool finalizado)
{
    m_bufferFinalizado = finalizado;
    Q_EMIT changed();
}

void FinalizacaoDoBuffer::pressionarFinalizar()
{
    if (botaoFinalizar() == 1)
        lancarEmSegundoPlano(this, u"buffer finalization"_s, [this] { return finalizarBuffer(); });
    else
        lancarEmSegundoPlano(this, u"buffer reset question"_s, [this] { return resetarBuffer(); });
}

QCoro::Task<> FinalizacaoDoBuffer::finalizarBuffer()
{
    Api &api = m_api;
    UiPort *ui = m_ui;
    const std::optional<Bloco> &bloco = m_buffer.bloco();
    const std::optional<qint64> &secao = m_buffer.selectedQuadra();
    if (!ui || !bloco || !secao)
        co_return;
    // Taken before the first wait, so it stands for the section on screen when the button was
    // pressed.
    const GuardaResposta guarda(&m_buffer, &m_buffer.escolhaQuadra());
    const EntregaAoDono entrega(this, lcRecebimento, u"buffer finalization"_s);
    // Used for the dialog alone: a lot picked after the clerk has moved to another section must
    // not be sent. The server calls go through the other delivery, so their outcome is still
    // reported after such a move.
    const EntregaAoDono entregaDaSecao(guarda, lcRecebimento, u"lot chosen to finalize the section"_s,
                                       u"another section is chosen"_s);
    // Block and section above are references into the buffer and can change during a wait; these
    // copies keep the lots query and the finalize call on the same section.
    const qint64 idBloco = bloco->id;
    const qint64 quadra = *secao;
    QCoro::Task<Carregado<QList<Lote>>> busca
        = listaOuVaziaSeFalhar(api.cadastro().getLoteByBlocoBufferInQuadra(idBloco, quadra), "lots");
    const std::optional<Carregado<QList<Lote>>> lotes = co_await entrega(std::move(busca));
    if (!lotes)
        co_return;
    // Without its lots the section would be finalized into none: the dialog does not open.
    if (lotes->falhou()) {
        ui->alertar(textosDoDromik().errorLabel(), textoFalhaAoCarregar());
        co_return;
    }
    qCInfo(lcRecebimento) << "finalizar buffer";
    // Filled in the order of the loaded lots, because the dialog answers with a position that is
    // looked up in that list afterwards.
    m_lotesFinalizar.clear();
    for (const Lote &lote : *lotes)
        m_lotesFinalizar << lote.descricao;
    Q_EMIT changed();
    const BufferDeQuadra::TextosFinalizar textos = m_buffer.textosFinalizar();
    QVariantMap propriedades;
    propriedades.insert(u"modelo"_s, QVariant::fromValue(this));
    propriedades.insert(u"title"_s, textos.titulo);
    propriedades.insert(u"textoFinalizar"_s, textos.confirmar);
    const std::optional<std::optional<int>> escolha
        = co_await entregaDaSecao(abrirDialogoDe<int>(*ui, dialogoFinalizar, propriedades));
    // Two layers of optional: the outer is empty when the answer was not delivered, the inner when
    // the dialog closed without a choice. Either way nothing is sent.
    if (!escolha || !*escolha)
        co_return;
    const qsizetype indice = **escolha;
    // With three lots, position 1 sends the second lot's id, while -1 or 3 falls outside the list
    // and sends 0.
    const qint64 idLote = indice >= 0 && indice < lotes->size() ? lotes->at(indice).id : 0;
    const QString quem = m_buffer.usuario();
    const std::optional<QString> resposta
        = co_await entrega(api.recebimentoAutomatico().finalizarBufferIn(idBloco, quadra, idLote, quem));
    if (!resposta)
        co_return;
    // Success is recognised by this exact text; any other reply is shown to the clerk as the
    // failure message.
    if (*resposta == u"Buffer liberado"_s) {
        // The section was finalized on the server either way, but the flags describe the section
        // on screen, so they change only if it is still the same one. The toast appears in both
        // cases.
        if (guarda.atual()) {
            m_buffer.marcarBufferInFinalizado(1);
            m_bufferFinalizado = true;
        }
        ui->toastSucesso(textos.sucesso);
    } else {
        [[maybe_unused]] auto dialogo = ui->mensagem(textos.falha, *resposta, u"Ok"_s);
    }
    Q_EMIT changed();
}

QCoro::Task<> FinalizacaoDoBuffer::resetarBuffer()
{
    const EntregaAoDono entrega(this, lcRecebimento, u"answer to the reset question"_s);
    UiPort *ui = m_ui;
    if (!ui)
        co_return;
    const QString titulo = tr3(u"Resetar Buffer"_s, u"Reiniciar Buffer"_s, u"Reset Buffer"_s);
    const std::optional<bool> resetar = co_await entrega(ui->confirmar(titulo, QString(), textoSim(), textoNao()));
    // An empty optional means no answer was delivered, which differs from a delivered "no": that
    // one skips the reset but still reaches the signal below.
    if (!resetar)
        co_return;
    if (*resetar)
        lancarEmSegundoPlano(this, u"buffer reset"_s, [this] { return resetarBufferIn(); });
    Q_EMIT changed();
}

QCoro::Task<> FinalizacaoDoBuffer::resetarBufferIn()
{
    Api &api = m_api;
    const std::optional<Bloco> &bloco = m_buffer.bloco();
    const std::optional<qint64> &quadra = m_buffer.selectedQuadra();
    if (!bloco || !quadra)
        co_return;
    // Created before the request, so a section chosen while the server works makes the reply
    // outdated.
    const GuardaResposta guarda(&m_buffer, &m_buffer.escolhaQuadra());
    const QString quem = m_buffer.usuario();
    const QString resposta = co_await api.recebimentoAutomatico().resetarBuffer(bloco->id, *quadra, quem);
    // This object is a child of the buffer, so the guard on the buffer is checked before any
    // member is touched again.
    if (!guarda.atual())
        co_return;
    if (resposta == u"OK"_s) {
        m_buffer.marcarBufferInFinalizado(0);
        m_bufferFinalizado = false;
    }
    Q_EMIT changed();
}

void FinalizacaoDoBuffer::pedirLimpeza()
{
    // A finalized section has to be reset before a side can be cleared from here.
    if (m_bufferFinalizado)
        return;
    lancarEmSegundoPlano(this, u"clear side question"_s, [this] { return dropdownLimparBuffer(); });
}

QCoro::Task<> FinalizacaoDoBuffer::dropdownLimparBuffer()
{
    const EntregaAoDono entrega(this, lcRecebimento, u"answer to the clear side question"_s);
    UiPort *ui = m_ui;
    if (!ui)
        co_return;
    const QString titulo = tr3(u"Limpar Buffer"_s, u"Limpiar Buffer"_s, u"Clear Buffer"_s);
    // With no side chosen the question shows the label alone, and limparBuffer then returns
    // without sending anything.
    const QString texto = tr3(u"Lado: "_s, u"Lado: "_s, u"Side: "_s) + m_buffer.selectedLado().value_or(QString());
    const std::optional<bool> limpar = co_await entrega(ui->confirmar(titulo, texto, textoSim(), textoNao()));
    if (!limpar)
        co_return;
    if (*limpar)
        lancarEmSegundoPlano(this, u"clear side"_s, [this] { return limparBuffer(); });
    Q_EMIT changed();
}

QCoro::Task<> FinalizacaoDoBuffer::limparBuffer()
{
    Api &api = m_api;
    const std::optional<Bloco> &bloco = m_buffer.bloco();
    const std::optional<qint64> &quadra = m_buffer.selectedQuadra();
    const std::optional<QString> &lado = m_buffer.selectedLado();
    if (!bloco || !quadra || !lado)
        co_return;
    const GuardaResposta guarda(&m_buffer, &m_buffer.escolhaQuadra());
    GradeDoBuffer *grade = m_buffer.grade();
    const buffer::Linhas linhas = grade->linhas(); // the rows on show when the clerk said yes
    LimparBuffer limpeza{
        .idBloco = bloco->id, .sequenciaQuadra = *quadra, .lados = {*lado}, .usuario = m_buffer.usuario()};
    const QString resposta = co_await api.recebimentoAutomatico().putLimparBufferIn(std::move(limpeza));
    if (!guarda.atual())
        co_return;
    // The codes are cleared on screen only after this exact reply, and only in the rows captured
    // before the request.
    if (resposta == u"buffer limpado"_s)
        grade->limparCodigos(linhas);
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_finalizacao_do_buffer.cpp"
