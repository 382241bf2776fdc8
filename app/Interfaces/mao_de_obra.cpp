/*
 * Describes a labour assignment as one table of members, keys and conversion rules, and builds its
 * record operations from that table.
 */
#include "mao_de_obra.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The optional integers keep an absent number apart from a real 0. For the two dates, callers must
// allow for both special results: test the optional before use, since an unreadable text leaves it
// empty, and do not take the year 1 for a real start or end.
constexpr record::Table colaboradorMaoDeObraTable{
    "ColaboradorMaoDeObra",
    std::tuple{
        field<Integer>(&ColaboradorMaoDeObra::id, "id"),
        field<OptionalInteger>(&ColaboradorMaoDeObra::idUsuario, "idUsuario"),
        field<OptionalInteger>(&ColaboradorMaoDeObra::idMaoDeObra, "idMaoDeObra"),
        field<OptionalInteger>(&ColaboradorMaoDeObra::idUAOrigem, "idUAOrigem"),
        field<OptionalInteger>(&ColaboradorMaoDeObra::idUAMaoDeObra, "idUAMaoDeObra"),
        field<OptionalInteger>(&ColaboradorMaoDeObra::userAdd, "userAdd"),
        field<OptionalInteger>(&ColaboradorMaoDeObra::ativo, "ativo"),
        field<Text>(&ColaboradorMaoDeObra::re, "re"),
        field<Text>(&ColaboradorMaoDeObra::nome, "nome"),
        field<Text>(&ColaboradorMaoDeObra::cargo, "cargo"),
        field<Text>(&ColaboradorMaoDeObra::uanome, "uanome"),
        field<OptionalInteger>(&ColaboradorMaoDeObra::ua, "ua"),
        field<DateOrYearOne>(&ColaboradorMaoDeObra::dtinicio, "dtinicio"),
        field<DateOrYearOne>(&ColaboradorMaoDeObra::dtfim, "dtfim"),
        field<Text>(&ColaboradorMaoDeObra::equipe, "equipe"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(ColaboradorMaoDeObra, colaboradorMaoDeObraTable)

} // namespace dromik
