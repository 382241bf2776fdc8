#include "sandbox_tally_stoppages.h"

#include "sandbox_fields.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace dromik::sandbox {

namespace {

std::vector<Json> entries(const Json &section, const char *key)
{
    std::vector<Json> out;
    for (const Json &entry : section.value(key, Json::array())) {
        if (number(entry, "id") == 0)
            throw std::runtime_error(std::string("sandbox seed: tallyParalisacoes: every entry of \"") + key
                                     + "\" needs its \"id\"");
        out.push_back(entry);
    }
    return out;
}

} // namespace

TallyStoppageService::TallyStoppageService(const Seed &seed)
    : reasons_(entries(seed.tallyParalisacoes, "motivos"))
    , stoppages_(entries(seed.tallyParalisacoes, "paralisacoes"))
{ }

fake::ScriptedReply TallyStoppageService::reasons(const Call &) const
{
    return jsonReply(200, Json(reasons_));
}

fake::ScriptedReply TallyStoppageService::latestStoppage(const Call &call) const
{
    std::int64_t trip = 0;
    if (const auto refusal = numberParameter(call, "idViagem", trip))
        return *refusal;
    const auto latest = std::find_if(stoppages_.rbegin(), stoppages_.rend(),
                                     [trip](const Json &s) { return number(s, "idviagem") == trip; });
    if (latest == stoppages_.rend())
        return textReply(404, "Paralisação não encontrada");
    return jsonReply(200, *latest);
}

fake::ScriptedReply TallyStoppageService::startStoppage(const Call &call)
{
    const std::optional<Json> start = call.soleRecord();
    if (!start || text(*start, "dtinicio").empty())
        return badBody();
    const std::int64_t trip = number(*start, "idviagem");
    const bool open = std::any_of(stoppages_.begin(), stoppages_.end(), [trip](const Json &s) {
        return number(s, "idviagem") == trip && text(s, "dtfim").empty();
    });
    if (open)
        return textReply(400, "Já existe uma paralisação em aberto");
    const auto reason = std::find_if(reasons_.begin(), reasons_.end(), [&start](const Json &r) {
        return number(r, "id") == number(*start, "idmotivoparalisacao");
    });
    if (reason == reasons_.end())
        return textReply(400, "Motivo não encontrado");
    std::int64_t id = 0;
    for (const Json &s : stoppages_)
        id = std::max(id, number(s, "id"));
    stoppages_.push_back({{"id", id + 1},
                          {"idviagem", trip},
                          {"idmotivoparalisacao", number(*start, "idmotivoparalisacao")},
                          {"descricaomotivoparalisacao", text(*reason, "descricao")},
                          {"dtinicio", text(*start, "dtinicio")},
                          {"dtfim", ""},
                          {"usuario", text(*start, "usuario")},
                          {"observacao", text(*start, "observacao")},
                          {"idencoste", number(*start, "idencoste")},
                          {"seqencoste", number(*start, "seqencoste")}});
    return textReply(200, "OK");
}

fake::ScriptedReply TallyStoppageService::endStoppage(const Call &call)
{
    const std::optional<Json> end = call.soleRecord();
    if (!end || text(*end, "dtfim").empty())
        return badBody();
    const auto stoppage = std::find_if(stoppages_.begin(), stoppages_.end(),
                                       [id = number(*end, "id")](const Json &s) { return number(s, "id") == id; });
    if (stoppage == stoppages_.end() || !text(*stoppage, "dtfim").empty())
        return textReply(400, "Paralisação não encontrada ou já encerrada");
    (*stoppage)["dtfim"] = text(*end, "dtfim");
    return textReply(200, "OK");
}

} // namespace dromik::sandbox
