/*
 * Serves a flat list of units to a view and works out two of its four roles when asked: the
 * situation from the status text, and the selected flag by looking the unit's code up in a
 * separate list. Units and selection are replaced independently of each other, so a code may be
 * selected before its unit is listed.
 */
#include "units_nf_model.h"

using namespace Qt::StringLiterals;

namespace dromik {

UnitsNFModel::UnitsNFModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int UnitsNFModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_units.size());
}

QVariant UnitsNFModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const UnitsNF &unit = m_units.at(index.row());
    switch (role) {
    case CodigobarraRole:
        return unit.codigobarra;
    case StatusRole:
        return unit.status;
    case SituacaoRole:
        return QVariant::fromValue(situacaoDe(unit.status));
    case SelecionadaRole:
        // Matched by code, so two units with the same code are both shown selected.
        return m_selecionadas.contains(unit.codigobarra);
    default:
        return {};
    }
}

QHash<int, QByteArray> UnitsNFModel::roleNames() const
{
    return {{CodigobarraRole, "codigobarra"},
            {StatusRole, "status"},
            {SituacaoRole, "situacao"},
            {SelecionadaRole, "selecionada"}};
}

void UnitsNFModel::setUnits(QList<UnitsNF> units)
{
    // The selection survives the reset and applies to the new units.
    beginResetModel();
    m_units = std::move(units);
    endResetModel();
}

void UnitsNFModel::setSelecionadas(const QStringList &selecionadas)
{
    // Order counts here: the same codes in another order are signalled again.
    if (m_selecionadas == selecionadas)
        return;
    m_selecionadas = selecionadas;
    if (!m_units.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_units.size()) - 1), {SelecionadaRole});
}

UnitsNFModel::Situacao UnitsNFModel::situacaoDe(const QString &status)
{
    if (status == u"ARMAZENADA")
        return Situacao::Armazenada;
    if (status == u"RECEBIDO BUFFER IN")
        return Situacao::RecebidaBuffer;
    return Situacao::Outra;
}

} // namespace dromik

#include "moc_units_nf_model.cpp"
