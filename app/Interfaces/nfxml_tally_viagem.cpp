/*
 * Ties the map keys of one wagon's invoice to the members of NfxmlTallyViagemModel through a
 * single table. The read comes from a macro, while toMap and writeJson are written out as members
 * of their own; all three are handed the same table, so a key changed there changes on the way in
 * and on the way out together.
 */
#include "nfxml_tally_viagem.h"

#include "record/json.h"
#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;
using T = NfxmlTallyViagemModel;

// Each entry pairs a member with its key, and the rule has to suit the member: every member is a
// std::optional, so every rule is an Optional one and a map lacking a key still reads. A peso of
// 1200 is taken, one of 1200.5 fails the read. Keys keep the server's odd capitals, as in
// "placacarretA1".
constexpr record::Table nfxmlTallyViagemTable{
    "NfxmlTallyViagemModel",
    std::tuple{
        field<OptionalWholeInteger>(&T::id, "id"),
        field<OptionalText>(&T::numserie, "numserie"),
        field<OptionalText>(&T::danfe, "danfe"),
        field<OptionalText>(&T::dtemissao, "dtemissao"),
        field<OptionalText>(&T::dtenvioxml, "dtenvioxml"),
        field<OptionalWholeInteger>(&T::peso, "peso"),
        field<OptionalWholeInteger>(&T::idcliente, "idcliente"),
        field<OptionalWholeInteger>(&T::idmodal, "idmodal"),
        field<OptionalWholeInteger>(&T::idoperadorferroviario, "idoperadorferroviario"),
        field<OptionalWholeInteger>(&T::idtransportadora, "idtransportadora"),
        field<OptionalWholeInteger>(&T::idmotorista, "idmotorista"),
        field<OptionalWholeInteger>(&T::idviagem, "idviagem"),
        field<OptionalText>(&T::placavagao, "placavagao"),
        field<OptionalText>(&T::placacavalo, "placacavalo"),
        field<OptionalText>(&T::placacarretA1, "placacarretA1"),
        field<OptionalText>(&T::placacarretA2, "placacarretA2"),
        field<OptionalWholeInteger>(&T::idproduto, "idproduto"),
        field<OptionalText>(&T::codigoproduto, "codigoproduto"),
        field<OptionalText>(&T::descricaoproduto, "descricaoproduto"),
        field<OptionalText>(&T::siglaproduto, "siglaproduto"),
        field<OptionalText>(&T::numerointegracao, "numerointegracao"),
        field<OptionalWholeInteger>(&T::quantidadeunit, "quantidadeunit"),
        field<OptionalWholeInteger>(&T::sequenciaviagem, "sequenciaviagem"),
        field<OptionalText>(&T::notafinalizada, "notafinalizada"),
        field<OptionalText>(&T::productionplant, "productionplant"),
        field<OptionalWholeInteger>(&T::quantidadeunitrecebida, "quantidadeunitrecebida"),
        field<OptionalText>(&T::statusnota, "statusnota"),
        field<OptionalWholeInteger>(&T::idtiponotafiscal, "idtiponotafiscal"),
        field<OptionalWholeInteger>(&T::quantidade, "quantidade"),
        field<OptionalText>(&T::dtentradaportaria, "dtentradaportaria"),
        field<OptionalText>(&T::dtsaidaportaria, "dtsaidaportaria"),
        field<OptionalText>(&T::dataintegracao, "dataintegracao"),
        field<OptionalText>(&T::status, "status"),
    },
};
} // namespace

// Supplies the reading half alone, to match DROMIK_RECORD_READ in the struct; the writers follow
// by hand.
DROMIK_RECORD_DEFINE_READ(NfxmlTallyViagemModel, nfxmlTallyViagemTable)

Json NfxmlTallyViagemModel::toMap() const
{
    return record::toMap(*this, nfxmlTallyViagemTable);
}

// Takes the same table as toMap, because the text nested in a berthing has to agree with that map.
void NfxmlTallyViagemModel::writeJson(std::string &out) const
{
    record::writeJson(out, *this, nfxmlTallyViagemTable);
}

} // namespace dromik
