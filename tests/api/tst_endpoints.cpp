// The receiving, registry, import and stock-count endpoints on the wire, one row per method on the endpoint
// table's harness, and the rules of their own.
#include "api/api_cadastro.h"
#include "api/api_importacao.h"
#include "api/api_inventario.h"
#include "api/api_nota_fiscal_manual.h"
#include "api/api_planejamento_controle.h"
#include "api/api_recebimento.h"
#include "api/api_recebimento_automatico.h"
#include "api/api_recebimento_sub_bloco.h"
#include "support/api_de_teste.h"
#include "tabela_de_endpoints.h"

#include <QTest>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Served as a reply and parsed for the expected lists, so the rows that use it follow along when a
// field is added or dropped here. The id is the 3301 that the lookups by id ask for.
const char *const nfxmlJson = R"({"id":3301,"danfe":"D1","placacavalo":"ABC1D23"})";

// The expected list takes the same road as the result, fromJson and then comoTexto. Fields the
// text leaves out get the same defaults on both sides, and a row does not depend on how the writer
// lays out its JSON.
QString nfxmlLista()
{
    return comoTexto(QList<Nfxml>{Nfxml::fromJson(nfxmlJson)});
}

// The two lots differ in shape on purpose: this one carries its unit and position counts, the next
// one leaves them out and sets generico. CarregarLotes serves both in one array, so a reader that
// demanded the counts would fail there.
const char *const loteJson = R"({"id":12,"descricao":"Lote A-01","idbloco":3,"qtdunits":8,"qtdposicoes":20})";
const char *const loteGenericoJson = R"({"id":14,"descricao":"Lote G-01","idbloco":3,"generico":1})";

// Takes the lots in the order the reply lists them. With loteJson and loteGenericoJson the text
// holds lot 12 and then lot 14, so a reader that reordered or merged elements would show up as a
// difference.
QString loteLista(std::initializer_list<const char *> lotes)
{
    QList<Lote> list;
    for (const char *lote : lotes)
        list << Lote::fromJson(lote);
    return comoTexto(list);
}

// The barcode holds a space and an ampersand, and must reach the body as it stands, because JSON
// does not escape them the way a query does. seqvagao is left unset and has to travel as null, not
// be dropped. Both the ColetarUnit row and collectedUnitTravelsAsItsJsonText send this value, so a
// change here must be carried into the body text of that row.
DromikRecebimento recebimento()
{
    DromikRecebimento r;
    r.idblocorecebimento = 5;
    r.idloterecebimento = 41;
    r.codigobarraunit = u"7891 A&B"_s;
    r.idnfxml = 3301;
    r.usuario = u"Ana"_s;
    return r;
}

// One element read as R, written back as the list the row expects.
template<class R> QString umElemento(const char *element)
{
    // R::fromJson has to accept the element alone, without the brackets that listaDe puts around
    // it for the reply. The two are used in pairs on the same constant: what listaDe serves is
    // what this one expects back.
    return comoTexto(QList<R>{R::fromJson(element)});
}

// Wraps one element as a JSON array, so {"id":9} is served as [{"id":9}]. R does not influence the
// reply: it names at the call which type the row reads the element as, next to umElemento of the
// same type.
template<class R> fake::ScriptedReply listaDe(const char *element)
{
    // The std::string has to come first, since two plain character pointers cannot be joined with
    // a plus sign.
    return fake::jsonReply(std::string("[") + element + "]");
}

// The accented letter makes the rows on this constant go through UTF-8 on the way in. The
// sub-block lookups that return Bloco are served the same element.
const char *const blocoJson = R"({"id":5,"descricao":"Armazém 1","capacidade":37})";
// This element and the next one stand for the same sub-block 9 in block 5, served on the same path
// but read as different types: SubVaoModel takes nome, AvariaCargaSoltas takes the nested produto.
const char *const subVaoJson = R"({"id":9,"nome":"S-09","descricao":"Sub 9","idbloco":5,"qtdcarga":4})";
const char *const avariaCargaSoltaJson = R"({"id":9,"descricao":"Sub 9","idbloco":5,"qtdcarga":4,"produto":{"id":7}})";
const char *const quadraJson = R"({"id":2,"idbloco":3,"sequencia":2,"nome":"Q2"})";
// The nested item is present but has no fields, so reading a note must cope with an item made of
// defaults.
const char *const nfmanualJson = R"({"id":4,"item":{}})";
const char *const unitJson = R"({"codigobarra":"SBX0000001"})";
const char *const bufferJson = R"({"idTipoPosicao":2,"posicao":{"nomeposicao":"P-01"}})";
// Kept compact and in this key order, because RealizarMovimentacaoEmMassa compares its result with
// this very text between brackets and not with a parsed and rewritten copy.
const char *const retornoJson = R"({"unit":"A1","httpCode":200,"response":"OK"})";
// Not served as a bare array: the row puts it inside an object under items, and the same goes for
// remessaJson below.
const char *const viagemJson = R"({"id":31,"descricaonavio":"Navio Sul","numero":"V-31"})";
const char *const remessaJson = R"({"id":9,"remessa":"R-9","produto":{}})";

// The eight block and sub-block ids run from 1 to 8 without a repeat, so two fields swapped by the
// JSON writer would change the body. Three transfer rows send this one value and differ in their
// path alone.
request::MovimentacaoSubBloco transferencia()
{
    return request::MovimentacaoSubBloco{.idblocorecebimento = 1,
                                         .idsubblocorecebimento = 2,
                                         .idblocooperacao = 3,
                                         .idsubblocooperacao = 4,
                                         .codigobarraunit = u""_s,
                                         .idnfxml = 0,
                                         .idblocoorigem = 5,
                                         .idsubblocoorigem = 6,
                                         .idblocodestino = 7,
                                         .idsubblocodestino = 8,
                                         .usuario = u"Ana"_s};
}

// The wire form of transferencia(), to be edited together with it. The zero in idnfxml is sent as
// a number and not turned into null.
const char *const transferenciaCorpo
    = R"({"idblocorecebimento":1,"idsubblocorecebimento":2,"idblocooperacao":3,"idsubblocooperacao":4,)"
      R"("codigobarraunit":"","idnfxml":0,"idblocoorigem":5,"idsubblocoorigem":6,"idblocodestino":7,)"
      R"("idsubblocodestino":8,"usuario":"Ana"})";

// One value for the two reversal rows, RealizarEstorno and RealizarEstornoBrask. Both must send
// the same body, and the endpoint they reach is what tells them apart.
EstornoUnit estornoLote()
{
    return EstornoUnit{.idblocorecebimento = 5,
                       .idloterecebimento = 41,
                       .codigobarraunit = u"A1"_s,
                       .observacao = u""_s,
                       .usuario = u"Ana"_s,
                       .nomeposicao = u"P-01"_s};
}

// The wire form of estornoLote(). It has to change with that function, or both reversal rows fail
// at once.
const char *const estornoLoteCorpo = R"({"idblocorecebimento":5,"idloterecebimento":41,"codigobarraunit":"A1",)"
                                     R"("observacao":"","usuario":"Ana","nomeposicao":"P-01"})";

// A row can compare one string, so the flag is folded into it as a prefix. A confirmed answer with
// the text OK becomes "confirmado: OK", while an unconfirmed one gives its bare text, so a wrong
// flag changes the compared string even when the text is right.
QString confirmacaoComoTexto(const ConfirmacaoRecebimentoPlanejado &c)
{
    return c.confirmado ? u"confirmado: "_s + c.texto : c.texto;
}

