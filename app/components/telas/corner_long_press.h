#pragma once

#include <QBasicTimer>
#include <QPointF>
#include <QQuickItem>
#include <QtQmlIntegration>

namespace dromik {

// Holds a page (its children fill it) and notices a long press in its top start corner without taking
// anything from the page: a tap there still reaches the control beneath. Once the press has been held for
// the platform's long-press time, the rest of that press is kept from the control, so it is not also a
// click.
class CornerLongPress : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal cornerSize READ cornerSize WRITE setCornerSize NOTIFY cornerSizeChanged)
    // The corner is the top right one (right-to-left layouts).
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)

public:
    explicit CornerLongPress(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal cornerSize() const { return m_cornerSize; }
    void setCornerSize(qreal size);
    [[nodiscard]] bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);

Q_SIGNALS:
    void longPressed();
    void cornerSizeChanged();
    void mirroredChanged();

protected:
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent *event) override;
    void touchUngrabEvent() override;
    void timerEvent(QTimerEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // Follows one press, whoever receives it; true when the event belongs to a press held long enough and
    // must not reach anyone else.
    bool acompanhar(QEvent *event);
    [[nodiscard]] bool noCanto(QPointF scenePosition) const;
    void encerrar();

    qreal m_cornerSize = 50;
    bool m_mirrored = false;
    QBasicTimer m_espera;
    QPointF m_inicio; // scene position of the press
    bool m_acompanhando = false;
    bool m_segurado = false; // the long press fired; the rest of the press is ours
};

} // namespace dromik
