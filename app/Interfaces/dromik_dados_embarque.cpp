/*
 * Defines how the unit loading body is written, printed and compared, all from a single table.
 */
#include "dromik_dados_embarque.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The plate has a nullable rule because it may be absent, and an absent plate goes out as null. An
// empty but present plate is a different value.
constexpr record::Table dromikDadosEmbarqueTable{
    "DromikDadosEmbarque",
    std::tuple{
        field<Integer>(&DromikDadosEmbarque::iditemembarque, "iditemembarque"),
        field<WrittenTexts>(&DromikDadosEmbarque::codigobarraunits, "codigobarraunits"),
        field<Integer>(&DromikDadosEmbarque::iditv, "iditv"),
        field<Text>(&DromikDadosEmbarque::usuario, "usuario"),
        field<NullableText>(&DromikDadosEmbarque::placa, "placa"),
        field<Flag>(&DromikDadosEmbarque::embarqueduasetapas, "embarqueduasetapas"),
    },
};
} // namespace

// A new member takes effect in these three once it has a row above.
DROMIK_RECORD_DEFINE_WRITE(DromikDadosEmbarque, dromikDadosEmbarqueTable)
DROMIK_RECORD_DEFINE_TEXT(DromikDadosEmbarque, dromikDadosEmbarqueTable)
DROMIK_RECORD_DEFINE_EQUALITY(DromikDadosEmbarque, dromikDadosEmbarqueTable)

} // namespace dromik
