// The automatic receiving's buffer endpoints on the wire, one row per method on the endpoint table's harness.
#include "api/api_recebimento_automatico.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Pairs calls on the automatic receiving API with the PUT request each one should send and the
// text it should give back. Each row couples a coroutine that makes the call with the expected
// verb, target and body, a label for failures, a scripted reply and the expected result. The test
// class passes this function to its base, so a change to the arguments inside a lambda needs the
// same change in that row's target or body.
const QList<Endpoint> &endpoints()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<Endpoint> table{
        {"getQuadraFinalizada",
         [](Api &api) -> QCoro::Task<QString> {
             co_return co_await api.recebimentoAutomatico().getQuadraFinalizada(4, 2);
         },
         "PUT", "/recebimentocrud/api/RecebimentoAutomatico/IsFinalizado?idBloco=4&sequenciaQuadra=2", "",
         Rotulo::TextoDoServidor, fake::textReply("FINALIZADO"), "FINALIZADO"},
        {"coletarUnitBufferIn",
         [](Api &api) -> QCoro::Task<QString> {
             // The force field is not set here, yet the expected body carries "force":false: the
             // default is sent, not left out.
             const ColetarUnitBuffer coleta{.posicao = u"P-01"_s, .codigobarra = u"A1"_s, .usuario = u"ana"_s};
             co_return co_await api.recebimentoAutomatico().coletarUnitBufferIn(coleta);
         },
         "PUT", "/recebimentocrud/api/RecebimentoAutomatico/ColetarUnit",
         R"({"posicao":"P-01","codigobarra":"A1","usuario":"ana","force":false})", Rotulo::TextoDoServidor,
         fake::textReply("OK"), "OK"},
        {"resetarBuffer",
         [](Api &api) -> QCoro::Task<QString> {
             // The scripted reply says "Erro" and the row still expects "OK", so the result must
             // not be the reply's text.
             co_return co_await api.recebimentoAutomatico().resetarBuffer(4, 2, u"ana"_s);
         },
         "PUT", "/recebimentocrud/api/RecebimentoAutomatico/ResetaBuffer?idBloco=4&sequenciaQuadra=2&usuario=ana", "",
         Rotulo::TextoDoServidor, fake::textReply("Erro"), "OK"},
        {"finalizarBufferIn",
         [](Api &api) -> QCoro::Task<QString> {
             // The lot, 17, is the third argument but comes last in the query, after usuario.
             co_return co_await api.recebimentoAutomatico().finalizarBufferIn(4, 2, 17, u"ana"_s);
         },
         "PUT",
         "/recebimentocrud/api/RecebimentoAutomatico/LiberaBuffer?idBloco=4&sequenciaQuadra=2&usuario=ana&idLote=17",
         "", Rotulo::TextoDoServidor, fake::textReply("Buffer liberado"), "Buffer liberado"},
        {"putLimparBufferIn",
         [](Api &api) -> QCoro::Task<QString> {
             const LimparBuffer limpeza{.idBloco = 4, .sequenciaQuadra = 2, .lados = {u"A"_s}, .usuario = u"ana"_s};
             co_return co_await api.recebimentoAutomatico().putLimparBufferIn(limpeza);
         },
         "PUT", "/recebimentocrud/api/RecebimentoAutomatico/LimpaBuffer",
         R"({"idBloco":4,"sequenciaQuadra":2,"lados":["A"],"usuario":"ana"})", Rotulo::TextoDoServidor,
         fake::textReply("buffer limpado"), "buffer limpado"},
    };
    return table;
}

} // namespace

class TestEndpointsRecebimentoAutomatico : public TesteDeEndpoints
{
    Q_OBJECT

public:
    TestEndpointsRecebimentoAutomatico()
        : TesteDeEndpoints(endpoints)
    { }
};

DROMIK_TEST_GUILESS_MAIN(TestEndpointsRecebimentoAutomatico)
#include "tst_endpoints_recebimento_automatico.moc"
