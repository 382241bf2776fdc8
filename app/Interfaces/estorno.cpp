/*
 * Ties the two unit-reversal bodies to their wire keys, one constexpr table per struct. The macros
 * at the end build the JSON writing, the text form and the equality from that same table, so a
 * member left out of its table would be missing from all three. No reading is defined, since these
 * records are only sent.
 */
#include "estorno.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The units go out through WrittenTexts as a list under "units", next to the single
// "codigobarraunit", which is written even when it is "".
constexpr record::Table estornoUnitarioTable{
    "EstornoUnitario",
    std::tuple{
        field<Integer>(&EstornoUnitario::idblocorecebimento, "idblocorecebimento"),
        field<Integer>(&EstornoUnitario::idsubblocorecebimento, "idsubblocorecebimento"),
        field<Text>(&EstornoUnitario::codigobarraunit, "codigobarraunit"),
        field<WrittenTexts>(&EstornoUnitario::units, "units"),
        field<Text>(&EstornoUnitario::usuario, "usuario"),
    },
};

// Here the one unit is named by "codigobarraunit" alone; there is no list as in the sub-bay table.
constexpr record::Table estornoUnitTable{
    "EstornoUnit",
    std::tuple{
        field<Integer>(&EstornoUnit::idblocorecebimento, "idblocorecebimento"),
        field<Integer>(&EstornoUnit::idloterecebimento, "idloterecebimento"),
        field<Text>(&EstornoUnit::codigobarraunit, "codigobarraunit"),
        field<Text>(&EstornoUnit::observacao, "observacao"),
        field<Text>(&EstornoUnit::usuario, "usuario"),
        field<Text>(&EstornoUnit::nomeposicao, "nomeposicao"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_WRITE(EstornoUnitario, estornoUnitarioTable)
DROMIK_RECORD_DEFINE_TEXT(EstornoUnitario, estornoUnitarioTable)
DROMIK_RECORD_DEFINE_EQUALITY(EstornoUnitario, estornoUnitarioTable)

DROMIK_RECORD_DEFINE_WRITE(EstornoUnit, estornoUnitTable)
DROMIK_RECORD_DEFINE_TEXT(EstornoUnit, estornoUnitTable)
DROMIK_RECORD_DEFINE_EQUALITY(EstornoUnit, estornoUnitTable)

} // namespace dromik
