/*
 * Maps the answers of the unit lookup between JSON and two independent structs, one for the unit's
 * whereabouts and one for its product. Each has a table that drives its reading, writing, text
 * form and equality.
 */
#include "consulta_unit.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Only porao, tier and sequencia are numbers. The dates and "bloqueada" are kept as the server's
// text, so code that needs a date or a yes/no has to interpret them itself.
constexpr record::Table consultaUnitTable{
    "ConsultaUnit",
    std::tuple{
        field<Text>(&ConsultaUnit::unit, "unit"),
        field<Text>(&ConsultaUnit::material, "material"),
        field<Text>(&ConsultaUnit::blocodescarga, "blocodescarga"),
        field<Text>(&ConsultaUnit::status, "status"),
        field<Text>(&ConsultaUnit::nf, "nf"),
        field<Text>(&ConsultaUnit::viagem, "viagem"),
        field<Text>(&ConsultaUnit::veiculo, "veiculo"),
        field<Text>(&ConsultaUnit::recebimento, "recebimento"),
        field<Text>(&ConsultaUnit::posicao, "posicao"),
        field<Text>(&ConsultaUnit::bloqueada, "bloqueada"),
        field<Text>(&ConsultaUnit::navio, "navio"),
        field<Integer>(&ConsultaUnit::porao, "porao"),
        field<Integer>(&ConsultaUnit::tier, "tier"),
        field<Integer>(&ConsultaUnit::sequencia, "sequencia"),
        field<Text>(&ConsultaUnit::remessa, "remessa"),
        field<Text>(&ConsultaUnit::embarque, "embarque"),
        field<Text>(&ConsultaUnit::tiponaoconformidade, "tiponaoconformidade"),
    },
};

// A missing "idproduto" reads as 0, the same value that stands for no product found.
constexpr record::Table detalhesUnitTable{
    "DetalhesUnit",
    std::tuple{
        field<Integer>(&DetalhesUnit::idproduto, "idproduto"),
        field<Text>(&DetalhesUnit::descricao, "descricao"),
        field<Text>(&DetalhesUnit::sigla, "sigla"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(ConsultaUnit, consultaUnitTable)
DROMIK_RECORD_DEFINE(DetalhesUnit, detalhesUnitTable)

} // namespace dromik
