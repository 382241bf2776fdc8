/*
 * Binds each field of a labour report line to its JSON key in one compile-time table, from which
 * the macro at the end defines the record's input and output.
 */
#include "relatorio_mao_de_obra.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// A field added to the struct stays out of the JSON until it has a row here. Most members are
// QString, so a row pairing the wrong member with a key still compiles.
constexpr record::Table relatorioMaoDeObraTable{
    "RelatorioMaoDeObraInterface",
    std::tuple{
        field<RequiredWholeInteger>(&RelatorioMaoDeObraInterface::id, "id"),
        field<Text>(&RelatorioMaoDeObraInterface::nome, "nome"),
        field<Text>(&RelatorioMaoDeObraInterface::uaorigem, "uaorigem"),
        field<Text>(&RelatorioMaoDeObraInterface::nomemaodeobra, "nomemaodeobra"),
        field<Text>(&RelatorioMaoDeObraInterface::re, "re"),
        field<Text>(&RelatorioMaoDeObraInterface::uamaodeobra, "uamaodeobra"),
        field<Text>(&RelatorioMaoDeObraInterface::cargo, "cargo"),
        field<DateOrYearOne>(&RelatorioMaoDeObraInterface::dtinicio, "dtinicio"),
        field<DateOrYearOne>(&RelatorioMaoDeObraInterface::dtfim, "dtfim"),
        field<Text>(&RelatorioMaoDeObraInterface::tempoutilizado, "tempoutilizado"),
        field<Text>(&RelatorioMaoDeObraInterface::equipe, "equipe"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_IO(RelatorioMaoDeObraInterface, relatorioMaoDeObraTable)

} // namespace dromik
