#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

class QQmlEngine;
class QJSEngine;

namespace dromik {

// Small text routines shared by screens and records; QML reaches them as the singleton `StringUtils`.
class StringUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Only the digits 0-9 of the text, in order ("12a3" -> "123").
    Q_INVOKABLE [[nodiscard]] static QString somenteDigitos(const QString &text);
};

} // namespace dromik
