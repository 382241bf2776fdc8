/*
 * Moves units into a chosen lot by adding a check per code and a final check to the
 * LiberacaoDeUnits flow. verificar asks the server for the product of a code, tests it against the
 * lot and records it in m_produtos. recusaAoConfirmar tests the recorded products again, because
 * setLote can change the lot after codes were accepted. Both use produtoServe, so they apply the
 * same rule.
 */
#include "transferencia_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_estufagem.h"
#include "api/api_recebimento.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "estufagem_comum.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/carregado.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

using estufagem::lcEstufagem;

namespace {

QString textoProdutoDiferente()
{
    return tr3(u"Produto diferente do lote selecionado"_s, u"Producto diferente del lote seleccionado"_s,
               u"Product different from selected lot"_s);
}

} // namespace

TransferenciaModel::TransferenciaModel(QObject *parent)
    : TransferenciaModel(Servicos::doProcesso(), parent)
{ }

TransferenciaModel::TransferenciaModel(const Servicos &servicos, QObject *parent)
    : LiberacaoDeUnits(servicos, &ApiEstufagem::DromikEmbarqueTransferenciaEstufagem, parent)
    , m_lotes(this)
    , m_lote(Lote::empty)
{
    m_lotes.setCarregador(carregadorDe(m_api, &Api::cadastro, &ApiCadastro::getLoteBySequenciaBloco));
    m_lotes.controlador()->setFiltroLocal(true);
    m_lotes.setAoEscolher([this](const std::optional<Lote> &lote) { setLote(lote); });
}

// The recorded products are kept here: recusaAoConfirmar needs them to test the codes already
// listed against the new lot.
void TransferenciaModel::setLote(const std::optional<Lote> &lote)
{
    m_lote = lote.value_or(Lote::empty);
    Q_EMIT changed();
}

bool TransferenciaModel::produtoServe(const Lote &lote, qint64 idproduto)
{
    // With lot 7 of product 3 and generico 0, product 3 passes and product 5 does not; with
    // generico 1, or lot id 0, both pass.
    return lote.id == 0 || lote.generico == 1 || idproduto == lote.idproduto;
}

QCoro::Task<std::optional<QString>> TransferenciaModel::verificar(QString code)
{
    const GuardaResposta guarda(this);
    Api &api = m_api;
    qint64 idproduto = 0;
    bool falhou = false;
    try {
        const Carregado<DetalhesUnit> dados = co_await api.recebimento().getDadosUnitByCodigobarra(code);
        idproduto = dados.idproduto;
        // A lookup can fail without throwing, so the answer's own flag and the catch below feed
        // the same variable.
        falhou = dados.falhou();
    } catch (const std::exception &e) {
        qCWarning(lcEstufagem) << "product of" << code << "not read:" << e.what();
        falhou = true;
    }
    // Comes before m_lote and m_produtos are touched, since the model may be gone after the wait.
    if (!guarda)
        co_return std::nullopt;
    // Refused, but as the failed lookup it is, never as a unit not found.
    if (falhou)
        co_return textoFalhaAoCarregar();
    if (idproduto == 0)
        co_return tr3(u"Unit não encontrada"_s, u"Unit no encontrada"_s, u"Unit not found"_s);
    // Against the lot chosen now: the clerk may have picked another while the lookup ran.
    if (!produtoServe(m_lote, idproduto))
        co_return textoProdutoDiferente();
    m_produtos.insert(code, idproduto);
    co_return std::nullopt;
}

std::optional<QString> TransferenciaModel::recusaAoConfirmar() const
{
    QStringList fora;
    for (const QString &code : units()) {
        // A code with no record reads as product 0, which a chosen lot that is not generic refuses
        // unless its own idproduto is 0.
        if (!produtoServe(m_lote, m_produtos.value(code)))
            fora.append(code);
    }
    if (fora.isEmpty())
        return std::nullopt;
    return textoProdutoDiferente() + u": "_s + fora.join(u", "_s);
}

void TransferenciaModel::aoRemover(const QStringList &codes)
{
    for (const QString &code : codes) {
        // A code still listed keeps its product, or the check at confirmation would read 0 for it.
        if (!units().contains(code))
            m_produtos.remove(code);
    }
}

QString TransferenciaModel::usuario() const
{
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

QString TransferenciaModel::textoSucesso() const
{
    return tr3(u"Transferencia feita com sucesso"_s, u"Transferencia realizada con éxito"_s,
               u"Transfer made successfully"_s);
}

} // namespace dromik

#include "moc_transferencia_model.cpp"
