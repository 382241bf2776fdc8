#pragma once

// Presses a clerk makes close together, stamped on the input events' own clock (the one the platform stamps
// and the double-click interval is measured on): a test says how far apart two presses are without waiting for
// it, and may wait for an answer between them.

#include "support/quick_helpers.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>

#include <algorithm>

namespace dromik::testing {

// A moment of that clock after every click made so far, far enough for a press there to be a press of its own.
inline int momentoDeUmNovoClique()
{
    return QTest::lastMouseTimestamp + 2 * QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// A left click at the item's centre (moved by `desvio`), its press and release stamped `momento`. The clicks of
// QTest that come after it are stamped later, and never as a double click of it.
inline void clicarNoMomento(QQuickWindow *window, QQuickItem *item, int momento, QPointF desvio = {})
{
    if (!item) {
        QTest::qFail("there is no item to tap", __FILE__, __LINE__);
        return;
    }
    if (!esperarLayout(window))
        return;
    const QPointF ponto = item->mapToScene(QPointF(item->width() / 2, item->height() / 2) + desvio);
    const QPointF global = window->mapToGlobal(ponto);
    qt_handleMouseEvent(window, ponto, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, momento);
    qt_handleMouseEvent(window, ponto, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, momento);
    QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, momento + QTest::mouseDoubleClickInterval);
    QCoreApplication::processEvents();
}

} // namespace dromik::testing
