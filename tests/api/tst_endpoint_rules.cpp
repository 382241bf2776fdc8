// The endpoint methods' rules of their own, beyond their failure labels: the paging of the planned-receiving
// pickers, the status rule of the buffer reset, whose name the movements send, the per-unit results of an
// error body, the confirmation of a planned receiving, and the occupation lookup that never fails.
#include "api/api_cadastro.h"
#include "api/api_planejamento_controle.h"
#include "api/api_recebimento.h"
#include "api/api_recebimento_automatico.h"
#include "support/api_de_teste.h"
#include "support/captura_de_log.h"
#include "support/programa_de_testes.h"

#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

// Drives endpoint methods against one fake server shared by the whole class and looks at both ends
// of a call: the value the caller gets and the query string that went out. The tests script a
// reply for a path, build a fresh client on the server's address, await the method and compare.
// Requests are cleared before each run, so the query read back belongs to the test at hand. Where
// no reply at all is wanted, the client gets a closed address instead of the server's.
class TestEndpointRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_server = std::make_unique<fake::FakeBackend>(); }
    // Qt Test calls this before each test function and before each data row. Without it, a call
    // that sent nothing could pass on the query left by the row before.
    void init() { m_server->clearRequests(); }

    void pickerPageFromOffsetAndSize_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("query");
        // The page is the whole part of offset / size, plus 1: 45 / 20 gives 2, so page 3.
        QTest::newRow("offset 45 size 20") << qint64(45) << qint64(20) << QByteArray("pagina=3&size=20&input=a");
        // Size 0 has to be replaced before the division, which it would otherwise break. With 20
        // in its place the query equals that of the row above.
        QTest::newRow("size 0 is 20") << qint64(45) << qint64(0) << QByteArray("pagina=3&size=20&input=a");
        QTest::newRow("negative size is 20") << qint64(45) << qint64(-5) << QByteArray("pagina=3&size=20&input=a");
        QTest::newRow("first page") << qint64(0) << qint64(20) << QByteArray("pagina=1&size=20&input=a");
        // The edge between two pages: 19 / 20 gives 0 and so page 1, while 20 / 20 in the next row
        // gives 1 and so page 2.
        QTest::newRow("last item of a page") << qint64(19) << qint64(20) << QByteArray("pagina=1&size=20&input=a");
        QTest::newRow("first item of the next") << qint64(20) << qint64(20) << QByteArray("pagina=2&size=20&input=a");
        // The smallest size that is kept as given: 7 / 1 + 1 is page 8.
        QTest::newRow("size 1") << qint64(7) << qint64(1) << QByteArray("pagina=8&size=1&input=a");
    }

    void pickerPageFromOffsetAndSize()
    {
        QFETCH(qint64, offset);
        QFETCH(qint64, size);
        QFETCH(QByteArray, query);
        m_server->setReply("GET", "/recebimentoread/api/PlanejamentoControle/clientesnotaspendentes", {.body = "[]"});
        ApiDeTeste t(base());
        (void)aguardar(t.api.planejamentoControle().CarregarClientesNotasPendentes(u"a"_s, offset, size));
        // The query is compared as one string, so the order of the parameters is pinned along with
        // their values.
        QCOMPARE(ultimaConsulta(), query);
    }

    void plannedInvoicesSendThePlateOnlyWhenGiven()
    {
        m_server->setReply("GET", "/recebimentoread/api/PlanejamentoControle/nfplanejadasgatein", {.body = "[]"});
        ApiDeTeste t(base());
        (void)aguardar(t.api.planejamentoControle().CarregarNfPlanejadasGateIn(8, u""_s, u""_s, 0, 20));
        // An empty search text is still sent as "input=", but an empty plate leaves its parameter
        // out entirely.
        QCOMPARE(ultimaConsulta(), QByteArray("pagina=1&size=20&input=&idcliente=8"));
        (void)aguardar(t.api.planejamentoControle().CarregarNfPlanejadasGateIn(8, u"ABC 1"_s, u""_s, 0, 20));
        // The plate comes last, and its space is written as "+".
        QCOMPARE(ultimaConsulta(), QByteArray("pagina=1&size=20&input=&idcliente=8&placa=ABC+1"));
    }

    // The number of records each picker reads from a reply of each shape.
    void pagedReplyShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("clientes");
        QTest::addColumn<int>("placas");
        QTest::addColumn<int>("notas");
        QTest::newRow("array") << QByteArray("[{},{}]") << 2 << 2 << 2;
        QTest::newRow("data") << QByteArray(R"({"data":[{}],"total":1})") << 1 << 1 << 1;
        // Only the invoice picker reads "items"; for the clients and the plates the same body is
        // an empty page.
        QTest::newRow("items, only where taken") << QByteArray(R"({"items":[{},{}]})") << 0 << 0 << 2;
        // "data" wins even where "items" is accepted: the invoices count 1, not 2.
        QTest::newRow("data before items") << QByteArray(R"({"items":[{},{}],"data":[{}]})") << 1 << 1 << 1;
        QTest::newRow("neither") << QByteArray(R"({"total":0})") << 0 << 0 << 0;
        QTest::newRow("data not an array") << QByteArray(R"({"data":{}})") << 0 << 0 << 0;
        QTest::newRow("a text") << QByteArray(R"("nada")") << 0 << 0 << 0;
    }

    void pagedReplyShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, clientes);
        QFETCH(int, placas);
        QFETCH(int, notas);
        // The same body goes to all three paths, so a difference in the counts can only come from
        // how each picker reads it.
        for (const char *path : {"clientesnotaspendentes", "placasnotaspendentes", "nfplanejadasgatein"})
            m_server->setReply("GET", std::string("/recebimentoread/api/PlanejamentoControle/") + path,
                               {.body = body.toStdString()});
        ApiDeTeste t(base());
        ApiPlanejamentoControle &p = t.api.planejamentoControle();
        QCOMPARE(aguardar(p.CarregarClientesNotasPendentes(u""_s, 0, 20)).size(), clientes);
        QCOMPARE(aguardar(p.CarregarPlacasNotasPendentes(8, u""_s, 0, 20)).size(), placas);
        QCOMPARE(aguardar(p.CarregarNfPlanejadasGateIn(8, u"X"_s, u""_s, 0, 20)).size(), notas);
    }

    void bufferResetIsOkOnlyOnStatus200_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("result");
        // The body says "Erro" in each row, so the "OK" expected here can only come from the
        // status.
        QTest::newRow("200 Erro") << 200 << u"OK"_s;
        // 202 is a success in HTTP, yet it is not 200, so the caller gets the reply's text.
        QTest::newRow("202 Erro") << 202 << u"Erro"_s;
        QTest::newRow("409 Erro") << 409 << u"Erro"_s;
    }

    void bufferResetIsOkOnlyOnStatus200()
    {
        QFETCH(int, status);
        QFETCH(QString, result);
        m_server->setReply("PUT", "/recebimentocrud/api/RecebimentoAutomatico/ResetaBuffer",
                           {.status = status, .contentType = "text/plain", .body = "Erro"});
        ApiDeTeste t(base());
        QCOMPARE(aguardar(t.api.recebimentoAutomatico().resetarBuffer(4, 2, u"ana"_s)), result);
    }

    // The session's username for one unit, its display name for many.
    void movementsSendTheSessionsUser()
    {
        // The two single-unit movements answer with plain text, the one for many units with a JSON
        // list, hence the separate reply below.
        for (const char *path : {"MovimentacaoTrocarLoteArmazenagem", "MovimentacaoTrocarLoteArmazenagemBrask"})
            m_server->setReply("PUT", std::string("/recebimentocrud/api/DromikRecebimento/") + path,
                               {.contentType = "text/plain", .body = "OK"});
        m_server->setReply("PUT", "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagemEmMassa",
                           {.body = "[]"});
        ApiDeTeste t(base());
        LoginCompletoV3 dados = sessaoVazia();
        // Username and display name differ, so the query shows which of them was sent.
        dados.usuario.username = u"asilva"_s;
        dados.usuario.nome = u"Ana Silva"_s;
        // The session has to be open before the calls, since the user is not an argument of any of
        // them.
        t.sessao.abrir(dados);

        (void)aguardar(t.api.recebimento().RealizarMovimentacao(u"A1"_s, 41));
        QCOMPARE(ultimaConsulta(), QByteArray("codigoBarraUnit=A1&idLoteDestino=41&usuario=asilva"));
        (void)aguardar(t.api.recebimento().RealizarMovimentacaoBrask(u"A1"_s, 41, 5));
        // The block is added after the user; the rest is the same as in the plain movement.
        QCOMPARE(ultimaConsulta(), QByteArray("codigoBarraUnit=A1&idLoteDestino=41&usuario=asilva&idbloco=5"));
        const QStringList units{u"A1"_s};
        (void)aguardar(t.api.recebimento().RealizarMovimentacaoEmMassa(units, 41));
        // Here the display name goes out, its space written as "+". The units are not in the
        // query.
        QCOMPARE(ultimaConsulta(), QByteArray("idLoteDestino=41&usuario=Ana+Silva"));
    }

    void movementResultsOfAnErrorBodyAreRead()
    {
        // Written without spaces and with a single element; the two checks below rely on both.
        const std::string resultados = R"([{"unit":"A1","httpCode":409,"response":"Unit bloqueada"}])";
        m_server->setReply("PUT", "/recebimentocrud/api/DromikRecebimento/MovimentacaoCargaSolta",
                           {.status = 400, .body = resultados});
        m_server->setReply("PUT", "/recebimentocrud/api/DromikRecebimento/MovimentacaoTrocarLoteArmazenagemEmMassa",
                           {.status = 400, .body = resultados});
        ApiDeTeste t(base());
        const QList<RetornoMovimentacao> lidos
            = aguardar(t.api.recebimento().MovimentacaoCargaSolta(MovimentacaoCargaSoltaInterface{}));
        // Cutting the first and the last character removes the brackets and leaves one object that
        // fromJson can read. With two elements in the list this would no longer be valid JSON.
        QCOMPARE(
            lidos,
            QList<RetornoMovimentacao>{RetornoMovimentacao::fromJson(resultados.substr(1, resultados.size() - 2))});
        const QStringList units{u"A1"_s};
        // The mass movement gives back the JSON itself, so it is compared as text. A 400 must not
        // turn the per-unit results into a failure without details.
        QCOMPARE(wire::dump(aguardar(t.api.recebimento().RealizarMovimentacaoEmMassa(units, 41))), resultados);
    }

    void plannedReceivingConfirmation_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("confirmado");
        QTest::addColumn<QString>("texto");
        // The fallback for a refusal without text. A refusal that brings its own text shows that
        // instead.
        const QString erro = u"Erro ao confirmar recebimento planejado"_s;
        QTest::newRow("200 text") << 200 << QByteArray("text/plain") << QByteArray("OK") << true << u"OK"_s;
        // A success with an object is confirmed, but gives no text to show.
        QTest::newRow("200 JSON object") << 200 << QByteArray("application/json") << QByteArray(R"({"ok":1})") << true
                                         << u""_s;
        QTest::newRow("201 empty") << 201 << QByteArray("text/plain") << QByteArray("") << true << u""_s;
        QTest::newRow("400 empty text") << 400 << QByteArray("text/plain") << QByteArray("") << false << erro;
        // An empty body declared as JSON must end in the fallback like empty plain text, not in a
        // parsing error.
        QTest::newRow("400 empty JSON") << 400 << QByteArray("application/json") << QByteArray("") << false << erro;
        QTest::newRow("400 text") << 400 << QByteArray("text/plain") << QByteArray("Sub-vão cheio") << false
                                  << u"Sub-vão cheio"_s;
        // The space after the colon is gone in the expected text: the object is parsed and written
        // out again, not copied from the reply.
        QTest::newRow("422 object as its JSON text")
            << 422 << QByteArray("application/json") << QByteArray(R"({"message": "Nota já recebida"})") << false
            << uR"({"message":"Nota já recebida"})"_s;
    }

    void plannedReceivingConfirmation()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(bool, confirmado);
        QFETCH(QString, texto);
        m_server->setReply("POST", "/recebimentoread/api/PlanejamentoControle/ConfirmarRecebimentoPlanejado",
                           {.status = status, .contentType = contentType.toStdString(), .body = body.toStdString()});
        ApiDeTeste t(base());
        const ConfirmacaoRecebimentoPlanejado c
            = aguardar(t.api.planejamentoControle().ConfirmarRecebimentoPlanejado(3301, 9, 4));
        QCOMPARE(c.confirmado, confirmado);
        QCOMPARE(c.texto, texto);
    }

    void plannedReceivingWithoutAnAnswerIsNotConfirmed()
    {
        // No reply at all has to come back as a refusal in the same record; an exception here
        // would fail the test.
        ApiDeTeste t(closedBase());
        const ConfirmacaoRecebimentoPlanejado c
            = aguardar(t.api.planejamentoControle().ConfirmarRecebimentoPlanejado(3301, 9, 4));
        QVERIFY(!c.confirmado);
        // Only the presence of a text is asked for, because the wording for a refused connection
        // is not pinned.
        QVERIFY2(!c.texto.isEmpty(), "a refusal says why");
    }

    // The loading screens' background refresh: one debug line and an empty list, whatever went wrong.
    void occupationLookupLogsAndNeverFails_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("log");
        // A marker, not a text to match: the line must carry some message of the client's own,
        // whatever it says.
        QTest::newRow("no connection") << false << 0 << QByteArray() << u"<message>"_s;
        // The line holds the status and nothing of the body.
        QTest::newRow("500") << true << 500 << QByteArray(R"({"erro":1})") << u"GetOcupacaoByBloco: 500"_s;
        // Unlike the pickers, this lookup takes a bare array only; an object with "data" counts as
        // an invalid reply.
        QTest::newRow("object for a list") << true << 200 << QByteArray(R"({"data":[]})")
                                           << u"GetOcupacaoByBloco: resposta invalida (RespostaInvalida)"_s;
        QTest::newRow("element not an object")
            << true << 200 << QByteArray("[1]") << u"GetOcupacaoByBloco: resposta invalida (RespostaInvalida)"_s;
        // 4.0 is refused although its value is whole. The fault lies in a field and not in the
        // shape of the reply, hence the other name in parentheses.
        QTest::newRow("cargo id with a fraction") << true << 200 << QByteArray(R"([{"idsubbloco":9,"idcarga":4.0}])")
                                                  << u"GetOcupacaoByBloco: resposta invalida (RecordError)"_s;
    }

    void occupationLookupLogsAndNeverFails()
    {
        QFETCH(bool, reachable);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, log);
        m_server->setReply("GET", "/cadastroread/api/SubBloco/GetOcupacaoByBloco",
                           {.status = status, .body = body.toStdString()});
        ApiDeTeste t(reachable ? base() : closedBase());
        // Must exist before the call, or the one line to be checked would be lost.
        const CapturaDeLog captura("dromik.api"); // the client's debug lines, which the test run turns off
        // An empty list and no exception in each row, even where the server did send a list with
        // one element.
        QVERIFY(aguardar(t.api.cadastro().CarregarOcupacaoSubBlocos(5)).isEmpty());
        const QStringList lines = captura.mensagens();
        // Exactly one line, so a failure is neither swallowed nor reported twice.
        QCOMPARE(lines.size(), 1);
        if (log == u"<message>")
            QVERIFY2(lines.front().startsWith(u"GetOcupacaoByBloco: "_s) && lines.front().size() > 21,
                     qPrintable(lines.front()));
        else
            QCOMPARE(lines.front(), log);
    }

private:
    std::unique_ptr<fake::FakeBackend> m_server;

    // Usable only once initTestCase has created the server.
    [[nodiscard]] QString base() const { return QString::fromStdString(m_server->baseUrl()); }

    [[nodiscard]] QByteArray ultimaConsulta() const
    {
        const auto request = m_server->lastRequest();
        return request ? QByteArray::fromStdString(request->query()) : QByteArray("<none>");
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEndpointRules)
#include "tst_endpoint_rules.moc"
