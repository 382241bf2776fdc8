/*
 * Answers a fake backend's vessel loading requests from seed data held in memory. The constructor
 * copies the seed and throws when an item or unit refers to something undeclared, so later code
 * can dereference operations and cargo lines without a null check. What changes afterwards is the
 * unit list inside the items: validateUnit adds a reading, clearReadings removes readings, and
 * load and loadFromYard mark units loaded. Balances, the loaded flag and the lists of open
 * sequences are recounted from those lists on each request, so there is no stored total to keep in
 * step. The changing methods finish their refusals before the first write, so a refused call
 * leaves the units as they were.
 */
#include "sandbox_sequence_loading.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace dromik::sandbox {

namespace {

// Both texts are stored in the unit entries and sent to the client as they stand. Counting
// compares with the loaded text alone, so a seeded unit with some other status counts as read but
// not loaded.
constexpr const char *loadedStatus = "EMBARCADA";
constexpr const char *readStatus = "LIDA";

[[noreturn]] void invalid(const std::string &what)
{
    throw std::runtime_error("invalid seed: sequence loading: " + what);
}

// The result refers into `object`, so it lives no longer than that does. A missing key, a value
// that is not a list and an `object` that is not a JSON object all end in the same exception.
const Json &list(const Json &object, const char *key, const std::string &where)
{
    if (!object.contains(key) || !object.at(key).is_array())
        invalid(where + " has no list \"" + key + "\"");
    return object.at(key);
}

// The numbers of the path after `marker`, one per segment: ".../GetItemsEmbarquePoraoTier/600/1/2" gives
// 600, 1 and 2. Empty when a segment is not a number or the count is not `count`.
std::vector<std::int64_t> pathNumbers(const Call &call, std::string_view marker, size_t count)
{
    // A named copy, because `rest` below is a view into it and needs the text to outlive the loop.
    const std::string path = call.request.path();
    const size_t at = path.find(marker);
    if (at == std::string::npos)
        return {};
    std::vector<std::int64_t> numbers;
    std::string_view rest = std::string_view(path).substr(at + marker.size());
    while (!rest.empty()) {
        // Without a further slash, `slash` is npos and substr takes the whole remainder as the
        // last segment. A trailing slash leaves `rest` empty and ends the loop, so "600/1/" gives
        // the same two numbers as "600/1".
        const size_t slash = rest.find('/');
        const std::optional<std::int64_t> n = decimalInteger(rest.substr(0, slash));
        if (!n)
            return {};
        numbers.push_back(*n);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    // Callers test only for an empty result, so too few or too many segments must look the same as
    // an unreadable one. They can then index up to the count they asked for.
    return numbers.size() == count ? numbers : std::vector<std::int64_t>{};
}

// An absent parameter and one that is not a decimal integer both give nullopt, so callers report a
// malformed number as a missing parameter.
std::optional<std::int64_t> queryNumber(const Call &call, std::string_view key)
{
    const std::optional<std::string> value = call.query(key);
    return value ? decimalInteger(*value) : std::nullopt;
}

fake::ScriptedReply badPath()
{
    return textReply(400, "caminho inválido");
}

} // namespace

SequenceLoadingService::SequenceLoadingService(const Seed &seed)
    : products_(seed.products)
{
    const Json &section = seed.sequenceLoading;
    // A seed without this section leaves the service with no operations or items, and the list
    // checks below are skipped. Once the section has content, its operations, holds, units and
    // items become mandatory lists.
    if (section.empty())
        return;
    // Operations are loaded first because cargoLine() and operation() search them while the units
    // and items are checked below.
    for (const Json &operation : list(section, "operacoes", "the section"))
        operations_.push_back(operation);
    for (const Json &operation : operations_) {
        // This check also lets cargoLine() call at("cargas") on the operations without testing for
        // the key. An id of 0 is taken as missing.
        for (const Json &line : list(operation, "cargas", "an operation"))
            if (number(line, "id") == 0)
                invalid("a cargo line has no id");
    }
    equipment_ = section.value("equipamentos", Json::array());
    for (const Json &id : section.value("semDue", Json::array()))
        withoutDue_.push_back(id.get<std::int64_t>());
    for (const Json &hold : list(section, "poroes", "the section"))
        holds_.push_back(hold);
    // Units come before items, since an item may hold only codes already entered in cargoOfUnit_.
    // Empty codes are refused here, so a lookup with an empty code finds nothing later on.
    for (const Json &unit : list(section, "units", "the section")) {
        const std::string code = text(unit, "codigobarra");
        if (code.empty() || !cargoLine(number(unit, "idcarga")))
            invalid("unit " + code + " has no code or no known cargo line");
        // A code listed twice keeps the cargo line of its last entry.
        cargoOfUnit_[code] = number(unit, "idcarga");
    }
    for (const Json &entry : list(section, "itens", "the section")) {
        Item item;
        item.record = entry;
        // The units live in item.units, where their state changes. Left in the record they would
        // be sent with each item lookup as a stale copy.
        item.record.erase("units");
        // shipmentOfSequence() dereferences both lookups without a null check and depends on this
        // refusal.
        if (!operation(number(entry, "idembarque")) || !cargoLine(number(entry, "idcarga")))
            invalid("item " + std::to_string(number(entry, "id")) + " names no known operation or cargo line");
        if (entry.contains("units"))
            item.units.assign(entry.at("units").begin(), entry.at("units").end());
        for (const Json &unit : item.units) {
            if (!cargoOfUnit_.count(text(unit, "codigobarra")))
                invalid("item " + std::to_string(number(entry, "id")) + " holds an unknown unit");
        }
        items_.push_back(std::move(item));
    }
}

fake::ScriptedReply SequenceLoadingService::operations(const Call &) const
{
    return jsonReply(200, Json(operations_));
}

fake::ScriptedReply SequenceLoadingService::holds(const Call &call) const
{
    // The operation id is mandatory here; the lookups that treat a missing id as "nothing found"
    // answer an empty list instead.
    if (!call.id)
        return badPath();
    std::vector<std::int64_t> numbers;
    for (const Item &item : items_) {
        if (number(item.record, "idembarque") == *call.id)
            numbers.push_back(number(item.record, "porao"));
    }
    // std::unique drops only adjacent repeats, so the sort has to come first: holds 2, 1, 2 become
    // 1, 2, 2 and then 1, 2. It also puts the answer in hold order.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    Json answer = Json::array();
    for (const std::int64_t hold : numbers) {
        std::int64_t total = 0;
        std::int64_t loadedUnits = 0;
        for (const Item *item : itemsOf(*call.id, hold)) {
            // The balance falls when units are loaded, not when they are read. Two items of 10 and
            // 5 with 4 loaded units between them give a total of 15 and a saldo of 11, however
            // many more are read.
            total += number(item->record, "quantidade");
            loadedUnits += unitsIn(*item, true);
        }
        Json summary{{"porao", hold}, {"total", total}, {"saldo", total - loadedUnits}};
        // A hold without a gang row is sent without the two gang keys. With several rows for the
        // same hold, the last one wins.
        for (const Json &gang : holds_) {
            if (number(gang, "idembarque") == *call.id && number(gang, "porao") == hold) {
                summary["descricaoterno"] = text(gang, "descricaoterno");
                summary["siglaterno"] = text(gang, "siglaterno");
            }
        }
        answer.push_back(summary);
    }
    return jsonReply(200, answer);
}

fake::ScriptedReply SequenceLoadingService::tiers(const Call &call) const
{
    const std::vector<std::int64_t> at = pathNumbers(call, "/GetEmbarqueItemTiers/", 2);
    if (at.empty())
        return badPath();
    std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> byTier; // tier → total, loaded
    for (const Item *item : itemsOf(at[0], at[1])) {
        // The first access to a tier creates its pair as 0 and 0, and the bindings refer to the
        // pair inside the map, so the additions below are kept. Items of 8 and 4 on tier 2 with 3
        // units loaded end as 12 and 3, sent as total 12 and saldo 9.
        auto &[total, loadedUnits] = byTier[number(item->record, "tierporao")];
        total += number(item->record, "quantidade");
        loadedUnits += unitsIn(*item, true);
    }
    Json answer = Json::array();
    for (const auto &[tier, figures] : byTier)
        answer.push_back(Json{{"tier", tier}, {"total", figures.first}, {"saldo", figures.first - figures.second}});
    return jsonReply(200, answer);
}

fake::ScriptedReply SequenceLoadingService::itemsOfTier(const Call &call) const
{
    // Three numbers are expected, in the order operation, hold, tier; at[2] below relies on that
    // count.
    const std::vector<std::int64_t> at = pathNumbers(call, "/GetItemsEmbarquePoraoTier/", 3);
    if (at.empty())
        return badPath();
    Json answer = Json::array();
    for (const Item *item : itemsOf(at[0], at[1])) {
        if (number(item->record, "tierporao") == at[2])
            answer.push_back(itemRecord(*item));
    }
    return jsonReply(200, answer);
}

// The open sequences of a hold: read into but not loaded yet.
fake::ScriptedReply SequenceLoadingService::itemsReadInHold(const Call &call) const
{
    const std::vector<std::int64_t> at = pathNumbers(call, "/GetItemsEmbarqueLidosPorao/", 2);
    if (at.empty())
        return badPath();
    Json answer = Json::array();
    for (const Item *item : itemsOf(at[0], at[1])) {
        // More entries than loaded entries means at least one unit is read and still waiting. With
        // a quantity of 10, 6 entries of which 4 are loaded put the item in the list; 4 entries,
        // all loaded, do not.
        if (!loaded(*item) && unitsIn(*item, false) > unitsIn(*item, true))
            answer.push_back(itemRecord(*item));
    }
    return jsonReply(200, answer);
}

fake::ScriptedReply SequenceLoadingService::itemsPendingInHold(const Call &call) const
{
    const std::vector<std::int64_t> at = pathNumbers(call, "/GetItemsEmbarquePendentesPorao/", 2);
    if (at.empty())
        return badPath();
    Json answer = Json::array();
    for (const Item *item : itemsOf(at[0], at[1])) {
        // Sequences with readings or a partial load are pending too, so this list contains
        // whatever itemsReadInHold() gives for the same hold.
        if (!loaded(*item))
            answer.push_back(itemRecord(*item));
    }
    return jsonReply(200, answer);
}

fake::ScriptedReply SequenceLoadingService::unitsOfItem(const Call &call) const
{
    for (const Item &item : items_) {
        // The id is the item's own "id", not the planner's "iditem". An unknown or absent id ends
        // in an empty list with status 200, not in an error.
        if (call.id && number(item.record, "id") == *call.id) {
            Json answer = Json::array();
            for (const Json &unit : item.units)
                answer.push_back(Json{{"codigobarra", text(unit, "codigobarra")},
                                      {"status", text(unit, "status")},
                                      {"iditemembarque", *call.id},
                                      {"leu", text(unit, "leu")}});
            return jsonReply(200, answer);
        }
    }
    return jsonReply(200, Json::array());
}

// The shipment summary of a sequence, counted from what was read and loaded.
fake::ScriptedReply SequenceLoadingService::shipmentOfSequence(const Call &call) const
{
    const std::optional<std::int64_t> iditem = queryNumber(call, "IdSequencia");
    if (!iditem)
        return missingParameter("IdSequencia");
    const Item *item = itemByPlannerId(*iditem);
    if (!item)
        return jsonReply(200, Json::array());
    const std::int64_t idcarga = number(item->record, "idcarga");
    const Json *line = cargoLine(idcarga);
    const Json *ship = operation(number(item->record, "idembarque"));
    std::int64_t loadedOfLine = 0;
    // The cargo line may be shared by several sequences, so its loaded units are summed over all
    // items, whatever their operation or hold.
    for (const Item &other : items_) {
        if (number(other.record, "idcarga") == idcarga)
            loadedOfLine += unitsIn(other, true);
    }
    const std::int64_t quantity = number(item->record, "quantidade");
    // The two balances count differently: saldO_REMESSA subtracts the loaded units of the whole
    // cargo line, saldO_SEQUENCIA the read and loaded units of this sequence. With a line of 100,
    // 30 of it loaded, and a sequence of 10 holding 4 read and 2 loaded units, they are 70 and 4.
    return jsonReply(200,
                     Json::array({Json{{"nomenavio", text(*ship, "nomenavio")},
                                       {"numeroviagem", text(*ship, "numeroviagem")},
                                       {"remessa", text(*line, "remessa")},
                                       {"qtD_REMESSA", number(*line, "quantidade")},
                                       {"unitS_EMBARCADAS", loadedOfLine},
                                       {"saldO_REMESSA", number(*line, "quantidade") - loadedOfLine},
                                       {"qtD_SEQUENCIA", quantity},
                                       {"saldO_SEQUENCIA", quantity - unitsIn(*item, false)},
                                       {"sequencia", number(item->record, "sequencia")},
                                       {"produto", text(*line, "descricao")}}}));
}

// The planner holds every sequence as one row of its quantity.
fake::ScriptedReply SequenceLoadingService::plannerSequence(const Call &call) const
{
    const Item *item = call.id ? itemByPlannerId(*call.id) : nullptr;
    if (!item)
        return jsonReply(200, Json::array());
    return jsonReply(200,
                     Json::array({Json{{"id", *call.id},
                                       {"sequencia", number(item->record, "sequencia")},
                                       {"units", number(item->record, "quantidade")},
                                       {"sequenciarows", 1},
                                       {"embarcado", loaded(*item) ? "S" : "N"}}}));
}

fake::ScriptedReply SequenceLoadingService::product(const Call &call) const
{
    const auto it = call.id ? products_.find(*call.id) : products_.end();
    if (it == products_.end())
        return jsonReply(200, Json::array());
    Json record{{"id", it->first}};
    // The seed's record is merged over the map key, so an "id" inside the record would replace the
    // one set above.
    record.update(it->second);
    return jsonReply(200, Json::array({record}));
}

fake::ScriptedReply SequenceLoadingService::validateDue(const Call &call) const
{
    const std::optional<std::int64_t> iditem = queryNumber(call, "idsequencia");
    if (!iditem)
        return missingParameter("idsequencia");
    const bool semDue = std::find(withoutDue_.begin(), withoutDue_.end(), *iditem) != withoutDue_.end();
    // An unknown sequence gets the same 412 as one listed in withoutDue_. Both are matched by
    // planner id.
    return itemByPlannerId(*iditem) && !semDue ? textReply(200, "OK") : textReply(412, "Sequência sem DUE");
}

fake::ScriptedReply SequenceLoadingService::confirmInPlanner(const Call &call) const
{
    // Nothing is recorded by a confirmation; the answer depends only on whether the planner id is
    // known.
    return call.id && itemByPlannerId(*call.id) ? textReply(200, "OK") : textReply(400, "Sequência não encontrada");
}

fake::ScriptedReply SequenceLoadingService::equipment(const Call &) const
{
    return jsonReply(200, equipment_);
}

fake::ScriptedReply SequenceLoadingService::itemsOfOperation(const Call &call) const
{
    Json answer = Json::array();
    for (const Item &candidate : items_)
        if (call.id && number(candidate.record, "idembarque") == *call.id)
            answer.push_back(itemRecord(candidate));
    return jsonReply(200, answer);
}

// Takes the item's own id. Passing a planner id would look up the wrong sequence or none.
bool SequenceLoadingService::itemLoaded(std::int64_t iditemembarque) const
{
    for (const Item &candidate : items_)
        if (number(candidate.record, "id") == iditemembarque)
            return loaded(candidate);
    return false;
}

std::optional<std::int64_t> SequenceLoadingService::cargoOfItem(std::int64_t iditemembarque) const
{
    for (const Item &candidate : items_)
        if (number(candidate.record, "id") == iditemembarque)
            return number(candidate.record, "idcarga");
    return std::nullopt;
}

std::optional<std::string> SequenceLoadingService::loadFromYard(std::int64_t iditemembarque, const std::string &user,
                                                                YardLoad &load)
{
    Item *target = item(iditemembarque);
    if (!target)
        return "Item de embarque não encontrado";
    if (loaded(*target))
        return "Sequência já finalizada";
    load.idcarga = number(target->record, "idcarga");
    load.remessa = text(target->record, "remessa");
    // Readings already in the sequence count towards its quantity, because they go aboard too.
    // With a quantity of 10, 3 units read and 2 loaded, 5 more are needed.
    const std::int64_t faltam = number(target->record, "quantidade") - unitsIn(*target, false);
    std::vector<std::string> livres;
    // Candidates belong to the same cargo line and stand in no sequence, neither read nor loaded.
    // The map is walked in code order, so the lowest free codes are taken, and the size test stops
    // the picking once enough are found.
    for (const auto &[code, idcarga] : cargoOfUnit_)
        if (std::int64_t(livres.size()) < faltam && idcarga == load.idcarga && !whereIs(code).second)
            livres.push_back(code);
    // The units are gathered in a separate list so that a shortage leaves the sequence unchanged.
    // By then `load` already carries the cargo line and remessa, so its content means nothing to a
    // caller that got a refusal.
    if (std::int64_t(livres.size()) < faltam)
        return "Não há units suficientes no vão para a sequência";
    for (const std::string &code : livres)
        target->units.push_back(Json{{"codigobarra", code}, {"status", loadedStatus}, {"leu", user}});
    // What was read into the sequence goes aboard with it.
    for (Json &unit : target->units)
        unit["status"] = loadedStatus;
    // Counts the units taken from the yard, not the earlier readings that were marked loaded along
    // with them.
    load.quantidade = faltam;
    return std::nullopt;
}

// A unit may be read into a sequence of its own cargo line, once. With the item's id the reading is kept,
// under the reader's login.
fake::ScriptedReply SequenceLoadingService::validateUnit(const Call &call)
{
    const std::optional<std::string> code = call.query("codigoBarra");
    const std::optional<std::int64_t> idcarga = queryNumber(call, "idCarga");
    const std::optional<std::string> user = call.query("usuario");
    // The first missing parameter is the one named, in the order code, cargo line, user.
    if (!code || !idcarga || !user)
        return missingParameter(!code ? "codigoBarra" : !idcarga ? "idCarga" : "usuario");
    const auto known = cargoOfUnit_.find(*code);
    // From here on a refusal is a 200 with its text in the body, and "OK" is the only acceptance.
    // load() answers comparable refusals with 400, so the two are not interchangeable for a
    // client.
    if (known == cargoOfUnit_.end())
        return textReply(200, "Unit não encontrada");
    if (known->second != *idcarga)
        return textReply(200, "Unit não pertence à carga da sequência");
    const std::optional<std::int64_t> iditem = queryNumber(call, "iditemembarque");
    // Without an item id, or with an unknown one, `target` is null: the checks still run but no
    // reading is stored.
    Item *target = iditem ? item(*iditem) : nullptr;
    if (target && loaded(*target))
        return textReply(200, "Sequência já finalizada");
    const auto [holder, entry] = whereIs(*code);
    // Tested before the holder, so a unit loaded in another sequence is reported as loaded and not
    // as merely read there.
    if (entry && text(*entry, "status") == loadedStatus)
        return textReply(200, "Unit já embarcada");
    // With a null `target` a holder always differs from it, so plain validation also refuses a
    // unit that is already read somewhere.
    if (holder && holder != target)
        return textReply(200, "Unit já lida na sequência " + std::to_string(number(holder->record, "sequencia")));
    // A unit already read into this same sequence reaches this point with an entry. It gets "OK"
    // again without a second entry, which would inflate the counts.
    if (target && !entry)
        target->units.push_back(Json{{"codigobarra", *code}, {"status", readStatus}, {"leu", *user}});
    return textReply(200, "OK");
}

fake::ScriptedReply SequenceLoadingService::clearReadings(const Call &call)
{
    // Parsing with exceptions turned off yields a discarded value for bad JSON. That is not an
    // array, so it ends in badBody() below.
    const Json body = Json::parse(call.request.body, nullptr, false);
    if (!body.is_array() || !call.query("usuario"))
        return body.is_array() ? missingParameter("usuario") : badBody();
    // The whole list is checked before anything is erased, so one loaded unit in it keeps all the
    // readings. Codes that stand nowhere are passed over.
    for (const Json &code : body) {
        const auto [holder, entry] = whereIs(code.is_string() ? code.get<std::string>() : std::string());
        if (entry && text(*entry, "status") == loadedStatus)
            return textReply(400, "Unit já embarcada: " + code.get<std::string>());
    }
    for (const Json &code : body) {
        // Looked up again for each code, because an erase shifts the entries behind it and makes
        // earlier pointers into that list stale. A code listed twice is simply not found the
        // second time.
        const auto [holder, entry] = whereIs(code.is_string() ? code.get<std::string>() : std::string());
        // `entry` points into the holder's vector, so its distance from data() is the index to
        // erase.
        if (holder)
            holder->units.erase(holder->units.begin() + (entry - holder->units.data()));
    }
    return textReply(200, "OK");
}

// The units go aboard under the sequence; the sequence is loaded once it holds its quantity.
fake::ScriptedReply SequenceLoadingService::load(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body || !body->contains("codigobarraunits") || !body->at("codigobarraunits").is_array())
        return badBody();
    Item *target = item(number(*body, "iditemembarque"));
    if (!target)
        return textReply(400, "Item de embarque não encontrado");
    // A sequence can be loaded in several calls: with a quantity of 10, a load of 6 leaves it
    // open, a further 4 completes it, and the next call is refused here.
    if (loaded(*target))
        return textReply(400, "Sequência já finalizada");
    const std::int64_t idcarga = number(target->record, "idcarga");
    // First pass, checks only. A code that is not a string becomes an empty one, which is no known
    // unit, so the second pass can call get<std::string>() on whatever gets through.
    for (const Json &code : body->at("codigobarraunits")) {
        const std::string c = code.is_string() ? code.get<std::string>() : std::string();
        const auto known = cargoOfUnit_.find(c);
        if (known == cargoOfUnit_.end() || known->second != idcarga)
            return textReply(400, "Unit " + c + " não pertence à carga da sequência");
        const auto [holder, entry] = whereIs(c);
        // Unlike in validateUnit(), a unit read into another sequence is refused before its status
        // is looked at.
        if (holder && holder != target)
            return textReply(400, "Unit " + c + " lida em outra sequência");
        if (entry && text(*entry, "status") == loadedStatus)
            return textReply(400, "Unit " + c + " já embarcada");
    }
    const std::string user = text(*body, "usuario");
    for (const Json &code : body->at("codigobarraunits")) {
        // The lookup is repeated per code because push_back may move the entries. It also makes a
        // code listed twice harmless: the second time its new entry is found and marked again, so
        // it counts once.
        const auto [holder, entry] = whereIs(code.get<std::string>());
        // A unit read earlier keeps its reader in "leu"; the user of this request is recorded just
        // for units that had no reading.
        if (entry)
            (*entry)["status"] = loadedStatus;
        else
            target->units.push_back(Json{{"codigobarra", code}, {"status", loadedStatus}, {"leu", user}});
    }
    return textReply(200, "OK");
}

