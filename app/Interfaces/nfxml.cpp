/*
 * Maps invoices to and from JSON in two forms, Nfxml and the unit-bearing NfxmlComUnits, and picks
 * one plate from the four that an Nfxml may hold. The two forms share most of their keys but have
 * separate tables, so a key or rule changed in one must be changed in the other by hand where both
 * should agree. Each table drives the record operations of its own type through the macros at the
 * end. placaValida() uses the members directly and depends on no table.
 */
#include "nfxml.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// idtiponotafiscal is read and written but left out of the text form, so two invoices that differ
// only in it print alike. seqvagao, predescarga and the three operation and unloading dates wrap
// their rule in AlwaysRead, while the other entries use the bare rule. The NfxmlComUnits table has
// the same five keys without the wrapper, so entries cannot be copied between the tables
// unchanged.
constexpr record::Table nfxmlTable{
    "Nfxml",
    std::tuple{
        field<Integer>(&Nfxml::id, "id"),
        field<Integer>(&Nfxml::idtiponotafiscal, "idtiponotafiscal").without(record::Printed),
        field<Text>(&Nfxml::numserie, "numserie"),
        field<Text>(&Nfxml::danfe, "danfe"),
        field<Text>(&Nfxml::dtemissao, "dtemissao"),
        field<Text>(&Nfxml::dtenvioxml, "dtenvioxml"),
        field<Integer>(&Nfxml::peso, "peso"),
        field<Integer>(&Nfxml::idcliente, "idcliente"),
        field<Integer>(&Nfxml::idmodal, "idmodal"),
        field<Integer>(&Nfxml::idoperadorferroviario, "idoperadorferroviario"),
        field<Integer>(&Nfxml::idtransportadora, "idtransportadora"),
        field<Integer>(&Nfxml::idmotorista, "idmotorista"),
        field<Integer>(&Nfxml::idviagem, "idviagem"),
        field<Text>(&Nfxml::placavagao, "placavagao"),
        field<Text>(&Nfxml::placacavalo, "placacavalo"),
        field<Text>(&Nfxml::placacarretA1, "placacarretA1"),
        field<Text>(&Nfxml::placacarretA2, "placacarretA2"),
        field<Integer>(&Nfxml::idproduto, "idproduto"),
        field<Text>(&Nfxml::codigoproduto, "codigoproduto"),
        field<Text>(&Nfxml::descricaoproduto, "descricaoproduto"),
        field<Text>(&Nfxml::siglaproduto, "siglaproduto"),
        field<Text>(&Nfxml::numerointegracao, "numerointegracao"),
        field<Integer>(&Nfxml::quantidade, "quantidade"),
        field<Integer>(&Nfxml::quantidadeunit, "quantidadeunit"),
        field<Integer>(&Nfxml::sequenciaviagem, "sequenciaviagem"),
        field<AlwaysRead<Integer>>(&Nfxml::seqvagao, "seqvagao"),
        field<Text>(&Nfxml::notafinalizada, "notafinalizada"),
        field<Text>(&Nfxml::productionplant, "productionplant"),
        field<Integer>(&Nfxml::quantidadeunitrecebida, "quantidadeunitrecebida"),
        field<Text>(&Nfxml::statusnota, "statusnota"),
        field<Text>(&Nfxml::dtentradaportaria, "dtentradaportaria"),
        field<Text>(&Nfxml::dtsaidaportaria, "dtsaidaportaria"),
        field<AlwaysRead<Text>>(&Nfxml::predescarga, "predescarga"),
        field<AlwaysRead<Text>>(&Nfxml::dtiniciooperacao, "dtiniciooperacao"),
        field<AlwaysRead<Text>>(&Nfxml::dtiniciodescarga, "dtiniciodescarga"),
        field<AlwaysRead<Text>>(&Nfxml::dtfimdescarga, "dtfimdescarga"),
    },
};

