// The unified consolidation wizard's model against the fake back end with a timer fired by hand: the
// container number rule, the typed fields across choices and refreshes, the refresh's ticks, a late answer of
// another line, the step rules and the body each step sends, and its parts' properties told of every change.
#include "consolidacao_unificada_model.h"
#include "support/modelo_de_teste.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"
#include "support/temporizador_manual.h"
#include "utils/numero_digitado.h"

#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

#include <limits>
#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The fake server is keyed by method and path. The first path answers the items of a line on each
// load and refresh, the second the full record of one item, and the third takes the PUT of every
// step, so requests recorded there are the steps that went out.
const char *const itensPath = "/embarquecrud/api/PlanejamentoEstufagem/BookingItemConsolidadas";
const char *const completoPath = "/armazemread/api/BookingItem/GetById";
const char *const confirmarPath = "/embarquecrud/api/PlanejamentoEstufagem/ConfirmarEstufagem";

using FakeTemporizador = testing::TemporizadorManual;

// These numbers come back in the expected bodies: 77 as idBooking, 61 as idSubVao and the 24 units
// per container as quantidade. A test that needs a second line passes another idSubVao and leaves
// the rest alike.
BookingConsolidado linha(qint64 idSubVao = 61)
{
    BookingConsolidado b;
    b.id = 77;
    b.idSubVao = idSubVao;
    b.qtContainer = 2;
    b.qtUnitPorContainer = 24;
    return b;
}

// Item 11 holds a registered container, item 12 another, item 13 none yet.
const std::string itensPadrao = R"([{"id":11,"container":"MSKU1234565","tara":2.2,"mgw":30.48,"lacre":"",)"
                                R"("estufagemAprovada":0,"quantidadeunit":0},)"
                                R"({"id":12,"container":"TGHU7654321","tara":2.1,"mgw":30.5,"lacre":"L-9"},)"
                                R"({"id":13,"container":"","tara":0,"mgw":0,"lacre":""}])";

// The arguments are pasted into the JSON without escaping, so they must hold no quotes or
// backslashes. The empty units array has to stay: a record without it does not read and counts as
// a failed load.
std::string completo(qint64 id, const std::string &container, const std::string &data = "")
{
    return "[{\"id\":" + std::to_string(id) + ",\"container\":\"" + container + "\",\"dataestufagem\":\"" + data
        + "\",\"lacreexportacao\":\"\",\"units\":[]}]";
}

} // namespace

class TestConsolidacaoUnificadaModel : public QObject
{
    Q_OBJECT

private:
    // The model is built from this environment's services, so it is declared after it and goes
    // first, both in cleanup() and in member destruction.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<ConsolidacaoUnificadaModel> m_model;
    // Borrowed: the model owns the timer. The pointer is good from init() until cleanup() resets
    // the model.
    FakeTemporizador *m_timer = nullptr;

    // Opens a session whose user has the one system 12 with these keys. A test that needs other
    // keys calls it again before it chooses anything, over the session init() opened.
    void abrirSessao(const QStringList &chaves)
    {
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.sistemas = {sistema(12, chaves)};
        m_amb->cliente.sessao.abrir(dados);
    }

    // Returns a copy, so what a test holds does not depend on the model's list, which a refresh
    // may replace. An id the loaded line lacks gives nullopt.
    [[nodiscard]] std::optional<BookingItemConsolidadoModel> item(qint64 id) const
    {
        for (const BookingItemConsolidadoModel &i : m_model->itens()) {
            if (i.id == id)
                return i;
        }
        return std::nullopt;
    }

    // The line chosen and loaded, then the item chosen with its full record.
    void escolher(qint64 id, const std::string &registro)
    {
        // The order matters: item() searches the loaded line, so the line comes first, and the
        // full record's reply must be in place before setItem() asks for it.
        aguardar(m_model->escolherBooking(linha()));
        m_amb->servidor.setReply("GET", completoPath, jsonReply(registro));
        aguardar(m_model->setItem(item(id)));
        // A failed QCOMPARE returns from this helper alone; the test that called it runs on with
        // whatever the model holds.
        QCOMPARE(m_model->itemSelecionado()->id, id);
    }

