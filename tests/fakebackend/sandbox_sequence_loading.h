#pragma once

// Sequence loading in the sandbox: vessel loading operations with their cargo lines, the loading items
// (sequences) of each hold and tier, and the units of each cargo line. A validated unit is read into its
// sequence (the manual screen's plain validation keeps nothing); a load marks the units loaded and, once the sequence
// holds its quantity, the sequence loaded. The hold, tier and shipment figures are counted from that state. Not
// thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dromik::sandbox {

class SequenceLoadingService
{
public:
    // Throws std::runtime_error when the seed's section is malformed.
    explicit SequenceLoadingService(const Seed &seed);

    [[nodiscard]] fake::ScriptedReply operations(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply holds(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply tiers(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply itemsOfTier(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply itemsReadInHold(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply itemsPendingInHold(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply unitsOfItem(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply shipmentOfSequence(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply plannerSequence(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply product(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply validateDue(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply confirmInPlanner(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply equipment(const Call &call) const;

    // Every sequence of a loading operation ("/api/ItensEmbarque/{id}").
    [[nodiscard]] fake::ScriptedReply itemsOfOperation(const Call &call) const;

    [[nodiscard]] std::optional<std::int64_t> cargoOfItem(std::int64_t iditemembarque) const;
    // Whether the sequence holds its quantity loaded; false for an unknown one.
    [[nodiscard]] bool itemLoaded(std::int64_t iditemembarque) const;
    // A loading by bay: the sequence filled from its cargo line's units that nobody read or loaded yet.
    struct YardLoad {
        std::int64_t quantidade = 0; // units loaded
        std::int64_t idcarga = 0;
        std::string remessa;
    };
    // The refusal's text, or nothing when loaded.
    [[nodiscard]] std::optional<std::string> loadFromYard(std::int64_t iditemembarque, const std::string &user,
                                                          YardLoad &load);

    fake::ScriptedReply validateUnit(const Call &call);
    fake::ScriptedReply clearReadings(const Call &call);
    fake::ScriptedReply load(const Call &call);

private:
    struct Item {
        Json record; // as the item lookups send it, without its state
        std::vector<Json> units; // {"codigobarra", "status", "leu"}: readings and loaded units
    };

    [[nodiscard]] Json itemRecord(const Item &item) const;
    [[nodiscard]] bool loaded(const Item &item) const;
    [[nodiscard]] std::int64_t unitsIn(const Item &item, bool onlyLoaded) const;
    [[nodiscard]] const Json *operation(std::int64_t id) const;
    [[nodiscard]] const Json *cargoLine(std::int64_t idcarga) const;
    [[nodiscard]] Item *item(std::int64_t id);
    [[nodiscard]] const Item *itemByPlannerId(std::int64_t iditem) const;
    // Where the unit stands now: its item and entry, or nulls when nobody read or loaded it.
    [[nodiscard]] std::pair<Item *, Json *> whereIs(const std::string &code);
    [[nodiscard]] std::vector<const Item *> itemsOf(std::int64_t operation, std::int64_t hold) const;

    std::vector<Json> operations_;
    Json equipment_; // the terminal's equipment, ITVs among it
    std::vector<Json> holds_; // {"idembarque", "porao", "descricaoterno", "siglaterno"}: the gangs
    std::vector<Item> items_;
    std::map<std::string, std::int64_t> cargoOfUnit_; // every unit known, by code
    std::map<std::int64_t, Json> products_;
    std::vector<std::int64_t> withoutDue_; // planner ids whose export declaration check answers 412
};

} // namespace dromik::sandbox
