/*
 * Holds the key tables of two stoppage records and turns them into methods with the macros at the
 * end. ParalisacaoGetModel is read from the service and written back to end a stoppage, so it gets
 * both directions. ParalisacaoPostModel only starts one, so it gets a writer, a text form and
 * equality, but no read.
 */
#include "paralisacao.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The rules split the table in two. The first five keys are Nullable and stay absent when the map
// lacks them; the other ten go through AlwaysRead and come back as "" or 0. A stoppage read while
// open therefore has a dtfim that holds a value, the empty text, so has_value() alone does not
// tell that it has ended.
constexpr record::Table paralisacaoGetTable{
    "ParalisacaoGetModel",
    std::tuple{
        field<NullableInteger>(&ParalisacaoGetModel::id, "id"),
        field<NullableInteger>(&ParalisacaoGetModel::idviagem, "idviagem"),
        field<NullableInteger>(&ParalisacaoGetModel::idmotivoparalisacao, "idmotivoparalisacao"),
        field<NullableText>(&ParalisacaoGetModel::descricaomotivoparalisacao, "descricaomotivoparalisacao"),
        field<NullableText>(&ParalisacaoGetModel::dtinicio, "dtinicio"),
        field<AlwaysRead<Text>>(&ParalisacaoGetModel::dtfim, "dtfim"),
        field<AlwaysRead<Text>>(&ParalisacaoGetModel::usuario, "usuario"),
        field<AlwaysRead<Text>>(&ParalisacaoGetModel::observacao, "observacao"),
        field<AlwaysRead<Integer>>(&ParalisacaoGetModel::idencoste, "idencoste"),
        field<AlwaysRead<Integer>>(&ParalisacaoGetModel::seqencoste, "seqencoste"),
        field<AlwaysRead<Text>>(&ParalisacaoGetModel::responsavel, "responsavel"),
        field<AlwaysRead<Text>>(&ParalisacaoGetModel::placavagao, "placavagao"),
        field<AlwaysRead<Text>>(&ParalisacaoGetModel::placacavalo, "placacavalo"),
        field<AlwaysRead<Text>>(&ParalisacaoGetModel::dtenvioxml, "dtenvioxml"),
        field<AlwaysRead<Integer>>(&ParalisacaoGetModel::idnfxml, "idnfxml"),
    },
};

// The berthing and invoice ids are sent, but neither printed nor compared.
constexpr unsigned foraDoTexto = record::Printed | record::Compared;

// The flags taken off by without() leave writing untouched. Two requests for trip 7 that differ
// only in idencoste, 3 against 4, compare equal and print alike, yet send different maps.
constexpr record::Table paralisacaoPostTable{
    "ParalisacaoModel",
    std::tuple{
        field<Integer>(&ParalisacaoPostModel::idviagem, "idviagem"),
        field<NullableInteger>(&ParalisacaoPostModel::idmotivoparalisacao, "idmotivoparalisacao"),
        field<NullableText>(&ParalisacaoPostModel::dtinicio, "dtinicio"),
        field<NullableText>(&ParalisacaoPostModel::dtfim, "dtfim"),
        field<NullableText>(&ParalisacaoPostModel::usuario, "usuario"),
        field<NullableText>(&ParalisacaoPostModel::observacao, "observacao"),
        field<NullableInteger>(&ParalisacaoPostModel::idencoste, "idencoste").without(foraDoTexto),
        field<NullableInteger>(&ParalisacaoPostModel::seqencoste, "seqencoste").without(foraDoTexto),
        field<NullableInteger>(&ParalisacaoPostModel::idnfxml, "idnfxml").without(foraDoTexto),
        field<NullableInteger>(&ParalisacaoPostModel::idresponsavel, "idresponsavel"),
    },
    record::TextStyle{.open = " ", .separator = ", ", .close = ""},
};
} // namespace

// The start request passes one table to all three macros, so the flags on its entries decide what
// each of them covers.
DROMIK_RECORD_DEFINE_IO(ParalisacaoGetModel, paralisacaoGetTable)
DROMIK_RECORD_DEFINE_WRITE(ParalisacaoPostModel, paralisacaoPostTable)
DROMIK_RECORD_DEFINE_TEXT(ParalisacaoPostModel, paralisacaoPostTable)
DROMIK_RECORD_DEFINE_EQUALITY(ParalisacaoPostModel, paralisacaoPostTable)

} // namespace dromik
