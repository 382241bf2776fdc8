/*
 * Answers the unit product and lot lookups and carries out the withdrawal and the transfer, over
 * lots and units that the constructor fills once from the seed. Both writes take their codes
 * through codesOf, which refuses the whole call at the first bad code, and they change state only
 * after every check has passed, so a refused call leaves lots and units as they were. A lot's
 * "qtdunits" is a running count, not a tally of units_, so whatever changes a unit's idlote has to
 * change the count with it.
 */
#include "sandbox_stuffing_transfer.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace dromik::sandbox {

StuffingTransferService::StuffingTransferService(const Seed &seed)
    : products_(seed.products)
{
    const Json &section = seed.stuffingTransfer;
    for (const Json &entry : section.value("lotes", Json::array())) {
        if (number(entry, "id") == 0)
            throw std::runtime_error("sandbox seed: transferenciaEstufagem: a lot needs its \"id\"");
        lots_.push_back(entry);
    }
    for (const Json &entry : section.value("units", Json::array())) {
        const std::string code = text(entry, "codigobarra");
        // The product has to be known here because unitProduct reads it with at(), which throws on
        // a missing id.
        if (code.empty() || products_.count(number(entry, "idproduto")) == 0)
            throw std::runtime_error(
                "sandbox seed: transferenciaEstufagem: a unit needs its \"codigobarra\" and a known \"idproduto\"");
        // A repeated code replaces the earlier unit. The lots' "qtdunits" are not raised for
        // seeded units; the seed's counts have to include them already.
        units_[code] = Unit{.idproduto = number(entry, "idproduto"), .idlote = number(entry, "idlote")};
    }
}

fake::ScriptedReply StuffingTransferService::unitProduct(const Call &call) const
{
    // An absent parameter is looked up as the empty code, which the constructor refuses to store,
    // so it gets the 404 too.
    const auto found = units_.find(call.query("codigobarra").value_or(""));
    if (found == units_.end())
        return textReply(404, "Unit não encontrada");
    const Json &product = products_.at(found->second.idproduto);
    Json reply;
    reply["idproduto"] = found->second.idproduto;
    reply["descricao"] = product.value("descricao", "");
    reply["sigla"] = product.value("sigla", "");
    return jsonReply(200, reply);
}

fake::ScriptedReply StuffingTransferService::lots(const Call &call) const
{
    std::int64_t sequence = 0;
    if (const auto refusal = numberParameter(call, "sequencia", sequence))
        return *refusal;
    // Only the stuffing block, sequence 10, has lots here.
    return jsonReply(200, sequence == 10 ? Json(lots_) : Json::array());
}

// The pointer goes into lots_ and stays good because lots_ does not grow after construction. Id 0
// finds nothing, as the constructor refuses such a lot.
Json *StuffingTransferService::lot(std::int64_t id)
{
    const auto found = std::find_if(lots_.begin(), lots_.end(), [id](const Json &l) { return number(l, "id") == id; });
    return found == lots_.end() ? nullptr : &*found;
}

void StuffingTransferService::leaveLot(Unit &unit)
{
    // A unit in no lot has idlote 0, for which lot() gives null, so no count is touched.
    if (Json *from = lot(unit.idlote))
        (*from)["qtdunits"] = number(*from, "qtdunits") - 1;
    unit.idlote = 0;
}

std::optional<fake::ScriptedReply> StuffingTransferService::codesOf(const Call &call, Json &body,
                                                                    std::vector<std::string> &codes) const
{
    const std::optional<Json> object = call.object();
    if (!object || !object->contains("codigosbarraunits") || !object->at("codigosbarraunits").is_array()
        || text(*object, "usuario").empty())
        return badBody();
    body = *object;
    std::set<std::string> seen;
    for (const Json &entry : body.at("codigosbarraunits")) {
        if (!entry.is_string())
            return badBody();
        const std::string code = entry.get<std::string>();
        const auto found = units_.find(code);
        if (found == units_.end())
            return textReply(400, "Unit " + code + " não encontrada");
        // This holds for transfers as well, so a withdrawn unit cannot be put back into a lot.
        if (found->second.withdrawn)
            return textReply(400, "Unit " + code + " já retirada");
        // Repeats are dropped and the first order kept: A, B, A gives A, B. Otherwise transfer
        // would count A twice among the incoming units and could refuse a lot that has room.
        if (seen.insert(code).second)
            codes.push_back(code);
    }
    if (codes.empty())
        return textReply(400, "Nenhuma unit informada");
    return std::nullopt;
}

fake::ScriptedReply StuffingTransferService::withdraw(const Call &call)
{
    Json body;
    std::vector<std::string> codes;
    if (const auto refusal = codesOf(call, body, codes))
        return *refusal;
    for (const std::string &code : codes) {
        Unit &unit = units_.at(code);
        leaveLot(unit);
        unit.withdrawn = true;
    }
    return textReply(200, "OK");
}

fake::ScriptedReply StuffingTransferService::transfer(const Call &call)
{
    Json body;
    std::vector<std::string> codes;
    if (const auto refusal = codesOf(call, body, codes))
        return *refusal;
    Json *into = lot(number(body, "idLote"));
    if (!into)
        return textReply(400, "Lote de estufagem não informado");
    const std::int64_t id = number(*into, "id");
    std::int64_t incoming = 0;
    for (const std::string &code : codes) {
        const Unit &unit = units_.at(code);
        if (number(*into, "generico") != 1 && unit.idproduto != number(*into, "idproduto"))
            return textReply(400, "Unit " + code + " de outro produto que o " + text(*into, "descricao"));
        // A unit already in the lot needs no new position. With "qtdunits" 8 and "qtdposicoes" 10,
        // three codes fit if one of them is already there (8 + 2), while three new ones are
        // refused (8 + 3).
        incoming += unit.idlote == id ? 0 : 1;
    }
    if (number(*into, "qtdunits") + incoming > number(*into, "qtdposicoes"))
        return textReply(400, text(*into, "descricao") + " sem posições livres");
    for (const std::string &code : codes) {
        Unit &unit = units_.at(code);
        if (unit.idlote == id)
            continue;
        // The old lot's count falls before idlote is overwritten, since leaveLot finds that lot
        // through idlote.
        leaveLot(unit);
        unit.idlote = id;
        (*into)["qtdunits"] = number(*into, "qtdunits") + 1;
    }
    return textReply(200, "OK");
}

} // namespace dromik::sandbox
