/*
 * Holds the JSON mappings of two movement requests and of the per-unit result that answers the
 * first. The break-bulk movement can be written, printed and compared but not read, the result
 * gets the full set of record operations, and the sub-bay transfer gets only a hand-written
 * toJson().
 */
#include "movimentacao.h"

#include "record/json.h"
#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The table holds no check on the quantity, so a caller that wants to refuse 0 must do so before
// writing.
constexpr record::Table movimentacaoCargaSoltaTable{
    "MovimentacaoCargaSoltaInterface",
    std::tuple{
        field<Integer>(&MovimentacaoCargaSoltaInterface::idvaoorigem, "idvaoorigem"),
        field<Integer>(&MovimentacaoCargaSoltaInterface::idsubvaoorigem, "idsubvaoorigem"),
        field<Integer>(&MovimentacaoCargaSoltaInterface::idvaodestino, "idvaodestino"),
        field<Integer>(&MovimentacaoCargaSoltaInterface::idsubvaodestino, "idsubvaodestino"),
        field<Integer>(&MovimentacaoCargaSoltaInterface::quantidademovimentada, "quantidademovimentada"),
        field<Text>(&MovimentacaoCargaSoltaInterface::usuario, "usuario"),
    },
};

// The label is a plain string, so renaming the type would not change what is printed.
constexpr record::Table retornoMovimentacaoTable{
    "Retornomovimentacao",
    std::tuple{
        field<Text>(&RetornoMovimentacao::unit, "unit"),
        field<Integer>(&RetornoMovimentacao::httpCode, "httpCode"),
        field<Text>(&RetornoMovimentacao::response, "response"),
    },
};

using request::MovimentacaoSubBloco;
// Four pairs of block and sub-block ids share one member type, so a key set against the wrong
// member would still compile.
constexpr record::Table movimentacaoSubBlocoTable{
    "MovimentacaoSubBloco",
    std::tuple{
        field<Integer>(&MovimentacaoSubBloco::idblocorecebimento, "idblocorecebimento"),
        field<Integer>(&MovimentacaoSubBloco::idsubblocorecebimento, "idsubblocorecebimento"),
        field<Integer>(&MovimentacaoSubBloco::idblocooperacao, "idblocooperacao"),
        field<Integer>(&MovimentacaoSubBloco::idsubblocooperacao, "idsubblocooperacao"),
        field<Text>(&MovimentacaoSubBloco::codigobarraunit, "codigobarraunit"),
        field<Integer>(&MovimentacaoSubBloco::idnfxml, "idnfxml"),
        field<Integer>(&MovimentacaoSubBloco::idblocoorigem, "idblocoorigem"),
        field<Integer>(&MovimentacaoSubBloco::idsubblocoorigem, "idsubblocoorigem"),
        field<Integer>(&MovimentacaoSubBloco::idblocodestino, "idblocodestino"),
        field<Integer>(&MovimentacaoSubBloco::idsubblocodestino, "idsubblocodestino"),
        field<Text>(&MovimentacaoSubBloco::usuario, "usuario"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_WRITE(MovimentacaoCargaSoltaInterface, movimentacaoCargaSoltaTable)
DROMIK_RECORD_DEFINE_TEXT(MovimentacaoCargaSoltaInterface, movimentacaoCargaSoltaTable)
DROMIK_RECORD_DEFINE_EQUALITY(MovimentacaoCargaSoltaInterface, movimentacaoCargaSoltaTable)

DROMIK_RECORD_DEFINE(RetornoMovimentacao, retornoMovimentacaoTable)

Json request::MovimentacaoSubBloco::toJson() const
{
    // Calls the table writer directly because the struct declares toJson() itself instead of
    // through a record macro. The table alone decides which keys are sent.
    return record::toMap(*this, movimentacaoSubBlocoTable);
}

} // namespace dromik
