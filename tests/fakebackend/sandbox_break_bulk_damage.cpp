/*
 * Answers the break-bulk damage calls from lists copied out of the seed. The constructor loads the
 * bays, sub-bays and refusal texts; the lookups filter those copies, and report() checks a damage
 * report against them before lowering the origin sub-bay's qtdcarga. That balance is the state the
 * calls share, since subBays() is answered from the same list. The checks in report() run in a
 * fixed order, and the first to fail gives the reply and leaves the balance as it was.
 */
#include "sandbox_break_bulk_damage.h"

#include "sandbox_bays.h"
#include "sandbox_fields.h"

#include <algorithm>
#include <stdexcept>

namespace dromik::sandbox {

namespace {

// The keys of a break-bulk damage report, every one always sent.
constexpr const char *reportKeys[] = {
    "idvaoOrigem", "idnaoconformidade", "idresponsavelavaria", "idsubvaoorigem",     "idvaodestino",
    "usuario",     "dtavaria",          "idsubvaodestino",     "quantidadeavariada", "idtiponivelavaria",
};

// A key the section leaves out counts as an empty list; a value of another type stops the
// construction.
Json listIn(const Json &section, const char *key)
{
    const Json list = section.value(key, Json::array());
    if (!list.is_array())
        throw std::runtime_error(std::string("sandbox seed: avariaCargaSolta: \"") + key + "\" is not a list");
    return list;
}

} // namespace

BreakBulkDamageService::BreakBulkDamageService(const Seed &seed)
    : bays_(listIn(seed.breakBulkDamage, "vaos"))
    , subBays_(listIn(seed.breakBulkDamage, "subvaos"))
    , damageBays_(listIn(seed.breakBulkDamage, "vaosAvaria"))
    , damageSubBays_(listIn(seed.breakBulkDamage, "subvaosAvaria"))
{
    const Json refused = seed.breakBulkDamage.value("recusas", Json::object());
    if (!refused.is_object())
        throw std::runtime_error("sandbox seed: avariaCargaSolta: \"recusas\" is not a map of sub-bays to texts");
    // JSON object keys are text, so each is parsed into the numeric sub-bay id that report() looks
    // up.
    for (const auto &[id, text] : refused.items())
        refused_[std::stoll(id)] = text.get<std::string>();
}

fake::ScriptedReply BreakBulkDamageService::bays(const Call &) const
{
    return jsonReply(200, bays_);
}

fake::ScriptedReply BreakBulkDamageService::subBays(const Call &call) const
{
    return sandbox::subBaysWithCargo(subBays_, call);
}

fake::ScriptedReply BreakBulkDamageService::damageBays(const Call &call) const
{
    std::int64_t product = 0;
    if (const auto refusal = numberParameter(call, "idProduto", product))
        return *refusal;
    Json list = Json::array();
    for (const Json &bay : damageBays_) {
        // The comparison is by JSON value: product 7 matches a 7 in the list but not the text "7".
        const Json products = bay.value("produtos", Json::array());
        if (std::find(products.begin(), products.end(), Json(product)) == products.end())
            continue;
        Json record = bay;
        // "produtos" serves the filter and is not sent; it is erased from a copy, so damageBays_
        // keeps it for the next call.
        record.erase("produtos");
        list.push_back(record);
    }
    return jsonReply(200, list);
}

bool BreakBulkDamageService::holdsDamageBay(std::int64_t id) const
{
    return std::any_of(damageBays_.begin(), damageBays_.end(),
                       [id](const Json &bay) { return number(bay, "id") == id; });
}

fake::ScriptedReply BreakBulkDamageService::damageSubBays(const Call &call) const
{
    std::int64_t bay = 0;
    std::int64_t product = 0;
    if (const auto refusal = numberParameter(call, "idVao", bay))
        return *refusal;
    // The key is spelt "idproduto" here, but "idProduto" in damageBays().
    if (const auto refusal = numberParameter(call, "idproduto", product))
        return *refusal;
    Json list = Json::array();
    for (const Json &sub : damageSubBays_)
        if (number(sub, "idbloco") == bay && number(sub, "idproduto") == product)
            list.push_back(sub);
    return jsonReply(200, list);
}

fake::ScriptedReply BreakBulkDamageService::report(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    // Presence is checked before the values are used. The reply names the first key missing in
    // table order, and a null value counts as present.
    for (const char *key : reportKeys)
        if (!body->contains(key))
            return textReply(400, std::string("campo ") + key + " ausente");
    if (text(*body, "usuario").empty())
        return textReply(400, "Usuário não informado");
    // The iterator points into subBays_ itself, so the subtraction below changes the stored
    // record. A known sub-bay sent with another bay's id is refused.
    const auto origin = std::find_if(subBays_.begin(), subBays_.end(), [&](const Json &sub) {
        return number(sub, "id") == number(*body, "idsubvaoorigem")
            && number(sub, "idbloco") == number(*body, "idvaoOrigem");
    });
    if (origin == subBays_.end())
        return textReply(400, "Subquadra de origem não encontrada");
    const std::int64_t quantity = number(*body, "quantidadeavariada");
    // The whole balance may be reported: with qtdcarga 10, a quantity of 10 leaves 0 and 11 is
    // refused.
    if (quantity <= 0 || quantity > number(*origin, "qtdcarga"))
        return textReply(400, "Quantidade inválida para o saldo da subquadra");
    if (number(*body, "idvaodestino") == 0 || number(*body, "idsubvaodestino") == 0)
        return textReply(400, "Informe a quadra e a subquadra de avaria");
    if (const auto it = refused_.find(number(*body, "idsubvaodestino")); it != refused_.end())
        return textReply(400, it->second);
    (*origin)["qtdcarga"] = number(*origin, "qtdcarga") - quantity;
    return textReply(200, "OK");
}

} // namespace dromik::sandbox
