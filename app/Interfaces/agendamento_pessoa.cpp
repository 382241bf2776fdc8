/*
 * Binds a person's members to their keys in one table, from which the closing macro supplies
 * reading, writing, text form and equality. The record stands on its own: a schedule refers to it
 * by idpessoa and carries its own copies of some of the same data, such as nome and rg, so a
 * change to a row here does not alter the schedule's table.
 */
#include "agendamento_pessoa.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The numbers ativo and editable go through Integer rather than Flag, so they keep their numeric
// value instead of becoming a bool.
constexpr record::Table agendamentoPessoaTable{
    "AgendamentoPessoa",
    std::tuple{
        field<Integer>(&AgendamentoPessoa::id, "id"),
        field<Text>(&AgendamentoPessoa::carteira, "carteira"),
        field<Text>(&AgendamentoPessoa::cpfcnpj, "cpfcnpj"),
        field<Text>(&AgendamentoPessoa::nome, "nome"),
        field<Text>(&AgendamentoPessoa::email, "email"),
        field<Text>(&AgendamentoPessoa::rg, "rg"),
        field<Text>(&AgendamentoPessoa::dataemissaorg, "dataemissaorg"),
        field<Text>(&AgendamentoPessoa::orgaoemissor, "orgaoemissor"),
        field<Text>(&AgendamentoPessoa::ufrg, "ufrg"),
        field<Text>(&AgendamentoPessoa::contatoempresarial, "contatoempresarial"),
        field<Text>(&AgendamentoPessoa::dtadd, "dtadd"),
        field<Text>(&AgendamentoPessoa::useradd, "useradd"),
        field<Text>(&AgendamentoPessoa::dtupd, "dtupd"),
        field<Text>(&AgendamentoPessoa::userupd, "userupd"),
        field<Text>(&AgendamentoPessoa::dtdel, "dtdel"),
        field<Text>(&AgendamentoPessoa::userdel, "userdel"),
        field<Text>(&AgendamentoPessoa::usuario, "usuario"),
        field<Integer>(&AgendamentoPessoa::ativo, "ativo"),
        field<Text>(&AgendamentoPessoa::celular, "celular"),
        field<Text>(&AgendamentoPessoa::cpfcnpjtransportadora, "cpfcnpjtransportadora"),
        field<Integer>(&AgendamentoPessoa::editable, "editable"),
        field<Text>(&AgendamentoPessoa::categoriacnh, "categoriacnh"),
        field<Text>(&AgendamentoPessoa::datavalidadecnh, "datavalidadecnh"),
        field<Text>(&AgendamentoPessoa::ufcnh, "ufcnh"),
    },
};
} // namespace

// Must stay the counterpart of DROMIK_RECORD in the struct.
DROMIK_RECORD_DEFINE(AgendamentoPessoa, agendamentoPessoaTable)

} // namespace dromik
