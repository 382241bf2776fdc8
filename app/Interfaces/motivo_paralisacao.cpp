/*
 * Maps a stoppage reason to and from JSON and compares it by id alone.
 */
#include "motivo_paralisacao.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Both texts are still read and written but take no part in equality: two reasons with id 3 and
// different descriptions compare equal.
constexpr record::Table motivoParalisacaoTable{
    "MotivoParalisacaoModel",
    std::tuple{
        field<NullableInteger>(&MotivoParalisacaoModel::id, "id"),
        field<Text>(&MotivoParalisacaoModel::descricao, "descricao").without(record::Compared),
        field<Text>(&MotivoParalisacaoModel::responsavel, "responsavel").without(record::Compared),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_IO(MotivoParalisacaoModel, motivoParalisacaoTable)
DROMIK_RECORD_DEFINE_EQUALITY(MotivoParalisacaoModel, motivoParalisacaoTable)

} // namespace dromik
