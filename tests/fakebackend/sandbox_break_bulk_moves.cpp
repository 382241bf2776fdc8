/*
 * Keeps a stock of break-bulk cargo in memory and applies returns and movements to it. giveBack()
 * takes a quantity off a cargo line's qtdembarcado and adds it to a sub-bay's qtdcarga; move()
 * shifts qtdcarga between two sub-bays of one product, so the total stays the same either way.
 * Both work through pointers into the stored lists and finish their checks before the first write.
 * The bay lookups return bare lists, not replies, which withEntries() can append to a list already
 * answered.
 */
#include "sandbox_break_bulk_moves.h"

#include "sandbox_bays.h"
#include "sandbox_fields.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace dromik::sandbox {

namespace {

// A key left out gives an empty list; any other type throws, so the loops below can count on
// arrays.
Json listIn(const Json &section, const char *key)
{
    const Json list = section.value(key, Json::array());
    if (!list.is_array())
        throw std::runtime_error(std::string("sandbox seed: movimentosCargaSolta: \"") + key + "\" is not a list");
    return list;
}

// A bay as the client reads it: without the products its sub-bays take.
Json bayRecord(Json bay)
{
    // The bay came in by value, so bays_ keeps its "produtos", which baysOfProduct() filters on.
    bay.erase("produtos");
    return bay;
}

// A sub-bay without "produto" falls back to an empty object, so number() is still handed an object
// to read.
std::int64_t productOf(const Json &subBay)
{
    return number(subBay.value("produto", Json::object()), "id");
}

// One line of the movement's reply.
Json line(const Json &origin, int status, const std::string &response)
{
    return Json{{"unit", text(origin, "nome")}, {"httpCode", status}, {"response", response}};
}

} // namespace

BreakBulkMovesService::BreakBulkMovesService(const Seed &seed)
    : operations_(listIn(seed.breakBulkMoves, "operacoes"))
    , bays_(listIn(seed.breakBulkMoves, "vaos"))
    , subBays_(listIn(seed.breakBulkMoves, "subvaos"))
{ }

Json BreakBulkMovesService::baysOfProduct(const Call &call) const
{
    // A missing or unreadable product becomes 0 instead of a refusal, as the bare list returned
    // has no room for an error.
    const std::int64_t product = decimalInteger(call.query("idProduto").value_or("")).value_or(0);
    Json list = Json::array();
    for (const Json &bay : bays_) {
        const Json products = bay.value("produtos", Json::array());
        if (std::find(products.begin(), products.end(), Json(product)) != products.end())
            list.push_back(bayRecord(bay));
    }
    return list;
}

Json BreakBulkMovesService::baysWithCargo() const
{
    Json list = Json::array();
    for (const Json &bay : bays_) {
        const std::int64_t id = number(bay, "id");
        // The present balances decide: a bay whose last cargo move() took away drops out of the
        // list, and one that giveBack() filled comes in.
        if (std::any_of(subBays_.begin(), subBays_.end(),
                        [id](const Json &sub) { return number(sub, "idbloco") == id && number(sub, "qtdcarga") > 0; }))
            list.push_back(bayRecord(bay));
    }
    return list;
}

bool BreakBulkMovesService::holdsBay(std::int64_t id) const
{
    return std::any_of(bays_.begin(), bays_.end(), [id](const Json &bay) { return number(bay, "id") == id; });
}

fake::ScriptedReply BreakBulkMovesService::subBaysWithCargo(const Call &call) const
{
    return sandbox::subBaysWithCargo(subBays_, call);
}

fake::ScriptedReply BreakBulkMovesService::subBaysOfProduct(const Call &call) const
{
    std::int64_t bay = 0;
    std::int64_t product = 0;
    if (const auto refusal = numberParameter(call, "idVao", bay))
        return *refusal;
    if (const auto refusal = numberParameter(call, "idProduto", product))
        return *refusal;
    Json list = Json::array();
    // The quantity is not tested, so an empty sub-bay of the product is listed too and can be
    // chosen to receive cargo.
    for (const Json &sub : subBays_)
        if (number(sub, "idbloco") == bay && productOf(sub) == product)
            list.push_back(sub);
    return jsonReply(200, list);
}

// The pointer reaches into subBays_, so what the caller writes through it is kept. Null means no
// sub-bay has the id.
Json *BreakBulkMovesService::subBay(std::int64_t id)
{
    for (Json &sub : subBays_)
        if (number(sub, "id") == id)
            return &sub;
    return nullptr;
}

