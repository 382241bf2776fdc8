/*
 * Dispatches stock against the lines of a loading plan, either unit by unit from scanned codes or
 * as a quantity of a lot in a sub-bay. Both ways work out lot groups and end in
 * registerDispatch(), which raises the line's dispatched count, builds the answer and hands one
 * row per group to the shift service. That service is shared by reference, has to outlive this
 * object, and supplies the current shift that dates the dispatches and decides which day has
 * trucks.
 */
#include "sandbox_dispatch.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace dromik::sandbox {

namespace {

// Never returns, so the callers need no return of their own after it.
[[noreturn]] void invalid(const std::string &what)
{
    throw std::runtime_error("sandbox seed: despacho: " + what);
}

// A missing key counts as an empty list; a value of another type stops the loading.
Json listOf(const Json &section, const char *key)
{
    const Json list = section.value(key, Json::array());
    if (!list.is_array())
        invalid(std::string("\"") + key + "\" is not a list");
    return list;
}

// Every bay and sub-bay of the yard by id, nested as the seed nests them: id -> {its name, its bay's id}.
void nameBays(const Json &bays, std::int64_t bay, std::map<std::int64_t, std::pair<std::int64_t, std::string>> &out)
{
    for (const Json &b : bays) {
        const std::int64_t id = number(b, "id");
        // A bay of 0 marks the outermost level. Bay 3 is entered as {3, its name}, and a sub-bay
        // 31 inside it as {3, its own name}. Deeper levels keep the 3 too, because the outermost
        // id is passed down.
        out[id] = {bay ? bay : id, text(b, "nome")};
        nameBays(b.value("subbays", Json::array()), bay ? bay : id, out);
    }
}

// One lot group of a dispatch, out of sequence when its lot is not the line's.
Json group(const std::string &lot, std::int64_t bay, const std::string &bayName, std::int64_t subBay,
           const std::string &subBayName, std::int64_t count, const Json &line)
{
    return Json{{"lote", lot},
                {"idbloco", bay},
                {"bloco", bayName},
                {"idsubbloco", subBay},
                {"subbloco", subBayName},
                {"qtdunit", count},
                {"forasequencia", lot == text(line, "lote") ? 0 : 1}};
}

} // namespace

// Reads the section into lookups by line item, sub-bay and barcode. A sub-bay or barcode that the
// seed gives twice keeps its last entry.
DispatchService::DispatchService(const Seed &seed, DispatchShiftService &shifts)
    : shifts_(shifts)
{
    const Json &section = seed.dispatch;
    for (const Json &line : listOf(section, "linhas")) {
        if (!line.is_object() || number(line, "iditemembarque") == 0)
            invalid("a line without \"iditemembarque\"");
        lines_.push_back(line);
    }
    for (const Json &subBay : listOf(section, "lotesVano"))
        lotsOfSubBay_[number(subBay, "idsubbloco")] = subBay.value("lotes", Json::array());
    for (const Json &unit : listOf(section, "units"))
        units_[text(unit, "codigobarra")] = unit;
    const Json refused = section.value("recusadas", Json::object());
    if (!refused.is_object())
        invalid("\"recusadas\" is not a map of codes to texts");
    for (const auto &[code, why] : refused.items())
        refused_[code] = why.get<std::string>();
    trucks_ = listOf(section, "caminhoes");
    nameBays(Json(seed.bays), 0, bayOfSubBay_);
}

// The pointer leads to the stored line, which is how registerDispatch() comes to raise the count
// that line() reads later.
Json *DispatchService::lineOf(std::int64_t iditemembarque)
{
    const auto it = std::find_if(lines_.begin(), lines_.end(),
                                 [&](const Json &l) { return number(l, "iditemembarque") == iditemembarque; });
    return it == lines_.end() ? nullptr : &*it;
}

const Json *DispatchService::lineOf(std::int64_t iditemembarque) const
{
    return const_cast<DispatchService *>(this)->lineOf(iditemembarque);
}

// Gives nullptr both for an unknown sub-bay and for a lot it does not hold. Otherwise the pointer
// is to the stored lot, so dispatchBay() can take its units off.
Json *DispatchService::lotIn(std::int64_t idsubbloco, const std::string &lot)
{
    const auto lots = lotsOfSubBay_.find(idsubbloco);
    if (lots == lotsOfSubBay_.end())
        return nullptr;
    for (Json &l : lots->second) {
        if (text(l, "lote") == lot)
            return &l;
    }
    return nullptr;
}

