// The registry's lots, blocks, sub-blocks and block sections on the wire, one row per method on the endpoint
// table's harness.
#include "amostras_de_endpoints.h"
#include "api/api_cadastro.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QTest>

#include <initializer_list>
#include <string>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Each fixture serves both as the canned reply and, read through the model's own fromJson, as the
// expected text. A change to a key or number here therefore moves both sides of a row together,
// while the ids in the rows' targets are written out separately.
const char *const loteJson = R"({"id":12,"descricao":"Lote A-01","idbloco":3,"qtdunits":8,"qtdposicoes":20})";
// Carries the generico key and leaves out qtdunits and qtdposicoes, so the CarregarLotes row also
// reads a lot in which those keys are absent.
const char *const loteGenericoJson = R"({"id":14,"descricao":"Lote G-01","idbloco":3,"generico":1})";

// Builds the expected text for a reply with several lots: each literal is parsed on its own and
// the results are printed as one list. The order of the arguments is the order of the list, so it
// has to match the order in which the row's reply joins the same literals.
QString loteLista(std::initializer_list<const char *> lotes)
{
    // An empty argument list would leave this empty and print as a list without lots.
    QList<Lote> list;
    for (const char *lote : lotes)
        list << Lote::fromJson(lote);
    return comoTexto(list);
}

// The accented letter in the description sends a non-ASCII character through the reply and the
// parser. The rows that read Bloco share this record, including those on SubBloco addresses,
// because the methods give the same model for a block and a sub-block.
const char *const blocoJson = R"({"id":5,"descricao":"Armazém 1","capacidade":37})";
// Read as SubVaoModel, by both GetSubVaoByBlocoByProduto and GetSubVaoPossuiCargaByVao.
const char *const subVaoJson = R"({"id":9,"nome":"S-09","descricao":"Sub 9","idbloco":5,"qtdcarga":4})";
// The product is a nested object here, which the flat subVaoJson does not have. AvariaCargaSoltas
// is read from this record on the same address that GetSubVaoPossuiCargaByVao reads as
// SubVaoModel.
const char *const avariaCargaSoltaJson = R"({"id":9,"descricao":"Sub 9","idbloco":5,"qtdcarga":4,"produto":{"id":7}})";
// Block 3 is the id that the QuadraGetByBloco row asks for.
const char *const quadraJson = R"({"id":2,"idbloco":3,"sequencia":2,"nome":"Q2"})";

