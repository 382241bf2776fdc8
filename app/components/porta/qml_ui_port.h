#pragma once

#include "ui_port.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class QQmlEngine;
class QJSEngine;

namespace dromik {

class SoundPlayer;

// One dialog the window shows for a model: what to show, and the answer the window gives back.
class DialogRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the UI port")
    Q_PROPERTY(QString kind MEMBER kind CONSTANT) // "message", "confirm", "result" or "custom"
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString acceptText MEMBER acceptText CONSTANT)
    Q_PROPERTY(QString rejectText MEMBER rejectText CONSTANT)
    Q_PROPERTY(bool raisedButton MEMBER raisedButton CONSTANT)
    Q_PROPERTY(bool boxed MEMBER boxed CONSTANT) // the text in a box sized by the window
    Q_PROPERTY(bool fixed MEMBER fixed CONSTANT) // a tap outside does not close it
    Q_PROPERTY(QUrl dialog MEMBER dialog CONSTANT)
    Q_PROPERTY(QVariantMap properties MEMBER properties CONSTANT)

public:
    using QObject::QObject;

    QString kind;
    QString title;
    QString text;
    QString acceptText;
    QString rejectText;
    bool raisedButton = true;
    bool boxed = false;
    bool fixed = false;
    QUrl dialog; // a custom dialog's QML file
    QVariantMap properties; // and what it is given

    // Called once by the window when the dialog closes; later calls are ignored.
    Q_INVOKABLE void finish(bool accepted);
    // A custom dialog's answer; an invalid value means it was closed without one.
    Q_INVOKABLE void finishWith(const QVariant &value);
    [[nodiscard]] const QVariant &value() const { return m_value; }
    // Called by the window when the dialog is gone; the request goes with it, answered "closed" if it was
    // not answered yet.
    Q_INVOKABLE void release()
    {
        finish(false);
        deleteLater();
    }

Q_SIGNALS:
    void finished(bool accepted);

private:
    bool m_done = false;
    QVariant m_value;
};

// The UI port as the QML window implements it: requests go out as signals that the root view turns into
// toasts, dialogs, a spinner, focus and navigation; dialog answers come back through DialogRequest.
class QmlUiPort : public QObject, public UiPort
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UiPort)
    QML_SINGLETON
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit QmlUiPort(SoundPlayer *sound, QObject *parent = nullptr);

    void tocarSom(const QString &asset) override;
    void mostrarToast(const Toast &toast) override;
    void alertarComToastFalha(const QString &texto, int duracaoMs) override;
    [[nodiscard]] QCoro::Task<> mensagem(QString titulo, QString texto, QString botao) override;
    [[nodiscard]] QCoro::Task<bool> confirmar(QString titulo, QString texto, QString sim, QString nao) override;
    [[nodiscard]] QCoro::Task<> mensagemEmCaixa(QString titulo, QString texto, QString botao) override;
    [[nodiscard]] QCoro::Task<> mensagemFixa(QString titulo, QString texto, QString botao) override;
    [[nodiscard]] QCoro::Task<bool> confirmarEmCaixa(QString titulo, QString texto, QString sim, QString nao) override;
    [[nodiscard]] QCoro::Task<> resultado(QString texto, EstiloResultado estilo) override;
    [[nodiscard]] QCoro::Task<QVariant> abrirDialogo(QUrl dialogo, QVariantMap propriedades) override;
    void abrirCarregando() override;
    void fecharCarregando() override;
    void pedirFoco(const QString &alvo) override;
    [[nodiscard]] QCoro::Task<> copiarParaAreaDeTransferencia(QString texto) override;
    // Also for QML: a page's own back arrow, a header's profile button.
    Q_INVOKABLE void empilhar(const QUrl &pagina, const QVariantMap &propriedades) override;
    Q_INVOKABLE void substituir(const QUrl &pagina, const QVariantMap &propriedades) override;
    Q_INVOKABLE void voltar() override;
    void reiniciar(const QUrl &pagina) override;

    [[nodiscard]] bool busy() const { return m_busy > 0; }

    // For QML code that needs the same feedback as the models (e.g. a component's own refusal toast).
    Q_INVOKABLE void toast(const QColor &color, const QString &text, int durationMs = 3000);
    Q_INVOKABLE void playAlert() { tocarAlerta(); }
    // Through the port's interface, for its default duration.
    Q_INVOKABLE void alertWithToast(const QString &text) { static_cast<UiPort &>(*this).alertarComToastFalha(text); }

    static QmlUiPort *instance();
    static void setInstance(QmlUiPort *port);
    static QmlUiPort *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    // position: 0 bottom centre, 1 centre; a window-sized toast has width and height 0 and fillWindow set.
    void toastRequested(const QColor &color, const QString &text, qreal width, qreal height, int durationMs,
                        int position, bool keepOthers, bool fillWindow);
    void dialogRequested(dromik::DialogRequest *request);
    void busyChanged();
    void focusRequested(const QString &objectName);
    void noticeRequested(const QString &text);
    void pushRequested(const QUrl &page, const QVariantMap &properties);
    void replaceRequested(const QUrl &page, const QVariantMap &properties);
    void popRequested();
    void resetRequested(const QUrl &page);

private:
    [[nodiscard]] QCoro::Task<bool> abrirDialogo(DialogRequest *request);
    // A message or a yes/no question, its text boxed or not.
    [[nodiscard]] QCoro::Task<> mostrarMensagem(QString titulo, QString texto, QString botao, bool emCaixa,
                                                bool fixa = false);
    [[nodiscard]] QCoro::Task<bool> perguntar(QString titulo, QString texto, QString sim, QString nao, bool emCaixa);

    QPointer<SoundPlayer> m_sound;
    int m_busy = 0;
};

} // namespace dromik
