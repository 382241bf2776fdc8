/*
 * Describes two product structs as constant field tables, from which the macros at the end
 * generate their members: the full set for Produto, only reading and writing for
 * ProdutoSimplesUnit.
 */
#include "produto.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The order here is the order of keys in written JSON and in the text form, and reading is
// quickest when the input follows it.
constexpr record::Table produtoTable{
    "Produto",
    std::tuple{
        field<Integer>(&Produto::id, "id"),
        field<Text>(&Produto::descricao, "descricao"),
        field<Text>(&Produto::sigla, "sigla"),
        field<Integer>(&Produto::altura, "altura"),
        field<Integer>(&Produto::largura, "largura"),
        field<Integer>(&Produto::comprimento, "comprimento"),
        field<Integer>(&Produto::peso, "peso"),
        field<Text>(&Produto::codigo, "codigo"),
        field<Text>(&Produto::tipo, "tipo"),
    },
};

constexpr record::Table produtoSimplesUnitTable{
    "ProdutoSimplesUnit",
    std::tuple{
        field<RequiredInteger>(&ProdutoSimplesUnit::idproduto, "idproduto"),
        field<Text>(&ProdutoSimplesUnit::descricao, "descricao"),
        field<Text>(&ProdutoSimplesUnit::sigla, "sigla"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(Produto, produtoTable)
DROMIK_RECORD_DEFINE_IO(ProdutoSimplesUnit, produtoSimplesUnitTable)

} // namespace dromik