Json *BreakBulkMovesService::cargoLine(std::int64_t id)
{
    for (Json &operation : operations_)
        for (Json &cargo : operation["cargas"])
            if (number(cargo, "id") == id)
                return &cargo;
    return nullptr;
}

fake::ScriptedReply BreakBulkMovesService::giveBack(const Call &call)
{
    std::int64_t cargoId = 0;
    std::int64_t quantity = 0;
    std::int64_t bayId = 0;
    std::int64_t subBayId = 0;
    // Each pair ties a parameter's name to the variable it fills. They are read in this order, and
    // the first refusal is returned.
    for (const auto &[name, value] : {std::pair{"idCarga", &cargoId}, std::pair{"qtdDevolucao", &quantity},
                                      std::pair{"idVao", &bayId}, std::pair{"idSubvao", &subBayId}})
        if (const auto refusal = numberParameter(call, name, *value))
            return *refusal;
    if (call.query("usuario").value_or("").empty())
        return missingParameter("usuario");
    Json *cargo = cargoLine(cargoId);
    Json *sub = subBay(subBayId);
    if (!cargo)
        return textReply(400, "Carga " + std::to_string(cargoId) + " não encontrada");
    // The null test must stay first, since the bay comparison reads through the pointer.
    if (!sub || number(*sub, "idbloco") != bayId)
        return textReply(400, "Subquadra " + std::to_string(subBayId) + " não pertence à quadra");
    // The cargo line has its product as a plain "idproduto", the sub-bay as a nested object, hence
    // productOf() on one side.
    if (productOf(*sub) != number(*cargo, "idproduto"))
        return textReply(400, "Subquadra " + text(*sub, "nome") + " guarda outro produto");
    // The limit is what was loaded and not yet given back: from 30, a return of 10 leaves 20, and
    // a further 25 is refused.
    if (quantity <= 0 || quantity > number(*cargo, "qtdembarcado"))
        return textReply(400, "Quantidade de devolução maior que a embarcada");
    (*cargo)["qtdembarcado"] = number(*cargo, "qtdembarcado") - quantity;
    (*sub)["qtdcarga"] = number(*sub, "qtdcarga") + quantity;
    return textReply(200, "OK");
}

fake::ScriptedReply BreakBulkMovesService::move(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return textReply(400, "Corpo inválido");
    Json *origin = subBay(number(*body, "idsubvaoorigem"));
    Json *destination = subBay(number(*body, "idsubvaodestino"));
    const std::int64_t quantity = number(*body, "quantidademovimentada");
    // The origin may be null here, so the reply's unit is a fixed text; later refusals can use the
    // origin's own name.
    if (!origin || number(*origin, "idbloco") != number(*body, "idvaoorigem"))
        return jsonReply(
            400, Json::array({Json{{"unit", "origem"}, {"httpCode", 400}, {"response", "Subquadra origem inválida"}}}));
    // Both pointers go into subBays_, so equal addresses mean the same sub-bay. The origin is
    // known not to be null by now.
    if (!destination || number(*destination, "idbloco") != number(*body, "idvaodestino") || destination == origin
        || productOf(*destination) != productOf(*origin))
        return jsonReply(400, Json::array({line(*origin, 400, "Subquadra destino inválida")}));
    // With 8 at the origin and 3 at the destination, moving 5 leaves 3 and 8; moving 9 is refused.
    if (quantity <= 0 || quantity > number(*origin, "qtdcarga"))
        return jsonReply(400, Json::array({line(*origin, 400, "Saldo insuficiente")}));
    (*origin)["qtdcarga"] = number(*origin, "qtdcarga") - quantity;
    (*destination)["qtdcarga"] = number(*destination, "qtdcarga") + quantity;
    return jsonReply(200, Json::array({line(*origin, 200, "OK")}));
}

fake::ScriptedReply withEntries(fake::ScriptedReply reply, const Json &entries)
{
    // With exceptions off, a body that is not JSON parses to a discarded value, which is no array,
    // so that reply goes back as it came.
    Json list = Json::parse(reply.body, nullptr, false);
    if (reply.status != 200 || !list.is_array())
        return reply;
    for (const Json &entry : entries)
        list.push_back(entry);
    return jsonReply(200, list);
}

} // namespace dromik::sandbox
