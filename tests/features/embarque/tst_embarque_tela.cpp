// What the sequence loading screen shows from its model: the form's fields by the user's rights, the
// sequence list's colours, and the readings dialog's buttons, rows and marks.
#include "components/controles/itens_dropdown.h"
#include "embarque_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace dromik::testing::embarque;
using namespace Qt::StringLiterals;

// Drives the loading model against a scripted server and a recording fake of the user interface,
// so what the screen would show is read from the model's own properties. A test scripts the
// replies it needs, builds the model, chooses a sequence and then acts; the fixture it inherits
// privately holds the server, the interface fake and the model they share. Replies that a step
// will fetch have to be scripted before that step. Results that arrive through the event loop are
// awaited with the QTRY macros, and what depends on them is compared afterwards. The data tables
// pair a server answer or a set of rights with the state expected from it.
class TestEmbarqueTela : public QObject, private CenarioEmbarquePorCaminhao
{
    Q_OBJECT

private:
    // The readings of sequence 1 (three units) as the server gives them.
    void lerDoServidor(const char *units)
    {
        // The reply is scripted before the refresh because the refresh awaited next is what reads
        // it; once this returns, the model holds these units and a test can check them without
        // waiting.
        m_amb->servidor.setReply("GET", unitsItem, jsonReply(units));
        aguardar(m_model->atualizarUnitsLidas());
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so a row scripts
    // its own replies and builds its own model after it.
    void init() { preparar(); }

    void cleanup() { encerrar(); }

    void theUsersRightsShapeTheForm_data()
    {
        QTest::addColumn<QStringList>("recursos");
        QTest::addColumn<bool>("placa");
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("no rights") << QStringList{} << false << u"Descrição"_s;
        QTest::newRow("plate") << QStringList{u"func-selecionar-placa-embarque"_s} << true << u"Descrição"_s;
        QTest::newRow("material") << QStringList{u"func-habilita-nome-material"_s} << false << u"Material"_s;
    }

    void theUsersRightsShapeTheForm()
    {
        QFETCH(QStringList, recursos);
        QFETCH(bool, placa);
        QFETCH(QString, rotulo);
        // The session with the row's rights is opened before the model is built, so the model
        // finds those rights from its first moment.
        abrirSessao(recursos);
        criarModelo();
        QCOMPARE(m_model->exigePlaca(), placa);
        QCOMPARE(m_model->rotuloDescricao(), rotulo);
        // The plate field shows the model's plate only where it is shown at all.
        QCOMPARE(m_model->placaDropdown()->temEscolha(), placa);
    }

    void theSequenceListTellsEachItemsKindAndState_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("carregada");
        QTest::newRow("normal") << QByteArray(R"({"id":9,"invertida":"N","qttipo":"3 BOB"})") << u"Normal - 3 BOB"_s
                                << false;
        QTest::newRow("inverted") << QByteArray(R"({"id":9,"invertida":"S","qttipo":"3 BOB"})")
                                  << u"Invertida - 3 BOB"_s << false;
        // Only this row carries "estado", and only it expects the highlight: an item without that
        // field counts as not loaded. Being inverted has no say in it, as the row above shows with
        // the same title.
        QTest::newRow("loaded") << QByteArray(R"({"id":9,"invertida":"S","qttipo":"3 BOB","estado":true})")
                                << u"Invertida - 3 BOB"_s << true;
    }

    void theSequenceListTellsEachItemsKindAndState()
    {
        QFETCH(QByteArray, item);
        QFETCH(QString, titulo);
        QFETCH(bool, carregada);
        // The row holds a single object, while the endpoint answers with a list, hence the
        // brackets around it.
        m_amb->servidor.setReply("GET", itens, jsonReply("[" + item.toStdString() + "]"));
        criarModelo();
        m_model->setSelectedEmbarque(operacao());
        m_model->setSelectedPorao(1);
        m_model->setSelectedTier(2);
        aguardar(m_model->getItensEmbarque());
        DropdownBusca *lista = m_model->sequenciaDropdown();
        lista->abrir();
        // The rows are awaited before index(0) is taken, since an index into a list that is still
        // empty would be invalid and give empty data.
        QTRY_COMPARE(lista->itens()->rowCount(), 1);
        const QModelIndex linha = lista->itens()->index(0);
        QCOMPARE(linha.data(ItensDropdown::TituloRole).toString(), titulo);
        QCOMPARE(linha.data(ItensDropdown::DestacadaRole).toBool(), carregada);
    }

