/*
 * Remembers the last press on a write button and tells whether a later press in the same window
 * repeats it. The filter installed on the parent item records its mouse and touch presses in
 * g_contada, one record for the whole process, and lets them through to the button. mesmaPressao()
 * compares a new press with that record, and esquecer() empties it.
 */
#include "pressao_unica.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>

namespace dromik {

namespace {

// The last press a write button counted.
struct PressaoContada {
    // Turns null when the window is destroyed, so a later window at the same address cannot match.
    QPointer<const QQuickWindow> janela;
    QPointF naCena;
    quint64 momento = 0;
    bool toque = false;
};
PressaoContada g_contada;

} // namespace

bool PressaoUnica::mesmaPressao(const QQuickWindow *janela, const QPointerEvent &evento)
{
    if (!g_contada.janela || g_contada.janela != janela || evento.points().isEmpty())
        return false;
    const QStyleHints *dicas = QGuiApplication::styleHints();
    // The interval's end is excluded: with 400 ms, a press counted at 1000 is repeated at 1399 but
    // not at 1400.
    const quint64 momento = evento.timestamp();
    // A clock that went back (another source of events) starts afresh.
    if (momento < g_contada.momento || momento - g_contada.momento >= quint64(dicas->mouseDoubleClickInterval()))
        return false;
    const QPointF distancia = evento.points().constFirst().scenePosition() - g_contada.naCena;
    // The counted press, not the new one, picks the limit. The length adds both axes: 3 across and
    // 4 down make 7.
    const int limite = g_contada.toque ? dicas->touchDoubleTapDistance() : dicas->mouseDoubleClickDistance();
    return distancia.manhattanLength() <= limite;
}

void PressaoUnica::esquecer()
{
    g_contada = {};
}

PressaoUnica::PressaoUnica(QObject *parent)
    : QObject(parent)
{ }

void PressaoUnica::componentComplete()
{
    m_botao = qobject_cast<QQuickItem *>(parent());
    if (m_botao)
        m_botao->installEventFilter(this);
}

bool PressaoUnica::eventFilter(QObject *alvo, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        const auto *pressao = static_cast<QPointerEvent *>(evento);
        if (m_botao && !pressao->points().isEmpty())
            g_contada = {m_botao->window(), pressao->points().constFirst().scenePosition(), pressao->timestamp(),
                         evento->type() == QEvent::TouchBegin};
        break;
    }
    case QEvent::MouseButtonDblClick:
        // The platform's own word for a second press in time and place: the press before it already counted.
        evento->accept();
        return true;
    default:
        break;
    }
    return QObject::eventFilter(alvo, evento);
}

} // namespace dromik

#include "moc_pressao_unica.cpp"
