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

namespace {

bool ehBotao(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton");
}

// A button Qt Quick Controls makes checkable (a check box, a radio button, a switch, their list rows, or one
// told `checkable`): it says so, and whether it is checked, by its own properties.
bool botaoMarcavel(const QQuickItem *item)
{
    return ehBotao(item) && item->property("checkable").toBool();
}

// The role Qt's own interface gives a button of Qt Quick Controls, by its type.
QAccessible::Role papelDoBotao(const QQuickItem *item)
{
    // One of an exclusive set reads as the radio button it acts as.
    if (item->inherits("QQuickRadioButton") || item->inherits("QQuickRadioDelegate")
        || (botaoMarcavel(item) && item->property("autoExclusive").toBool()))
        return QAccessible::RadioButton;
    if (botaoMarcavel(item))
        return QAccessible::CheckBox;
    if (item->inherits("QQuickMenuItem"))
        return QAccessible::MenuItem;
    if (item->inherits("QQuickTabButton"))
        return QAccessible::PageTab;
    if (item->inherits("QQuickItemDelegate"))
        return QAccessible::ListItem;
    return QAccessible::Button;
}

// A spinner turning on the control (in place of its caption): it is busy.
bool temSpinnerGirando(const QQuickItem *item, int profundidade = 3)
{
    const QList<QQuickItem *> filhos = item->childItems();
    for (const QQuickItem *filho : filhos) {
        if (filho->inherits("QQuickBusyIndicator")) {
            if (filho->isVisible() && filho->property("running").toBool())
                return true;
            continue;
        }
        if (profundidade > 1 && temSpinnerGirando(filho, profundidade - 1))
            return true;
    }
    return false;
}

} // namespace

QString ControleAcessivel::mostrado() const
{
    if (!isValid())
        return {};
    const QQuickItem *controle = item();
    // A drop-down shows what is chosen, a figure its value under its label; a button's text is its name.
    if (controle->inherits("QQuickComboBox"))
        return controle->property("displayText").toString();
    // A button's text is its name; a field's text is its own interface's to give, masked where it must be.
    if (ehBotao(controle) || controle->inherits("QQuickTextInput") || controle->inherits("QQuickTextEdit"))
        return {};
    const QVariant texto = controle->property("text");
    return texto.typeId() == QMetaType::QString ? texto.toString() : QString();
}

QString ControleAcessivel::text(QAccessible::Text tipo) const
{
    switch (tipo) {
    case QAccessible::Name: {
        const QString nome = doAnexo("name").toString();
        if (!nome.isEmpty() || !isValid() || !ehBotao(item()))
            return nome;
        // A button not named otherwise is named by its text, as Qt names it.
        return item()->property("text").toString();
    }
    case QAccessible::Description: {
        // What the control shows beside its name, when its QML gives no description: the chosen value, the
        // figure under a label.
        const QString descricao = doAnexo("description").toString();
        if (!descricao.isEmpty())
            return descricao;
        const QString valor = mostrado();
        return valor.isEmpty() || text(QAccessible::Name).contains(valor) ? QString() : valor;
    }
    case QAccessible::Value:
        return mostrado();
    default:
        return {};
    }
}

QAccessible::Role ControleAcessivel::role() const
{
    if (!isValid())
        return QAccessible::Client;
    // A button of Qt Quick Controls that is checkable is one by its type; Qt writes its own role over the one
    // its QML gave as it completes, so a checkable control's role comes from its type, not from what is there.
    if (botaoMarcavel(item()))
        return papelDoBotao(item());
    const auto papel = doAnexo("role").value<QAccessible::Role>();
    if (papel != QAccessible::NoRole)
        return papel;
    // A button that has not said its role yet.
    return ehBotao(item()) ? papelDoBotao(item()) : QAccessible::Client;
}

QAccessible::State ControleAcessivel::state() const
{
    QAccessible::State estado;
    if (!isValid())
        return estado;
    const auto marcado = [this](const char *nome) { return doAnexo(nome).toBool(); };
    const QQuickItem *controle = item();
    if (botaoMarcavel(controle)) {
        estado.checkable = true;
        estado.checked = controle->property("checked").toBool();
        estado.checkStateMixed = controle->property("checkState").toInt() == Qt::PartiallyChecked;
    } else {
        estado.checkable = marcado("checkable");
        estado.checked = marcado("checked");
        estado.checkStateMixed = marcado("checkStateMixed");
    }
    estado.pressed = ehBotao(controle) ? controle->property("pressed").toBool() : marcado("pressed");
    estado.defaultButton = marcado("defaultButton");
    estado.editable = marcado("editable");
    estado.multiLine = marcado("multiLine");
    estado.passwordEdit = marcado("passwordEdit");
    estado.readOnly = marcado("readOnly");
    estado.selectable = marcado("selectable");
    estado.selected = marcado("selected");
    estado.searchEdit = marcado("searchEdit");
    estado.focusable = marcado("focusable") || controle->activeFocusOnTab();
    estado.focused = marcado("focused") || controle->hasActiveFocus();
    estado.busy = temSpinnerGirando(controle);
    const QQuickWindow *janela = controle->window();
    estado.invisible = !janela || !janela->isVisible() || !controle->isVisible() || qFuzzyIsNull(controle->opacity());
    // A control held while its screen's send is out takes nothing, as one that is off.
    estado.disabled = !controle->isEnabled() || controle->property("retido").toBool();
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
    if (!isValid() || state().disabled)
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
