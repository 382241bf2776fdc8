/*
 * Answers the multi-berth tally from JSON records held in memory. A write passes its body to
 * fromBody or berthingFromBody, which either builds the complete record to store or sets a refusal
 * text and returns nothing, so a refused request leaves the stored data unchanged. Creating then
 * appends the record, while updating overwrites the one found by its id. Both builders check the
 * ids in the body against trips, people, crews and wagons that no method here changes. The
 * berthings are also what decides, through holdsInvoice, whether a wagon is taken.
 */
#include "sandbox_tally_multiencoste.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace dromik::sandbox {

// Trips and wagons are this service's own copies of the "tally" section, so what TallyService
// later changes in its trips is not seen here.
TallyMultiencosteService::TallyMultiencosteService(const Seed &seed)
    : positionings_(seedRecords(seed.tallyMultiencoste, "posicionamentos", "idviagem", "tallyMultiencoste"))
    , responsibles_(seedRecords(seed.tallyMultiencoste, "responsaveis", "id", "tallyMultiencoste"))
    , trips_(seedRecords(seed.tally, "viagens", "id", "tally"))
    , teams_(seedRecords(seed.labour, "equipes", "id", "maoDeObra"))
    , berthings_(seedRecords(seed.tallyMultiencoste, "encostes", "idviagem", "tallyMultiencoste"))
    , wagons_(seedRecords(seed.tally, "vagoes", "id", "tally"))
{ }

fake::ScriptedReply TallyMultiencosteService::positioningOfTrip(const Call &call) const
{
    // The parameter is spelled "idViagem" here, but "idviagem" in berthingsOfTrip and in the
    // records.
    std::int64_t trip = 0;
    if (const auto refusal = numberParameter(call, "idViagem", trip))
        return *refusal;
    const auto found = std::find_if(positionings_.begin(), positionings_.end(),
                                    [trip](const Json &p) { return number(p, "idviagem") == trip; });
    // The service answers a trip without a positioning with an empty body.
    if (found == positionings_.end())
        return {204, "", "", {}, false};
    return jsonReply(200, *found);
}

// Turns the flat body into the nested form the lookup sends. `refusal` is set only when nothing is
// returned.
std::optional<Json> TallyMultiencosteService::fromBody(const Json &body, std::string &refusal) const
{
    const std::int64_t trip = number(body, "idviagem");
    if (!withId(trips_, trip)) {
        refusal = "Viagem não encontrada";
        return std::nullopt;
    }
    // Both are pointers into this service's vectors and null when the id is unknown, so they are
    // checked together before they are read.
    const Json *person = withId(responsibles_, number(body, "idresponsavel"));
    const Json *team = withId(teams_, number(body, "idequipe"));
    if (!person || !team || text(body, "dtposicionamento").empty()) {
        refusal = "corpo inválido";
        return std::nullopt;
    }
    // The person's "responsavel" and the crew's "nome" both become "descricao", and "qtdmaq16t"
    // and "qtdmaq09t" change their spelling on the way in. Optional fields that were not sent are
    // stored as null. The "id" is the body's, which an update needs and addPositioning replaces.
    Json stored = {
        {"id", number(body, "id")},
        {"idviagem", trip},
        {"responsavel", {{"id", number(*person, "id")}, {"descricao", text(*person, "responsavel")}}},
        {"equipe", {{"id", number(*team, "id")}, {"descricao", text(*team, "nome")}}},
        {"qtdauxiliar", body.value("qtdauxiliar", Json())},
        {"qtdmaQ16T", body.value("qtdmaq16t", Json())},
        {"qtdmaQ09T", body.value("qtdmaq09t", Json())},
        {"vistoriador", body.value("vistoriador", Json())},
        {"usuario", body.value("usuario", Json())},
        {"dtposicionamento", text(body, "dtposicionamento")},
    };
    return stored;
}

fake::ScriptedReply TallyMultiencosteService::addPositioning(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    std::string refusal;
    std::optional<Json> positioning = fromBody(*body, refusal);
    if (!positioning)
        return textReply(400, refusal);
    // A second positioning for the trip is refused here, with a JSON "detalhe" instead of plain
    // text. Only after this check is the body's id replaced by the next free one.
    const std::int64_t trip = number(*positioning, "idviagem");
    if (std::any_of(positionings_.begin(), positionings_.end(),
                    [trip](const Json &p) { return number(p, "idviagem") == trip; }))
        return jsonReply(400, {{"detalhe", "Viagem já possui posicionamento"}});
    (*positioning)["id"] = nextId(positionings_);
    positionings_.push_back(*positioning);
    return textReply(200, "OK");
}

fake::ScriptedReply TallyMultiencosteService::updatePositioning(const Call &call)
{
    const std::optional<Json> body = call.object();
    // The id is required because it both finds the stored positioning and becomes the id of its
    // replacement.
    if (!body || !body->contains("id"))
        return badBody();
    const auto found = std::find_if(positionings_.begin(), positionings_.end(),
                                    [id = number(*body, "id")](const Json &p) { return number(p, "id") == id; });
    if (found == positionings_.end())
        return jsonReply(400, {{"detalhe", "Posicionamento não encontrado"}});
    std::string refusal;
    // The record is rebuilt from the body alone, so an optional field left out becomes null
    // instead of keeping its old value. fromBody is const and leaves positionings_ untouched,
    // which keeps `found` valid for the assignment.
    const std::optional<Json> positioning = fromBody(*body, refusal);
    if (!positioning)
        return textReply(400, refusal);
    *found = *positioning;
    return textReply(200, "OK");
}

