/*
 * Keeps the invoices of both lists in one vector, told apart by a flag, and takes returns against
 * them. The public handlers for the lists and the returns only pass that flag to list or returnOf.
 * A return does nothing but append codes to its invoice; current derives the count and the
 * finished marker from those codes each time a list is sent, so no second counter has to be kept
 * in step.
 */
#include "sandbox_manual_invoices.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <stdexcept>

namespace dromik::sandbox {

namespace { } // namespace

ManualInvoiceService::ManualInvoiceService(const Seed &seed)
{
    // An absent section means no invoices. The conditional yields a temporary, which the const
    // reference keeps alive to the end of the constructor.
    const Json &notas = seed.manualInvoices.contains("notas") ? seed.manualInvoices.at("notas") : Json::array();
    if (!notas.is_array())
        throw std::runtime_error("sandbox seed: manual invoices: \"notas\" is not a list");
    for (const Json &nota : notas) {
        // An id that reads as 0 is refused like a missing one, since later lookups find an invoice
        // by its id.
        if (!nota.contains("item") || !nota.at("item").is_object() || number(nota.at("item"), "id") == 0)
            throw std::runtime_error("sandbox seed: manual invoices: an invoice needs an \"item\" with its \"id\"");
        Invoice invoice{.item = nota.at("item"), .subBay = nota.value("subVao", false), .collected = {}};
        for (const Json &code : nota.value("coletadas", Json::array()))
            invoice.collected.push_back(code.get<std::string>());
        invoices_.push_back(std::move(invoice));
    }
}

Json ManualInvoiceService::current(const Invoice &invoice)
{
    Json item = invoice.item;
    const auto collected = static_cast<std::int64_t>(invoice.collected.size());
    item["quantidadecoletada"] = collected;
    // With quantity 3, two codes leave the marker as the seed has it and the third sets it to "1".
    // The second test keeps an invoice of quantity 0 with no codes from counting as finished.
    if (collected >= number(item, "quantidade") && collected > 0)
        item["notafinalizada"] = "1";
    return Json{{"item", item}};
}

fake::ScriptedReply ManualInvoiceService::list(bool subBay) const
{
    Json answer = Json::array();
    for (const Invoice &invoice : invoices_)
        if (invoice.subBay == subBay)
            answer.push_back(current(invoice));
    return jsonReply(200, answer);
}

fake::ScriptedReply ManualInvoiceService::openInvoices(const Call &) const
{
    return list(false);
}

fake::ScriptedReply ManualInvoiceService::openSubBayInvoices(const Call &) const
{
    return list(true);
}

fake::ScriptedReply ManualInvoiceService::collectedUnits(const Call &call) const
{
    std::int64_t id = 0;
    if (const auto refusal = numberParameter(call, "idNota", id))
        return *refusal;
    Json answer = Json::array();
    // The flag is not looked at, so invoices of both lists are found. An unknown id gives an empty
    // list, not an error.
    for (const Invoice &invoice : invoices_)
        if (number(invoice.item, "id") == id)
            for (const std::string &code : invoice.collected)
                answer.push_back(Json{{"codigobarra", code}});
    return jsonReply(200, answer);
}

fake::ScriptedReply ManualInvoiceService::returnUnits(const Call &call)
{
    return returnOf(call, false);
}

fake::ScriptedReply ManualInvoiceService::returnSubBayUnits(const Call &call)
{
    return returnOf(call, true);
}

// Every check comes before the first change, so a refused return leaves the invoice as it was.
fake::ScriptedReply ManualInvoiceService::returnOf(const Call &call, bool subBay)
{
    std::int64_t id = 0;
    if (const auto refusal = numberParameter(call, "idNotaFiscal", id))
        return *refusal;
    if (call.query("observacao").value_or("").empty())
        return missingParameter("observacao");
    // With exceptions turned off, a malformed body gives a discarded value, which then fails the
    // is_array test.
    const Json codes = Json::parse(call.request.body, nullptr, false);
    if (!codes.is_array() || codes.empty()
        || !std::all_of(codes.begin(), codes.end(), [](const Json &c) { return c.is_string(); }))
        return badBody();
    // The invoice must belong to the list of the called route: a sub-bay invoice sent to the plain
    // route is not found.
    const auto invoice = std::find_if(invoices_.begin(), invoices_.end(), [id, subBay](const Invoice &i) {
        return number(i.item, "id") == id && i.subBay == subBay;
    });
    if (invoice == invoices_.end())
        return textReply(400, "Nota fiscal não encontrada");
    for (const Json &code : codes) {
        if (std::find(invoice->collected.begin(), invoice->collected.end(), code.get<std::string>())
            != invoice->collected.end())
            return textReply(400, "Unit " + code.get<std::string>() + " já coletada nesta nota");
    }
    // With quantity 3 and two codes collected, one more fits; two more would make 4 and are
    // refused together.
    if (invoice->collected.size() + codes.size() > static_cast<std::size_t>(number(invoice->item, "quantidade")))
        return textReply(400, "Quantidade da nota excedida");
    for (const Json &code : codes)
        invoice->collected.push_back(code.get<std::string>());
    return textReply(200, "OK");
}

} // namespace dromik::sandbox
