#pragma once

#include <QColor>
#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <QVariantMap>

namespace dromik {

// A toast: a coloured card shown over the current page for a while. A new toast dismisses the ones on
// screen unless it asks to keep them; toasts never take pointer input.
struct Toast {
    enum class Posicao { BaixoCentro, Centro };

    QColor cor;
    QString texto;
    qreal altura = 100;
    qreal largura = 300;
    int duracaoMs = 3000;
    Posicao posicao = Posicao::BaixoCentro;
    bool manterOutros = false;
    bool janelaInteira = false; // as large as the window, whatever altura and largura say
};

// How the result dialog's OK button looks: raised in the flavor colour, or a plain text button.
enum class EstiloResultado { BotaoElevado, BotaoTexto };

// Everything a screen's model may ask of the user interface. Models reach the user only through it: the
// application wires the QML implementation, tests a recording fake.
class UiPort
{
public:
    static inline const QString somAlerta = QStringLiteral("lib/assets/alert4.mp3");
    static inline const QString somNotificacao = QStringLiteral("lib/assets/notification.mp3");

    virtual ~UiPort() = default;

    virtual void tocarSom(const QString &asset) = 0;
    void tocarAlerta() { tocarSom(somAlerta); }

    virtual void mostrarToast(const Toast &toast) = 0;
    void toastSucesso(const QString &texto, int duracaoMs = 3000);
    void toastFalha(const QString &texto, int duracaoMs = 3000);
    // Orange: done, but not all of it (a write accepted whose record was not found afterwards).
    void toastAviso(const QString &texto, int duracaoMs = 3000);

    // The alert sound, then a failure toast centred over the whole window: a refusal the clerk must not miss
    // while scanning on (the loading screens).
    void alertarEmToast(const QString &texto);
    // The alert sound, then a failure toast at the bottom: a refusal heard and read without a message to close,
    // so the clerk scans on.
    virtual void alertarComToastFalha(const QString &texto, int duracaoMs = 3000) = 0;
    // The alert sound, then a message with one button, not waited for: how a refusal reaches the clerk.
    void alertar(const QString &titulo, const QString &texto, const QString &botao = QStringLiteral("Ok"));
    // The same, completing when the message closes: the next step waits until the clerk has seen it.
    [[nodiscard]] QCoro::Task<> alertarEEsperar(QString titulo, QString texto, QString botao = QStringLiteral("Ok"));

    // A message with one button; completes when the dialog closes (by its button or a tap outside).
    [[nodiscard]] virtual QCoro::Task<> mensagem(QString titulo, QString texto, QString botao) = 0;
    // A yes/no question; closing the dialog in any other way than "yes" counts as no.
    [[nodiscard]] virtual QCoro::Task<bool> confirmar(QString titulo, QString texto, QString sim, QString nao) = 0;
    // The same two with the text in a box 30 % of the window's wide and 10 % of its height (scrolling when
    // longer); a port that cannot size it shows the plain dialog.
    [[nodiscard]] virtual QCoro::Task<> mensagemEmCaixa(QString titulo, QString texto, QString botao);
    [[nodiscard]] virtual QCoro::Task<bool> confirmarEmCaixa(QString titulo, QString texto, QString sim, QString nao);
    // A message that only its button (or Escape) closes: a tap outside it does not. A port without such a
    // dialog shows the plain one.
    [[nodiscard]] virtual QCoro::Task<> mensagemFixa(QString titulo, QString texto, QString botao);
    // The result dialog "Resultado" with the text and one OK button; only OK closes it, then it completes.
    [[nodiscard]] virtual QCoro::Task<> resultado(QString texto, EstiloResultado estilo) = 0;

    // A dialog of a feature's own (a QML file taking `request` and the given properties) that answers with
    // a value through request.finishWith(); closing it in any other way answers an invalid QVariant.
    [[nodiscard]] virtual QCoro::Task<QVariant> abrirDialogo(QUrl dialogo, QVariantMap propriedades) = 0;

    // A spinner that blocks the window until the model closes it. Opens nest: each open needs its close.
    virtual void abrirCarregando() = 0;
    virtual void fecharCarregando() = 0;

    // Gives the keyboard focus to the control whose objectName is `alvo`.
    virtual void pedirFoco(const QString &alvo) = 0;
    // Puts the text on the clipboard, then shows the short notice "Copiado!".
    [[nodiscard]] virtual QCoro::Task<> copiarParaAreaDeTransferencia(QString texto) = 0;

    virtual void empilhar(const QUrl &pagina, const QVariantMap &propriedades = {}) = 0;
    virtual void substituir(const QUrl &pagina, const QVariantMap &propriedades = {}) = 0;
    virtual void voltar() = 0;
    // The page alone, with nothing beneath it (the login after a logout).
    virtual void reiniciar(const QUrl &pagina) = 0;
};

} // namespace dromik
