/*
 * Reads a taken sub-bay from its three map keys through one table; the macro defines no writer,
 * text form or equality.
 */
#include "ocupacao_sub_vao.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

constexpr record::Table ocupacaoSubVaoTable{
    "OcupacaoSubVao",
    std::tuple{
        field<PlainInteger>(&OcupacaoSubVao::idsubbloco, "idsubbloco"),
        field<PlainInteger>(&OcupacaoSubVao::idcarga, "idcarga"),
        field<Text>(&OcupacaoSubVao::remessa, "remessa"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_READ(OcupacaoSubVao, ocupacaoSubVaoTable)

} // namespace dromik
