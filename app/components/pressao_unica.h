#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

#include <optional>

class QQuickItem;
class QQuickWindow;

namespace dromik {

// Declared inside a button that writes (the kit's RaisedButton, and so every button built on it): a second press
// within the platform's double-click interval of the press that counted is the same press (a double click, a
// finger that bounces), so what the button does happens once, and a question it opened is not closed by it.
// The moments compared are the input events' own, as the platform stamps them.
class PressaoUnica : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit PressaoUnica(QObject *parent = nullptr);
    ~PressaoUnica() override;

    void classBegin() override { }
    // The button is the item this is declared in.
    void componentComplete() override;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    [[nodiscard]] bool dentroDoIntervalo(quint64 momento) const;
    // Watches the button's window for the next press after one that counted, wherever it lands.
    void vigiarJanela(bool vigiar);
    // True when the window's event is the second press of a double click (or goes with it).
    [[nodiscard]] bool filtrarJanela(QEvent *evento);

    QPointer<QQuickItem> m_botao;
    QPointer<QQuickWindow> m_janela; // watched from a press that counted to the next press
    std::optional<quint64> m_ultimaPressao; // when the press that counted came
    bool m_engolindo = false; // a press taken as the one before: its moves and its release go with it
    bool m_engolindoNaJanela = false; // the same, for a press caught at the window
};

} // namespace dromik
