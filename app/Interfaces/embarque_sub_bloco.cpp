/*
 * Turns a loading by bay and sub-bay into the JSON map that is sent: the whole table is written
 * first, then the unset members of the second pair are taken out.
 */
#include "embarque_sub_bloco.h"

#include "record/json.h"
#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;
using request::EmbarqueSubBloco;

// Only written, so it needs no reader.
struct WrittenOptionalFlag {
    using Value = std::optional<bool>;
};

// The other optionals, such as idterno and placa, are not erased afterwards, so they stay in the
// body as null when unset.
constexpr record::Table embarqueSubBlocoTable{
    "EmbarqueSubBloco",
    std::tuple{
        field<Integer>(&EmbarqueSubBloco::idbloco, "idbloco"),
        field<Integer>(&EmbarqueSubBloco::idsubbloco, "idsubbloco"),
        field<NullableInteger>(&EmbarqueSubBloco::idbloco2, "idbloco2"),
        field<NullableInteger>(&EmbarqueSubBloco::idsubbloco2, "idsubbloco2"),
        field<Integer>(&EmbarqueSubBloco::iditemembarque, "iditemembarque"),
        field<NullableInteger>(&EmbarqueSubBloco::idterno, "idterno"),
        field<NullableInteger>(&EmbarqueSubBloco::idtarefaterno, "idtarefaterno"),
        field<Text>(&EmbarqueSubBloco::usuario, "usuario"),
        field<WrittenTexts>(&EmbarqueSubBloco::codigobarraunits, "codigobarraunits"),
        field<NullableText>(&EmbarqueSubBloco::placa, "placa"),
        field<WrittenOptionalFlag>(&EmbarqueSubBloco::embarqueduasetapas, "embarqueduasetapas"),
    },
};
} // namespace

Json request::EmbarqueSubBloco::toJson() const
{
    Json map = record::toMap(*this, embarqueSubBlocoTable);
    // A loading from one sub-bay sends no second pair at all, not a null one.
    if (!idbloco2)
        map.erase("idbloco2");
    // Each half is checked alone: with idbloco2 = 7 and idsubbloco2 unset, idbloco2 is still sent,
    // so callers should set both or neither.
    if (!idsubbloco2)
        map.erase("idsubbloco2");
    return map;
}

} // namespace dromik
