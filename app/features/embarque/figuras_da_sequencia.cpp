/*
 * Keeps the texts of the chosen sequence's figures, filled either from two server lookups or from
 * values the screen hands in. Both lookups check their guard after the wait and before touching a
 * member, on success and on failure alike, and turn an exception into a log line. Nothing here
 * emits changed(), so the caller notifies once the figures are set.
 */
#include "figuras_da_sequencia.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_produto.h"
#include "utils/logging.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QString numero(const std::optional<qint64> &valor)
{
    // An absent value gives an empty text, which can be told from a real 0.
    return valor ? QString::number(*valor) : QString();
}

} // namespace

FigurasDaSequencia::FigurasDaSequencia(Api &api, QObject *parent)
    : QObject(parent)
    , m_api(api)
{ }

void FigurasDaSequencia::contarLidas(qint64 quantidade, qsizetype lidas)
{
    m_textoLido = QString::number(lidas);
    // Not clamped: a quantity of 10 with 12 read shows -2.
    m_textoSaldoSequencia = QString::number(quantidade - lidas);
}

void FigurasDaSequencia::setCarga(const QString &sigla, const QString &descricao)
{
    m_textoCarga = sigla;
    m_textoDescricao = descricao;
}

void FigurasDaSequencia::limparContagem()
{
    for (QString *texto : {&m_textoRemessa, &m_textoLingada, &m_textoSaldoSequencia, &m_textoLido, &m_textoProgRemessa,
                           &m_textoSaldoRemessa})
        texto->clear();
}

void FigurasDaSequencia::limparRemessaECarga()
{
    // The sling, the read count and the sequence's balance stay; limpar() empties those too.
    for (QString *texto :
         {&m_textoProgRemessa, &m_textoCarga, &m_textoDescricao, &m_textoSaldoRemessa, &m_textoRemessa})
        texto->clear();
}

void FigurasDaSequencia::limpar()
{
    limparContagem();
    m_textoCarga.clear();
    m_textoDescricao.clear();
}

QCoro::Task<> FigurasDaSequencia::carregarRemessa(qint64 iditem, GuardaResposta guarda)
{
    Api &api = m_api;
    try {
        const QList<RemessaSimplificada> remessas = co_await api.embarque().CarregarRemessaDromik(iditem);
        if (!guarda)
            co_return;
        if (!remessas.isEmpty()) {
            const RemessaSimplificada &r = remessas.first();
            m_textoRemessa = r.remessa.value_or(QString());
            m_textoLingada = numero(r.qtD_SEQUENCIA);
            m_textoSaldoSequencia = numero(r.saldO_SEQUENCIA);
            // The read count is worked out from the other two: 30 in the sequence with 12 left
            // gives 18. With either number absent the text is empty.
            m_textoLido = r.qtD_SEQUENCIA && r.saldO_SEQUENCIA ? QString::number(*r.qtD_SEQUENCIA - *r.saldO_SEQUENCIA)
                                                               : QString();
            m_textoProgRemessa = numero(r.qtD_REMESSA);
            m_textoSaldoRemessa = numero(r.saldO_REMESSA);
        } else {
            // An empty answer changes no figure; they keep what they held before the request.
            qCWarning(lcEmbarque) << "no shipment summary for planner sequence" << iditem;
        }
    } catch (const std::exception &e) {
        if (!guarda)
            co_return;
        qCWarning(lcEmbarque) << "shipment summary unreadable:" << e.what();
    }
}

QCoro::Task<> FigurasDaSequencia::carregarProduto(qint64 idproduto, GuardaResposta guarda)
{
    Api &api = m_api;
    try {
        const QList<Produto> produtos = co_await api.produto().getProdutoById(idproduto);
        if (!guarda)
            co_return;
        if (!produtos.isEmpty()) {
            // Just the first product counts; an empty list leaves cargo and description as they
            // were.
            m_textoCarga = produtos.first().sigla;
            m_textoDescricao = produtos.first().descricao;
        }
    } catch (const std::exception &e) {
        if (!guarda)
            co_return;
        qCWarning(lcEmbarque) << "product of the cargo unreadable:" << e.what();
    }
}

} // namespace dromik

#include "moc_figuras_da_sequencia.cpp"
