/*
 * Keeps the delivery lines and their container items in memory, starting from the seed. The
 * constructor takes the items out of their lines into one flat list, where the line's id and the
 * sub-bay's id together tell which line an item belongs to. The reading calls filter that list and
 * build their answers on copies. confirm(), consolidate() and approve() change the stored items,
 * so the next reading call shows the new state.
 */
#include "sandbox_consolidation.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <stdexcept>

namespace dromik::sandbox {

namespace {

// The order matters: items() derives the number of each photo flag from the index, and confirm()
// picks the photos of a step by index range.
constexpr const char *photoKeys[] = {"foto1", "foto2", "foto3", "foto4", "foto5", "foto6"};

// An item can exist before it has a container. Such an item is listed by items(), but lines() does
// not count it and approve() refuses it.
bool registered(const Json &record)
{
    return !text(record, "container").empty();
}

} // namespace

// Throws at the first line or item whose id, or sub-bay id, reads as zero. find() searches by item
// id alone, across the lines, so the ids should be unique over the whole section.
ConsolidationService::ConsolidationService(const Seed &seed)
{
    for (const Json &entry : seed.consolidation.value("linhas", Json::array())) {
        if (number(entry, "id") == 0 || number(entry, "idSubVao") == 0)
            throw std::runtime_error("sandbox seed: consolidation: a line needs its \"id\" and \"idSubVao\"");
        Json line = entry;
        // The items live in items_ from here on; leaving them in the line as well would send a
        // stale list with the answer of lines().
        line.erase("itens");
        for (const Json &i : entry.value("itens", Json::array())) {
            if (number(i, "id") == 0)
                throw std::runtime_error("sandbox seed: consolidation: an item needs its \"id\"");
            Item item{.line = number(entry, "id"), .subBay = number(entry, "idSubVao"), .record = i};
            // Puts all six photo keys into the record.
            for (const char *key : photoKeys)
                item.record[key] = text(i, key);
            // Keeps the next id above the seeded ones: items 4 and 9 leave it at 10.
            nextId_ = std::max(nextId_, number(i, "id") + 1);
            items_.push_back(std::move(item));
        }
        lines_.push_back(std::move(line));
    }
}

// The pointer leads into items_, so writing through it changes the stored item, and adding an item
// may make it dangle.
ConsolidationService::Item *ConsolidationService::find(std::int64_t id)
{
    const auto found
        = std::find_if(items_.begin(), items_.end(), [id](const Item &i) { return number(i.record, "id") == id; });
    return found == items_.end() ? nullptr : &*found;
}

// The cast is harmless because the other overload changes nothing itself; the result is const
// again.
const ConsolidationService::Item *ConsolidationService::find(std::int64_t id) const
{
    return const_cast<ConsolidationService *>(this)->find(id);
}

fake::ScriptedReply ConsolidationService::lines(const Call &) const
{
    Json answer = Json::array();
    // Each line is taken by copy: the count is worked out anew for the answer and is not stored in
    // lines_.
    for (Json line : lines_) {
        line["qtdcontainerlido"] = std::count_if(items_.begin(), items_.end(), [&](const Item &i) {
            return i.line == number(line, "id") && i.subBay == number(line, "idSubVao") && registered(i.record);
        });
        answer.push_back(std::move(line));
    }
    return jsonReply(200, answer);
}

fake::ScriptedReply ConsolidationService::items(const Call &call) const
{
    std::int64_t line = 0;
    std::int64_t subBay = 0;
    if (auto refused = numberParameter(call, "idBooking", line))
        return *refused;
    if (auto refused = numberParameter(call, "idsubvao", subBay))
        return *refused;
    Json answer = Json::array();
    for (const Item &i : items_) {
        if (i.line != line || i.subBay != subBay)
            continue;
        // The list tells which photos are stored, without their bytes.
        Json record = i.record;
        // The key "foto1" at index 0 becomes the flag "temFoto1", 1 when its text is not empty and
        // 0 otherwise.
        for (int n = 0; n < 6; ++n) {
            record["temFoto" + std::to_string(n + 1)] = text(i.record, photoKeys[n]).empty() ? 0 : 1;
            record.erase(photoKeys[n]);
        }
        answer.push_back(std::move(record));
    }
    return jsonReply(200, answer);
}

// Answers an array in both cases: empty, still with status 200, when the id is unknown, else
// holding the one record. Several keys are named differently here than in the stored record, such
// as "lacre", sent as "lacreexportacao".
fake::ScriptedReply ConsolidationService::item(const Call &call) const
{
    std::int64_t id = 0;
    if (auto refused = numberParameter(call, "id", id))
        return *refused;
    const Item *found = find(id);
    if (!found)
        return jsonReply(200, Json::array());
    const Json &r = found->record;
    Json record = {{"id", id},
                   {"container", text(r, "container")},
                   // The full record carries its MGW as a text.
                   {"tara", r.value("tara", Json(0))},
                   {"mgw", r.value("mgw", Json(0)).dump()},
                   {"lacreexportacao", text(r, "lacre")},
                   {"dataestufagem", text(r, "dataestufagem")},
                   {"portafechadaB64", text(r, "foto1")},
                   {"containerfechadoB64", text(r, "foto2")},
                   {"meiacargainicialB64", text(r, "foto3")},
                   {"foto4", text(r, "foto4")},
                   {"foto5", text(r, "foto5")},
                   {"foto6", text(r, "foto6")},
                   {"units", Json::array()}};
    return jsonReply(200, Json::array({record}));
}

// Handles one wizard step for one item. A body with neither a step nor an item goes to
// consolidate() instead. Step 1 may add the item; the other steps need one that exists.
fake::ScriptedReply ConsolidationService::confirm(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    const std::int64_t step = number(*body, "etapa");
    if (!body->contains("etapa") && !body->contains("idBookingItem"))
        return consolidate(*body);
    Item *target = find(number(*body, "idBookingItem"));
    // The new item gets its line, sub-bay and id here, while the container, tare and MGW are
    // filled in by case 1 below, just as for an item already there.
    if (step == 1 && !target) {
        items_.push_back(Item{.line = number(*body, "idBooking"),
                              .subBay = number(*body, "idSubVao"),
                              .record = {{"id", nextId_++}, {"lacre", ""}, {"estufagemAprovada", 0}}});
        for (const char *key : photoKeys)
            items_.back().record[key] = "";
        // Taken after the push_back, which may have moved the items.
        target = &items_.back();
    }
    if (!target)
        return textReply(400, "BookingItem não encontrado");
    Json &r = target->record;
    const Json photos = body->value("fotos", Json::array());
    // The first entry of "fotos" is the one read; an empty list becomes an empty object, so the
    // photo steps then find nothing to store.
    const Json sent = photos.empty() ? Json::object() : photos.at(0);
    switch (step) {
    case 1:
        r["container"] = text(*body, "numeroContainer");
        r["tara"] = body->value("tara", Json(0));
        r["mgw"] = body->value("mgw", Json(0));
        break;
    case 2:
    case 4:
        // Step 2 covers the indexes 0 to 2 ("foto1" to "foto3") and step 4 the indexes 3 and 4
        // ("foto4" and "foto5"). An empty text leaves the stored photo in place.
        for (int n = step == 2 ? 0 : 3; n < (step == 2 ? 3 : 5); ++n) {
            if (!text(sent, photoKeys[n]).empty())
                r[photoKeys[n]] = text(sent, photoKeys[n]);
        }
        break;
    case 3:
        r["dataestufagem"] = text(*body, "dataEstufagem");
        break;
    case 5:
        r["lacre"] = text(*body, "seloExportacao");
        break;
    default:
        return textReply(400, "Etapa inválida");
    }
    return textReply(200, "OK");
}

fake::ScriptedReply ConsolidationService::consolidate(const Json &body)
{
    // A container consolidated in one step, without photos: a new item of the line.
    const std::string container = text(body, "numeroContainer");
    // Both refusals come before the new item is built, so a refused call uses up no id and leaves
    // the list as it was.
    if (container.empty())
        return textReply(400, "Número do contêiner obrigatório");
    // Looks through the items of all lines, so a container can be consolidated this way once in
    // the whole plan.
    const bool known = std::any_of(items_.begin(), items_.end(),
                                   [&](const Item &i) { return text(i.record, "container") == container; });
    if (known)
        return textReply(400, "Contêiner " + container + " já consolidado");
    Item item{.line = number(body, "idBooking"),
              .subBay = number(body, "idSubVao"),
              .record = {{"id", nextId_++},
                         {"container", container},
                         {"tara", body.value("tara", Json(0))},
                         {"mgw", body.value("mgw", Json(0))},
                         {"lacre", text(body, "seloExportacao")},
                         {"dataestufagem", ""},
                         {"estufagemAprovada", 0}}};
    // Gives the item the same photo keys as a seeded one, so items() reports six flags of 0 for
    // it.
    for (const char *key : photoKeys)
        item.record[key] = "";
    items_.push_back(std::move(item));
    return textReply(200, "OK");
}

fake::ScriptedReply ConsolidationService::approve(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    Item *target = find(number(*body, "idBookingItem"));
    // An item without a container is refused with the same text as an unknown one.
    if (!target || !registered(target->record))
        return textReply(400, "BookingItem não encontrado");
    target->record["estufagemAprovada"] = 1;
    // The photos taken at the approval replace the stored ones; an empty text keeps what was there.
    const Json photos = body->value("fotos", Json::array());
    if (!photos.empty()) {
        // Unlike a wizard step, the approval may replace any of the six photos.
        for (const char *key : photoKeys) {
            if (!text(photos.at(0), key).empty())
                target->record[key] = text(photos.at(0), key);
        }
    }
    // The success answer is a bare JSON true, where confirm() answers with the text "OK".
    return jsonReply(200, true);
}

} // namespace dromik::sandbox
