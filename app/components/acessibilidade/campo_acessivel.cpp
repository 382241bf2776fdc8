/*
 * Answers assistive technology about a text field by looking up the QML item's properties by name
 * at each call, keeping no copy. The value, the substrings and the character count come from
 * mostrado(), so a masked field yields its mask. What needs no answer special to a field goes to
 * ControleAcessivel. The item can be destroyed before its interface, hence the isValid() checks
 * ahead of its use.
 */
#include "campo_acessivel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

CampoAcessivel::CampoAcessivel(QQuickItem *campo)
    : ControleAcessivel(campo)
{ }

bool CampoAcessivel::serve(const QQuickItem *item)
{
    // The property only has to exist: a field whose name is still empty is served, a text item
    // that does not declare it is not.
    return (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        && item->property("nomeAcessivel").isValid();
}

QString CampoAcessivel::mostrado() const
{
    if (!isValid())
        return {};
    // A text area has no echo: what it shows is its text.
    const QVariant mostrado = item()->property("displayText");
    // An empty displayText is still a valid value, so an empty line does not fall through to its
    // text.
    return mostrado.isValid() ? mostrado.toString() : item()->property("text").toString();
}

QString CampoAcessivel::text(QAccessible::Text tipo) const
{
    switch (tipo) {
    case QAccessible::Name:
        return isValid() ? item()->property("nomeAcessivel").toString() : QString();
    case QAccessible::Value:
        return mostrado();
    case QAccessible::Description: {
        // The hint the empty field shows, as Qt describes a text field by its placeholder.
        const QString descricao = ControleAcessivel::text(tipo);
        return descricao.isEmpty() && isValid() ? item()->property("placeholderText").toString() : descricao;
    }
    default:
        return ControleAcessivel::text(tipo);
    }
}

QAccessible::Role CampoAcessivel::role() const
{
    return QAccessible::EditableText;
}

QAccessible::State CampoAcessivel::state() const
{
    // The base comes first because editable below depends on the disabled flag it works out.
    QAccessible::State estado = ControleAcessivel::state();
    if (!isValid())
        return estado;
    // TextInput.Normal is 0: any other echo hides the text.
    estado.passwordEdit = item()->property("echoMode").toInt() != 0;
    // A field held by a send reads as off (ControleAcessivel), and takes nothing typed.
    estado.editable = !estado.disabled && !item()->property("readOnly").toBool();
    // Kept the opposite of editable, so a field that is off reads as read-only even when its own
    // readOnly is false.
    estado.readOnly = !estado.editable;
    estado.multiLine = item()->inherits("QQuickTextEdit");
    estado.focusable = true;
    return estado;
}

void *CampoAcessivel::interface_cast(QAccessible::InterfaceType tipo)
{
    // The result is an untyped pointer, so the cast has to pick the text interface's part of this
    // object, which has more than one base.
    if (tipo == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return ControleAcessivel::interface_cast(tipo);
}

void CampoAcessivel::selection(int indice, int *inicio, int *fim) const
{
    *inicio = 0;
    *fim = 0;
    // An early return leaves the range at 0, 0, set above.
    if (indice != 0 || selectionCount() == 0)
        return;
    *inicio = item()->property("selectionStart").toInt();
    *fim = item()->property("selectionEnd").toInt();
}

int CampoAcessivel::selectionCount() const
{
    if (!isValid())
        return 0;
    // Equal ends are just a cursor: 4 and 4 count as no selection, 2 and 5 as one.
    return item()->property("selectionStart").toInt() != item()->property("selectionEnd").toInt() ? 1 : 0;
}

void CampoAcessivel::addSelection(int inicio, int fim)
{
    // The field has a single selection, so adding one replaces it.
    setSelection(0, inicio, fim);
}

void CampoAcessivel::removeSelection(int indice)
{
    if (isValid() && indice == 0)
        QMetaObject::invokeMethod(item(), "deselect");
}

void CampoAcessivel::setSelection(int indice, int inicio, int fim)
{
    if (isValid() && indice == 0)
        QMetaObject::invokeMethod(item(), "select", Q_ARG(int, inicio), Q_ARG(int, fim));
}

int CampoAcessivel::cursorPosition() const
{
    return isValid() ? item()->property("cursorPosition").toInt() : 0;
}

void CampoAcessivel::setCursorPosition(int posicao)
{
    if (isValid())
        item()->setProperty("cursorPosition", posicao);
}

QString CampoAcessivel::text(int inicio, int fim) const
{
    const QString texto = mostrado();
    // A negative or too large end means the end of the text: of 5 characters, (3, 99) gives the
    // last two.
    if (fim < 0 || fim > texto.size())
        fim = int(texto.size());
    // Clamped after the end is settled, so the bounds stay in order; (4, 1) becomes an empty range
    // at 1.
    inicio = std::clamp(inicio, 0, fim);
    return texto.mid(inicio, fim - inicio);
}

QRect CampoAcessivel::characterRect(int posicao) const
{
    if (!isValid() || !item()->window())
        return {};
    QRectF onde;
    // The rectangle comes in the item's coordinates, so it goes through the scene and then the
    // window to reach the screen.
    QMetaObject::invokeMethod(item(), "positionToRectangle", Q_RETURN_ARG(QRectF, onde), Q_ARG(int, posicao));
    const QRectF naCena = item()->mapRectToScene(onde);
    return QRect(item()->window()->mapToGlobal(naCena.topLeft().toPoint()), naCena.size().toSize());
}

int CampoAcessivel::characterCount() const
{
    return int(mostrado().size());
}

// The character whose box holds the point: a password is short, each box is asked for.
int CampoAcessivel::offsetAtPoint(const QPoint &ponto) const
{
    for (int i = 0; i < characterCount(); ++i) {
        // Each rectangle marks a cursor place, so a character spans from its own to the next
        // one's.
        if (characterRect(i).united(characterRect(i + 1)).contains(ponto))
            return i;
    }
    // Also the answer for an empty field, where the loop never runs.
    return -1;
}

void CampoAcessivel::scrollToSubstring(int, int) { }

QString CampoAcessivel::attributes(int posicao, int *inicio, int *fim) const
{
    *inicio = posicao;
    *fim = posicao;
    // No formatting is reported: the range is empty, at the position asked for.
    return {};
}

} // namespace dromik
