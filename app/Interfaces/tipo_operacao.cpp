/*
 * Derives reading, writing and equality of an operation type from one table; no text form is
 * defined.
 */
#include "tipo_operacao.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Equality covers all four rows, so a type holding no id differs from one whose id is 0.
constexpr record::Table tipoOperacaoTable{
    "TipoOperacao",
    std::tuple{
        field<NullableStrictInteger>(&TipoOperacao::id, "id"),
        field<NullableText>(&TipoOperacao::descricao, "descricao"),
        field<NullableText>(&TipoOperacao::useradd, "useradd"),
        field<NullableText>(&TipoOperacao::dtadd, "dtadd"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_IO(TipoOperacao, tipoOperacaoTable)
DROMIK_RECORD_DEFINE_EQUALITY(TipoOperacao, tipoOperacaoTable)

} // namespace dromik
