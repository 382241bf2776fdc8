// The import endpoints (voyages, shipments, discharge and exit) on the wire, one row per method on the
// endpoint table's harness.
#include "amostras_de_endpoints.h"
#include "api/api_importacao.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QTest>

#include <string>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Both samples are used as the scripted reply and, read by fromJson, as the expected value.
const char *const viagemJson = R"({"id":31,"descricaonavio":"Navio Sul","numero":"V-31"})";
const char *const remessaJson = R"({"id":9,"remessa":"R-9","produto":{}})";

// The first two rows expect the list inside an "items" key, not as a bare array. Built on the
// first call and then shared.
const QList<Endpoint> &endpoints()
{
    static const QList<Endpoint> table{
        {"CadastroViagemImportacaoGetLazyLoad",
         [](Api &api) -> QCoro::Task<QString> {
             // The text comes first in the call and last in the query. "Nó 7" must go as
             // "N%C3%B3+7": the accented letter as its two UTF-8 bytes, the blank as a plus sign.
             co_return comoTexto(co_await api.importacao().CadastroViagemImportacaoGetLazyLoad(u"Nó 7"_s, 3, 10));
         },
         "GET", "/planejador/api/Importacao/CadastroViagemImportacaoGetLazyLoad?index=3&size=10&search=N%C3%B3+7", "",
         Rotulo::ListaVazia, fake::jsonReply(std::string(R"({"items":[)") + viagemJson + "]}"),
         umElemento<ViagemOperacaoSimplificada>(viagemJson)},
        {"CadastroRemessaImportacaoGetByFiltro",
         [](Api &api) -> QCoro::Task<QString> {
             // The two last numbers are easy to swap: 10 is the size and 2 the page.
             co_return comoTexto(co_await api.importacao().CadastroRemessaImportacaoGetByFiltro(12, u"rem 1"_s, 10, 2));
         },
         "GET",
         "/planejador/api/Importacao/CadastroRemessaImportacaoGetByFiltro?idcadastroViagem=12&input=rem+1&size=10"
         "&pagina=2",
         "", Rotulo::ListaVazia, fake::jsonReply(std::string(R"({"items":[)") + remessaJson + "]}"),
         umElemento<RemessaImportacao>(remessaJson)},
        {"DesembarcarCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             // The field placacarreta is left unset, and the body must still carry it, as an empty
             // string.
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
         [](Api &api) -> QCoro::Task<QString> {
             // Mind the order of the arguments: the second, 9, goes out as idsubvao and the third,
             // 5, as idvao, while the query names idvao first. Swapping them still compiles, as
             // both are numbers.
             co_return co_await api.importacao().SaidaImportacaoPut(3301, 9, 5, u"Ana Maria"_s);
         },
         "PUT",
         "/recebimentocrud/api/SaidaImportacao/SaidaImportacao?idnfxml=3301&idvao=5&idsubvao=9&usuario=Ana+Maria", "",
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
    };
    return table;
}

} // namespace

// Adds no test of its own; the table given to the base class is all that differs.
class TestEndpointsImportacao : public TesteDeEndpoints
{
    Q_OBJECT

public:
    // Passes the function, which the base calls to get the rows.
    TestEndpointsImportacao()
        : TesteDeEndpoints(endpoints)
    { }
};

// The moc include must follow, since the class is declared in this .cpp.
DROMIK_TEST_GUILESS_MAIN(TestEndpointsImportacao)
#include "tst_endpoints_importacao.moc"
