/*
 * Gives a piece of handling equipment its JSON form, text form and equality, all from one table.
 */
#include "equipamento.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Flags such as ocupado and isnafila are plain integers here, so a value other than 0 or 1 is not
// turned into a boolean. No field is left out of the comparison: equipment whose ocupado went from
// 0 to 1 between two reads no longer equals its earlier copy.
constexpr record::Table equipamentoTable{
    "Equipamento",
    std::tuple{
        field<Integer>(&Equipamento::id, "id"),
        field<Text>(&Equipamento::descricao, "descricao"),
        field<Integer>(&Equipamento::idstatusoperacao, "idstatusoperacao"),
        field<Text>(&Equipamento::descricaostatusoperacao, "descricaostatusoperacao"),
        field<Text>(&Equipamento::identificador, "identificador"),
        field<Integer>(&Equipamento::idtipoequipamento, "idtipoequipamento"),
        field<Text>(&Equipamento::tipoequipamento, "tipoequipamento"),
        field<Integer>(&Equipamento::ativotipoequipamento, "ativotipoequipamento"),
        field<Integer>(&Equipamento::capacidade, "capacidade"),
        field<Integer>(&Equipamento::largura, "largura"),
        field<Integer>(&Equipamento::ocupado, "ocupado"),
        field<Text>(&Equipamento::ultimatarefa, "ultimatarefa"),
        field<Integer>(&Equipamento::isnafila, "isnafila"),
        field<Text>(&Equipamento::usuario, "usuario"),
        field<Text>(&Equipamento::dtultimoportico, "dtultimoportico"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(Equipamento, equipamentoTable)

} // namespace dromik
