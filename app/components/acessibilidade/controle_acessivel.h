#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QStringList>

class QQuickItem;

namespace dromik {

// What assistive technology reads of a control the clerk presses or picks (a button, a card, a drop-down, a
// list entry): what Qt's own interface gives it (a button's role by its type, its name from its text, checkable,
// checked, pressed) and what its QML says (`Accessible.*`), with the kit's additions: "disabled" for a control
// that is off or held by a send out, which Qt 6.4's own interface of a Qt Quick item never says; "busy" while a
// spinner turns on it; what it shows beside its name (a chosen value, a figure) as its value and, unless its
// QML describes it, its description. Read as one element, without the texts and icons it is drawn with; a
// control that is off does nothing when assistive technology presses it.
class ControleAcessivel : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit ControleAcessivel(QQuickItem *item);

    // The item's `Accessible` attached object; none while the item has no accessibility of its own.
    [[nodiscard]] static QObject *anexo(const QQuickItem *item);
    // Whether a role is one of a control read as one element, which this interface serves.
    [[nodiscard]] static bool papelDeControle(QAccessible::Role papel);

    [[nodiscard]] QWindow *window() const override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessibleInterface *parent() const override;
    [[nodiscard]] QAccessibleInterface *child(int index) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override;
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface *focusChild() const override;
    [[nodiscard]] QString text(QAccessible::Text tipo) const override;
    [[nodiscard]] QAccessible::Role role() const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] void *interface_cast(QAccessible::InterfaceType tipo) override;

    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString &acao) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString &acao) const override;

protected:
    [[nodiscard]] QQuickItem *item() const;
    // A property of the attached object, invalid without one.
    [[nodiscard]] QVariant doAnexo(const char *propriedade) const;
    // What the control shows as its value: a drop-down's chosen text, a figure's text under its label.
    [[nodiscard]] QString mostrado() const;
};

} // namespace dromik