// The associated-unit count is read under "quantidadE_UNITS_ASSOCIADAS", with just those capitals,
// but written and printed as "quantidadeUnitsAssociadas". A count of 12 therefore goes out under
// one key and is looked for under another, so a written map does not give it back when read.
// Unlike in the Nfxml table, idtiponotafiscal is printed here. statusnota has no entry in this
// form, while cor and statuscct occur only in it.
constexpr record::Table nfxmlComUnitsTable{
    "NfxmlComUnits",
    std::tuple{
        field<Integer>(&NfxmlComUnits::id, "id"),
        field<Text>(&NfxmlComUnits::numserie, "numserie"),
        field<Text>(&NfxmlComUnits::danfe, "danfe"),
        field<Text>(&NfxmlComUnits::dtemissao, "dtemissao"),
        field<Text>(&NfxmlComUnits::dtenvioxml, "dtenvioxml"),
        field<Integer>(&NfxmlComUnits::peso, "peso"),
        field<Integer>(&NfxmlComUnits::idcliente, "idcliente"),
        field<Integer>(&NfxmlComUnits::idmodal, "idmodal"),
        field<Integer>(&NfxmlComUnits::idoperadorferroviario, "idoperadorferroviario"),
        field<Integer>(&NfxmlComUnits::idtransportadora, "idtransportadora"),
        field<Integer>(&NfxmlComUnits::idmotorista, "idmotorista"),
        field<Integer>(&NfxmlComUnits::idviagem, "idviagem"),
        field<Text>(&NfxmlComUnits::placavagao, "placavagao"),
        field<Text>(&NfxmlComUnits::placacavalo, "placacavalo"),
        field<Text>(&NfxmlComUnits::placacarretA1, "placacarretA1"),
        field<Text>(&NfxmlComUnits::placacarretA2, "placacarretA2"),
        field<Integer>(&NfxmlComUnits::idproduto, "idproduto"),
        field<Text>(&NfxmlComUnits::codigoproduto, "codigoproduto"),
        field<Text>(&NfxmlComUnits::descricaoproduto, "descricaoproduto"),
        field<Text>(&NfxmlComUnits::siglaproduto, "siglaproduto"),
        field<Text>(&NfxmlComUnits::numerointegracao, "numerointegracao"),
        field<Integer>(&NfxmlComUnits::quantidadeunit, "quantidadeunit"),
        field<Text>(&NfxmlComUnits::cor, "cor"),
        field<Integer>(&NfxmlComUnits::sequenciaviagem, "sequenciaviagem"),
        field<Text>(&NfxmlComUnits::notafinalizada, "notafinalizada"),
        field<Text>(&NfxmlComUnits::productionplant, "productionplant"),
        field<Integer>(&NfxmlComUnits::quantidadeunitrecebida, "quantidadeunitrecebida"),
        field<Integer>(&NfxmlComUnits::idtiponotafiscal, "idtiponotafiscal"),
        field<Integer>(&NfxmlComUnits::quantidade, "quantidade"),
        field<Text>(&NfxmlComUnits::dtentradaportaria, "dtentradaportaria"),
        field<Text>(&NfxmlComUnits::dtsaidaportaria, "dtsaidaportaria"),
        field<Text>(&NfxmlComUnits::predescarga, "predescarga"),
        field<Text>(&NfxmlComUnits::dtiniciooperacao, "dtiniciooperacao"),
        field<Text>(&NfxmlComUnits::dtiniciodescarga, "dtiniciodescarga"),
        field<Text>(&NfxmlComUnits::dtfimdescarga, "dtfimdescarga"),
        field<Text>(&NfxmlComUnits::statuscct, "statuscct"),
        field<Integer>(&NfxmlComUnits::seqvagao, "seqvagao"),
        field<Integer>(&NfxmlComUnits::quantidadeUnitsAssociadas, "quantidadE_UNITS_ASSOCIADAS")
            .writtenAs("quantidadeUnitsAssociadas")
            .printedAs("quantidadeUnitsAssociadas"),
    },
};
} // namespace

// The tables are private to this file, so other code reaches these mappings only through the
// members defined here.
DROMIK_RECORD_DEFINE(Nfxml, nfxmlTable)
DROMIK_RECORD_DEFINE(NfxmlComUnits, nfxmlComUnitsTable)

QString Nfxml::placaValida() const
{
    // The order decides when several plates are filled: wagon, tractor, first trailer, second
    // trailer. With only the two trailers filled, the first trailer's plate is returned.
    // Item::placaValida() repeats the same order in its own loop, so a change of priority has to
    // be made in both to keep the two kinds of invoice alike.
    for (const QString *placa : {&placavagao, &placacavalo, &placacarretA1, &placacarretA2}) {
        // Only emptiness is tested and nothing is trimmed, so a plate made of one space counts as
        // filled and ends the search.
        if (!placa->isEmpty())
            return *placa;
    }
    // Having no plate is an ordinary result, not an error; callers detect it with isEmpty().
    return {};
}

} // namespace dromik
