#pragma once

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration>

namespace dromik::galeria {

// A sample registered dispatch for the gallery's registered-dispatch page: reversed, no shift, three lot
// groups of which one out of sequence.
class GaleriaDespacho : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant registrado READ registrado CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QVariant registrado();
};

} // namespace dromik::galeria
