/*
 * Adds a section between the block and the product of the stock count. A new block clears the
 * section picker and a new section clears the product, so no choice outlives the one it depends
 * on; completar then puts the section and the observation into the count.
 */
#include "inventario_quadra_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_inventario.h"
#include "api/api_produto.h"
#include "components/carga_e_envio/carregador_api.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/propriedade.h"

using namespace Qt::StringLiterals;

namespace dromik {

InventarioQuadraModel::InventarioQuadraModel(QObject *parent)
    : InventarioQuadraModel(Servicos::doProcesso(), parent)
{ }

InventarioQuadraModel::InventarioQuadraModel(const Servicos &servicos, QObject *parent)
    : InventarioBase(servicos, parent)
    , m_quadras(this)
{
    m_quadras.setDescricao(&InventarioQuadraModel::entradaQuadra);
    // Always open: without a block it asks for block 0.
    m_quadras.setCarregador([this, api = &servicos.cliente()](QString, qsizetype) {
        // Both loader arguments are ignored: the request depends on the block alone, and narrowing
        // the list is left to the local filter set below.
        return soALista(api->cadastro().QuadraGetByBloco(selectedBloco().id));
    });
    m_quadras.controlador()->setFiltroLocal(true);
    // An empty choice becomes a default section, so clearing the field takes the same path as
    // picking one and also clears the product.
    m_quadras.setAoEscolher(
        [this](const std::optional<QuadraByBloco> &quadra) { setSelectedQuadra(quadra.value_or(QuadraByBloco{})); });
}

EntradaDropdown InventarioQuadraModel::entradaQuadra(const QuadraByBloco &quadra)
{
    EntradaDropdown entrada;
    entrada.chave = quadra.toJson();
    entrada.titulo = quadra.nome;
    entrada.subtitulo = quadra.descricaostatusoperacao;
    entrada.vazia = quadra.id == 0;
    entrada.textoFiltro = quadra.toString();
    return entrada;
}

void InventarioQuadraModel::setObservacao(const QString &observacao)
{
    definirPropriedade(this, m_observacao, observacao, &InventarioQuadraModel::changed);
}

void InventarioQuadraModel::setSelectedQuadra(const QuadraByBloco &quadra)
{
    // Stored before the product is cleared, so whatever reacts to the clearing already finds the
    // new section. Picking the same section again clears the product too, as nothing is compared.
    m_quadra = quadra;
    limparSku();
    Q_EMIT changed();
}

QCoro::Task<QList<InventarioProduto>> InventarioQuadraModel::carregarSkus(Api &api)
{
    return soALista(api.produto().ProdutoGetByIdQuadra(m_quadra.id, selectedBloco().id));
}

QCoro::Task<QString> InventarioQuadraModel::enviar(Api &api, Inventario inventario)
{
    return api.inventario().postInventarioQuadra(std::move(inventario));
}

void InventarioQuadraModel::completar(Inventario &inventario) const
{
    inventario.idquadra = m_quadra.id;
    inventario.observacao = m_observacao;
}

InventarioBase::Textos InventarioQuadraModel::textos() const
{
    return {.sucesso = tr3(u"Inventário adicionado com sucesso!"_s, u"¡Inventario añadido con éxito!"_s,
                           u"Inventory added successfully!"_s),
            .semQtdFisica
            = tr3(u"Quantidade físicas de units não definidas"_s, u"Cantidades físicas de units no definidas"_s,
                  u"Physical quantity of units not defined"_s)};
}

} // namespace dromik

#include "moc_inventario_quadra_model.cpp"
