/*
 * Reads, writes, compares and prints a suggested sub-bay with two tables. The first serves input,
 * output and equality; the second serves the text form alone. A field marked
 * without(record::Compared) is still read and written, and only equality passes over it.
 */
#include "sugestao_sub_vao.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// A suggestion sent without its degree of compatibility counts as degree 1, not 0.
struct IntegerOrOne {
    using Value = qint64;
    // The missing test runs first, so the value is dereferenced only when there is one. The
    // fallback 1 equals the member's own default, so a suggestion read without the key has the
    // same degree as a default-constructed one. A degree sent as 0 stays 0.
    static Value read(const Json *value) { return isMissing(value) ? 1 : truncatedInteger(*value); }
};

// Only the sub-bay id is compared.
constexpr record::Table sugestaoSubVaoTable{
    "SugestaoSubVao",
    std::tuple{
        field<Integer>(&SugestaoSubVao::idSubVao, "idSubVao"),
        field<Text>(&SugestaoSubVao::subVao, "subVao").without(record::Compared),
        field<Integer>(&SugestaoSubVao::idBloco, "idBloco").without(record::Compared),
        field<Text>(&SugestaoSubVao::vao, "vao").without(record::Compared),
        field<Number>(&SugestaoSubVao::capacidade, "capacidade").without(record::Compared),
        field<Number>(&SugestaoSubVao::ocupado, "ocupado").without(record::Compared),
        field<Number>(&SugestaoSubVao::ocupadoBloco, "ocupadoBloco").without(record::Compared),
        field<Integer>(&SugestaoSubVao::idProdutoSub, "idProdutoSub").without(record::Compared),
        field<Text>(&SugestaoSubVao::loteSub, "loteSub").without(record::Compared),
        field<Text>(&SugestaoSubVao::lotesSub, "lotesSub").without(record::Compared),
        field<OneFlag>(&SugestaoSubVao::compativel, "compativel").without(record::Compared),
        field<IntegerOrOne>(&SugestaoSubVao::grauCompatibilidade, "grauCompatibilidade").without(record::Compared),
        field<Integer>(&SugestaoSubVao::codigoCompatibilidade, "codigoCompatibilidade").without(record::Compared),
        field<OneFlag>(&SugestaoSubVao::matchProduto, "matchProduto").without(record::Compared),
        field<OneFlag>(&SugestaoSubVao::matchLote, "matchLote").without(record::Compared),
        field<OneFlag>(&SugestaoSubVao::seguroProdutoRestrito, "seguroProdutoRestrito").without(record::Compared),
        field<OneFlag>(&SugestaoSubVao::superlotado, "superlotado").without(record::Compared),
    },
};

// The text form shows five fields only, the bay's name before the sub-bay's.
constexpr record::Table sugestaoSubVaoTextTable{
    "SugestaoSubVao",
    std::tuple{
        field<Integer>(&SugestaoSubVao::idSubVao, "idSubVao"),
        field<Text>(&SugestaoSubVao::vao, "vao"),
        field<Text>(&SugestaoSubVao::subVao, "subVao"),
        field<OneFlag>(&SugestaoSubVao::compativel, "compativel"),
        field<OneFlag>(&SugestaoSubVao::superlotado, "superlotado"),
    },
};
} // namespace

// The three operations are defined one by one because the text form needs a different table from
// the other two. Two suggestions with idSubVao 12 are equal even if only one is superlotado, so
// equality cannot tell that the occupation has changed; compare the members for that. A field
// added to the first table without its without(record::Compared) mark would make suggestions for
// the same sub-bay differ, and it shows in the text only if it is added to the second table too.
DROMIK_RECORD_DEFINE_IO(SugestaoSubVao, sugestaoSubVaoTable)
DROMIK_RECORD_DEFINE_TEXT(SugestaoSubVao, sugestaoSubVaoTextTable)
DROMIK_RECORD_DEFINE_EQUALITY(SugestaoSubVao, sugestaoSubVaoTable)

} // namespace dromik
