// Manual sequence loading: reads, the confirmation with an ITV (only new codes sent), the readings dialog's
// removal and confirmation, and what a hold, tier, sequence or screen change clears.
#include "components/controles/itens_dropdown.h"
#include "embarque_de_teste.h"
#include "embarque_manual_model.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace dromik::testing::embarque;
using namespace Qt::StringLiterals;

namespace {

// These two routes are named here; the others used below, such as validar, carregar and unitsItem,
// come with the shared fixture.
const char *const equipamentos = "/embarquecrud/api/EmbarqueAutomatico/GetEquipamentos";
const char *const remover = "/embarquecrud/api/DromikEmbarque/RemoverLeituraEmbarqueManual";

// Sequence 1 (item 501) takes 3 units; the server lists U1 as read already.
const char *const itensJson
    = R"([{"id":502,"sequencia":2,"porao":1,"tierporao":2,"quantidade":5,"iditem":9002,"idcarga":31,"invertida":"N"},)"
      R"({"id":501,"sequencia":1,"porao":1,"tierporao":2,"quantidade":3,"iditem":9001,"idcarga":31,"invertida":"N"}])";

// Type 1 is the kind the ITV list keeps, as onlyItvsAreOffered shows, and the id 650 is what the
// load request must carry as iditv.
Equipamento itv()
{
    return Equipamento::fromJson(R"({"id":650,"descricao":"ITV 01","idtipoequipamento":1})");
}

// Toasts come first and dialogs after them, so the list does not give the order in which the two
// kinds appeared. It serves to ask whether a text was shown at all, wherever the screen put it.
QStringList textosDe(const FakeUiPort &ui)
{
    QStringList textos;
    for (const Toast &t : ui.toasts)
        textos << t.texto;
    return textos + ui.dialogosComTitulo();
}

} // namespace

// QObject has to stay the first base, as moc requires. The fixture takes the model as its template
// argument, so its load scenarios run against this screen; m_model, m_estado and m_amb come from
// it.
class TestEmbarqueManualModel : public QObject, private CenarioEmbarque<EmbarqueManualModel>
{
    Q_OBJECT

private:
    // Calling it again swaps the screen: the new model is built first and the old one destroyed
    // after, both on the same m_estado.
    void criarModelo() { m_model = std::make_unique<EmbarqueManualModel>(m_amb->servicos(), m_estado.get()); }

    // Returns only when the read has ended, including a question it opens and the load that
    // follows a yes. A test that holds back an answer must therefore call onEnterUnit itself, or
    // it would wait here for an answer it can no longer release.
    void ler(const QString &codigo)
    {
        m_model->unitController()->editar(codigo); // the edit readies the field
        aguardar(m_model->onEnterUnit(codigo));
    }

private Q_SLOTS:
    // Runs before each test and each data row. U1 is given to "operador", the user of this
    // session, and the session opens without any feature, so loading is in one step unless a test
    // opens another session.
    void init()
    {
        prepararServidor(itensJson);
        fake::FakeBackend &s = m_amb->servidor;
        s.setReply("GET", unitsItem, jsonReply(R"([{"codigobarra":"U1","leu":"operador"}])"));
        s.setReply("PUT", validar, textReply("OK"));
        s.setReply("PUT", remover, textReply("OK"));
        abrirSessao({});
    }

    void cleanup() { encerrar(); }

    void readsAreCheckedBeforeTheServerIsAsked()
    {
        criarModelo();
        ler(u"U7"_s); // no sequence: its quantity is 0
        escolherSequencia();
        ler(u"U1"_s); // listed by the server already
        // An exact comparison: it also says that no dialog opened, since dialog texts would follow
        // the toasts. This screen writes "Sequencia" without the accent, unlike the truck screen,
        // so the two texts are not interchangeable.
        QCOMPARE(textosDe(m_amb->ui), (QStringList{u"Saldo da Sequencia Atingido"_s, u"Unit Repetida"_s}));
        QCOMPARE(pedidos(validar), size_t(0));
        ler(u"U2"_s);
        QCOMPARE(m_amb->pedidos(validar).at(0).query(), std::string("codigoBarra=U2&idCarga=31&usuario=operador"));
        // U1 from the server and U2 just read make 2, which leaves 3 - 2 = 1 of the sequence's
        // quantity.
        QCOMPARE(m_model->figuras()->textoLido(), u"2"_s);
        QCOMPARE(m_model->figuras()->textoSaldoSequencia(), u"1"_s);
    }