// The table sits in a local static, so it is built on the first call, with all its fromJson
// parsing, and not while the program is still setting up its globals. Later calls return the same
// list, and references to its rows stay valid for the whole run.
const QList<Endpoint> &endpoints()
{
    // A row reads in this order: name, call, HTTP method, target with its query, expected request
    // body, Rotulo, the scripted reply and the text the call must give. The calls are coroutines
    // written as lambdas without captures, which matters: a capture would live in the lambda
    // object and could be gone when the coroutine resumes. The api reference must outlive the
    // task, while locals of a call live in its coroutine frame until it ends.
    static const QList<Endpoint> table{
        {"ColetarUnit",
         [](Api &api) -> QCoro::Task<QString> {
             // The N goes into the query as coletada=N and stays out of the body. The reply is
             // plain text and comes back unchanged; the next row gets its OK as a quoted JSON
             // string and must return it without the quotes.
             co_return co_await api.recebimento().ColetarUnit(recebimento(), u"N"_s);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada=N",
         R"({"idblocorecebimento":5,"idloterecebimento":41,"codigobarraunit":"7891 A&B","seqvagao":null,)"
         R"("idnfxml":3301,"usuario":"Ana"})",
         Rotulo::TextoDeErro, fake::ScriptedReply{.contentType = "text/plain", .body = "OK"}, "OK"},
        {"ColetarUnitsMassa",
         [](Api &api) -> QCoro::Task<QString> {
             // Designated initializers have to follow the order in which the members are declared,
             // so a reordered struct stops this from compiling. The accented user name checks that
             // the body goes out as UTF-8 and not as an escape.
             const DromikRecebimentoMassa massa{
                 .idblocorecebimento = 5, .idloterecebimento = 41, .idnfxml = 3301, .seqvagao = 2, .usuario = u"Zé"_s};
             co_return co_await api.recebimento().ColetarUnitsMassa(massa);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitsByNotaEmMassa",
         R"({"idblocorecebimento":5,"idloterecebimento":41,"idnfxml":3301,"seqvagao":2,"usuario":"Zé"})",
         Rotulo::TextoDeErro, fake::jsonReply("\"OK\""), "OK"},
        {"LimparUnitArmazenada",
         [](Api &api) -> QCoro::Task<QString> {
             // Covers the query escaping of a barcode: "78+9&1" must become 78%2B9%261. A bare
             // plus would be read as a space by the server, and a bare ampersand would start a new
             // parameter. The space in the user name goes out as a plus, the form encoding used
             // across this table.
             co_return co_await api.recebimento().LimparUnitArmazenada(u"78+9&1"_s, u"Ana Maria"_s);
         },
         "PUT",
         "/recebimentocrud/api/DromikRecebimento/LimparUnitArmazenada?codigoBarraUnit=78%2B9%261&usuario=Ana+Maria", "",
         Rotulo::TextoDoServidor, fake::ScriptedReply{.contentType = "text/plain", .body = "OK"}, "OK"},
        {"getNFXMLById",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.recebimento().getNFXMLById(3301)); },
         "GET", "/recebimentoread/api/Nfxml/3301", "", Rotulo::ListaVazia,
         fake::jsonReply(std::string("[") + nfxmlJson + "]"), nfxmlLista()},
        {"getNFXMLByIdLight",
         [](Api &api) -> QCoro::Task<QString> {
             // Here, as in getNFXMLById, the id is the last segment of the path and not a query
             // parameter. The light variant has its own path but returns the same list type.
             co_return comoTexto(co_await api.recebimento().getNFXMLByIdLight(3301));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlByID/3301", "", Rotulo::ListaVazia,
         fake::jsonReply(std::string("[") + nfxmlJson + "]"), nfxmlLista()},
        {"getNfXmlByCodigoBarra",
         [](Api &api) -> QCoro::Task<QString> {
             // The space inside the code must survive as a plus in the query, not be trimmed away.
             co_return comoTexto(co_await api.recebimento().getNfXmlByCodigoBarra(u"78 9"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/NfxmlGetByCodigobarraUnit?codigobarra=78+9", "", Rotulo::ListaVazia,
         fake::jsonReply(std::string("[") + nfxmlJson + "]"), nfxmlLista()},
        {"GetNfxmlByDANFEComUnits",
         [](Api &api) -> QCoro::Task<QString> {
             // The lookup gives one note or none, and comoTexto prints the missing one as
             // "absent". The reply is declared as JSON here; danfeLookupNeedsAJsonBodyOrNothing
             // sends the same body as plain text and expects an exception, so the content type
             // decides between the two outcomes.
             co_return comoTexto(co_await api.recebimento().GetNfxmlByDANFEComUnits(u"42"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlByDANFEComUnits?danfe=42", "", Rotulo::Nulo,
         fake::ScriptedReply{.contentType = "application/json", .body = ""}, "absent"},
        {"UnitNotaByNfxml",
         [](Api &api) -> QCoro::Task<QString> {
             // The call takes the note's id as a number, while the element in the reply carries
             // idnfxml as a string. The expected list is read from the same string form, so the
             // type must accept it.
             co_return comoTexto(co_await api.recebimento().UnitNotaByNfxml(3301));
         },
         "GET", "/recebimentoread/api/Dromik/GetUnitsNFXML?idNFXML=3301", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"id":1,"codigobarra":"A","idnfxml":"3301"}])"),
         comoTexto(QList<UnitsNF>{UnitsNF::fromJson(R"({"id":1,"codigobarra":"A","idnfxml":"3301"})")})},
        {"getConsultaUnit",
         [](Api &api) -> QCoro::Task<QString> {
             // A hash sign left bare in a URL starts the fragment, which is not sent to the
             // server, so "A#1" has to be written A%231. The reply is a list with one object
             // without fields: it must still count as one element, filled with the defaults that
             // fromMap gives for an empty object.
             co_return comoTexto(co_await api.recebimento().getConsultaUnit(u"A#1"_s));
         },
         "GET", "/recebimentoread/api/Dromik/GetConsultaDromikUnit?codigobarra=A%231", "", Rotulo::ListaVazia,
         fake::jsonReply("[{}]"), comoTexto(QList<ConsultaUnit>{ConsultaUnit::fromMap(Json::object())})},
        {"getDadosUnitByCodigobarra",
         [](Api &api) -> QCoro::Task<QString> {
             // Reads the same endpoint as ProdutoByCodigoBarraUnit. This method hands back an
             // object that can be printed straight away, the other one a value that may be
             // missing, and the two rows carry different Rotulo entries for that reason.
             co_return (co_await api.recebimento().getDadosUnitByCodigobarra(u"A1"_s)).toJson();
         },
         "GET", "/recebimentoread/api/Dromik/GetProdutoUnitByCodigoBarra?codigobarra=A1", "", Rotulo::DadosUnit,
         fake::jsonReply(R"({"idproduto":3,"descricao":"Celulose","sigla":"CEL"})"),
         uR"({"idproduto":3,"descricao":"Celulose","sigla":"CEL"})"_s},
        {"ProdutoByCodigoBarraUnit",
         [](Api &api) -> QCoro::Task<QString> {
             // The result has to be tested before it is used, as this method may answer without a
             // product. The "absent" branch keeps that case printable, so that a missing product
             // fails the comparison instead of being dereferenced.
             const auto produto = co_await api.recebimento().ProdutoByCodigoBarraUnit(u"A1"_s);
             co_return produto ? produto->toJson() : u"absent"_s;
         },
         "GET", "/recebimentoread/api/Dromik/GetProdutoUnitByCodigoBarra?codigobarra=A1", "", Rotulo::Nulo,
         fake::jsonReply(R"({"idproduto":3,"descricao":"Celulose","sigla":"CEL"})"),
         R"({"idproduto":3,"descricao":"Celulose","sigla":"CEL"})"},
        {"PesquisarNFs",
         [](Api &api) -> QCoro::Task<QString> {
             // The method turns the typed plate into a search pattern: "abc 1d" is put in upper
             // case, wrapped in percent signs as %ABC 1D%, and then escaped, which gives
             // %25ABC+1D%25. Wrapping must come before escaping, or the percent signs would reach
             // the server as the start of an escape.
             co_return comoTexto(co_await api.recebimento().PesquisarNFs(u"abc 1d"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlPorPlaca?_placa=%25ABC+1D%25", "", Rotulo::ListaVazia,
         fake::jsonReply("[]"), "[]"},
        {"PesquisarNFsEmOperacao",
         [](Api &api) -> QCoro::Task<QString> {
             // Same pattern rule as PesquisarNFs, on another path: x becomes %X% and travels as
             // %25X%25.
             co_return comoTexto(co_await api.recebimento().PesquisarNFsEmOperacao(u"x"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlEmOperacaoPorPlaca?_placa=%25X%25", "", Rotulo::ListaVazia,
         fake::jsonReply("[]"), "[]"},
        {"PesquisarNFsEmOperacaoFerro",
         [](Api &api) -> QCoro::Task<QString> {
             // The third plate search repeats the rule once more. A change to how the pattern is
             // built has to show in all three rows.
             co_return comoTexto(co_await api.recebimento().PesquisarNFsEmOperacaoFerro(u"x"_s));
         },
         "GET", "/recebimentoread/api/Nfxml/GetNfxmlEmOperacaoPorPlacaFerro?_placa=%25X%25", "", Rotulo::ListaVazia,
         fake::jsonReply("[]"), "[]"},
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
             // The call takes no argument; the 2 in the query is put there by the method itself.
             // CarregarLotesByTipoOperacaoExceptEmbarque does the same for lots.
             co_return comoTexto(co_await api.cadastro().CarregarBlocoByTipoOperacaoExceptEmbarque());
         },
         "GET", "/cadastroread/api/Bloco/GetByTipoOperacaoExceptId?idTipoOperacao=2", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"CarregarVaoPossuiCarga",
         [](Api &api) -> QCoro::Task<QString> {
             // This method and GetVaoPossuiCarga share a path and have nearly the same name, but
             // send opposite flags: hasAvaria=false here, true there. Mixing them up would still
             // return a well-formed list, so the query is where the difference shows.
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
             // A negative id must be passed on as it is. The row would fail if the method refused
             // it, cut the sign or escaped it.
             co_return comoTexto(co_await api.cadastro().GetVaoAvariaByIdProduto(-3));
         },
         "GET", "/cadastroread/api/Bloco/VaoAvariaByProduto?idProduto=-3", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"GetVaoExcetoAvariaByFiltro",
         [](Api &api) -> QCoro::Task<QString> {
             // Two methods whose names differ in the case of the first letter send this same
             // request and return the same type. Both have a row, so that neither can drift from
             // the other.
             co_return comoTexto(co_await api.cadastro().GetVaoExcetoAvariaByFiltro(7));
         },
         "GET", "/cadastroread/api/Bloco/VaoExcetoAvariaByFiltro?idProduto=7", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"getVaoExcetoAvariaByFiltro",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.cadastro().getVaoExcetoAvariaByFiltro(7));
         },
         "GET", "/cadastroread/api/Bloco/VaoExcetoAvariaByFiltro?idProduto=7", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"BlocosPossuiProdutoEstoque",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.cadastro().BlocosPossuiProdutoEstoque(7));
         },
         "GET", "/cadastroread/api/Bloco/BlocosPossuiProdutoEstoque?idProduto=7", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"CarregarSubBlocosByBloco",
         [](Api &api) -> QCoro::Task<QString> {
             // Sub-blocks are read here as Bloco, the type used for blocks, which is why the row
             // can serve blocoJson.
             co_return comoTexto(co_await api.cadastro().CarregarSubBlocosByBloco(5));
         },
         "GET", "/cadastroread/api/SubBloco/GetByBloco?idBloco=5", "", Rotulo::ListaVazia, listaDe<Bloco>(blocoJson),
         umElemento<Bloco>(blocoJson)},
        {"CarregarSubBlocosBySubBloco",
         [](Api &api) -> QCoro::Task<QString> {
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
             // First of four methods on the same path. This one and
             // CarregarSubVaoByBlocoByProdutos write the second key as idproduto, the two after
             // them as idProduto. The target is compared with its query, so the spelling of each
             // caller has to be kept.
             co_return comoTexto(co_await api.cadastro().CarregarSubVaoByBlocoByProduto(5, 7));
         },
         "GET", "/cadastroread/api/SubBloco/SubVaoByBlocoByProduto?idVao=5&idproduto=7", "", Rotulo::ListaVazia,
         listaDe<SubBlocoDestinoCargaSolta>(R"({"id":9,"idbloco":5})"),
         umElemento<SubBlocoDestinoCargaSolta>(R"({"id":9,"idbloco":5})")},
        {"CarregarSubVaoByBlocoByProdutos",
         [](Api &api) -> QCoro::Task<QString> {
             // Same request as the row above, but the elements are read as Bloco instead of
             // SubBlocoDestinoCargaSolta.
             co_return comoTexto(co_await api.cadastro().CarregarSubVaoByBlocoByProdutos(5, 7));
         },
         "GET", "/cadastroread/api/SubBloco/SubVaoByBlocoByProduto?idVao=5&idproduto=7", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"CarregarSubBlocosByBlocoByProduto",
         [](Api &api) -> QCoro::Task<QString> {
             // Same values and same element type as the row above; the capital P in idProduto is
             // the difference on the wire.
             co_return comoTexto(co_await api.cadastro().CarregarSubBlocosByBlocoByProduto(5, 7));
         },
         "GET", "/cadastroread/api/SubBloco/SubVaoByBlocoByProduto?idVao=5&idProduto=7", "", Rotulo::ListaVazia,
         listaDe<Bloco>(blocoJson), umElemento<Bloco>(blocoJson)},
        {"GetSubVaoByBlocoByProduto",
         [](Api &api) -> QCoro::Task<QString> {
             // Shares its request with the row above and reads the elements as SubVaoModel, whose
             // fields include nome and qtdcarga.
             co_return comoTexto(co_await api.cadastro().GetSubVaoByBlocoByProduto(5, 7));
         },
         "GET", "/cadastroread/api/SubBloco/SubVaoByBlocoByProduto?idVao=5&idProduto=7", "", Rotulo::ListaVazia,
         listaDe<SubVaoModel>(subVaoJson), umElemento<SubVaoModel>(subVaoJson)},
        {"CarregarSubVaoPossuiCargaByVao",
         [](Api &api) -> QCoro::Task<QString> {
             // The reply has a nested produto, which the AvariaCargaSoltas reader needs.
             // GetSubVaoPossuiCargaByVao below asks for the same target and reads a flat
             // SubVaoModel.
             co_return comoTexto(co_await api.cadastro().CarregarSubVaoPossuiCargaByVao(5));
         },
         "GET", "/cadastroread/api/SubBloco/SubVaoPossuiCargaByVao?idVao=5", "", Rotulo::ListaVazia,
         listaDe<AvariaCargaSoltas>(avariaCargaSoltaJson), umElemento<AvariaCargaSoltas>(avariaCargaSoltaJson)},
        {"GetSubVaoPossuiCargaByVao",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.cadastro().GetSubVaoPossuiCargaByVao(5));
         },
         "GET", "/cadastroread/api/SubBloco/SubVaoPossuiCargaByVao?idVao=5", "", Rotulo::ListaVazia,
         listaDe<SubVaoModel>(subVaoJson), umElemento<SubVaoModel>(subVaoJson)},
        {"GetSubBlocosDestinoNF",
         [](Api &api) -> QCoro::Task<QString> {
             // The two arguments are plain numbers and easy to swap: the destination block comes
             // first, the note second. The values 5 and 3301 land in idblocodestino and idnfxml,
             // so a swap would change the target.
             co_return comoTexto(co_await api.cadastro().GetSubBlocosDestinoNF(5, 3301));
         },
         "GET", "/cadastroread/api/SubBloco/BlocosSubBlocosGetSubBlocos?idblocodestino=5&idnfxml=3301", "",
         Rotulo::ListaVazia, listaDe<SubBlocoDestino>(R"({"idsubbloco":9})"),
         umElemento<SubBlocoDestino>(R"({"idsubbloco":9})")},
        {"CarregarOcupacaoSubBlocos",
         [](Api &api) -> QCoro::Task<QString> {
             QStringList ocupacoes; // read only: no JSON writer to print it with
             // The awaited list is kept alive for the whole loop, so the references into it stay
             // valid. Each entry is printed as sub-block, load and shipment. The first gives
             // 9/4/R-1; the second has just its sub-block id, so the load reads as 0 and the
             // shipment stays blank, giving 10/0/. The free text is filled in last, so a percent
             // sign in it could not be taken for a placeholder.
             for (const OcupacaoSubVao &o : co_await api.cadastro().CarregarOcupacaoSubBlocos(5))
                 ocupacoes << u"%1/%2/%3"_s.arg(o.idsubbloco).arg(o.idcarga).arg(o.remessa);
             co_return ocupacoes.join(u',');
         },
         "GET", "/cadastroread/api/SubBloco/GetOcupacaoByBloco?idBloco=5", "", Rotulo::Ocupacao,
         fake::jsonReply(R"([{"idsubbloco":9,"idcarga":4,"remessa":"R-1"},{"idsubbloco":10}])"), "9/4/R-1,10/0/"},
        {"BlocosSubBlocosGetNotasByIdSubbloco",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.cadastro().BlocosSubBlocosGetNotasByIdSubbloco(9));
         },
         "GET", "/cadastroread/api/SubBloco/BlocosSubBlocosGetNotasByIdSubbloco?idsubbloco=9", "", Rotulo::ListaVazia,
         listaDe<Nfxml>(nfxmlJson), umElemento<Nfxml>(nfxmlJson)},
        {"CarregarLoteByIdBloco",
         [](Api &api) -> QCoro::Task<QString> {
             // Lots are asked for by block here, with the key idBloco, and by their own id in
             // getLoteById, with idLote.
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
             // The sequence is not an argument: the method sends the fixed value 10.
             co_return comoTexto(co_await api.cadastro().getLoteBySequenciaBloco());
         },
         "GET", "/cadastroread/api/Lote/GetBySequenciaBloco?sequencia=10", "", Rotulo::ListaVazia,
         listaDe<Lote>(loteJson), umElemento<Lote>(loteJson)},
        {"getLoteByBlocoBufferInQuadra",
         [](Api &api) -> QCoro::Task<QString> {
             // The block goes first and the quadra's sequence second, as idBloco=3 and
             // sequenciaQuadra=2. The values differ so that a swap is visible.
             co_return comoTexto(co_await api.cadastro().getLoteByBlocoBufferInQuadra(3, 2));
         },
         "GET", "/cadastroread/api/Lote/LoteGetByBlocoQuadraBufferin?idBloco=3&sequenciaQuadra=2", "",
         Rotulo::ListaVazia, listaDe<Lote>(loteJson), umElemento<Lote>(loteJson)},
        {"CarregarLotesByTipoOperacaoExceptEmbarque",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.cadastro().CarregarLotesByTipoOperacaoExceptEmbarque());
         },
         "GET", "/cadastroread/api/Lote/GetByTipoOperacaoExceptId?idTipoOperacao=2", "", Rotulo::ListaVazia,
         listaDe<Lote>(loteJson), umElemento<Lote>(loteJson)},
        {"QuadraGetByBloco",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.cadastro().QuadraGetByBloco(3)); },
         "GET", "/cadastroread/api/Quadra/GetByBlocoAutomacao?idBloco=3", "", Rotulo::ListaVazia,
         listaDe<QuadraByBloco>(quadraJson), umElemento<QuadraByBloco>(quadraJson)},
        {"getBufferInBloco",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.recebimento().getBufferInBloco(5)); },
         "GET", "/recebimentoread/api/Dromik/GetPosicaoBuffer?bloco=5", "", Rotulo::ListaVazia,
         listaDe<BufferRecebimento>(bufferJson), umElemento<BufferRecebimento>(bufferJson)},
        {"RealizarEstorno",
         [](Api &api) -> QCoro::Task<QString> { co_return co_await api.recebimento().RealizarEstorno(estornoLote()); },
         "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitEstorno", estornoLoteCorpo, Rotulo::TextoDoServidor,
         fake::textReply("OK"), "OK"},
        {"RealizarEstornoBrask",
         [](Api &api) -> QCoro::Task<QString> {
             // Sends the same body as RealizarEstorno, and the method must change nothing but the
             // path, which here ends in EmBuffer.
             co_return co_await api.recebimento().RealizarEstornoBrask(estornoLote());
         },
         "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitEstornoEmBuffer", estornoLoteCorpo,
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"putDevolucao",
         [](Api &api) -> QCoro::Task<QString> {
             // The units travel as a bare JSON array in the body, while the note, the remark and
             // the user go in the query. The remark "avaria & risco" holds an ampersand, which
             // must become %26 or the rest of it would be read as another parameter. "B 2" keeps
             // its space, since the body is not form encoded.
             const QStringList units{u"A1"_s, u"B 2"_s};
             co_return co_await api.recebimento().putDevolucao(12, u"avaria & risco"_s, u"Ana Maria"_s, units);
         },
         "PUT",
         "/recebimentocrud/api/DromikRecebimento/SaidasUnits?idNotaFiscal=12&observacao=avaria+%26+risco"
         "&usuario=Ana+Maria",
         R"(["A1","B 2"])", Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"ColetarCargaSoltaDevolucao",
         [](Api &api) -> QCoro::Task<QString> {
             // Four numbers in a row, in the order load, quantity, block and sub-block. They are
             // all different, so that each can be traced to its key in the query: idCarga=8,
             // qtdDevolucao=3, idVao=5, idSubvao=9. The method is POST, yet the values do not go
             // in the body.
             co_return co_await api.recebimento().ColetarCargaSoltaDevolucao(8, 3, 5, 9, u"ana"_s);
         },
         "POST",
         "/recebimentocrud/api/DromikRecebimento/ColetarCargaSoltaDevolucao?idCarga=8&qtdDevolucao=3&idVao=5"
         "&idSubvao=9&usuario=ana",
         "", Rotulo::TextoDeErro, fake::textReply("OK"), "OK"},
        {"RealizarMovimentacao",
         [](Api &api) -> QCoro::Task<QString> {
             // The call names no user, and the key usuario still goes out at the end of the query
             // with nothing after it. The row fixes that form, so leaving the key out would fail
             // it.
             co_return co_await api.recebimento().RealizarMovimentacao(u"A 1"_s, 41);
         },
         "PUT",
         "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagem?codigoBarraUnit=A+1"
         "&idLoteDestino=41&usuario=",
         "", Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"RealizarMovimentacaoBrask",
         [](Api &api) -> QCoro::Task<QString> {
             // The block is appended after usuario, although it follows the lot in the argument
             // list. The target is compared as text, so this order matters.
             co_return co_await api.recebimento().RealizarMovimentacaoBrask(u"A1"_s, 41, 5);
         },
         "PUT",
         "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagemBrask?codigoBarraUnit=A1"
         "&idLoteDestino=41&usuario=&idbloco=5",
         "", Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"RealizarMovimentacaoEmMassa",
         [](Api &api) -> QCoro::Task<QString> {
             const QStringList units{u"A1"_s, u"A2"_s};
             // The result is printed with wire::dumpText and not with comoTexto, and the expected
             // text is retornoJson between brackets. The answer must therefore keep the key order
             // and the compact spacing it was served with.
             co_return wire::dumpText(co_await api.recebimento().RealizarMovimentacaoEmMassa(units, 41));
         },
         "PUT",
         "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagemEmMassa?idLoteDestino=41"
         "&usuario=",
         R"(["A1","A2"])", Rotulo::ListaDoErro, listaDe<RetornoMovimentacao>(retornoJson),
         u'[' + QString::fromUtf8(retornoJson) + u']'},
        {"MovimentacaoCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             // Origin 5 and 9, destination 6 and 10: no id is repeated, so a mix-up of the two
             // ends changes the body. One movement is sent as a single object, but the answer is a
             // list, read as RetornoMovimentacao.
             const MovimentacaoCargaSoltaInterface movimentacao{.idvaoorigem = 5,
                                                                .idsubvaoorigem = 9,
                                                                .idvaodestino = 6,
                                                                .idsubvaodestino = 10,
                                                                .quantidademovimentada = 3,
                                                                .usuario = u"ana"_s};
             co_return comoTexto(co_await api.recebimento().MovimentacaoCargaSolta(movimentacao));
         },
         "PUT", "/recebimentocrud/api/DromikRecebimento/MovimentacaoCargaSolta",
         R"({"idvaoorigem":5,"idsubvaoorigem":9,"idvaodestino":6,"idsubvaodestino":10,"quantidademovimentada":3,)"
         R"("usuario":"ana"})",
         Rotulo::ListaDoErro, listaDe<RetornoMovimentacao>(retornoJson), umElemento<RetornoMovimentacao>(retornoJson)},
        {"CadastrarAvaria",
         [](Api &api) -> QCoro::Task<QString> {
             // Five members are set and the rest keep their defaults, so the expected body also
             // records what each default looks like on the wire: null for idblocorecebimento and
             // idembarque, 0 for idresponsavelavaria, false for mudarPosicao. Changing a default
             // in the struct changes what this row sends.
             AvariaUnit avaria;
             avaria.idsubblocorecebimento = 9;
             avaria.codigobarraunit = u"A1"_s;
             avaria.idtipomotivoavaria = 2;
             avaria.usuario = u"Ana"_s;
             avaria.idviagem = 31;
             co_return co_await api.recebimento().CadastrarAvaria(avaria);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnitAvaria",
         R"({"idblocorecebimento":null,"idsubblocorecebimento":9,"codigobarraunit":"A1","idtipomotivoavaria":2,)"
         R"("idresponsavelavaria":0,"idnaoconformidadeunit":0,"mudarPosicao":false,"usuario":"Ana","dtavaria":"",)"
         R"("idtipooperacao":null,"idviagem":31,"idembarque":null,"idtiponivelavaria":null,"observacao":null})",
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"CadastrarAvariaCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             // The members are given in the order of their declaration, which puts usuario between
             // the two destination ids; the body follows the same order. The capital O in
             // idvaoOrigem is part of the JSON key and differs from its neighbour idsubvaoorigem,
             // so it must not be evened out.
             const DromikAvariaUnitCargaSolta avaria{.idvaoOrigem = 5,
                                                     .idsubvaoorigem = 9,
                                                     .idvaodestino = 6,
                                                     .usuario = u"Ana"_s,
                                                     .idsubvaodestino = 10,
                                                     .quantidadeavariada = 2};
             co_return co_await api.recebimento().CadastrarAvariaCargaSolta(avaria);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimento/ColetarAvariaCargaSolta",
         R"({"idvaoOrigem":5,"idnaoconformidade":0,"idresponsavelavaria":0,"idsubvaoorigem":9,"idvaodestino":6,)"
         R"("usuario":"Ana","dtavaria":"","idsubvaodestino":10,"quantidadeavariada":2,"idtiponivelavaria":0})",
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"ReceberNota",
         [](Api &api) -> QCoro::Task<QString> {
             // The local variable hides the helper function of the same name inside this lambda.
             // The barcode is left unset because the whole note is received, and it has to go out
             // as null.
             const RecebimentoSubBloco recebimento{
                 .idblocorecebimento = 5, .idsubblocorecebimento = 9, .idnfxml = 3301, .usuario = u"Ana"_s};
             co_return co_await api.recebimentoSubBloco().ReceberNota(recebimento);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/ReceberNotaFiscal",
         R"({"idblocorecebimento":5,"idsubblocorecebimento":9,"codigobarraunit":null,"idnfxml":3301,"usuario":"Ana"})",
         Rotulo::TextoDeErro, fake::jsonReply("\"OK\""), "OK"},
        {"ColetarRecebimentoUnitario",
         [](Api &api) -> QCoro::Task<QString> {
             // The reply is a JSON object, but the method returns text, so the object is printed
             // in a loose form: keys and strings without quotes, a space after each colon and
             // comma. {"status":"OK","qtd":2.0} becomes {status: OK, qtd: 2.0}, and the number
             // keeps its decimal. The next row shows the same rule for an array, where ["OK"]
             // becomes [OK].
             const RecebimentoUnitarioDTO recebimento{.idblocorecebimento = 5,
                                                      .idsubblocorecebimento = 9,
                                                      .codigobarraunit = u"A1"_s,
                                                      .idnfxml = 3301,
                                                      .usuario = u"Ana"_s};
             co_return co_await api.recebimentoSubBloco().ColetarRecebimentoUnitario(recebimento);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/RecebimentoUnitario",
         R"({"idblocorecebimento":5,"idsubblocorecebimento":9,"codigobarraunit":"A1","idnfxml":3301,"usuario":"Ana"})",
         Rotulo::TextoDoServidor, fake::jsonReply(R"({"status":"OK","qtd":2.0})"), "{status: OK, qtd: 2.0}"},
        {"putEstornoUnitario",
         [](Api &api) -> QCoro::Task<QString> {
             // The units go inside the object under the key units, unlike in putDevolucaoSubBloco,
             // where the array is the whole body.
             const EstornoUnitario estorno{.idblocorecebimento = 5,
                                           .idsubblocorecebimento = 9,
                                           .codigobarraunit = u""_s,
                                           .units = {u"A1"_s, u"A2"_s},
                                           .usuario = u"Ana"_s};
             co_return co_await api.recebimentoSubBloco().putEstornoUnitario(estorno);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/EstornoUnitario",
         R"({"idblocorecebimento":5,"idsubblocorecebimento":9,"codigobarraunit":"","units":["A1","A2"],"usuario":"Ana"})",
         Rotulo::TextoDoServidor, fake::jsonReply(R"(["OK"])"), "[OK]"},
        {"putDevolucaoSubBloco",
         [](Api &api) -> QCoro::Task<QString> {
             // An equals sign in the remark must be written %3D, which keeps it apart from the one
             // that joins a key to its value.
             const QStringList units{u"A1"_s};
             co_return co_await api.recebimentoSubBloco().putDevolucaoSubBloco(12, u"a=b"_s, u"Ana"_s, units);
         },
         "PUT",
         "/recebimentocrud/api/DromikRecebimentoSubBloco/SaidasUnits?idNotaFiscal=12&observacao=a%3Db&usuario=Ana",
         R"(["A1"])", Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"putDevolucaoSubblocoSequencia",
         [](Api &api) -> QCoro::Task<QString> {
             // The barcode is sent twice, once alone and once in the list of units. The two are
             // separate members, and the method must not derive one from the other or leave one
             // out.
             const DevolucaoSubBlocoSequencia devolucao{.idblocorecebimento = 5,
                                                        .idsubblocorecebimento = 9,
                                                        .idsequencia = 77,
                                                        .codigobarraunit = u"A1"_s,
                                                        .units = {u"A1"_s},
                                                        .usuario = u"Ana"_s};
             co_return co_await api.recebimentoSubBloco().putDevolucaoSubblocoSequencia(devolucao);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/ColetarDevolucaoSubBlocoSequencia",
         R"({"idblocorecebimento":5,"idsubblocorecebimento":9,"idsequencia":77,"codigobarraunit":"A1","units":["A1"],)"
         R"("usuario":"Ana"})",
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"putDevolucaoSubbloco",
         [](Api &api) -> QCoro::Task<QString> {
             // The keys of this body are in upper case although the members are not. The expected
             // text pins that mapping, so the names cannot be taken over from the struct as they
             // stand.
             const DromikDevolucaoQuantidadeSubBlocoModel devolucao{
                 .iditemembarque = 77, .quantidade = 3, .usuario = u"Ana"_s};
             co_return co_await api.recebimentoSubBloco().putDevolucaoSubbloco(devolucao);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/ColetarDevolucaoSubBloco",
         R"({"IDITEMEMBARQUE":77,"QUANTIDADE":3,"USUARIO":"Ana"})", Rotulo::TextoDoServidor, fake::textReply("OK"),
         "OK"},
        {"putColetaSobraSubBloco",
         [](Api &api) -> QCoro::Task<QString> {
             // idnfxml is not set here and goes out as 0, whereas an unset barcode in ReceberNota
             // goes out as null. The default depends on the member's type, so the two cases must
             // not be treated alike.
             const DevolucaoColetaSubBloco coleta{
                 .idblocorecebimento = 5, .idsubblocorecebimento = 9, .codigobarraunit = u"A1"_s, .usuario = u"Ana"_s};
             co_return co_await api.recebimentoSubBloco().putColetaSobraSubBloco(coleta);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/ColetarSaldoSubBloco",
         R"({"idblocorecebimento":5,"idsubblocorecebimento":9,"codigobarraunit":"A1","idnfxml":0,"usuario":"Ana"})",
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"TransferirUnits",
         [](Api &api) -> QCoro::Task<QString> {
             // The three transfer rows share their body, and their paths are not spelled alike:
             // two have Tranferir and the third has Transferir. Each has to match letter for
             // letter, so a constant shared between them would break a row.
             co_return co_await api.recebimentoSubBloco().TransferirUnits(transferencia());
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/TranferirUnitsSubBloco", transferenciaCorpo,
         Rotulo::TextoDeErro, fake::textReply("OK"), "OK"},
        {"TransferirUnit",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.recebimentoSubBloco().TransferirUnit(transferencia());
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/TranferirUnitSubBloco", transferenciaCorpo,
         Rotulo::TextoDeErro, fake::textReply("OK"), "OK"},
        {"TransferirNF",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.recebimentoSubBloco().TransferirNF(transferencia());
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/TransferirUnitsByNotaFiscalSubBloco",
         transferenciaCorpo, Rotulo::TextoDeErro, fake::textReply("OK"), "OK"},
        {"CarregarNFSManuais",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.notaFiscalManual().CarregarNFSManuais());
         },
         "GET", "/recebimentoread/api/NotaFiscalManual", "", Rotulo::ListaVazia, listaDe<Nfmanual>(nfmanualJson),
         umElemento<Nfmanual>(nfmanualJson)},
        {"CarregarNFSManuaisNaoFinalizado",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.notaFiscalManual().CarregarNFSManuaisNaoFinalizado());
         },
         "GET", "/recebimentoread/api/NotaFiscalManual/NotaFiscalGetTodosNaoFinalizado", "", Rotulo::ListaVazia,
         listaDe<Nfmanual>(nfmanualJson), umElemento<Nfmanual>(nfmanualJson)},
        {"CarregarNFSManuaisNaoFinalizadoSubVao",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.notaFiscalManual().CarregarNFSManuaisNaoFinalizadoSubVao());
         },
         "GET", "/recebimentoread/api/NotaFiscalManual/NotaFiscalGetTodosNaoFinalizadoSubVao", "", Rotulo::ListaVazia,
         listaDe<Nfmanual>(nfmanualJson), umElemento<Nfmanual>(nfmanualJson)},
        {"CarregarUnitsNFManual",
         [](Api &api) -> QCoro::Task<QString> {
             // Notes and units come from the same controller path but are read as different types,
             // hence unitJson in the reply here.
             co_return comoTexto(co_await api.notaFiscalManual().CarregarUnitsNFManual(4));
         },
         "GET", "/recebimentoread/api/NotaFiscalManual/NotaFiscalGetUnitByIdNota?idNota=4", "", Rotulo::ListaVazia,
         listaDe<Unit>(unitJson), umElemento<Unit>(unitJson)},
        {"CarregarClientesNotasPendentes",
         [](Api &api) -> QCoro::Task<QString> {
             // The caller passes an offset and a page size, and the method turns them into a page
             // number counted from 1: 45 divided by 20 is 2, rounded down, plus 1 gives pagina=3.
             // The accented letter goes out as its two UTF-8 bytes, %C3%A9. The list arrives
             // inside an object under data and must be unwrapped.
             co_return comoTexto(
                 co_await api.planejamentoControle().CarregarClientesNotasPendentes(u"Zé & Cia"_s, 45, 20));
         },
         "GET",
         "/recebimentoread/api/PlanejamentoControle/clientesnotaspendentes?pagina=3&size=20&input=Z%C3%A9+%26+Cia", "",
         Rotulo::ListaVazia, fake::jsonReply(R"({"data":[{"idcliente":8}]})"),
         umElemento<ClienteNotaPendente>(R"({"idcliente":8})")},
        {"CarregarPlacasNotasPendentes",
         [](Api &api) -> QCoro::Task<QString> {
             // Offset 0 is the lower edge of the page rule and has to give pagina=1, not 0. The
             // reply is a bare array this time, so the reader must take a list both with and
             // without a wrapping object.
             co_return comoTexto(co_await api.planejamentoControle().CarregarPlacasNotasPendentes(8, u""_s, 0, 10));
         },
         "GET", "/recebimentoread/api/PlanejamentoControle/placasnotaspendentes?idcliente=8&pagina=1&size=10&input=",
         "", Rotulo::ListaVazia, fake::jsonReply(R"([{"placa":"ABC1D23"}])"),
         umElemento<PlacaNotaPendente>(R"({"placa":"ABC1D23"})")},
        {"CarregarNfPlanejadasGateIn",
         [](Api &api) -> QCoro::Task<QString> {
             // Offset 40 with size 20 falls exactly on a page boundary: 40 divided by 20 is 2,
             // plus 1 gives page 3. Rounding up instead would give 2, so this row tells the two
             // rules apart where 45 does not. The wrapper key is items here.
             co_return comoTexto(
                 co_await api.planejamentoControle().CarregarNfPlanejadasGateIn(8, u"ABC1D23"_s, u"x"_s, 40, 20));
         },
         "GET",
         "/recebimentoread/api/PlanejamentoControle/nfplanejadasgatein?pagina=3&size=20&input=x&idcliente=8"
         "&placa=ABC1D23",
         "", Rotulo::ListaVazia, fake::jsonReply(R"({"items":[{"idnfxml":3301}]})"),
         umElemento<NfPlanejadaGateIn>(R"({"idnfxml":3301})")},
        {"CarregarSugestaoSubVao",
         [](Api &api) -> QCoro::Task<QString> {
             // The capacity is a fraction, so reading it as a whole number would lose the half and
             // break the comparison.
             co_return comoTexto(co_await api.planejamentoControle().CarregarSugestaoSubVao(3301));
         },
         "GET", "/recebimentoread/api/PlanejamentoControle/SugestaoSubVao?idnfxml=3301", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"idsubvao":9,"capacidade":10.5}])"),
         umElemento<SugestaoSubVao>(R"({"idsubvao":9,"capacidade":10.5})")},
        {"ConfirmarRecebimentoPlanejado",
         [](Api &api) -> QCoro::Task<QString> {
             // The arguments are note, sub-block and quantity, while the body starts with the
             // sub-block. The plain reply OK has to be turned into a confirmed result that still
             // carries its text, which confirmacaoComoTexto shows as "confirmado: OK".
             co_return confirmacaoComoTexto(
                 co_await api.planejamentoControle().ConfirmarRecebimentoPlanejado(3301, 9, 4));
         },
         "POST", "/recebimentoread/api/PlanejamentoControle/ConfirmarRecebimentoPlanejado",
         R"({"idsubvao":9,"idnfxml":3301,"qtd":4})", Rotulo::Confirmacao, fake::textReply("OK"), "confirmado: OK"},
        {"getQuadraFinalizada",
         [](Api &api) -> QCoro::Task<QString> {
             // The answer is handed on as the server wrote it; deciding what FINALIZADO means is
             // left to the caller.
             co_return co_await api.recebimentoAutomatico().getQuadraFinalizada(4, 2);
         },
         "PUT", "/recebimentocrud/api/RecebimentoAutomatico/IsFinalizado?idBloco=4&sequenciaQuadra=2", "",
         Rotulo::TextoDoServidor, fake::textReply("FINALIZADO"), "FINALIZADO"},
        {"coletarUnitBufferIn",
         [](Api &api) -> QCoro::Task<QString> {
             // force is not given and has to be sent as false, so a collection is not forced
             // unless the caller asks for it.
             const ColetarUnitBuffer coleta{.posicao = u"P-01"_s, .codigobarra = u"A1"_s, .usuario = u"ana"_s};
             co_return co_await api.recebimentoAutomatico().coletarUnitBufferIn(coleta);
         },
         "PUT", "/recebimentocrud/api/RecebimentoAutomatico/ColetarUnit",
         R"({"posicao":"P-01","codigobarra":"A1","usuario":"ana","force":false})", Rotulo::TextoDoServidor,
         fake::textReply("OK"), "OK"},
        {"resetarBuffer",
         [](Api &api) -> QCoro::Task<QString> {
             // The scripted reply and the expected text differ on purpose. The server answers Erro
             // with a successful status, and the call still gives OK, so the result is not a copy
             // of the reply's body. The rows after this one do return the server's own text.
             co_return co_await api.recebimentoAutomatico().resetarBuffer(4, 2, u"ana"_s);
         },
         "PUT", "/recebimentocrud/api/RecebimentoAutomatico/ResetaBuffer?idBloco=4&sequenciaQuadra=2&usuario=ana", "",
         Rotulo::TextoDoServidor, fake::textReply("Erro"), "OK"},
        {"finalizarBufferIn",
         [](Api &api) -> QCoro::Task<QString> {
             // The lot is the third argument but the last key in the query, after usuario. With 4,
             // 2 and 17 each number can be found again in the target.
             co_return co_await api.recebimentoAutomatico().finalizarBufferIn(4, 2, 17, u"ana"_s);
         },
         "PUT",
         "/recebimentocrud/api/RecebimentoAutomatico/LiberaBuffer?idBloco=4&sequenciaQuadra=2&usuario=ana&idLote=17",
         "", Rotulo::TextoDoServidor, fake::textReply("Buffer liberado"), "Buffer liberado"},
        {"putLimparBufferIn",
         [](Api &api) -> QCoro::Task<QString> {
             // The sides to clear are a list and go out as a JSON array even when there is a
             // single one.
             const LimparBuffer limpeza{.idBloco = 4, .sequenciaQuadra = 2, .lados = {u"A"_s}, .usuario = u"ana"_s};
             co_return co_await api.recebimentoAutomatico().putLimparBufferIn(limpeza);
         },
         "PUT", "/recebimentocrud/api/RecebimentoAutomatico/LimpaBuffer",
         R"({"idBloco":4,"sequenciaQuadra":2,"lados":["A"],"usuario":"ana"})", Rotulo::TextoDoServidor,
         fake::textReply("buffer limpado"), "buffer limpado"},
        {"CadastroViagemImportacaoGetLazyLoad",
         [](Api &api) -> QCoro::Task<QString> {
             // Unlike in the planning rows, the 3 is passed on as index=3 and no page number is
             // worked out from it. The accented letter is written as %C3%B3 and the space as a
             // plus. The trips are unwrapped from items.
             co_return comoTexto(co_await api.importacao().CadastroViagemImportacaoGetLazyLoad(u"Nó 7"_s, 3, 10));
         },
         "GET", "/planejador/api/Importacao/CadastroViagemImportacaoGetLazyLoad?index=3&size=10&search=N%C3%B3+7", "",
         Rotulo::ListaVazia, fake::jsonReply(std::string(R"({"items":[)") + viagemJson + "]}"),
         umElemento<ViagemOperacaoSimplificada>(viagemJson)},
        {"CadastroRemessaImportacaoGetByFiltro",
         [](Api &api) -> QCoro::Task<QString> {
             // Here the size comes before the page, the other way round from
             // CadastroViagemImportacaoGetLazyLoad, where the index comes first. The values 10 and
             // 2 would change places in the query if the arguments were swapped.
             co_return comoTexto(co_await api.importacao().CadastroRemessaImportacaoGetByFiltro(12, u"rem 1"_s, 10, 2));
         },
         "GET",
         "/planejador/api/Importacao/CadastroRemessaImportacaoGetByFiltro?idcadastroViagem=12&input=rem+1&size=10"
         "&pagina=2",
         "", Rotulo::ListaVazia, fake::jsonReply(std::string(R"({"items":[)") + remessaJson + "]}"),
         umElemento<RemessaImportacao>(remessaJson)},
        {"DesembarcarCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             // The trailer's plate is left unset, and its key is still part of the body. The
             // unloading goes to the receiving service, while the import lists above come from the
             // planner.
             const DesembarqueImportacao desembarque{.idvao = 5,
                                                     .idsubvao = 9,
                                                     .idremessaplanner = 12,
                                                     .quantidade = 3,
                                                     .placaveiculo = u"ABC1D23"_s,
                                                     .usuario = u"Ana"_s};
             co_return co_await api.importacao().DesembarcarCargaSolta(desembarque);
         },
         "POST", "/recebimentocrud/api/Desembarque/DesembarqueImportacao",
         R"({"idvao":5,"idsubvao":9,"idremessaplanner":12,"quantidade":3,"placaveiculo":"ABC1D23","placacarreta":"",)"
         R"("usuario":"Ana"})",
         Rotulo::Erro, fake::textReply("OK"), "OK"},
        {"RegistraDescargaImportacao",
         [](Api &api) -> QCoro::Task<QString> { co_return co_await api.importacao().RegistraDescargaImportacao(57); },
         "POST", "/planejador/api/Importacao/RegistraDescarga/57/true", "", Rotulo::TextoDoServidor,
         fake::textReply("OK"), "OK"},
        {"SaidaImportacaoPut",
         [](Api &api)
             -> QCoro::Task<
                 QString> { co_return co_await api.importacao().SaidaImportacaoPut(3301, 9, 5, u"Ana Maria"_s); },
         "PUT",
         "/recebimentocrud/api/SaidaImportacao/SaidaImportacao?idnfxml=3301&idvao=5&idsubvao=9&usuario=Ana+Maria", "",
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"postInventario",
         [](Api &api) -> QCoro::
                          Task<QString> {
                              // The deviation is sent as the caller gives it, here 9 counted
                              // against 10 in the system, so -1; the sign must survive. The quadra
                              // is unset and travels as null, which fits a count for the whole
                              // block.
                              const Inventario inventario{.idbloco = 5,
                                                          .idproduto = 7,
                                                          .qtdsistematica = 10,
                                                          .qtdfisica = 9,
                                                          .desvio = -1,
                                                          .usuario = u"Ana"_s};
                              co_return co_await api.inventario().postInventario(inventario);
                          },
         "POST", "/cadastrocrud/api/Inventario",
         R"({"idbloco":5,"idquadra":null,"idproduto":7,"qtdsistematica":10,"qtdfisica":9,"desvio":-1,)"
         R"("observacao":"","usuario":"Ana"})",
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"postInventarioQuadra",
         [](Api &api) -> QCoro::
                          Task<QString> {
                              // With a quadra given, the count goes to its own path and idquadra
                              // carries a number. The quantities are left at their defaults and
                              // must appear as 0, not be left out.
                              const Inventario inventario{
                                  .idbloco = 5, .idquadra = 2, .idproduto = 7, .observacao = u"canto"_s};
                              co_return co_await api.inventario().postInventarioQuadra(inventario);
                          },
         "POST", "/cadastrocrud/api/Inventario/InventarioBlocoQuadraAdd",
         R"({"idbloco":5,"idquadra":2,"idproduto":7,"qtdsistematica":0,"qtdfisica":0,"desvio":0,)"
         R"("observacao":"canto","usuario":""})",
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
    };
    return table;
}

} // namespace

