#pragma once

#include "api/api.h"
#include "utils/logging.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace dromik {

// A drop-down's loader that lists one endpoint's answer as it comes: the client's family and the endpoint,
// as in carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocos), the fixed arguments after them.
// Without a client the list is empty. A list that is filtered, sorted or asked with the screen's state of
// the moment has a loader of its own.
template<class R> using CarregadorApi = std::function<QCoro::Task<QList<R>>(QString busca, qsizetype inicio)>;

// A drop-down's loader for a list the screen already holds: a copy of it, at once.
template<class R> QCoro::Task<QList<R>> listaPronta(QList<R> lista)
{
    co_return lista;
}

namespace detalhe {

template<class R> QCoro::Task<QList<R>> listaVazia()
{
    co_return {};
}

// `chamada(api, busca, inicio)` runs only while the client lives.
template<class R, class Chamada> CarregadorApi<R> comCliente(QPointer<Api> api, Chamada chamada)
{
    // Not a coroutine lambda: the call takes what it needs by value into its own frame.
    return [api, chamada = std::move(chamada),
            avisado = std::make_shared<bool>(false)](QString busca, qsizetype inicio) -> QCoro::Task<QList<R>> {
        if (api)
            return chamada(*api, std::move(busca), inicio);
        // A screen loaded without a session (the QML load test, a preview) opens its lists too.
        if (!std::exchange(*avisado, true))
            qCDebug(lcDropdown) << "no REST client: the list stays empty";
        return listaVazia<R>();
    };
}

} // namespace detalhe

// The whole list at each opening; the search text is left to the local filter.
template<class Familia, class R, class... Parametros, class... Fixos>
[[nodiscard]] CarregadorApi<R> carregadorDe(QPointer<Api> api, Familia &(Api::*familia)(),
                                            QCoro::Task<QList<R>> (Familia::*metodo)(Parametros...), Fixos... fixos)
{
    return detalhe::comCliente<R>(std::move(api), [familia, metodo, fixos...](Api &cliente, QString, qsizetype) {
        return std::invoke(metodo, std::invoke(familia, cliente), fixos...);
    });
}

// A page of the server's search: the endpoint takes the fixed arguments, then the search text, the offset
// and the page size.
template<class Familia, class R, class... Parametros, class... Fixos>
[[nodiscard]] CarregadorApi<R> carregadorPaginadoDe(QPointer<Api> api, Familia &(Api::*familia)(),
                                                    QCoro::Task<QList<R>> (Familia::*metodo)(Parametros...),
                                                    qsizetype tamanhoPagina, Fixos... fixos)
{
    return detalhe::comCliente<R>(
        std::move(api), [familia, metodo, tamanhoPagina, fixos...](Api &cliente, QString busca, qsizetype inicio) {
            return std::invoke(metodo, std::invoke(familia, cliente), fixos..., std::move(busca), inicio,
                               tamanhoPagina);
        });
}

} // namespace dromik
