/*
 * Describes the stock-count records to the record framework: the count line that is sent, and the
 * products and quadras it is made from. Each table binds members to JSON keys and gives the label
 * of the text form. The count line gets writing, text and equality only, while the other two get
 * the full set of record operations.
 */
#include "inventario.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// "idquadra" is the one nullable row, because a count by block has no quadra and 0 would look like
// an id. "desvio" is written as the caller set it; it is not derived here from the two quantities.
constexpr record::Table inventarioTable{
    "Inventario",
    std::tuple{
        field<Integer>(&Inventario::idbloco, "idbloco"),
        field<NullableInteger>(&Inventario::idquadra, "idquadra"),
        field<Integer>(&Inventario::idproduto, "idproduto"),
        field<Integer>(&Inventario::qtdsistematica, "qtdsistematica"),
        field<Integer>(&Inventario::qtdfisica, "qtdfisica"),
        field<Integer>(&Inventario::desvio, "desvio"),
        field<Text>(&Inventario::observacao, "observacao"),
        field<Text>(&Inventario::usuario, "usuario"),
    },
};

// The label is the same as that of the count line, so the printed text of the two records starts
// alike and only the fields tell them apart.
constexpr record::Table inventarioProdutoTable{
    "Inventario",
    std::tuple{
        field<Integer>(&InventarioProduto::idbloco, "idbloco"),
        field<Text>(&InventarioProduto::sigla, "sigla"),
        field<Text>(&InventarioProduto::bloco, "bloco"),
        field<Integer>(&InventarioProduto::idproduto, "idproduto"),
        field<Text>(&InventarioProduto::produto, "produto"),
        field<Integer>(&InventarioProduto::units, "units"),
    },
};

// Key and member are paired by hand in each row. Many neighbours share a type, such as "eixox" and
// "eixoy" or "nome" and "nomebloco", so swapping two of them would still compile and would
// silently exchange their values on reading.
constexpr record::Table quadraByBlocoTable{
    "Inventarioquadra",
    std::tuple{
        field<Integer>(&QuadraByBloco::id, "id"),
        field<Integer>(&QuadraByBloco::idlote, "idlote"),
        field<Integer>(&QuadraByBloco::idbloco, "idbloco"),
        field<Text>(&QuadraByBloco::nomebloco, "nomebloco"),
        field<Integer>(&QuadraByBloco::idtier, "idtier"),
        field<Text>(&QuadraByBloco::descricao, "descricao"),
        field<Integer>(&QuadraByBloco::eixox, "eixox"),
        field<Integer>(&QuadraByBloco::eixoy, "eixoy"),
        field<Integer>(&QuadraByBloco::idstatusoperacao, "idstatusoperacao"),
        field<Text>(&QuadraByBloco::descricaostatusoperacao, "descricaostatusoperacao"),
        field<Text>(&QuadraByBloco::nometier, "nometier"),
        field<Text>(&QuadraByBloco::nome, "nome"),
        field<Text>(&QuadraByBloco::sigla, "sigla"),
        field<Text>(&QuadraByBloco::mascara, "mascara"),
        field<Integer>(&QuadraByBloco::sequencia, "sequencia"),
        field<Text>(&QuadraByBloco::codigo, "codigo"),
        field<Text>(&QuadraByBloco::siglabloco, "siglabloco"),
        field<Text>(&QuadraByBloco::siglatier, "siglatier"),
        field<Integer>(&QuadraByBloco::quantidade, "quantidade"),
        field<Integer>(&QuadraByBloco::idproduto, "idproduto"),
        field<Text>(&QuadraByBloco::codigoproduto, "codigoproduto"),
    },
};
} // namespace

// Inventario has no read definition, matching the write, text and equality declarations in its
// header; a definition added here needs its declaration there.
DROMIK_RECORD_DEFINE_WRITE(Inventario, inventarioTable)
DROMIK_RECORD_DEFINE_TEXT(Inventario, inventarioTable)
DROMIK_RECORD_DEFINE_EQUALITY(Inventario, inventarioTable)

DROMIK_RECORD_DEFINE(InventarioProduto, inventarioProdutoTable)
DROMIK_RECORD_DEFINE(QuadraByBloco, quadraByBlocoTable)

} // namespace dromik
