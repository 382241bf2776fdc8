#pragma once

// The call shapes the endpoint methods are made of, as the families' sources use them: what each failure label
// makes of a reply. Only the families include this; everything else sees their declarations in api.h.

#include "api.h"
#include "leitura_resposta.h"

#include <QLoggingCategory>

namespace dromik {

// A lookup whose result may be absent reads a 404 as "there is none": the services answer their "não encontrado"
// so. Anything else that did not succeed failed. A list has no such answer: none is an empty list.
[[nodiscard]] inline bool ausenteNaResposta(const RespostaHttp &r)
{
    return r.temResposta() && r.status == 404;
}

// Whether a result type may be absent (a record or nothing).
template<class T> inline constexpr bool podeFaltar = false;
template<class R> inline constexpr bool podeFaltar<std::optional<R>> = true;

// Failure label "empty list"; with `regra401` a 401 answer raises ApiException instead.
template<class R> QCoro::Task<Carregado<QList<R>>> Api::listaOuVazia(Requisicao requisicao, bool regra401) const
{
    const RespostaHttp r = co_await enviar(std::move(requisicao));
    if (r.sucesso())
        co_return resposta::lista<R>(r.corpo);
    if (regra401 && r.status == 401)
        throw ApiException(mensagemRecursoIndisponivel());
    co_return Carregado<QList<R>>::falha();
}

// Failure label "empty list" on a paged reply: an array, else its "data" array, or with `aceitaItems`
// its "items" array; any other reply is an empty list too.
template<class R>
QCoro::Task<Carregado<QList<R>>> Api::listaPaginadaOuVazia(Requisicao requisicao, bool aceitaItems) const
{
    const RespostaHttp r = co_await enviar(std::move(requisicao));
    if (!r.sucesso())
        co_return Carregado<QList<R>>::falha();
    co_return resposta::listaPaginada<R>(r.corpo, aceitaItems);
}

// Failure label "null": the record, or nothing for an empty reply or any network failure; a 404 is the
// service's "none", not a failure.
template<class R>
QCoro::Task<Carregado<std::optional<R>>> Api::registroOuNulo(Requisicao requisicao, bool aceitaAusente) const
{
    const RespostaHttp r = co_await enviar(std::move(requisicao));
    if (!r.sucesso())
        co_return ausenteNaResposta(r) ? Carregado<std::optional<R>>() : Carregado<std::optional<R>>::falha();
    co_return aceitaAusente ? resposta::registroOuAusente<R>(r.corpo)
                            : std::optional<R>(resposta::registro<R>(r.corpo));
}

// Failure label "neutral record": the record, or the default-constructed one on any network failure.
template<class R> QCoro::Task<Carregado<R>> Api::registroOuPadrao(Requisicao requisicao) const
{
    const RespostaHttp r = co_await enviar(std::move(requisicao));
    if (!r.sucesso())
        co_return Carregado<R>::falha();
    co_return resposta::registro<R>(r.corpo);
}

// Failure label "raise": the response on success; on any network failure one log line ("Falha em
// <address>: <status or null>") under the failure's own category, and the failure made from the error
// body, or from nothing without a reply. Falha gives `categoriaLog` and `deResposta`.
template<class Falha> QCoro::Task<RespostaHttp> Api::requisicaoOuFalha(Requisicao requisicao) const
{
    const QByteArray endereco = requisicao.enderecoNoRegistro();
    const RespostaHttp r = co_await clienteHttp().enviar(std::move(requisicao));
    if (r.sucesso())
        co_return r;
    qCWarning(Falha::categoriaLog).noquote()
        << "Falha em " + endereco + ": " + (r.temResposta() ? QByteArray::number(r.status) : QByteArray("null"));
    throw Falha::deResposta(r.temResposta() ? r.corpo : std::nullopt);
}

// Failure label "any error": what `ler` makes of a successful reply. Any error, a network failure, a
// reply of the wrong kind or a record that does not read alike, is written to the console and gives
// `neutro`, but only one second later: the call stays pending meanwhile.
template<class T>
QCoro::Task<Carregado<T>> Api::neutroAposUmSegundo(Requisicao requisicao, std::function<T(const Corpo &)> ler,
                                                   T neutro) const
{
    const QByteArray endereco = requisicao.enderecoNoRegistro();
    const bool sigilosa = requisicao.sigilosa;
    bool ausente = false;
    try {
        const RespostaHttp r = co_await enviar(std::move(requisicao));
        if (r.sucesso())
            co_return ler(r.corpo);
        ausente = podeFaltar<T> && ausenteNaResposta(r);
    } catch (const std::exception &error) {
        registrarErro(endereco, error, sigilosa);
    }
    co_await pausar(std::chrono::seconds(1));
    co_return ausente ? Carregado<T>(std::move(neutro)) : Carregado<T>::falha(std::move(neutro));
}

} // namespace dromik
