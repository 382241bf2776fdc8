#include "teclado_sob_dialogos.h"

#include "components/campo_de_leitura.h"
#include "components/janela_do_item.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>

namespace dromik {

TecladoSobDialogos::TecladoSobDialogos(QObject *parent)
    : QObject(parent)
    , m_janela(new JanelaDoItem(this))
{ }

TecladoSobDialogos::~TecladoSobDialogos() = default;

void TecladoSobDialogos::setOverlay(QQuickItem *overlay)
{
    if (m_overlay == overlay)
        return;
    m_overlay = overlay;
    m_janela->seguir(m_overlay);
    Q_EMIT overlayChanged();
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
    const QQuickWindow *janela = m_janela->janela();
    const QQuickItem *foco = janela ? janela->activeFocusItem() : nullptr;
    if (foco && dentroDe(foco, m_overlay))
        return false;
    if (tecla.key() == Qt::Key_Tab || tecla.key() == Qt::Key_Backtab)
        return true;
    return !foco || !CampoDeLeitura::contem(foco);
}

bool TecladoSobDialogos::eventFilter(QObject *alvo, QEvent *evento)
{
    const bool tecla = evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease;
    if (tecla && alvo == m_janela->janela() && dialogoAberto() && naoChega(*static_cast<QKeyEvent *>(evento)))
        return true;
    return QObject::eventFilter(alvo, evento);
}

} // namespace dromik
