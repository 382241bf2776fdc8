/*
 * Answers from two containers that the constructor fills from the seed and that the requests then
 * just read. A client first pages through the schedules and then asks for the ticket by a
 * schedule's id, which is the key of the ticket map.
 */
#include "sandbox_weighing_tickets.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace dromik::sandbox {

namespace {

// A missing key is an empty list, so a seed may leave either list out; a value of another type
// throws.
Json listOf(const Json &section, const char *key)
{
    const Json list = section.value(key, Json::array());
    if (!list.is_array())
        throw std::runtime_error(std::string("sandbox seed: ticketsCargaSolta: \"") + key + "\" is not a list");
    return list;
}

std::string lowercase(std::string text)
{
    // Through unsigned char, because tolower is undefined for negative values, which the bytes of
    // UTF-8 letters have where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

WeighingTicketService::WeighingTicketService(const Seed &seed)
{
    for (const Json &schedule : listOf(seed.weighingTickets, "agendamentos"))
        schedules_.push_back(schedule);
    for (const Json &entry : listOf(seed.weighingTickets, "tickets")) {
        if (!entry.contains("idAgendamento") || !entry.contains("ticket"))
            throw std::runtime_error(
                "sandbox seed: ticketsCargaSolta: a ticket needs \"idAgendamento\" and \"ticket\"");
        // A later ticket for the same schedule replaces the earlier one.
        tickets_[entry.at("idAgendamento").get<std::int64_t>()] = entry.at("ticket");
    }
}

fake::ScriptedReply WeighingTicketService::schedules(const Call &call) const
{
    std::int64_t index = 0;
    std::int64_t size = 0;
    if (auto refused = numberParameter(call, "index", index))
        return *refused;
    if (auto refused = numberParameter(call, "size", size))
        return *refused;
    // Pages count from 1. Refusing smaller values here also keeps the conversions to std::size_t
    // below from wrapping a negative number.
    if (index < 1 || size < 1)
        return textReply(400, "Parâmetros de página inválidos");
    // The trip number holds the search text, in any letter case.
    const std::string wanted = lowercase(call.query("search").value_or(""));
    std::vector<const Json *> found;
    for (const Json &schedule : schedules_) {
        // An empty search text is found at position 0 of any string, so a request without "search"
        // lists all schedules.
        if (lowercase(schedule.value("numViagem", "")).find(wanted) != std::string::npos)
            found.push_back(&schedule);
    }
    // Both ends are capped at the number found. With 25 found and a size of 10, page 3 runs from
    // 20 to 25 and "hasMoreData" is false; page 4 would start at 30, is capped to 25 and comes out
    // empty.
    const auto first = std::min<std::size_t>(found.size(), std::size_t((index - 1) * size));
    const auto last = std::min<std::size_t>(found.size(), first + std::size_t(size));
    Json data = Json::array();
    for (auto i = first; i < last; ++i)
        data.push_back(*found[i]);
    Json page;
    page["metadata"] = {{"index", index}, {"size", size}, {"hasMoreData", last < found.size()}};
    page["data"] = std::move(data);
    return jsonReply(200, page);
}

fake::ScriptedReply WeighingTicketService::ticket(const Call &call) const
{
    std::int64_t id = 0;
    if (auto refused = numberParameter(call, "idagendamento", id))
        return *refused;
    const auto found = tickets_.find(id);
    if (found == tickets_.end())
        return textReply(404, "Ticket não encontrado");
    return jsonReply(200, found->second);
}

} // namespace dromik::sandbox
