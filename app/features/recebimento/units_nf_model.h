#pragma once

#include "Interfaces/unit.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QtQmlIntegration>

namespace dromik {

// The units of an invoice as the read-units dialogs list them: the code, how far it got, and whether the
// clerk selected it for clearing.
class UnitsNFModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the receiving models")

public:
    enum Role { CodigobarraRole = Qt::UserRole + 1, StatusRole, SituacaoRole, SelecionadaRole };
    // What the dialog colours: stored (green), received into a buffer (black), anything else (red).
    enum class Situacao { Armazenada, RecebidaBuffer, Outra };
    Q_ENUM(Situacao)

    explicit UnitsNFModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void setUnits(QList<UnitsNF> units);
    void setSelecionadas(const QStringList &selecionadas);
    [[nodiscard]] const QList<UnitsNF> &units() const { return m_units; }

    [[nodiscard]] static Situacao situacaoDe(const QString &status);

private:
    QList<UnitsNF> m_units;
    QStringList m_selecionadas;
};

} // namespace dromik
