/*
 * Holds the state of one bay/sub-bay pair and announces its changes by signals. The setters are
 * independent: a new bay id clears neither the sub-bay nor the lists nor the occupancy, so the
 * owner has to reset those itself. The occupancy is keyed by sub-bay id, and joined with the
 * chosen sub-bay it tells whose shipment is there.
 */
#include "par_sub_vao.h"

#include "components/carga_e_envio/estado_carga.h"
#include "utils/propriedade.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik::embarque {

ParSubVao::ParSubVao(QObject *parent)
    : QObject(parent)
    // No UI port: the loading screen tells the failure.
    , m_cargaOcupacao(new EstadoCarga(u"occupancy of the bay"_s, {}, nullptr, this))
{ }

void ParSubVao::esquecerOcupacao()
{
    m_cargaOcupacao->parar();
    setOcupacoes({});
}

bool ParSubVao::ocupacaoFalhou() const
{
    return m_cargaOcupacao->falhou();
}

void ParSubVao::setIdBloco(qint64 id)
{
    definirPropriedade(this, m_idBloco, id, &ParSubVao::idBlocoChanged);
}

void ParSubVao::setIdSubBloco(qint64 id)
{
    definirPropriedade(this, m_idSubBloco, id, &ParSubVao::idSubBlocoChanged);
}

void ParSubVao::setNomeSubVao(const QString &nome)
{
    definirPropriedade(this, m_nomeSubVao, nome, &ParSubVao::nomeSubVaoChanged);
}

// The signal goes out even for an equal list; telling whether anything changed is left to the
// listener.
void ParSubVao::setSubvaos(QList<Bloco> subvaos)
{
    m_subvaos = std::move(subvaos);
    Q_EMIT listasChanged();
}

void ParSubVao::setSubvaosFilhos(qint64 idPai, QList<Bloco> filhos)
{
    // A linear search over a vector, because the order of the entries is the order in which the
    // levels are shown.
    const auto existente = std::ranges::find(m_subvaosFilhos, idPai, &SubvaosFilhos::value_type::first);
    if (existente != m_subvaosFilhos.end())
        existente->second = std::move(filhos);
    else
        m_subvaosFilhos.emplace_back(idPai, std::move(filhos));
    Q_EMIT listasChanged();
}

void ParSubVao::limparSubvaosFilhos()
{
    // With nothing to clear no signal is sent, which spares the listeners a rebuild.
    if (m_subvaosFilhos.empty())
        return;
    m_subvaosFilhos.clear();
    Q_EMIT listasChanged();
}

void ParSubVao::setOcupacoes(QHash<qint64, OcupacaoSubVao> ocupacoes)
{
    m_ocupacoes = std::move(ocupacoes);
    Q_EMIT ocupacoesChanged();
}

// With sub-bay 7 chosen and occupied by cargo 42, an `idCarga` of 42 gives mesmaRemessa, while 43
// or 0 gives outraRemessa. A sub-bay absent from the hash gives livre, and so does any sub-bay
// while the hash is empty, so ask ocupacaoFalhou() before trusting that answer.
std::optional<SituacaoSubVao> ParSubVao::situacao(qint64 idCarga) const
{
    if (m_idSubBloco == 0)
        return std::nullopt;
    const auto ocupacao = ocupacaoEscolhida();
    if (!ocupacao)
        return SituacaoSubVao::livre;
    // A sequence without a cargo id can never be the shipment that feeds the sub-bay.
    if (idCarga != 0 && idCarga == ocupacao->idcarga)
        return SituacaoSubVao::mesmaRemessa;
    return SituacaoSubVao::outraRemessa;
}

std::optional<OcupacaoSubVao> ParSubVao::ocupacaoEscolhida() const
{
    const auto it = m_ocupacoes.constFind(m_idSubBloco);
    if (it == m_ocupacoes.constEnd())
        return std::nullopt;
    return *it;
}

QString ParSubVao::remessaOcupante() const
{
    const auto ocupacao = ocupacaoEscolhida();
    return ocupacao ? ocupacao->remessa : QString();
}

} // namespace dromik::embarque

#include "moc_par_sub_vao.cpp"
