/*
 * Flat list model over the drop-down's entries. Whether a row is selected is not stored in the
 * entry: it is worked out at each read by comparing the entry's key with the chosen key. The
 * chosen key is therefore independent of the rows and still applies after they are replaced or
 * extended.
 */
#include "itens_dropdown.h"

namespace dromik {

ItensDropdown::ItensDropdown(QObject *parent)
    : QAbstractListModel(parent)
{ }

int ItensDropdown::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows have no children in a flat list.
    return parent.isValid() ? 0 : int(m_entradas.size());
}

QVariant ItensDropdown::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const EntradaDropdown &entrada = m_entradas[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case TituloRole:
        return entrada.titulo;
    case SubtituloRole:
        return entrada.subtitulo;
    case HabilitadoRole:
        return entrada.habilitado;
    case SelecionadoRole:
        return selecionada(entrada);
    case DestacadaRole:
        return entrada.destacada;
    case ExtrasRole:
        return entrada.extras;
    default:
        return {};
    }
}

QHash<int, QByteArray> ItensDropdown::roleNames() const
{
    return {{TituloRole, "titulo"},           {SubtituloRole, "subtitulo"}, {HabilitadoRole, "habilitado"},
            {SelecionadoRole, "selecionado"}, {DestacadaRole, "destacada"}, {ExtrasRole, "extras"}};
}

void ItensDropdown::definir(QList<EntradaDropdown> entradas)
{
    beginResetModel();
    m_entradas = std::move(entradas);
    endResetModel();
}

void ItensDropdown::acrescentar(const QList<EntradaDropdown> &entradas)
{
    // An empty insert would give a last row before the first, which beginInsertRows does not
    // accept.
    if (entradas.isEmpty())
        return;
    const int primeira = int(m_entradas.size());
    // The range is inclusive: 10 entries added to 20 occupy rows 20 to 29.
    beginInsertRows({}, primeira, primeira + int(entradas.size()) - 1);
    m_entradas.append(entradas);
    endInsertRows();
}

void ItensDropdown::marcarEscolhida(std::optional<QString> chave)
{
    if (chave == m_chaveEscolhida)
        return;
    m_chaveEscolhida = std::move(chave);
    // Both the old and the new choice may be anywhere, and several rows may share a key, so the
    // whole range is announced, for the selected role alone.
    if (!m_entradas.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_entradas.size()) - 1), {SelecionadoRole});
}

const EntradaDropdown *ItensDropdown::entrada(qsizetype indice) const
{
    // The pointer refers into the list and holds only until the entries next change.
    return indice >= 0 && indice < m_entradas.size() ? &m_entradas[indice] : nullptr;
}

bool ItensDropdown::selecionada(const EntradaDropdown &entrada) const
{
    return m_chaveEscolhida && entrada.chave == *m_chaveEscolhida;
}

} // namespace dromik

#include "moc_itens_dropdown.cpp"
