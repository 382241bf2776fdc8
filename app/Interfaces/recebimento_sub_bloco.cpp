/*
 * Describes two request bodies as constant field tables and gives neither a reader.
 * RecebimentoUnitarioDTO gets its members from the macros, while RecebimentoSubBloco has one
 * handwritten method that builds a JSON value from its table.
 */
#include "recebimento_sub_bloco.h"

#include "record/json.h"
#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

constexpr record::Table recebimentoUnitarioTable{
    "RecebimentoUnitario",
    std::tuple{
        field<Integer>(&RecebimentoUnitarioDTO::idblocorecebimento, "idblocorecebimento"),
        field<Integer>(&RecebimentoUnitarioDTO::idsubblocorecebimento, "idsubblocorecebimento"),
        field<Text>(&RecebimentoUnitarioDTO::codigobarraunit, "codigobarraunit"),
        field<Integer>(&RecebimentoUnitarioDTO::idnfxml, "idnfxml"),
        field<Text>(&RecebimentoUnitarioDTO::usuario, "usuario"),
    },
};

// Same keys as the table above, but codigobarraunit is optional here and so takes a nullable rule;
// its key is still written when the value is absent.
constexpr record::Table recebimentoSubBlocoTable{
    "RecebimentoSubBloco",
    std::tuple{
        field<Integer>(&RecebimentoSubBloco::idblocorecebimento, "idblocorecebimento"),
        field<Integer>(&RecebimentoSubBloco::idsubblocorecebimento, "idsubblocorecebimento"),
        field<NullableText>(&RecebimentoSubBloco::codigobarraunit, "codigobarraunit"),
        field<Integer>(&RecebimentoSubBloco::idnfxml, "idnfxml"),
        field<Text>(&RecebimentoSubBloco::usuario, "usuario"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_WRITE(RecebimentoUnitarioDTO, recebimentoUnitarioTable)
DROMIK_RECORD_DEFINE_TEXT(RecebimentoUnitarioDTO, recebimentoUnitarioTable)
DROMIK_RECORD_DEFINE_EQUALITY(RecebimentoUnitarioDTO, recebimentoUnitarioTable)

Json RecebimentoSubBloco::toJson() const
{
    // The write macro would define a toJson() that returns text, so this one calls the table
    // writer directly.
    return record::toMap(*this, recebimentoSubBlocoTable);
}

} // namespace dromik
