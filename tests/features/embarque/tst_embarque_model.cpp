// Sequence loading against the fake back end with the recording UI port: the choices down to a sequence,
// the reads and their refusals, the confirmation of a full sequence step by step, the shared loading state,
// and a read that outlives the sequence it began under.
#include "embarque_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <atomic>
#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace dromik::testing::embarque;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// QObject stays the first base for moc. The fixture holds the model, the fake server and the steps
// shared with other loading tests; what differs for this screen is how its readings are listed,
// which the override below supplies.
class TestEmbarqueModel : public QObject, private CenarioEmbarquePorCaminhao
{
    Q_OBJECT

private:
    // The truck screen's dialog lists the server's readings.
    void listarLidas() override { aguardar(m_model->atualizarUnitsLidas()); }

private Q_SLOTS:
    // Runs before each test and data row, so replies scripted or sessions opened in one test do
    // not carry over to the next.
    void init() { preparar(); }

    void cleanup() { encerrar(); }

    void choosingDownToASequenceFillsTheForm()
    {
        // Hold 3 is sent before hold 1 on purpose: the model must sort them. Only hold 1 has a
        // team's description and code, the hold that is then chosen.
        m_amb->servidor.setReply(
            "GET", poroes,
            jsonReply(R"([{"porao":3,"total":9,"saldo":4},{"porao":1,"total":20,"saldo":7,"descricaoterno":"Terno A",)"
                      R"("siglaterno":"TA"}])"));
        m_amb->servidor.setReply("GET", tiers, jsonReply(R"([{"tier":2,"total":6,"saldo":5}])"));
        // The session with its features is opened before the model is created, an order kept by
        // each test here that needs features.
        abrirSessao({u"func-adicionar-sigla-terno"_s, u"func-buscar-tiers-porao-embarque"_s,
                     u"func-adicionar-saldo-total-tier"_s});
        criarModelo();
        escolherSequencia();

        QCOMPARE(m_model->poroes(), (QList<qint64>{1, 3}));
        QCOMPARE(m_model->resumo()->textoTerno(), u"Terno A - TA"_s);
        // Hold 1 gives 20 and 7, tier 2 gives 6 and 5. Hold 3's 9 and 4 must not show.
        QCOMPARE(m_model->resumo()->textoTotalPorao(), u"20"_s);
        QCOMPARE(m_model->resumo()->textoSaldoPorao(), u"7"_s);
        QCOMPARE(m_model->resumo()->textoTotalTier(), u"6"_s);
        QCOMPARE(m_model->resumo()->textoSaldoTier(), u"5"_s);
        QCOMPARE(m_model->itensSequencia().at(0).sequencia, qint64(1)); // sorted
        QCOMPARE(m_model->itemSelecionado().id, qint64(501));
        QCOMPARE(m_model->figuras()->textoRemessa(), u"R-77"_s);
        QCOMPARE(m_model->figuras()->textoProgRemessa(), u"40"_s);
        QCOMPARE(m_model->figuras()->textoSaldoRemessa(), u"12"_s);
        QCOMPARE(m_model->figuras()->textoLingada(), u"3"_s);
        QCOMPARE(m_model->figuras()->textoCarga(), u"BOB"_s);
        QCOMPARE(m_model->figuras()->textoDescricao(), u"Bobina de aço"_s);
        // Read and balance follow the item's units on the server, not the summary.
        QCOMPARE(m_model->units(), QStringList{u"U1"_s});
        // One unit on the server out of a quantity of 3: read 1, balance 3 - 1 = 2.
        QCOMPARE(m_model->figuras()->textoLido(), u"1"_s);
        QCOMPARE(m_model->figuras()->textoSaldoSequencia(), u"2"_s);
        QVERIFY(m_model->prontoParaLeitura());
        QVERIFY(!m_model->carregandoDados());
        QVERIFY(m_amb->ui.dialogos.isEmpty()); // nobody else read it
    }

    void aSequenceBegunBySomebodyElseIsToldOnce()
    {
        // The user is "operador", so U2, stored in capitals, is the user's own and is left out.
        // Carla has U1 and U3, Davi has U4, and the two share one dialog instead of opening one
        // each.
        m_amb->servidor.setReply(
            "GET", unitsItem,
            jsonReply(R"([{"codigobarra":"U1","leu":"Carla"},{"codigobarra":"U2","leu":"OPERADOR"},)"
                      R"({"codigobarra":"U3","leu":"Carla"},{"codigobarra":"U4","leu":"Davi"}])"));
        criarModelo();
        escolherSequencia();
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Atenção"_s);
        QVERIFY(!m_amb->ui.dialogos.at(0).caixa); // one line per reader: not boxed
        QCOMPARE(m_amb->ui.dialogos.at(0).texto,
                 u"Você está dando continuidade à leitura de Carla (2 units)\n"
                 "Você está dando continuidade à leitura de Davi (1 units)"_s);
    }

    void aSequenceWithoutSummaryOrCargoLineStaysUsable()
    {
        // An empty summary and a cargo id that finds no cargo line leave their figures blank. They
        // must not end the choice early, since the units still have to be loaded and the flags
        // given back.
        m_amb->servidor.setReply("GET", remessa, jsonReply("[]"));
        m_amb->servidor.setReply("GET", itens,
                                 jsonReply(R"([{"id":501,"sequencia":1,"quantidade":3,"iditem":9001,)"
                                           R"("idcarga":99},{"id":502,"sequencia":2}])"));
        criarModelo();
        escolherSequencia();
        QVERIFY(!m_model->carregandoDados());
        QVERIFY(m_model->prontoParaLeitura());
        QCOMPARE(m_model->figuras()->textoRemessa(), QString());
        QCOMPARE(m_model->figuras()->textoCarga(), QString());
        // With no cargo line found there is no product to ask about, so the request is not made at
        // all.
        QCOMPARE(pedidos(produto), size_t(0));
        QCOMPARE(m_model->figuras()->textoLido(), u"1"_s);
        ler(u"U2"_s);
        QCOMPARE(m_model->units(), (QStringList{u"U1"_s, u"U2"_s}));
    }

