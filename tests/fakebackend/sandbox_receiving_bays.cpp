// Bay receiving in the sandbox: the invoices of a trip, and the two writes that store a whole invoice or one
// unit into a sub-bay.
#include "sandbox_receiving.h"

#include <algorithm>

namespace dromik::sandbox {

namespace {

// The handlers below read 0 as "not given", so a missing field, a wrong type and an explicit 0 are
// treated alike.
std::int64_t integerIn(const Json &body, const char *key)
{
    const auto it = body.find(key);
    return it != body.end() && it->is_number_integer() ? it->get<std::int64_t>() : std::int64_t{0};
}

std::string textIn(const Json &body, const char *key)
{
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

fake::ScriptedReply ReceivingService::invoicesOfTrip(const Call &call) const
{
    const std::optional<std::string> text = call.query("idViagem");
    // A missing parameter and one that is not a decimal integer get the same refusal.
    const std::optional<std::int64_t> id = text ? decimalInteger(*text) : std::nullopt;
    if (!id)
        return missingParameter("idViagem");
    Json list = Json::array();
    for (const SeedInvoice &candidate : invoices_) {
        // Invoices without a trip are read as trip 0, so asking for trip 0 lists them.
        if (candidate.nfxml.value("idviagem", std::int64_t{0}) == *id)
            list.push_back(nfxml(candidate));
    }
    return jsonReply(200, list);
}

// The invoice named in the body, or else the invoice of the unit it names; every unit still pending is
// stored with it.
fake::ScriptedReply ReceivingService::receberNotaFiscal(const Call &call)
{
    const std::optional<Json> object = call.object();
    if (!object)
        return badBody();
    const Json &body = *object;
    if (integerIn(body, "idsubblocorecebimento") == 0)
        return textReply(400, "Subvão não informado");
    // The invoice id takes precedence; the unit code is read only when that id is 0.
    std::int64_t id = integerIn(body, "idnfxml");
    if (id == 0) {
        const UnitState *owner = unit(textIn(body, "codigobarraunit"));
        if (!owner)
            return textReply(400, "Unit não encontrada");
        id = owner->seed.idnfxml;
    }
    const SeedInvoice *found = invoice(id);
    if (!found)
        return textReply(400, "Nota não encontrada");
    // The marker is worked out afresh, so this refuses invoices stored whole before as well as
    // those whose units were all received one by one.
    if (nfxml(*found).value("notafinalizada", "") == "1")
        return textReply(400, "Nota já armazenada");
    for (UnitState &candidate : units_) {
        if (candidate.seed.idnfxml == id && candidate.recebidaEm.empty())
            receive(candidate, body);
    }
    // Recorded besides the units because an invoice without units could not become finished by its
    // counts alone; nfxml reads this set.
    stored_.insert(id);
    return textReply(200, "OK");
}

// No room is asked of a lot here, as the unit goes into a sub-bay, but receive still records a lot
// id found in the body.
fake::ScriptedReply ReceivingService::recebimentoUnitario(const Call &call)
{
    const std::optional<Json> object = call.object();
    if (!object)
        return badBody();
    const Json &body = *object;
    UnitState *found = unit(textIn(body, "codigobarraunit"));
    if (!found)
        return textReply(400, "Unit não encontrada");
    if (found->seed.idnfxml != integerIn(body, "idnfxml"))
        return textReply(400, "Unit não pertence à nota");
    if (integerIn(body, "idsubblocorecebimento") == 0)
        return textReply(400, "Subvão não informado");
    if (!found->recebidaEm.empty())
        return textReply(400, "Unit já recebida");
    // Nothing is added to stored_: with 3 units, the third receipt makes the count 3 of 3 and
    // nfxml then reports the invoice as finished.
    receive(*found, body);
    return textReply(200, "OK");
}

} // namespace dromik::sandbox
