/*
 * Defines the bodies for receiving one unit and for receiving a whole invoice, each with its own
 * table for writing, printing and comparing.
 */
#include "dromik_recebimento.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// `seqvagao` is nullable here: absent is written as null, while a present 0 is written as 0, so
// the two cases stay apart in the body.
constexpr record::Table dromikRecebimentoTable{
    "DromikDadosBuffer",
    std::tuple{
        field<Integer>(&DromikRecebimento::idblocorecebimento, "idblocorecebimento"),
        field<Integer>(&DromikRecebimento::idloterecebimento, "idloterecebimento"),
        field<Text>(&DromikRecebimento::codigobarraunit, "codigobarraunit"),
        field<NullableInteger>(&DromikRecebimento::seqvagao, "seqvagao"),
        field<Integer>(&DromikRecebimento::idnfxml, "idnfxml"),
        field<Text>(&DromikRecebimento::usuario, "usuario"),
    },
};

// The printed label is the same as in the table above, so a log line shows which record it is by
// its fields: just the single unit has `codigobarraunit`. Here `seqvagao` is a plain integer and
// can't be null.
constexpr record::Table dromikRecebimentoMassaTable{
    "DromikDadosBuffer",
    std::tuple{
        field<Integer>(&DromikRecebimentoMassa::idblocorecebimento, "idblocorecebimento"),
        field<Integer>(&DromikRecebimentoMassa::idloterecebimento, "idloterecebimento"),
        field<Integer>(&DromikRecebimentoMassa::idnfxml, "idnfxml"),
        field<Integer>(&DromikRecebimentoMassa::seqvagao, "seqvagao"),
        field<Text>(&DromikRecebimentoMassa::usuario, "usuario"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_WRITE(DromikRecebimento, dromikRecebimentoTable)
DROMIK_RECORD_DEFINE_TEXT(DromikRecebimento, dromikRecebimentoTable)
DROMIK_RECORD_DEFINE_EQUALITY(DromikRecebimento, dromikRecebimentoTable)

DROMIK_RECORD_DEFINE_WRITE(DromikRecebimentoMassa, dromikRecebimentoMassaTable)
DROMIK_RECORD_DEFINE_TEXT(DromikRecebimentoMassa, dromikRecebimentoMassaTable)
DROMIK_RECORD_DEFINE_EQUALITY(DromikRecebimentoMassa, dromikRecebimentoMassaTable)

} // namespace dromik