// Adds to the table the cases that do not fit one request with one good answer: refused calls,
// replies of the wrong kind and calls without a login. The server they script, m_server, comes
// from the base class, and each test sets its reply before making its call.
class TestEndpoints : public TesteDeEndpoints
{
    Q_OBJECT

public:
    // Hands over the function and not the list it returns, so the table is not built by naming it
    // here.
    TestEndpoints()
        : TesteDeEndpoints(endpoints)
    { }

private Q_SLOTS:
    void collectedUnitTravelsAsItsJsonText()
    {
        // The reply is registered by method and path alone, although the request below carries a
        // query. A target with its query belongs in the comparison, not here.
        m_server->setReply("PUT", "/recebimentocrud/api/DromikRecebimento/ColetarUnit",
                           {.contentType = "text/plain", .body = "OK"});
        // Drops what earlier calls recorded, so that lastRequest below cannot pick up a request
        // that is not from this test.
        m_server->clearRequests();
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        QCOMPARE(aguardar(t.api.recebimento().ColetarUnit(recebimento(), u"S"_s)), u"OK"_s);
        const auto request = m_server->lastRequest();
        // Ends the test when nothing was sent; without it the lines below would dereference a
        // missing request.
        QVERIFY(request);
        // The S must show in the query, which together with the N of the table's row proves that
        // the argument is passed on and not fixed.
        QCOMPARE(QByteArray::fromStdString(request->target),
                 QByteArray("/recebimentocrud/api/DromikRecebimento/ColetarUnit?coletada=S"));
        // Compares with what toJson writes, not with a literal: the body must be that text byte
        // for byte, with no second pass that could reorder keys or escape the ampersand in the
        // barcode.
        QCOMPARE(QString::fromStdString(request->body), recebimento().toJson());
    }