    // Without an ITV a full sequence is refused and nothing is sent; with one, only the codes the server did
    // not list go aboard, on that ITV and without a plate. A loaded sequence is not offered again.
    void aFullSequenceLoadsOnTheChosenItv()
    {
        criarModelo();
        escolherSequencia();
        ler(u"U2"_s);
        // One answer is queued, the yes to the confirmation question. U3 is the third of three
        // units, so the read itself opens that question, and the missing ITV is told only after
        // the yes.
        m_amb->ui.respostas = {true};
        ler(u"U3"_s);
        QCOMPARE(m_amb->ui.dialogos.size(), 2);
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Confirmar Sequencia"_s);
        QVERIFY(m_amb->ui.dialogos.at(0).caixa);
        QCOMPARE(m_amb->ui.dialogos.at(1).titulo + u": "_s + m_amb->ui.dialogos.at(1).texto,
                 u"Erro: Selecione um ITV"_s);
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(pedidos(carregar), size_t(0));
        // The refusal loses nothing: the three readings remain, so the clerk can choose an ITV and
        // confirm from the readings dialog without reading again.
        QVERIFY(m_model->lidas()->podeConfirmarLidas());

        m_model->setSelectedEquipamento(itv());
        m_model->lidas()->confirmarLidas();
        QTRY_COMPARE(pedidos(carregar), size_t(1));
        // The bodies are compared as text, so the key order matters: ordered_json keeps the order
        // written here, where plain json would sort the keys. U1 is missing from the codes because
        // the server listed it.
        const nlohmann::ordered_json esperado{{"iditemembarque", 501}, {"codigobarraunits", {"U2", "U3"}},
                                              {"iditv", 650},          {"usuario", "Operador Sandbox"},
                                              {"placa", nullptr},      {"embarqueduasetapas", false}};
        QCOMPARE(QString::fromStdString(m_amb->pedidos(carregar).at(0).body), QString::fromStdString(esperado.dump()));
        QTRY_COMPARE(pedidos(confirmarPlanejador), size_t(1));
        QTRY_VERIFY(textosDe(m_amb->ui).contains(u"Carregamento Confirmado com sucesso"_s));
        QVERIFY(!m_model->lidas()->podeConfirmarLidas());
        QVERIFY(m_model->itensSequencia().at(0).estado);
    }

    // The fixture's scenarios of a load on its way: sent once, and marking only the sequence still chosen.
    void aLoadOnItsWayIsSentOnce_data() { confirmadaDe(); }

    void aLoadOnItsWayIsSentOnce()
    {
        // The column is filled by the fixture's confirmadaDe and handed on to its scenario as it
        // is.
        QFETCH(bool, daLeitura);
        criarModelo();
        escolherSequencia();
        // Without an ITV the confirmation would stop at "Selecione um ITV" and no load would
        // leave. It is chosen after the sequence because a change of hold or tier clears it.
        m_model->setSelectedEquipamento(itv());
        // The refusal text is passed in because each screen spells it in its own way; the scenario
        // itself is shared.
        umaCargaACaminhoNaoSeRepete(daLeitura, u"Saldo da Sequencia Atingido"_s);
    }

    void aLoadAnsweredAfterTheScreenClosedReachesThePlanner_data() { confirmadaDe(); }

