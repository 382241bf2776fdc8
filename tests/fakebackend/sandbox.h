#pragma once

// The local sandbox back end: every service of the environment file behind one loopback port, answering
// from the seed and keeping what the client changes in memory for the life of the process.

#include "fake_backend.h"
#include "sandbox_bays.h"
#include "sandbox_break_bulk_damage.h"
#include "sandbox_break_bulk_loading.h"
#include "sandbox_break_bulk_moves.h"
#include "sandbox_buffer.h"
#include "sandbox_call.h"
#include "sandbox_consolidation.h"
#include "sandbox_damage.h"
#include "sandbox_dispatch.h"
#include "sandbox_dispatch_shifts.h"
#include "sandbox_failures.h"
#include "sandbox_gang_loading.h"
#include "sandbox_gate.h"
#include "sandbox_import_discharge.h"
#include "sandbox_import_exit.h"
#include "sandbox_labour.h"
#include "sandbox_labour_reports.h"
#include "sandbox_loading_interruptions.h"
#include "sandbox_login.h"
#include "sandbox_lots.h"
#include "sandbox_manual_invoices.h"
#include "sandbox_planned.h"
#include "sandbox_productivity.h"
#include "sandbox_receiving.h"
#include "sandbox_seed.h"
#include "sandbox_sequence_loading.h"
#include "sandbox_stock_counts.h"
#include "sandbox_stuffing.h"
#include "sandbox_stuffing_transfer.h"
#include "sandbox_sub_bay_loading.h"
#include "sandbox_sub_bay_transfers.h"
#include "sandbox_sub_block_reversal.h"
#include "sandbox_tally.h"
#include "sandbox_tally_multiencoste.h"
#include "sandbox_tally_multiencoste_registros.h"
#include "sandbox_tally_stoppages.h"
#include "sandbox_weighing_tickets.h"

#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

namespace dromik::sandbox {

// One line of the route table: a call of `method` on `path` of the service whose base address the environment
// file gives as ".../<service>". A path ending in "{id}" takes a decimal number there.
struct Route {
    std::string_view method;
    std::string_view service;
    std::string_view path;
    std::function<fake::ScriptedReply(const Call &)> handler;
};

class Sandbox
{
public:
    explicit Sandbox(const Seed &seed);

    // Thread-safe: the server answers on several threads at once.
    [[nodiscard]] fake::ScriptedReply answer(const fake::RecordedRequest &request);

    // The paths told to fail, as the control address tells them.
    [[nodiscard]] FailingPaths &failures() { return failures_; }

private:
    [[nodiscard]] fake::ScriptedReply everyLot(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply lotById(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply lotsOfBlock(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply lotsOfProduct(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply baysExceptOperationType(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply lotsExceptOperationType(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply scheduleByParams(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply openTrips(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply labourRequestsByRange(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply gateInvoicesOfTrip(const Call &call) const;
    // The open trips of one modal; the open road trips with a scheduled vehicle.
    [[nodiscard]] fake::ScriptedReply openTripsOfModal(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply scheduledRoadTrips(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply subBaysOfBayWithProduct(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply unitsOfManualInvoice(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply unitProduct(const Call &call) const;
    // The break-bulk lists that the loading, the damage reports and the moves share.
    [[nodiscard]] fake::ScriptedReply breakBulkOperations(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply baysOfProduct(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply baysWithCargo(const Call &call) const;
    [[nodiscard]] fake::ScriptedReply subBaysWithCargo(const Call &call) const;

    std::mutex mutex_;
    LoginService login_;
    // Declared in this order: the receiving service keeps a reference to the lots.
    Lots lots_;
    ReceivingService receiving_;
    Bays bays_;
    BreakBulkLoadingService breakBulkLoading_;
    PlannedReceiving planned_;
    BufferIn buffer_;
    SequenceLoadingService sequenceLoading_;
    SubBayLoadingService subBayLoading_; // loads the sequences above
    GangLoadingService gangLoading_; // loads through the two above
    LoadingInterruptionService loadingInterruptions_;
    ManualInvoiceService manualInvoices_;
    GateService gate_;
    ImportExitService importExit_;
    ImportDischargeService importDischarge_;
    DamageService damage_;
    BreakBulkDamageService breakBulkDamage_;
    BreakBulkMovesService breakBulkMoves_;
    StockCountService stockCounts_;
    LabourService labour_;
    LabourReportsService labourReports_;
    SubBayTransferService subBayTransfers_;
    SubBlockReversalService subBlockReversal_;
    StuffingService stuffing_;
    StuffingTransferService stuffingTransfer_;
    DispatchShiftService dispatchShifts_;
    DispatchService dispatch_; // its dispatches join the shift list above
    TallyService tally_;
    TallyStoppageService tallyStoppages_;
    TallyMultiencosteService tallyMultiencoste_;
    TallyMultiencosteRecordService tallyMultiencosteRegistros_;
    ConsolidationService consolidation_;
    ProductivityService productivity_;
    WeighingTicketService weighingTickets_;
    std::vector<Route> routes_;
    FailingPaths failures_;
};

} // namespace dromik::sandbox
