#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

namespace dromik {

// The window an item is shown in, followed from window to window: `mudou` tells each move (a page pushed into
// the window, a window closed).
class JanelaDoItem : public QObject
{
    Q_OBJECT

public:
    explicit JanelaDoItem(QObject *dono);

    // Follows `item`'s window from now on; nothing followed without an item.
    void seguir(QQuickItem *item);
    [[nodiscard]] QQuickWindow *janela() const { return m_janela; }

Q_SIGNALS:
    void mudou(QQuickWindow *antes, QQuickWindow *agora);

private:
    void trocar(QQuickWindow *janela);

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_janela;
};

// The window's overlay, where the popups draw their items (a child of its content item).
[[nodiscard]] QQuickItem *overlayDe(const QQuickWindow *janela);

// The one test of "a popup is open" over a window: the topmost shown popup of the kind asked, as its item in
// the overlay, or null. A tooltip is never one: it takes no key and covers nothing.
enum class Popup { Qualquer, Modal, Dialogo };
[[nodiscard]] QQuickItem *popupAberto(const QQuickWindow *janela, Popup tipo = Popup::Qualquer);

// The controls under `area` that Tab stops at, in Tab's order.
[[nodiscard]] QList<QQuickItem *> controlesDeTab(QQuickItem *area);
// Moves the focus to the control of `area` after (or before) the one holding it, round the area: Tab in a layer
// that keeps the keyboard (a dialog, the side menu).
void passarFoco(QQuickItem *area, bool adiante);

// Whether `item` is `raiz` or lies inside it.
[[nodiscard]] inline bool dentroDe(const QQuickItem *item, const QQuickItem *raiz)
{
    return item && raiz && (item == raiz || raiz->isAncestorOf(item));
}

} // namespace dromik