    // Two lookups are tried because each makes its own request; both must turn a 401 into an
    // ApiException with the same message, and not into an empty list or the server's own "no".
    void unavailableResourceIsRaisedInTheCurrentLanguage()
    {
        m_server->setReply("GET", "/recebimentoread/api/Dromik/GetConsultaDromikUnit",
                           {.status = 401, .contentType = "text/plain", .body = "no"});
        m_server->setReply("GET", "/recebimentoread/api/Nfxml/NfxmlGetByCodigobarraUnit",
                           {.status = 401, .contentType = "text/plain", .body = "no"});
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        // Each lambda has a type of its own, so they are wrapped in std::function to fit in one
        // list. Both run and finish inside the loop, while the objects they capture by reference
        // still exist.
        for (const auto &call :
             {std::function([&] { (void)aguardar(t.api.recebimento().getConsultaUnit(u"A"_s)); }),
              std::function([&] { (void)aguardar(t.api.recebimento().getNfXmlByCodigoBarra(u"A"_s)); })}) {
            // A plain try block is used instead of the throwing macro because the message is
            // checked too. An exception of a type that does not match the handler leaves the test
            // and fails it.
            try {
                call();
                QFAIL("a 401 answer must be raised");
            } catch (const ApiException &error) {
                // The text is the Portuguese one, with the prefix that toString adds. The server's
                // body appears nowhere in it.
                QCOMPARE(error.toString(),
                         u"Exception: Recurso não encontrado ou indisponível para concluir a operação."_s);
            }
        }
    }

