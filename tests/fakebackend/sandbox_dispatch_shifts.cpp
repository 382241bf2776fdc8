/*
 * Answers the shift dispatch calls from records read once from the seed. The constructor checks
 * the section and keeps the shifts reply, the dispatches and the refused days; the shifts call
 * sends its record back unchanged. The list filters the shared dispatch vector anew on each call
 * and builds lines, truck totals and grand totals in one pass, so dispatches added through record
 * show in the next list.
 */
#include "sandbox_dispatch_shifts.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace dromik::sandbox {

DispatchShiftService::DispatchShiftService(const Seed &seed)
{
    const Json &section = seed.dispatchShifts;
    shifts_ = section.value("turnos", Json::object());
    const Json dispatches = section.value("despachos", Json::array());
    // Missing keys have already become an empty record or list by here, so only a value of the
    // wrong type throws.
    if (!shifts_.is_object() || !dispatches.is_array())
        throw std::runtime_error(
            "sandbox seed: dispatch shifts: \"turnos\" is not a record or \"despachos\" not a list");
    for (const Json &dispatch : dispatches)
        dispatches_.push_back(dispatch);
    const Json refused = section.value("diasRecusados", Json::object());
    if (!refused.is_object())
        throw std::runtime_error("sandbox seed: dispatch shifts: \"diasRecusados\" is not a map of days to texts");
    for (const auto &[day, text] : refused.items())
        refusedDays_[day] = text.get<std::string>();
}

fake::ScriptedReply DispatchShiftService::shifts(const Call &) const
{
    return jsonReply(200, shifts_);
}

fake::ScriptedReply DispatchShiftService::list(const Call &call) const
{
    const std::optional<std::string> day = call.query("dia");
    if (!day)
        return missingParameter("dia");
    if (const auto refused = refusedDays_.find(*day); refused != refusedDays_.end())
        return textReply(400, refused->second);
    // No-shift wins over a shift number: with semTurno=true an idTurno in the same call is not
    // even parsed, so it can't be refused.
    const bool noShift = call.query("semTurno") == "true";
    std::int64_t shift = 0;
    const bool byShift = !noShift && call.query("idTurno");
    if (byShift) {
        if (auto refused = numberParameter(call, "idTurno", shift))
            return *refused;
    }
    std::int64_t vessel = 0;
    const bool byVessel = call.query("idEmbarque").has_value();
    if (byVessel) {
        if (auto refused = numberParameter(call, "idEmbarque", vessel))
            return *refused;
    }

    Json lines = Json::array();
    Json trucks = Json::array();
    std::map<std::string, size_t> truckAt; // a truck's number → its place in `trucks`
    std::int64_t units = 0;
    for (const Json &dispatch : dispatches_) {
        const Json ofShift = dispatch.value("idturno", Json());
        if (dispatch.value("dia", "") != *day || (byVessel && dispatch.value("idembarque", std::int64_t{0}) != vessel))
            continue;
        // A missing idturno reads as null, the same as no shift. For shifts 1, 2 and null:
        // semTurno=true keeps only the null one, idTurno=2 keeps only the second, and neither
        // parameter keeps all three.
        if (noShift ? !ofShift.is_null() : byShift && (ofShift.is_null() || ofShift.get<std::int64_t>() != shift))
            continue;
        // A copy loses the filter keys; the stored dispatch must keep them for later calls.
        Json line = dispatch;
        for (const char *key : {"dia", "idturno", "idembarque"})
            line.erase(key);
        const std::string truck = line.value("numerocaminhao", "");
        const std::int64_t count = line.value("qtdunit", std::int64_t{0});
        // The size before the push is the new truck's place. For trucks A, B, A the places are 0,
        // 1, 0, so the third dispatch adds to the first total.
        auto [at, added] = truckAt.try_emplace(truck, trucks.size());
        if (added)
            trucks.push_back(Json{
                {"numerocaminhao", truck}, {"tipo", line.value("tipocaminhao", "")}, {"despachos", 0}, {"units", 0}});
        Json &total = trucks[at->second];
        total["despachos"] = total["despachos"].get<std::int64_t>() + 1;
        total["units"] = total["units"].get<std::int64_t>() + count;
        units += count;
        lines.push_back(std::move(line));
    }
    // Counted before the lines are moved into the reply, which would leave nothing to count.
    const auto count = std::int64_t(lines.size());
    return jsonReply(200,
                     Json{{"linhas", std::move(lines)},
                          {"caminhoes", std::move(trucks)},
                          {"totaldespachos", count},
                          {"totalunits", units}});
}

} // namespace dromik::sandbox
