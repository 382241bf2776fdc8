/*
 * Writes the three return bodies as JSON, each from a table that pairs members with keys and
 * writing rules. The sequence return also gets a text form and value equality from its table,
 * while the other two just hand back their map.
 */
#include "devolucao.h"

#include "record/json.h"
#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

constexpr record::Table devolucaoColetaTable{
    "DevolucaoColetaSubBloco",
    std::tuple{
        field<Integer>(&DevolucaoColetaSubBloco::idblocorecebimento, "idblocorecebimento"),
        field<Integer>(&DevolucaoColetaSubBloco::idsubblocorecebimento, "idsubblocorecebimento"),
        field<Text>(&DevolucaoColetaSubBloco::codigobarraunit, "codigobarraunit"),
        field<Integer>(&DevolucaoColetaSubBloco::idnfxml, "idnfxml"),
        field<Text>(&DevolucaoColetaSubBloco::usuario, "usuario"),
    },
};

// The field text and the read units are written as two separate entries; neither is filled from
// the other here.
constexpr record::Table devolucaoSequenciaTable{
    "DevolucaoSubBlocoSequencia",
    std::tuple{
        field<Integer>(&DevolucaoSubBlocoSequencia::idblocorecebimento, "idblocorecebimento"),
        field<Integer>(&DevolucaoSubBlocoSequencia::idsubblocorecebimento, "idsubblocorecebimento"),
        field<Integer>(&DevolucaoSubBlocoSequencia::idsequencia, "idsequencia"),
        field<Text>(&DevolucaoSubBlocoSequencia::codigobarraunit, "codigobarraunit"),
        field<WrittenTexts>(&DevolucaoSubBlocoSequencia::units, "units"),
        field<Text>(&DevolucaoSubBlocoSequencia::usuario, "usuario"),
    },
};

// These keys are in capitals, unlike the two tables above, so they can't be derived from the
// member names.
constexpr record::Table devolucaoQuantidadeTable{
    "DromikDevolucaoQuantidadeSubBlocoModel",
    std::tuple{
        field<Integer>(&DromikDevolucaoQuantidadeSubBlocoModel::iditemembarque, "IDITEMEMBARQUE"),
        field<Integer>(&DromikDevolucaoQuantidadeSubBlocoModel::quantidade, "QUANTIDADE"),
        field<Text>(&DromikDevolucaoQuantidadeSubBlocoModel::usuario, "USUARIO"),
    },
};
} // namespace

Json DevolucaoColetaSubBloco::toJson() const
{
    return record::toMap(*this, devolucaoColetaTable);
}

// One table feeds the body, the printed text and the comparison, so a member missing from it would
// be missing from all three.
DROMIK_RECORD_DEFINE_WRITE(DevolucaoSubBlocoSequencia, devolucaoSequenciaTable)
DROMIK_RECORD_DEFINE_TEXT(DevolucaoSubBlocoSequencia, devolucaoSequenciaTable)
DROMIK_RECORD_DEFINE_EQUALITY(DevolucaoSubBlocoSequencia, devolucaoSequenciaTable)

Json DromikDevolucaoQuantidadeSubBlocoModel::toJson() const
{
    return record::toMap(*this, devolucaoQuantidadeTable);
}

} // namespace dromik