    void replyOfTheWrongKindIsRaised_data()
    {
        // The column names and types must match the QFETCH lines of the test below, which looks
        // them up by name while it runs.
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        // Valid JSON with the right content type, but an object where the method reads a list; it
        // must not be taken for a list of one.
        QTest::newRow("object for a list") << QByteArray("application/json") << QByteArray(R"({"id":1})");
        // The outer shape is right and the fault lies in the element, so checking for an array is
        // not enough.
        QTest::newRow("null element") << QByteArray("application/json") << QByteArray("[null]");
        // The body would be an acceptable list, and the content type alone makes the reply wrong.
        QTest::newRow("text for a list") << QByteArray("text/plain") << QByteArray("[]");
        QTest::newRow("empty JSON for a list") << QByteArray("application/json") << QByteArray("");
        // 1e400 is valid JSON but lies far above the largest double, about 1.8e308. It must be
        // refused and not read as infinity.
        QTest::newRow("number beyond a double")
            << QByteArray("application/json") << QByteArray(R"([{"codigobarra":"A","peso":1e400}])");
        // The brackets make the outermost value a list, so the reply gets past the check for its
        // kind and is refused for its depth.
        QTest::newRow("nested too deep") << QByteArray("application/json")
                                         << QByteArray::fromStdString("[" + corpoProfundo() + "]");
    }