    void aLoadAnsweredAfterTheScreenClosedReachesThePlanner()
    {
        QFETCH(bool, daLeitura);
        criarModelo();
        escolherSequencia();
        m_model->setSelectedEquipamento(itv());
        umaCargaRespondidaSemATelaChegaAoPlanejador(daLeitura);
    }

    void aLoadAnsweringUnderAnotherSequenceMarksNothing_data() { confirmadaDe(); }

    void aLoadAnsweringUnderAnotherSequenceMarksNothing()
    {
        QFETCH(bool, daLeitura);
        criarModelo();
        escolherSequencia();
        m_model->setSelectedEquipamento(itv());
        umaCargaRespondidaSobOutraSequenciaNaoMarca(daLeitura);
    }

    // A code validated for the sequence the clerk has just left is neither counted nor loaded under the new
    // one; the clerk is told to read it again.
    void aReadOutlivingItsSequenceIsDropped()
    {
        // The server's answer is held until release(), which fixes the order of events: the
        // request goes out, the sequence changes, and only then does the answer arrive.
        const auto validacao = segurar("PUT", validar, textReply("OK"));
        criarModelo();
        escolherSequencia();
        QCoro::Task<> leitura = m_model->onEnterUnit(u"U2"_s);
        // Waits until the request has really left. Changing the sequence earlier would test a read
        // that had not yet been sent.
        QTRY_COMPARE(pedidos(validar), size_t(1));
        aguardar(m_model->setSelectedItemEmbarque(m_model->itensSequencia().at(1)));
        // Taken after the change and before the answer is let go, so the comparison below shows
        // that the late answer added nothing to the new sequence's count.
        const QString lido = m_model->figuras()->textoLido();
        validacao->release();
        aguardar(std::move(leitura));
        QCOMPARE(m_model->itemSelecionado().id, qint64(502));
        QVERIFY(!m_model->units().contains(u"U2"_s));
        QCOMPARE(m_model->figuras()->textoLido(), lido);
        QVERIFY(textosDe(m_amb->ui).contains(u"A sequência mudou durante a leitura: a unit U2 não entrou na sequência "
                                             "escolhida agora. Leia-a novamente."_s));
        // A dropped read must still give back the ready and loading flags; otherwise the field
        // would refuse the very reading the message asks for.
        QVERIFY(m_model->prontoParaLeitura());
        QVERIFY(!m_model->carregandoDados());
    }

    // The screen closed while the load is out: the answer touches no model, and the planner still hears of
    // the load the server made.
    void aScreenClosedWhileTheLoadIsOutStillTellsThePlanner()
    {
        const auto carga = segurar("PUT", carregar, textReply("OK"));
        criarModelo();
        escolherSequencia();
        m_model->setSelectedEquipamento(itv());
        ler(u"U2"_s);
        m_amb->ui.respostas = {true};
        // This does by hand what ler does, but keeps the task instead of waiting for it: the load
        // is held, so waiting here would never end.
        m_model->unitController()->editar(u"U3"_s);
        QCoro::Task<> leitura = m_model->onEnterUnit(u"U3"_s);
        QTRY_COMPARE(pedidos(carregar), size_t(1));
        // Destroys the model while its coroutine is suspended on the load. The task stays with the
        // test and is awaited below, so whatever runs after the answer must do without the model.
        m_model.reset();
        carga->release();
        aguardar(std::move(leitura));
        QTRY_COMPARE(pedidos(confirmarPlanejador), size_t(1));
        QVERIFY(!textosDe(m_amb->ui).contains(u"Carregamento Confirmado com sucesso"_s));
    }

    void twoStepLoadingLeavesThePlannerAlone()
    {
        // Opens a new session with the feature before the model is created; this is the only
        // difference in set-up from the one-step loading, where the planner is told.
        abrirSessao({u"embarque-duas-etapas"_s});
        criarModelo();
        escolherSequencia();
        m_model->setSelectedEquipamento(itv());
        ler(u"U2"_s);
        m_amb->ui.respostas = {true};
        ler(u"U3"_s);
        QCOMPARE(pedidos(carregar), size_t(1));
        QVERIFY(nlohmann::json::parse(m_amb->pedidos(carregar).at(0).body).at("embarqueduasetapas").get<bool>());
        // An absence can't be waited for, so this request gives a planner confirmation that left
        // by mistake the time to reach the server before the zero is checked.
        aguardar(m_model->atualizarUnitsLidas()); // one more round trip
        QCOMPARE(pedidos(confirmarPlanejador), size_t(0));
    }

