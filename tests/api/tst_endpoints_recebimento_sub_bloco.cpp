// The sub-block receiving endpoints (receipts, returns, reversals and transfers) on the wire, one row per
// method on the endpoint table's harness.
#include "api/api_recebimento_sub_bloco.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Checks what the sub-block calls send and how their replies are turned into text. Rows whose call
// takes a struct build it inside their lambda, with the expected JSON body beside it; the three
// transfer rows share this one request and one body constant. Fields left unset in a struct matter
// as much as the set ones, because the expected bodies spell out their defaults. The test class
// passes the table function to its base, which takes the rows from there.
request::MovimentacaoSubBloco transferencia()
{
    // The eight block and sub-block ids run from 1 to 8 without a repeat, so two swapped fields
    // give a different body. The bar code is an empty text and not a null, and has to appear as ""
    // in the body.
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

// The body that transferencia() must produce; change both together. The adjacent literals join
// into one string with nothing added between them, so the comma at the end of a piece is the one
// that separates its last field from the next piece's first.
const char *const transferenciaCorpo
    = R"({"idblocorecebimento":1,"idsubblocorecebimento":2,"idblocooperacao":3,"idsubblocooperacao":4,)"
      R"("codigobarraunit":"","idnfxml":0,"idblocoorigem":5,"idsubblocoorigem":6,"idblocodestino":7,)"
      R"("idsubblocodestino":8,"usuario":"Ana"})";

const QList<Endpoint> &endpoints()
{
    // The lambdas capture nothing, so their coroutines depend only on the Api reference, which has
    // to outlive the task.
    static const QList<Endpoint> table{
        {"ReceberNota",
         [](Api &api) -> QCoro::Task<QString> {
             // The bar code is left unset and is expected as null in the body, not as "" and not
             // missing.
             const RecebimentoSubBloco recebimento{
                 .idblocorecebimento = 5, .idsubblocorecebimento = 9, .idnfxml = 3301, .usuario = u"Ana"_s};
             // The reply is a JSON text, quotes included, while the expected result is the bare
             // OK: the text is decoded before it is handed over.
             co_return co_await api.recebimentoSubBloco().ReceberNota(recebimento);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/ReceberNotaFiscal",
         R"({"idblocorecebimento":5,"idsubblocorecebimento":9,"codigobarraunit":null,"idnfxml":3301,"usuario":"Ana"})",
         Rotulo::TextoDeErro, fake::jsonReply("\"OK\""), "OK"},
        {"ColetarRecebimentoUnitario",
         [](Api &api) -> QCoro::Task<QString> {
             // Same fields as the row above with the bar code set, so here "A1" stands where that
             // body has null.
             const RecebimentoUnitarioDTO recebimento{.idblocorecebimento = 5,
                                                      .idsubblocorecebimento = 9,
                                                      .codigobarraunit = u"A1"_s,
                                                      .idnfxml = 3301,
                                                      .usuario = u"Ana"_s};
             // An object reply becomes text without quotes around keys or values, and the number
             // keeps its decimal: {"status":"OK","qtd":2.0} gives {status: OK, qtd: 2.0}.
             co_return co_await api.recebimentoSubBloco().ColetarRecebimentoUnitario(recebimento);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/RecebimentoUnitario",
         R"({"idblocorecebimento":5,"idsubblocorecebimento":9,"codigobarraunit":"A1","idnfxml":3301,"usuario":"Ana"})",
         Rotulo::TextoDoServidor, fake::jsonReply(R"({"status":"OK","qtd":2.0})"), "{status: OK, qtd: 2.0}"},
        {"putEstornoUnitario",
         [](Api &api) -> QCoro::Task<QString> {
             // The units travel as a JSON array beside an empty bar code, which stays in the body
             // as "".
             const EstornoUnitario estorno{.idblocorecebimento = 5,
                                           .idsubblocorecebimento = 9,
                                           .codigobarraunit = u""_s,
                                           .units = {u"A1"_s, u"A2"_s},
                                           .usuario = u"Ana"_s};
             // A list reply is written in the same unquoted form, so ["OK"] gives [OK].
             co_return co_await api.recebimentoSubBloco().putEstornoUnitario(estorno);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/EstornoUnitario",
         R"({"idblocorecebimento":5,"idsubblocorecebimento":9,"codigobarraunit":"","units":["A1","A2"],"usuario":"Ana"})",
         Rotulo::TextoDoServidor, fake::jsonReply(R"(["OK"])"), "[OK]"},
        {"putDevolucaoSubBloco",
         [](Api &api) -> QCoro::Task<QString> {
             // This call splits its arguments: the units alone make up the body, as a bare array
             // with no object around it, and the rest goes in the query.
             const QStringList units{u"A1"_s};
             // The note "a=b" has to arrive as a%3Db. The equals sign is escaped because it
             // separates names from values in a query.
             co_return co_await api.recebimentoSubBloco().putDevolucaoSubBloco(12, u"a=b"_s, u"Ana"_s, units);
         },
         "PUT",
         "/recebimentocrud/api/DromikRecebimentoSubBloco/SaidasUnits?idNotaFiscal=12&observacao=a%3Db&usuario=Ana",
         R"(["A1"])", Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"putDevolucaoSubblocoSequencia",
         [](Api &api) -> QCoro::Task<QString> {
             // The same unit is given both as the bar code and as the single entry of units; the
             // body must carry both fields, neither replacing the other.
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
             // The members are lower case here but the expected keys are upper case, so the JSON
             // names cannot be taken from the member names.
             const DromikDevolucaoQuantidadeSubBlocoModel devolucao{
                 .iditemembarque = 77, .quantidade = 3, .usuario = u"Ana"_s};
             co_return co_await api.recebimentoSubBloco().putDevolucaoSubbloco(devolucao);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/ColetarDevolucaoSubBloco",
         R"({"IDITEMEMBARQUE":77,"QUANTIDADE":3,"USUARIO":"Ana"})", Rotulo::TextoDoServidor, fake::textReply("OK"),
         "OK"},
        {"putColetaSobraSubBloco",
         [](Api &api) -> QCoro::Task<QString> {
             // The idnfxml field is not set and is expected as 0, whereas the unset bar code of
             // ReceberNota is expected as null: the default depends on the field.
             const DevolucaoColetaSubBloco coleta{
                 .idblocorecebimento = 5, .idsubblocorecebimento = 9, .codigobarraunit = u"A1"_s, .usuario = u"Ana"_s};
             co_return co_await api.recebimentoSubBloco().putColetaSobraSubBloco(coleta);
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/ColetarSaldoSubBloco",
         R"({"idblocorecebimento":5,"idsubblocorecebimento":9,"codigobarraunit":"A1","idnfxml":0,"usuario":"Ana"})",
         Rotulo::TextoDoServidor, fake::textReply("OK"), "OK"},
        {"TransferirUnits",
         [](Api &api) -> QCoro::Task<QString> {
             // This row and the next share body and reply, and their paths differ by a single
             // letter, Units against Unit. Only the path can show that one method calls the
             // other's endpoint.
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
             // The body is again the shared one, with idnfxml at 0, so this row fixes the path and
             // the field names but not how a real invoice id is sent.
             co_return co_await api.recebimentoSubBloco().TransferirNF(transferencia());
         },
         "PUT", "/recebimentocrud/api/DromikRecebimentoSubBloco/TransferirUnitsByNotaFiscalSubBloco",
         transferenciaCorpo, Rotulo::TextoDeErro, fake::textReply("OK"), "OK"},
    };
    return table;
}

} // namespace

class TestEndpointsRecebimentoSubBloco : public TesteDeEndpoints
{
    Q_OBJECT

public:
    // Passes the function itself and not its result, so the table is not built by this line but
    // when the function is called.
    TestEndpointsRecebimentoSubBloco()
        : TesteDeEndpoints(endpoints)
    { }
};

// The class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included after
// it for the test to link.
DROMIK_TEST_GUILESS_MAIN(TestEndpointsRecebimentoSubBloco)
#include "tst_endpoints_recebimento_sub_bloco.moc"
