/*
 * Turns requests made from C++ into signals for the QML window, and turns the window's dialog
 * answers into coroutine results. The dialog methods all fill a DialogRequest and meet in the
 * private abrirDialogo, which emits it and waits for its finished signal. Toasts, focus and
 * navigation are plain signals with no answer, and the spinner is a counter shared by nested
 * opens. One port per process is registered through setInstance and handed to the QML engine by
 * create.
 */
#include "qml_ui_port.h"

#include "localization/tr3.h"
#include "utils/sound_player.h"

#include <QClipboard>
#include <QCoroSignal>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlEngine>

#include <utility>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Not owned here, and the port does not clear it when destroyed, so whoever calls setInstance must
// replace it with null before the port goes.
QmlUiPort *processPort = nullptr;

} // namespace

void DialogRequest::finish(bool accepted)
{
    if (m_done)
        return;
    // Set before the emit, so that a finish or release called from a handler of finished returns
    // early and the waiting coroutine gets one answer.
    m_done = true;
    Q_EMIT finished(accepted);
}

void DialogRequest::finishWith(const QVariant &value)
{
    if (m_done)
        return;
    // Stored before finish emits, because the coroutine that wakes on finished reads value(). An
    // invalid value reports accepted as false.
    m_value = value;
    finish(value.isValid());
}

QmlUiPort::QmlUiPort(SoundPlayer *sound, QObject *parent)
    : QObject(parent)
    , m_sound(sound)
{ }

void QmlUiPort::tocarSom(const QString &asset)
{
    // m_sound is a QPointer, so once the player is destroyed, or if none was given, the request is
    // silently dropped.
    if (m_sound)
        m_sound->play(asset);
}

void QmlUiPort::mostrarToast(const Toast &toast)
{
    // A toast with default fields goes out as 300 by 100 for 3000 ms at position 0; with
    // janelaInteira its size becomes 0 by 0.
    Q_EMIT toastRequested(toast.cor, toast.texto, toast.janelaInteira ? 0 : toast.largura,
                          toast.janelaInteira ? 0 : toast.altura, toast.duracaoMs,
                          toast.posicao == Toast::Posicao::Centro ? 1 : 0, toast.manterOutros, toast.janelaInteira);
}

void QmlUiPort::alertarComToastFalha(const QString &texto, int duracaoMs)
{
    tocarAlerta();
    toastFalha(texto, duracaoMs);
}

void QmlUiPort::toast(const QColor &color, const QString &text, int durationMs)
{
    mostrarToast(Toast{.cor = color, .texto = text, .duracaoMs = durationMs});
}

// The wait begins after the emit returns, so the window must answer later than its own
// dialogRequested handler. The request must stay alive until then; it is a child of the port and
// goes earlier only through release.
QCoro::Task<bool> QmlUiPort::abrirDialogo(DialogRequest *request)
{
    Q_EMIT dialogRequested(request);
    co_return co_await qCoro(request, &DialogRequest::finished);
}

QCoro::Task<> QmlUiPort::mensagem(QString titulo, QString texto, QString botao)
{
    return mostrarMensagem(std::move(titulo), std::move(texto), std::move(botao), false);
}

QCoro::Task<bool> QmlUiPort::confirmar(QString titulo, QString texto, QString sim, QString nao)
{
    return perguntar(std::move(titulo), std::move(texto), std::move(sim), std::move(nao), false);
}

QCoro::Task<> QmlUiPort::mensagemEmCaixa(QString titulo, QString texto, QString botao)
{
    return mostrarMensagem(std::move(titulo), std::move(texto), std::move(botao), true);
}

QCoro::Task<> QmlUiPort::mensagemFixa(QString titulo, QString texto, QString botao)
{
    return mostrarMensagem(std::move(titulo), std::move(texto), std::move(botao), false, true);
}

QCoro::Task<bool> QmlUiPort::confirmarEmCaixa(QString titulo, QString texto, QString sim, QString nao)
{
    return perguntar(std::move(titulo), std::move(texto), std::move(sim), std::move(nao), true);
}

