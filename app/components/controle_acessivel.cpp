#include "controle_acessivel.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <cctype>

using namespace Qt::StringLiterals;

namespace dromik {

ControleAcessivel::ControleAcessivel(QQuickItem *item)
    : QAccessibleObject(item)
{ }

QObject *ControleAcessivel::anexo(const QQuickItem *item)
{
    // Qt makes the attached object a child of its item, and offers no other way to reach it from C++.
    const QObjectList filhos = item->children();
    for (QObject *filho : filhos) {
        if (qstrcmp(filho->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return filho;
    }
    return nullptr;
}

// Only roles of what is read as one element: a page, a pane, a list or a dialog keeps Qt's interface, whose
// children are the items inside it.
bool ControleAcessivel::papelDeControle(QAccessible::Role papel)
{
    switch (papel) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

QQuickItem *ControleAcessivel::item() const
{
    return static_cast<QQuickItem *>(object());
}

QVariant ControleAcessivel::doAnexo(const char *propriedade) const
{
    const QObject *anexado = isValid() ? anexo(item()) : nullptr;
    return anexado ? anexado->property(propriedade) : QVariant();
}

QWindow *ControleAcessivel::window() const
{
    return isValid() ? item()->window() : nullptr;
}

QRect ControleAcessivel::rect() const
{
    if (!isValid() || !item()->window())
        return {};
    const QRectF naCena = item()->mapRectToScene(QRectF(0, 0, item()->width(), item()->height()));
    return QRect(item()->window()->mapToGlobal(naCena.topLeft().toPoint()), naCena.size().toSize());
}

// The nearest enclosing item that assistive technology sees (one with an Accessible object, as Qt lists the
// children of an item), or the window past its content: the element that lists this one as its child.
QAccessibleInterface *ControleAcessivel::parent() const
{
    if (!isValid())
        return nullptr;
    QQuickWindow *janela = item()->window();
    const QQuickItem *conteudo = janela ? janela->contentItem() : nullptr;
    for (QQuickItem *acima = item()->parentItem(); acima; acima = acima->parentItem()) {
        if (acima == conteudo)
            return QAccessible::queryAccessibleInterface(janela);
        if (anexo(acima))
            return QAccessible::queryAccessibleInterface(acima);
    }
    return nullptr;
}

QAccessibleInterface *ControleAcessivel::child(int) const
{
    return nullptr;
}

int ControleAcessivel::childCount() const
{
    return 0;
}

int ControleAcessivel::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *ControleAcessivel::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *ControleAcessivel::focusChild() const
{
    return nullptr;
}

QString ControleAcessivel::text(QAccessible::Text tipo) const
{
    switch (tipo) {
    case QAccessible::Name:
        return doAnexo("name").toString();
    case QAccessible::Description:
        return doAnexo("description").toString();
    default:
        return {};
    }
}

QAccessible::Role ControleAcessivel::role() const
{
    const auto papel = doAnexo("role").value<QAccessible::Role>();
    if (papel != QAccessible::NoRole)
        return papel;
    // A button that has not said its role yet.
    return isValid() && item()->inherits("QQuickAbstractButton") ? QAccessible::Button : QAccessible::Client;
}

QAccessible::State ControleAcessivel::state() const
{
    QAccessible::State estado;
    if (!isValid())
        return estado;
    const auto marcado = [this](const char *nome) { return doAnexo(nome).toBool(); };
    estado.checkable = marcado("checkable");
    estado.checked = marcado("checked");
    estado.checkStateMixed = marcado("checkStateMixed");
    estado.defaultButton = marcado("defaultButton");
    estado.editable = marcado("editable");
    estado.multiLine = marcado("multiLine");
    estado.passwordEdit = marcado("passwordEdit");
    estado.pressed = marcado("pressed");
    estado.readOnly = marcado("readOnly");
    estado.selectable = marcado("selectable");
    estado.selected = marcado("selected");
    estado.searchEdit = marcado("searchEdit");
    estado.focusable = marcado("focusable") || item()->activeFocusOnTab();
    estado.focused = marcado("focused") || item()->hasActiveFocus();
    const QQuickWindow *janela = item()->window();
    estado.invisible = !janela || !janela->isVisible() || !item()->isVisible() || qFuzzyIsNull(item()->opacity());
    estado.disabled = !item()->isEnabled();
    return estado;
}

void *ControleAcessivel::interface_cast(QAccessible::InterfaceType tipo)
{
    if (tipo == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList ControleAcessivel::actionNames() const
{
    if (!isValid() || !item()->isEnabled())
        return {};
    QStringList acoes;
    switch (role()) {
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
        acoes << toggleAction() << pressAction();
        break;
    case QAccessible::Button:
    case QAccessible::ComboBox:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
    case QAccessible::PageTab: // a tab button
        acoes << pressAction();
        break;
    default:
        break;
    }
    if (state().focusable)
        acoes << setFocusAction();
    return acoes;
}

void ControleAcessivel::doAction(const QString &acao)
{
    if (!actionNames().contains(acao))
        return;
    if (acao == setFocusAction()) {
        item()->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    // A Qt Quick Controls button is clicked, as a tap would (Qt 6.4 offers no click() to call): a checkable one
    // changes first. Any other control does what its QML says, through the attached object's pressAction() or
    // toggleAction().
    if (item()->inherits("QQuickAbstractButton")) {
        if (item()->property("checkable").toBool())
            QMetaObject::invokeMethod(item(), "toggle");
        QMetaObject::invokeMethod(item(), "clicked");
        return;
    }
    const QByteArray nome = acao.toLatin1();
    QByteArray sinal = nome + "Action";
    sinal[0] = char(std::tolower(static_cast<unsigned char>(sinal[0])));
    if (QObject *anexado = anexo(item()); anexado && anexado->metaObject()->indexOfSignal(sinal + "()") >= 0)
        QMetaObject::invokeMethod(anexado, sinal.constData());
}

QStringList ControleAcessivel::keyBindingsForAction(const QString &) const
{
    return {};
}

} // namespace dromik
