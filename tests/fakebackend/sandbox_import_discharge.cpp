/*
 * Answers the sandbox's import discharge calls from lists copied out of the seed at construction.
 * Two lookups filter voyages and consignments and cut the result into pages. A third shows the
 * invoice of a consignment, whose existence and held units both come from one map, held_.
 * discharge() is the only call that changes that map, so a later invoice lookup sees the new sum;
 * registerDischarge() marks the consignment and does not consult the map. Refusals are sent as
 * replies, while a bad seed throws.
 */
#include "sandbox_import_discharge.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace dromik::sandbox {

namespace {

// A missing key counts as an empty list, but a value of another type, null included, throws so
// that a malformed seed stops construction.
Json listIn(const Json &section, const char *key)
{
    const Json list = section.value(key, Json::array());
    if (!list.is_array())
        throw std::runtime_error(std::string("sandbox seed: desembarqueImportacao: \"") + key + "\" is not a list");
    return list;
}

bool containsIgnoringCase(const std::string &text, const std::string &wanted)
{
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return s;
    };
    return lower(text).find(lower(wanted)) != std::string::npos;
}

bool anyFieldHolds(const Json &record, std::initializer_list<const char *> keys, const std::string &wanted)
{
    // An empty search accepts the record before any field is read, so a call without a search text
    // is not filtered by it.
    return wanted.empty() || std::any_of(keys.begin(), keys.end(), [&](const char *key) {
               return containsIgnoringCase(text(record, key), wanted);
           });
}

// The planner's lists answer one page under "items"; `page` counts from 1.
Json page(const Json &list, std::int64_t pageNumber, std::int64_t size)
{
    Json items = Json::array();
    // Page numbers below 1 are read as page 1. Page 3 with size 20 starts at index 40 and stops
    // before 60 or at the end of the list; a page past the end has no items.
    const std::int64_t first = (std::max<std::int64_t>(pageNumber, 1) - 1) * size;
    for (std::int64_t i = first; i < std::int64_t(list.size()) && i < first + size; ++i)
        items.push_back(list.at(size_t(i)));
    return Json{{"items", items}, {"total", list.size()}};
}

// The block's own id is not compared, only those nested under it at any depth; a block without
// "subbays" ends the recursion.
bool holdsSubBay(const Json &block, std::int64_t id)
{
    const auto it = block.find("subbays");
    if (it == block.end())
        return false;
    return std::any_of(it->begin(), it->end(),
                       [id](const Json &child) { return number(child, "id") == id || holdsSubBay(child, id); });
}

} // namespace

ImportDischargeService::ImportDischargeService(const Seed &seed)
    : voyages_(listIn(seed.importDischarge, "viagens"))
    , consignments_(listIn(seed.importDischarge, "remessas"))
    , bays_(seed.bays)
{
    for (const Json &entry : listIn(seed.importDischarge, "notas")) {
        const std::int64_t id = number(entry, "idremessa");
        // This check upholds the rule that every key of held_ has a consignment, on which
        // invoice() relies when it dereferences the lookup without a test.
        if (!consignment(id))
            throw std::runtime_error("sandbox seed: desembarqueImportacao: an invoice of unknown consignment "
                                     + std::to_string(id));
        held_[id] = number(entry, "unitsAssociadas");
    }
}

Json *ImportDischargeService::consignment(std::int64_t id)
{
    for (Json &entry : consignments_)
        if (number(entry, "id") == id)
            return &entry;
    return nullptr;
}

const Json *ImportDischargeService::consignment(std::int64_t id) const
{
    return const_cast<ImportDischargeService *>(this)->consignment(id);
}

fake::ScriptedReply ImportDischargeService::voyages(const Call &call) const
{
    std::int64_t index = 0;
    std::int64_t size = 0;
    if (const auto refusal = numberParameter(call, "index", index))
        return *refusal;
    if (const auto refusal = numberParameter(call, "size", size))
        return *refusal;
    const std::string search = call.query("search").value_or("");
    Json found = Json::array();
    for (const Json &voyage : voyages_)
        if (anyFieldHolds(voyage, {"descricaonavio", "ibvoyage", "numero"}, search))
            found.push_back(voyage);
    return jsonReply(200, page(found, index, size));
}

