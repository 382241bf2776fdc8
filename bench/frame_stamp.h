#pragma once

// The moment a window swaps the first frame that shows what a benchmark waits for: the scene is checked
// on the GUI thread before each synchronisation, the time is taken on the render thread at the swap.

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>

namespace dromik::bench {

// A clock that every process of the machine reads alike (steady_clock is CLOCK_MONOTONIC here).
[[nodiscard]] inline qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class FrameStamp : public QObject
{
public:
    FrameStamp(QQuickWindow *window, std::function<bool()> shown)
        : m_window(window)
        , m_shown(std::move(shown))
    {
        connect(window, &QQuickWindow::afterAnimating, this, [this] {
            if (!m_inScene && m_shown()) {
                m_inScene = true;
                // A frame whose scene did not change is not swapped: then the next one counts.
                m_window->update();
            }
        });
        // Render thread (or GUI thread with the basic render loop): the frame synchronised now is the next
        // one swapped.
        connect(
            window, &QQuickWindow::afterSynchronizing, this,
            [this] {
                if (m_inScene)
                    m_synchronised = true;
            },
            Qt::DirectConnection);
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                if (m_synchronised && m_swapNs == 0) {
                    m_swapNs = monotonicNs();
                    QMetaObject::invokeMethod(&m_loop, &QEventLoop::quit, Qt::QueuedConnection);
                }
            },
            Qt::DirectConnection);
    }

    // Before the members go: the render thread may still be swapping frames.
    ~FrameStamp() override
    {
        if (m_window)
            disconnect(m_window, nullptr, this, nullptr);
    }

    // Runs the event loop (no polling, which would delay frames) until the stamp is taken; 0 when
    // `limitMs` passes first.
    [[nodiscard]] qint64 wait(int limitMs)
    {
        QTimer::singleShot(limitMs, &m_loop, &QEventLoop::quit);
        if (m_swapNs == 0)
            m_loop.exec();
        return m_swapNs;
    }

private:
    QPointer<QQuickWindow> m_window;
    std::function<bool()> m_shown;
    std::atomic<bool> m_inScene = false;
    std::atomic<bool> m_synchronised = false;
    std::atomic<qint64> m_swapNs = 0;
    QEventLoop m_loop;
};

} // namespace dromik::bench
