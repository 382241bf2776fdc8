#pragma once

#include "api/api.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace dromik {

// A drop-down's loader that lists one endpoint's answer as it comes: the client's family and the endpoint,
// as in carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocos), the fixed arguments after them.
// A list that is filtered, sorted or asked with the screen's state of the moment has a loader of its own.
template<class R> using CarregadorApi = std::function<QCoro::Task<QList<R>>(QString busca, qsizetype inicio)>;

// A drop-down's loader for a list the screen already holds: a copy of it, at once. A loader that hands back the
// member itself would lose it: QCoro's promise moves a non-const lvalue out, and the list reopens empty.
template<class R> QCoro::Task<QList<R>> listaPronta(QList<R> lista)
{
    co_return lista;
}

// An endpoint's list for a drop-down: a failed lookup raises, so the popup says the list failed to load
// instead of showing it empty, and nothing is chosen from it.
template<class R> QCoro::Task<QList<R>> soALista(QCoro::Task<Carregado<QList<R>>> chamada)
{
    const Carregado<QList<R>> lista = co_await std::move(chamada);
    exigirCarga(lista, "the drop-down's list");
    co_return lista;
}

namespace detalhe {

// `chamada(api, busca, inicio)` at each opening of the list.
template<class R, class Chamada> CarregadorApi<R> comCliente(Api &api, Chamada chamada)
{
    // Not a coroutine lambda: the call takes what it needs by value into its own frame.
    return [api = &api, chamada = std::move(chamada)](QString busca, qsizetype inicio) -> QCoro::Task<QList<R>> {
        return soALista<R>(chamada(*api, std::move(busca), inicio));
    };
}

} // namespace detalhe

// The whole list at each opening; the search text is left to the local filter.
template<class Familia, class R, class... Parametros, class... Fixos>
[[nodiscard]] CarregadorApi<R> carregadorDe(Api &api, Familia &(Api::*familia)(),
                                            QCoro::Task<Carregado<QList<R>>> (Familia::*metodo)(Parametros...),
                                            Fixos... fixos)
{
    return detalhe::comCliente<R>(api, [familia, metodo, fixos...](Api &cliente, QString, qsizetype) {
        return std::invoke(metodo, std::invoke(familia, cliente), fixos...);
    });
}

// A page of the server's search: the endpoint takes the fixed arguments, then the search text, the offset
// and the page size.
template<class Familia, class R, class... Parametros, class... Fixos>
[[nodiscard]] CarregadorApi<R> carregadorPaginadoDe(Api &api, Familia &(Api::*familia)(),
                                                    QCoro::Task<Carregado<QList<R>>> (Familia::*metodo)(Parametros...),
                                                    qsizetype tamanhoPagina, Fixos... fixos)
{
    return detalhe::comCliente<R>(
        api, [familia, metodo, tamanhoPagina, fixos...](Api &cliente, QString busca, qsizetype inicio) {
            return std::invoke(metodo, std::invoke(familia, cliente), fixos..., std::move(busca), inicio,
                               tamanhoPagina);
        });
}

} // namespace dromik
