/*
 * Answers the sandbox's import exit calls from invoices, stock places and bays copied from the
 * seed and left unchanged afterwards. The lookups follow one path: an invoice gives a product, the
 * product gives the bays that stock it, and a bay gives its stocked sub-bays. exit() then checks a
 * choice of invoice, bay and sub-bay against the same data. It records nothing, so an accepted
 * exit can be repeated with the same answer.
 */
#include "sandbox_import_exit.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <stdexcept>

namespace dromik::sandbox {

namespace {

// A block as the lookups send it: without its nested sub-bays.
Json record(const Json &block)
{
    Json out = block;
    // Erasing from the copy keeps the nesting in bays_, which the sub-bay searches need.
    out.erase("subbays");
    return out;
}

// The sub-bay with this id at any depth under the block, or nullptr.
const Json *subBay(const Json &block, std::int64_t id)
{
    const auto it = block.find("subbays");
    if (it == block.end())
        return nullptr;
    // A child is compared before its own sub-bays. The pointer returned leads into the block
    // given, so that block must outlive it.
    for (const Json &child : *it) {
        if (number(child, "id") == id)
            return &child;
        if (const Json *found = subBay(child, id))
            return found;
    }
    return nullptr;
}

// The block itself does not count as held, which is why exit() compares the ids as well.
bool holdsSubBay(const Json &block, std::int64_t id)
{
    return subBay(block, id) != nullptr;
}

} // namespace

ImportExitService::ImportExitService(const Seed &seed)
    : bays_(seed.bays)
{
    const Json &section = seed.importExit;
    for (const Json &nota : section.value("notas", Json::array())) {
        if (!nota.contains("item") || !nota.at("item").is_object() || number(nota.at("item"), "id") == 0)
            throw std::runtime_error("sandbox seed: import exit: an invoice needs an \"item\" with its \"id\"");
        Invoice entry{.item = nota.at("item"), .units = {}};
        for (const Json &code : nota.value("units", Json::array()))
            entry.units.push_back(code.get<std::string>());
        invoices_.push_back(std::move(entry));
    }
    for (const Json &entry : section.value("estoque", Json::array())) {
        // The order must follow the fields of Stock: all three are 64-bit integers, so a swap
        // would compile unnoticed.
        const Stock stock{number(entry, "idVao"), number(entry, "idSubVao"), number(entry, "idProduto")};
        const Json *stockBay = bay(stock.bay);
        // Any depth is accepted here and by exit(), but subBaysWithProduct() looks at first-level
        // sub-bays only, so stock seeded deeper would not be listed there.
        if (!stockBay || !holdsSubBay(*stockBay, stock.subBay))
            throw std::runtime_error("sandbox seed: import exit: stock in sub-bay " + std::to_string(stock.subBay)
                                     + " that is no sub-bay of bay " + std::to_string(stock.bay));
        stock_.push_back(stock);
    }
}

const ImportExitService::Invoice *ImportExitService::invoice(std::int64_t id) const
{
    const auto found = std::find_if(invoices_.begin(), invoices_.end(),
                                    [id](const Invoice &entry) { return number(entry.item, "id") == id; });
    return found == invoices_.end() ? nullptr : &*found;
}

const Json *ImportExitService::bay(std::int64_t id) const
{
    const auto found = std::find_if(bays_.begin(), bays_.end(), [id](const Json &b) { return number(b, "id") == id; });
    return found == bays_.end() ? nullptr : &*found;
}

bool ImportExitService::holds(std::int64_t id) const
{
    return invoice(id) != nullptr;
}

fake::ScriptedReply ImportExitService::invoices(const Call &) const
{
    Json answer = Json::array();
    for (const Invoice &entry : invoices_)
        answer.push_back(Json{{"item", entry.item}});
    return jsonReply(200, answer);
}

fake::ScriptedReply ImportExitService::units(const Call &call) const
{
    std::int64_t id = 0;
    if (const auto refusal = numberParameter(call, "idNota", id))
        return *refusal;
    Json answer = Json::array();
    // An unknown invoice gets an empty list with 200, not a refusal.
    if (const Invoice *entry = invoice(id))
        for (const std::string &code : entry->units)
            answer.push_back(Json{{"codigobarra", code}});
    return jsonReply(200, answer);
}

fake::ScriptedReply ImportExitService::baysWithProduct(const Call &call) const
{
    std::int64_t product = 0;
    if (const auto refusal = numberParameter(call, "idProduto", product))
        return *refusal;
    Json answer = Json::array();
    for (const Json &b : bays_) {
        const std::int64_t id = number(b, "id");
        // Testing per bay, rather than walking the stock, lists each bay once and in seed order
        // however many of its sub-bays hold the product.
        if (std::any_of(stock_.begin(), stock_.end(),
                        [id, product](const Stock &s) { return s.bay == id && s.product == product; }))
            answer.push_back(record(b));
    }
    return jsonReply(200, answer);
}

fake::ScriptedReply ImportExitService::subBaysWithProduct(const Call &call) const
{
    std::int64_t bayId = 0;
    std::int64_t product = 0;
    if (const auto refusal = numberParameter(call, "idVao", bayId))
        return *refusal;
    if (const auto refusal = numberParameter(call, "idProduto", product))
        return *refusal;
    Json answer = Json::array();
    if (const Json *b = bay(bayId)) {
        for (const Json &child : b->value("subbays", Json::array())) {
            const std::int64_t id = number(child, "id");
            if (std::any_of(stock_.begin(), stock_.end(),
                            [&](const Stock &s) { return s.bay == bayId && s.subBay == id && s.product == product; }))
                answer.push_back(record(child));
        }
    }
    return jsonReply(200, answer);
}

fake::ScriptedReply ImportExitService::exit(const Call &call) const
{
    std::int64_t invoiceId = 0;
    std::int64_t bayId = 0;
    std::int64_t subBayId = 0;
    // Each pair ties a parameter name to the local it fills, and the first one refused ends the
    // call.
    for (const auto &[name, value] :
         {std::pair<const char *, std::int64_t *>{"idnfxml", &invoiceId}, {"idvao", &bayId}, {"idsubvao", &subBayId}}) {
        if (const auto refusal = numberParameter(call, name, *value))
            return *refusal;
    }
    if (call.query("usuario").value_or("").empty())
        return missingParameter("usuario");
    const Invoice *entry = invoice(invoiceId);
    // An unknown invoice, one of another type, one not yet entered and one already out all get the
    // same reply. The null test must come first, since the others read the entry.
    if (!entry || number(entry->item, "idtiponotafiscal") != 3 || text(entry->item, "dtentradaportaria").empty()
        || !text(entry->item, "dtsaidaportaria").empty())
        return textReply(400, "Nota fiscal de importação não encontrada no terminal");
    const Json *b = bay(bayId);
    // Past this test b is not null, which the stock search below relies on.
    if (!b || !holdsSubBay(*b, subBayId))
        return textReply(400, "SubVão não pertence ao Vão");
    // The product must be stocked in the sub-bay or in one of the sub-bays holding it.
    const std::int64_t product = number(entry->item, "produtoid");
    const bool stocked = std::any_of(stock_.begin(), stock_.end(), [&](const Stock &s) {
        // Suppose sub-bay 10 holds 11 and the stock is in 10: exits from 10 and from 11 pass.
        // Stock in 11 does not cover an exit from 10, because the search only goes down from the
        // stocked sub-bay.
        const Json *stockSubBay = s.bay == bayId && s.product == product ? subBay(*b, s.subBay) : nullptr;
        return stockSubBay && (s.subBay == subBayId || holdsSubBay(*stockSubBay, subBayId));
    });
    if (!stocked)
        return textReply(400, "SubVão sem saldo do produto da nota");
    return textReply(200, "OK");
}

} // namespace dromik::sandbox
