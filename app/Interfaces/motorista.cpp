/*
 * Maps a registered driver to and from JSON through one table.
 */
#include "motorista.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The dates use the same text rule as the names, so nothing here checks or converts them; a caller
// that must know whether a licence has expired has to parse validadecnh itself.
constexpr record::Table motoristaTable{
    "Motorista",
    std::tuple{
        field<Integer>(&Motorista::id, "id"),
        field<Text>(&Motorista::nome, "nome"),
        field<Text>(&Motorista::cpf, "cpf"),
        field<Text>(&Motorista::cnh, "cnh"),
        field<Text>(&Motorista::validadecnh, "validadecnh"),
        field<Text>(&Motorista::dtadd, "dtadd"),
        field<Text>(&Motorista::useradd, "useradd"),
        field<Text>(&Motorista::dtupd, "dtupd"),
        field<Text>(&Motorista::userupd, "userupd"),
        field<Text>(&Motorista::dtdel, "dtdel"),
        field<Text>(&Motorista::userdel, "userdel"),
        field<Integer>(&Motorista::ativo, "ativo"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(Motorista, motoristaTable)

} // namespace dromik
