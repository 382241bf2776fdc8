/*
 * Reads, writes and compares a crew by one table.
 */
#include "equipe_model.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// With nome out of the comparison, two crews whose ids are both absent are equal even under
// different names.
constexpr record::Table equipeModelTable{
    "EquipeModel",
    std::tuple{
        field<NullableInteger>(&EquipeModel::id, "id"),
        field<NullableText>(&EquipeModel::nome, "nome").without(record::Compared),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_IO(EquipeModel, equipeModelTable)
DROMIK_RECORD_DEFINE_EQUALITY(EquipeModel, equipeModelTable)

} // namespace dromik