    // One text for each PUT that reached the server, so the list's size counts the sends and an
    // empty list means that no step went out.
    [[nodiscard]] QStringList corpos() const
    {
        QStringList textos;
        for (const fake::RecordedRequest &r : m_amb->pedidos(confirmarPath))
            textos << QString::fromStdString(r.body);
        return textos;
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        abrirSessao({ConsolidacaoUnificadaEtapas::chaveAprovador});
        m_model = std::make_unique<ConsolidacaoUnificadaModel>(m_amb->servicos());
        // The raw pointer is taken before the move, because the unique_ptr is null afterwards.
        // Through it a test fires ticks itself and never waits for real time.
        auto timer = std::make_unique<FakeTemporizador>();
        m_timer = timer.get();
        m_model->setTemporizador(std::move(timer));
        // A fixed clock makes the date of step 3 predictable: with no stored date, the body must
        // carry exactly this moment, microseconds included.
        m_model->etapas()->setRelogio([] { return *IsoDateTime::parse(u"2026-03-05T07:08:09.123456"); });
        // Defaults for every test. A test that needs another answer sets it again for the same
        // method and path, before the call that fetches it.
        m_amb->servidor.setReply("GET", itensPath, jsonReply(itensPadrao));
        m_amb->servidor.setReply("PUT", confirmarPath, textReply("OK"));
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // Qt Test pairs this with the test of the same name without _data and runs that test once per
    // row, with init() and cleanup() around each, so no row sees another's model.
    void theContainerNumberKeepsFourLettersThenSevenDigits_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("normalizado");
        // Characters that do not fit their position are dropped, not refused. Here the letters are
        // raised to ABCD, the blank and the dash go, 1234567 fills the seven digit places and the
        // final x finds no place left.
        QTest::newRow("blanks and dashes dropped") << u"abcd 123-4567x"_s << u"ABCD1234567"_s;
        QTest::newRow("digits before the letters") << u"12ABCD"_s << u"ABCD"_s;
        QTest::newRow("digits too early") << u"AB12"_s << u"AB"_s;
        QTest::newRow("a twelfth character") << u"ABCD12345678"_s << u"ABCD1234567"_s;
    }

