#pragma once

#include "components/porta/ui_port.h"

#include <QCoroTask>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <type_traits>

namespace dromik {

// What a feature's dialog answered, as the type its caller expects: nothing when it was closed without an
// answer or answered something else. QML hands a number over as an int or a double, whichever it holds,
// so a number counts when it converts without loss.
template<class T> [[nodiscard]] std::optional<T> valorDe(const QVariant &valor)
{
    if (!valor.isValid())
        return std::nullopt;
    if (valor.metaType() == QMetaType::fromType<T>())
        return valor.value<T>();
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        const int tipo = valor.metaType().id();
        const bool numero = tipo == QMetaType::Int || tipo == QMetaType::UInt || tipo == QMetaType::LongLong
            || tipo == QMetaType::ULongLong || tipo == QMetaType::Double || tipo == QMetaType::Float;
        if (numero) {
            const T convertido = valor.value<T>();
            if (QVariant::compare(QVariant::fromValue(convertido), valor) == QPartialOrdering::Equivalent)
                return convertido;
        }
    }
    return std::nullopt;
}

namespace detalhe {

template<class T> QCoro::Task<std::optional<T>> respostaDe(QCoro::Task<QVariant> resposta)
{
    co_return valorDe<T>(co_await std::move(resposta));
}

} // namespace detalhe

// UiPort::abrirDialogo with the answer typed: nothing when the dialog closed without a value or answered
// one of another type, so no caller converts a QVariant by hand.
template<class T>
[[nodiscard]] QCoro::Task<std::optional<T>> abrirDialogoDe(UiPort &ui, QUrl dialogo, QVariantMap propriedades)
{
    // The port is asked here, before any suspension: the coroutine keeps no reference to it.
    return detalhe::respostaDe<T>(ui.abrirDialogo(std::move(dialogo), std::move(propriedades)));
}

} // namespace dromik
