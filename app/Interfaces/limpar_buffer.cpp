/*
 * Ties the four members of the buffer-clearing request to their JSON keys in one table, from which
 * its writing, text form and equality are all built; no reader is defined for it.
 */
#include "limpar_buffer.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

constexpr record::Table limparBufferTable{
    "LimparBuffer",
    std::tuple{
        field<Integer>(&LimparBuffer::idBloco, "idBloco"),
        field<Integer>(&LimparBuffer::sequenciaQuadra, "sequenciaQuadra"),
        field<WrittenTexts>(&LimparBuffer::lados, "lados"),
        field<Text>(&LimparBuffer::usuario, "usuario"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_WRITE(LimparBuffer, limparBufferTable)
DROMIK_RECORD_DEFINE_TEXT(LimparBuffer, limparBufferTable)
DROMIK_RECORD_DEFINE_EQUALITY(LimparBuffer, limparBufferTable)

} // namespace dromik
