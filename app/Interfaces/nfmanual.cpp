/*
 * Maps manual invoices and the gate-in picker records to and from JSON through constant tables,
 * and derives two values from an invoice's fields. Nfmanual is a thin wrapper whose single key
 * holds the Item, so the fiscal data sits one level down in the JSON. placaValida() and
 * statusSaidaCodigo() compute their results from the current members on each call and have no
 * table entry, so they are neither read nor written.
 */
#include "nfmanual.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Members and keys are paired by hand and share just two rules, so a key set against the wrong
// member of the same type still compiles. Weights and money values are whole numbers here, as
// their qint64 members cannot hold a fraction. The trailer keys end in a capital A and a digit.
constexpr record::Table itemTable{
    "Item",
    std::tuple{
        field<Text>(&Item::descricaotiponotafiscal, "descricaotiponotafiscal"),
        field<Integer>(&Item::idtiponotafiscal, "idtiponotafiscal"),
        field<Integer>(&Item::id, "id"),
        field<Text>(&Item::numserie, "numserie"),
        field<Integer>(&Item::serie, "serie"),
        field<Text>(&Item::danfe, "danfe"),
        field<Text>(&Item::dtenvioxml, "dtenvioxml"),
        field<Text>(&Item::dtemissaonf, "dtemissaonf"),
        field<Integer>(&Item::peso, "peso"),
        field<Integer>(&Item::pesobruto, "pesobruto"),
        field<Integer>(&Item::idcliente, "idcliente"),
        field<Integer>(&Item::idmodal, "idmodal"),
        field<Integer>(&Item::quantidade, "quantidade"),
        field<Text>(&Item::cnpjconsignador, "cnpjconsignador"),
        field<Text>(&Item::cnpjfabricaorigem, "cnpjfabricaorigem"),
        field<Integer>(&Item::valortotal, "valortotal"),
        field<Integer>(&Item::valoripi, "valoripi"),
        field<Integer>(&Item::valoricms, "valoricms"),
        field<Integer>(&Item::idarmazem, "idarmazem"),
        field<Text>(&Item::ruc, "ruc"),
        field<Text>(&Item::operadorferroviarionome, "operadorferroviarionome"),
        field<Text>(&Item::operadorferroviariocnpj, "operadorferroviariocnpj"),
        field<Text>(&Item::transportadoracnpj, "transportadoracnpj"),
        field<Text>(&Item::transportadoranome, "transportadoranome"),
        field<Text>(&Item::motoristanome, "motoristanome"),
        field<Text>(&Item::motoristacpf, "motoristacpf"),
        field<Text>(&Item::codigoproduto, "codigoproduto"),
        field<Text>(&Item::placavagao, "placavagao"),
        field<Text>(&Item::placacavalo, "placacavalo"),
        field<Text>(&Item::placacarretA1, "placacarretA1"),
        field<Text>(&Item::placacarretA2, "placacarretA2"),
        field<Integer>(&Item::idviagem, "idviagem"),
        field<Text>(&Item::cfop, "cfop"),
        field<Text>(&Item::dtentradaportaria, "dtentradaportaria"),
        field<Text>(&Item::dtsaidaportaria, "dtsaidaportaria"),
        field<Text>(&Item::numerointegracao, "numerointegracao"),
        field<Integer>(&Item::idtransportadora, "idtransportadora"),
        field<Integer>(&Item::idnfitens, "idnfitens"),
        field<Text>(&Item::descricaoarmazem, "descricaoarmazem"),
        field<Text>(&Item::descricaomodal, "descricaomodal"),
        field<Integer>(&Item::produtoid, "produtoid"),
        field<Text>(&Item::produtonome, "produtonome"),
        field<Integer>(&Item::idcnpjemissor, "idcnpjemissor"),
        field<Text>(&Item::cnpjemissor, "cnpjemissor"),
        field<Text>(&Item::usuario, "usuario"),
        field<Text>(&Item::terminal, "terminal"),
        field<Text>(&Item::notafinalizada, "notafinalizada"),
        field<Integer>(&Item::quantidadecoletada, "quantidadecoletada"),
    },
};

// Missing::Fails makes the item mandatory: reading an object without "item" fails instead of
// giving a blank invoice. Nfmanual::empty is built from the member defaults, so this rule does not
// touch it.
constexpr record::Table nfmanualTable{
    "Nfmanual",
    std::tuple{
        field<RecordOf<Item, Missing::Fails>>(&Nfmanual::item, "item"),
    },
};

