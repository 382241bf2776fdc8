#pragma once

// Drop-down items read from a list reply, for the lookups whose callers put the result straight into a
// choice list.

#include "api.h"
#include "components/controles/item_dropdown.h"
#include "leitura_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace dromik::resposta {

// Each element of a JSON array read as R and labelled with the text `rotuloDe` picks from it, in reply order.
// An element whose label is absent is a reply of the wrong kind.
template<class R, class Rotulo> QList<ItemDropdown> itens(const Corpo &corpo, Rotulo rotuloDe)
{
    QList<ItemDropdown> itens;
    for (R &registro : lista<R>(corpo)) {
        std::optional<QString> rotulo = rotuloDe(std::as_const(registro));
        if (!rotulo)
            throw RespostaInvalida("an item without its label");
        itens.append(ItemDropdown::de(std::move(registro), std::move(*rotulo)));
    }
    return itens;
}

// Failure label "empty list" for such a list, the failure marked (Carregado).
template<class R, class Rotulo>
QCoro::Task<Carregado<QList<ItemDropdown>>> itensOuVazia(const Api &api, Requisicao requisicao, Rotulo rotuloDe)
{
    const RespostaHttp r = co_await api.enviar(std::move(requisicao));
    if (!r.sucesso())
        co_return Carregado<QList<ItemDropdown>>::falha();
    co_return itens<R>(r.corpo, rotuloDe);
}

} // namespace dromik::resposta