    void anOpenSequenceOfTheHoldRefusesTheChoice_data()
    {
        QTest::addColumn<QString>("lidos");
        QTest::addColumn<bool>("recusada");
        QTest::newRow("no open sequence") << u"[]"_s << false;
        QTest::newRow("the same one open") << uR"([{"id":501,"sequencia":1,"porao":1,"tierporao":2}])"_s << false;
        // The choice made below is item 501, sequence 1 of tier 2. An open item other than that
        // one refuses it, and the next row shows that an equal sequence number in another tier
        // does not count as the same.
        QTest::newRow("another sequence open") << uR"([{"id":503,"sequencia":4,"porao":1,"tierporao":2}])"_s << true;
        QTest::newRow("another tier open") << uR"([{"id":504,"sequencia":1,"porao":1,"tierporao":3}])"_s << true;
    }

    void anOpenSequenceOfTheHoldRefusesTheChoice()
    {
        QFETCH(QString, lidos);
        QFETCH(bool, recusada);
        m_amb->servidor.setReply("GET", lidosPorao, jsonReply(lidos.toStdString()));
        abrirSessao({u"func-embarque-ordenado-sequencia"_s});
        criarModelo();
        escolherSequencia();
        // A refused choice leaves no item selected, and the check comes before the units are asked
        // for, so that request never leaves.
        QCOMPARE(m_model->itemSelecionado().id, recusada ? qint64(0) : qint64(501));
        QCOMPARE(pedidos(unitsItem), recusada ? size_t(0) : size_t(1));
        if (recusada) {
            QCOMPARE(m_amb->ui.toasts.size(), 1);
            const Toast &t = m_amb->ui.toasts.at(0);
            // The tier named is that of the sequence left open, not of the one being chosen; the
            // row's own JSON tells which to expect.
            QVERIFY(t.texto.endsWith(u"do Porão 1 no Tier "_s + (lidos.contains(u"\"tierporao\":3"_s) ? u"3"_s : u"2"_s)
                                     + u" em aberto!"_s));
            QCOMPARE(t.duracaoMs, 8000);
            QVERIFY(t.manterOutros);
        }
    }

    void readsRefusedHereDoNotReachTheServer_data()
    {
        QTest::addColumn<bool>("comSequencia");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no sequence chosen") << false << u"U9"_s << u"Saldo da Sequência Atingido"_s;
        QTest::newRow("code already counted") << true << u"U1"_s << u"Unit Repetida"_s;
    }

    void readsRefusedHereDoNotReachTheServer()
    {
        QFETCH(bool, comSequencia);
        QFETCH(QString, codigo);
        QFETCH(QString, toast);
        criarModelo();
        // Both paths leave the field ready, so what refuses the read is the rule under test and
        // not the ready flag.
        if (comSequencia)
            escolherSequencia();
        else
            m_model->unitController()->editar(u"x"_s); // an edit readies the field
        // Drops what choosing the sequence may have shown, so the comparison below sees the read's
        // toast alone.
        m_amb->ui.toasts.clear();
        ler(codigo);
        QCOMPARE(toastsDe(m_amb->ui), toast);
        QCOMPARE(pedidos(validar), size_t(0));
        // A refusal made here must hand back both flags just as a completed read does, or the next
        // code would be turned away as well.
        QVERIFY(m_model->prontoParaLeitura());
        QVERIFY(!m_model->carregandoDados());
    }

    void aReadWhileNotReadyIsRefusedAndReadiesTheNext()
    {
        criarModelo();
        escolherSequencia();
        // The fixture's ler enters the code without an edit before it. An edit would ready the
        // field again and hide the refusal looked for here.
        m_model->setSelectedTier(2); // a tier choice clears the ready flag
        ler(u"U2"_s);
        QCOMPARE(toastsDe(m_amb->ui), u"Processando leitura anterior, aguarde"_s);
        // The refusal itself sets the flag again, so a field left not ready costs the clerk one
        // code and does not stay blocked.
        QVERIFY(m_model->prontoParaLeitura());
        QCOMPARE(pedidos(validar), size_t(0));
    }

    // A second code while the first's answer is out is refused as one the screen was not ready for; the
    // first read still ends as it would have.
    void aReadWhileAnotherIsAnsweredIsRefused()
    {
        criarModelo();
        escolherSequencia();
        m_amb->ui.toasts.clear();
        const auto validacao = segurar("PUT", validar, textReply("OK"));
        // The task is kept and not awaited: the read of U2 stays suspended on the held answer
        // while U3 is tried.
        QCoro::Task<> primeira = m_model->onEnterUnit(u"U2"_s);
        QTRY_COMPARE(pedidos(validar), size_t(1));
        ler(u"U3"_s);
        QCOMPARE(toastsDe(m_amb->ui), u"Processando leitura anterior, aguarde"_s);
        validacao->release();
        aguardar(std::move(primeira));
        // Still the one validation, U2's: U3 was dropped on the spot and not queued behind it, so
        // the clerk has to read it again.
        QCOMPARE(pedidos(validar), size_t(1));
        QVERIFY(m_model->units().contains(u"U2"_s));
        QVERIFY(!m_model->units().contains(u"U3"_s));
        QVERIFY(m_model->prontoParaLeitura());
        QVERIFY(!m_model->carregandoDados());
    }