Json SequenceLoadingService::itemRecord(const Item &item) const
{
    // Works on a copy, so the stored record never carries the state. The same state is sent twice,
    // as "S"/"N" and as a boolean.
    Json record = item.record;
    record["embarcado"] = loaded(item) ? "S" : "N";
    record["estado"] = loaded(item);
    return record;
}

bool SequenceLoadingService::loaded(const Item &item) const
{
    // Loaded is derived, not stored. An item whose quantity is 0 counts as loaded from the start
    // and is left out of the read and pending lists.
    return unitsIn(item, true) >= number(item.record, "quantidade");
}

std::int64_t SequenceLoadingService::unitsIn(const Item &item, bool onlyLoaded) const
{
    return std::count_if(item.units.begin(), item.units.end(), [onlyLoaded](const Json &unit) {
        return !onlyLoaded || text(unit, "status") == loadedStatus;
    });
}

const Json *SequenceLoadingService::operation(std::int64_t id) const
{
    for (const Json &op : operations_) {
        if (number(op, "id") == id)
            return &op;
    }
    return nullptr;
}

// Searches the cargo lines of every operation and returns the first with this id, so the ids need
// to be unique across operations and not just within one.
const Json *SequenceLoadingService::cargoLine(std::int64_t idcarga) const
{
    for (const Json &op : operations_) {
        for (const Json &line : op.at("cargas")) {
            if (number(line, "id") == idcarga)
                return &line;
        }
    }
    return nullptr;
}

