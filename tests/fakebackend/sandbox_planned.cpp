/*
 * Answers the lookups that lead from a client to a plate, an invoice and its suggested places, and
 * takes the confirmation that closes the path. clientes, placas and notas all start from
 * pendentes, so an invoice that confirmar records as received drops out of all three at once.
 * confirmar also raises the occupancy in the stored suggestions, which later calls of sugestoes
 * send. The paged lookups filter first and cut out the page last.
 */
#include "sandbox_planned.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace dromik::sandbox {

namespace {

std::string minusculas(std::string texto)
{
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // of accented letters can be in a plain char.
    std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return std::tolower(c); });
    return texto;
}

bool contem(const std::string &texto, const std::string &busca)
{
    // An empty search matches everything, so a query without "input" filters nothing out.
    return busca.empty() || minusculas(texto).find(minusculas(busca)) != std::string::npos;
}

// The wagon's plate wins; the vehicle's is used only when the wagon's is empty or missing.
std::string placaDe(const Json &nota)
{
    const std::string vagao = nota.value("placavagao", "");
    return vagao.empty() ? nota.value("placaveiculo", "") : vagao;
}

// The page the query asks for: "pagina" counts from 1, "size" items each.
Json pagina(const Call &call, const std::vector<Json> &itens)
{
    const std::int64_t numero
        = std::max<std::int64_t>(1, decimalInteger(call.query("pagina").value_or("1")).value_or(1));
    // A missing or unreadable size becomes 20, while one below 1 becomes 1, so a page always has
    // room for an item.
    const std::int64_t tamanho
        = std::max<std::int64_t>(1, decimalInteger(call.query("size").value_or("20")).value_or(20));
    Json lista = Json::array();
    // Page 2 with size 20 covers indexes 20 to 39. A page past the end is an empty list.
    for (std::int64_t i = (numero - 1) * tamanho; i < std::int64_t(itens.size()) && i < numero * tamanho; ++i)
        lista.push_back(itens[size_t(i)]);
    return lista;
}

std::int64_t numero(const Json &objeto, const char *chave)
{
    const auto it = objeto.find(chave);
    // 0 also stands for a missing or non-integer value, which confirmar relies on when it refuses
    // such fields.
    return it != objeto.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

} // namespace

PlannedReceiving::PlannedReceiving(const Seed &seed)
    : clientes_(seed.planejamento.value("clientes", Json::array()))
    , notas_(seed.planejamento.value("notas", Json::array()))
    , blocos_(seed.planejamento.value("blocos", Json::array()))
    , sugestoes_(seed.planejamento.value("sugestoes", Json::array()))
{ }

// An idcliente of 0 selects the invoices of every client. The pointers lead into notas_, which
// keeps its size after construction.
std::vector<const Json *> PlannedReceiving::pendentes(std::int64_t idcliente) const
{
    std::vector<const Json *> achadas;
    for (const Json &nota : notas_) {
        if (!recebidas_.count(numero(nota, "id")) && (idcliente == 0 || numero(nota, "idcliente") == idcliente))
            achadas.push_back(&nota);
    }
    return achadas;
}

fake::ScriptedReply PlannedReceiving::clientes(const Call &call) const
{
    const std::string busca = call.query("input").value_or("");
    std::vector<Json> achados;
    for (const Json &cliente : clientes_) {
        // A client is offered only while an invoice is still pending, so confirming the last one
        // removes the client from the list.
        if (!pendentes(numero(cliente, "id")).empty() && contem(cliente.value("nome", ""), busca))
            achados.push_back(cliente);
    }
    return jsonReply(200, pagina(call, achados));
}

fake::ScriptedReply PlannedReceiving::placas(const Call &call) const
{
    const std::optional<std::int64_t> idcliente = decimalInteger(call.query("idcliente").value_or(""));
    if (!idcliente)
        return missingParameter("idcliente");
    const std::string busca = call.query("input").value_or("");
    std::vector<Json> achadas;
    for (const Json *nota : pendentes(*idcliente)) {
        const std::string placa = placaDe(*nota);
        // Several invoices can share a plate. Comparing with those already found sends each plate
        // once, in order of first appearance.
        const bool repetida
            = std::any_of(achadas.begin(), achadas.end(), [&](const Json &p) { return p.at("placa") == placa; });
        if (!repetida && contem(placa, busca))
            achadas.push_back(Json{{"placa", placa}});
    }
    return jsonReply(200, pagina(call, achadas));
}

fake::ScriptedReply PlannedReceiving::notas(const Call &call) const
{
    const std::optional<std::int64_t> idcliente = decimalInteger(call.query("idcliente").value_or(""));
    if (!idcliente)
        return missingParameter("idcliente");
    const std::string placa = call.query("placa").value_or("");
    const std::string busca = call.query("input").value_or("");
    std::vector<Json> achadas;
    for (const Json *nota : pendentes(*idcliente)) {
        // The plate must match exactly, whereas the search text may be any part of the danfe or
        // the lote, in either case of letters.
        if ((placa.empty() || placaDe(*nota) == placa)
            && (contem(nota->value("danfe", ""), busca) || contem(nota->value("lote", ""), busca)))
            achadas.push_back(*nota);
    }
    // The service wraps its pages.
    return jsonReply(200, Json{{"data", pagina(call, achadas)}});
}

fake::ScriptedReply PlannedReceiving::sugestoes(const Call &call) const
{
    const std::optional<std::int64_t> idnfxml = decimalInteger(call.query("idnfxml").value_or(""));
    if (!idnfxml)
        return missingParameter("idnfxml");
    Json lista = Json::array();
    // Neither paged nor limited to pending invoices: a received invoice still gets its
    // suggestions.
    for (const Json &sugestao : sugestoes_) {
        if (numero(sugestao, "idnfxml") == *idnfxml)
            lista.push_back(sugestao);
    }
    return jsonReply(200, lista);
}

fake::ScriptedReply PlannedReceiving::bays(const Call &) const
{
    return jsonReply(200, blocos_);
}

fake::ScriptedReply PlannedReceiving::confirmar(const Call &call)
{
    const std::optional<Json> corpo = call.object();
    if (!corpo)
        return badBody();
    const std::int64_t idnfxml = numero(*corpo, "idnfxml");
    const std::int64_t idsubvao = numero(*corpo, "idsubvao");
    const std::int64_t qtd = numero(*corpo, "qtd");
    const auto nota
        = std::find_if(notas_.begin(), notas_.end(), [&](const Json &n) { return numero(n, "id") == idnfxml; });
    if (nota == notas_.end())
        return textReply(400, "Nota fiscal não encontrada");
    if (recebidas_.count(idnfxml))
        return textReply(400, "Nota fiscal já recebida");
    // Missing or non-integer fields were read as 0 above, so they are refused here along with
    // negative ones.
    if (idsubvao <= 0 || qtd <= 0)
        return textReply(400, "SubVão ou quantidade inválidos");
    // Marked only after all the checks, so a refused confirmation can be sent again.
    recebidas_.insert(idnfxml);
    // Matched by sub-bay and not by invoice, because one place can be suggested for several
    // invoices. With 4 occupied and 3 received, each of its suggestions then shows 7.
    for (Json &sugestao : sugestoes_) {
        if (numero(sugestao, "idSubVao") == idsubvao)
            sugestao["ocupado"] = numero(sugestao, "ocupado") + qtd;
    }
    return textReply(200, "");
}

} // namespace dromik::sandbox
