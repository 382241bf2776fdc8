/*
 * Keeps the stoppage reasons offered by the server and the one chosen. carregar fills the entries,
 * escolher takes a pick from the list, and definir sets a reason from outside without a signal.
 * The reason is held as a value, not as a position, so it can be found again by id after a reload.
 * Position 0 stands for no reason.
 */
#include "motivos_paralisacao_tally.h"

#include "api/api.h"
#include "api/api_tally.h"
#include "localization/app_localizations.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace dromik {

Q_DECLARE_LOGGING_CATEGORY(lcParalisacaoTally)

namespace {

// The first entry's reason that meets `criterio`.
template<class Criterio>
std::optional<MotivoParalisacaoModel> primeiroQue(const QList<ItemDropdown> &itens, Criterio criterio)
{
    for (const ItemDropdown &item : itens) {
        // An entry that holds no reason is passed over, so the criterion is only asked about real
        // ones.
        std::optional<MotivoParalisacaoModel> motivo = item.valorComo<MotivoParalisacaoModel>();
        if (motivo && criterio(*motivo))
            return motivo;
    }
    return std::nullopt;
}

} // namespace

MotivosParalisacaoTally::MotivosParalisacaoTally(Api &api, QObject *parent)
    : QObject(parent)
    , m_api(api)
    , m_lista(new ListaSimples(this))
{
    m_lista->setAoEscolher([this](qsizetype indice) { escolher(int(indice)); });
}

QStringList MotivosParalisacaoTally::rotulos() const
{
    QStringList rotulos;
    for (const ItemDropdown &item : m_itens)
        rotulos << item.rotulo;
    return rotulos;
}

int MotivosParalisacaoTally::indice() const
{
    if (!m_motivo)
        return 0;
    for (qsizetype i = 0; i < m_itens.size(); ++i) {
        // m_motivo is set here, so an entry without a reason cannot match. A reason no longer
        // among the entries falls back to 0.
        if (m_itens.at(i).valorComo<MotivoParalisacaoModel>() == m_motivo)
            return int(i);
    }
    return 0;
}

std::optional<MotivoParalisacaoModel> MotivosParalisacaoTally::comId(std::optional<qint64> id) const
{
    // Two absent ids compare equal: asking without an id finds the first reason that has none.
    return primeiroQue(m_itens, [&id](const MotivoParalisacaoModel &motivo) { return motivo.id == id; });
}

std::optional<MotivoParalisacaoModel> MotivosParalisacaoTally::comDescricao(const QString &descricao) const
{
    return primeiroQue(m_itens,
                       [&descricao](const MotivoParalisacaoModel &motivo) { return motivo.descricao == descricao; });
}

QCoro::Task<> MotivosParalisacaoTally::carregar()
{
    const EntregaAoDono entrega(this, lcParalisacaoTally, u"stoppage reasons"_s);
    std::optional<Carregado<QList<ItemDropdown>>> itens
        = co_await entrega(m_api.tally().getMotivosParalisacao(lookupAppLocalizations(idiomaAtual())));
    if (!itens)
        co_return;
    // This raises before m_itens is replaced, so a failed reload leaves the old entries and the
    // chosen reason as they were.
    exigirCarga(*itens, "the stoppage reasons");
    m_itens = std::move(*itens);
    // Loaded again at a press: the clerk's reason stands.
    if (m_motivo)
        m_motivo = comId(m_motivo->id);
    Q_EMIT changed();
}

void MotivosParalisacaoTally::escolher(int indice)
{
    // With four entries, positions 1 to 3 are accepted.
    if (indice <= 0 || indice >= m_itens.size())
        return;
    if (const std::optional<MotivoParalisacaoModel> motivo = m_itens.at(indice).valorComo<MotivoParalisacaoModel>())
        m_motivo = motivo;
    Q_EMIT changed();
}

void MotivosParalisacaoTally::mostrarNaLista()
{
    m_lista->mostrar(rotulos(), indice());
}

} // namespace dromik
