/*
 * Simulates stuffing containers for bookings, with the containers' units and photos held in
 * memory. The constructor splits each seeded booking into a booking record and separate containers
 * tied to it by name and by "idbooking". Requests then reach a container either by its item id or
 * by the pair of booking and container ids, which are different keys. stuff() and savePhotos()
 * replace what the container held and unstuff() empties its units, while the lookups build their
 * answers from the current content. validate() only advises: it reserves nothing, and stuff() does
 * not depend on an earlier call to it.
 */
#include "sandbox_stuffing.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace dromik::sandbox {

namespace {

// Reads a map of codes to refusal texts; without the key it is empty and nothing is refused on its
// account. A value that is not text makes the constructor throw.
std::map<std::string, std::string> texts(const Json &section, const char *key)
{
    std::map<std::string, std::string> out;
    // Held: items() only refers to the object.
    const Json texts = section.value(key, Json::object());
    for (const auto &entry : texts.items())
        out[entry.key()] = entry.value().get<std::string>();
    return out;
}

// The keys each photo slot is read under, in the order the client tries them; the last is the one written
// for slots 4 to 6, the only one for slots 1 to 3.
const std::vector<std::vector<std::string>> photoKeys{
    {"portafechadaB64"},
    {"containerfechadoB64"},
    {"meiacargainicialB64"},
    {"fotO4B64", "fotO4", "fot04B64", "fot04", "foto4B64", "foto4"},
    {"fotO5B64", "fotO5", "fot05B64", "fot05", "foto5B64", "foto5"},
    {"fotO6B64", "fotO6", "fot06B64", "fot06", "foto6B64", "foto6"},
};

// The slot a key of the seed's "fotos" names.
int photoSlot(const std::string &key)
{
    // Slots are counted from 0 in the code, so "fotO5B64" is found in the fifth row and gives 4.
    for (size_t slot = 0; slot < photoKeys.size(); ++slot) {
        if (std::find(photoKeys[slot].begin(), photoKeys[slot].end(), key) != photoKeys[slot].end())
            return int(slot);
    }
    throw std::runtime_error("sandbox seed: stuffing: \"" + key + "\" is no photo key");
}

// Indexed by the same slot number as photoKeys, so the order here must match the rows there.
// Otherwise a saved photo would replace a different slot than the seeded one it stands for.
const std::vector<std::string> writtenKeys{
    "portafechadaB64", "containerfechadoB64", "meiacargainicialB64", "foto4B64", "foto5B64", "foto6B64"};

} // namespace

StuffingService::StuffingService(const Seed &seed)
    : refused_(texts(seed.stuffing, "recusadas"))
    , refusedByN4_(texts(seed.stuffing, "recusadasN4"))
{
    for (const Json &entry : seed.stuffing.value("bookings", Json::array())) {
        if (!entry.contains("booking") || !entry.at("booking").is_string())
            throw std::runtime_error("sandbox seed: stuffing: a booking needs its \"booking\" name");
        // The booking is stored without its containers, which would otherwise be sent along by
        // bookings().
        Json booking = entry;
        booking.erase("containers");
        for (const Json &c : entry.value("containers", Json::array())) {
            // Both ids are needed because item() searches by "id" and container() by
            // "idcontainer". An id of 0 counts as missing.
            if (number(c, "id") == 0 || number(c, "idcontainer") == 0)
                throw std::runtime_error("sandbox seed: stuffing: a container needs its \"id\" and \"idcontainer\"");
            Container container{.booking = entry.at("booking").get<std::string>(), .item = c, .units = {}};
            // Units, photos and the photo refusal move to fields of their own and are erased from
            // the item, since containers() sends the item as it stands.
            container.item.erase("units");
            const Json photos = c.value("fotos", Json::object()); // held: items() only refers to it
            // The key is kept beside the photo so that photos() can send it back under the name
            // the seed used. Two keys of the same slot leave just the later one.
            for (const auto &photo : photos.items())
                container.photos[photoSlot(photo.key())] = {photo.key(), photo.value().get<std::string>()};
            container.item.erase("fotos");
            container.photoRefusal = c.value("recusaFotos", std::string());
            container.item.erase("recusaFotos");
            // Ties the container to its booking by id; container() and validate() compare against
            // this value.
            container.item["idbooking"] = number(entry, "id");
            for (const Json &code : c.value("units", Json::array()))
                container.units.push_back(code.get<std::string>());
            containers_.push_back(std::move(container));
        }
        bookings_.push_back(std::move(booking));
    }
}

