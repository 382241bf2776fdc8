#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSet>
#include <QtQmlIntegration>

#include <optional>

class QKeyEvent;
class QPointerEvent;
class QQuickItem;

namespace dromik {

class UiPort;

// The window's input policy: every key and every press the window gets meets the rules below, in the order
// `eventFilter` applies them, and no other filter decides over them.
// Keys:
//  1. the scanner's burst: keys typed faster than a hand (each within the read-time limit of the one before,
//     told by the keys' own timestamps) and ended by Enter are a scan. A scan is the unit field's, or a field's
//     that takes a code of its own (`recebeLeitura`); anywhere else (no text field, a text field that takes no
//     code, a question) it is refused with the alert and the true reason, and the field keeps what the clerk
//     typed in it;
//  2. the keyboard under a dialog: keys reach the dialog and, beneath it, only the unit field; Tab goes round
//     the dialog's own buttons;
//  3. the fence of a layer drawn in its page (the side menu): Tab goes round its controls.
// Presses:
//  4. a double click is one press: a second press within the double-click interval and distance of one that a
//     writing button counted (PressaoUnica) is dropped, with its moves and its release;
//  5. the keyboard after a press: a press that leaves the clerk reading gives the keyboard back to the active
//     page's unit field; a tick beside the field the clerk was typing in leaves it there.
class PoliticaDeEntrada : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *janela READ janela WRITE setJanela NOTIFY janelaChanged)

public:
    // The process's UI port.
    explicit PoliticaDeEntrada(QObject *parent = nullptr);
    PoliticaDeEntrada(UiPort *ui, QObject *parent);
    ~PoliticaDeEntrada() override;

    [[nodiscard]] QQuickWindow *janela() const { return m_janela; }
    void setJanela(QQuickWindow *janela);

    [[nodiscard]] static QString textoLeituraSemCampo();
    [[nodiscard]] static QString textoAguardeEnvio();

    // The timestamp of the key the window is delivering now, if a key is what it delivers: the read-time meter
    // times a code by its keys, not by when a busy program got round to them.
    [[nodiscard]] static std::optional<qint64> momentoDaTecla();

Q_SIGNALS:
    void janelaChanged();

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    // Where the keyboard is, as the scan guard sees it.
    enum class Destino { CampoDeCodigo, CampoRetido, CampoSemCodigo, SemCampo };
    struct Antes {
        QPointer<QQuickItem> editor;
        QString texto;
        int cursor = 0;
    };

    bool filtrarTecla(QObject *alvo, QKeyEvent &tecla);
    bool filtrarPressao(QObject *alvo, QPointerEvent &evento);

    // Rule 1. True when the key is kept from the window.
    [[nodiscard]] bool recusarRajada(const QKeyEvent &tecla);
    // Rule 2.
    [[nodiscard]] bool tecladoSobDialogo(const QKeyEvent &tecla) const;
    // Rule 3.
    [[nodiscard]] bool tabNaCerca(const QKeyEvent &tecla) const;
    // Rule 4 is PressaoUnica::mesmaPressao. Rule 5:
    void tecladoDepoisDaPressao(QQuickItem *pressionado, QQuickItem *digitando);

    [[nodiscard]] Destino destino() const;
    void recusar(const QString &texto);
    void restaurarCampo();
    [[nodiscard]] bool daJanela(const QObject *alvo) const;

    UiPort *m_ui;
    QPointer<QQuickWindow> m_janela;
    // The last character of the run under way, by its own timestamp, and how many came in it.
    std::optional<qint64> m_ultimaTecla;
    int m_caracteres = 0;
    // A text field that takes no code, as it was before the run's first key: a run that turns out a scan leaves
    // it so.
    Antes m_antes;
    // Keys whose press was kept: their release is kept too.
    QSet<int> m_retidas;
    // An Enter refused when offered to the shortcuts: its press, which follows, is kept without a second alert.
    bool m_enterRecusado = false;
    // A press dropped as the second of a double click: its moves and its release go with it.
    bool m_engolindo = false;
    // The text field the clerk was typing in when the press came.
    QPointer<QQuickItem> m_digitando;
};

} // namespace dromik
