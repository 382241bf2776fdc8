/*
 * Binds the short voyage record to its six JSON keys through one table, from which the macro
 * builds the record functions.
 */
#include "viagem_operacao_simplificada.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// No row is excluded from comparison, so a choice whose eta changed is not found again. numero is
// text: "007" keeps its zeros.
constexpr record::Table viagemOperacaoSimplificadaTable{
    "ViagemOperacaoSimplificada",
    std::tuple{
        field<Integer>(&ViagemOperacaoSimplificada::id, "id"),
        field<Text>(&ViagemOperacaoSimplificada::descricaonavio, "descricaonavio"),
        field<Text>(&ViagemOperacaoSimplificada::ibvoyage, "ibvoyage"),
        field<Text>(&ViagemOperacaoSimplificada::viagemterminal, "viagemterminal"),
        field<Text>(&ViagemOperacaoSimplificada::numero, "numero"),
        field<Text>(&ViagemOperacaoSimplificada::eta, "eta"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(ViagemOperacaoSimplificada, viagemOperacaoSimplificadaTable)

} // namespace dromik
