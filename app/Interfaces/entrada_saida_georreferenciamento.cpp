/*
 * Gives a geo-referenced gate its reading, writing, text form and equality from one table, in
 * which id is the one required field.
 */
#include "entrada_saida_georreferenciamento.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;
using T = EntradaSaidaGeorreferenciamento;

// printedAs changes the name in the text form alone; the JSON key stays areaadensada.
constexpr record::Table georreferenciamentoTable{
    "Entradasaidageorreferenciamento",
    std::tuple{
        field<RequiredInteger>(&T::id, "id"),
        field<Text>(&T::nome, "nome"),
        field<Text>(&T::nometipogeorreferenciamento, "nometipogeorreferenciamento"),
        field<NullableInteger>(&T::sentidogatein, "sentidogatein"),
        field<NullableInteger>(&T::sentidogateout, "sentidogateout"),
        field<NullableInteger>(&T::areaadensada, "areaadensada").printedAs("areaAdensada"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(EntradaSaidaGeorreferenciamento, georreferenciamentoTable)

} // namespace dromik
