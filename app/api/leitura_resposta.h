#pragma once

// How an endpoint turns a decoded reply into its result. A reply of another kind than the result needs
// raises RespostaInvalida; a record that does not read raises RecordError. Both reach the caller.

#include "Interfaces/record/record.h"
#include "api_errors.h"
#include "http_client.h"

#include <QList>
#include <QString>

#include <optional>

namespace dromik::resposta {

[[nodiscard]] const char *tipoDe(const Corpo &corpo);

// A JSON array whose elements are objects, each read as R, in reply order.
template<class R> QList<R> lista(const Corpo &corpo)
{
    if (!corpo || !corpo->is_array())
        throw RespostaInvalida(std::string("expected a list, got ") + tipoDe(corpo));
    QList<R> items;
    items.reserve(qsizetype(corpo->size()));
    for (const Json &element : *corpo) {
        if (!element.is_object())
            throw RespostaInvalida(std::string("expected a list of objects, found ") + tipoDe(element));
        items.push_back(R::fromMap(element));
    }
    return items;
}

// A JSON object read as R.
template<class R> R registro(const Corpo &corpo)
{
    if (!corpo || !corpo->is_object())
        throw RespostaInvalida(std::string("expected an object, got ") + tipoDe(corpo));
    return R::fromMap(*corpo);
}

// A JSON object read as R, or nothing for an empty reply.
template<class R> std::optional<R> registroOuAusente(const Corpo &corpo)
{
    if (!corpo)
        return std::nullopt;
    return registro<R>(corpo);
}

// A paged list reply: a JSON array is the list; else an object's "data" array, or (with `aceitaItems`)
// its "items" array; anything else gives an empty list.
template<class R> QList<R> listaPaginada(const Corpo &corpo, bool aceitaItems)
{
    if (corpo && corpo->is_array())
        return lista<R>(corpo);
    if (corpo && corpo->is_object()) {
        for (const char *key : {"data", "items"}) {
            if (std::string_view(key) == "items" && !aceitaItems)
                break;
            const auto found = corpo->find(key);
            if (found != corpo->end() && found->is_array())
                return lista<R>(Corpo(*found));
        }
    }
    return {};
}

// The reply, which must be text.
[[nodiscard]] QString texto(const Corpo &corpo);
// The reply's readable form: text as it is, objects as "{key: value, ...}", lists as "[a, b]", "null" for
// nothing.
[[nodiscard]] QString formaTexto(const Corpo &corpo);
// The reply as JSON text: text as it is, anything else as its JSON text.
[[nodiscard]] QString textoJson(const Corpo &corpo);
// A refusal's reason as the server gave it, for the clerk: text as it is; an object by its message (the first
// of "mensagem", "message", "title", "detail", "error", "erro" that holds a text, then the texts under
// "errors"), else its readable form; empty for no body.
[[nodiscard]] QString motivo(const Corpo &corpo);
// The same for a reason that came as text, which may be an object's JSON text.
[[nodiscard]] QString motivo(const QString &texto);

} // namespace dromik::resposta