// Works for a bay's id too, as bays and sub-bays share the map; dispatchBay() uses it for both. An
// unknown id gives an empty name.
std::string DispatchService::subBayName(std::int64_t idsubbloco) const
{
    const auto it = bayOfSubBay_.find(idsubbloco);
    return it == bayOfSubBay_.end() ? std::string() : it->second.second;
}

fake::ScriptedReply DispatchService::line(const Call &call) const
{
    std::int64_t item = 0;
    if (const auto refusal = numberParameter(call, "idItemEmbarque", item))
        return *refusal;
    const Json *found = lineOf(item);
    if (!found)
        return textReply(400, "Sequência sem linha de despacho");
    // A copy, so the amounts worked out below do not end up in the stored line.
    Json answer = *found;
    const std::int64_t pending = number(answer, "programado") - number(answer, "despachado");
    answer["pendente"] = pending;
    answer["falta"] = pending;
    // Never offers more than is still pending: with 10 programmed, 8 dispatched and 5 to dispatch,
    // the answer says 2.
    answer["qtddespachar"] = std::min(number(answer, "qtddespachar"), pending);
    return jsonReply(200, answer);
}

fake::ScriptedReply DispatchService::trucks(const Call &call) const
{
    // The first ten characters of the shift's day are its date part. A call without "dia" matches
    // no day and gets an empty list.
    const std::string day = text(shifts_.current(), "diaturno").substr(0, 10);
    return jsonReply(200, call.query("dia") == day ? trucks_ : Json::array());
}

fake::ScriptedReply DispatchService::lotsOfSubBay(const Call &call) const
{
    std::int64_t subBay = 0;
    if (const auto refusal = numberParameter(call, "idSubBloco", subBay))
        return *refusal;
    Json answer = Json::array();
    if (const auto lots = lotsOfSubBay_.find(subBay); lots != lotsOfSubBay_.end()) {
        for (const Json &lot : lots->second) {
            // Lots used up by dispatchBay() stay stored with a count of zero and are left out
            // here.
            if (number(lot, "qtdunit") > 0)
                answer.push_back(lot);
        }
    }
    return jsonReply(200, answer);
}

fake::ScriptedReply DispatchService::validateUnit(const Call &call) const
{
    const std::string code = call.query("codigoBarra").value_or("");
    // The seed's refusal comes first, so a refused code gets its own text even when it is not
    // among the units.
    if (const auto why = refused_.find(code); why != refused_.end())
        return textReply(400, why->second);
    if (dispatched_.contains(code))
        return textReply(400, "Unit já despachada");
    const auto unit = units_.find(code);
    if (unit == units_.end())
        return textReply(400, "Unit não encontrada");
    return jsonReply(200, unit->second);
}

// Works in two passes: the first checks the codes and counts the units per lot and sub-bay, the
// second marks them as dispatched. One bad code therefore refuses the whole call before any unit
// is marked.
fake::ScriptedReply DispatchService::dispatchUnits(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    Json *line = lineOf(number(*body, "IDITEMEMBARQUE"));
    if (!line)
        return textReply(400, "Sequência sem linha de despacho");
    const Json codes = body->value("CODIGOBARRAUNITS", Json::array());
    if (!codes.is_array() || codes.empty())
        return textReply(400, "Nenhuma unit lida");
    std::vector<Json> groups;
    for (const Json &code : codes) {
        const std::string c = code.is_string() ? code.get<std::string>() : std::string();
        const auto unit = units_.find(c);
        // Repeats the checks of validateUnit(), since a unit may have been dispatched after it was
        // scanned.
        if (unit == units_.end() || refused_.contains(c) || dispatched_.contains(c))
            return textReply(400, "Unit " + c + " não pode ser despachada");
        const Json &u = unit->second;
        // Three units, two of them of one lot in one sub-bay and the third of another lot, make
        // two groups with counts 2 and 1.
        auto found = std::find_if(groups.begin(), groups.end(), [&](const Json &g) {
            return text(g, "lote") == text(u, "lote") && number(g, "idsubbloco") == number(u, "idsubbloco");
        });
        if (found == groups.end()) {
            groups.push_back(group(text(u, "lote"), number(u, "idbloco"), text(u, "bloco"), number(u, "idsubbloco"),
                                   text(u, "subbloco"), 0, *line));
            // The push_back may have moved the groups, so the iterator is taken anew. The group
            // starts at 0 and the line after this block counts its first unit.
            found = groups.end() - 1;
        }
        (*found)["qtdunit"] = number(*found, "qtdunit") + 1;
    }
    for (const Json &code : codes)
        dispatched_.insert(code.get<std::string>());
    return registerDispatch(*line, text(*body, "NUMEROCAMINHAO"), text(*body, "USUARIO"), std::move(groups));
}

