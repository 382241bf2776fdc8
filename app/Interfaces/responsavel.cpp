/*
 * Derives reading, writing and equality of a responsible person from one table, so the same four
 * rows decide what is carried and what is compared.
 */
#include "responsavel.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The Nullable rules go with the optional members, which can hold no value instead of 0 or an
// empty text.
constexpr record::Table responsavelTable{
    "Responsavel",
    std::tuple{
        field<NullableStrictInteger>(&Responsavel::id, "id"),
        field<NullableText>(&Responsavel::responsavel, "responsavel"),
        field<NullableText>(&Responsavel::useradd, "useradd"),
        field<NullableText>(&Responsavel::dtadd, "dtadd"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_IO(Responsavel, responsavelTable)
DROMIK_RECORD_DEFINE_EQUALITY(Responsavel, responsavelTable)

} // namespace dromik
