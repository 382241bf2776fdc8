/*
 * Holds one key table for each of the three multi-berth stoppage records: the open stoppage as
 * read, the body that starts one and the body that ends or updates one. The read record goes both
 * ways, while the two bodies are only written, printed and compared. No code here copies a read
 * stoppage into a body; the records share key names, not a type.
 */
#include "paralisacao_multiencoste.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Both bodies print under one label, without brackets.
constexpr record::TextStyle semParenteses{.open = " ", .separator = ", ", .close = ""};

// dtfim and observacao are plain texts under the Text rule, so a missing key and an empty text
// both give "" and cannot be told apart afterwards. The four Nullable entries do keep a missing
// key absent.
constexpr record::Table paralisacaoGetTable{
    "ParalisacaoMultiencosteGetModel",
    std::tuple{
        field<NullableInteger>(&ParalisacaoMultiencosteGetModel::id, "id"),
        field<NullableInteger>(&ParalisacaoMultiencosteGetModel::idviagem, "idviagem"),
        field<NullableInteger>(&ParalisacaoMultiencosteGetModel::idmotivoparalisacao, "idmotivoparalisacao"),
        field<NullableText>(&ParalisacaoMultiencosteGetModel::dtinicio, "dtinicio"),
        field<Text>(&ParalisacaoMultiencosteGetModel::dtfim, "dtfim"),
        field<Text>(&ParalisacaoMultiencosteGetModel::observacao, "observacao"),
    },
};

// The order of the entries is the order of the printed text, from idviagem to usuario. No entry
// drops a flag, so bodies that differ only in observacao are unequal.
constexpr record::Table paralisacaoPostTable{
    "ParalisacaoModel",
    std::tuple{
        field<NullableInteger>(&ParalisacaoMultiencostePostModel::idviagem, "idviagem"),
        field<NullableInteger>(&ParalisacaoMultiencostePostModel::idmotivoparalisacao, "idmotivoparalisacao"),
        field<NullableText>(&ParalisacaoMultiencostePostModel::dtinicio, "dtinicio"),
        field<NullableText>(&ParalisacaoMultiencostePostModel::dtfim, "dtfim"),
        field<NullableText>(&ParalisacaoMultiencostePostModel::observacao, "observacao"),
        field<NullableText>(&ParalisacaoMultiencostePostModel::usuario, "usuario"),
    },
    semParenteses,
};

// The id is a plain integer, unlike the other fields: a body whose id was never set carries 0
// rather than an absent value. The label is the same as for the starting body, so in printed text
// only the leading "id: " tells the two apart.
constexpr record::Table paralisacaoPutTable{
    "ParalisacaoModel",
    std::tuple{
        field<Integer>(&ParalisacaoMultiencostePutModel::id, "id"),
        field<NullableInteger>(&ParalisacaoMultiencostePutModel::idviagem, "idviagem"),
        field<NullableInteger>(&ParalisacaoMultiencostePutModel::idmotivoparalisacao, "idmotivoparalisacao"),
        field<NullableText>(&ParalisacaoMultiencostePutModel::dtinicio, "dtinicio"),
        field<NullableText>(&ParalisacaoMultiencostePutModel::dtfim, "dtfim"),
        field<NullableText>(&ParalisacaoMultiencostePutModel::observacao, "observacao"),
        field<NullableText>(&ParalisacaoMultiencostePutModel::usuario, "usuario"),
    },
    semParenteses,
};
} // namespace

// The Get record has neither text form nor equality, so it must be compared field by field.
DROMIK_RECORD_DEFINE_IO(ParalisacaoMultiencosteGetModel, paralisacaoGetTable)
DROMIK_RECORD_DEFINE_WRITE(ParalisacaoMultiencostePostModel, paralisacaoPostTable)
DROMIK_RECORD_DEFINE_TEXT(ParalisacaoMultiencostePostModel, paralisacaoPostTable)
DROMIK_RECORD_DEFINE_EQUALITY(ParalisacaoMultiencostePostModel, paralisacaoPostTable)
DROMIK_RECORD_DEFINE_WRITE(ParalisacaoMultiencostePutModel, paralisacaoPutTable)
DROMIK_RECORD_DEFINE_TEXT(ParalisacaoMultiencostePutModel, paralisacaoPutTable)
DROMIK_RECORD_DEFINE_EQUALITY(ParalisacaoMultiencostePutModel, paralisacaoPutTable)

} // namespace dromik
