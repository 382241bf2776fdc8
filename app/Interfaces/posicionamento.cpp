/*
 * Ties a train's positioning moment to its three map keys, for reading and writing.
 */
#include "posicionamento.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Only usuario is Nullable, so a read never leaves the trip at its default 0 for want of a key.
constexpr record::Table posicionamentoTable{
    "PosicionamentoModel",
    std::tuple{
        field<RequiredInteger>(&PosicionamentoModel::idviagem, "idviagem"),
        field<StrictText>(&PosicionamentoModel::dtposicionamento, "dtposicionamento"),
        field<NullableText>(&PosicionamentoModel::usuario, "usuario"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_IO(PosicionamentoModel, posicionamentoTable)

} // namespace dromik
