#include "pressao_unica.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputEvent>
#include <QQuickItem>
#include <QStyleHints>

namespace dromik {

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
        const quint64 momento = static_cast<QInputEvent *>(evento)->timestamp();
        const auto intervalo = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        // A clock that went back (another source of events) starts afresh.
        m_engolindo = m_ultimaPressao && momento >= *m_ultimaPressao && momento - *m_ultimaPressao < intervalo;
        if (!m_engolindo)
            m_ultimaPressao = momento;
        break;
    }
    case QEvent::MouseButtonDblClick:
        // The platform's own word for a second press in time: the press before it already counted.
        evento->accept();
        return true;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!m_engolindo)
            return QObject::eventFilter(alvo, evento);
        m_engolindo = false;
        evento->accept();
        return true;
    default:
        return QObject::eventFilter(alvo, evento);
    }
    if (!m_engolindo)
        return QObject::eventFilter(alvo, evento);
    // Taken here, so the button never sees it pressed, and nothing beneath it does either.
    evento->accept();
    return true;
}

} // namespace dromik

#include "moc_pressao_unica.cpp"
