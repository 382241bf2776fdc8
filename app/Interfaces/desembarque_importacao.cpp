/*
 * Handles both directions of an import discharge. Shipments come in from the server as
 * RemessaImportacao, each with its ProdutoImportacao nested inside, and the chosen one leads to a
 * DesembarqueImportacao that is sent back with the quantity, the bay and the vehicle. The first
 * two can be read, written, printed and compared, while the request has no reader. Each struct has
 * one table, so a field missing from it is left out of all these operations.
 */
#include "desembarque_importacao.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// The measures and the weight use the integer rule, which drops decimals: a "peso" of 12.9 is
// stored as 12. Keeping the fraction would take a change of both the member's type and the rule
// here, since the two must agree. "comcapa" is kept as text, not as a flag.
constexpr record::Table produtoImportacaoTable{
    "ProdutoImportacao",
    std::tuple{
        field<Integer>(&ProdutoImportacao::id, "id"),
        field<Integer>(&ProdutoImportacao::idprodutoarmazem, "idprodutoarmazem"),
        field<Text>(&ProdutoImportacao::descricao, "descricao"),
        field<Text>(&ProdutoImportacao::sigla, "sigla"),
        field<Text>(&ProdutoImportacao::comcapa, "comcapa"),
        field<Integer>(&ProdutoImportacao::altura, "altura"),
        field<Integer>(&ProdutoImportacao::largura, "largura"),
        field<Integer>(&ProdutoImportacao::comprimento, "comprimento"),
        field<Integer>(&ProdutoImportacao::peso, "peso"),
        field<Text>(&ProdutoImportacao::codigo, "codigo"),
        field<Text>(&ProdutoImportacao::tipo, "tipo"),
        field<Text>(&ProdutoImportacao::usuario, "usuario"),
        field<Integer>(&ProdutoImportacao::idclientearmazem, "idclientearmazem"),
        field<Text>(&ProdutoImportacao::fabrica, "fabrica"),
        field<Integer>(&ProdutoImportacao::idfabrica, "idfabrica"),
    },
};

