#pragma once

// Lot receiving in the sandbox: the invoice, unit and product lookups of the receiving service and the three
// writes that receive units into a lot or undo that. Not thread-safe: the sandbox serialises calls.

#include "fake_backend.h"
#include "sandbox_lots.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dromik::sandbox {

class ReceivingRoutes
{
public:
    // `lots` must outlive the routes: a receive is refused when the lot is unknown or lacks room.
    ReceivingRoutes(const Seed &seed, const Lots &lots);

    // `service` is the prefix without its slash ("recebimentoread" or "recebimentocrud"), `path` what follows
    // it; nullopt when it is no route of these services.
    [[nodiscard]] std::optional<fake::ScriptedReply> answer(const fake::RecordedRequest &request,
                                                            std::string_view service, std::string_view path);

    // How many units are received into the lot now (beyond those the seed puts there).
    [[nodiscard]] std::int64_t unitsInLot(std::int64_t idlote) const;

private:
    struct UnitState {
        SeedUnit seed;
        std::string status;
        std::int64_t idblocorecebimento = 0;
        std::int64_t idloterecebimento = 0;
        std::string recebidaEm; // "" while not received
        std::string usuario; // who received it
    };
    enum class PlateSearch { All, InOperation, RailInOperation };

    [[nodiscard]] std::optional<fake::ScriptedReply> read(std::string_view path, std::string_view query) const;
    [[nodiscard]] std::optional<fake::ScriptedReply> write(std::string_view path, const fake::RecordedRequest &request);

    [[nodiscard]] fake::ScriptedReply invoicesByPlate(std::string_view query, PlateSearch search) const;
    fake::ScriptedReply coletarUnit(const fake::RecordedRequest &request);
    fake::ScriptedReply coletarUnitsMassa(const fake::RecordedRequest &request);
    fake::ScriptedReply limparUnitArmazenada(const fake::RecordedRequest &request);

    // The invoice with what the state makes of it: counts, finished marker, product texts.
    [[nodiscard]] Json invoiceFacts(const Json &invoice) const;
    [[nodiscard]] Json nfxml(const Json &invoice) const;
    [[nodiscard]] Json nfxmlComUnits(const Json &invoice) const;
    [[nodiscard]] Json unitsNf(const UnitState &unit) const;
    [[nodiscard]] Json consultaUnit(const UnitState &unit) const;

    [[nodiscard]] const Json *invoice(std::int64_t id) const;
    [[nodiscard]] const UnitState *unit(std::string_view codigobarra) const;
    [[nodiscard]] UnitState *unit(std::string_view codigobarra);
    void receive(UnitState &unit, const Json &body);

    const Lots &lots_;
    std::vector<Json> invoices_;
    std::vector<UnitState> units_;
    std::map<std::int64_t, Json> products_;
    std::map<std::int64_t, std::string> blocks_;
};

} // namespace dromik::sandbox
