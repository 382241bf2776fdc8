/*
 * Writes each request down twice, as a line in eventos for the order across kinds and as an entry
 * in the list of its own kind where there is one. Dialogs are recorded before they wait, so a test
 * can inspect one while it is still open. Their answer then comes from a queue or a default, or,
 * when dialogs are held, from the respondido signal that responder emits. The boxed and fixed
 * variants set a flag and go through the plain dialog, which uses the flag up.
 */
#include "fake_ui_port.h"

#include "theme/app_theme.h"

#include <QCoroSignal>

#include <utility>

using namespace Qt::StringLiterals;

namespace dromik::testing {

void FakeUiPort::tocarSom(const QString &asset)
{
    sons << asset;
    eventos << u"som "_s + asset;
}

void FakeUiPort::mostrarToast(const Toast &toast)
{
    toasts << toast;
    eventos << u"toast "_s + toast.cor.name() + u": "_s + toast.texto;
}

void FakeUiPort::alertarComToastFalha(const QString &texto, int duracaoMs)
{
    // This does not go through tocarSom and mostrarToast, which would each add their own line to
    // eventos.
    eventos << u"alerta e toast vermelho "_s + QString::number(duracaoMs) + u": "_s + texto;
    sons << somAlerta;
    toasts << Toast{.cor = AppTheme::failureColor(), .texto = texto, .duracaoMs = duracaoMs};
}

QStringList FakeUiPort::dialogosComTitulo() const
{
    QStringList textos;
    for (const Dialogo &d : dialogos)
        textos << d.titulo + u": "_s + d.texto;
    return textos;
}

QStringList FakeUiPort::toastsPorCor() const
{
    QStringList textos;
    for (const Toast &toast : toasts) {
        // Any colour other than success and warning reads as "vermelho".
        const QString cor = toast.cor == AppTheme::successColor() ? u"verde "_s
            : toast.cor == AppTheme::warningColor()               ? u"laranja "_s
                                                                  : u"vermelho "_s;
        textos << cor + QString::number(toast.duracaoMs) + u": "_s + toast.texto;
    }
    return textos;
}

QCoro::Task<bool> FakeUiPort::esperarResposta(bool padrao)
{
    // Not held, the dialog ends at once with padrao and never counts as open.
    if (!segurarDialogos)
        co_return padrao;
    ++m_abertos;
    const bool aceito = co_await qCoro(this, &FakeUiPort::respondido);
    // Lowered only when the coroutine resumes, so dialogosAbertos() counts this dialog until its
    // answer has arrived.
    --m_abertos;
    co_return aceito;
}

void FakeUiPort::responder(bool aceito)
{
    // An answer given while no dialog waits is lost; it is not kept for the next one.
    Q_EMIT respondido(aceito);
}

// Recorded as the plain dialogs, marked boxed.
QCoro::Task<> FakeUiPort::mensagemEmCaixa(QString titulo, QString texto, QString botao)
{
    // mensagem has no parameter for this, so the flag carries it. A QCoro task starts running when
    // called, so mensagem reads the flag before another dialog can be asked.
    m_emCaixa = true;
    co_await mensagem(std::move(titulo), std::move(texto), std::move(botao));
}

// Recorded as a plain message, marked fixed.
QCoro::Task<> FakeUiPort::mensagemFixa(QString titulo, QString texto, QString botao)
{
    m_fixa = true;
    co_await mensagem(std::move(titulo), std::move(texto), std::move(botao));
}

QCoro::Task<bool> FakeUiPort::confirmarEmCaixa(QString titulo, QString texto, QString sim, QString nao)
{
    m_emCaixa = true;
    co_return co_await confirmar(std::move(titulo), std::move(texto), std::move(sim), std::move(nao));
}

QCoro::Task<> FakeUiPort::mensagem(QString titulo, QString texto, QString botao)
{
    // std::exchange clears both flags as they are read; otherwise every later dialog would be
    // recorded as boxed or fixed too.
    dialogos << Dialogo{u"mensagem"_s,
                        titulo,
                        texto,
                        EstiloResultado::BotaoElevado,
                        std::exchange(m_emCaixa, false),
                        botao,
                        std::exchange(m_fixa, false)};
    eventos << u"mensagem "_s + titulo + u": "_s + texto;
    (void)co_await esperarResposta(true);
}

QCoro::Task<bool> FakeUiPort::confirmar(QString titulo, QString texto, QString, QString)
{
    dialogos << Dialogo{u"confirmar"_s, titulo, texto, EstiloResultado::BotaoElevado, std::exchange(m_emCaixa, false)};
    eventos << u"confirmar "_s + titulo + u": "_s + texto;
    bool padrao = false;
    // The queued answer is used up even when dialogs are held, though responder()'s answer then
    // wins. With true alone queued and nothing held, the first question gets yes and the second
    // no.
    if (!respostas.empty()) {
        padrao = respostas.front();
        respostas.pop_front();
    }
    co_return co_await esperarResposta(padrao);
}

QCoro::Task<> FakeUiPort::resultado(QString texto, EstiloResultado estilo)
{
    dialogos << Dialogo{u"resultado"_s, u"Resultado"_s, texto, estilo};
    eventos << u"resultado: "_s + texto;
    (void)co_await esperarResposta(true);
}

QCoro::Task<QVariant> FakeUiPort::abrirDialogo(QUrl dialogo, QVariantMap propriedades)
{
    dialogos << Dialogo{u"dialogo"_s, dialogo.toString(), QString()};
    propriedadesDialogo << propriedades;
    eventos << u"dialogo "_s + dialogo.toString();
    // Has its own switch, so a test can hold these dialogs while plain ones answer at once, or the
    // reverse. Held, it leaves valoresDialogo untouched.
    if (segurarDialogosProprios) {
        ++m_abertos;
        const bool aceito = co_await qCoro(this, &FakeUiPort::respondido);
        --m_abertos;
        co_return QVariant(aceito);
    }
    QVariant valor;
    if (!valoresDialogo.empty()) {
        valor = valoresDialogo.front();
        valoresDialogo.pop_front();
    }
    co_return valor;
}

void FakeUiPort::abrirCarregando()
{
    ++carregandoAbertos;
    // Keeps the peak after everything has closed: open, open, close, close leaves
    // carregandoAbertos at 0 and this at 2.
    maximoCarregando = std::max(maximoCarregando, carregandoAbertos);
    eventos << u"carregando"_s;
}

void FakeUiPort::fecharCarregando()
{
    --carregandoAbertos;
    eventos << u"carregado"_s;
}

void FakeUiPort::pedirFoco(const QString &alvo)
{
    focos << alvo;
    eventos << u"foco "_s + alvo;
}

QCoro::Task<> FakeUiPort::copiarParaAreaDeTransferencia(QString texto)
{
    areaDeTransferencia << texto;
    eventos << u"copiado "_s + texto;
    // Makes this a coroutine, one that finishes without ever suspending.
    co_return;
}

void FakeUiPort::empilhar(const QUrl &pagina, const QVariantMap &)
{
    navegacao << u"empilhar "_s + pagina.toString();
    // Repeats the line just added to navegacao, so both lists hold the same text; the page's
    // properties are not recorded.
    eventos << navegacao.last();
}

void FakeUiPort::substituir(const QUrl &pagina, const QVariantMap &)
{
    navegacao << u"substituir "_s + pagina.toString();
    eventos << navegacao.last();
}

void FakeUiPort::voltar()
{
    navegacao << u"voltar"_s;
    eventos << navegacao.last();
}

void FakeUiPort::reiniciar(const QUrl &pagina)
{
    navegacao << u"reiniciar "_s + pagina.toString();
    eventos << navegacao.last();
}

} // namespace dromik::testing

#include "moc_fake_ui_port.cpp"