    void scannedOrTypedTravelsWithTheRead_data()
    {
        QTest::addColumn<qint64>("duracaoMs");
        QTest::addColumn<QString>("coletada");
        // The two rows sit on either side of the limit: the time between the edits must be below
        // 100 ms for the code to count as scanned, and 100 itself is already typed.
        QTest::newRow("99 ms: scanned") << qint64(99) << u"1"_s;
        QTest::newRow("100 ms: typed") << qint64(100) << u"0"_s;
    }

    void scannedOrTypedTravelsWithTheRead()
    {
        QFETCH(qint64, duracaoMs);
        QFETCH(QString, coletada);
        abrirSessao({u"func-embarque-unitario"_s});
        criarModelo();
        escolherSequencia();
        UnitInputController *campo = m_model->unitController();
        // The first character starts the measurement. The clock is the test's own m_agora, moved
        // on by hand, so the row does not depend on how fast the machine runs.
        campo->editar(u"u"_s);
        m_agora += duracaoMs;
        campo->editar(u"u2"_s); // in capitals from here on
        campo->terminarEdicao();
        QTRY_COMPARE(pedidos(validar), size_t(1));
        // The code goes out in capitals although it was typed as "u2". The item and the coletada
        // mark are sent with this feature on; without it the query ends at the user, as in the
        // refusal test below.
        QCOMPARE(QString::fromStdString(m_amb->pedidos(validar).at(0).query()),
                 u"codigoBarra=U2&idCarga=31&usuario=operador&iditemembarque=501&coletada="_s + coletada);
        QTRY_COMPARE(m_model->units(), (QStringList{u"U1"_s, u"U2"_s}));
        QCOMPARE(m_model->figuras()->textoLido(), u"2"_s);
        QCOMPARE(m_model->figuras()->textoSaldoSequencia(), u"1"_s);
    }

