/*
 * Keeps the sandbox's labour requests in memory, starting from the seed's lists. request() copies
 * a known worker into inUse_ under a fresh request id; update() and remove() find it again by that
 * id, taken from the call. The list of workers in use and the range search read the same inUse_,
 * so they show each change at once. The workers, units, teams and history are not changed after
 * construction.
 */
#include "sandbox_labour.h"

#include <algorithm>
#include <stdexcept>

namespace dromik::sandbox {

namespace {

Json listOf(const Json &section, const char *key)
{
    const Json list = section.value(key, Json::array());
    if (!list.is_array())
        throw std::runtime_error(std::string("sandbox seed: maoDeObra: \"") + key + "\" is not a list");
    return list;
}

std::string trimmed(const std::string &text)
{
    // Spaces are cut, but not tabs. For " 12 " the first kept index is 1 and the last is 2, so two
    // characters remain.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool startsWith(const Json &worker, const char *key, const std::string &prefix)
{
    const Json &value = worker.value(key, Json());
    // A field holding a number does not match, since only texts are compared.
    return value.is_string() && value.get<std::string>().starts_with(prefix);
}

} // namespace

LabourService::LabourService(const Seed &seed)
    : workers_(listOf(seed.labour, "colaboradores"))
    , units_(listOf(seed.labour, "uas"))
    , teams_(listOf(seed.labour, "equipes"))
    , inUse_(listOf(seed.labour, "emUso"))
    , history_(listOf(seed.labour, "historico"))
{
    // The next id is one above the highest in both lists, since the range search mixes them:
    // highest ids 3 and 7 give 8, and empty lists leave it at 1.
    for (const Json *list : {&inUse_, &history_}) {
        for (const Json &request : *list)
            nextId_ = std::max(nextId_, request.value("id", std::int64_t(0)) + 1);
    }
}

fake::ScriptedReply LabourService::workersByReOrCpf(const Call &call) const
{
    const std::optional<std::string> text = call.query("RECPF");
    if (!text)
        return missingParameter("RECPF");
    const std::string wanted = trimmed(*text);
    Json found = Json::array();
    for (const Json &worker : workers_) {
        // Every text starts with the empty prefix, so without this test a blank search would
        // return each worker whose R.E or CPF is a text.
        if (!wanted.empty() && (startsWith(worker, "re", wanted) || startsWith(worker, "cpf", wanted)))
            found.push_back(worker);
    }
    return jsonReply(200, found);
}

fake::ScriptedReply LabourService::units(const Call &) const
{
    return jsonReply(200, units_);
}

fake::ScriptedReply LabourService::teams(const Call &) const
{
    return jsonReply(200, teams_);
}

fake::ScriptedReply LabourService::workersInUse(const Call &) const
{
    return jsonReply(200, inUse_);
}

fake::ScriptedReply LabourService::request(const Call &call)
{
    // Presence alone is checked, so an empty value passes. Of these, only "re" and "horario" are
    // used below.
    for (const char *key : {"re", "useradd", "idua", "idmaodeobra", "idequipe", "horario"}) {
        if (!call.query(key))
            return missingParameter(key);
    }
    const std::string re = *call.query("re");
    for (const Json &worker : inUse_) {
        if (worker.value("re", std::string()) == re)
            return textReply(400, "Colaborador já está em uso");
    }
    for (const Json &worker : workers_) {
        if (worker.value("re", std::string()) != re)
            continue;
        Json used = worker;
        // Replaces any id copied from the worker, as update() and remove() look for the request's
        // id.
        used["id"] = nextId_++;
        used["ativo"] = 1;
        used["dtinicio"] = *call.query("horario");
        inUse_.push_back(std::move(used));
        return textReply(200, "OK");
    }
    return textReply(400, "R.E/CPF não encontrado");
}

Json::iterator LabourService::inUseById(std::int64_t id)
{
    return std::find_if(inUse_.begin(), inUse_.end(),
                        [id](const Json &worker) { return worker.value("id", std::int64_t(0)) == id; });
}

fake::ScriptedReply LabourService::update(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return textReply(400, "Corpo inválido");
    if (!body->contains("startAt") || !body->at("startAt").is_string())
        return missingParameter("startAt");
    // A null end keeps the worker on duty.
    if (!body->contains("endAt") || !(body->at("endAt").is_string() || body->at("endAt").is_null()))
        return missingParameter("endAt");
    // Both dates have been checked by now, so a refusal never leaves one changed and the other
    // not.
    const auto worker = inUseById(call.id.value_or(0));
    if (worker == inUse_.end())
        return textReply(404, "Solicitação não encontrada");
    (*worker)["dtinicio"] = body->at("startAt");
    (*worker)["dtfim"] = body->at("endAt");
    return textReply(200, "OK");
}

fake::ScriptedReply LabourService::remove(const Call &call)
{
    const auto worker = inUseById(call.id.value_or(0));
    if (worker == inUse_.end())
        return textReply(404, "Solicitação não encontrada");
    // The request is dropped, not moved to history_, so byRange() no longer finds it.
    inUse_.erase(worker);
    return textReply(200, "OK");
}

fake::ScriptedReply LabourService::byRange(const Call &call) const
{
    const std::optional<std::string> first = call.query("dtInicial");
    if (!first)
        return missingParameter("dtInicial");
    const std::optional<std::string> last = call.query("dtFinal");
    if (!last)
        return missingParameter("dtFinal");
    // Days as yyyy-MM-dd compare as texts.
    Json found = Json::array();
    for (const Json *list : {&history_, &inUse_}) {
        for (const Json &request : *list) {
            // The first ten characters leave out a time of day: "2024-05-03T08:00" gives
            // "2024-05-03", so a start late on the last day still counts.
            const std::string day = request.value("dtinicio", std::string()).substr(0, 10);
            if (day >= *first && day <= *last)
                found.push_back(request);
        }
    }
    return jsonReply(200, found);
}

} // namespace dromik::sandbox
