// Vehicle unit receiving in the sandbox: the transport modes, the schedule of a vehicle, and the times of a
// trip's discharge that the vehicle form records and that the trip's invoices then show.
#include "sandbox_codec.h"
#include "sandbox_receiving.h"
#include "sandbox_token.h"

#include <chrono>

namespace dromik::sandbox {

namespace {

// An absent parameter and a text that decimalInteger does not accept both come back empty, so the
// callers answer both with the same refusal.
std::optional<std::int64_t> integerParameter(const Call &call, std::string_view key)
{
    const std::optional<std::string> text = call.query(key);
    return text ? decimalInteger(*text) : std::nullopt;
}

// The body of a discharge write: an array of one object.
std::optional<Json> discharge(const Call &call)
{
    // Parsing with exceptions off turns malformed text into a discarded value, which is not an
    // array and so falls to the check below.
    const Json body = Json::parse(call.request.body, nullptr, false);
    if (!body.is_array() || body.size() != 1 || !body.at(0).is_object() || !body.at(0).contains("idviagem")
        || !body.at(0).at("idviagem").is_number_integer())
        return std::nullopt;
    return body.at(0);
}

// Absent, null and non-text values all read as "". The open-discharge test in postDescarga relies
// on it: a "dtfim" of null counts as no end yet.
std::string textIn(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

// Ids 3 and 4 differ in name by letter case alone, so it takes the id to tell them apart. Id 2 is
// the mode that scheduleByParams looks for.
fake::ScriptedReply ReceivingService::modais(const Call &) const
{
    return jsonReply(200,
                     Json::array({{{"id", 1}, {"descricao", "FERROVIARIO"}},
                                  {{"id", 2}, {"descricao", "RODOVIARIO"}},
                                  {{"id", 3}, {"descricao", "MARITIMO"}},
                                  {{"id", 4}, {"descricao", "Maritimo"}}}));
}

// A scheduled vehicle's appointment: the sandbox books every vehicle for the time it came through the gate.
fake::ScriptedReply ReceivingService::scheduleByParams(const Call &call) const
{
    const std::optional<std::string> placa = call.query("placa");
    const std::optional<std::string> documento = call.query("documento");
    // When both are missing, the refusal names "placa".
    if (!placa || !documento)
        return missingParameter(!placa ? "placa" : "documento");
    Json list = Json::array();
    for (const SeedInvoice &candidate : invoices_) {
        const Json &nf = candidate.nfxml;
        // Road invoices alone (mode 2) have an appointment. The document must equal the invoice's
        // "danfe" in full, while the plate may match either of its two plate fields.
        if (nf.value("idmodal", std::int64_t{0}) != 2 || nf.value("danfe", "") != *documento
            || (nf.value("placacavalo", "") != *placa && nf.value("placavagao", "") != *placa))
            continue;
        // "placaveiculo" repeats the plate asked for, whichever field matched. When nothing
        // matches, the reply is an empty list with status 200, not a refusal.
        list.push_back({{"id", candidate.id},
                        {"placaveiculo", *placa},
                        {"documento", *documento},
                        {"datahoraagenda", nf.value("dtentradaportaria", "")}});
    }
    return jsonReply(200, list);
}

fake::ScriptedReply ReceivingService::preDescarga(const Call &call)
{
    const std::optional<std::int64_t> viagem = integerParameter(call, "idviagem");
    const std::optional<std::string> quando = call.query("predescarga");
    if (!viagem || !quando || quando->empty())
        return textReply(400, "Parâmetros idviagem e predescarga obrigatórios");
    // Creates the trip's entry when it is the first thing recorded, and overwrites an earlier time
    // on a repeat. Such an entry has no discharge yet, which is why the methods below test for an
    // empty list as well as for an unknown trip.
    trips_[*viagem].predescarga = *quando;
    return textReply(200, "OK");
}

// Starts a discharge. A trip has at most one open at a time, and it is the last of its list: a new
// one is refused until updDescarga has given that one an end.
fake::ScriptedReply ReceivingService::postDescarga(const Call &call)
{
    const std::optional<Json> body = discharge(call);
    if (!body || textIn(*body, "dtinicio").empty())
        return badBody();
    // The entry is created before the id below is computed, so a new trip already counts in
    // trips_.size().
    TripTimes &trip = trips_[body->at("idviagem").get<std::int64_t>()];
    if (!trip.descargas.empty() && textIn(trip.descargas.back(), "dtfim").empty())
        return textReply(400, "Descarga já iniciada");
    // The first discharge of the first trip gets 1 * 100 + 0 + 1 = 101, its second 102 if no other
    // trip came between. Two trips can get equal ids, so an id has meaning together with its
    // "idviagem", and updDescarga looks the trip up first.
    trip.descargas.push_back({{"id", std::int64_t(trips_.size() * 100 + trip.descargas.size() + 1)},
                              {"idviagem", body->at("idviagem")},
                              {"dtinicio", textIn(*body, "dtinicio")},
                              {"dtfim", nullptr},
                              {"usuario", textIn(*body, "usuario")}});
    return textReply(200, "OK");
}

// The last discharge started, open or ended. A trip that has just a "predescarga" is answered 404,
// like an unknown one.
fake::ScriptedReply ReceivingService::recentDescarga(const Call &call) const
{
    const std::optional<std::int64_t> viagem = integerParameter(call, "idViagem");
    if (!viagem)
        return missingParameter("idViagem");
    const auto trip = trips_.find(*viagem);
    if (trip == trips_.end() || trip->second.descargas.empty())
        return textReply(404, "Nenhuma descarga da viagem");
    return jsonReply(200, trip->second.descargas.back());
}

// Ends the trip's last discharge, and that one alone: the body must carry its id. A missing id
// reads as null, which equals no stored number and is refused. Ending it a second time replaces
// the end.
fake::ScriptedReply ReceivingService::updDescarga(const Call &call)
{
    const std::optional<Json> body = discharge(call);
    if (!body || textIn(*body, "dtfim").empty())
        return badBody();
    const auto trip = trips_.find(body->at("idviagem").get<std::int64_t>());
    if (trip == trips_.end() || trip->second.descargas.empty()
        || trip->second.descargas.back().at("id") != body->value("id", Json()))
        return textReply(400, "Descarga não encontrada");
    trip->second.descargas.back()["dtfim"] = textIn(*body, "dtfim");
    return textReply(200, "OK");
}

// Overlays the recorded times on an invoice's record. A trip without an entry, or a field with
// nothing recorded, keeps what the record had; but once a discharge has started, both its fields
// are written, with "dtfimdescarga" as "" while it is open.
void ReceivingService::withTripTimes(Json &record) const
{
    const auto trip = trips_.find(record.value("idviagem", std::int64_t{0}));
    if (trip == trips_.end())
        return;
    if (!trip->second.predescarga.empty())
        record["predescarga"] = trip->second.predescarga;
    if (!trip->second.descargas.empty()) {
        const Json &recent = trip->second.descargas.back();
        record["dtiniciodescarga"] = textIn(recent, "dtinicio");
        record["dtfimdescarga"] = textIn(recent, "dtfim");
    }
}

} // namespace dromik::sandbox
