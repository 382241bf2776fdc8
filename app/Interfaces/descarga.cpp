/*
 * Reads and writes a train discharge and the request that starts or ends one, each through its own
 * table.
 */
#include "descarga.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The nullable rules go with the std::optional fields, where absence has a meaning: no dtfim says
// the discharge is still going on. The trip id is a plain integer with the required rule, as it
// has no such empty state.
constexpr record::Table descargaTable{
    "DescargaModel",
    std::tuple{
        field<NullableInteger>(&DescargaModel::id, "id"),
        field<RequiredInteger>(&DescargaModel::idviagem, "idviagem"),
        field<NullableText>(&DescargaModel::dtinicio, "dtinicio"),
        field<NullableText>(&DescargaModel::dtfim, "dtfim"),
        field<Text>(&DescargaModel::usuario, "usuario"),
    },
};

// In the order the service expects the body; reading finds each key wherever it stands.
constexpr record::Table descargaPostTable{
    "DescargaModelPost",
    std::tuple{
        field<RequiredInteger>(&DescargaModelPost::idviagem, "idviagem"),
        field<NullableText>(&DescargaModelPost::dtinicio, "dtinicio"),
        field<Text>(&DescargaModelPost::usuario, "usuario"),
        field<NullableText>(&DescargaModelPost::dtfim, "dtfim"),
        field<NullableInteger>(&DescargaModelPost::idequipamento, "idequipamento"),
    },
};
} // namespace

// Reading and writing only: neither struct gets a text form or an equality from these tables.
DROMIK_RECORD_DEFINE_IO(DescargaModel, descargaTable)
DROMIK_RECORD_DEFINE_IO(DescargaModelPost, descargaPostTable)

} // namespace dromik
