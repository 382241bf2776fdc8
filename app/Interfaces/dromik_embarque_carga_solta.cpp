/*
 * Defines the JSON body, text form and equality of the break-bulk loading request, all driven by
 * one table.
 */
#include "dromik_embarque_carga_solta.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// No rule here is nullable: the ids and the quantity start at 0 and are sent as 0 if nobody sets
// them, and the plate is sent as text even when empty. The caller has to fill them beforehand.
constexpr record::Table dromikEmbarqueCargaSoltaTable{
    "DromikEmbarqueCargaSolta",
    std::tuple{
        field<Integer>(&DromikEmbarqueCargaSolta::idbloco, "idbloco"),
        field<Integer>(&DromikEmbarqueCargaSolta::idsubbloco, "idsubbloco"),
        field<Integer>(&DromikEmbarqueCargaSolta::idcarga, "idcarga"),
        field<Integer>(&DromikEmbarqueCargaSolta::idagendamentoveiculo, "idagendamentoveiculo"),
        field<Integer>(&DromikEmbarqueCargaSolta::quantidade, "quantidade"),
        field<Text>(&DromikEmbarqueCargaSolta::placa, "placa"),
        field<Text>(&DromikEmbarqueCargaSolta::usuario, "usuario"),
        field<Integer>(&DromikEmbarqueCargaSolta::idgeorreferenciamentogateout, "idgeorreferenciamentogateout"),
        field<Integer>(&DromikEmbarqueCargaSolta::idviagem, "idviagem"),
    },
};
} // namespace

// The same table goes to all three, which keeps what is compared in step with what is sent.
DROMIK_RECORD_DEFINE_WRITE(DromikEmbarqueCargaSolta, dromikEmbarqueCargaSoltaTable)
DROMIK_RECORD_DEFINE_TEXT(DromikEmbarqueCargaSolta, dromikEmbarqueCargaSoltaTable)
DROMIK_RECORD_DEFINE_EQUALITY(DromikEmbarqueCargaSolta, dromikEmbarqueCargaSoltaTable)

} // namespace dromik
