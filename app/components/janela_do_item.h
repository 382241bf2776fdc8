#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

namespace dromik {

// The window an item is shown in, followed from window to window: the owner's event filter sits on the
// window of the moment and on no other, and `mudou` tells each move (a page pushed into the window, a
// window closed). The owner is the filter and this object's parent.
class JanelaDoItem : public QObject
{
    Q_OBJECT

public:
    explicit JanelaDoItem(QObject *dono);
    ~JanelaDoItem() override;

    // Follows `item`'s window from now on; nothing followed, and no filter installed, without an item.
    void seguir(QQuickItem *item);
    [[nodiscard]] QQuickWindow *janela() const { return m_janela; }

Q_SIGNALS:
    void mudou(QQuickWindow *antes, QQuickWindow *agora);

private:
    void trocar(QQuickWindow *janela);

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_janela;
};

// Whether `item` is `raiz` or lies inside it.
[[nodiscard]] inline bool dentroDe(const QQuickItem *item, const QQuickItem *raiz)
{
    return item && raiz && (item == raiz || raiz->isAncestorOf(item));
}

} // namespace dromik