    // Runs once for each row above, with a reply scripted anew. Whatever is wrong with the body,
    // the caller must see one exception type, RespostaInvalida, and no parser error of another
    // type.
    void replyOfTheWrongKindIsRaised()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        m_server->setReply("GET", "/recebimentoread/api/Dromik/GetConsultaDromikUnit",
                           {.contentType = contentType.toStdString(), .body = body.toStdString()});
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        QVERIFY_THROWS_EXCEPTION(RespostaInvalida, (void)aguardar(t.api.recebimento().getConsultaUnit(u"A"_s)));
    }

    void danfeLookupNeedsAJsonBodyOrNothing()
    {
        // The counterpart of the table's row for this method: same body, with plain text declared
        // in place of JSON. That difference alone must turn "no note" into an exception, so that a
        // stray text answer is not taken for a note that does not exist.
        m_server->setReply("GET", "/recebimentoread/api/Nfxml/GetNfxmlByDANFEComUnits",
                           {.contentType = "text/plain", .body = ""});
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        QVERIFY_THROWS_EXCEPTION(RespostaInvalida, (void)aguardar(t.api.recebimento().GetNfxmlByDANFEComUnits(u"1"_s)));
    }

    void callsBeforeTheFirstLoginAreRaised()
    {
        // The false builds the test API without a login, so there is no token to send.
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()), false);
        // Must come before the call, since the check at the end is that the server received
        // nothing at all.
        m_server->clearRequests();
        QVERIFY_THROWS_EXCEPTION(SemToken, (void)aguardar(t.api.recebimento().getConsultaUnit(u"A"_s)));
        // The exception alone would not show when it was raised. An empty list of requests proves
        // that the call stopped before anything went out.
        QVERIFY(m_server->requests().empty());
    }
};

// Runs with a core application and its event loop but no GUI, so it needs no display. The moc
// include after it is required because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestEndpoints)
#include "tst_endpoints.moc"