// Looks up by "id", itemByPlannerId() by "iditem". The pointer goes into items_, which is filled
// in the constructor and not resized later.
SequenceLoadingService::Item *SequenceLoadingService::item(std::int64_t id)
{
    for (Item &i : items_) {
        if (number(i.record, "id") == id)
            return &i;
    }
    return nullptr;
}

const SequenceLoadingService::Item *SequenceLoadingService::itemByPlannerId(std::int64_t iditem) const
{
    for (const Item &i : items_) {
        if (number(i.record, "iditem") == iditem)
            return &i;
    }
    return nullptr;
}

// The changing methods ask here before adding an entry, which keeps a unit from being added to a
// second sequence. The entry pointer is valid only until that item's unit list grows or shrinks.
std::pair<SequenceLoadingService::Item *, Json *> SequenceLoadingService::whereIs(const std::string &code)
{
    for (Item &i : items_) {
        for (Json &unit : i.units) {
            if (text(unit, "codigobarra") == code)
                return {&i, &unit};
        }
    }
    return {nullptr, nullptr};
}

std::vector<const SequenceLoadingService::Item *> SequenceLoadingService::itemsOf(std::int64_t operation,
                                                                                  std::int64_t hold) const
{
    // Keeps the seed's order. The pointers refer to the live items, so counts taken through them
    // reflect the current units.
    std::vector<const Item *> found;
    for (const Item &i : items_) {
        if (number(i.record, "idembarque") == operation && number(i.record, "porao") == hold)
            found.push_back(&i);
    }
    return found;
}

} // namespace dromik::sandbox
