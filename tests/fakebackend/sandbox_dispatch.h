#pragma once

// Truck dispatch in the sandbox: the dispatch line of each loading item with the lines after it, the lots of
// each sub-bay with their free units, the validation of a unit read for a loading item, the day's trucks and
// the dispatch itself, by sub-bay or by units. A dispatch counts on its line (dispatched and pending), takes
// its units from the sub-bay's lot, adds a new truck to the day's and joins the shift list. Not thread-safe:
// the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_dispatch_shifts.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace dromik::sandbox {

class DispatchService
{
public:
    // Throws std::runtime_error when the seed's section is malformed. The registered dispatches join `shifts`.
    DispatchService(const Seed &seed, DispatchShiftService &shifts);

    [[nodiscard]] fake::ScriptedReply line(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply trucks(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply lotsOfSubBay(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply validateUnit(const Call &call) const;
    fake::ScriptedReply dispatchUnits(const Call &call);
    fake::ScriptedReply dispatchBay(const Call &call);

private:
    // One lot group of a dispatch: {"lote", "idbloco", "bloco", "idsubbloco", "subbloco", "qtdunit", "forasequencia"}.
    fake::ScriptedReply registerDispatch(Json &line, const std::string &truck, const std::string &user,
                                         std::vector<Json> groups);
    [[nodiscard]] Json *lineOf(std::int64_t iditemembarque);
    [[nodiscard]] const Json *lineOf(std::int64_t iditemembarque) const;
    [[nodiscard]] Json *lotIn(std::int64_t idsubbloco, const std::string &lot);
    [[nodiscard]] std::string subBayName(std::int64_t idsubbloco) const;

    DispatchShiftService &shifts_;
    std::vector<Json> lines_; // with their counts as dispatched so far
    std::map<std::int64_t, Json> lotsOfSubBay_; // idsubbloco -> its lots {"lote", "qtdunit"}
    std::map<std::int64_t, std::pair<std::int64_t, std::string>> bayOfSubBay_; // idsubbloco -> bay id and name
    std::map<std::string, Json> units_; // by code
    std::map<std::string, std::string> refused_; // code -> the refusal's text
    std::set<std::string> dispatched_; // codes sent on a truck
    Json trucks_ = Json::array();
    std::int64_t nextId_ = 7101;
    int minutes_ = 0; // the clock of the dispatches, from the shift day's 09:00
};

} // namespace dromik::sandbox
