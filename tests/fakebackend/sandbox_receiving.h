#pragma once

// Lot receiving in the sandbox: the invoice, unit and product lookups of the receiving service and the three
// writes that receive units into a lot or undo that, one handler per route. Not thread-safe: the sandbox
// serialises calls.

#include "fake_backend.h"
#include "sandbox_call.h"
#include "sandbox_lots.h"
#include "sandbox_seed.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace dromik::sandbox {

class ReceivingService
{
public:
    // `lots` must outlive the service: a receive is refused when the lot is unknown or lacks room.
    ReceivingService(const Seed &seed, const Lots &lots);

    [[nodiscard]] fake::ScriptedReply invoiceById(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply invoicesByPlate(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply invoicesInOperationByPlate(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply railInvoicesInOperationByPlate(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply invoiceOfUnit(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply invoiceWithUnits(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply unitsOfInvoice(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply unitLookup(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply unitProduct(const Call &call) const;

    fake::ScriptedReply coletarUnit(const Call &call);
    fake::ScriptedReply coletarUnitsMassa(const Call &call);
    fake::ScriptedReply limparUnitArmazenada(const Call &call);

    // Bay receiving: the invoices of a trip, a whole invoice stored into a sub-bay, one unit received into it.
    [[nodiscard]] fake::ScriptedReply invoicesOfTrip(const Call &call) const;
    fake::ScriptedReply receberNotaFiscal(const Call &call);
    fake::ScriptedReply recebimentoUnitario(const Call &call);
    // Vehicle unit receiving: the transport modes, a vehicle's schedule, and the pre-discharge, start and end
    // of discharge of a trip, which the trip's invoices then show.
    [[nodiscard]] fake::ScriptedReply modais(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply scheduleByParams(const Call &call) const;
    fake::ScriptedReply preDescarga(const Call &call);
    fake::ScriptedReply postDescarga(const Call &call);
    [[nodiscard]] fake::ScriptedReply recentDescarga(const Call &call) const;
    fake::ScriptedReply updDescarga(const Call &call);

    // Lot movement: a known unit moved into a lot with room; the Brask one also into a heap-area block without
    // a lot. The unit counts in its new lot from then on, and no more in the one it left.
    fake::ScriptedReply movimentar(const Call &call);
    fake::ScriptedReply movimentarBrask(const Call &call);
    // The reversal of a stored unit into a lot of the block the body names.
    fake::ScriptedReply estornar(const Call &call);
    // A list of units moved into one lot, each on its own: one result per unit, in list order.
    fake::ScriptedReply movimentarEmMassa(const Call &call);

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

    [[nodiscard]] fake::ScriptedReply byPlate(const Call &call, PlateSearch search) const;
    [[nodiscard]] fake::ScriptedReply invoiceList(const SeedInvoice *invoice) const;

    // The invoice as the lookups send it now: its counts and finished marker follow the units received.
    [[nodiscard]] Json nfxml(const SeedInvoice &invoice) const;
    [[nodiscard]] Json unitsNf(const UnitState &unit) const;
    [[nodiscard]] Json consultaUnit(const UnitState &unit) const;

    [[nodiscard]] const SeedInvoice *invoice(std::int64_t id) const;
    [[nodiscard]] const UnitState *unit(std::string_view codigobarra) const;
    [[nodiscard]] UnitState *unit(std::string_view codigobarra);
    void receive(UnitState &unit, const Json &body);
    // The unit put into the lot (0: none) of the block, by `usuario`.
    void move(UnitState &unit, std::int64_t idbloco, std::int64_t idlote, const std::string &usuario);

    struct TripTimes {
        std::string predescarga; // "" until recorded here
        std::vector<Json> descargas; // in the order started; the last is the recent one
    };
    // The trip's times recorded here over the seed's, on one of its invoices.
    void withTripTimes(Json &record) const;

    const Lots &lots_;
    std::map<std::int64_t, TripTimes> trips_;
    std::vector<SeedInvoice> invoices_;
    std::vector<UnitState> units_;
    std::map<std::int64_t, Json> products_;
    std::map<std::int64_t, std::string> blocks_;
    std::set<std::int64_t> heapAreas_; // the destination blocks that take units without a lot
    std::set<std::int64_t> stored_; // invoices stored whole into a sub-bay
};

} // namespace dromik::sandbox
