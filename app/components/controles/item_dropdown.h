#pragma once

// One item of a drop-down choice list as a lookup hands it over, ready for a form's choice list: the value
// the form receives when the item is picked, and the label the list shows.

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration>

#include <optional>
#include <utility>

namespace dromik {

struct ItemDropdown {
    Q_GADGET
    QML_VALUE_TYPE(itemDropdown)
    Q_PROPERTY(QString rotulo MEMBER rotulo)
    Q_PROPERTY(QVariant valor MEMBER valor)
    Q_PROPERTY(bool temValor READ temValor)

public:
    QVariant valor; // the record or text the item stands for; none for an item that only asks for a choice
    QString rotulo;

    template<class V> [[nodiscard]] static ItemDropdown de(V valor, QString rotulo)
    {
        return ItemDropdown{QVariant::fromValue(std::move(valor)), std::move(rotulo)};
    }

    [[nodiscard]] bool temValor() const { return valor.isValid(); }

    // The value as V; none when the item has no value or one of another type.
    template<class V> [[nodiscard]] std::optional<V> valorComo() const
    {
        if (valor.metaType() != QMetaType::fromType<V>())
            return std::nullopt;
        return valor.value<V>();
    }
};

} // namespace dromik