    void theModelsChoiceShowsInTheFields()
    {
        criarModelo();
        // Before any sequence: "no item selected".
        QVERIFY(m_model->sequenciaDropdown()->escolhaVazia());
        // This choice puts the model on hold 1, tier 2 and sequence 1, whose item is 9001; the
        // fields below are filled from the model, with no dropdown touched.
        escolherSequencia();
        QCOMPARE(m_model->poraoDropdown()->tituloEscolhido(), u"1"_s);
        QCOMPARE(m_model->tierDropdown()->tituloEscolhido(), u"2"_s);
        QCOMPARE(m_model->sequenciaDropdown()->subtituloEscolhido(), u"Sequência 1 - IDItem 9001"_s);
        // A reset empties the fields the model fills; the operation keeps the clerk's own choice.
        m_model->resetCampos();
        QCOMPARE(m_model->poraoDropdown()->tituloEscolhido(), QString());
        QCOMPARE(m_model->tierDropdown()->tituloEscolhido(), QString());
        QVERIFY(m_model->sequenciaDropdown()->escolhaVazia());
    }

    // Sequence 1 has three units, and confirming needs exactly that many: one read is too few,
    // three match, four are too many. Removing is offered as soon as anything is read, even with a
    // surplus, so that the clerk can get back to three.
    void theReadingsDialogOffersWhatTheSequenceAllows_data()
    {
        QTest::addColumn<QByteArray>("units");
        QTest::addColumn<bool>("confirmar");
        QTest::addColumn<bool>("remover");
        QTest::addColumn<bool>("u1Marcavel");
        // U1 may be marked here although it has not been read: what bars a code is being known as
        // loaded, not being absent from the list.
        QTest::newRow("nothing read") << QByteArray("[]") << false << false << true;
        QTest::newRow("one of three") << QByteArray(R"([{"codigobarra":"U1","leu":"operador"}])") << false << true
                                      << true;
        QTest::newRow("three of three") << QByteArray(R"([{"codigobarra":"U1","leu":"operador"},)"
                                                      R"({"codigobarra":"U2","leu":"operador"},)"
                                                      R"({"codigobarra":"U3","leu":"operador"}])")
                                        << true << true << true;
        QTest::newRow("four of three") << QByteArray(R"([{"codigobarra":"U1"},{"codigobarra":"U2"},)"
                                                     R"({"codigobarra":"U3"},{"codigobarra":"U4"}])")
                                       << false << true << true;
        // The loaded U1 still counts towards the three, so confirming stays possible, but it can't
        // be marked for removal.
        QTest::newRow("a loaded unit") << QByteArray(R"([{"codigobarra":"U1","status":"EMBARCADA"},)"
                                                     R"({"codigobarra":"U2"},{"codigobarra":"U3"}])")
                                       << true << true << false;
    }

    void theReadingsDialogOffersWhatTheSequenceAllows()
    {
        QFETCH(QByteArray, units);
        QFETCH(bool, confirmar);
        QFETCH(bool, remover);
        QFETCH(bool, u1Marcavel);
        criarModelo();
        QVERIFY(!m_model->lidas()->podeConfirmarLidas()); // no sequence chosen, nothing to confirm
        escolherSequencia();
        lerDoServidor(units.constData());
        QCOMPARE(m_model->lidas()->podeConfirmarLidas(), confirmar);
        QCOMPARE(m_model->mostrarRemover(), remover);
        QCOMPARE(m_model->podeMarcar(u"U1"_s), u1Marcavel);
    }

    // A press does two separate things: it copies the code in any case, and it toggles the mark
    // only if the unit may be marked. U1 is loaded, so it reaches the clipboard but not the
    // selection; a second press on U2 takes its mark off again.
    void aLongPressCopiesAndMarksOnlyWhatMayBeRemoved()
    {
        criarModelo();
        escolherSequencia();
        lerDoServidor(R"([{"codigobarra":"U1","status":"EMBARCADA"},{"codigobarra":"U2","leu":"operador"}])");
        m_model->pressionarUnit(u"U1"_s);
        m_model->pressionarUnit(u"U2"_s);
        QTRY_COMPARE(m_amb->ui.areaDeTransferencia, (QStringList{u"U1"_s, u"U2"_s}));
        QCOMPARE(m_model->lidas()->unitsSelecionadas(), QStringList{u"U2"_s});
        m_model->pressionarUnit(u"U2"_s);
        QVERIFY(m_model->lidas()->unitsSelecionadas().isEmpty());
    }

    // No readings are scripted here, so the U1 expected at the end comes from the replies the
    // fixture has set up.
    void closingTheReadingsDialogEmptiesTheMarks()
    {
        criarModelo();
        escolherSequencia();
        m_model->pressionarUnit(u"U1"_s);
        QCOMPARE(m_model->lidas()->unitsSelecionadas(), QStringList{u"U1"_s});
        // The fake dialog closes as soon as it opens, as a tap outside would.
        m_model->lidas()->abrirUnitsLidas();
        // The dialog's opening is awaited first, so that the marks are then checked after it was
        // really shown; they are awaited in turn because clearing them follows the closing.
        QTRY_COMPARE(m_amb->ui.propriedadesDialogo.size(), 1);
        QTRY_VERIFY(m_model->lidas()->unitsSelecionadas().isEmpty());
        QCOMPARE(m_model->unitsLidas(), QStringList{u"U1"_s}); // listed afresh before it opened
    }

