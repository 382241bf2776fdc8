#pragma once

#include "Interfaces/avaria.h"
#include "Interfaces/inventario.h"
#include "Interfaces/produto.h"
#include "Interfaces/tipo_operacao.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>

namespace dromik {

class Api;

// The product register (Produto) of the registry read service and the short lists the damage report offers
// (damage types, non-conformities, levels, responsible parties, operation types). Every lookup gives an
// empty list on a network failure, in reply order. Made and owned by Api (Api::produto()).
class ApiProduto
{
public:
    explicit ApiProduto(Api &api)
        : m_api(api)
    { }

    [[nodiscard]] QCoro::Task<Carregado<QList<Produto>>> CarregarProdutoArmazem();
    // A list holding the product; the callers take its first element.
    [[nodiscard]] QCoro::Task<Carregado<QList<Produto>>> getProdutoById(qint64 idProduto);
    // The products counted in a block, or in one of its sections: stock-count records, not products.
    [[nodiscard]] QCoro::Task<Carregado<QList<InventarioProduto>>> ProdutoGetByIdBloco(qint64 idBloco);
    // The section comes first here, the block first in the address.
    [[nodiscard]] QCoro::Task<Carregado<QList<InventarioProduto>>> ProdutoGetByIdQuadra(qint64 idQuadra,
                                                                                        qint64 idBloco);

    [[nodiscard]] QCoro::Task<Carregado<QList<TipoAvaria>>> CarregarTipoAvaria();
    [[nodiscard]] QCoro::Task<Carregado<QList<TipoNaoConformidade>>> CarregarTipoNaoConformidade();
    [[nodiscard]] QCoro::Task<Carregado<QList<TipoNivelAvaria>>> CarregarNivelAvaria();
    [[nodiscard]] QCoro::Task<Carregado<QList<ResponsavelAvaria>>> CarregarResponsavelAvaria();
    [[nodiscard]] QCoro::Task<Carregado<QList<TipoOperacao>>> CarregarTipoOperacao();

private:
    Api &m_api;
};

} // namespace dromik
