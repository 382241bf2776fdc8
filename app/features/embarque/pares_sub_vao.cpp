#include "pares_sub_vao.h"

using namespace Qt::StringLiterals;

namespace dromik::embarque {

ParesSubVao::ParesSubVao(QObject *parent)
    : QAbstractListModel(parent)
    , m_lista{new ParSubVao(this)}
{ }

int ParesSubVao::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : quantidade();
}

QVariant ParesSubVao::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || role != ParRole)
        return {};
    return QVariant::fromValue(m_lista.at(index.row()));
}

QHash<int, QByteArray> ParesSubVao::roleNames() const
{
    return {{ParRole, "par"_ba}};
}

QList<ParSubVao *> ParesSubVao::paresComVao() const
{
    QList<ParSubVao *> pares;
    for (ParSubVao *par : m_lista) {
        if (par->idBloco() != 0)
            pares.append(par);
    }
    return pares;
}

std::optional<PendenciaSubVaos> ParesSubVao::pendencia(bool porVao, qint64 idCarga) const
{
    const ParSubVao *outro = segundoParaEnvio(porVao);
    if (!outro)
        return std::nullopt;
    // A sub-bay whose occupancy did not load may feed another shipment: the pair is not complete without it.
    if (outro->idBloco() == 0 || outro->idSubBloco() == 0 || outro->ocupacaoFalhou())
        return PendenciaSubVaos::segundoParIncompleto;
    // Checked before the occupancy: one sub-bay named twice is wrong whoever it feeds.
    if (outro->idSubBloco() == primeiro()->idSubBloco())
        return PendenciaSubVaos::subVaoRepetido;
    if (outro->situacao(idCarga) == SituacaoSubVao::outraRemessa)
        return PendenciaSubVaos::segundoSubVaoOutraRemessa;
    return std::nullopt;
}

void ParesSubVao::adicionar()
{
    if (m_lista.size() != 1)
        return;
    beginInsertRows({}, 1, 1);
    m_lista.append(new ParSubVao(this));
    endInsertRows();
    Q_EMIT quantidadeChanged();
}

void ParesSubVao::remover(int indice)
{
    if (m_lista.size() != 2 || indice < 0 || indice > 1)
        return;
    beginRemoveRows({}, indice, indice);
    ParSubVao *removido = m_lista.takeAt(indice);
    endRemoveRows();
    // Later: a view's delegate may still be reading it while the row goes away.
    removido->deleteLater();
    Q_EMIT quantidadeChanged();
}

bool ParesSubVao::podeAdicionar(bool modoColeta) const
{
    return !modoColeta && m_lista.size() == 1;
}

bool ParesSubVao::podeRemover(bool modoColeta) const
{
    return !modoColeta && m_lista.size() == 2;
}

} // namespace dromik::embarque
