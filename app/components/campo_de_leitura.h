#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQmlIntegration>

namespace dromik {

// The screen's unit field, as the kit finds it: an item with the property `leituraDeUnits` set
// (UnitStandardInput, the dispatch's code field). After a choice in a list the keyboard goes back to it, so
// that the next code a scanner types reaches it without a tap.
class CampoDeLeitura : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `item` is a unit field, or inside one (its editor).
    [[nodiscard]] static bool contem(const QQuickItem *item);
    // The shown, enabled and writable unit field nearest to `origem`: inside the closest of the items around
    // it that holds one, and never outside the popup `origem` is in (a dialog's list serves its own fields).
    [[nodiscard]] static QQuickItem *maisProximo(QQuickItem *origem);

    // Gives the keyboard to the unit field nearest to `origem`; false (the focus stays) when there is none.
    Q_INVOKABLE bool focarPerto(QQuickItem *origem);
};

} // namespace dromik
