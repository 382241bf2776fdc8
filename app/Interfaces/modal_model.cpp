/*
 * Maps a transport modal's id and description to JSON and text through one table.
 */
#include "modal_model.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Changing this style changes the text that pick lists match typing against.
constexpr record::Table modalModelTable{
    "ModalModel",
    std::tuple{
        field<RequiredInteger>(&ModalModel::id, "id"),
        field<StrictText>(&ModalModel::descricao, "descricao"),
    },
    record::TextStyle{.open = " ", .separator = ", ", .close = ""},
};
} // namespace

DROMIK_RECORD_DEFINE(ModalModel, modalModelTable)

} // namespace dromik