    void codesTheServerListedAreNotSentAgain()
    {
        // The server holds all three codes, so no new one is left to send. The confirmation then
        // ends with an error text and makes no load request, rather than sending an empty list.
        m_amb->servidor.setReply("GET", unitsItem,
                                 jsonReply(R"([{"codigobarra":"U1"},{"codigobarra":"U2"},{"codigobarra":"U3"}])"));
        criarModelo();
        escolherSequencia();
        m_model->setSelectedEquipamento(itv());
        QCOMPARE(aguardar(m_model->ConfirmarCarregamento()), u"Erro ao processar Units, tente novamente"_s);
        QCOMPARE(pedidos(carregar), size_t(0));
    }

    // A refresh of the readings whose answer does not read is no answer: the codes the server listed stay
    // known, and the confirmation sends only the new ones.
    void anUnreadableRefreshOfTheReadingsSendsNoReadAgain()
    {
        criarModelo();
        escolherSequencia();
        m_model->setSelectedEquipamento(itv());
        // The no leaves the sequence full and unloaded, so the load can be confirmed after the
        // refresh.
        m_amb->ui.respostas = {false};
        ler(u"U2"_s);
        ler(u"U3"_s); // full: confirmed later, from the readings
        m_amb->servidor.setReply("GET", unitsItem, jsonReply("{"));
        aguardar(m_model->atualizarUnitsLidas());
        QVERIFY(textosDe(m_amb->ui).contains(u"Falha ao carregar os dados."_s));

        m_model->lidas()->confirmarLidas();
        QTRY_COMPARE(pedidos(carregar), size_t(1));
        // Had the unreadable answer emptied the list of codes known from the server, U1 would
        // appear here as a new one.
        QCOMPARE(nlohmann::json::parse(m_amb->pedidos(carregar).at(0).body).at("codigobarraunits").dump(),
                 std::string(R"(["U2","U3"])"));
    }

    void aHoldOrTierChangeClearsTheSequence_data()
    {
        QTest::addColumn<bool>("porao");
        QTest::newRow("hold") << true;
        QTest::newRow("tier") << false;
    }

    void aHoldOrTierChangeClearsTheSequence()
    {
        QFETCH(bool, porao);
        criarModelo();
        escolherSequencia();
        m_model->setSelectedEquipamento(itv());
        // A mark and an ITV are set first, so that the checks below find something that had to be
        // cleared.
        m_model->lidas()->selecionarUnits(u"U1"_s);
        if (porao)
            m_model->setSelectedPorao(3);
        else
            m_model->setSelectedTier(4);
        QCOMPARE(m_model->itemSelecionado().id, qint64(0));
        QVERIFY(m_model->itensSequencia().isEmpty());
        QVERIFY(m_model->units().isEmpty());
        QVERIFY(m_model->unitsItemEmbarque().isEmpty());
        QVERIFY(m_model->lidas()->unitsSelecionadas().isEmpty());
        QVERIFY(!m_model->equipamentoSelecionado());
        QVERIFY(!m_model->itvDropdown()->escolhida());
        QCOMPARE(m_model->figuras()->textoLido(), QString());
        QCOMPARE(m_model->figuras()->textoCarga(), QString());
        // Choosing a hold also drops the tier, back to 0, while choosing a tier keeps the new
        // value, 4.
        QCOMPARE(m_model->tierSelecionado(), porao ? qint64(0) : qint64(4));
    }

