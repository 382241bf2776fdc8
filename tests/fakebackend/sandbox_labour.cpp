#include "sandbox_labour.h"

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
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool startsWith(const Json &worker, const char *key, const std::string &prefix)
{
    const Json &value = worker.value(key, Json());
    return value.is_string() && value.get<std::string>().starts_with(prefix);
}

} // namespace

LabourService::LabourService(const Seed &seed)
    : workers_(listOf(seed.labour, "colaboradores"))
    , units_(listOf(seed.labour, "uas"))
    , teams_(listOf(seed.labour, "equipes"))
{ }

fake::ScriptedReply LabourService::workersByReOrCpf(const Call &call) const
{
    const std::optional<std::string> text = call.query("RECPF");
    if (!text)
        return missingParameter("RECPF");
    const std::string wanted = trimmed(*text);
    Json found = Json::array();
    for (const Json &worker : workers_) {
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
        used["id"] = inUse_.size() + 1;
        used["ativo"] = 1;
        used["dtinicio"] = *call.query("horario");
        inUse_.push_back(std::move(used));
        return textReply(200, "OK");
    }
    return textReply(400, "R.E/CPF não encontrado");
}

} // namespace dromik::sandbox
