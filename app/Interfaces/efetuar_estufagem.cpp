/*
 * Binds the members of a container-stuffing body to their keys in one compile-time table, which
 * drives the map writer, the text form and equality alike, so a member added to the struct alone
 * would be missing from all three.
 */
#include "efetuar_estufagem.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// idRemessa and tara stay in the table so that they are still written; only the comparison skips
// them.
constexpr record::Table efetuarEstufagemTable{
    "EfetuarEstufagem",
    std::tuple{
        field<Integer>(&EfetuarEstufagem::idBooking, "idBooking"),
        field<Integer>(&EfetuarEstufagem::idContainer, "idContainer"),
        field<Integer>(&EfetuarEstufagem::idRemessa, "idRemessa").without(record::Compared),
        field<Integer>(&EfetuarEstufagem::tara, "tara").without(record::Compared),
        field<Integer>(&EfetuarEstufagem::retiradavazio, "retiradavazio"),
        field<Text>(&EfetuarEstufagem::lacreExportacao, "lacreExportacao"),
        field<WrittenTexts>(&EfetuarEstufagem::unitsCodigoBarra, "unitsCodigoBarra"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_WRITE(EfetuarEstufagem, efetuarEstufagemTable)
DROMIK_RECORD_DEFINE_TEXT(EfetuarEstufagem, efetuarEstufagemTable)
DROMIK_RECORD_DEFINE_EQUALITY(EfetuarEstufagem, efetuarEstufagemTable)

} // namespace dromik
