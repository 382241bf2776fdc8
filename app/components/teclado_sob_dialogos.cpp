#include "teclado_sob_dialogos.h"

#include "components/campo_de_leitura.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>

namespace dromik {

namespace {

bool dentroDe(const QQuickItem *item, const QQuickItem *raiz)
{
    for (; item; item = item->parentItem()) {
        if (item == raiz)
            return true;
    }
    return false;
}

} // namespace

TecladoSobDialogos::TecladoSobDialogos(QObject *parent)
    : QObject(parent)
{ }

TecladoSobDialogos::~TecladoSobDialogos()
{
    vigiar(nullptr);
}

void TecladoSobDialogos::setOverlay(QQuickItem *overlay)
{
    if (m_overlay == overlay)
        return;
    if (m_overlay)
        disconnect(m_overlay, &QQuickItem::windowChanged, this, &TecladoSobDialogos::vigiar);
    m_overlay = overlay;
    if (m_overlay)
        connect(m_overlay, &QQuickItem::windowChanged, this, &TecladoSobDialogos::vigiar);
    vigiar(m_overlay ? m_overlay->window() : nullptr);
    Q_EMIT overlayChanged();
}

void TecladoSobDialogos::vigiar(QQuickWindow *janela)
{
    if (m_janela == janela)
        return;
    if (m_janela)
        m_janela->removeEventFilter(this);
    m_janela = janela;
    if (m_janela)
        m_janela->installEventFilter(this);
}

bool TecladoSobDialogos::dialogoAberto() const
{
    if (!m_overlay)
        return false;
    // Each popup shows its item, a child of the overlay; the popup itself is the item's QObject parent. The
    // side menu and the sheets are drawers, not dialogs: the screen beneath keeps its Escape for them.
    const QList<QQuickItem *> itens = m_overlay->childItems();
    return std::any_of(itens.begin(), itens.end(), [](const QQuickItem *item) {
        const QObject *popup = item->parent();
        return item->isVisible() && popup && popup->inherits("QQuickDialog") && popup->property("modal").toBool();
    });
}

bool TecladoSobDialogos::naoChega(const QKeyEvent &tecla) const
{
    const QQuickItem *foco = m_janela ? m_janela->activeFocusItem() : nullptr;
    if (foco && dentroDe(foco, m_overlay))
        return false;
    if (tecla.key() == Qt::Key_Tab || tecla.key() == Qt::Key_Backtab)
        return true;
    return !foco || !CampoDeLeitura::contem(foco);
}

bool TecladoSobDialogos::eventFilter(QObject *alvo, QEvent *evento)
{
    const bool tecla = evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease;
    if (tecla && alvo == m_janela && dialogoAberto() && naoChega(*static_cast<QKeyEvent *>(evento)))
        return true;
    return QObject::eventFilter(alvo, evento);
}

} // namespace dromik
