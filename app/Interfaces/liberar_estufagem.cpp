/*
 * Maps the stuffing release, a lot's unit barcodes with their place and user, to the JSON body
 * that is sent; nothing here reads it back.
 */
#include "liberar_estufagem.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The key "idLote" has a capital L, unlike its all-lower-case neighbours, and must keep that
// spelling because JSON keys are case-sensitive.
constexpr record::Table liberarEstufagemTable{
    "LiberarEstufagem",
    std::tuple{
        field<Integer>(&LiberarEstufagem::idlocalestufagem, "idlocalestufagem"),
        field<Integer>(&LiberarEstufagem::idLote, "idLote"),
        field<WrittenTexts>(&LiberarEstufagem::codigosbarraunits, "codigosbarraunits"),
        field<Text>(&LiberarEstufagem::usuario, "usuario"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_WRITE(LiberarEstufagem, liberarEstufagemTable)
DROMIK_RECORD_DEFINE_TEXT(LiberarEstufagem, liberarEstufagemTable)
DROMIK_RECORD_DEFINE_EQUALITY(LiberarEstufagem, liberarEstufagemTable)

} // namespace dromik
