/*
 * Watches presses in one corner of the page and emits longPressed when one is held long enough
 * without dragging. Events arrive by two ways, the child filter for presses meant for the page and
 * the item's own handlers for those nothing took, and both feed acompanhar. That method starts the
 * timer on a press and stops it on a drag or release; timerEvent marks the press as held, after
 * which its moves and its release are filtered away from the children.
 */
#include "corner_long_press.h"

#include "utils/propriedade.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>

namespace dromik {

CornerLongPress::CornerLongPress(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Sees every press meant for the page first, and lets it through.
    setFiltersChildMouseEvents(true);
    // Gets the presses in the corner that nothing on the page takes.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void CornerLongPress::setCornerSize(qreal size)
{
    if (qFuzzyCompare(m_cornerSize, size))
        return;
    m_cornerSize = size;
    Q_EMIT cornerSizeChanged();
}

void CornerLongPress::setMirrored(bool mirrored)
{
    definirPropriedade(this, m_mirrored, mirrored, &CornerLongPress::mirroredChanged);
}

// The mirrored corner is measured from the right edge: with width 400 and corner 50, a press at x
// 380 gives 20 and is inside, while x 350 gives 50 and is outside, since the far edge is excluded.
bool CornerLongPress::noCanto(QPointF scenePosition) const
{
    const QPointF p = mapFromScene(scenePosition);
    const qreal x = m_mirrored ? width() - p.x() : p.x();
    return x >= 0 && x < m_cornerSize && p.y() >= 0 && p.y() < m_cornerSize;
}

// m_segurado is left as it is: the release handling calls this first and then still needs to know
// whether the long press fired.
void CornerLongPress::encerrar()
{
    m_espera.stop();
    m_acompanhando = false;
}

bool CornerLongPress::acompanhar(QEvent *event)
{
    // The cast is used only under the mouse and touch types below; other event types reach the
    // default branch without touching it.
    const auto *pointer = static_cast<const QPointerEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        // A new press starts afresh, even when the last one's release went elsewhere (to a dialog it opened).
        m_segurado = false;
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        const QPointF inicio = pointer->points().first().scenePosition();
        // A press already being followed is not restarted, so seeing it a second time does not
        // lengthen the wait.
        if (m_acompanhando || !noCanto(inicio))
            return false;
        m_acompanhando = true;
        m_inicio = inicio;
        m_espera.start(QGuiApplication::styleHints()->mousePressAndHoldInterval(), this);
        return false;
    }
    case QEvent::MouseMove:
    case QEvent::TouchUpdate: {
        if (m_segurado)
            return true;
        // A touch update without points counts as not having moved. The distance is the sum of
        // both axes: with a start distance of 10, a move of 6 across and 5 down makes 11 and ends
        // the wait.
        const QPointF agora = pointer->pointCount() > 0 ? pointer->points().first().scenePosition() : m_inicio;
        // A drag is not a long press.
        if (m_acompanhando && (agora - m_inicio).manhattanLength() > QGuiApplication::styleHints()->startDragDistance())
            encerrar();
        return false;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        encerrar();
        if (!m_segurado)
            return false;
        // A touch may come again as a synthesized mouse release in this same turn: keep that one too.
        QMetaObject::invokeMethod(
            this, [this] { m_segurado = false; }, Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

bool CornerLongPress::childMouseEventFilter(QQuickItem *, QEvent *event)
{
    return acompanhar(event);
}

void CornerLongPress::mousePressEvent(QMouseEvent *event)
{
    // Ignoring the press lets it go on to whatever lies beneath this item; accepting it would make
    // the whole page area swallow clicks.
    if (event->button() != Qt::LeftButton || !noCanto(event->scenePosition())) {
        event->ignore();
        return;
    }
    acompanhar(event);
    event->accept();
}

void CornerLongPress::mouseMoveEvent(QMouseEvent *event)
{
    acompanhar(event);
}

void CornerLongPress::mouseReleaseEvent(QMouseEvent *event)
{
    acompanhar(event);
}

// Once the grab is lost the release may never arrive here, so the timer must stop now or it would
// report a press that is no longer followed.
void CornerLongPress::mouseUngrabEvent()
{
    encerrar();
}

void CornerLongPress::touchEvent(QTouchEvent *event)
{
    if (event->type() == QEvent::TouchBegin
        && (event->pointCount() == 0 || !noCanto(event->point(0).scenePosition()))) {
        event->ignore();
        return;
    }
    acompanhar(event);
    event->accept();
}

void CornerLongPress::touchUngrabEvent()
{
    encerrar();
}

void CornerLongPress::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_espera.timerId()) {
        QQuickItem::timerEvent(event);
        return;
    }
    // QBasicTimer repeats until stopped, so without this the signal would come again while the
    // finger stays down. The flag is set before the signal so that a release arriving during a
    // handler already counts as held.
    m_espera.stop();
    m_segurado = true;
    Q_EMIT longPressed();
}

// A child added after the item got its size would otherwise stay unsized until the next geometry
// change.
void CornerLongPress::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemChildAddedChange && value.item)
        value.item->setSize(size());
    QQuickItem::itemChange(change, value);
}

void CornerLongPress::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // childItems returns a list by value, so a resize that adds or removes children does not
    // disturb the loop.
    const QList<QQuickItem *> filhos = childItems();
    for (QQuickItem *filho : filhos)
        filho->setSize(newGeometry.size());
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

} // namespace dromik

#include "moc_corner_long_press.cpp"
