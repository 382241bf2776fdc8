/*
 * Derives the record operations of an organisational unit from one table.
 */
#include "ua_mao_de_obra.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The cargo Unit prints under this same label, so the label alone does not tell the two apart.
constexpr record::Table uaMaoDeObraTable{
    "Unit",
    std::tuple{
        field<Integer>(&UaMaoDeObraModel::id, "id"),
        field<Text>(&UaMaoDeObraModel::nome, "nome"),
        field<Text>(&UaMaoDeObraModel::ua, "ua"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(UaMaoDeObraModel, uaMaoDeObraTable)

} // namespace dromik
