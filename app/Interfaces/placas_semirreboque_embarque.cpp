/*
 * Maps the eight keys of a scheduled truck and its semi-trailer to PlacasSemirreboqueEmbarque,
 * with one table behind everything the closing macro defines.
 */
#include "placas_semirreboque_embarque.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// No entry is left out of the comparison, so a truck reloaded with a changed dthrfim no longer
// equals the one chosen earlier, and a search by equality misses it.
constexpr record::Table placasSemirreboqueEmbarqueTable{
    "PlacasSemirreboqueEmbarque",
    std::tuple{
        field<Integer>(&PlacasSemirreboqueEmbarque::id, "id"),
        field<Integer>(&PlacasSemirreboqueEmbarque::idcadastroveiculo, "idcadastroveiculo"),
        field<Text>(&PlacasSemirreboqueEmbarque::placaveiculo, "placaveiculo"),
        field<Text>(&PlacasSemirreboqueEmbarque::placacarreta, "placacarreta"),
        field<Text>(&PlacasSemirreboqueEmbarque::tipoveiculo, "tipoveiculo"),
        field<Text>(&PlacasSemirreboqueEmbarque::terminal, "terminal"),
        field<Text>(&PlacasSemirreboqueEmbarque::dthrinicio, "dthrinicio"),
        field<Text>(&PlacasSemirreboqueEmbarque::dthrfim, "dthrfim"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(PlacasSemirreboqueEmbarque, placasSemirreboqueEmbarqueTable)

} // namespace dromik
