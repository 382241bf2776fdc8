/*
 * Serves a list of ready-made rows to QML as a flat list model, with the cells and the mark under
 * separate roles.
 */
#include "linhas_tabela.h"

namespace dromik {

LinhasTabela::LinhasTabela(QObject *parent)
    : QAbstractListModel(parent)
{ }

void LinhasTabela::setLinhas(QList<Linha> linhas)
{
    // The reset makes views drop their old indexes before the rows change.
    beginResetModel();
    m_linhas = std::move(linhas);
    endResetModel();
}

int LinhasTabela::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_linhas.size());
}

QVariant LinhasTabela::data(const QModelIndex &index, int role) const
{
    // Rejects stale or foreign indexes before `at`, which needs a row in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Linha &linha = m_linhas.at(index.row());
    switch (role) {
    case CelulasRole:
        return linha.celulas;
    case MarcadaRole:
        return linha.marcada;
    default:
        return {};
    }
}

QHash<int, QByteArray> LinhasTabela::roleNames() const
{
    return {{CelulasRole, "celulas"}, {MarcadaRole, "marcada"}};
}

} // namespace dromik

#include "moc_linhas_tabela.cpp"
