/*
 * Turns both kinds of dialog into one Pedido and sends it through responder, which records it,
 * picks the next path and waits at the gate if there is one.
 */
#include "fake_seletor_de_arquivos.h"

#include "portao.h"
#include "proxima_resposta.h"

#include <QCoroSignal>

namespace dromik::testing {

QCoro::Task<std::optional<QString>> FakeSeletorDeArquivos::abrir(QList<FiltroDeArquivos> filtros)
{
    return responder(Pedido{.salvar = false, .nomeSugerido = {}, .filtros = std::move(filtros)});
}

QCoro::Task<std::optional<QString>> FakeSeletorDeArquivos::salvar(QString nomeSugerido, QList<FiltroDeArquivos> filtros)
{
    return responder(Pedido{.salvar = true, .nomeSugerido = std::move(nomeSugerido), .filtros = std::move(filtros)});
}

QCoro::Task<std::optional<QString>> FakeSeletorDeArquivos::responder(Pedido pedido)
{
    pedidos << std::move(pedido);
    // Picked before the wait, so two dialogs held at once get their paths in the order they were
    // asked.
    const std::optional<QString> caminho = proximaResposta(caminhos);
    if (portao)
        co_await qCoro(portao, &Portao::aberto);
    co_return caminho;
}

} // namespace dromik::testing
