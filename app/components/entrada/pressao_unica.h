#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

class QPointerEvent;
class QQuickItem;
class QQuickWindow;

namespace dromik {

// Declared inside a button that writes (the kit's RaisedButton, and so every button built on it): its presses
// count for the window's one-press rule (PoliticaDeEntrada), which drops a second press at the same spot within
// the platform's double-click interval (a double click, a finger that bounces), so what the button does happens
// once and a question it opened is not closed by it. A press elsewhere is never dropped.
class PressaoUnica : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit PressaoUnica(QObject *parent = nullptr);

    // The window's one-press rule: `evento`, a press in `janela`, lands within the double-click interval and
    // distance of the last press a write button counted there.
    [[nodiscard]] static bool mesmaPressao(const QQuickWindow *janela, const QPointerEvent &evento);
    // A press of its own came: the next one is measured from the next counted press.
    static void esquecer();

    void classBegin() override { }
    // The button is the item this is declared in.
    void componentComplete() override;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    QPointer<QQuickItem> m_botao;
};

} // namespace dromik
