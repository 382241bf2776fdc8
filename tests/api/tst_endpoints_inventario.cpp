// The stock-count endpoints on the wire, one row per method on the endpoint table's harness.
#include "api/api_inventario.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Pairs two client calls with the request expected on the wire, the reply played back and the text
// the caller should get. The table goes to the base class as a function, and the test class adds
// no slots of its own. Both rows send the same type, so their bodies also show how unset fields
// travel.
const QList<Endpoint> &endpoints()
{
    static const QList<Endpoint> table{
        {"postInventario",
         [](Api &api) -> QCoro::Task<QString> {
             // The row sets desvio itself (9 - 10 = -1) and expects it in the body as given.
             // idquadra is left out and travels as null, and observacao as an empty string.
             const Inventario inventario{
                 .idbloco = 5, .idproduto = 7, .qtdsistematica = 10, .qtdfisica = 9, .desvio = -1, .usuario = u"Ana"_s};
             co_return co_await api.inventario().postInventario(inventario);
         },
         "POST", "/cadastrocrud/api/Inventario",
         R"({"idbloco":5,"idquadra":null,"idproduto":7,"qtdsistematica":10,"qtdfisica":9,"desvio":-1,)"
         R"("observacao":"","usuario":"Ana"})",
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"postInventarioQuadra",
         [](Api &api) -> QCoro::Task<QString> {
             // With the counts and usuario left out, the body still carries them, as 0 and as an
             // empty string, so the key list matches the row above.
             const Inventario inventario{.idbloco = 5, .idquadra = 2, .idproduto = 7, .observacao = u"canto"_s};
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

class TestEndpointsInventario : public TesteDeEndpoints
{
    Q_OBJECT

public:
    TestEndpointsInventario()
        : TesteDeEndpoints(endpoints)
    { }
};

DROMIK_TEST_GUILESS_MAIN(TestEndpointsInventario)
#include "tst_endpoints_inventario.moc"
