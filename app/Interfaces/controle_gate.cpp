/*
 * Gives a gate event its JSON map, text form and equality from one table. With no reader defined,
 * the rules serve to name the stored types, and the date goes out as the text the screen put in
 * it.
 */
#include "controle_gate.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

constexpr record::Table controleGateTable{
    "ControleGateInterface",
    std::tuple{
        field<Text>(&ControleGateInterface::placa, "placa"),
        field<Integer>(&ControleGateInterface::gateInOut, "gateInOut"),
        field<Text>(&ControleGateInterface::dataGateInOut, "dataGateInOut"),
        field<Integer>(&ControleGateInterface::idgeorreferenciamento, "idgeorreferenciamento"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE_WRITE(ControleGateInterface, controleGateTable)
DROMIK_RECORD_DEFINE_TEXT(ControleGateInterface, controleGateTable)
DROMIK_RECORD_DEFINE_EQUALITY(ControleGateInterface, controleGateTable)

} // namespace dromik