    void theContainerNumberKeepsFourLettersThenSevenDigits()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, normalizado);
        QCOMPARE(ConsolidacaoUnificadaContainer::normalizarContainer(digitado), normalizado);
        // The field must end up with the same text as the static function. No line or item is
        // chosen here, so typing has to work without one.
        aguardar(m_model->container()->atualizarContainerDigitado(digitado));
        QCOMPARE(m_model->container()->containerTexto(), normalizado);
        // Valid means the full 4 + 7 = 11 characters: the first and last rows pass, while ABCD and
        // AB stay as typed but are not valid.
        QCOMPARE(m_model->container()->containerValido(), normalizado.size() == 11);
    }

    // A weight shows as its shortest decimal, which reads back as the same weight; 0 shows as nothing.
    void weightsShowAsShortestDecimals_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("whole") << 2200.0 << u"2200.0"_s;
        QTest::newRow("fraction") << 2.25 << u"2.25"_s;
        QTest::newRow("zero is empty") << 0.0 << u""_s;
    }

    void weightsShowAsShortestDecimals()
    {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(ConsolidacaoUnificadaContainer::textoPeso(valor), texto);
        // Zero is left out because its text is empty and holds no number to read back. The largest
        // double as ceiling keeps the limit out of it, so only the reading is tested.
        if (valor > 0)
            QCOMPARE(pesoDigitado(texto, std::numeric_limits<double>::max()), std::optional(valor));
    }

    // The ceilings weigh what the clerk types: a stored record in kilograms opens its steps and goes back as
    // the server holds it; a tare edited into something that is no weight, or above its ceiling, holds the
    // steps that send it (nothing goes out as 0 or as a slip).
    void storedWeightsPassAndTypedOnesAreChecked_data()
    {
        // A null taraDigitada means the clerk never touches the field. An empty pesosEnviados
        // means that the steps must be held and nothing sent.
        QTest::addColumn<std::string>("armazenado");
        QTest::addColumn<QString>("taraDigitada");
        QTest::addColumn<QString>("taraMostrada");
        QTest::addColumn<QString>("pesosEnviados");
        QTest::newRow("a stored kilogram record") << std::string(R"("tara":2200,"mgw":21500.5)") << QString()
                                                  << u"2200.0"_s << uR"("tara":2200.0,"mgw":21500.5)"_s;
        QTest::newRow("a stored record in tonnes")
            << std::string(R"("tara":2.2,"mgw":30.48)") << QString() << u"2.2"_s << uR"("tara":2.2,"mgw":30.48)"_s;
        // The comma is read as a decimal point, so 2,3 goes out as 2.3 while the field keeps the
        // comma. The untouched 21500.5 beside it still passes, since only the typed weight is
        // checked.
        QTest::newRow("a tare typed within its ceiling")
            << std::string(R"("tara":2200,"mgw":21500.5)") << u"2,3"_s << u"2,3"_s << uR"("tara":2.3,"mgw":21500.5)"_s;
        // The text equals what the field already showed, yet typing it makes it a typed weight:
        // 2200.0 is then above the ceiling and the steps close, though the same stored value
        // passed in the first row.
        QTest::newRow("the stored kilograms typed again")
            << std::string(R"("tara":2200,"mgw":21500.5)") << u"2200.0"_s << u"2200.0"_s << QString();
        // The field keeps the text as typed, unit and all. It reads as no weight, so the steps are
        // held and no 2.2 is guessed from it.
        QTest::newRow("a unit after the tare")
            << std::string(R"("tara":2.2,"mgw":30.48)") << u"2,2 t"_s << u"2,2 t"_s << QString();
    }

    void storedWeightsPassAndTypedOnesAreChecked()
    {
        QFETCH(std::string, armazenado);
        QFETCH(QString, taraDigitada);
        QFETCH(QString, taraMostrada);
        QFETCH(QString, pesosEnviados);
        m_amb->servidor.setReply(
            "GET", itensPath, jsonReply(R"([{"id":11,"container":"MSKU1234565",)" + armazenado + R"(,"lacre":""}])"));
        escolher(11, completo(11, "MSKU1234565"));
        // isNull() and not isEmpty(): an empty but non-null text would still count as typing,
        // namely clearing the field.
        if (!taraDigitada.isNull())
            m_model->container()->atualizarTaraDigitada(taraDigitada);
        QCOMPARE(m_model->container()->taraTexto(), taraMostrada);
        const bool passa = !pesosEnviados.isEmpty();
        QCOMPARE(m_model->etapas()->etapaValida(1), passa);
        QCOMPARE(m_model->etapas()->etapaValida(3), passa);
        // The step is confirmed even when it is not valid, to show that confirmarEtapa() itself
        // holds it back. The session has the approver key, so the weight is the only thing that
        // can stop it here.
        aguardar(m_model->etapas()->confirmarEtapa(3));
        QCOMPARE(corpos().size(), passa ? 1 : 0);
        if (passa)
            QVERIFY2(corpos().constFirst().contains(pesosEnviados), qPrintable(corpos().constFirst()));
    }

    void typingAnotherRegisteredNumberChoosesItsItem()
    {
        escolher(13, completo(13, ""));
        // Typing the number of item 12 makes the model choose that item and fetch its full record,
        // so this reply must be in place before the text is typed.
        m_amb->servidor.setReply("GET", completoPath, jsonReply(completo(12, "TGHU7654321")));
        aguardar(m_model->container()->atualizarContainerDigitado(u"tghu 765 4321"_s));
        QCOMPARE(m_model->itemSelecionado()->id, qint64(12));
        // The tare and the seal can only come from the line's list: the full record made by
        // completo() has no tare and an empty seal.
        QCOMPARE(m_model->container()->taraTexto(), u"2.1"_s);
        QCOMPARE(m_model->container()->seloTexto(), u"L-9"_s);
        QVERIFY(m_model->etapas()->etapasConcluidas().contains(1));
        QVERIFY(!m_model->container()->containerEditavel());
    }

    void anUnknownNumberKeepsAnUnlinkedItemAndChangesStep1()
    {
        escolher(13, completo(13, ""));
        // Step 3 is opened first so that the return to step 1 shows; otherwise the last check
        // could pass without the typing having moved anything.
        m_model->etapas()->setEtapaAberta(3);
        // No item of the line holds this number, so there is nothing to switch to: item 13 stays
        // chosen and the number becomes a local change of step 1.
        aguardar(m_model->container()->atualizarContainerDigitado(u"ZZZU0000001"_s));
        QCOMPARE(m_model->itemSelecionado()->id, qint64(13));
        QVERIFY(m_model->etapas()->temAlteracaoLocal(1));
        QVERIFY(!m_model->etapas()->etapaConcluida(1));
        QCOMPARE(m_model->etapas()->etapaAberta(), 1);
    }

    void aTareEditDropsSteps1And6()
    {
        escolher(11, completo(11, "MSKU1234565"));
        QVERIFY(m_model->etapas()->etapaConcluida(1));
        // Step 1 was done through the registered number alone. An edited tare no longer matches
        // what was registered, so the step has to be confirmed again.
        m_model->container()->atualizarTaraDigitada(u"2,3"_s);
        QVERIFY(!m_model->etapas()->etapasConcluidas().contains(1));
        QVERIFY(!m_model->etapas()->etapasConcluidas().contains(6));
        QVERIFY(m_model->etapas()->temAlteracaoLocal(1));
        QCOMPARE(m_model->container()->taraTexto(), u"2,3"_s);
    }

    // A number and a tare typed for the item without a container, and the item gone from the line.
    void typedTextsSurviveTheRefreshAndTheChosenItemVanishing()
    {
        escolher(13, completo(13, ""));
        aguardar(m_model->container()->atualizarContainerDigitado(u"ABCU1112223"_s));
        m_model->container()->atualizarTaraDigitada(u"2,15"_s);
        // The refreshed list still has item 13 with an empty container and tare 0. Had the refresh
        // refilled the fields from it, both typed texts would be lost.
        aguardar(m_model->atualizarDadosServidor());
        QCOMPARE(m_model->itemSelecionado()->id, qint64(13));
        QCOMPARE(m_model->container()->containerTexto(), u"ABCU1112223"_s);
        QCOMPARE(m_model->container()->taraTexto(), u"2,15"_s);

        // With item 13 gone, the choice and its finished steps go too, since they belonged to that
        // item. The typed texts belong to the clerk and stay.
        m_amb->servidor.setReply("GET", itensPath, jsonReply(R"([{"id":11,"container":"MSKU1234565"}])"));
        aguardar(m_model->atualizarDadosServidor());
        QVERIFY(!m_model->itemSelecionado());
        QVERIFY(m_model->etapas()->etapasConcluidas().isEmpty());
        QCOMPARE(m_model->container()->containerTexto(), u"ABCU1112223"_s);
        QCOMPARE(m_model->container()->taraTexto(), u"2,15"_s);
    }

    // The screen binds to the parts' own properties, reached by name from the model: whichever part makes a
    // change, every part tells its bindings.
    void everyPartsBindingsHearEveryChange()
    {
        escolher(13, completo(13, ""));
        QObject *container = m_model->property("container").value<QObject *>();
        QObject *etapas = m_model->property("etapas").value<QObject *>();
        QObject *remessa = m_model->property("remessa").value<QObject *>();
        QCOMPARE(container, m_model->container());
        QCOMPARE(etapas, m_model->etapas());
        QCOMPARE(remessa, m_model->remessa());
        QCOMPARE(m_model->property("fotos").value<QObject *>(), m_model->fotos());
        // The spies start after escolher(), so the signals of loading and choosing are not
        // counted. The string form of the signal is needed because the parts are held as plain
        // QObject pointers here.
        QSignalSpy doContainer(container, SIGNAL(changed()));
        QSignalSpy dasEtapas(etapas, SIGNAL(changed()));
        QSignalSpy daRemessa(remessa, SIGNAL(changed()));

        m_model->fotos()->addFoto(0, "F");
        m_model->etapas()->setEtapaAberta(4);
        QCOMPARE(etapas->property("etapaAberta").toInt(), 4);
        m_model->container()->atualizarTaraDigitada(u"9,5"_s);
        QCOMPARE(container->property("taraTexto").toString(), u"9,5"_s);
        // Three changes were made, one each through the photos, the steps and the container. Each
        // part must signal once per change, whoever made it: a missing signal leaves a binding
        // stale, a doubled one gives more than 3.
        QCOMPARE(doContainer.size(), 3);
        QCOMPARE(dasEtapas.size(), 3);
        QCOMPARE(daRemessa.size(), 3);
    }

    void refreshTicksAreSkippedWhileLoadingAndStopOnALineChange()
    {
        aguardar(m_model->escolherBooking(linha()));
        QVERIFY(m_timer->ativo());
        QCOMPARE(m_timer->periodo, std::chrono::milliseconds(5000));
        // Clears the request of the first load, so the counts below start at 0.
        m_amb->servidor.clearRequests();

        // The held reply keeps the refresh in flight for as long as the test wants, which is the
        // only way to fire ticks in the middle of it.
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", itensPath, fake::heldUntilReleased(jsonReply(itensPadrao), hold));
        m_timer->disparar();
        QTRY_COMPARE(m_amb->pedidos(itensPath).size(), size_t(1));
        QVERIFY(m_model->atualizando());
        m_timer->disparar(); // a refresh still runs
        m_timer->disparar();
        QVERIFY(m_model->atualizando());
        hold->release();
        QTRY_VERIFY(!m_model->atualizando());
        // Three ticks, one request: the two fired during the refresh were dropped, not queued for
        // after it.
        QCOMPARE(m_amb->pedidos(itensPath).size(), size_t(1));

        // A visible load of another line: the ticks stop until it has loaded.
        auto hold2 = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", itensPath, fake::heldUntilReleased(jsonReply(itensPadrao), hold2));
        // setBooking() returns without waiting for the load, so the state in between can be
        // checked. This load shows as carregando, where the background refresh showed as
        // atualizando.
        m_model->setBooking(linha(62));
        // Two since the requests were cleared: the refresh of the first line and this load.
        QTRY_COMPARE(m_amb->pedidos(itensPath).size(), size_t(2));
        QVERIFY(m_model->carregando());
        QVERIFY(!m_timer->ativo());
        hold2->release();
        QTRY_VERIFY(m_timer->ativo());
        QVERIFY(!m_model->carregando());

        m_model->limparTudo();
        QVERIFY(!m_timer->ativo());
    }

    // A refresh that fails, or whose reply does not read, says nothing of the line: its items and the chosen one
    // stay.
    void aFailedRefreshKeepsTheLine_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::newRow("no answer (500)") << 500 << QByteArray("servidor caiu");
        QTest::newRow("an answer that does not read") << 200 << QByteArray("{oops");
    }

    // The two rows fail at different points, one by its HTTP status and one in reading a 200
    // reply, and must leave the same state behind.
    void aFailedRefreshKeepsTheLine()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        escolher(13, completo(13, ""));
        const qsizetype antes = m_model->itens().size();
        // Guards the comparison below: with an empty list before and after, it would hold without
        // proving anything.
        QVERIFY(antes > 0);
        m_amb->servidor.setReply(
            "GET", itensPath, status == 200 ? jsonReply(corpo.toStdString()) : textReply(corpo.toStdString(), status));
        aguardar(m_model->atualizarDadosServidor());
        QCOMPARE(m_model->itens().size(), antes);
        QVERIFY(m_model->itemSelecionado());
        QCOMPARE(m_model->itemSelecionado()->id, qint64(13));
    }

    void anItemsAnswerOfTheLineNoLongerChosenIsDropped()
    {
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", itensPath, fake::heldUntilReleased(jsonReply(itensPadrao), hold));
        m_model->setBooking(linha(61));
        QTRY_COMPARE(m_amb->pedidos(itensPath).size(), size_t(1));
        m_amb->servidor.setReply("GET", itensPath, jsonReply(R"([{"id":21,"container":"CSQU3054383"}])"));
        aguardar(m_model->escolherBooking(linha(62)));
        hold->release();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty()); // the late answer has come and been handled
        QCOMPARE(m_model->itens().size(), 1);
        QCOMPARE(m_model->itens().first().id, qint64(21));
        QCOMPARE(m_model->bookingSelecionado()->idSubVao, qint64(62));
    }

    void step3IsDoneOnlyAfterTheYear2000_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("feita");
        // The year alone decides: the last second of 2000 does not count as a date of stuffing,
        // and the first second of 2001 does.
        QTest::newRow("2000") << u"2000-12-31T23:59:59"_s << false;
        QTest::newRow("2001") << u"2001-01-01T00:00:00"_s << true;
    }

    void step3IsDoneOnlyAfterTheYear2000()
    {
        QFETCH(QString, data);
        QFETCH(bool, feita);
        const std::string itens
            = "[{\"id\":11,\"container\":\"MSKU1234565\",\"dataestufagem\":\"" + data.toStdString() + "\"}]";
        m_amb->servidor.setReply("GET", itensPath, jsonReply(itens));
        escolher(11, completo(11, "MSKU1234565"));
        QCOMPARE(m_model->etapas()->itemEtapaCompleta(*m_model->itemSelecionado(), 3), feita);
        QCOMPARE(m_model->etapas()->etapaConcluida(3), feita);
        // Step 2 opens in both rows, so a finished step 3 does not carry the wizard past an
        // earlier step that is still undone.
        QCOMPARE(m_model->etapas()->etapaAberta(), 2); // no photos yet
    }

    // What each step sends for the registered item 11, its photos and seal as the clerk left them.
    void eachStepSendsItsOwnBody_data()
    {
        QTest::addColumn<int>("etapa");
        QTest::addColumn<QString>("dataGravada");
        QTest::addColumn<QString>("corpo");
        const QString inicio = uR"({"idBooking":77,"idSubVao":61,"numeroContainer":"MSKU1234565",)"_s;
        // Each value has its own source: 2.3 is the tare typed as 2,3, 30.48 the weight stored in
        // the line's list, and 24 the line's units per container.
        const QString pesos = uR"("tara":2.3,"mgw":30.48,"quantidade":24,"idBookingItem":11,)"_s;
        QTest::newRow("1 after a tare change")
            << 1 << u""_s << inicio + uR"("seloExportacao":"",)"_s + pesos + uR"("etapa":1,"fotos":[]})"_s;
        // Photo indexes start at 0 and the fields at 1, so the photo added at index 1 goes as
        // foto2. Photo 6 is taken as well but belongs to step 5, so its field stays empty here,
        // like those of photos 1 and 3 that the server already has.
        QTest::newRow("2 after retaking photo 2") << 2 << u""_s
                                                  << inicio + uR"("seloExportacao":"",)"_s + pesos
                + uR"("etapa":2,"fotos":[{"foto1":"","foto2":"Rk9UTzI=","foto3":"","foto4":"","foto5":"","foto6":""}]})"_s;
        QTest::newRow("3 without a stored date") << 3 << u""_s
                                                 << inicio + uR"("seloExportacao":"",)"_s + pesos
                + uR"("etapa":3,"dataEstufagem":"2026-03-05T07:08:09.123456","fotos":[]})"_s;
        // A date stored in the full record goes back unchanged; the clock is used only when there
        // is none.
        QTest::newRow("3 with a stored date") << 3 << u"2026-01-02T03:04:05"_s
                                              << inicio + uR"("seloExportacao":"",)"_s + pesos
                + uR"("etapa":3,"dataEstufagem":"2026-01-02T03:04:05","fotos":[]})"_s;
        // The seal is typed with blanks around it and sent without them. It goes out with this
        // step alone: the other rows send an empty seal although the clerk has typed it by then.
        QTest::newRow("5 with its seal and photo 6") << 5 << u""_s
                                                     << inicio + uR"("seloExportacao":"LX-1",)"_s + pesos
                + uR"("etapa":5,"fotos":[{"foto1":"","foto2":"","foto3":"","foto4":"","foto5":"","foto6":"Rk9UTzY="}]})"_s;
    }

    void eachStepSendsItsOwnBody()
    {
        QFETCH(int, etapa);
        QFETCH(QString, dataGravada);
        QFETCH(QString, corpo);
        // Photos 1 and 3 are on the server already, so step 2 is ready with photo 2 alone retaken.
        const std::string itens = R"([{"id":11,"container":"MSKU1234565","tara":2.2,"mgw":30.48,)"
                                  R"("temFoto1":1,"temFoto3":1}])";
        m_amb->servidor.setReply("GET", itensPath, jsonReply(itens));
        escolher(11, completo(11, "MSKU1234565", dataGravada.toStdString()));
        m_model->container()->atualizarTaraDigitada(u"2,3"_s);
        m_model->fotos()->addFoto(1, "FOTO2");
        m_model->fotos()->addFoto(5, "FOTO6");
        m_model->container()->editarSelo(u" LX-1 "_s);
        QVERIFY(m_model->etapas()->etapaValida(etapa));

        aguardar(m_model->etapas()->confirmarEtapa(etapa));
        // The bodies are compared as text, so the order of the keys, the number format and the
        // single send are all part of the check.
        QCOMPARE(corpos(), QStringList{corpo});
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"verde 3000: Sucesso"_s});
        QCOMPARE(m_model->etapas()->etapaAberta(), 0);
        // The fake list is the same before and after the press and holds no photo 2, date or seal,
        // so it is not the list that marks these steps as done.
        QVERIFY(m_model->etapas()->etapaConcluida(etapa));
        QVERIFY(!m_model->etapas()->temAlteracaoLocal(etapa));
        QVERIFY(!m_model->carregando());
    }

    // Step 3 goes for the container chosen at the press: another one chosen while the step's record is
    // fetched is not the one written.
    void aStepGoesForTheContainerOfThePress()
    {
        escolher(11, completo(11, "MSKU1234565"));
        QVERIFY(m_model->etapas()->etapaValida(3));
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", completoPath,
                                 fake::heldUntilReleased(jsonReply(completo(11, "MSKU1234565")), hold));
        // Choosing the item has already fetched its full record, so the wait below looks for one
        // request more than before and not for a fixed count.
        const size_t antes = m_amb->pedidos(completoPath).size();
        auto etapa = m_model->etapas()->confirmarEtapa(3);
        QTRY_COMPARE(m_amb->pedidos(completoPath).size(), antes + 1);
        // Not awaited, since its own fetch gets the held reply too and would not end before the
        // release. The choice itself changes at once, which the next line relies on.
        auto outra = m_model->setItem(item(12));
        QCOMPARE(m_model->itemSelecionado()->id, 12);
        // One release frees both fetches. The step then goes on while item 12 is chosen, and has
        // to write the item it took at the press.
        hold->release();
        aguardar(std::move(etapa));
        aguardar(std::move(outra));
        QCOMPARE(corpos().size(), 1);
        const auto enviado = nlohmann::ordered_json::parse(corpos().constFirst().toStdString());
        QCOMPARE(enviado.at("idBookingItem").get<qint64>(), qint64(11));
        QCOMPARE(enviado.at("numeroContainer").get<std::string>(), std::string("MSKU1234565"));
    }

    void aRefusalKeepsTheStepAndThePhotos()
    {
        escolher(11, completo(11, "MSKU1234565"));
        m_amb->servidor.setReply("PUT", confirmarPath, textReply("Container bloqueado", 400));
        // The list marks no photo as stored, so step 2 needs photos 1 to 3 taken here before it
        // will send.
        for (int i = 0; i < 3; ++i)
            m_model->fotos()->addFoto(i, "F");
        aguardar(m_model->etapas()->confirmarEtapa(2));
        QCOMPARE(corpos().size(), 1);
        // The server's own text is what the clerk reads, in red, in place of a general message.
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"vermelho 3000: Container bloqueado"_s});
        QVERIFY(!m_model->etapas()->etapaConcluida(2));
        // The local change and the photos must outlive the refusal, so that the clerk can press
        // again without taking them anew.
        QVERIFY(m_model->etapas()->temAlteracaoLocal(2));
        QVERIFY(m_model->fotos()->tiradas()[0].has_value());
        QCOMPARE(m_model->itemSelecionado()->id, qint64(11));
        QVERIFY(!m_model->carregando());
    }

    void withoutTheApproverKeyStep3SendsNothing()
    {
        abrirSessao({});
        escolher(11, completo(11, "MSKU1234565"));
        // The step's validity covers its data, not the user's rights. The missing key is checked
        // in confirmarEtapa(), which then ends without a request or a toast.
        QVERIFY(m_model->etapas()->etapaValida(3));
        aguardar(m_model->etapas()->confirmarEtapa(3));
        QVERIFY(corpos().isEmpty());
        QVERIFY(m_amb->ui.toasts.isEmpty());
    }

    // A full record that does not read (one without its units) is a failed load, never an item not found:
    // nothing is sent, and the next press asks again.
    void aFullRecordThatDoesNotReadIsAFailedLoad()
    {
        escolher(11, R"([{"id":11,"container":"MSKU1234565"}])");
        // The item is chosen all the same, but no full record is held, so the step has to fetch it
        // before it can send.
        QVERIFY(!m_model->bookingItemCompleto());
        m_model->container()->editarSelo(u"LX-1"_s);
        // Step 5 asks for the record again, gets the same unreadable answer and ends before the
        // PUT. The loading state must be released on this path too, or the screen would stay busy.
        QCOMPARE(aguardar(m_model->etapas()->salvarEtapaBookingItem(5)), u"Erro"_s);
        QVERIFY(corpos().isEmpty());
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"vermelho 3000: Falha ao carregar os dados."_s});
        QVERIFY(!m_model->carregando());

        m_amb->servidor.setReply("GET", completoPath, jsonReply(completo(11, "MSKU1234565")));
        // Nothing of the failure is remembered: with a readable reply the same call fetches the
        // record and sends the step, without the item being chosen again.
        QCOMPARE(aguardar(m_model->etapas()->salvarEtapaBookingItem(5)), u"OK"_s);
        QCOMPARE(corpos().size(), 1);
    }

    // A new number typed for the unlinked item: the registration sends step 1 and chooses the item the
    // reloaded line holds under it, or says in orange that none holds it.
    void registeringANewContainer_data()
    {
        QTest::addColumn<bool>("encontrado");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("toast");
        QTest::newRow("found after the reload") << true << u"OK"_s << u"verde 3000: Sucesso"_s;
        QTest::newRow("not in the line")
            << false << u"Erro"_s << u"laranja 3000: Contêiner registrado, mas BookingItem não foi localizado."_s;
    }

    void registeringANewContainer()
    {
        QFETCH(bool, encontrado);
        QFETCH(QString, resultado);
        QFETCH(QString, toast);
        escolher(13, completo(13, ""));
        aguardar(m_model->container()->atualizarContainerDigitado(u"ABCU1112223"_s));
        m_model->container()->atualizarTaraDigitada(u"2,5"_s);
        m_model->container()->atualizarMgwDigitado(u"30,5"_s);
        QVERIFY(m_model->container()->podeConfirmarContainer());
        // Replaced only after the item is chosen and the number typed, so the list changes between
        // the choice and the reload. In the other row item 13 comes back with an empty container,
        // and the search by number finds nothing.
        if (encontrado)
            m_amb->servidor.setReply("GET", itensPath, jsonReply(R"([{"id":13,"container":"ABCU1112223"}])"));
        m_amb->servidor.setReply("GET", completoPath, jsonReply(completo(13, "ABCU1112223")));

        QCOMPARE(aguardar(m_model->container()->registrarContainer()), resultado);
        // The body is the same in both rows: step 1 has gone out before the line is reloaded. That
        // is why a number not found gives an orange notice that says it was registered, and not a
        // red error.
        QCOMPARE(corpos(),
                 QStringList{uR"({"idBooking":77,"idSubVao":61,"numeroContainer":"ABCU1112223","seloExportacao":"",)"
                             uR"("tara":2.5,"mgw":30.5,"quantidade":24,"idBookingItem":13,"etapa":1,"fotos":[]})"_s});
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{toast});
        // When no item holds the number, the earlier choice of item 13 is dropped as well, and
        // step 1 does not count as done.
        QCOMPARE(m_model->itemSelecionado().has_value(), encontrado);
        QCOMPARE(m_model->etapas()->etapaConcluida(1), encontrado);
        QVERIFY(!m_model->carregando());
    }
};

// The class declares Q_OBJECT in a .cpp, so its generated .moc has to be included here, after the
// class it refers to; without it the meta-object code would be missing at link time.
DROMIK_TEST_MAIN(TestConsolidacaoUnificadaModel)
#include "tst_consolidacao_unificada_model.moc"
