#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration>

class QKeyEvent;
class QQuickWindow;

namespace dromik {

class JanelaDoItem;

// The keyboard while a modal dialog covers its window: keys reach the popups and, beneath them, only the
// field a scanner types into, so a code scanned meanwhile waits there for its turn. Nothing else the dialog
// covers gets a key: focus does not move under it (Tab), and no key presses a button or opens a list there.
// A field is a scanner's when it has the property `leituraDeUnits` set (UnitStandardInput), on itself or on
// an item around it.
class TecladoSobDialogos : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The window's overlay, where the popups live.
    Q_PROPERTY(QQuickItem *overlay READ overlay WRITE setOverlay NOTIFY overlayChanged)

public:
    explicit TecladoSobDialogos(QObject *parent = nullptr);
    ~TecladoSobDialogos() override;

    [[nodiscard]] QQuickItem *overlay() const { return m_overlay; }
    void setOverlay(QQuickItem *overlay);

Q_SIGNALS:
    void overlayChanged();

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    [[nodiscard]] bool dialogoAberto() const;
    [[nodiscard]] bool naoChega(const QKeyEvent &tecla) const;

    QPointer<QQuickItem> m_overlay;
    JanelaDoItem *m_janela; // the overlay's
};

} // namespace dromik