// Most keys may be missing: a text then reads as "" and an integer as 0. "produto" is the
// exception, since Missing::Fails makes a shipment without its product fail to read. No field is
// excluded from the comparison, so equality covers the whole record, nested product included: two
// readings of shipment 5 with quantidadeunit 10 and 11 differ, unlike the containers of a booking,
// which are matched by id alone. Of the similar names, "status" and "statussap" are texts, while
// "statusintegracao", "statusconfirmacaointegracao" and "statusdue" are flags.
constexpr record::Table remessaImportacaoTable{
    "RemessaImportacao",
    std::tuple{
        field<Integer>(&RemessaImportacao::id, "id"),
        field<Integer>(&RemessaImportacao::idviagemimportacao, "idviagemimportacao"),
        field<Text>(&RemessaImportacao::descricaoviagem, "descricaoviagem"),
        field<Text>(&RemessaImportacao::descricaoporto, "descricaoporto"),
        field<Text>(&RemessaImportacao::descricaoproduto, "descricaoproduto"),
        field<Integer>(&RemessaImportacao::idproduto, "idproduto"),
        field<Integer>(&RemessaImportacao::idprodutoarmazem, "idprodutoarmazem"),
        field<Integer>(&RemessaImportacao::idporto, "idporto"),
        field<Integer>(&RemessaImportacao::quantidade, "quantidade"),
        field<Integer>(&RemessaImportacao::pesoproduto, "pesoproduto"),
        field<Text>(&RemessaImportacao::remessa, "remessa"),
        field<Text>(&RemessaImportacao::complemento, "complemento"),
        field<Text>(&RemessaImportacao::usuario, "usuario"),
        field<Integer>(&RemessaImportacao::tonelagem, "tonelagem"),
        field<Text>(&RemessaImportacao::viagemarmador, "viagemarmador"),
        field<Text>(&RemessaImportacao::datainicioviagem, "datainicioviagem"),
        field<Text>(&RemessaImportacao::nomenavio, "nomenavio"),
        field<RecordOf<ProdutoImportacao, Missing::Fails>>(&RemessaImportacao::produto, "produto"),
        field<Integer>(&RemessaImportacao::quantidadeunit, "quantidadeunit"),
        field<Integer>(&RemessaImportacao::qtdunitsplanejadas, "qtdunitsplanejadas"),
        field<Integer>(&RemessaImportacao::tonunitsplanejadas, "tonunitsplanejadas"),
        field<Text>(&RemessaImportacao::di, "di"),
        field<Text>(&RemessaImportacao::status, "status"),
        field<Text>(&RemessaImportacao::statussap, "statussap"),
        field<Text>(&RemessaImportacao::dataintegracao, "dataintegracao"),
        field<Flag>(&RemessaImportacao::statusintegracao, "statusintegracao"),
        field<Flag>(&RemessaImportacao::statusconfirmacaointegracao, "statusconfirmacaointegracao"),
        field<Flag>(&RemessaImportacao::statusdue, "statusdue"),
        field<Integer>(&RemessaImportacao::unitsembarcadas, "unitsembarcadas"),
        field<Text>(&RemessaImportacao::bl, "bl"),
        field<Integer>(&RemessaImportacao::idbl, "idbl"),
        field<Text>(&RemessaImportacao::fabrica, "fabrica"),
        field<Text>(&RemessaImportacao::cemercante, "cemercante"),
        field<Text>(&RemessaImportacao::remark, "remark"),
        field<Text>(&RemessaImportacao::viagemterminal, "viagemterminal"),
        field<Text>(&RemessaImportacao::rap, "rap"),
        field<Text>(&RemessaImportacao::produtosap, "produtosap"),
        field<Integer>(&RemessaImportacao::totalembarcado, "totalembarcado"),
        field<Integer>(&RemessaImportacao::idembdesembnaviosrecintos, "idembdesembnaviosrecintos"),
        field<Text>(&RemessaImportacao::importador, "importador"),
        field<Text>(&RemessaImportacao::consignatario, "consignatario"),
        field<Text>(&RemessaImportacao::despachante, "despachante"),
        field<Text>(&RemessaImportacao::dtexpedicao, "dtexpedicao"),
        field<Text>(&RemessaImportacao::descargaimportacao, "descargaimportacao"),
    },
};

// Never read: the rules only name the stored types.
constexpr record::Table desembarqueImportacaoTable{
    "DesembarqueImportacao",
    std::tuple{
        field<Integer>(&DesembarqueImportacao::idvao, "idvao"),
        field<Integer>(&DesembarqueImportacao::idsubvao, "idsubvao"),
        field<Integer>(&DesembarqueImportacao::idremessaplanner, "idremessaplanner"),
        field<Integer>(&DesembarqueImportacao::quantidade, "quantidade"),
        field<Text>(&DesembarqueImportacao::placaveiculo, "placaveiculo"),
        field<Text>(&DesembarqueImportacao::placacarreta, "placacarreta"),
        field<Text>(&DesembarqueImportacao::usuario, "usuario"),
    },
};
} // namespace

// The shipment's table holds a product record, so reading, writing or comparing a shipment relies
// on the product having the same operations; cutting the product down to writing alone would break
// the shipment. The request stands apart and gets just the three operations its struct declares.
DROMIK_RECORD_DEFINE(ProdutoImportacao, produtoImportacaoTable)
DROMIK_RECORD_DEFINE(RemessaImportacao, remessaImportacaoTable)
DROMIK_RECORD_DEFINE_WRITE(DesembarqueImportacao, desembarqueImportacaoTable)
DROMIK_RECORD_DEFINE_TEXT(DesembarqueImportacao, desembarqueImportacaoTable)
DROMIK_RECORD_DEFINE_EQUALITY(DesembarqueImportacao, desembarqueImportacaoTable)

} // namespace dromik
