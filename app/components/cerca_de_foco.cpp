#include "cerca_de_foco.h"

#include "components/janela_do_item.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>

namespace dromik {

namespace {

// Popups draw their items in the window's overlay, a child of its content item.
const QQuickItem *overlayDe(const QQuickWindow *janela)
{
    const QList<QQuickItem *> itens = janela ? janela->contentItem()->childItems() : QList<QQuickItem *>();
    const auto achado = std::find_if(itens.begin(), itens.end(),
                                     [](const QQuickItem *item) { return item->inherits("QQuickOverlay"); });
    return achado != itens.end() ? *achado : nullptr;
}

// A modal popup over the window takes its keys itself, or keeps them from what it covers (TecladoSobDialogos).
bool popupModalAberto(const QQuickItem *overlay)
{
    const QList<QQuickItem *> itens = overlay ? overlay->childItems() : QList<QQuickItem *>();
    return std::any_of(itens.begin(), itens.end(), [](const QQuickItem *item) {
        const QObject *popup = item->parent();
        return item->isVisible() && popup && popup->property("modal").toBool();
    });
}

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

CercaDeFoco::CercaDeFoco(QObject *parent)
    : QObject(parent)
    , m_janelaDaArea(new JanelaDoItem(this))
{
    connect(m_janelaDaArea, &JanelaDoItem::mudou, this, &CercaDeFoco::janelaMudou);
}

CercaDeFoco::~CercaDeFoco() = default;

QQuickWindow *CercaDeFoco::janela() const
{
    return m_janelaDaArea->janela();
}

void CercaDeFoco::setArea(QQuickItem *area)
{
    if (m_area == area)
        return;
    m_area = area;
    m_janelaDaArea->seguir(m_area);
    Q_EMIT areaChanged();
}

void CercaDeFoco::setAtiva(bool ativa)
{
    if (m_ativa == ativa)
        return;
    m_ativa = ativa;
    if (m_ativa) {
        focoMudou();
    } else {
        const QPointer<QQuickItem> destino = m_devolverA;
        m_devolverA = nullptr;
        const QQuickItem *foco = janela() ? janela()->activeFocusItem() : nullptr;
        // A popup that took the focus meanwhile keeps it.
        if (destino && destino->isVisible() && destino->isEnabled() && (!foco || dentroDaArea(foco)))
            destino->forceActiveFocus(Qt::OtherFocusReason);
    }
    Q_EMIT ativaChanged();
}

void CercaDeFoco::janelaMudou(QQuickWindow *antes, QQuickWindow *agora)
{
    if (antes)
        disconnect(antes, &QQuickWindow::activeFocusItemChanged, this, &CercaDeFoco::focoMudou);
    if (agora)
        connect(agora, &QQuickWindow::activeFocusItemChanged, this, &CercaDeFoco::focoMudou);
    focoMudou();
}

bool CercaDeFoco::dentroDaArea(const QQuickItem *item) const
{
    return m_area && dentroDe(item, m_area);
}

// Focus taken by the page beneath (a field its screen focuses after a load) comes back into the area at
// once, before a key can reach it; the page gets it when the fence is off.
void CercaDeFoco::focoMudou()
{
    if (!m_ativa || !janela() || !m_area)
        return;
    QQuickItem *foco = janela()->activeFocusItem();
    if (dentroDaArea(foco) || dentroDe(foco, overlayDe(janela())))
        return;
    if (foco)
        m_devolverA = foco;
    const QList<QQuickItem *> lista = controles();
    if (!lista.isEmpty())
        lista.first()->forceActiveFocus(Qt::OtherFocusReason);
}

QList<QQuickItem *> CercaDeFoco::controles() const
{
    QList<QQuickItem *> lista;
    if (m_area)
        juntarControles(m_area, lista);
    return lista;
}

void CercaDeFoco::passar(bool adiante)
{
    const QList<QQuickItem *> lista = controles();
    if (lista.isEmpty())
        return;
    const QQuickItem *foco = janela()->activeFocusItem();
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

bool CercaDeFoco::eventFilter(QObject *alvo, QEvent *evento)
{
    if (alvo != janela() || !m_ativa || evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(alvo, evento);
    const auto &tecla = *static_cast<QKeyEvent *>(evento);
    const bool tab = tecla.key() == Qt::Key_Tab || tecla.key() == Qt::Key_Backtab;
    if (!tab || (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QQuickItem *overlay = overlayDe(janela());
    if (popupModalAberto(overlay) || dentroDe(janela()->activeFocusItem(), overlay))
        return false;
    passar(tecla.key() == Qt::Key_Tab && !(tecla.modifiers() & Qt::ShiftModifier));
    return true;
}

} // namespace dromik

#include "moc_cerca_de_foco.cpp"
