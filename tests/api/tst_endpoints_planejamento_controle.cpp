// The planned receiving endpoints on the wire, one row per method on the endpoint table's harness.
#include "amostras_de_endpoints.h"
#include "api/api_planejamento_controle.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Checks four paged or keyed lookups and one confirming POST of the planned receiving calls. The
// lookups become text through comoTexto, while the confirmation has this writer of its own, which
// puts "confirmado: " before the server's text when the flag is set. A lost flag therefore changes
// the compared text even if the message arrives intact. The rows reach the base class through
// endpoints(), and the test class adds nothing further.
QString confirmacaoComoTexto(const ConfirmacaoRecebimentoPlanejado &c)
{
    return c.confirmado ? u"confirmado: "_s + c.texto : c.texto;
}

const QList<Endpoint> &endpoints()
{
    static const QList<Endpoint> table{
        {"CarregarClientesNotasPendentes",
         [](Api &api) -> QCoro::Task<QString> {
             // The arguments 45 and 20 leave as pagina=3 and size=20: 45 / 20 gives 2 whole pages,
             // and pages count from 1. The text is encoded as UTF-8, so é becomes %C3%A9, &
             // becomes %26 and the space a plus. The reply wraps its list in "data".
             co_return comoTexto(
                 co_await api.planejamentoControle().CarregarClientesNotasPendentes(u"Zé & Cia"_s, 45, 20));
         },
         "GET",
         "/recebimentoread/api/PlanejamentoControle/clientesnotaspendentes?pagina=3&size=20&input=Z%C3%A9+%26+Cia", "",
         Rotulo::ListaVazia, fake::jsonReply(R"({"data":[{"idcliente":8}]})"),
         umElemento<ClienteNotaPendente>(R"({"idcliente":8})")},
        {"CarregarPlacasNotasPendentes",
         [](Api &api) -> QCoro::Task<QString> {
             // A start of 0 gives pagina=1, and the empty search text is still sent, as a bare
             // "input=". This reply is a plain list without a wrapper.
             co_return comoTexto(co_await api.planejamentoControle().CarregarPlacasNotasPendentes(8, u""_s, 0, 10));
         },
         "GET", "/recebimentoread/api/PlanejamentoControle/placasnotaspendentes?idcliente=8&pagina=1&size=10&input=",
         "", Rotulo::ListaVazia, fake::jsonReply(R"([{"placa":"ABC1D23"}])"),
         umElemento<PlacaNotaPendente>(R"({"placa":"ABC1D23"})")},
        {"CarregarNfPlanejadasGateIn",
         [](Api &api) -> QCoro::Task<QString> {
             // The client and plate come first in the call but last in the address. 40 / 20 + 1 is
             // page 3 again, this time from an exact multiple, and the list is wrapped in "items".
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
             // The capacity 10.5 keeps its fraction in the sample on both sides, reply and
             // expectation.
             co_return comoTexto(co_await api.planejamentoControle().CarregarSugestaoSubVao(3301));
         },
         "GET", "/recebimentoread/api/PlanejamentoControle/SugestaoSubVao?idnfxml=3301", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"idsubvao":9,"capacidade":10.5}])"),
         umElemento<SugestaoSubVao>(R"({"idsubvao":9,"capacidade":10.5})")},
        {"ConfirmarRecebimentoPlanejado",
         [](Api &api) -> QCoro::Task<QString> {
             // The arguments are 3301, 9 and 4, but the body names idsubvao first. Three different
             // numbers make a swap visible.
             co_return confirmacaoComoTexto(
                 co_await api.planejamentoControle().ConfirmarRecebimentoPlanejado(3301, 9, 4));
         },
         "POST", "/recebimentoread/api/PlanejamentoControle/ConfirmarRecebimentoPlanejado",
         R"({"idsubvao":9,"idnfxml":3301,"qtd":4})", Rotulo::Confirmacao, fake::textReply("OK"), "confirmado: OK"},
    };
    return table;
}

} // namespace

class TestEndpointsPlanejamentoControle : public TesteDeEndpoints
{
    Q_OBJECT

public:
    TestEndpointsPlanejamentoControle()
        : TesteDeEndpoints(endpoints)
    { }
};

DROMIK_TEST_GUILESS_MAIN(TestEndpointsPlanejamentoControle)
#include "tst_endpoints_planejamento_controle.moc"