fake::ScriptedReply ImportDischargeService::consignments(const Call &call) const
{
    std::int64_t voyage = 0;
    std::int64_t size = 0;
    std::int64_t pageNumber = 0;
    for (const auto &[name, value] :
         {std::pair{"idcadastroViagem", &voyage}, std::pair{"size", &size}, std::pair{"pagina", &pageNumber}})
        if (const auto refusal = numberParameter(call, name, *value))
            return *refusal;
    const std::string input = call.query("input").value_or("");
    Json found = Json::array();
    for (const Json &entry : consignments_)
        if (number(entry, "idviagemimportacao") == voyage && anyFieldHolds(entry, {"remessa", "bl"}, input))
            found.push_back(entry);
    return jsonReply(200, page(found, pageNumber, size));
}

std::int64_t ImportDischargeService::consignmentOfDanfe(const Call &call) const
{
    // A missing or non-numeric DANFE becomes 0, which finds an invoice only if held_ has a key 0.
    return decimalInteger(call.query("danfe").value_or("")).value_or(0);
}

bool ImportDischargeService::holdsInvoice(const Call &call) const
{
    return held_.contains(consignmentOfDanfe(call));
}

fake::ScriptedReply ImportDischargeService::invoice(const Call &call) const
{
    const std::int64_t id = consignmentOfDanfe(call);
    const auto held = held_.find(id);
    if (held == held_.end())
        return textReply(404, "Nota não encontrada");
    const Json &entry = *consignment(id);
    // For consignment 12 the reply has id 900012 and danfe "12". The quantity is the consignment's
    // full amount, while the associated units are what the seed and later discharges have added up
    // so far.
    return jsonReply(200,
                     Json{{"id", 900000 + id},
                          {"danfe", std::to_string(id)},
                          {"descricaoproduto", text(entry.value("produto", Json::object()), "descricao")},
                          {"quantidadeunit", number(entry, "quantidade")},
                          {"quantidadE_UNITS_ASSOCIADAS", held->second}});
}

// Every check comes before the write to held_, so a refused discharge leaves the balance as it
// was.
fake::ScriptedReply ImportDischargeService::discharge(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return textReply(400, "Corpo inválido");
    const std::int64_t id = number(*body, "idremessaplanner");
    const std::int64_t bayId = number(*body, "idvao");
    const std::int64_t subBayId = number(*body, "idsubvao");
    const std::int64_t quantity = number(*body, "quantidade");
    const Json *entry = consignment(id);
    if (!entry)
        return textReply(400, "Remessa " + std::to_string(id) + " não encontrada");
    const auto bay
        = std::find_if(bays_.begin(), bays_.end(), [bayId](const Json &b) { return number(b, "id") == bayId; });
    if (bay == bays_.end() || !holdsSubBay(*bay, subBayId))
        return textReply(400, "SubVão " + std::to_string(subBayId) + " não pertence ao vão " + std::to_string(bayId));
    if (text(*body, "placaveiculo").empty() || text(*body, "usuario").empty())
        return textReply(400, "Placa e usuário são obrigatórios");
    // Uses find instead of operator[], which would insert an entry and so give the consignment an
    // invoice even if the quantity is then refused.
    const auto held = held_.find(id);
    const std::int64_t already = held == held_.end() ? 0 : held->second;
    // With 100 units in the consignment and 60 held, 40 more are accepted and 41 are refused.
    if (quantity < 0 || already + quantity > number(*entry, "quantidade"))
        return textReply(400, "Quantidade excede o saldo da remessa");
    held_[id] = already + quantity; // a first discharge gives the consignment its invoice
    return textReply(200, "OK");
}

// The path ends in "<id>/true".
fake::ScriptedReply ImportDischargeService::registerDischarge(const Call &call)
{
    const std::string path = call.request.path();
    constexpr std::string_view prefix = "/api/Importacao/RegistraDescarga/";
    const size_t start = path.find(prefix);
    // Without the prefix, start is npos and the sum wraps round, so slash means nothing then; the
    // test on start below yields no id in that case.
    const size_t slash = path.find('/', start + prefix.size());
    const std::optional<std::int64_t> id = start == std::string::npos || slash == std::string::npos
        ? std::nullopt
        : decimalInteger(std::string_view(path).substr(start + prefix.size(), slash - start - prefix.size()));
    Json *entry = id ? consignment(*id) : nullptr;
    // The entry is tested first because slash may be npos when there is none. The rest of the path
    // must be exactly "true"; for "42/true" the id is 42.
    if (!entry || path.substr(slash + 1) != "true")
        return textReply(404, "Remessa não encontrada");
    (*entry)["descargaimportacao"] = "S";
    return textReply(200, "OK");
}

} // namespace dromik::sandbox
