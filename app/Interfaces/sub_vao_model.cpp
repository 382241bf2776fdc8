#include "sub_vao_model.h"

#include "record/json.h"
#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The back end sends an empty text for a sub-bay without cargo, and a number otherwise.
struct QuantityOrEmptyText {
    using Value = qint64;
    static Value read(const Json *value)
    {
        if (isMissing(value) || (value->is_string() && value->get_ref<const std::string &>().empty()))
            return 0;
        if (!value->is_number())
            fail("a number or an empty text", value);
        return truncatedInteger(*value);
    }
};

// A sub-bay without product holds the empty product; ProdutoVao itself cannot be read from an empty map.
struct ProdutoOrEmpty {
    using Value = ProdutoVao;
    static Value read(const Json *value)
    {
        if (isMissing(value))
            return {};
        return RecordOf<ProdutoVao, Missing::Fails>::read(value);
    }
};

constexpr record::Table produtoVaoTable{
    "Produto",
    std::tuple{
        field<RequiredInteger>(&ProdutoVao::id, "id"),
        field<StrictText>(&ProdutoVao::descricao, "descricao"),
        field<StrictText>(&ProdutoVao::codigo, "codigo"),
        field<StrictText>(&ProdutoVao::sigla, "sigla"),
    },
};

constexpr record::Table subVaoModelTable{
    "SubVaoModel",
    std::tuple{
        field<RequiredInteger>(&SubVaoModel::id, "id"),
        field<StrictText>(&SubVaoModel::nome, "nome"),
        field<StrictText>(&SubVaoModel::descricao, "descricao"),
        field<RequiredInteger>(&SubVaoModel::idbloco, "idbloco"),
        field<QuantityOrEmptyText>(&SubVaoModel::qtdcarga, "qtdcarga"),
        field<ProdutoOrEmpty>(&SubVaoModel::produto, "produto"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(ProdutoVao, produtoVaoTable)
DROMIK_RECORD_DEFINE(SubVaoModel, subVaoModelTable)

} // namespace dromik