    // Marks name readings of the sequence on screen; another sequence or another screen starts without any.
    void marksNeverOutliveTheirSequence()
    {
        criarModelo();
        escolherSequencia();
        m_model->lidas()->selecionarUnits(u"U1"_s);
        // The first half changes the sequence on the same model; the second replaces the model
        // while the shared state lives on, so marks must not be kept in that state.
        aguardar(m_model->setSelectedItemEmbarque(m_model->itensSequencia().at(1)));
        QVERIFY(m_model->lidas()->unitsSelecionadas().isEmpty());
        m_model->lidas()->selecionarUnits(u"U1"_s);
        criarModelo();
        QVERIFY(m_model->lidas()->unitsSelecionadas().isEmpty());
    }

    void aRemovalTakesTheMarkedCodesOut()
    {
        criarModelo();
        escolherSequencia();
        ler(u"U2"_s);
        QVERIFY(!m_model->mostrarRemover());
        m_model->lidas()->selecionarUnits(u"U1"_s);
        m_model->lidas()->selecionarUnits(u"U2"_s);
        QVERIFY(m_model->mostrarRemover());
        // The call returns at once and the removal goes on by itself, which is why the next check
        // has to wait. The counts checked after it rely on that wait.
        m_model->lidas()->removerLidas();
        QTRY_COMPARE(m_model->units(), QStringList{});
        QCOMPARE(m_model->figuras()->textoLido(), u"0"_s); // 2 - 2
        QCOMPARE(m_model->figuras()->textoSaldoSequencia(), u"3"_s); // 1 + 2
        QVERIFY(m_model->lidas()->unitsSelecionadas().isEmpty());
        // The codes travel in the order they were marked, in the body, and the user goes in the
        // query.
        QCOMPARE(m_amb->pedidos(remover).at(0).body, std::string(R"(["U1","U2"])"));
        QCOMPARE(m_amb->pedidos(remover).at(0).query(), std::string("usuario=operador"));
        QVERIFY(textosDe(m_amb->ui).contains(u"Leitura removida com sucesso"_s));
        // U1 left the server: read again, it is a new code to send.
        QVERIFY(m_model->unitsItemEmbarque().isEmpty());
    }

    void aRefusedRemovalKeepsCodesAndMarks()
    {
        // The refusal's plain text is what the clerk sees in the dialog. Codes and marks change
        // only after the server agrees, so the same removal can be tried again without marking
        // anew.
        m_amb->servidor.setReply("PUT", remover, textReply("Unit já embarcada", 400));
        criarModelo();
        escolherSequencia();
        m_model->lidas()->selecionarUnits(u"U1"_s);
        m_model->lidas()->removerLidas();
        QTRY_COMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Erro"_s);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Unit já embarcada"_s);
        QCOMPARE(m_model->units(), QStringList{u"U1"_s});
        QCOMPARE(m_model->lidas()->unitsSelecionadas(), QStringList{u"U1"_s});
    }

    void onlyItvsAreOffered()
    {
        m_amb->servidor.setReply("GET", equipamentos,
                                 jsonReply(R"([{"id":650,"descricao":"ITV 01","idtipoequipamento":1},)"
                                           R"({"id":651,"descricao":"Empilhadeira","idtipoequipamento":2},)"
                                           R"({"id":652,"descricao":"ITV 02","idtipoequipamento":1}])"));
        criarModelo();
        DropdownBusca *lista = m_model->itvDropdown();
        // The list fills after it is opened, hence the wait on the row count. Of the three pieces
        // of equipment, 651 has type 2 and is left out; the other two keep the server's order.
        lista->abrir();
        QTRY_COMPARE(lista->itens()->rowCount(), 2);
        QCOMPARE(lista->itens()->index(0).data(ItensDropdown::TituloRole).toString(), u"ITV 01"_s);
        QCOMPARE(lista->itens()->index(1).data(ItensDropdown::TituloRole).toString(), u"ITV 02"_s);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEmbarqueManualModel)
#include "tst_embarque_manual_model.moc"
