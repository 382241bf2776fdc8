#pragma once

#include "utils/medidor_leitura_unit.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSet>
#include <QtQmlIntegration>

#include <optional>

class QKeyEvent;
class QQuickItem;

namespace dromik {

class UiPort;

// A scan that reaches no text field is refused with the alert, never lost without a sound. A scanner is a
// keyboard: it types its code faster than a hand (each key within the read-time limit of the one before)
// and ends it with Enter. When such a run of keys reaches no text field (a list, a button, nothing), its
// keys are kept from what has the focus (they would press a button, open a list or change a choice) and
// the clerk hears the alert and reads why. A run into a text field lands there and is the field's. So that
// it lands, a press that leaves the clerk reading gives the keyboard back to the unit field.
class LeituraSemCampo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *janela READ janela WRITE setJanela NOTIFY janelaChanged)

public:
    // The process's UI port and clock.
    explicit LeituraSemCampo(QObject *parent = nullptr);
    LeituraSemCampo(UiPort *ui, MedidorLeituraUnit::Relogio relogio, QObject *parent = nullptr);
    ~LeituraSemCampo() override;

    [[nodiscard]] QQuickWindow *janela() const { return m_janela; }
    void setJanela(QQuickWindow *janela);

    [[nodiscard]] static QString textoLeituraSemCampo();

Q_SIGNALS:
    void janelaChanged();

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    // True when the key is kept from the window.
    [[nodiscard]] bool reter(const QKeyEvent &tecla);
    [[nodiscard]] bool focoEmCampoDeTexto() const;
    // After a press on a button, a card or a row (anything but a text field or a popup), the keyboard goes
    // back to the nearest enabled unit field, so that the next scan is read.
    void depoisDaPressao(QQuickItem *pressionado);
    // A list, a dialog or a sheet is open over the window (the press may have opened it).
    [[nodiscard]] bool popupAberto() const;
    // `alvo` is the window or one of its items.
    [[nodiscard]] bool daJanela(const QObject *alvo) const;

    UiPort *m_ui;
    MedidorLeituraUnit::Relogio m_relogio;
    QPointer<QQuickWindow> m_janela;
    // When the last character of the run under way came.
    std::optional<qint64> m_ultimaTecla;
    // Keys whose press was kept: their release is kept too.
    QSet<int> m_retidas;
    // An Enter refused when offered to the shortcuts: its press, which follows, is kept without a second alert.
    bool m_enterRecusado = false;
};

} // namespace dromik
