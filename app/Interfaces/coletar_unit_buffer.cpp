/*
 * Gives the collection request its JSON map, its text form and its equality, all driven by one
 * field table, so a field added to the struct must be listed there to appear in any of them.
 */
#include "coletar_unit_buffer.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

constexpr record::Table coletarUnitBufferTable{
    "ColetarUnitBuffer",
    std::tuple{
        field<Text>(&ColetarUnitBuffer::posicao, "posicao"),
        field<Text>(&ColetarUnitBuffer::codigobarra, "codigobarra"),
        field<Text>(&ColetarUnitBuffer::usuario, "usuario"),
        field<Flag>(&ColetarUnitBuffer::force, "force"),
    },
};
} // namespace

// These three match the declarations in the struct one for one; there is no reading counterpart.
DROMIK_RECORD_DEFINE_WRITE(ColetarUnitBuffer, coletarUnitBufferTable)
DROMIK_RECORD_DEFINE_TEXT(ColetarUnitBuffer, coletarUnitBufferTable)
DROMIK_RECORD_DEFINE_EQUALITY(ColetarUnitBuffer, coletarUnitBufferTable)

} // namespace dromik
