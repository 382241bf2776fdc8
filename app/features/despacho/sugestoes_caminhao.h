#pragma once

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration>

namespace dromik {

// The suggestions of the truck number field: of the trucks given, those whose number holds the field's text.
class SugestoesCaminhao : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QString> caminhoes READ caminhoes WRITE setCaminhoes NOTIFY changed)
    Q_PROPERTY(QString texto READ texto WRITE setTexto NOTIFY changed)
    Q_PROPERTY(QList<QString> sugestoes READ sugestoes NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] const QStringList &caminhoes() const { return m_caminhoes; }
    void setCaminhoes(const QStringList &caminhoes);
    [[nodiscard]] const QString &texto() const { return m_texto; }
    void setTexto(const QString &texto);
    [[nodiscard]] QStringList sugestoes() const;

Q_SIGNALS:
    void changed();

private:
    QStringList m_caminhoes;
    QString m_texto;
};

} // namespace dromik
