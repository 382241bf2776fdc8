/*
 * Maps a storage block to its keys by a table and defines the shared constant for no block chosen.
 * That constant and a block read from an empty map are not equal: the first has sequencia 1, the
 * second sequencia 0. Its designated initialiser needs Bloco to stay an aggregate, and constinit
 * needs every member's default to be computable at compile time, so a constructor or a member with
 * run-time initialisation would stop the build.
 */
#include "bloco.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The last two rows use NullableInteger because their members are optional: isrestrito without a
// value stays distinct from 0, which means not restricted. The other numbers fall back to 0 when
// absent.
constexpr record::Table blocoTable{
    "Bloco",
    std::tuple{
        field<Integer>(&Bloco::id, "id"),
        field<Text>(&Bloco::descricao, "descricao"),
        field<Integer>(&Bloco::idtipooperacao, "idtipooperacao"),
        field<Text>(&Bloco::descricaotipooperacao, "descricaotipooperacao"),
        field<Text>(&Bloco::descricaoarmazem, "descricaoarmazem"),
        field<Integer>(&Bloco::idstatusoperacao, "idstatusoperacao"),
        field<Text>(&Bloco::descricaostatusoperacao, "descricaostatusoperacao"),
        field<Text>(&Bloco::sigla, "sigla"),
        field<Text>(&Bloco::mascara, "mascara"),
        field<Integer>(&Bloco::sequencia, "sequencia"),
        field<Text>(&Bloco::nome, "nome"),
        field<Integer>(&Bloco::bufferinfinalizado, "bufferinfinalizado"),
        field<Integer>(&Bloco::idlotebufferin, "idlotebufferin"),
        field<Text>(&Bloco::identificacaolote, "identificacaolote"),
        field<Integer>(&Bloco::idarmazem, "idarmazem"),
        field<Integer>(&Bloco::qtdunits, "qtdunits"),
        field<Integer>(&Bloco::saldosobra, "saldosobra"),
        field<Integer>(&Bloco::capacidade, "capacidade"),
        field<Integer>(&Bloco::idtipospreader, "idtipospreader"),
        field<Integer>(&Bloco::operavelporponte, "operavelporponte"),
        field<Text>(&Bloco::ip, "ip"),
        field<Text>(&Bloco::tipospreader, "tipospreader"),
        field<Integer>(&Bloco::porcentagemquebra, "porcentagemquebra"),
        field<NullableInteger>(&Bloco::isheaparea, "isheaparea"),
        field<NullableInteger>(&Bloco::isrestrito, "isrestrito"),
    },
};
} // namespace

// Constant-initialised, so screens may copy it from their own static initialisers.
constinit const Bloco Bloco::vazio{.sequencia = 1};

// Equality takes in sequencia too, so a comparison with vazio tests more than the id.
DROMIK_RECORD_DEFINE(Bloco, blocoTable)

} // namespace dromik
