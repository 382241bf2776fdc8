#pragma once

// One page of the schedules of the ticket screen, as the scheduling service answers a paged request.

#include "record/record_decl.h"
#include "ticket_agendamento.h"

#include <QList>

namespace dromik {

// Paging data of one page; a "hasMoreData" that is not a flag (the text "true" too) does not read.
struct Metadata {
    qint64 index = 0;
    qint64 size = 0;
    bool hasMoreData = false;

    DROMIK_RECORD(Metadata)
};

// Both the metadata and the schedules must be there: a page without either does not read.
struct LazyLoad {
    Metadata metadata;
    QList<TicketAgendamento> data; // in the server's order

    DROMIK_RECORD(LazyLoad)
};

} // namespace dromik
