/*
 * Plays the loading of break-bulk trucks on seed data held in memory: the lookups send the lists,
 * while gateIn() and load() check a request and change the state. A truck must pass gateIn()
 * before load() accepts its schedule id; insideTerminal_ carries that from one to the other, and
 * into lastGateEvent() and lastPassage(). load() lowers the balances inside the stored records, so
 * later operations() and subBlocks() replies show the reduced figures. An accepted load leaves the
 * truck in insideTerminal_, so it can load again but not gate in again.
 */
#include "sandbox_break_bulk_loading.h"

#include "sandbox_fields.h"

#include <algorithm>

namespace dromik::sandbox {

namespace {

// A key the section leaves out gives an empty vector, and the lookup then sends an empty list.
std::vector<Json> listIn(const Json &section, const char *key)
{
    std::vector<Json> list;
    if (section.contains(key))
        list.assign(section.at(key).begin(), section.at(key).end());
    return list;
}

// A parameter left out and one that decimalInteger() rejects both come back as nullopt, so the
// callers answer both with the missing-parameter reply.
std::optional<std::int64_t> queryNumber(const Call &call, std::string_view key)
{
    const std::optional<std::string> text = call.query(key);
    return text ? decimalInteger(*text) : std::nullopt;
}

} // namespace

BreakBulkLoadingService::BreakBulkLoadingService(const Seed &seed)
    : operations_(seed.breakBulkLoading.value("operacoes", Json::array()))
    , ports_(seed.breakBulkLoading.value("portos", Json::array()))
    , blocks_(listIn(seed.breakBulkLoading, "quadras"))
    , subBlocks_(listIn(seed.breakBulkLoading, "subQuadras"))
    , trucks_(listIn(seed.breakBulkLoading, "placas"))
    , gates_(listIn(seed.breakBulkLoading, "gates"))
{ }

fake::ScriptedReply BreakBulkLoadingService::operations(const Call &) const
{
    return jsonReply(200, operations_);
}

fake::ScriptedReply BreakBulkLoadingService::ports(const Call &) const
{
    return jsonReply(200, ports_);
}

fake::ScriptedReply BreakBulkLoadingService::blocksOfProduct(const Call &call) const
{
    const std::optional<std::int64_t> product = queryNumber(call, "idProduto");
    if (!product)
        return missingParameter("idProduto");
    Json list = Json::array();
    for (const Json &entry : blocks_) {
        // Each entry pairs the products with the block record; "produtos" decides the match and
        // "bloco" is what gets sent.
        const Json &products = entry.at("produtos");
        if (std::find(products.begin(), products.end(), Json(*product)) != products.end())
            list.push_back(entry.at("bloco"));
    }
    return jsonReply(200, list);
}

fake::ScriptedReply BreakBulkLoadingService::subBlocks(const Call &call) const
{
    const std::optional<std::int64_t> block = queryNumber(call, "idVao");
    const std::optional<std::int64_t> product = queryNumber(call, "idproduto");
    // When both are missing, the reply names idVao.
    if (!block || !product)
        return missingParameter(block ? "idproduto" : "idVao");
    Json list = Json::array();
    for (const Json &entry : subBlocks_) {
        // The bay and product ids sit on the entry, outside the "bloco" that is sent. load()
        // lowers qtdunits inside that same "bloco", so this list shows the current quantity.
        if (number(entry, "idVao") == *block && number(entry, "idproduto") == *product)
            list.push_back(entry.at("bloco"));
    }
    return jsonReply(200, list);
}

fake::ScriptedReply BreakBulkLoadingService::trucks(const Call &) const
{
    return jsonReply(200, Json(trucks_));
}

fake::ScriptedReply BreakBulkLoadingService::gates(const Call &) const
{
    return jsonReply(200, Json(gates_));
}

// A truck that never passed the gate has no event: the service answers 204.
fake::ScriptedReply BreakBulkLoadingService::lastGateEvent(const Call &call) const
{
    const std::optional<std::int64_t> schedule = queryNumber(call, "idAgendamento");
    if (!schedule)
        return missingParameter("idAgendamento");
    const auto inside = insideTerminal_.find(*schedule);
    if (inside == insideTerminal_.end())
        return {204, "", "", {}, false};
    // The gate-out id is 0 and the direction "IN" because insideTerminal_ records entries and no
    // departures.
    return jsonReply(200,
                     Json{{"idgeorreferenciamentogatein", inside->second.idgate},
                          {"idgeorreferenciamentogateout", 0},
                          {"ultimadirecao", "IN"}});
}

fake::ScriptedReply BreakBulkLoadingService::lastPassage(const Call &call) const
{
    const std::optional<std::int64_t> schedule = queryNumber(call, "idAgendamentoVeiculo");
    if (!schedule)
        return missingParameter("idAgendamentoVeiculo");
    const auto inside = insideTerminal_.find(*schedule);
    if (inside == insideTerminal_.end())
        return {204, "", "", {}, false};
    // The entry time is a fixed text, the same for each truck, so replies do not depend on the
    // clock.
    return jsonReply(200,
                     Json{{"id", inside->second.id},
                          {"idagendamento", *schedule},
                          {"idgeorreferenciamentogatein", inside->second.idgate},
                          {"horaentrada", "2026-12-14T08:00:00"},
                          {"horasaida", nullptr}});
}

fake::ScriptedReply BreakBulkLoadingService::gateIn(const Call &call)
{
    const std::optional<Json> body = call.object();
    // The type is tested here because get<std::string>() below throws on a value that is not a
    // string.
    if (!body || !body->contains("remessa") || !body->at("remessa").is_string())
        return badBody();
    const std::int64_t schedule = number(*body, "idagendamentoveiculo");
    const std::int64_t gate = number(*body, "idgeorreferenciamentogatein");
    if (!knows(trucks_, schedule))
        return textReply(400, "Agendamento não encontrado");
    if (!knows(gates_, gate))
        return textReply(400, "Gate não encontrado");
    if (!shipmentKnown(body->at("remessa").get<std::string>()))
        return textReply(400, "Remessa não encontrada");
    // A second gate-in is refused, which keeps the passage id and gate of the first.
    if (insideTerminal_.count(schedule))
        return textReply(400, "Veículo já está no terminal");
    // Passage ids count up from 9001: the first truck accepted gets 9001, the next 9002. A refused
    // gate-in uses none.
    insideTerminal_[schedule] = Passage{nextPassage_++, gate};
    return textReply(200, "OK");
}

fake::ScriptedReply BreakBulkLoadingService::load(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    const std::int64_t quantity = number(*body, "quantidade");
    if (quantity <= 0)
        return textReply(400, "Quantidade inválida");
    // The gate-in is looked up by schedule id, the same key gateIn() stored it under.
    if (!insideTerminal_.count(number(*body, "idagendamentoveiculo")))
        return textReply(400, "Veículo sem Gate In");
    if (!knows(gates_, number(*body, "idgeorreferenciamentogateout")))
        return textReply(400, "Gate de saída não encontrado");
    // Points into operations_, so the subtraction below lands in the record that operations()
    // sends.
    Json *line = cargoLine(number(*body, "idcarga"));
    if (!line)
        return textReply(400, "Carga não encontrada");
    Json *sub = subBlock(number(*body, "idsubbloco"));
    if (!sub)
        return textReply(400, "Subquadra não encontrada");
    // Both balances must cover the quantity before either is changed. With saldo 20 and qtdunits
    // 12, a load of 15 passes here, fails the next check and changes nothing; a load of 12 leaves
    // 8 and 0.
    if (quantity > number(*line, "saldo"))
        return textReply(400, "Quantidade acima do saldo da carga");
    if (quantity > number(*sub, "qtdunits"))
        return textReply(400, "Quantidade acima do saldo da subquadra");
    (*line)["saldo"] = number(*line, "saldo") - quantity;
    (*sub)["qtdunits"] = number(*sub, "qtdunits") - quantity;
    return textReply(200, "OK");
}

// Both loops go by reference, because a pointer to a copy would lose the change made by load(). If
// two lines share an id, the first is used.
Json *BreakBulkLoadingService::cargoLine(std::int64_t idcarga)
{
    for (Json &operation : operations_) {
        for (Json &line : operation.at("cargas")) {
            if (number(line, "id") == idcarga)
                return &line;
        }
    }
    return nullptr;
}

// The id compared is the one inside "bloco", not the entry's idVao, and the pointer goes to
// "bloco" too, so load() finds qtdunits directly on it.
Json *BreakBulkLoadingService::subBlock(std::int64_t id)
{
    for (Json &entry : subBlocks_) {
        if (number(entry.at("bloco"), "id") == id)
            return &entry.at("bloco");
    }
    return nullptr;
}

// Id 0 counts as no id and is unknown even if a record carries it.
bool BreakBulkLoadingService::knows(const std::vector<Json> &records, std::int64_t id) const
{
    return id != 0
        && std::any_of(records.begin(), records.end(), [id](const Json &record) { return number(record, "id") == id; });
}

// There is no separate list of shipments: one is known when a cargo line of some operation carries
// exactly this text.
bool BreakBulkLoadingService::shipmentKnown(const std::string &remessa) const
{
    for (const Json &operation : operations_) {
        for (const Json &line : operation.at("cargas")) {
            if (line.value("remessa", std::string()) == remessa)
                return true;
        }
    }
    return false;
}

} // namespace dromik::sandbox
