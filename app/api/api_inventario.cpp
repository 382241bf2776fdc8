/*
 * Sends one stock count to the registry write service as the body of a POST and hands back the
 * server's text; the block count and the block-section count differ only in the address they post
 * to.
 */
#include "api_inventario.h"

#include "api.h"

using namespace Qt::StringLiterals;

namespace dromik {

QCoro::Task<QString> ApiInventario::postInventario(Inventario inventario)
{
    Requisicao req
        = m_api.requisicao("POST", m_api.wmsCadastroCrud(), u"/api/Inventario"_s, {}, corpo::registro(inventario));
    co_return co_await m_api.textoDoServidor(std::move(req));
}

QCoro::Task<QString> ApiInventario::postInventarioQuadra(Inventario inventario)
{
    Requisicao req = m_api.requisicao("POST", m_api.wmsCadastroCrud(), u"/api/Inventario/InventarioBlocoQuadraAdd"_s,
                                      {}, corpo::registro(inventario));
    co_return co_await m_api.textoDoServidor(std::move(req));
}

} // namespace dromik
