/*
 * Gives success and failure toasts their own base colour, darkened by the same amount, and passes
 * both on to mostrarToast().
 */
#include "ui_port.h"

#include "styles/colors.h"

namespace dromik {

void UiPort::toastSucesso(const QString &texto, int duracaoMs)
{
    mostrarToast(Toast{.cor = darken(QColor::fromRgba(0xFF69F0AE), 30), .texto = texto, .duracaoMs = duracaoMs});
}

void UiPort::toastFalha(const QString &texto, int duracaoMs)
{
    mostrarToast(Toast{.cor = darken(QColor::fromRgba(0xFFFF5252), 30), .texto = texto, .duracaoMs = duracaoMs});
}

} // namespace dromik