    void aConfirmationFromTheReadingsMarksTheSequenceLoaded()
    {
        criarModelo();
        escolherSequencia();
        lerDoServidor(R"([{"codigobarra":"U1","leu":"operador"},{"codigobarra":"U2","leu":"operador"},)"
                      R"({"codigobarra":"U3","leu":"operador"}])");
        m_model->lidas()->confirmarLidas();
        // The selected item and its entry in the sequence list both have to turn loaded, or the
        // form and the dropdown would disagree. With all three units still read, it is the loaded
        // state that now withdraws the confirmation.
        QTRY_VERIFY(m_model->itemSelecionado().estado);
        QVERIFY(m_model->itensSequencia().at(0).estado);
        QVERIFY(!m_model->lidas()->podeConfirmarLidas());
        QCOMPARE(toastsDe(m_amb->ui).contains(u"Carregamento Confirmado com sucesso"_s), true);
    }

    void aRefusalInTheReadingsIsShownWithoutResettingTheForm_data()
    {
        QTest::addColumn<QByteArray>("doPlanejador");
        QTest::addColumn<QByteArray>("limpeza");
        QTest::addColumn<bool>("remover");
        QTest::addColumn<QString>("texto");
        // The empty planner list is what makes the confirmation fail here; the "OK" for the
        // removal goes unused, as this row never removes anything.
        QTest::newRow("confirm, sequence gone")
            << QByteArray("[]") << QByteArray("OK") << false
            << u"Sequência desativada no planejador, atualize sua lista de sequências"_s;
        // The removal's answer is plain text: "OK" means done, and other text, as here, is shown
        // to the clerk word for word.
        QTest::newRow("remove refused") << QByteArray("[]") << QByteArray("Unit já embarcada") << true
                                        << u"Unit já embarcada"_s;
    }

    void aRefusalInTheReadingsIsShownWithoutResettingTheForm()
    {
        QFETCH(QByteArray, doPlanejador);
        QFETCH(QByteArray, limpeza);
        QFETCH(bool, remover);
        QFETCH(QString, texto);
        m_amb->servidor.setReply("GET", planejador, jsonReply(doPlanejador.toStdString()));
        m_amb->servidor.setReply("PUT", limparLeitura, textReply(limpeza.toStdString()));
        criarModelo();
        escolherSequencia();
        // Three readings make the sequence complete, so the confirming row is not stopped by the
        // count and gets as far as the planner's answer.
        lerDoServidor(R"([{"codigobarra":"U1","leu":"operador"},{"codigobarra":"U2","leu":"operador"},)"
                      R"({"codigobarra":"U3","leu":"operador"}])");
        if (remover) {
            // The removal works on the marked codes, so U2 has to be selected first.
            m_model->lidas()->selecionarUnits(u"U2"_s);
            m_model->lidas()->removerLidas();
        } else {
            m_model->lidas()->confirmarLidas();
        }
        QTRY_COMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Erro"_s);
        QVERIFY(m_amb->ui.dialogos.at(0).caixa);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, texto);
        QCOMPARE(m_amb->ui.sons.size(), 1);
        // The refusal leaves the form as it was: item 501 is still chosen and all three readings
        // remain, U2 included, so the clerk can try again.
        QCOMPARE(m_model->itemSelecionado().id, qint64(501));
        QCOMPARE(m_model->unitsLidas().size(), 3);
    }

    void aRemovalTakesTheMarkedCodesOutOfTheCount()
    {
        m_amb->servidor.setReply("PUT", limparLeitura, textReply("OK"));
        criarModelo();
        escolherSequencia();
        lerDoServidor(R"([{"codigobarra":"U1","leu":"operador"},{"codigobarra":"U2","leu":"operador"}])");
        m_model->lidas()->selecionarUnits(u"U2"_s);
        m_model->lidas()->removerLidas();
        QTRY_COMPARE(m_model->unitsLidas(), QStringList{u"U1"_s});
        // The code must leave the model's full set of units as well as the list of readings, or it
        // would still be treated as read.
        QVERIFY(!m_model->units().contains(u"U2"_s));
        QVERIFY(m_model->lidas()->unitsSelecionadas().isEmpty());
        // Two were read and one is taken out, which leaves 1; the sequence's balance is then 3 - 1
        // = 2.
        QCOMPARE(m_model->figuras()->textoLido(), u"1"_s);
        QCOMPARE(m_model->figuras()->textoSaldoSequencia(), u"2"_s);
        // Only the marked code travels, as a JSON array; sending U1 too would wipe a reading the
        // clerk meant to keep.
        QCOMPARE(m_amb->pedidos(limparLeitura).at(0).body, std::string(R"(["U2"])"));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so the moc output has to be included below
// for its meta-object code to be compiled in.
DROMIK_TEST_GUILESS_MAIN(TestEmbarqueTela)
#include "tst_embarque_tela.moc"
