#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QtQmlIntegration>

namespace dromik {

// The rows of a read-only table as the screen shows them: each row its cells' texts and one mark (a dispatch
// out of sequence). Replaced whole at each new list.
class LinhasTabela : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A model's table")

public:
    enum Papel { CelulasRole = Qt::UserRole + 1, MarcadaRole };

    struct Linha {
        QStringList celulas;
        bool marcada = false;
    };

    explicit LinhasTabela(QObject *parent = nullptr);

    void setLinhas(QList<Linha> linhas);
    [[nodiscard]] const QList<Linha> &linhas() const { return m_linhas; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QList<Linha> m_linhas;
};

} // namespace dromik
