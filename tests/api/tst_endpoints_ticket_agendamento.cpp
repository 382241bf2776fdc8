// The weighing-ticket endpoints of the scheduling service on the wire, one row per method on the endpoint
// table's harness, and their rule of their own: any failure, a reply that does not read included, gives the
// empty page or no ticket, but only after a pause of one second; a good reply comes at once.
#include "api/api_ticket_agendamento.h"
#include "pausas_de_teste.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Used inside the page below and also read alone to make the expected text, so the two cannot
// drift apart.
const char *const agendamentoJson
    = R"({"idAgendamento":12,"dtEntradaPortaria":"2024-05-01T10:00:00","dtSaidaPortaria":"2024-05-01T11:30:00",)"
      R"("numViagem":"V-0412"})";
// The page wraps the rows in "data" and puts the paging facts in "metadata". The lookup gives back
// the rows only, so the expected text is a list of one appointment.
const std::string pagina
    = std::string(R"({"metadata":{"index":1,"size":10,"hasMoreData":true},"data":[)") + agendamentoJson + "]}";
// The expected text comes from reading this through the model and writing it again. The row
// therefore checks that the endpoint delivers the model, not how the model formats each field.
const char *const ticketJson = R"({"id":8812,"placa":"ABC1D23","motorista":{"nome":"José da Silva"},)"
                               R"("notas":[{"id":3301,"peso":1500}],"dtEntradaPortaria":"2024-05-01T10:00:00Z"})";

const QList<Endpoint> &endpoints()
{
    static const QList<Endpoint> table{
        {"getTicketAgendamentos",
         [](Api &api) -> QCoro::Task<QString> {
             // It has to exist before the call, so that the pauses requested during it are
             // recorded.
             const PausasRegistradas pausas(api);
             // The call is awaited into a variable before the pauses are read; within one
             // expression the order of the two would be open. The blank and the ampersand test the
             // encoding: "ABC 1&2" goes out as "ABC+1%262", or the "&" would begin a new
             // parameter.
             const QString lista = comoTexto(co_await api.ticketAgendamento().getTicketAgendamentos(u"ABC 1&2"_s, 1));
             // With no pause recorded the addition is empty, so a good reply gives the bare list.
             // A failure gives "[]" followed by " after 1000 ms".
             co_return lista + pausas.texto();
         },
         "GET",
         "/agendamento/api/AgendamentoVeiculo/GetAgendamentoSentidoGateInGateOutLazyLoad?index=1&size=10"
         "&search=ABC+1%262",
         "", Rotulo::ListaVazia, fake::jsonReply(pagina),
         comoTexto(QList<TicketAgendamento>{TicketAgendamento::fromJson(agendamentoJson)}),
         [](Caso) { return u"[] after 1000 ms"_s; }},
        {"getGerarTicketAgendamento",
         [](Api &api) -> QCoro::Task<QString> {
             const PausasRegistradas pausas(api);
             // A failed ticket gives "absent" where the list gives "[]"; the pause after it is the
             // same.
             const QString ticket = comoTexto(co_await api.ticketAgendamento().getGerarTicketAgendamento(4521));
             co_return ticket + pausas.texto();
         },
         "GET", "/agendamento/api/AgendamentoVeiculo/GerarTicket?idagendamento=4521", "", Rotulo::Nulo,
         fake::jsonReply(ticketJson), GerarTicketAgendamento::fromJson(ticketJson).toJson(),
         [](Caso) { return u"absent after 1000 ms"_s; }},
    };
    return table;
}

} // namespace

class TestEndpointsTicketAgendamento : public TesteDeEndpoints
{
    Q_OBJECT

public:
    TestEndpointsTicketAgendamento()
        : TesteDeEndpoints(endpoints)
    { }

private Q_SLOTS:
    void emptySearchIsSentAsAnEmptyValue()
    {
        // The reply is registered on the path alone, without the query, so the test is free to
        // compare the full target afterwards.
        m_server->setReply("GET", "/agendamento/api/AgendamentoVeiculo/GetAgendamentoSentidoGateInGateOutLazyLoad",
                           fake::jsonReply(pagina));
        // Drops what earlier tests sent, so the last request can only be the one made here.
        m_server->clearRequests();
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        (void)aguardar(t.api.ticketAgendamento().getTicketAgendamentos(u""_s, 3));
        const auto request = m_server->lastRequest();
        // Stops the test when nothing was sent, before the request is dereferenced.
        QVERIFY(request);
        // An empty search keeps its key, "search=", instead of being dropped from the query. The
        // page asked for, 3, goes out as the index unchanged, next to a size of 10.
        QCOMPARE(QByteArray::fromStdString(request->target),
                 QByteArray("/agendamento/api/AgendamentoVeiculo/GetAgendamentoSentidoGateInGateOutLazyLoad?index=3"
                            "&size=10&search="));
    }

