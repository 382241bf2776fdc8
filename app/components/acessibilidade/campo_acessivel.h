#pragma once

#include "components/acessibilidade/controle_acessivel.h"

#include <QAccessibleTextInterface>

namespace dromik {

// What assistive technology reads of the kit's field (Input's editor, one line or an area): its name, its
// states (off, as it shows, while off or held by a send), and the text as the field shows it, so a password is
// masked while hidden. Qt 6.4's own interface of a Qt Quick Controls text field that starts hidden has no name,
// and hands the typed password to whoever asks; it never says a field is off. The field's name is its
// `nomeAcessivel`.
class CampoAcessivel : public ControleAcessivel, public QAccessibleTextInterface
{
public:
    explicit CampoAcessivel(QQuickItem *campo);

    // Whether an item is the kit's field (a line or an area), which this interface serves.
    [[nodiscard]] static bool serve(const QQuickItem *item);

    [[nodiscard]] QString text(QAccessible::Text tipo) const override;
    [[nodiscard]] QAccessible::Role role() const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] void *interface_cast(QAccessible::InterfaceType tipo) override;

    void selection(int indice, int *inicio, int *fim) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int inicio, int fim) override;
    void removeSelection(int indice) override;
    void setSelection(int indice, int inicio, int fim) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int posicao) override;
    [[nodiscard]] QString text(int inicio, int fim) const override;
    [[nodiscard]] QRect characterRect(int posicao) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] int offsetAtPoint(const QPoint &ponto) const override;
    void scrollToSubstring(int inicio, int fim) override;
    [[nodiscard]] QString attributes(int posicao, int *inicio, int *fim) const override;

private:
    // The text as the field draws it: the mask characters while hidden.
    [[nodiscard]] QString mostrado() const;
};

} // namespace dromik
