/*
 * Derives the reading, writing, text form and equality of a stowage plan sequence from one table.
 * Nothing is computed here: the screens do their checks on the values the table has filled in.
 */
#include "seq_planner.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The sequencia, sequenciarows and units rows feed the screens' test for a changed plan: 3 rows of
// 4 units match an item with quantidade 12. Without the units row the member would stay 0, the
// product would be 0, and that item would look changed.
constexpr record::Table seqPlannerTable{
    "Seqplanner",
    std::tuple{
        field<Integer>(&SeqPlanner::id, "id"),
        field<Integer>(&SeqPlanner::idviagem, "idviagem"),
        field<Integer>(&SeqPlanner::idtier, "idtier"),
        field<Integer>(&SeqPlanner::idremessa, "idremessa"),
        field<Integer>(&SeqPlanner::idproduto, "idproduto"),
        field<Text>(&SeqPlanner::tipo, "tipo"),
        field<Integer>(&SeqPlanner::sequencia, "sequencia"),
        field<Integer>(&SeqPlanner::units, "units"),
        field<Integer>(&SeqPlanner::sequenciarows, "sequenciarows"),
        field<Integer>(&SeqPlanner::sequenciahigh, "sequenciahigh"),
        field<Integer>(&SeqPlanner::sequencialength, "sequencialength"),
        field<Integer>(&SeqPlanner::wide, "wide"),
        field<Integer>(&SeqPlanner::x, "x"),
        field<Integer>(&SeqPlanner::y, "y"),
        field<Integer>(&SeqPlanner::w, "w"),
        field<Integer>(&SeqPlanner::h, "h"),
        field<Integer>(&SeqPlanner::angle, "angle"),
        field<Text>(&SeqPlanner::usuario, "usuario"),
        field<Text>(&SeqPlanner::embarcado, "embarcado"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(SeqPlanner, seqPlannerTable)

} // namespace dromik
