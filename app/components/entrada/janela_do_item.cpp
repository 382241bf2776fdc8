#include "janela_do_item.h"

#include <QQuickWindow>

#include <algorithm>

namespace dromik {

JanelaDoItem::JanelaDoItem(QObject *dono)
    : QObject(dono)
{ }

void JanelaDoItem::seguir(QQuickItem *item)
{
    if (m_item == item)
        return;
    if (m_item)
        disconnect(m_item, &QQuickItem::windowChanged, this, &JanelaDoItem::trocar);
    m_item = item;
    if (m_item)
        connect(m_item, &QQuickItem::windowChanged, this, &JanelaDoItem::trocar);
    trocar(m_item ? m_item->window() : nullptr);
}

void JanelaDoItem::trocar(QQuickWindow *janela)
{
    if (m_janela == janela)
        return;
    const QPointer<QQuickWindow> antes = m_janela;
    m_janela = janela;
    Q_EMIT mudou(antes, m_janela);
}

QQuickItem *overlayDe(const QQuickWindow *janela)
{
    const QList<QQuickItem *> itens = janela ? janela->contentItem()->childItems() : QList<QQuickItem *>();
    const auto achado = std::find_if(itens.begin(), itens.end(),
                                     [](const QQuickItem *item) { return item->inherits("QQuickOverlay"); });
    return achado != itens.end() ? *achado : nullptr;
}

QQuickItem *popupAberto(const QQuickWindow *janela, Popup tipo)
{
    const QQuickItem *overlay = overlayDe(janela);
    const QList<QQuickItem *> itens = overlay ? overlay->childItems() : QList<QQuickItem *>();
    // The overlay stacks its popups in their order of z and opening: the last shown is on top.
    for (auto i = itens.rbegin(); i != itens.rend(); ++i) {
        QQuickItem *item = *i;
        // Each popup shows its item, a child of the overlay; the popup itself is the item's QObject parent.
        const QObject *popup = item->parent();
        if (!item->isVisible() || !item->inherits("QQuickPopupItem") || !popup || popup->inherits("QQuickToolTip"))
            continue;
        const bool modal = popup->property("modal").toBool();
        // The side menu and the sheets are drawers, not dialogs: the screen beneath keeps its Escape for them.
        if (tipo == Popup::Qualquer || (tipo == Popup::Modal && modal)
            || (tipo == Popup::Dialogo && modal && popup->inherits("QQuickDialog")))
            return item;
    }
    return nullptr;
}

namespace {

void juntarControles(QQuickItem *item, QList<QQuickItem *> &controles)
{
    if (!item->isVisible() || !item->isEnabled())
        return;
    if (item->activeFocusOnTab())
        controles << item;
    const QList<QQuickItem *> filhos = item->childItems();
    for (QQuickItem *filho : filhos)
        juntarControles(filho, controles);
}

} // namespace

QList<QQuickItem *> controlesDeTab(QQuickItem *area)
{
    QList<QQuickItem *> lista;
    if (area)
        juntarControles(area, lista);
    return lista;
}

void passarFoco(QQuickItem *area, bool adiante)
{
    const QList<QQuickItem *> lista = controlesDeTab(area);
    if (lista.isEmpty() || !area->window())
        return;
    const QQuickItem *foco = area->window()->activeFocusItem();
    // The innermost control holding the focus (a field's editor sits inside its control).
    qsizetype atual = -1;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        if (dentroDe(foco, lista.at(i)))
            atual = i;
    }
    const qsizetype total = lista.size();
    const qsizetype proximo = atual < 0 ? (adiante ? 0 : total - 1) : (atual + (adiante ? 1 : total - 1)) % total;
    lista.at(proximo)->forceActiveFocus(adiante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

} // namespace dromik

#include "moc_janela_do_item.cpp"
