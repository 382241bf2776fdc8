// The manual invoice endpoints on the wire, one row per method on the endpoint table's harness.
#include "amostras_de_endpoints.h"
#include "api/api_nota_fiscal_manual.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Checks four manual invoice lookups, each a GET with an empty body whose reply is a JSON list.
// One sample per record type feeds both the scripted reply and the expected text, so the two sides
// change together. The rows reach the base class through the function handed to its constructor.
const char *const nfmanualJson = R"({"id":4,"item":{}})";
const char *const unitJson = R"({"codigobarra":"SBX0000001"})";

// Returning a reference is valid because the table is a function-local static: it is built at the
// first call and lives until the program ends.
const QList<Endpoint> &endpoints()
{
    static const QList<Endpoint> table{
        {"CarregarNFSManuais",
         [](Api &api) -> QCoro::Task<QString> {
             // The call's result is turned into text so that rows of different record types can
             // share one result type, QString.
             co_return comoTexto(co_await api.notaFiscalManual().CarregarNFSManuais());
         },
         "GET", "/recebimentoread/api/NotaFiscalManual", "", Rotulo::ListaVazia, listaDe<Nfmanual>(nfmanualJson),
         umElemento<Nfmanual>(nfmanualJson)},
        {"CarregarNFSManuaisNaoFinalizado",
         [](Api &api) -> QCoro::Task<QString> {
             // Differs from the row above in the address alone; reply and expected text are the
             // same, so a mixed-up address would show in the request and not in the result.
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
             // The argument 4 must come out as idNota=4 in the query. This is the one row here
             // that reads Unit records, hence its own sample.
             co_return comoTexto(co_await api.notaFiscalManual().CarregarUnitsNFManual(4));
         },
         "GET", "/recebimentoread/api/NotaFiscalManual/NotaFiscalGetUnitByIdNota?idNota=4", "", Rotulo::ListaVazia,
         listaDe<Unit>(unitJson), umElemento<Unit>(unitJson)},
    };
    return table;
}

} // namespace

class TestEndpointsNotaFiscalManual : public TesteDeEndpoints
{
    Q_OBJECT

public:
    TestEndpointsNotaFiscalManual()
        : TesteDeEndpoints(endpoints)
    { }
};

DROMIK_TEST_GUILESS_MAIN(TestEndpointsNotaFiscalManual)
#include "tst_endpoints_nota_fiscal_manual.moc"
