#pragma once

// The shift dispatch list in the sandbox: the shifts with the current one and its day, and the dispatches of
// the seed narrowed by day, shift (or no shift) and vessel operation, with their totals per truck; the lists
// of the days the seed refuses fail with its text. The dispatches registered meanwhile join it.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <map>
#include <string>
#include <vector>

namespace dromik::sandbox {

class DispatchShiftService
{
public:
    // Throws std::runtime_error when the seed's section is not what it should be.
    explicit DispatchShiftService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply shifts(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply list(const Call &call) const;

    // A dispatch registered meanwhile joins the list: the line as the list sends it, with its "dia", "idturno"
    // and "idembarque".
    void record(Json dispatch) { dispatches_.push_back(std::move(dispatch)); }
    // The current shift ("idturnoatual", "nometurnoatual", "diaturno") as the shifts call sends it.
    [[nodiscard]] const Json &current() const { return shifts_; }

private:
    Json shifts_; // the shifts reply as it is sent
    std::map<std::string, std::string> refusedDays_; // a day (yyyy-MM-dd) → the text its list is refused with
    std::vector<Json> dispatches_; // each with its "dia", "idturno" (null: none) and "idembarque"
};

} // namespace dromik::sandbox
