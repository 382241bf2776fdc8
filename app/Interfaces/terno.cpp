/*
 * Derives the reading, writing, text form and equality of a gang from one table.
 */
#include "terno.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Every row counts in equality, the audit texts included: a gang reloaded with a new dtupd no
// longer equals the copy chosen earlier, although its id is the same.
constexpr record::Table ternoTable{
    "Terno",
    std::tuple{
        field<Integer>(&Terno::id, "id"),
        field<Text>(&Terno::descricao, "descricao"),
        field<Text>(&Terno::useradd, "useradd"),
        field<Text>(&Terno::dtadd, "dtadd"),
        field<Text>(&Terno::userupd, "userupd"),
        field<Text>(&Terno::dtupd, "dtupd"),
        field<Text>(&Terno::userdel, "userdel"),
        field<Text>(&Terno::dtdel, "dtdel"),
        field<Text>(&Terno::sigla, "sigla"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(Terno, ternoTable)

} // namespace dromik
