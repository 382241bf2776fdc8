/*
 * Answers the gate calls from lists loaded from the seed and changed in memory. Two records are
 * kept apart: passages, tied to a schedule by idagendamento and written by the passage calls and
 * gate events, and gate times per invoice, written by the entry and exit registrations. The
 * withGateTimes and withTripGateTimes methods then lay those times over records that are about to
 * be sent, so a registration shows in later lookups without the seed being changed.
 */
#include "sandbox_gate.h"

#include <algorithm>

namespace dromik::sandbox {

namespace {

// The order of the keys decides: with both a wagon and a tractor plate given, the wagon's is the
// one the invoice is known by. Returns "" when no plate is filled in.
std::string firstPlate(const Json &invoice)
{
    for (const char *key : {"placavagao", "placacavalo", "placacarretA1", "placacarretA2"}) {
        if (std::string plate = invoice.value(key, ""); !plate.empty())
            return plate;
    }
    return {};
}

} // namespace

GateService::GateService(const Seed &seed)
{
    // Times already in the seed are kept too, so they count when registerTime checks whether a
    // whole trip has its times.
    for (const SeedInvoice &invoice : seed.invoices) {
        vehicles_[invoice.id] = {invoice.nfxml.value("idviagem", std::int64_t{0}), firstPlate(invoice.nfxml),
                                 invoice.nfxml.value("danfe", ""), invoice.nfxml.value("dtentradaportaria", ""),
                                 invoice.nfxml.value("dtsaidaportaria", "")};
    }
    // These plates decide which schedule lookups are answered here; the invoices come from the
    // gate section, apart from those read into vehicles_.
    for (const Json &invoice : seed.gate.value("invoices", Json::array()))
        plates_.insert(firstPlate(invoice.at("nfxml")));
    for (const Json &schedule : seed.gate.value("agendamentos", Json::array()))
        schedules_.push_back(schedule);
    for (const Json &driver : seed.gate.value("motoristas", Json::array()))
        drivers_.push_back(driver);
    for (const Json &person : seed.gate.value("pessoas", Json::array()))
        people_.push_back(person);
    // Keyed by plate, so a later refusal for the same plate replaces an earlier one. Without
    // "vezes" it refuses once.
    for (const Json &refusal : seed.gate.value("recusas", Json::array()))
        refusals_[refusal.value("placa", "")] = {refusal.value("texto", ""), refusal.value("vezes", 1)};
    for (const Json &gate : seed.breakBulkLoading.value("gates", Json::array()))
        gates_.insert(gate.value("id", std::int64_t{0}));
    // Keeps the next id one past the highest seeded: passages 3 and 7 give 8, and no passages
    // leave it at 1.
    for (const Json &passage : seed.gate.value("passagens", Json::array())) {
        passages_.push_back(passage);
        nextPassage_ = std::max(nextPassage_, passage.value("id", std::int64_t{0}) + 1);
    }
}

std::optional<fake::ScriptedReply> GateService::schedules(const Call &call) const
{
    const std::string placa = call.query("placa").value_or("");
    const std::string documento = call.query("documento").value_or("");
    // An unknown plate gives nullopt, while a known plate with no matching schedule gives an empty
    // list with 200. Callers rely on that difference to know who answers.
    if (!plates_.count(placa))
        return std::nullopt;
    Json list = Json::array();
    for (const Json &schedule : schedules_) {
        if (schedule.value("placaveiculo", "") == placa && schedule.value("documento", "") == documento)
            list.push_back(schedule);
    }
    return jsonReply(200, list);
}

bool GateService::hasSchedule(std::int64_t idviagem) const
{
    // Plate and invoice key must both match one schedule, the same pair the schedule lookup
    // compares; a schedule for the same plate with another invoice doesn't count.
    return std::any_of(vehicles_.begin(), vehicles_.end(), [&](const auto &entry) {
        const Vehicle &vehicle = entry.second;
        return vehicle.idviagem == idviagem && std::any_of(schedules_.begin(), schedules_.end(), [&](const Json &s) {
                   return s.value("placaveiculo", "") == vehicle.placa && s.value("documento", "") == vehicle.danfe;
               });
    });
}

fake::ScriptedReply GateService::breakBulkSchedules(const Call &call) const
{
    return schedules(call).value_or(jsonReply(200, Json::array()));
}

fake::ScriptedReply GateService::personById(const Call &call) const
{
    Json list = Json::array();
    for (const Json &person : people_) {
        if (person.value("id", std::int64_t{0}) == call.id.value_or(0))
            list.push_back(person);
    }
    // The reply is a list even for one person, and an unknown id gives an empty list rather than
    // an error.
    return jsonReply(200, list);
}

fake::ScriptedReply GateService::driverById(const Call &call) const
{
    std::int64_t id = 0;
    if (const auto refusal = numberParameter(call, "id", id))
        return *refusal;
    Json list = Json::array();
    for (const Json &driver : drivers_) {
        if (driver.value("id", std::int64_t{0}) == id)
            list.push_back(driver);
    }
    return jsonReply(200, list);
}

fake::ScriptedReply GateService::passagesOfSchedule(const Call &call) const
{
    std::int64_t schedule = 0;
    if (const auto refusal = numberParameter(call, "agendamentoId", schedule))
        return *refusal;
    Json list = Json::array();
    for (const Json &passage : passages_) {
        if (passage.value("idagendamento", std::int64_t{0}) == schedule)
            list.push_back(passage);
    }
    return jsonReply(200, list);
}

// Parses without exceptions, so malformed text gives nullopt like a list of two records or a
// missing id. Both ids must be integers, but 0 is accepted: [{"id": 0, "idagendamento": 5}]
// passes, and each caller decides what 0 means.
std::optional<Json> GateService::passageIn(const Call &call)
{
    const Json body = Json::parse(call.request.body, nullptr, false);
    if (body.is_discarded() || !body.is_array() || body.size() != 1 || !body.at(0).is_object())
        return std::nullopt;
    const Json &passage = body.at(0);
    if (!passage.value("id", Json()).is_number_integer() || !passage.value("idagendamento", Json()).is_number_integer())
        return std::nullopt;
    return passage;
}

// Stores a new passage under the next id, whatever id the body carries, so a caller can't
// overwrite a stored one this way.
fake::ScriptedReply GateService::addPassage(const Call &call)
{
    std::optional<Json> passage = passageIn(call);
    if (!passage)
        return badBody();
    const std::int64_t schedule = passage->at("idagendamento").get<std::int64_t>();
    // A schedule has at most one passage added here. Schedule 0 is exempt, so passages without a
    // schedule can be added repeatedly.
    const bool twice = schedule != 0 && std::any_of(passages_.begin(), passages_.end(), [&](const Json &p) {
                           return p.value("idagendamento", std::int64_t{0}) == schedule;
                       });
    if (twice)
        return textReply(400, "Agendamento já possui entrada registrada");
    (*passage)["id"] = nextPassage_++;
    passages_.push_back(std::move(*passage));
    return textReply(200, "OK");
}

// Replaces the stored passage as a whole: a key left out of the body is gone afterwards, so the
// caller has to send the full record back.
fake::ScriptedReply GateService::updatePassage(const Call &call)
{
    const std::optional<Json> passage = passageIn(call);
    if (!passage)
        return badBody();
    const std::int64_t id = passage->at("id").get<std::int64_t>();
    const auto stored = std::find_if(passages_.begin(), passages_.end(),
                                     [&](const Json &p) { return p.value("id", std::int64_t{0}) == id; });
    // Id 0 is refused before the iterator is used, and so is an id not found in the list.
    if (id == 0 || stored == passages_.end())
        return textReply(400, "Registro de entrada não encontrado");
    *stored = *passage;
    return textReply(200, "OK");
}

fake::ScriptedReply GateService::registerEntry(const Call &call)
{
    return registerTime(call, true);
}

fake::ScriptedReply GateService::registerExit(const Call &call)
{
    return registerTime(call, false);
}

// Finds the schedule by plate, then its passage by the schedule's id. All checks come before the
// first change, so a refused event leaves the passages as they were.
fake::ScriptedReply GateService::gateEvent(const Call &call)
{
    std::int64_t direction = 0;
    std::int64_t gate = 0;
    if (const auto refusal = numberParameter(call, "gateInOut", direction))
        return *refusal;
    if (const auto refusal = numberParameter(call, "idgeorreferenciamento", gate))
        return *refusal;
    const std::string when = call.query("dataGateInOut").value_or("");
    if (when.empty())
        return missingParameter("dataGateInOut");
    const std::string plate = call.query("placa").value_or("");
    // The first schedule of the plate is taken. An empty plate is ruled out first, or it would
    // match a schedule that has no plate.
    const auto schedule = std::find_if(schedules_.begin(), schedules_.end(), [&](const Json &s) {
        return !plate.empty() && s.value("placaveiculo", "") == plate;
    });
    if (schedule == schedules_.end())
        return textReply(400, "Agendamento não encontrado para a placa");
    if (gate != 0 && !gates_.count(gate))
        return textReply(400, "Gate não encontrado");
    const std::int64_t id = schedule->value("id", std::int64_t{0});
    const auto passage = std::find_if(passages_.begin(), passages_.end(),
                                      [&](const Json &p) { return p.value("idagendamento", std::int64_t{0}) == id; });
    // A gate-in opens the passage and a gate-out later completes the same record. Since the
    // passage stays after the exit, a second gate-in for the schedule is refused even then.
    if (direction == 0) {
        if (passage != passages_.end())
            return textReply(400, "Veículo já possui Gate In");
        passages_.push_back({{"id", nextPassage_++},
                             {"idagendamento", id},
                             {"idgeorreferenciamentogatein", gate},
                             {"idgeorreferenciamentogateout", nullptr},
                             {"idsentido", 1},
                             {"pesoentrada", ""},
                             {"taraentrada", ""},
                             {"pesosaida", ""},
                             {"tarasaida", ""},
                             {"horaentrada", when},
                             {"horasaida", nullptr},
                             {"usuario", "gate"}});
        return textReply(200, "OK");
    }
    if (passage == passages_.end())
        return textReply(400, "Veículo sem Gate In");
    // A text in horasaida marks the passage as closed; null, as the gate-in stores it, means the
    // vehicle is still inside.
    if (passage->value("horasaida", Json()).is_string())
        return textReply(400, "Veículo já possui Gate Out");
    (*passage)["idgeorreferenciamentogateout"] = gate;
    (*passage)["horasaida"] = when;
    return textReply(200, "OK");
}

// Shared by entry and exit, with the flag choosing the parameter and the field written. Parameters
// are checked before the seeded refusals, so a malformed call doesn't use one up.
fake::ScriptedReply GateService::registerTime(const Call &call, bool entry)
{
    const char *key = entry ? "dataEntradaPortaria" : "dataSaidaPortaria";
    const std::string when = call.query(key).value_or("");
    if (when.empty())
        return missingParameter(key);
    std::int64_t trip = 0;
    if (const auto refusal = numberParameter(call, "idViagem", trip))
        return *refusal;
    const std::string plate = call.query("placa").value_or("");
    // Counts down across entries and exits together: with 2 refusals left, the next two calls for
    // the plate fail and the third goes through.
    if (auto refusal = refusals_.find(plate); refusal != refusals_.end() && refusal->second.times > 0) {
        --refusal->second.times;
        return textReply(400, refusal->second.text);
    }
    bool found = false;
    // Goes on after a match, because several invoices can share one trip and plate and all of them
    // take the time.
    for (auto &[id, vehicle] : vehicles_) {
        if (vehicle.idviagem != trip || vehicle.placa != plate)
            continue;
        found = true;
        (entry ? vehicle.entrada : vehicle.saida) = when;
    }
    // The trip takes its time from the call that completes it. With plates A and B on a trip, A at
    // 08:00 leaves the trip without one, and B at 09:00 gives it 09:00.
    const bool wholeTrip = std::all_of(vehicles_.begin(), vehicles_.end(), [&](const auto &v) {
        return v.second.idviagem != trip || !(entry ? v.second.entrada : v.second.saida).empty();
    });
    // The found check matters because all_of is also true for a trip with no invoices, which would
    // otherwise record a time for an unknown trip.
    if (found && wholeTrip)
        (entry ? tripTimes_[trip].first : tripTimes_[trip].second) = when;
    return found ? textReply(200, "OK") : textReply(400, "Placa não encontrada na viagem");
}

// Leaves the invoice alone when its id is unknown, and keeps its own value for a time that is
// still empty here.
void GateService::withGateTimes(Json &invoice) const
{
    const auto vehicle = vehicles_.find(invoice.value("id", std::int64_t{0}));
    if (vehicle == vehicles_.end())
        return;
    if (!vehicle->second.entrada.empty())
        invoice["dtentradaportaria"] = vehicle->second.entrada;
    if (!vehicle->second.saida.empty())
        invoice["dtsaidaportaria"] = vehicle->second.saida;
}

// Only trips completed by a registration have an entry. Entry and exit are filled separately, so a
// trip may get its gate-in while its gate-out is still open.
void GateService::withTripGateTimes(Json &trip) const
{
    const auto times = tripTimes_.find(trip.value("id", std::int64_t{0}));
    if (times == tripTimes_.end())
        return;
    if (!times->second.first.empty())
        trip["dtentradaportaria"] = times->second.first;
    if (!times->second.second.empty())
        trip["dtsaidaportaria"] = times->second.second;
}

} // namespace dromik::sandbox
