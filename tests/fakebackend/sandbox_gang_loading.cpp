/*
 * Lists gangs and their unfinished tasks, and passes a gang's loading on to the sub-bay loading.
 * No task is ever marked done here: each lookup asks the sequence service which items are loaded,
 * so progress made elsewhere shows at once.
 */
#include "sandbox_gang_loading.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <stdexcept>

namespace dromik::sandbox {

GangLoadingService::GangLoadingService(const Seed &seed, const SequenceLoadingService &sequences,
                                       SubBayLoadingService &subBays)
    : sequences_(sequences)
    , subBays_(subBays)
{
    gangs_ = seed.gangLoading.value("ternos", Json::array());
    for (Json record : seed.gangLoading.value("tarefas", Json::array())) {
        Task task;
        // "itens": the task's sequences, its own first; the key is the sandbox's, not the service's.
        task.itens = record.value("itens", std::vector<std::int64_t>{number(record, "iditemembarque")});
        record.erase("itens");
        // Only an explicit empty "itens" gets here, as a missing one falls back to the task's own
        // iditemembarque. Such a task would have nothing pending and never be listed.
        if (task.itens.empty())
            throw std::runtime_error("invalid seed: gang loading: a task without sequences");
        task.record = std::move(record);
        tasks_.push_back(std::move(task));
    }
}

fake::ScriptedReply GangLoadingService::gangs(const Call &) const
{
    return jsonReply(200, gangs_);
}

fake::ScriptedReply GangLoadingService::activeTasks(const Call &call) const
{
    std::int64_t idTerno = 0;
    if (auto refusal = numberParameter(call, "idTerno", idTerno))
        return *refusal;
    Json list = Json::array();
    for (const Task &task : tasks_) {
        // One unloaded sequence is enough: with 11 loaded and its partner 12 not, the task stays
        // listed until 12 is loaded too.
        const bool pendente = std::any_of(task.itens.begin(), task.itens.end(),
                                          [this](std::int64_t id) { return !sequences_.itemLoaded(id); });
        if (number(task.record, "idterno") == idTerno && pendente)
            list.push_back(task.record);
    }
    return jsonReply(200, list);
}

fake::ScriptedReply GangLoadingService::loadByBay(const Call &call)
{
    const std::optional<Json> body = call.object();
    if (!body)
        return badBody();
    // A key sent as null counts as missing.
    if (!body->contains("idterno") || !body->contains("idtarefaterno") || body->at("idterno").is_null()
        || body->at("idtarefaterno").is_null())
        return textReply(400, "Terno e tarefa obrigatórios");
    return subBays_.loadByBay(call);
}

} // namespace dromik::sandbox