    void aServerRefusalIsShownOverTheScreen()
    {
        m_amb->servidor.setReply("PUT", validar, textReply("Unit de outra carga", 400));
        criarModelo();
        escolherSequencia();
        ler(u"U2"_s);
        QCOMPARE(QString::fromStdString(m_amb->pedidos(validar).at(0).query()),
                 u"codigoBarra=U2&idCarga=31&usuario=operador"_s);
        // One alert sound and one toast carrying the server's own text. The code is not counted,
        // and the field is ready for the next one.
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts.at(0).texto, u"Unit de outra carga"_s);
        QVERIFY(m_amb->ui.toasts.at(0).janelaInteira);
        QCOMPARE(m_model->units(), QStringList{u"U1"_s});
        QVERIFY(m_model->prontoParaLeitura());
    }

    void aFinishedSequenceReloadsAndLeavesTheModelNotReady()
    {
        // Recognised by its words, this reply is handled apart from other refusals: the sequence
        // is over, so the list is stale and the form can't go on with it.
        m_amb->servidor.setReply("PUT", validar, textReply("Sequência já finalizada por outro usuário", 400));
        criarModelo();
        escolherSequencia();
        // Counted after the choice, which asked for the list as well, so the difference below is
        // the reload alone.
        const size_t listasAntes = pedidos(itens);
        ler(u"U2"_s);
        QCOMPARE(pedidos(itens), listasAntes + 1);
        // Unlike an ordinary refusal, this one leaves the field not ready: no sequence is selected
        // any more, and the clerk has to choose one before reading on.
        QVERIFY(!m_model->prontoParaLeitura());
        QVERIFY(!m_model->carregandoDados());
        QCOMPARE(m_model->itemSelecionado().id, qint64(0));
        QVERIFY(m_model->units().isEmpty());
        QCOMPARE(m_model->figuras()->textoLido(), QString());
    }

    void anOldReadingMayBeTakenOutOfItsSequence_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QStringList>("units");
        QTest::newRow("yes: cleared and read again") << true << QStringList{u"U1"_s, u"U2"_s};
        QTest::newRow("no: the refusal stands") << false << QStringList{u"U1"_s};
    }

    void anOldReadingMayBeTakenOutOfItsSequence()
    {
        QFETCH(bool, sim);
        QFETCH(QStringList, units);
        // The lambda holds its own share of the counter, so it stays valid for as long as the
        // server keeps the handler.
        auto chamadas = std::make_shared<std::atomic<int>>(0);
        // Refuses the first validation and accepts the second, as a server would once the old
        // reading has been taken out. The other routes are still answered by their scripted
        // replies, so choosing the sequence works as usual.
        m_amb->servidor.setHandler([chamadas](const fake::RecordedRequest &r) {
            if (r.path() == validar)
                return ++*chamadas == 1 ? textReply("Unit atrelada a uma sequência excluída (12)", 400)
                                        : textReply("OK");
            return textReply("no route", 404);
        });
        m_amb->servidor.setReply("PUT", limparLeitura, textReply("OK"));
        abrirSessao({u"func-embarque-unitario"_s});
        criarModelo();
        escolherSequencia();
        m_amb->ui.respostas = {sim};
        ler(u"U2"_s);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto,
                 u"Unit atrelada a uma sequência excluída (12)\n"
                 "Deseja remover essa unit da sequência para ler na atual?"_s);
        // The old reading is cleared only after a yes. On a no, nothing is changed on the server
        // and U2 is not counted.
        QCOMPARE(pedidos(limparLeitura), sim ? size_t(1) : size_t(0));
        if (sim) {
            QCOMPARE(m_amb->pedidos(limparLeitura).at(0).body, std::string(R"(["U2"])"));
            QCOMPARE(QString::fromStdString(m_amb->pedidos(limparLeitura).at(0).query()), u"usuario=operador"_s);
        }
        // After the yes the same code is validated again without a new scan, and this second
        // answer is what brings U2 into the list.
        QCOMPARE(m_model->units(), units);
    }

    void aFullSequenceIsLoadedAndConfirmed_data()
    {
        QTest::addColumn<QStringList>("recursos");
        QTest::addColumn<QString>("pendentesJson");
        QTest::addColumn<bool>("confirmaNoPlanejador");
        QTest::addColumn<bool>("tierFinalizado");
        // The pending list decides whether the tier is finished. An entry counts against it only
        // when hold and tier both match the chosen ones, 1 and 2: item 600 shares just the hold
        // and 601 just the tier, so the last row still finishes.
        QTest::newRow("one step, last of the tier") << QStringList{} << u"[]"_s << true << true;
        QTest::newRow("two steps") << QStringList{u"embarque-duas-etapas"_s} << u"[]"_s << false << true;
        QTest::newRow("the tier has more")
            << QStringList{} << uR"([{"id":502,"porao":1,"tierporao":2}])"_s << true << false;
        QTest::newRow("another tier has more")
            << QStringList{} << uR"([{"id":600,"porao":1,"tierporao":3},{"id":601,"porao":2,"tierporao":2}])"_s << true
            << true;
    }

    void aFullSequenceIsLoadedAndConfirmed()
    {
        QFETCH(QStringList, recursos);
        QFETCH(QString, pendentesJson);
        QFETCH(bool, confirmaNoPlanejador);
        QFETCH(bool, tierFinalizado);
        m_amb->servidor.setReply("GET", pendentes, jsonReply(pendentesJson.toStdString()));
        abrirSessao(recursos);
        criarModelo();
        escolherSequencia();
        ler(u"U2"_s);
        // U2 is the second of three, so no question yet; the answer is queued only before U3, the
        // code that fills the sequence.
        QVERIFY(m_amb->ui.dialogos.isEmpty());
        m_amb->ui.respostas = {true};
        ler(u"U3"_s);

        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Confirmar Sequência"_s);
        QVERIFY(m_amb->ui.dialogos.at(0).caixa);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Deseja confirmar o carregamento dessa sequência?"_s);
        const auto cargas = m_amb->pedidos(carregar);
        QCOMPARE(cargas.size(), size_t(1));
        // New codes first, then the server's unit not yet loaded; the user's name, no plate chosen.
        QCOMPARE(QString::fromStdString(cargas[0].body),
                 uR"({"iditemembarque":501,"codigobarraunits":["U2","U3","U1"],"iditv":0,"usuario":"Operador Sandbox",)"
                 uR"("placa":"","embarqueduasetapas":%1})"_s.arg(confirmaNoPlanejador ? u"false"_s : u"true"_s));
        // This is the check of the sequence made before loading, wanted in both ways of loading.
        // The confirmation counted further down is a separate request and is left out in two
        // steps.
        QCOMPARE(pedidos(planejador), size_t(1));
        // The planner's confirmation leaves with the loading's answer, if at all.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(pedidos(confirmarPlanejador), confirmaNoPlanejador ? size_t(1) : size_t(0));
        // Both reach the clerk: the tier's end comes after the success and leaves it on screen.
        const QString esperados = tierFinalizado ? u"Carregamento Confirmado com sucesso | Tier Finalizado"_s
                                                 : u"Carregamento Confirmado com sucesso"_s;
        QCOMPARE(toastsDe(m_amb->ui), esperados);
        QCOMPARE(toastsNaTela(m_amb->ui), esperados);
        if (tierFinalizado) {
            QCOMPARE(m_amb->ui.toasts.last().duracaoMs, 10000);
            QCOMPARE(m_amb->ui.toasts.last().posicao, Toast::Posicao::Centro);
        }
        // Only the loaded sequence is marked. The second one shares the list and must stay open
        // for loading.
        QVERIFY(m_model->itensSequencia().at(0).estado);
        QVERIFY(!m_model->itensSequencia().at(1).estado);
        QVERIFY(m_model->prontoParaLeitura());
        QVERIFY(!m_model->carregandoDados());
        // Full: the next read is refused here.
        ler(u"U4"_s);
        // The load does not empty the form: the sequence remains selected and full at 3 of 3, so a
        // fourth code is turned away.
        QCOMPARE(m_amb->ui.toasts.last().texto, u"Saldo da Sequência Atingido"_s);
    }

    void theConfirmationStopsWhereItMust_data()
    {
        QTest::addColumn<QStringList>("recursos");
        QTest::addColumn<QString>("planejadorJson");
        QTest::addColumn<int>("planejadorStatus");
        QTest::addColumn<int>("dueStatus"); // 0: no reply at all
        QTest::addColumn<QString>("sim"); // the answer to the declaration question, "" when none is asked
        QTest::addColumn<int>("cargaStatus");
        QTest::addColumn<QString>("cargaResposta");
        QTest::addColumn<QString>("resultado");

        // The planner's answer that agrees with the chosen sequence: sequence 1 with 3 units in
        // one row. Rows that test a later step use it to get past this check.
        const QString confere = uR"([{"sequencia":1,"units":3,"sequenciarows":1}])"_s;
        const QStringList due{u"func-validar-due-embarque"_s};
        const QString ok = u"OK"_s;
        const QString cancelada = u"Operação cancelada pelo usuário"_s;
        QTest::newRow("no plate chosen") << QStringList{u"func-selecionar-placa-embarque"_s} << confere << 200 << 200
                                         << u""_s << 200 << ok << u"Selecione uma placa válida e tente novamente."_s;
        // An empty list is read as a sequence no longer active in the planner, while a 401, a few
        // rows below, gives the text for an unavailable resource. The two must not be confused.
        QTest::newRow("disabled in the planner")
            << QStringList{} << u"[]"_s << 200 << 200 << u""_s << 200 << ok
            << u"Sequência desativada no planejador, atualize sua lista de sequências"_s;
        QTest::newRow("changed in the planner")
            << QStringList{} << uR"([{"sequencia":1,"units":1,"sequenciarows":2}])"_s << 200 << 200 << u""_s << 200
            << ok << u"Sequência modificada no planejador, atualize sua lista de sequências"_s;
        QTest::newRow("planner 401") << QStringList{} << confere << 401 << 200 << u""_s << 200 << ok
                                     << u"Recurso não encontrado ou indisponível para concluir a operação."_s;
        QTest::newRow("declaration valid") << due << confere << 200 << 200 << u""_s << 200 << ok << ok;
        // Status 412 means that no valid declaration exists. That does not forbid the load: the
        // clerk is asked and a yes goes on to load.
        QTest::newRow("no declaration, yes") << due << confere << 200 << 412 << u"S"_s << 200 << ok << ok;
        QTest::newRow("no declaration, no or closed")
            << due << confere << 200 << 412 << u"N"_s << 200 << ok << cancelada;
        QTest::newRow("declaration check failed, yes") << due << confere << 200 << 500 << u"S"_s << 200 << ok << ok;
        // A 204 is a success in HTTP terms but is not the 200 expected here, so it is treated like
        // a failed check and the question is asked.
        QTest::newRow("declaration check 204, no") << due << confere << 200 << 204 << u"N"_s << 200 << ok << cancelada;
        QTest::newRow("declaration check unanswered, no")
            << due << confere << 200 << 0 << u"N"_s << 200 << ok << cancelada;
        QTest::newRow("load refused") << QStringList{} << confere << 200 << 200 << u""_s << 400 << u"Unit bloqueada"_s
                                      << u"NOK, Erro na confirmação do embarque: Unit bloqueada"_s;
        // The text between the separators is kept: "Erro: Concorrência na leitura: U2" loses both
        // the prefix and the code. In the next row there is nothing to split, so the whole reply
        // is returned.
        QTest::newRow("concurrent reading named")
            << QStringList{} << confere << 200 << 200 << u""_s << 400 << u"Erro: Concorrência na leitura: U2"_s
            << u"Concorrência na leitura"_s;
        QTest::newRow("concurrent reading, no separator")
            << QStringList{} << confere << 200 << 200 << u""_s << 400 << u"Concorrência de leitura"_s
            << u"Concorrência de leitura"_s;
    }

    void theConfirmationStopsWhereItMust()
    {
        QFETCH(QStringList, recursos);
        QFETCH(QString, planejadorJson);
        QFETCH(int, planejadorStatus);
        QFETCH(int, dueStatus);
        QFETCH(QString, sim);
        QFETCH(int, cargaStatus);
        QFETCH(QString, cargaResposta);
        QFETCH(QString, resultado);
        fake::FakeBackend &s = m_amb->servidor;
        s.setReply("GET", planejador, jsonReply(planejadorJson.toStdString(), planejadorStatus));
        // Zero stands for a connection dropped without a reply, which the model must treat as a
        // failed check and not as a valid declaration.
        s.setReply("POST", due,
                   dueStatus == 0 ? fake::ScriptedReply{.dropConnection = true} : textReply("", dueStatus));
        s.setReply("PUT", carregar, textReply(cargaResposta.toStdString(), cargaStatus));
        abrirSessao(recursos);
        criarModelo();
        escolherSequencia();
        ler(u"U2"_s);
        // The no keeps the sequence full but unloaded, so the confirmation under test is the
        // explicit call below and starts from the same state in each row.
        m_amb->ui.respostas = {false}; // not from the read: the readings dialog confirms it below
        ler(u"U3"_s);
        m_amb->ui.dialogos.clear();
        // An answer is queued only in rows where a question is expected. In the others no answer
        // is waiting, and an unexpected dialog would show in the comparison at the end.
        if (!sim.isEmpty())
            m_amb->ui.respostas = {sim == u"S"_s};

        QCOMPARE(aguardar(m_model->ConfirmarCarregamento()), resultado);

        const bool semPlaca = recursos.contains(u"func-selecionar-placa-embarque"_s);
        // The plate is checked before anything is asked of the server, so without one not even the
        // planner hears of the attempt.
        QCOMPARE(pedidos(planejador), semPlaca ? size_t(0) : size_t(1));
        // The load goes out when the result is OK, and also in the rows where the server refuses
        // it, since a refusal needs a request. The remaining rows stop earlier and send none.
        const bool carregou = resultado == u"OK"_s || cargaStatus != 200;
        QCOMPARE(pedidos(carregar), carregou ? size_t(1) : size_t(0));
        QStringList perguntas;
        for (const FakeUiPort::Dialogo &d : m_amb->ui.dialogos) {
            perguntas << d.titulo + u": "_s + d.texto;
            QVERIFY(d.caixa);
        }
        // The text follows from the row: the missing plate first, then 412 with its own warning,
        // then the other failed checks (500, 204 and no reply), which share one text. Rows without
        // any of these expect no dialog.
        QString esperada;
        if (semPlaca)
            esperada = u"Atenção: Selecione uma placa válida e tente novamente."_s;
        else if (dueStatus == 412)
            esperada = u"Atenção: A sequência informada não possui DUE vinculada ou válida para embarque, deseja "
                       "continuar? Essa é uma ação irreversível!"_s;
        else if (!sim.isEmpty())
            esperada = u"Atenção: Houve um erro ao validar status da DUE, deseja prosseguir com a operação?"_s;
        QCOMPARE(perguntas.join(u'\n'), esperada);
    }

    void otherReadersStopTheConfirmation()
    {
        criarModelo();
        escolherSequencia();
        ler(u"U2"_s);
        ler(u"U3"_s); // "Não" to the question
        // Since the reads, the server's list has changed: U2 and U3 are gone, Carla has read U9,
        // and U8 is there already loaded. U9 alone is a new reading by somebody else, and it stops
        // the confirmation.
        m_amb->servidor.setReply(
            "GET", unitsItem,
            jsonReply(R"([{"codigobarra":"U1","leu":"OPERADOR"},{"codigobarra":"U9","leu":"Carla"},)"
                      R"({"codigobarra":"U8","leu":"Bia","status":"EMBARCADA"}])"));
        m_amb->ui.dialogos.clear();
        QCOMPARE(aguardar(m_model->ConfirmarCarregamento()), EmbarqueModel::concorrenciaLeitura);
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QVERIFY(!m_amb->ui.dialogos.at(0).caixa);
        // Bia is not named because U8 is loaded, while the user's own reading is named: this text
        // tells the split of all open readings, not just the foreign ones.
        QCOMPARE(m_amb->ui.dialogos.at(0).texto,
                 u"Total 3 units, lidas por OPERADOR: 1 / lidas por Carla: 1. Ajuste corretamente a quantidade lida "
                 "antes de concluir"_s);
        QCOMPARE(pedidos(carregar), size_t(0));
        // The server's units are the sequence's state now.
        QCOMPARE(m_model->units(), (QStringList{u"U1"_s, u"U9"_s, u"U8"_s}));
        // The loaded U8 counts towards the three, so the balance is 3 - 3 = 0 even though two
        // units are left to load.
        QCOMPARE(m_model->figuras()->textoLido(), u"3"_s);
        QCOMPARE(m_model->figuras()->textoSaldoSequencia(), u"0"_s);
        // Known now: a second confirmation goes through.
        QCOMPARE(aguardar(m_model->ConfirmarCarregamento()), u"OK"_s);
        // Cut at the commas, pieces 1 and 2 of the body are the key with "U1" and then "U9"],
        // which joined again give the whole array. U8 is missing because it is already loaded.
        QCOMPARE(QString::fromStdString(m_amb->pedidos(carregar).at(0).body).section(u',', 1, 2),
                 uR"("codigobarraunits":["U1","U9"])"_s);
    }

    void aFailedConfirmationOfAReadResetsTheForm()
    {
        // An empty planner list makes the confirmation fail after the clerk's yes, before any load
        // is sent.
        m_amb->servidor.setReply("GET", planejador, jsonReply("[]"));
        criarModelo();
        escolherSequencia();
        ler(u"U2"_s);
        m_amb->ui.respostas = {true};
        ler(u"U3"_s);
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.last().titulo, u"Erro"_s);
        QVERIFY(m_amb->ui.dialogos.last().caixa);
        QCOMPARE(m_amb->ui.dialogos.last().texto,
                 u"Sequência desativada no planejador, atualize sua lista de sequências"_s);
        // The failure clears more than the sequence: the hold and the list go too, so the clerk
        // chooses again from the top and gets a fresh list, as the message asks.
        QCOMPARE(m_model->itemSelecionado().id, qint64(0));
        QCOMPARE(m_model->poraoSelecionado(), qint64(0));
        QVERIFY(m_model->units().isEmpty());
        QVERIFY(m_model->itensSequencia().isEmpty());
        QCOMPARE(m_model->figuras()->textoLido(), QString());
        QCOMPARE(pedidos(carregar), size_t(0));
    }

    void aSequenceChangeDuringAReadKeepsItsCodeOut()
    {
        // The delay keeps the validation out long enough for a keystroke and a change of sequence.
        // The handler answers this one route; the scripted replies serve the rest.
        m_amb->servidor.setHandler([](const fake::RecordedRequest &r) {
            return r.path() == validar ? textReply("OK", 200, 300ms) : textReply("no route", 404);
        });
        criarModelo();
        escolherSequencia();
        QCoro::Task<> leitura = m_model->onEnterUnit(u"U2"_s);
        QTRY_COMPARE(pedidos(validar), size_t(1));
        // A keystroke while the read waits leaves the read's flags alone.
        m_model->unitController()->editar(u"X"_s);
        QVERIFY(m_model->carregandoDados());
        QVERIFY(!m_model->prontoParaLeitura());

        // Waits for the new sequence to finish loading before the old read is awaited, so the late
        // answer meets item 502 on screen and has to be recognised as belonging to 501.
        aguardar(m_model->setSelectedItemEmbarque(m_model->itensSequencia().at(1)));
        aguardar(std::move(leitura));
        QCOMPARE(m_model->itemSelecionado().id, qint64(502));
        QVERIFY(!m_model->units().contains(u"U2"_s));
        QVERIFY(toastsDe(m_amb->ui).contains(u"A sequência mudou durante a leitura: a unit U2 não entrou"_s));
        // The flags were taken by a read whose sequence is gone; that read must still return them,
        // or the new sequence could not be read.
        QVERIFY(m_model->prontoParaLeitura());
        QVERIFY(!m_model->carregandoDados());
    }

    // The fixture's scenarios of a load on its way: sent once, and marking only the sequence still chosen.
    // The server lists each code as it is read.
    void aLoadOnItsWayIsSentOnce_data() { confirmadaDe(); }

    void aLoadOnItsWayIsSentOnce()
    {
        QFETCH(bool, daLeitura);
        criarModelo();
        escolherSequencia();
        // Scripted after the choice, so the form starts with U1 alone, while a later refresh finds
        // all three codes, as if the server had stored each read.
        m_amb->servidor.setReply("GET", unitsItem, jsonReply(tresLidas));
        umaCargaACaminhoNaoSeRepete(daLeitura, u"Saldo da Sequência Atingido"_s);
    }

    void aLoadAnsweredAfterTheScreenClosedReachesThePlanner_data() { confirmadaDe(); }

    void aLoadAnsweredAfterTheScreenClosedReachesThePlanner()
    {
        QFETCH(bool, daLeitura);
        criarModelo();
        escolherSequencia();
        // The order matters as before: with the three readings listed at the time of the choice,
        // the sequence would be full already and there would be nothing left to read.
        m_amb->servidor.setReply("GET", unitsItem, jsonReply(tresLidas));
        umaCargaRespondidaSemATelaChegaAoPlanejador(daLeitura);
    }

    // A screen opened again on a sequence whose load is still out from a screen gone reads the sequence (its
    // summary and the readings the server holds) only once the load and the planner's confirmation have ended:
    // it is busy meanwhile, and then counts the sequence full.
    void aScreenOpenedAgainReadsTheSequenceAfterTheLoadOut()
    {
        criarModelo();
        escolherSequencia();
        m_amb->servidor.setReply("GET", unitsItem, jsonReply(tresLidas));
        const auto carga = segurar("PUT", carregar, textReply("OK"));
        // Verifies that the load has left and is being held; the rest of the test has no meaning
        // without it. Then the screen goes away, and the load outlives it.
        QVERIFY(confirmarAoLer(true));
        m_model.reset();

        criarModelo();
        // The steps down to the sequence are taken one by one because the last of them must not be
        // awaited: it can't end while the load is held.
        m_model->setSelectedEmbarque(operacao());
        aguardar(m_model->getPoroes(operacao()));
        m_model->setSelectedPorao(1);
        aguardar(m_model->getTiers(1));
        m_model->setSelectedTier(2);
        aguardar(m_model->getItensEmbarque());
        // The first screen has already asked for both, so the counts are taken here and only the
        // differences are checked.
        const size_t resumos = pedidos(remessa);
        const size_t leituras = pedidos(unitsItem);
        auto escolha = m_model->setSelectedItemEmbarque(m_model->itensSequencia().first());
        QVERIFY(m_model->carregandoDados());
        // The load is the single request in the air: the new choice has sent nothing, and the
        // loading flag is what tells the clerk to wait.
        QCOMPARE(m_amb->pedidosNoAr(), QStringList{QString::fromLatin1(carregar)});
        QCOMPARE(pedidos(remessa), resumos);

        carga->release();
        aguardar(std::move(escolha));
        // Already sent when the choice ends, without a further wait, which shows that the choice
        // waited for the planner as well as for the load.
        QCOMPARE(pedidos(confirmarPlanejador), size_t(1));
        QCOMPARE(pedidos(remessa), resumos + 1);
        QCOMPARE(pedidos(unitsItem), leituras + 1);
        // Keeps the two routes whose order matters. The summary asked for by the first screen
        // stands earlier in the list, so only the last two entries are compared.
        QStringList ordem;
        for (const fake::RecordedRequest &r : m_amb->servidor.requests())
            if (r.path() == confirmarPlanejador || r.path() == remessa)
                ordem << QString::fromStdString(r.path());
        QCOMPARE(ordem.last(), QString::fromLatin1(remessa));
        QCOMPARE(ordem.at(ordem.size() - 2), QString::fromLatin1(confirmarPlanejador));
        // The server's three readings fill the sequence, but the load just made must not be
        // offered for confirmation a second time.
        QVERIFY(!m_model->lidas()->podeConfirmarLidas());
    }

    // A planner that refuses the confirmation is told in the red toast with its own reason.
    void aRefusedPlannerConfirmationIsToldWithItsReason()
    {
        m_amb->servidor.setReply("POST", confirmarPlanejador, textReply("Sequência bloqueada no planejador", 500));
        criarModelo();
        escolherSequencia();
        QVERIFY(confirmarAoLer(true));
        // The load has succeeded by now and only the planner refuses, so its reason is told as a
        // message of its own; the wait below lets the answer arrive first.
        QTRY_COMPARE(pedidos(confirmarPlanejador), size_t(1));
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        // Each entry holds the colour, the duration and the text. Filtering by red leaves aside
        // the toasts of the load that went well, and the comparison allows exactly one such
        // message.
        QTRY_COMPARE(m_amb->ui.toastsPorCor().filter(u"vermelho"_s),
                     QStringList{u"vermelho 5000: Não foi possível concluir a confirmação do embarque no "
                                 u"planejador: Sequência bloqueada no planejador"_s});
    }

    void aLoadAnsweringUnderAnotherSequenceMarksNothing_data() { confirmadaDe(); }

    void aLoadAnsweringUnderAnotherSequenceMarksNothing()
    {
        QFETCH(bool, daLeitura);
        criarModelo();
        escolherSequencia();
        // Scripted after the sequence is chosen, as in the other load scenarios, so the choice
        // itself still finds one reading.
        m_amb->servidor.setReply("GET", unitsItem, jsonReply(tresLidas));
        umaCargaRespondidaSobOutraSequenciaNaoMarca(daLeitura);
    }

    // A code read while a question of the readings' confirmation is open waits for it and its error, and is
    // then read under what they left.
    void aReadWaitsForTheQuestionOpenOverIt()
    {
        // With this feature and no plate chosen, the confirmation stops at a warning, which gives
        // the test a dialog to keep open.
        abrirSessao({u"func-selecionar-placa-embarque"_s});
        criarModelo();
        escolherSequencia();
        ler(u"U2"_s);
        // The server lists a third reading of the user's, made elsewhere: "Confirmar" is offered.
        m_amb->servidor.setReply("GET", unitsItem,
                                 jsonReply(R"([{"codigobarra":"U1","leu":"operador"},)"
                                           R"({"codigobarra":"U2","leu":"operador"},)"
                                           R"({"codigobarra":"U9","leu":"operador"}])"));
        aguardar(m_model->atualizarUnitsLidas());
        QVERIFY(m_model->lidas()->podeConfirmarLidas());
        // From here a dialog stays open until responder() answers it, so the test decides when the
        // confirmation goes on.
        m_amb->ui.segurarDialogos = true;
        m_model->lidas()->confirmarLidas();
        QTRY_COMPARE(m_amb->ui.dialogosAbertos(), 1);
        QCOMPARE(m_amb->ui.dialogos.last().texto, u"Selecione uma placa válida e tente novamente."_s);

        // Scans without waiting for the read to end, as it can't end while the dialog is open.
        escanear(u"U3"_s);
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty()); // a validation, had the read not waited, would have left at once
        // The one validation is U2's, made before the dialog; U3 has not been sent.
        QCOMPARE(pedidos(validar), size_t(1));
        // Closing the plate warning ends the confirmation in an error, which opens a second dialog
        // at once. The read must wait for both, not just for the first.
        m_amb->ui.responder(true);
        QTRY_COMPARE(m_amb->ui.dialogos.last().titulo, u"Erro"_s);
        // The read must still wait: a validation let go with the question would leave one turn later.
        nadaAconteceEm(50ms);
        QCOMPARE(pedidos(validar), size_t(1));
        m_amb->ui.responder(true);

        // Only with the error closed does U3 leave, the second validation. It is not lost, and the
        // clerk does not have to scan it again.
        QTRY_COMPARE(pedidos(validar), size_t(2));
        QTRY_COMPARE(m_amb->ui.dialogos.last().titulo, u"Confirmar Sequência"_s); // U3 filled the sequence
        m_amb->ui.responder(false);
        QTRY_VERIFY(!m_model->carregandoDados());
        // U9, known from the server's list alone, is not among the codes counted on this form; the
        // three are U1 and the two read here.
        QCOMPARE(m_model->units(), (QStringList{u"U1"_s, u"U2"_s, u"U3"_s}));
        QCOMPARE(pedidos(carregar), size_t(0));
    }

    // A plate chosen halfway through a sequence counts again what the server holds for it: a sequence of
    // three with three readings takes no fourth.
    void aPlateChosenMidSequenceCountsTheServersReadings()
    {
        abrirSessao({u"func-selecionar-placa-embarque"_s});
        criarModelo();
        escolherSequencia();
        ler(u"U2"_s);
        ler(u"U3"_s); // full; "Não" to the question
        m_amb->servidor.setReply("GET", unitsItem, jsonReply(tresLidas));
        // The plate arrives with three codes counted. Choosing it must not start the count again
        // from zero, or U4 would be accepted into a full sequence.
        m_model->setSelectedPlacaSemirreboque(
            PlacasSemirreboqueEmbarque::fromJson(R"({"id":5,"placaveiculo":"RIO2A18"})"));
        ler(u"U4"_s);
        // Two validations, for U2 and U3: U4 was refused on the screen itself.
        QCOMPARE(pedidos(validar), size_t(2));
        QCOMPARE(m_amb->ui.toasts.last().texto, u"Saldo da Sequência Atingido"_s);
        QCOMPARE(m_model->units(), (QStringList{u"U1"_s, u"U2"_s, u"U3"_s}));
        QCOMPARE(m_model->figuras()->textoLido(), u"3"_s);
        QCOMPARE(m_model->figuras()->textoSaldoSequencia(), u"0"_s);
    }

    void theSharedStateOutlivesTheScreenButNotTheSession()
    {
        abrirSessao({u"func-mascara-unit-dez-digitos"_s});
        criarModelo();
        m_model->setSelectedEmbarque(operacao());
        aguardar(m_model->getPoroes(operacao()));
        // Only the model goes. The holds and the code mask live in the session's shared state, so
        // the next model finds them without asking the server.
        m_model.reset();

        criarModelo(); // a screen opened later
        QCOMPARE(m_model->poroes(), (QList<qint64>{1, 3}));
        // The setting has to reach the new screen's input field too, which confirms by itself at
        // ten characters while the mask is on.
        QVERIFY(m_model->validacaoMascara());
        QVERIFY(m_model->unitController()->confirmarAosDezCaracteres());
        m_model.reset();

        // Logging out empties the shared state. The next user has no features, so both the old
        // list and the mask must be gone, or one session's data would show in another.
        m_amb->cliente.sessao.fechar(); // logout
        abrirSessao({}, u"outro"_s);
        criarModelo();
        QVERIFY(m_model->poroes().isEmpty());
        QVERIFY(!m_model->validacaoMascara());
        QVERIFY(!m_model->unitController()->confirmarAosDezCaracteres());
    }

    void aHoldAnswerOfAnUnexpectedShapeIsToldAndKeepsTheList()
    {
        criarModelo();
        m_model->setSelectedEmbarque(operacao());
        aguardar(m_model->getPoroes(operacao()));
        // Valid JSON without the expected "porao" key. It must be treated as a failed answer and
        // not as a hold numbered 0.
        m_amb->servidor.setReply("GET", poroes, jsonReply(R"([{"numero":1}])"));
        aguardar(m_model->getPoroes(operacao()));
        QCOMPARE(toastsDe(m_amb->ui), u"Não foi possível carregar os porões ou tiers do embarque. Tente novamente."_s);
        // The list from the first answer stays in use: a bad refresh tells the clerk and takes
        // nothing away.
        QCOMPARE(m_model->poroes(), (QList<qint64>{1, 3}));
        QVERIFY(!m_model->carregandoDados());
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEmbarqueModel)
#include "tst_embarque_model.moc"
