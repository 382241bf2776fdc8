/*
 * Ties the members of the LDAP answer to their JSON keys in constexpr tables, from which the
 * macros at the end define the records' operations.
 */
#include "session.h"

#include "Interfaces/record/record.h"

namespace dromik::ldap {

namespace {
using namespace record::rule;
using record::field;

constexpr record::Table sistemaTable{
    "Sistema",
    std::tuple{
        field<Integer>(&Sistema::id, "id"),
        field<Text>(&Sistema::descricao, "descricao"),
        field<Text>(&Sistema::endereco, "endereco"),
        field<Text>(&Sistema::nometoken, "nometoken"),
        field<Text>(&Sistema::usuario, "usuario"),
        field<Integer>(&Sistema::interno, "interno"),
    },
};

// The list is marked Missing::Fails so that an answer without "sistemas" is a failure, not a
// directory user with no systems.
constexpr record::Table sessionTable{
    "Session",
    std::tuple{
        field<Text>(&Session::sessao, "sessao").without(record::Printed),
        field<ListOf<Sistema, Missing::Fails>>(&Session::sistemas, "sistemas"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(Sistema, sistemaTable)
DROMIK_RECORD_DEFINE(Session, sessionTable)

} // namespace dromik::ldap
