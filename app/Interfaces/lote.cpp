/*
 * Maps a storage lot and its nested tier ranges to and from JSON through two constant tables,
 * which pair each listed member with its key and conversion rule. The macros at the end build the
 * record operations of both types from those tables, so a member added to a struct takes no part
 * in them until it has an entry here.
 */
#include "lote.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The two quadra names use the nullable rule because their members are std::optional, which keeps
// an absent name apart from an empty one.
constexpr record::Table lotetierTable{
    "Lotetier",
    std::tuple{
        field<RequiredInteger>(&Lotetier::id, "id"),
        field<RequiredInteger>(&Lotetier::idlote, "idlote"),
        field<RequiredInteger>(&Lotetier::idtier, "idtier"),
        field<RequiredInteger>(&Lotetier::sequenciatier, "sequenciatier"),
        field<StrictText>(&Lotetier::nometier, "nometier"),
        field<RequiredInteger>(&Lotetier::idquadrainicial, "idquadrainicial"),
        field<RequiredInteger>(&Lotetier::seqquadrainicial, "seqquadrainicial"),
        field<NullableText>(&Lotetier::nomequadrainicial, "nomequadrainicial"),
        field<RequiredInteger>(&Lotetier::idquadrafinal, "idquadrafinal"),
        field<RequiredInteger>(&Lotetier::seqquadrafinal, "seqquadrafinal"),
        field<NullableText>(&Lotetier::nomequadrafinal, "nomequadrafinal"),
    },
};

// The free positions have no entry because posicoesLivres() derives them: with qtdposicoes 10 and
// qtdunits 4 it gives 6, and it goes negative when the units exceed the positions.
constexpr record::Table loteTable{
    "Lote",
    std::tuple{
        field<PlainInteger>(&Lote::id, "id"),
        field<Text>(&Lote::descricao, "descricao"),
        field<PlainInteger>(&Lote::idtipooperacao, "idtipooperacao"),
        field<Text>(&Lote::descricaotipooperacao, "descricaotipooperacao"),
        field<PlainInteger>(&Lote::idstatusoperacao, "idstatusoperacao"),
        field<Text>(&Lote::descricaostatusoperacao, "descricaostatusoperacao"),
        field<Text>(&Lote::identificacao, "identificacao"),
        field<PlainInteger>(&Lote::idbloco, "idbloco"),
        field<Text>(&Lote::nomebloco, "nomebloco"),
        field<PlainInteger>(&Lote::idmodal, "idmodal"),
        field<Text>(&Lote::nomemodal, "nomemodal"),
        field<PlainInteger>(&Lote::idviagem, "idviagem"),
        field<Text>(&Lote::numviagem, "numviagem"),
        field<PlainInteger>(&Lote::idembarque, "idembarque"),
        field<Text>(&Lote::numeroviagem, "numeroviagem"),
        field<PlainInteger>(&Lote::idproduto, "idproduto"),
        field<Text>(&Lote::codigoproduto, "codigoproduto"),
        field<Text>(&Lote::descricaoproduto, "descricaoproduto"),
        field<ListOf<Lotetier>>(&Lote::lotetier, "lotetier"),
        field<RawList>(&Lote::lotecarga, "lotecarga"),
        field<PlainInteger>(&Lote::qtdunits, "qtdunits"),
        field<PlainInteger>(&Lote::qtdposicoes, "qtdposicoes"),
        field<PlainInteger>(&Lote::generico, "generico"),
    },
};
} // namespace

// Constant-initialised, so screens may copy it from their own static initialisers.
constinit const Lote Lote::empty{};

// These stand outside the unnamed namespace because they define members of types declared in the
// header; the tables stay private to this file.
DROMIK_RECORD_DEFINE(Lotetier, lotetierTable)
DROMIK_RECORD_DEFINE(Lote, loteTable)

} // namespace dromik
