#pragma once

#include <QObject>
#include <QtQmlIntegration>

namespace dromik {

// The routes' display names for QML: RouteNames.name("tela-estorno").
class RouteNames : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE [[nodiscard]] static QString name(const QString &code);
};

} // namespace dromik