// The table sits behind a function so that it is built on the first call, not during static
// initialisation, and later calls give the same list.
const QList<Endpoint> &endpoints()
{
    // A row's fields are positional: method name, call, verb, exact target with its query, request
    // body, label, scripted reply, expected text. Several neighbours have the same type, so two
    // swapped fields can still compile. The lambdas capture nothing, which matters because they
    // are coroutines: a capture would live in the lambda object, not in the coroutine frame, and
    // could be gone when the coroutine resumes.
    static const QList<Endpoint> table{
        {"CarregarLotes",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.cadastro().CarregarLotes()); }, "GET",
         "/cadastroread/api/Lote/GetTodos", "", Rotulo::ListaVazia,
         fake::jsonReply(std::string("[") + loteJson + "," + loteGenericoJson + "]"),
         loteLista({loteJson, loteGenericoJson})},
        {"getLoteById",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.cadastro().getLoteById(12)); }, "GET",
         "/cadastroread/api/Lote/GetById?idLote=12", "", Rotulo::ListaVazia,
         fake::jsonReply(std::string("[") + loteJson + "]"), loteLista({loteJson})},
        {"CarregarBlocos",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.cadastro().CarregarBlocos()); }, "GET",
         "/cadastroread/api/Bloco/GetTodos", "", Rotulo::ListaVazia, listaDe<Bloco>(blocoJson),
         umElemento<Bloco>(blocoJson)},
        {"getBlocoById",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.cadastro().getBlocoById(5)); }, "GET",
         "/cadastroread/api/Bloco/GetById?idBloco=5", "", Rotulo::ListaVazia, listaDe<Bloco>(blocoJson),
         umElemento<Bloco>(blocoJson)},
        {"CarregarBlocoByTipoOperacaoExceptEmbarque",
         [](Api &api) -> QCoro::Task<QString> {
             // The call takes no argument, yet the target carries idTipoOperacao=2: the method
             // itself supplies the operation type to be left out.
             co_return comoTexto(co_await api.cadastro().CarregarBlocoByTipoOperacaoExceptEmbarque());
         },
         "GET", "/cadastroread/api/Bloco/GetByTipoOperacaoExceptId?idTipoOperacao=2", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"CarregarVaoPossuiCarga",
         [](Api &api) -> QCoro::Task<QString> {
             // Shares its address with GetVaoPossuiCarga below. What separates the two is the flag
             // each method fixes for itself, hasAvaria=false here and hasAvaria=true there.
             co_return comoTexto(co_await api.cadastro().CarregarVaoPossuiCarga());
         },
         "GET", "/cadastroread/api/Bloco/VaoPossuiCarga?hasAvaria=false", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"GetVaoPossuiCarga",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.cadastro().GetVaoPossuiCarga()); },
         "GET", "/cadastroread/api/Bloco/VaoPossuiCarga?hasAvaria=true", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"GetVaoAvariaByIdProduto",
         [](Api &api) -> QCoro::Task<QString> {
             // A negative id shows that the number goes into the query as it is: -3 becomes
             // idProduto=-3, neither dropped nor replaced by a default.
             co_return comoTexto(co_await api.cadastro().GetVaoAvariaByIdProduto(-3));
         },
         "GET", "/cadastroread/api/Bloco/VaoAvariaByProduto?idProduto=-3", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"GetVaoExcetoAvariaByFiltro",
         [](Api &api) -> QCoro::Task<QString> {
             // This method and the next differ in name by the case of the first letter alone and
             // send the same request. They are separate members, so each keeps its own row.
             co_return comoTexto(co_await api.cadastro().GetVaoExcetoAvariaByFiltro(7));
         },
         "GET", "/cadastroread/api/Bloco/VaoExcetoAvariaByFiltro?idProduto=7", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"getVaoExcetoAvariaByFiltro",
         [](Api &api) -> QCoro::Task<QString> {
             // Must stay equal to the row above in target, reply and result; a difference would
             // mean that the two spellings no longer do the same thing.
             co_return comoTexto(co_await api.cadastro().getVaoExcetoAvariaByFiltro(7));
         },
         "GET", "/cadastroread/api/Bloco/VaoExcetoAvariaByFiltro?idProduto=7", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"BlocosPossuiProdutoEstoque",
         [](Api &api) -> QCoro::Task<QString> {
             // The product id is the sole input, and the blocks come back through the ordinary
             // Bloco model.
             co_return comoTexto(co_await api.cadastro().BlocosPossuiProdutoEstoque(7));
         },
         "GET", "/cadastroread/api/Bloco/BlocosPossuiProdutoEstoque?idProduto=7", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"CarregarSubBlocosByBloco",
         [](Api &api) -> QCoro::Task<QString> {
             // The request goes to SubBloco, but the parameter is the parent block's id: 5 becomes
             // idBloco=5.
             co_return comoTexto(co_await api.cadastro().CarregarSubBlocosByBloco(5));
         },
         "GET", "/cadastroread/api/SubBloco/GetByBloco?idBloco=5", "", Rotulo::ListaVazia, listaDe<Bloco>(blocoJson),
         umElemento<Bloco>(blocoJson)},
        {"CarregarSubBlocosBySubBloco",
         [](Api &api) -> QCoro::Task<QString> {
             // Here the parent is itself a sub-block, so 9 travels as idSubBloco, unlike the
             // idBloco of the row before.
             co_return comoTexto(co_await api.cadastro().CarregarSubBlocosBySubBloco(9));
         },
         "GET", "/cadastroread/api/SubBloco/SubBlocoGetByIdSubBloco?idSubBloco=9", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"getSubBlocoById",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.cadastro().getSubBlocoById(9)); },
         "GET", "/cadastroread/api/SubBloco/GetById?idSubBloco=9", "", Rotulo::ListaVazia, listaDe<Bloco>(blocoJson),
         umElemento<Bloco>(blocoJson)},
        {"CarregarSubVaoByBlocoByProduto",
         [](Api &api) -> QCoro::Task<QString> {
             // The first of four methods on one address. They differ in the spelling of the
             // product parameter and in the model they read. This one writes idproduto in lower
             // case and reads SubBlocoDestinoCargaSolta. The arguments are bay then product, so
             // (5, 7) gives idVao=5&idproduto=7.
             co_return comoTexto(co_await api.cadastro().CarregarSubVaoByBlocoByProduto(5, 7));
         },
         "GET", "/cadastroread/api/SubBloco/SubVaoByBlocoByProduto?idVao=5&idproduto=7", "", Rotulo::ListaVazia,
         listaDe<SubBlocoDestinoCargaSolta>(R"({"id":9,"idbloco":5})"),
         umElemento<SubBlocoDestinoCargaSolta>(R"({"id":9,"idbloco":5})")},
        {"CarregarSubVaoByBlocoByProdutos",
         [](Api &api) -> QCoro::Task<QString> {
             // Same lower-case idproduto as the method without the final s, but the reply is read
             // as Bloco.
             co_return comoTexto(co_await api.cadastro().CarregarSubVaoByBlocoByProdutos(5, 7));
         },
         "GET", "/cadastroread/api/SubBloco/SubVaoByBlocoByProduto?idVao=5&idproduto=7", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"CarregarSubBlocosByBlocoByProduto",
         [](Api &api) -> QCoro::Task<QString> {
             // Writes idProduto with a capital P. The targets are spelled out in full, so bringing
             // the spelling in line with the rows above would have to be done in the method and
             // here together.
             co_return comoTexto(co_await api.cadastro().CarregarSubBlocosByBlocoByProduto(5, 7));
         },
         "GET", "/cadastroread/api/SubBloco/SubVaoByBlocoByProduto?idVao=5&idProduto=7", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"GetSubVaoByBlocoByProduto",
         [](Api &api) -> QCoro::Task<QString> {
             // Same request as the row before, capital P included; the difference is the result
             // type, SubVaoModel.
             co_return comoTexto(co_await api.cadastro().GetSubVaoByBlocoByProduto(5, 7));
         },
         "GET", "/cadastroread/api/SubBloco/SubVaoByBlocoByProduto?idVao=5&idProduto=7", "", Rotulo::ListaVazia,
         listaDe<SubVaoModel>(subVaoJson), umElemento<SubVaoModel>(subVaoJson)},
        {"CarregarSubVaoPossuiCargaByVao",
         [](Api &api) -> QCoro::Task<QString> {
             // Reads the sub-bays with their nested product. GetSubVaoPossuiCargaByVao sends the
             // identical request and reads the simpler SubVaoModel, so a change of address
             // concerns both rows.
             co_return comoTexto(co_await api.cadastro().CarregarSubVaoPossuiCargaByVao(5));
         },
         "GET", "/cadastroread/api/SubBloco/SubVaoPossuiCargaByVao?idVao=5", "", Rotulo::ListaVazia,
         listaDe<AvariaCargaSoltas>(avariaCargaSoltaJson), umElemento<AvariaCargaSoltas>(avariaCargaSoltaJson)},
        {"GetSubVaoPossuiCargaByVao",
         [](Api &api) -> QCoro::Task<QString> {
             // Needs a fixture of its own, since the model differs from the one the previous row
             // reads on this address.
             co_return comoTexto(co_await api.cadastro().GetSubVaoPossuiCargaByVao(5));
         },
         "GET", "/cadastroread/api/SubBloco/SubVaoPossuiCargaByVao?idVao=5", "", Rotulo::ListaVazia,
         listaDe<SubVaoModel>(subVaoJson), umElemento<SubVaoModel>(subVaoJson)},
        {"GetSubBlocosDestinoNF",
         [](Api &api) -> QCoro::Task<QString> {
             // The arguments are destination block, then invoice record: (5, 3301) gives
             // idblocodestino=5&idnfxml=3301. Values so far apart make a swap show up in the
             // target.
             co_return comoTexto(co_await api.cadastro().GetSubBlocosDestinoNF(5, 3301));
         },
         "GET", "/cadastroread/api/SubBloco/BlocosSubBlocosGetSubBlocos?idblocodestino=5&idnfxml=3301", "",
         Rotulo::ListaVazia, listaDe<SubBlocoDestino>(R"({"idsubbloco":9})"),
         umElemento<SubBlocoDestino>(R"({"idsubbloco":9})")},
        {"CarregarOcupacaoSubBlocos",
         [](Api &api) -> QCoro::Task<QString> {
             // The text is assembled by hand as sub-block/load/shipment, one entry per record.
             QStringList ocupacoes; // read only: no JSON writer to print it with
             // The second record of the reply holds idsubbloco alone. Its missing load reads as 0
             // and its missing shipment as empty text, which gives 10/0/ with nothing after the
             // last slash.
             for (const OcupacaoSubVao &o : co_await api.cadastro().CarregarOcupacaoSubBlocos(5))
                 ocupacoes << u"%1/%2/%3"_s.arg(o.idsubbloco).arg(o.idcarga).arg(o.remessa);
             // The two records join to 9/4/R-1,10/0/, so the order of the reply is checked too.
             co_return ocupacoes.join(u',');
         },
         "GET", "/cadastroread/api/SubBloco/GetOcupacaoByBloco?idBloco=5", "", Rotulo::Ocupacao,
         fake::jsonReply(R"([{"idsubbloco":9,"idcarga":4,"remessa":"R-1"},{"idsubbloco":10}])"), "9/4/R-1,10/0/"},
        {"BlocosSubBlocosGetNotasByIdSubbloco",
         [](Api &api) -> QCoro::Task<QString> {
             // The parameter is all lower case here, idsubbloco, where the other sub-block rows
             // use idSubBloco.
             co_return comoTexto(co_await api.cadastro().BlocosSubBlocosGetNotasByIdSubbloco(9));
         },
         "GET", "/cadastroread/api/SubBloco/BlocosSubBlocosGetNotasByIdSubbloco?idsubbloco=9", "", Rotulo::ListaVazia,
         listaDe<Nfxml>(nfxmlJson), umElemento<Nfxml>(nfxmlJson)},
        {"CarregarLoteByIdBloco",
         [](Api &api) -> QCoro::Task<QString> {
             // Asks for block 3, the idbloco that the fixture lot carries.
             co_return comoTexto(co_await api.cadastro().CarregarLoteByIdBloco(3));
         },
         "GET", "/cadastroread/api/Lote/GetByBloco?idBloco=3", "", Rotulo::ListaVazia, listaDe<Lote>(loteJson),
         umElemento<Lote>(loteJson)},
        {"getLoteByIdProduto",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.cadastro().getLoteByIdProduto(7)); },
         "GET", "/cadastroread/api/Lote/GetLoteByIdProduto?idProduto=7", "", Rotulo::ListaVazia,
         listaDe<Lote>(loteJson), umElemento<Lote>(loteJson)},
        {"getLoteBySequenciaBloco",
         [](Api &api) -> QCoro::Task<QString> {
             // No argument is given, so sequencia=10 in the target pins the default the method
             // uses; changing that default breaks this row.
             co_return comoTexto(co_await api.cadastro().getLoteBySequenciaBloco());
         },
         "GET", "/cadastroread/api/Lote/GetBySequenciaBloco?sequencia=10", "", Rotulo::ListaVazia,
         listaDe<Lote>(loteJson), umElemento<Lote>(loteJson)},
        {"getLoteByBlocoBufferInQuadra",
         [](Api &api) -> QCoro::Task<QString> {
             // Block first, then the sequence of the block section: (3, 2) gives
             // idBloco=3&sequenciaQuadra=2.
             co_return comoTexto(co_await api.cadastro().getLoteByBlocoBufferInQuadra(3, 2));
         },
         "GET", "/cadastroread/api/Lote/LoteGetByBlocoQuadraBufferin?idBloco=3&sequenciaQuadra=2", "",
         Rotulo::ListaVazia, listaDe<Lote>(loteJson), umElemento<Lote>(loteJson)},
        {"CarregarLotesByTipoOperacaoExceptEmbarque",
         [](Api &api) -> QCoro::Task<QString> {
             // Like its counterpart for blocks, the method fills in idTipoOperacao=2 by itself.
             co_return comoTexto(co_await api.cadastro().CarregarLotesByTipoOperacaoExceptEmbarque());
         },
         "GET", "/cadastroread/api/Lote/GetByTipoOperacaoExceptId?idTipoOperacao=2", "", Rotulo::ListaVazia,
         listaDe<Lote>(loteJson), umElemento<Lote>(loteJson)},
        {"QuadraGetByBloco",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.cadastro().QuadraGetByBloco(3)); },
         "GET", "/cadastroread/api/Quadra/GetByBlocoAutomacao?idBloco=3", "", Rotulo::ListaVazia,
         listaDe<QuadraByBloco>(quadraJson), umElemento<QuadraByBloco>(quadraJson)},
    };
    // Returning a reference is sound because the list is static and outlives the callers.
    return table;
}

} // namespace

// Has no test slots of its own: the checks come from the base class and run over the table above,
// so covering another method means adding a row, not a slot.
class TestEndpointsCadastro : public TesteDeEndpoints
{
    Q_OBJECT

public:
    // Hands over the function, not the list.
    TestEndpointsCadastro()
        : TesteDeEndpoints(endpoints)
    { }
};

// The class with Q_OBJECT is defined in this source file, not in a header, so moc's output has to
// be included here, after the class, or the meta-object code is missing at link time.
DROMIK_TEST_GUILESS_MAIN(TestEndpointsCadastro)
#include "tst_endpoints_cadastro.moc"
