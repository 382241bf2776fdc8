/*
 * Filters a fixed list of labour report lines in two ways: by the day they started, and by pending
 * or finished state together with the two units. The pending and finished reports share byUnits()
 * and differ only by a flag, so both treat the unit filters alike.
 */
#include "sandbox_labour_reports.h"

#include "sandbox_fields.h"

#include <stdexcept>

namespace dromik::sandbox {

namespace {

std::string day(const Json &line)
{
    const Json &start = line.value("dtinicio", Json());
    return start.is_string() ? start.get<std::string>().substr(0, 10) : std::string();
}

bool isPending(const Json &line)
{
    // Only an empty text means pending; a null or missing end counts as finished.
    const Json &end = line.value("dtfim", Json());
    return end.is_string() && end.get<std::string>().empty();
}

} // namespace

LabourReportsService::LabourReportsService(const Seed &seed)
    : lines_(seed.labourReports.value("linhas", Json::array()))
{
    if (!lines_.is_array())
        throw std::runtime_error("sandbox seed: relatoriosMaoDeObra: \"linhas\" is not a list");
}

fake::ScriptedReply LabourReportsService::byRange(const Call &call) const
{
    for (const char *key : {"dtInicial", "dtFinal"}) {
        if (!call.query(key))
            return missingParameter(key);
    }
    const std::string from = *call.query("dtInicial");
    const std::string to = *call.query("dtFinal");
    Json found = Json::array();
    for (const Json &line : lines_) {
        const std::string started = day(line);
        // An empty bound yields no lines, not an open range. A line without a start has an empty
        // day, which sorts before any other bound and is left out.
        if (!from.empty() && !to.empty() && from <= started && started <= to)
            found.push_back(line);
    }
    return jsonReply(200, found);
}

fake::ScriptedReply LabourReportsService::byUnits(const Call &call, bool finishedOnes) const
{
    std::int64_t requester = 0;
    std::int64_t provider = 0;
    if (auto refusal = numberParameter(call, "idua", requester))
        return *refusal;
    if (auto refusal = numberParameter(call, "iduamaodeobra", provider))
        return *refusal;
    Json found = Json::array();
    for (const Json &line : lines_) {
        // Equal values mean the wrong kind: a pending line when finished ones are wanted, or the
        // reverse.
        if (isPending(line) == finishedOnes)
            continue;
        if (requester != 0 && number(line, "idua") != requester)
            continue;
        if (provider != 0 && number(line, "iduamaodeobra") != provider)
            continue;
        found.push_back(line);
    }
    return jsonReply(200, found);
}

fake::ScriptedReply LabourReportsService::pending(const Call &call) const
{
    return byUnits(call, false);
}

fake::ScriptedReply LabourReportsService::finished(const Call &call) const
{
    return byUnits(call, true);
}

} // namespace dromik::sandbox
