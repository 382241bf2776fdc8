/*
 * Flattens the grouped causes into one list of rows and tells the view as little as possible about
 * changes. definir() builds the new rows and compares them with the stored ones, leaving the marks
 * aside. Different rows replace the whole list; equal rows only have their changed marks updated.
 * causaDaLinha() leads back from a row to its cause.
 */
#include "itens_causas.h"

#include <algorithm>

namespace dromik {

ItensCausas::ItensCausas(QObject *parent)
    : QAbstractListModel(parent)
{ }

int ItensCausas::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(m_linhas.size());
}

QVariant ItensCausas::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Linha &linha = m_linhas.at(index.row());
    switch (role) {
    case CabecalhoRole:
        return !linha.causa.has_value();
    case SemGrupoRole:
        return linha.semGrupo;
    case TextoRole:
        return linha.texto;
    case SelecionadaRole:
        return linha.selecionada;
    default:
        return {};
    }
}

QHash<int, QByteArray> ItensCausas::roleNames() const
{
    return {{CabecalhoRole, "cabecalho"},
            {SemGrupoRole, "semGrupo"},
            {TextoRole, "texto"},
            {SelecionadaRole, "selecionada"}};
}

// Leaves selecionada out on purpose: comparing it would make each new choice look like a new list
// and rebuild it.
bool ItensCausas::mesmaLinha(const Linha &a, const Linha &b)
{
    return a.texto == b.texto && a.semGrupo == b.semGrupo && a.causa.has_value() == b.causa.has_value()
        && (!a.causa || a.causa->id == b.causa->id);
}

void ItensCausas::definir(const QList<GrupoCausas> &grupos, std::optional<qint64> idEscolhida)
{
    QList<Linha> linhas;
    for (const GrupoCausas &grupo : grupos) {
        linhas.append(Linha{.texto = grupo.grupo.value_or(QString()).toUpper(), .semGrupo = !grupo.grupo});
        // With no id chosen the comparison is false for every cause, so nothing is marked.
        for (const CausaInterrupcao &causa : grupo.causas)
            linhas.append(
                Linha{.causa = causa, .texto = causa.textoExibicao(), .selecionada = causa.id == idEscolhida});
    }
    const bool mesmasLinhas
        = std::equal(linhas.cbegin(), linhas.cend(), m_linhas.cbegin(), m_linhas.cend(), mesmaLinha);
    if (!mesmasLinhas) {
        // Removed and inserted rather than reset: a reset while the view still builds a row of the longer list
        // makes it cancel that row by an index the shorter list no longer has.
        if (!m_linhas.isEmpty()) {
            // The last row is inclusive: five rows are announced as 0 to 4. An empty list would
            // give -1, hence the check above.
            beginRemoveRows({}, 0, int(m_linhas.size()) - 1);
            m_linhas.clear();
            endRemoveRows();
        }
        if (!linhas.isEmpty()) {
            beginInsertRows({}, 0, int(linhas.size()) - 1);
            m_linhas = std::move(linhas);
            endInsertRows();
        }
        return;
    }
    // Both lists have the same length here, so one index serves both. Moving the choice from row 2
    // to row 5 signals those two rows alone.
    for (int i = 0; i < linhas.size(); ++i) {
        if (m_linhas[i].selecionada == linhas[i].selecionada)
            continue;
        m_linhas[i].selecionada = linhas[i].selecionada;
        Q_EMIT dataChanged(index(i), index(i), {SelecionadaRole});
    }
}

std::optional<CausaInterrupcao> ItensCausas::causaDaLinha(int linha) const
{
    if (linha < 0 || linha >= m_linhas.size())
        return std::nullopt;
    return m_linhas.at(linha).causa;
}

} // namespace dromik

#include "moc_itens_causas.cpp"
