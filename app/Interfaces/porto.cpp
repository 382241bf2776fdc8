/*
 * Maps the nine keys of a registry port to Porto for reading, writing, printing and comparing.
 */
#include "porto.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Both ids use the Integer rule, so a port whose map lacks idportorecintos reads as 0 there, not
// as absent.
constexpr record::Table portoTable{
    "Porto",
    std::tuple{
        field<Integer>(&Porto::id, "id"),
        field<Text>(&Porto::nome, "nome"),
        field<Text>(&Porto::pais, "pais"),
        field<Text>(&Porto::trigrama, "trigrama"),
        field<Text>(&Porto::bigrama, "bigrama"),
        field<Text>(&Porto::usuario, "usuario"),
        field<Integer>(&Porto::idportorecintos, "idportorecintos"),
        field<Text>(&Porto::codigoporto, "codigoporto"),
        field<Text>(&Porto::descricaoporto, "descricaoporto"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(Porto, portoTable)

} // namespace dromik