StuffingService::Container *StuffingService::item(std::int64_t id)
{
    // Reuses the const search. Casting the const away is valid because this overload runs on a
    // non-const object, so the container itself is not const.
    return const_cast<Container *>(std::as_const(*this).item(id));
}

StuffingService::Container *StuffingService::container(std::int64_t idBooking, std::int64_t idContainer)
{
    // Both ids have to match, so a container id found under another booking is not accepted.
    const auto found = std::find_if(containers_.begin(), containers_.end(), [&](const Container &c) {
        return number(c.item, "idbooking") == idBooking && number(c.item, "idcontainer") == idContainer;
    });
    return found == containers_.end() ? nullptr : &*found;
}

const StuffingService::Container *StuffingService::item(std::int64_t id) const
{
    const auto found = std::find_if(containers_.begin(), containers_.end(),
                                    [id](const Container &c) { return number(c.item, "id") == id; });
    return found == containers_.end() ? nullptr : &*found;
}

fake::ScriptedReply StuffingService::bookings(const Call &) const
{
    Json answer = Json::array();
    for (const Json &booking : bookings_) {
        Json record = booking;
        // The id is left out of the booking list, though each container still carries it as
        // "idbooking".
        record.erase("id");
        answer.push_back(std::move(record));
    }
    return jsonReply(200, answer);
}

fake::ScriptedReply StuffingService::containers(const Call &call) const
{
    const std::string booking = call.query("nomebooking").value_or("");
    Json answer = Json::array();
    for (const Container &c : containers_) {
        if (c.booking != booking)
            continue;
        Json record = c.item;
        // Counted at the time of the request, so it follows stuff() and unstuff() and overrides a
        // figure given in the seed.
        record["quantidadeunit"] = static_cast<std::int64_t>(c.units.size());
        answer.push_back(std::move(record));
    }
    return jsonReply(200, answer);
}

fake::ScriptedReply StuffingService::units(const Call &call) const
{
    std::int64_t id = 0;
    if (const auto refusal = numberParameter(call, "idBookingItem", id))
        return *refusal;
    Json answer = Json::array();
    // An unknown item answers an empty list with status 200, the same as a container without
    // units.
    if (const Container *c = item(id))
        for (const std::string &code : c->units)
            answer.push_back(Json{{"codigobarra", code}});
    return jsonReply(200, answer);
}

fake::ScriptedReply StuffingService::validate(const Call &call) const
{
    std::int64_t idBooking = 0;
    std::int64_t idItem = 0;
    if (const auto refusal = numberParameter(call, "idBooking", idBooking))
        return *refusal;
    if (const auto refusal = numberParameter(call, "idBookingItem", idItem))
        return *refusal;
    const std::string code = call.query("codigobarra").value_or("");
    if (code.empty())
        return missingParameter("codigobarra");
    // A code the seed refuses gets its own text before the container is looked at, even if the
    // item does not exist.
    if (const auto found = refused_.find(code); found != refused_.end())
        return textReply(400, found->second);
    for (const Container &c : containers_) {
        // The container being stuffed is skipped, so a unit already in it validates again with
        // "OK". A unit standing in a different container is refused with that container's name.
        if (number(c.item, "id") != idItem && std::find(c.units.begin(), c.units.end(), code) != c.units.end())
            return textReply(400, "Unit já estufada no container " + c.item.value("container", std::string()));
    }
    const Container *c = item(idItem);
    // The item must exist and belong to the booking named in the request, so a mismatched pair is
    // refused like an unknown item.
    if (!c || number(c->item, "idbooking") != idBooking)
        return textReply(400, "Item do booking não encontrado");
    return textReply(200, "OK");
}

