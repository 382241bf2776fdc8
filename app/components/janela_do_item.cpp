/*
 * Keeps the owner's event filter on the window that shows the followed item. seguir() moves the
 * windowChanged connection from the old item to the new, and trocar() moves the filter and
 * announces the change.
 */
#include "janela_do_item.h"

#include <QQuickWindow>

namespace dromik {

JanelaDoItem::JanelaDoItem(QObject *dono)
    : QObject(dono)
{ }

JanelaDoItem::~JanelaDoItem()
{
    // The owner is going: no word to it any more.
    if (m_janela)
        m_janela->removeEventFilter(parent());
}

void JanelaDoItem::seguir(QQuickItem *item)
{
    if (m_item == item)
        return;
    if (m_item)
        disconnect(m_item, &QQuickItem::windowChanged, this, &JanelaDoItem::trocar);
    m_item = item;
    if (m_item)
        connect(m_item, &QQuickItem::windowChanged, this, &JanelaDoItem::trocar);
    // windowChanged tells only of later moves, so the present window is taken here.
    trocar(m_item ? m_item->window() : nullptr);
}

void JanelaDoItem::trocar(QQuickWindow *janela)
{
    if (m_janela == janela)
        return;
    const QPointer<QQuickWindow> antes = m_janela;
    if (antes)
        antes->removeEventFilter(parent());
    m_janela = janela;
    if (m_janela)
        m_janela->installEventFilter(parent());
    Q_EMIT mudou(antes, m_janela);
}

} // namespace dromik

#include "moc_janela_do_item.cpp"
