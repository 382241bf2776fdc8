#include "pressao_unica.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>

namespace dromik {

PressaoUnica::PressaoUnica(QObject *parent)
    : QObject(parent)
{ }

PressaoUnica::~PressaoUnica()
{
    vigiarJanela(false);
}

void PressaoUnica::componentComplete()
{
    m_botao = qobject_cast<QQuickItem *>(parent());
    if (m_botao)
        m_botao->installEventFilter(this);
}

bool PressaoUnica::dentroDoIntervalo(quint64 momento) const
{
    const auto intervalo = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // A clock that went back (another source of events) starts afresh.
    return m_ultimaPressao && momento >= *m_ultimaPressao && momento - *m_ultimaPressao < intervalo;
}

void PressaoUnica::vigiarJanela(bool vigiar)
{
    if (m_janela)
        m_janela->removeEventFilter(this);
    m_janela = vigiar && m_botao ? m_botao->window() : nullptr;
    if (m_janela)
        m_janela->installEventFilter(this);
}

bool PressaoUnica::filtrarJanela(QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        // The second press of a double click lands where the first one's answer is (a question's backdrop,
        // which closes on a press outside it): it is the same press there too.
        m_engolindoNaJanela = dentroDoIntervalo(static_cast<QInputEvent *>(evento)->timestamp());
        if (!m_engolindoNaJanela)
            vigiarJanela(false);
        break;
    case QEvent::MouseButtonDblClick:
        break;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        if (!m_engolindoNaJanela)
            return false;
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!m_engolindoNaJanela)
            return false;
        m_engolindoNaJanela = false;
        vigiarJanela(false);
        break;
    default:
        return false;
    }
    if (!m_engolindoNaJanela && evento->type() != QEvent::MouseButtonDblClick)
        return false;
    evento->accept();
    return true;
}

bool PressaoUnica::eventFilter(QObject *alvo, QEvent *evento)
{
    if (alvo == m_janela && alvo != m_botao)
        return filtrarJanela(evento) || QObject::eventFilter(alvo, evento);
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        m_engolindo = dentroDoIntervalo(static_cast<QInputEvent *>(evento)->timestamp());
        if (!m_engolindo) {
            m_ultimaPressao = static_cast<QInputEvent *>(evento)->timestamp();
            vigiarJanela(true);
        }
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
