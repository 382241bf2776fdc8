#include "limpar_buffer.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The list of sides is only ever written, so its rule needs no reader.
struct Texts {
    using Value = QList<QString>;
};

constexpr record::Table limparBufferTable{
    "LimparBuffer",
    std::tuple{
        field<Integer>(&LimparBuffer::idBloco, "idBloco"),
        field<Integer>(&LimparBuffer::sequenciaQuadra, "sequenciaQuadra"),
        field<Texts>(&LimparBuffer::lados, "lados"),
        field<Text>(&LimparBuffer::usuario, "usuario"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_WRITE(LimparBuffer, limparBufferTable)
DROMIK_RECORD_DEFINE_TEXT(LimparBuffer, limparBufferTable)
DROMIK_RECORD_DEFINE_EQUALITY(LimparBuffer, limparBufferTable)

} // namespace dromik