fake::ScriptedReply TallyMultiencosteService::responsibles(const Call &call) const
{
    std::int64_t type = 0;
    if (const auto refusal = numberParameter(call, "idtiporesponsavel", type))
        return *refusal;
    Json list = Json::array();
    for (const Json &person : responsibles_) {
        if (number(person, "idtiporesponsavel") == type)
            list.push_back(person);
    }
    return jsonReply(200, list);
}

fake::ScriptedReply TallyMultiencosteService::berthingsOfTrip(const Call &call) const
{
    std::int64_t trip = 0;
    if (const auto refusal = numberParameter(call, "idviagem", trip))
        return *refusal;
    Json list = Json::array();
    for (const Json &berthing : berthings_) {
        // Each berthing here carries its own trip, so none has to be worked out from its wagons as
        // in TallyService.
        if (number(berthing, "idviagem") == trip)
            list.push_back(berthing);
    }
    return jsonReply(200, list);
}

bool TallyMultiencosteService::holdsInvoice(std::int64_t invoice) const
{
    return std::any_of(berthings_.begin(), berthings_.end(), [invoice](const Json &b) {
        const Json wagons = b.value("vagoes", Json::array());
        // Entries that are not objects are skipped before their "idnota" is read.
        return std::any_of(wagons.begin(), wagons.end(),
                           [invoice](const Json &w) { return w.is_object() && number(w, "idnota") == invoice; });
    });
}

// Checks the trip, then the berthing's own fields, then each wagon, and stops at the first
// refusal. For a new berthing `own` is the id it is about to get; for a change it is the id of the
// stored one.
std::optional<Json> TallyMultiencosteService::berthingFromBody(const Json &body, std::int64_t own,
                                                               std::string &refusal) const
{
    const std::int64_t trip = number(body, "idviagem");
    if (!withId(trips_, trip)) {
        refusal = "Viagem não encontrada";
        return std::nullopt;
    }
    const Json wagons = body.value("vagoes", Json());
    // At least one wagon is required, and sequence numbers start at 1. A missing "vagoes" falls
    // back to null and so fails the array test.
    if (!wagons.is_array() || wagons.empty() || text(body, "dtencoste").empty() || number(body, "seqencoste") <= 0) {
        refusal = "corpo inválido";
        return std::nullopt;
    }
    Json stored = Json::array();
    for (const Json &wagon : wagons) {
        // An entry that is not an object is looked up as invoice 0.
        const std::int64_t invoice = wagon.is_object() ? number(wagon, "idnota") : 0;
        const Json *found = withId(wagons_, invoice);
        // An unknown invoice and a wagon of another trip get the same refusal.
        if (!found || number(*found, "idviagem") != trip) {
            refusal = "Vagão " + std::to_string(invoice) + " não pertence à viagem";
            return std::nullopt;
        }
        // The berthing being changed is left out of the search, or it could not keep its own
        // wagons. If berthing 3 holds invoice 31, a change of 3 that sends 31 and 32 passes for
        // 31, while berthing 4 asking for 31 is refused.
        const bool elsewhere = std::any_of(berthings_.begin(), berthings_.end(), [&](const Json &b) {
            if (number(b, "id") == own)
                return false;
            const Json held = b.value("vagoes", Json::array());
            return std::any_of(held.begin(), held.end(),
                               [invoice](const Json &w) { return number(w, "idnota") == invoice; });
        });
        if (elsewhere) {
            refusal = "Vagão " + text(*found, "placavagao") + " já está em outro encoste";
            return std::nullopt;
        }
        // The plate is taken from the wagon record, not from the body, so it always belongs to the
        // invoice.
        stored.push_back({{"placa", found->value("placavagao", Json())}, {"idnota", invoice}});
    }
    // "ultimoencoste" is reduced to a flag: 1 stays 1, and another number, such as 2, becomes 0.
    return Json{
        {"id", own},
        {"idviagem", trip},
        {"dtencoste", text(body, "dtencoste")},
        {"ultimoencoste", number(body, "ultimoencoste") == 1 ? 1 : 0},
        {"seqencoste", number(body, "seqencoste")},
        {"vagoes", stored},
    };
}

fake::ScriptedReply TallyMultiencosteService::addBerthing(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    std::string refusal;
    // The id is taken before the berthing is appended, as it has to be part of the record.
    const std::optional<Json> berthing = berthingFromBody(*body, nextId(berthings_), refusal);
    if (!berthing)
        return textReply(400, refusal);
    berthings_.push_back(*berthing);
    return textReply(200, "OK");
}

fake::ScriptedReply TallyMultiencosteService::updateBerthing(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    const std::int64_t id = number(*body, "id");
    const auto found
        = std::find_if(berthings_.begin(), berthings_.end(), [id](const Json &b) { return number(b, "id") == id; });
    if (found == berthings_.end())
        return textReply(400, "Encoste não encontrado");
    std::string refusal;
    // Passing the berthing's own id lets it keep its wagons. The result replaces the whole record,
    // so a wagon left out of the body is released.
    const std::optional<Json> berthing = berthingFromBody(*body, id, refusal);
    if (!berthing)
        return textReply(400, refusal);
    *found = *berthing;
    return textReply(200, "OK");
}

} // namespace dromik::sandbox
