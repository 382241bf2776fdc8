/*
 * Reads and writes one page of ticket schedules, nesting the paging record and the list of
 * schedules, whose own records handle their fields.
 */
#include "lazy_load_ticket_agendamento.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

constexpr record::Table metadataTable{
    "Metadata",
    std::tuple{
        field<Integer>(&Metadata::index, "index"),
        field<Integer>(&Metadata::size, "size"),
        field<Flag>(&Metadata::hasMoreData, "hasMoreData"),
    },
};

// Missing::Fails and RequiredListOf make an absent part an error, so it cannot pass for an empty
// last page.
constexpr record::Table lazyLoadTable{
    "LazyLoad",
    std::tuple{
        field<RecordOf<Metadata, Missing::Fails>>(&LazyLoad::metadata, "metadata"),
        field<RequiredListOf<TicketAgendamento>>(&LazyLoad::data, "data"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(Metadata, metadataTable)
DROMIK_RECORD_DEFINE(LazyLoad, lazyLoadTable)

} // namespace dromik
