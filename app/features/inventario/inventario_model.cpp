/*
 * Supplies the parts of the stock count by block that InventarioBase leaves open: products
 * requested by the selected block's id, the count posted as it arrives, and the success and
 * missing-quantity texts in three languages.
 */
#include "inventario_model.h"

#include "api/api.h"
#include "api/api_inventario.h"
#include "api/api_produto.h"
#include "components/carga_e_envio/carregador_api.h"
#include "localization/tr3.h"
#include "servicos.h"

using namespace Qt::StringLiterals;

namespace dromik {

InventarioModel::InventarioModel(QObject *parent)
    : InventarioModel(Servicos::doProcesso(), parent)
{ }

InventarioModel::InventarioModel(const Servicos &servicos, QObject *parent)
    : InventarioBase(servicos, parent)
{ }

QCoro::Task<QList<InventarioProduto>> InventarioModel::carregarSkus(Api &api)
{
    // The id is read when the request is made, so a block chosen afterwards counts only for the
    // next load.
    return soALista(api.produto().ProdutoGetByIdBloco(selectedBloco().id));
}

QCoro::Task<QString> InventarioModel::enviar(Api &api, Inventario inventario)
{
    return api.inventario().postInventario(std::move(inventario));
}

InventarioBase::Textos InventarioModel::textos() const
{
    return {.sucesso = tr3(u"Inventário adicionado com sucesso!"_s, u"¡Inventario agregado con éxito!"_s,
                           u"Inventory added successfully!"_s),
            .semQtdFisica
            = tr3(u"Quantidade físicas de units não definidas"_s, u"Cantidades físicas de units no definidas"_s,
                  u"Physical unit quantities not defined"_s)};
}

} // namespace dromik

#include "moc_inventario_model.cpp"