    // What each lookup gives for a reply, written with the pauses it asked for first.
    void answersRepliesThatDoNotReadAfterOneSecond_data()
    {
        QTest::addColumn<QByteArray>("pagina");
        QTest::addColumn<QByteArray>("ticket");
        QTest::addColumn<QString>("agendamentos");
        QTest::addColumn<QString>("gerado");
        const QString umAgendamento = comoTexto(QList<TicketAgendamento>{TicketAgendamento::fromJson(agendamentoJson)});
        // Each row scripts one body per lookup, and the last two columns hold what each should
        // give.
        QTest::newRow("an array instead of an object")
            << QByteArray("[]") << QByteArray("[]") << u"[] after 1000 ms"_s << u"absent after 1000 ms"_s;
        QTest::newRow("a text") << QByteArray(R"("nada")") << QByteArray(R"("nada")") << u"[] after 1000 ms"_s
                                << u"absent after 1000 ms"_s;
        QTest::newRow("empty JSON") << QByteArray("") << QByteArray("") << u"[] after 1000 ms"_s
                                    << u"absent after 1000 ms"_s;
        // An empty "data" does not make a page by itself: without "metadata" it counts as
        // unreadable and costs the pause. A ticket without "notas" is refused likewise.
        QTest::newRow("page without metadata, ticket without invoices")
            << QByteArray(R"({"data":[]})") << QByteArray(R"({"id":8812,"motorista":{}})") << u"[] after 1000 ms"_s
            << u"absent after 1000 ms"_s;
        // Types are taken strictly. The text "true" is not accepted as a boolean, nor a number as
        // a gate time.
        QTest::newRow("more data as text, gate time as a number")
            << QByteArray(R"({"metadata":{"hasMoreData":"true"},"data":[]})")
            << QByteArray(R"({"motorista":{},"notas":[],"dtEntradaPortaria":1714557600000})") << u"[] after 1000 ms"_s
            << u"absent after 1000 ms"_s;
        // The least that still reads. Its "[]" comes without a pause, which is how an empty page
        // differs from a failed one.
        QTest::newRow("empty page and a ticket without anything in it")
            << QByteArray(R"({"metadata":{"index":1,"size":10,"hasMoreData":false},"data":[]})")
            << QByteArray(R"({"motorista":{},"notas":[]})") << u"[]"_s
            << GerarTicketAgendamento::fromJson(R"({"motorista":{},"notas":[]})").toJson();
        QTest::newRow("the last page") << QByteArray::fromStdString(pagina) << QByteArray(ticketJson) << umAgendamento
                                       << GerarTicketAgendamento::fromJson(ticketJson).toJson();
    }

    void answersRepliesThatDoNotReadAfterOneSecond()
    {
        QFETCH(QByteArray, pagina);
        QFETCH(QByteArray, ticket);
        QFETCH(QString, agendamentos);
        QFETCH(QString, gerado);
        m_server->setReply("GET", "/agendamento/api/AgendamentoVeiculo/GetAgendamentoSentidoGateInGateOutLazyLoad",
                           fake::jsonReply(pagina.toStdString()));
        m_server->setReply("GET", "/agendamento/api/AgendamentoVeiculo/GerarTicket",
                           fake::jsonReply(ticket.toStdString()));
        {
            // The inner block ends this session and its recorder before the ticket lookup starts,
            // so the pause of the first lookup is not counted again in the second.
            ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
            const PausasRegistradas pausas(t.api);
            const QString dado = comoTexto(aguardar(t.api.ticketAgendamento().getTicketAgendamentos(u"ABC"_s, 1)));
            QCOMPARE(dado + pausas.texto(), agendamentos);
        }
        // A new session and recorder: one failed lookup must show 1000 ms by itself, whatever the
        // page lookup did before.
        ApiDeTeste t(QString::fromStdString(m_server->baseUrl()));
        const PausasRegistradas pausas(t.api);
        const QString dado = comoTexto(aguardar(t.api.ticketAgendamento().getGerarTicketAgendamento(4521)));
        QCOMPARE(dado + pausas.texto(), gerado);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEndpointsTicketAgendamento)
#include "tst_endpoints_ticket_agendamento.moc"
