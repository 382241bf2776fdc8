/*
 * Ties the schedule struct to its keyed JSON form through one compile-time table, where each row
 * joins a member to a value rule and a key. The macro at the end receives the struct and that
 * table and supplies the functions declared by DROMIK_RECORD in the header, so no field is handled
 * by hand. A new field therefore needs two edits, the member in the struct and a row here; with
 * the member alone the code still compiles, but the field stays at its default on reading.
 */
#include "agendamento.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Only the row ties a key to its member: a misspelt key, or two swapped texts such as cpfcnpj and
// cpfcnpjtransportadora, would still compile. Renaming a member leaves its key as it is.
constexpr record::Table agendamentoTable{
    "Agendamento",
    std::tuple{
        field<Integer>(&Agendamento::id, "id"),
        field<Integer>(&Agendamento::idcadastroveiculo, "idcadastroveiculo"),
        field<Text>(&Agendamento::placaveiculo, "placaveiculo"),
        field<Text>(&Agendamento::renavan, "renavan"),
        field<Text>(&Agendamento::marca, "marca"),
        field<Text>(&Agendamento::cor, "cor"),
        field<Text>(&Agendamento::modelo, "modelo"),
        field<Text>(&Agendamento::tipoveiculo, "tipoveiculo"),
        field<Text>(&Agendamento::produto, "produto"),
        field<Text>(&Agendamento::destino, "destino"),
        field<Text>(&Agendamento::origem, "origem"),
        field<Integer>(&Agendamento::idpessoa, "idpessoa"),
        field<Text>(&Agendamento::cpfcnpj, "cpfcnpj"),
        field<Text>(&Agendamento::nome, "nome"),
        field<Text>(&Agendamento::rg, "rg"),
        field<Text>(&Agendamento::dataemissaorg, "dataemissaorg"),
        field<Text>(&Agendamento::orgaoemissorrg, "orgaoemissorrg"),
        field<Text>(&Agendamento::ufrg, "ufrg"),
        field<Text>(&Agendamento::carteira, "carteira"),
        field<Text>(&Agendamento::contatoempresarial, "contatoempresarial"),
        field<Text>(&Agendamento::terminal, "terminal"),
        field<Integer>(&Agendamento::iddocumento, "iddocumento"),
        field<Text>(&Agendamento::documento, "documento"),
        field<Text>(&Agendamento::data, "data"),
        field<Text>(&Agendamento::hora, "hora"),
        field<Integer>(&Agendamento::idmodalidade, "idmodalidade"),
        field<Text>(&Agendamento::modalidade, "modalidade"),
        field<Integer>(&Agendamento::idtipooperacao, "idtipooperacao"),
        field<Text>(&Agendamento::tipooperacao, "tipooperacao"),
        field<Text>(&Agendamento::useradd, "useradd"),
        field<Text>(&Agendamento::dtadd, "dtadd"),
        field<Text>(&Agendamento::userupd, "userupd"),
        field<Text>(&Agendamento::dtupd, "dtupd"),
        field<Text>(&Agendamento::userdel, "userdel"),
        field<Text>(&Agendamento::dtdel, "dtdel"),
        field<Text>(&Agendamento::usuario, "usuario"),
        field<Integer>(&Agendamento::ativo, "ativo"),
        field<Text>(&Agendamento::ce, "ce"),
        field<Text>(&Agendamento::cpfcnpjtransportadora, "cpfcnpjtransportadora"),
        field<Text>(&Agendamento::datahoraagenda, "datahoraagenda"),
    },
};
} // namespace

// The table must come before this line, and its anonymous namespace keeps it private to this
// source.
DROMIK_RECORD_DEFINE(Agendamento, agendamentoTable)

} // namespace dromik