// Names differ by direction for three members. The plates are read in lower case but written and
// printed in mixed case, while comPlanejamento is read and written as "complanejamento" and only
// printed in mixed case. qtdRecebida uses one mixed-case name throughout.
constexpr record::Table nfPlanejadaGateInTable{
    "NfPlanejadaGateIn",
    std::tuple{
        field<Integer>(&NfPlanejadaGateIn::id, "id"),
        field<Text>(&NfPlanejadaGateIn::numserie, "numserie"),
        field<Text>(&NfPlanejadaGateIn::danfe, "danfe"),
        field<Text>(&NfPlanejadaGateIn::viagem, "viagem"),
        field<Text>(&NfPlanejadaGateIn::modal, "modal"),
        field<Text>(&NfPlanejadaGateIn::dtgatein, "dtgatein"),
        field<Text>(&NfPlanejadaGateIn::fabrica, "fabrica"),
        field<Text>(&NfPlanejadaGateIn::produto, "produto"),
        field<Text>(&NfPlanejadaGateIn::vao, "vao"),
        field<Text>(&NfPlanejadaGateIn::subvao, "subvao"),
        field<Integer>(&NfPlanejadaGateIn::idsubvao, "idsubvao"),
        field<Integer>(&NfPlanejadaGateIn::qtdplanejada, "qtdplanejada"),
        field<Text>(&NfPlanejadaGateIn::placaVagao, "placavagao").writtenAs("placaVagao").printedAs("placaVagao"),
        field<Text>(&NfPlanejadaGateIn::placaVeiculo, "placaveiculo")
            .writtenAs("placaVeiculo")
            .printedAs("placaVeiculo"),
        field<Text>(&NfPlanejadaGateIn::lote, "lote"),
        field<Integer>(&NfPlanejadaGateIn::qtdRecebida, "qtdRecebida"),
        field<OneFlag>(&NfPlanejadaGateIn::comPlanejamento, "complanejamento").printedAs("comPlanejamento"),
    },
};

constexpr record::Table clienteNotaPendenteTable{
    "ClienteNotaPendente",
    std::tuple{
        field<Integer>(&ClienteNotaPendente::id, "id"),
        field<Text>(&ClienteNotaPendente::nome, "nome"),
    },
};

constexpr record::Table placaNotaPendenteTable{
    "PlacaNotaPendente",
    std::tuple{
        field<Text>(&PlacaNotaPendente::placa, "placa"),
    },
};
} // namespace

// Constant-initialised, so screens may copy it from their own static initialisers.
constinit const Nfmanual Nfmanual::empty{};

DROMIK_RECORD_DEFINE(Item, itemTable)
DROMIK_RECORD_DEFINE(Nfmanual, nfmanualTable)
DROMIK_RECORD_DEFINE(NfPlanejadaGateIn, nfPlanejadaGateInTable)
DROMIK_RECORD_DEFINE(ClienteNotaPendente, clienteNotaPendenteTable)
DROMIK_RECORD_DEFINE(PlacaNotaPendente, placaNotaPendenteTable)

QString Item::placaValida() const
{
    // The list holds pointers so that no string is copied during the search. Its order is the
    // priority: with an empty placavagao, "AAA" in placacavalo and "BBB" in placacarretA1, the
    // result is "AAA".
    for (const QString *placa : {&placavagao, &placacavalo, &placacarretA1, &placacarretA2}) {
        if (!placa->isEmpty())
            return *placa;
    }
    // Reached when all four plates are empty or null, as isEmpty() is true for both. The result is
    // a null QString, which also tests as empty.
    return {};
}

// The first matching test wins, so the order matters: a finalised invoice with 30 units collected
// gives the finalised code, not "EM_COLETA".
QString Item::statusSaidaCodigo() const
{
    // Only the exact text "1" counts; "", "0" and "01" fall through to the collected quantity.
    if (notafinalizada == u"1")
        return QStringLiteral("FINALIZADA_AGUARDANDO_GATE_OUT");
    // The count is not compared with quantidade, so an invoice with 30 of 30 collected stays
    // "EM_COLETA" until notafinalizada becomes "1".
    if (quantidadecoletada != 0)
        return QStringLiteral("EM_COLETA");
    // A default-constructed Item ends here, with an empty notafinalizada and a collected quantity
    // of 0.
    return QStringLiteral("EM_ABERTO");
}

} // namespace dromik
