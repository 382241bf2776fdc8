#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

#include <optional>

class QQuickItem;

namespace dromik {

// Declared inside a button that writes (the kit's RaisedButton, and so every button built on it): a second press
// within the platform's double-click interval of the press that counted is the same press (a double click, a
// finger that bounces), so what the button does happens once. The moments compared are the input events' own,
// as the platform stamps them.
class PressaoUnica : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit PressaoUnica(QObject *parent = nullptr);

    void classBegin() override { }
    // The button is the item this is declared in.
    void componentComplete() override;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    QPointer<QQuickItem> m_botao;
    std::optional<quint64> m_ultimaPressao; // when the press that counted came
    bool m_engolindo = false; // a press taken as the one before: its moves and its release go with it
};

} // namespace dromik