// Dispatches a quantity without naming units: the call gives the lot and the sub-bay, and the
// amount follows from the line and the stock.
fake::ScriptedReply DispatchService::dispatchBay(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    Json *line = lineOf(number(*body, "IDITEMEMBARQUE"));
    if (!line)
        return textReply(400, "Sequência sem linha de despacho");
    const std::string lotName = text(*body, "LOTE");
    const std::int64_t subBay = number(*body, "IDSUBBLOCO");
    Json *lot = lotIn(subBay, lotName);
    const std::int64_t pending = number(*line, "programado") - number(*line, "despachado");
    // The smallest of what the line asks for, what is pending and what the lot holds: 5, 8 and 3
    // give 3. A lot that is not there gives 0 and so the refusal below.
    const std::int64_t count = lot ? std::min({number(*line, "qtddespachar"), pending, number(*lot, "qtdunit")}) : 0;
    if (count <= 0)
        return textReply(400, "O SubVão não tem units livres do lote " + lotName);
    (*lot)["qtdunit"] = number(*lot, "qtdunit") - count;
    const std::int64_t bay = number(*body, "IDBLOCO");
    std::vector<Json> groups{group(lotName, bay, subBayName(bay), subBay, subBayName(subBay), count, *line)};
    return registerDispatch(*line, text(*body, "NUMEROCAMINHAO"), text(*body, "USUARIO"), std::move(groups));
}

// The common end of both kinds of dispatch. The groups must already carry their final counts,
// because their sum is what the line's dispatched count grows by.
fake::ScriptedReply DispatchService::registerDispatch(Json &line, const std::string &truck, const std::string &user,
                                                      std::vector<Json> groups)
{
    if (truck.empty())
        return textReply(400, "Informe o caminhão");
    std::int64_t total = 0;
    for (const Json &g : groups)
        total += number(g, "qtdunit");
    line["despachado"] = number(line, "despachado") + total;

    const Json &shift = shifts_.current();
    const std::string day = text(shift, "diaturno").substr(0, 10);
    char time[9];
    // A made-up clock that moves seven minutes per dispatch, so the times do not depend on the
    // real one: a minutes_ of 63 gives "10:03:00". The hour stays between 9 and 20, so the text
    // and its terminator fit the nine bytes.
    std::snprintf(time, sizeof time, "%02d:%02d:00", 9 + minutes_ / 60 % 12, minutes_ % 60);
    minutes_ += 7;
    std::string kind;
    const auto known = std::find_if(trucks_.begin(), trucks_.end(),
                                    [&](const Json &t) { return text(t, "numerocaminhao") == truck; });
    // A truck not seen before joins the list without a type, and trucks() shows it from then on.
    if (known == trucks_.end())
        trucks_.push_back(Json{{"numerocaminhao", truck}, {"tipo", ""}});
    else
        kind = text(*known, "tipo");

    // Taken after the check of the truck, so a call refused there uses up no number.
    const std::int64_t id = nextId_++;
    Json dispatch{{"iddespacho", id},
                  {"dtdespacho", day + "T" + time},
                  {"idturno", shift.value("idturnoatual", Json())},
                  {"nometurno", text(shift, "nometurnoatual")},
                  {"diaturno", text(shift, "diaturno")},
                  {"numerocaminhao", truck},
                  {"tipocaminhao", kind},
                  {"iditemembarque", number(line, "iditemembarque")},
                  {"porao", number(line, "porao")},
                  {"tier", number(line, "tier")},
                  {"sequencia", number(line, "sequencia")},
                  {"remessa", text(line, "remessa")},
                  {"usuario", user},
                  {"estado", "EN_TRANSITO"},
                  {"grupos", groups}};
    // The shift service gets one row per group. Each row repeats the dispatch's own fields, so the
    // rows of one dispatch share its "iddespacho".
    for (const Json &g : groups) {
        Json listed = g;
        for (const char *key : {"iddespacho", "dtdespacho", "iditemembarque", "porao", "tier", "sequencia", "remessa",
                                "numerocaminhao", "estado"})
            listed[key] = dispatch[key];
        // These fields are set apart from the loop because the dispatch names them otherwise,
        // lacks them, or, like "idturno", takes them from the shift.
        listed["tipocaminhao"] = kind;
        listed["dia"] = day;
        listed["idturno"] = shift.value("idturnoatual", Json());
        listed["idembarque"] = number(line, "idembarque");
        shifts_.record(std::move(listed));
    }
    return jsonReply(200, dispatch);
}

} // namespace dromik::sandbox