QCoro::Task<> QmlUiPort::mostrarMensagem(QString titulo, QString texto, QString botao, bool emCaixa, bool fixa)
{
    auto *request = new DialogRequest(this);
    request->kind = u"message"_s;
    request->title = titulo;
    request->text = texto;
    request->acceptText = botao;
    request->boxed = emCaixa;
    request->fixed = fixa;
    (void)co_await abrirDialogo(request);
}

QCoro::Task<bool> QmlUiPort::perguntar(QString titulo, QString texto, QString sim, QString nao, bool emCaixa)
{
    auto *request = new DialogRequest(this);
    request->kind = u"confirm"_s;
    request->title = titulo;
    request->text = texto;
    request->acceptText = sim;
    request->rejectText = nao;
    request->boxed = emCaixa;
    co_return co_await abrirDialogo(request);
}

QCoro::Task<> QmlUiPort::resultado(QString texto, EstiloResultado estilo)
{
    auto *request = new DialogRequest(this);
    request->kind = u"result"_s;
    request->title = tr3(u"Resultado"_s, u"Resultado"_s, u"Result"_s);
    request->text = texto;
    request->acceptText = u"OK"_s;
    request->raisedButton = estilo == EstiloResultado::BotaoElevado;
    (void)co_await abrirDialogo(request);
}

// The value travels in the request itself, since finished carries just a bool, which is discarded
// here.
QCoro::Task<QVariant> QmlUiPort::abrirDialogo(QUrl dialogo, QVariantMap propriedades)
{
    auto *request = new DialogRequest(this);
    request->kind = u"custom"_s;
    request->dialog = dialogo;
    request->properties = propriedades;
    // release schedules the request for deletion right after answering, so it may be gone when
    // this coroutine resumes; the guard then yields an invalid QVariant, the same as closing
    // without an answer.
    QPointer<DialogRequest> guard(request);
    (void)co_await abrirDialogo(request);
    co_return guard ? guard->value() : QVariant();
}

void QmlUiPort::abrirCarregando()
{
    // Only the step from 0 to 1 changes busy. Two opens and two closes count 1, 2, 1, 0 and emit
    // busyChanged twice, at the first open and the last close.
    if (m_busy++ == 0)
        Q_EMIT busyChanged();
}

void QmlUiPort::fecharCarregando()
{
    // The check for a positive count comes first, so a close without an open leaves the count at 0
    // instead of making it negative.
    if (m_busy > 0 && --m_busy == 0)
        Q_EMIT busyChanged();
}

void QmlUiPort::pedirFoco(const QString &alvo)
{
    Q_EMIT focusRequested(alvo);
}

QCoro::Task<> QmlUiPort::copiarParaAreaDeTransferencia(QString texto)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(texto);
    Q_EMIT noticeRequested(tr3(u"Copiado!"_s, u"¡Copiado!"_s, u"Copied!"_s));
    // Nothing is awaited, so the task is already complete when the caller receives it.
    co_return;
}

void QmlUiPort::empilhar(const QUrl &pagina, const QVariantMap &propriedades)
{
    Q_EMIT pushRequested(pagina, propriedades);
}

void QmlUiPort::substituir(const QUrl &pagina, const QVariantMap &propriedades)
{
    Q_EMIT replaceRequested(pagina, propriedades);
}

void QmlUiPort::voltar()
{
    Q_EMIT popRequested();
}

void QmlUiPort::reiniciar(const QUrl &pagina)
{
    Q_EMIT resetRequested(pagina);
}

QmlUiPort *QmlUiPort::instance()
{
    return processPort;
}

void QmlUiPort::setInstance(QmlUiPort *port)
{
    processPort = port;
}

QmlUiPort *QmlUiPort::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would take ownership of the singleton returned by create and
    // delete an object that C++ still holds.
    if (processPort)
        QJSEngine::setObjectOwnership(processPort, QJSEngine::CppOwnership);
    return processPort;
}

} // namespace dromik

#include "moc_qml_ui_port.cpp"
