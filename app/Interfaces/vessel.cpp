/*
 * Binds vessels, their holds and the holds' tiers to the JSON keys of the planner's replies, with
 * one constexpr table per struct. Each row ties a member to its key and to the rule for its kind
 * of value, and the macros at the end build the record functions from the tables. The list rules
 * nest the records: a vessel reads its holds, and each hold its tiers.
 */
#include "vessel.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Rows also set the order of the printed fields, so moving one changes the text even when the
// struct stays as it is.
constexpr record::Table tierTable{
    "Tier",
    std::tuple{
        field<RequiredInteger>(&Tier::id, "id"),
        field<RequiredInteger>(&Tier::idporao, "idporao"),
        field<Text>(&Tier::descricaoporao, "descricaoporao"),
        field<Text>(&Tier::descricaovessel, "descricaovessel"),
        field<Text>(&Tier::nome, "nome"),
        field<RequiredInteger>(&Tier::numero, "numero"),
        field<RequiredInteger>(&Tier::largura, "largura"),
        field<RequiredInteger>(&Tier::comprimento, "comprimento"),
    },
};

// A hold without tiers must still send "tiers" as an empty array.
constexpr record::Table poraoTable{
    "Porao",
    std::tuple{
        field<RequiredInteger>(&Porao::id, "id"),
        field<RequiredInteger>(&Porao::idvessel, "idvessel"),
        field<Text>(&Porao::nome, "nome"),
        field<RequiredInteger>(&Porao::numero, "numero"),
        field<RequiredListOf<Tier>>(&Porao::tiers, "tiers"),
        field<RequiredInteger>(&Porao::altura, "altura"),
        field<RequiredInteger>(&Porao::capacidade, "capacidade"),
        field<Text>(&Porao::descricaonavio, "descricaonavio"),
    },
};

// qtporoes and poroes are read independently; nothing here compares the count with the list's
// length. Because qtrecursobordo is excluded from comparison, two vessels that differ only there,
// say 2 against 4, are equal.
constexpr record::Table vesselTable{
    "Vessel",
    std::tuple{
        field<RequiredInteger>(&Vessel::id, "id"),
        field<Text>(&Vessel::armador, "armador"),
        field<RequiredInteger>(&Vessel::qtporoes, "qtporoes"),
        field<Text>(&Vessel::imo, "imo"),
        field<Text>(&Vessel::vesselname, "vesselname"),
        field<Text>(&Vessel::shiptype, "shiptype"),
        field<Text>(&Vessel::flag, "flag"),
        field<RequiredListOf<Porao>>(&Vessel::poroes, "poroes"),
        field<RequiredInteger>(&Vessel::grosstonnage, "grosstonnage"),
        field<RequiredInteger>(&Vessel::lengthoverall, "lengthoverall"),
        field<RequiredInteger>(&Vessel::beam, "beam"),
        field<RequiredInteger>(&Vessel::draft, "draft"),
        field<Text>(&Vessel::grossreg, "grossreg"),
        field<Text>(&Vessel::jibcranes, "jibcranes"),
        field<Text>(&Vessel::guindaste, "guindaste"),
        field<Text>(&Vessel::ponterolante, "ponterolante"),
        field<Text>(&Vessel::pranchadia, "pranchadia"),
        field<Text>(&Vessel::pranchacontratual, "pranchacontratual"),
        field<Integer>(&Vessel::qtrecursobordo, "qtrecursobordo")
            .without(record::Written | record::Printed | record::Compared),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(Tier, tierTable)
DROMIK_RECORD_DEFINE(Porao, poraoTable)
DROMIK_RECORD_DEFINE(Vessel, vesselTable)

} // namespace dromik
