/*
 * Filters the events of the button it is declared in. Each mouse press or touch start is reported
 * to PoliticaDeEntrada and still reaches the button, whereas a double-click event is consumed
 * before the button sees it.
 */
#include "pressao_unica.h"

#include "components/politica_de_entrada.h"

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace dromik {

PressaoUnica::PressaoUnica(QObject *parent)
    : QObject(parent)
{ }

void PressaoUnica::componentComplete()
{
    // Under a parent that is not a QQuickItem the cast gives null and no filter is installed.
    m_botao = qobject_cast<QQuickItem *>(parent());
    if (m_botao)
        m_botao->installEventFilter(this);
}

bool PressaoUnica::eventFilter(QObject *alvo, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        // Both cases above carry QPointerEvent subclasses, which makes the static cast valid.
        const auto *pressao = static_cast<QPointerEvent *>(evento);
        if (m_botao && !pressao->points().isEmpty())
            PoliticaDeEntrada::pressaoContada(m_botao->window(), pressao->points().constFirst().scenePosition(),
                                              pressao->timestamp(), evento->type() == QEvent::TouchBegin);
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