fake::ScriptedReply StuffingService::stuff(const Call &call)
{
    if (call.query("usuario").value_or("").empty())
        return missingParameter("usuario");
    const std::optional<Json> body = call.object();
    if (!body || !body->contains("unitsCodigoBarra") || !body->at("unitsCodigoBarra").is_array())
        return badBody();
    // Looked up by booking and container id, where validate() uses the item id.
    Container *c = container(number(*body, "idBooking"), number(*body, "idContainer"));
    if (!c)
        return textReply(400, "Container não encontrado no booking");
    // The codes are gathered apart from the container, so a refusal halfway through the list
    // leaves its old units in place.
    std::vector<std::string> codes;
    for (const Json &code : body->at("unitsCodigoBarra")) {
        if (const auto found = refusedByN4_.find(code.get<std::string>()); found != refusedByN4_.end())
            return textReply(400, "N4 Response: " + found->second);
        codes.push_back(code.get<std::string>());
    }
    // The list sent is the full new content, not an addition: a container with 3 units that
    // receives a list of 2 ends up with 2.
    c->units = std::move(codes);
    // Stored in the item, so the next containers() answer shows both values. The seal arrives as
    // "lacreExportacao" but is kept in lower case.
    c->item["retiradavazio"] = number(*body, "retiradavazio");
    c->item["lacreexportacao"] = body->value("lacreExportacao", std::string());
    return textReply(200, "OK");
}

fake::ScriptedReply StuffingService::unstuff(const Call &call)
{
    std::int64_t idBooking = 0;
    std::int64_t idContainer = 0;
    if (const auto refusal = numberParameter(call, "idBooking", idBooking))
        return *refusal;
    if (const auto refusal = numberParameter(call, "idContainer", idContainer))
        return *refusal;
    if (call.query("usuario").value_or("").empty())
        return missingParameter("usuario");
    Container *c = container(idBooking, idContainer);
    if (!c)
        return textReply(400, "Container não encontrado no booking");
    // Only the units go; the photos and the item's other fields stay.
    c->units.clear();
    return textReply(200, "OK");
}

fake::ScriptedReply StuffingService::photos(const Call &call) const
{
    std::int64_t id = 0;
    if (const auto refusal = numberParameter(call, "idbookingItem", id))
        return *refusal;
    const Container *c = item(id);
    if (!c)
        return jsonReply(200, Json::array());
    Json record = Json::object();
    record["idbookingitem"] = id;
    // Each photo is sent under the key it was stored with: the seed's spelling at first, the
    // written one after savePhotos(). Empty slots have no key in the answer.
    for (const auto &[slot, photo] : c->photos)
        record[photo.first] = photo.second;
    return jsonReply(200, Json::array({record}));
}

fake::ScriptedReply StuffingService::savePhotos(const Call &call)
{
    std::int64_t id = 0;
    if (const auto refusal = numberParameter(call, "idbookingitem", id))
        return *refusal;
    const std::optional<Json> body = call.object();
    if (!body || body->value("userupd", std::string()).empty())
        return badBody();
    Container *c = item(id);
    if (!c)
        return textReply(400, "Item do booking não encontrado");
    // Lets the seed make saving fail for one container, with a text of its choice and the old
    // photos kept.
    if (!c->photoRefusal.empty())
        return textReply(400, c->photoRefusal);
    // The request describes all six slots at once. A slot whose key is missing, empty or not text
    // is cleared, so a body with just "foto4B64" leaves a single photo, in slot 3, and removes the
    // others.
    for (size_t slot = 0; slot < writtenKeys.size(); ++slot) {
        const Json &text = body->value(writtenKeys[slot], Json());
        if (text.is_string() && !text.get_ref<const std::string &>().empty())
            c->photos[int(slot)] = {writtenKeys[slot], text.get<std::string>()};
        else
            c->photos.erase(int(slot));
    }
    // Success is an empty body here, where the other changing calls answer "OK".
    return textReply(200, "");
}

} // namespace dromik::sandbox
