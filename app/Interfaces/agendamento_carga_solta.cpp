/*
 * Describes the break-bulk gate-in body as a table of two ids and a text, from which writing, text
 * form and equality are supplied.
 */
#include "agendamento_carga_solta.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// A member that was never set still has its row, so an unset id stands at 0.
constexpr record::Table agendamentoCargaSoltaTable{
    "AgendamentoCargaSolta",
    std::tuple{
        field<Integer>(&AgendamentoCargaSolta::idagendamentoveiculo, "idagendamentoveiculo"),
        field<Integer>(&AgendamentoCargaSolta::idgeorreferenciamentogatein, "idgeorreferenciamentogatein"),
        field<Text>(&AgendamentoCargaSolta::remessa, "remessa"),
    },
};
} // namespace

// No reading is defined here, which matches the three macros in the struct.
DROMIK_RECORD_DEFINE_WRITE(AgendamentoCargaSolta, agendamentoCargaSoltaTable)
DROMIK_RECORD_DEFINE_TEXT(AgendamentoCargaSolta, agendamentoCargaSoltaTable)
DROMIK_RECORD_DEFINE_EQUALITY(AgendamentoCargaSolta, agendamentoCargaSoltaTable)

} // namespace dromik
