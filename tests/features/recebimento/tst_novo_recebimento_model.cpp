// Vehicle unit receiving against the fake back end with the recording UI port: what the form enables and
// shows by trip type, a trip type change that resets the header, answers for a vehicle the clerk has left,
// the read's wagon position and reading time, and the shared busy flag of the discharge buttons.
#include "caminhos_recebimento.h"
#include "novo_recebimento_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "veiculos_de_teste.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using caminhos::agendamentos;
using caminhos::coletar;
using caminhos::descarga;
using caminhos::lotePorId;
using caminhos::notaPorId;
using caminhos::preDescarga;
using caminhos::unitsDaNota;
using namespace std::chrono_literals;

namespace {

// The lookup made before a discharge can be closed: the end-of-discharge tests answer it with a
// record, or with a 404 when there is none.
const char *const descargaRecente = "/recebimentoread/api/Descarga/DescargaGetRecentByIdViagem";

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row, so every
// row starts with its own fake server, UI recorder and model. The exact request, toast and dialog
// counts below depend on that.
class TestNovoRecebimentoModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the model, which is built on its services: members are destroyed in reverse
    // order, so the model goes first even without cleanup().
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<NovoRecebimentoModel> m_model;

    // Returns the requests by value, so a body must be used within the same expression or copied,
    // as the discharge tests do, before the temporary vector is gone.
    [[nodiscard]] std::vector<fake::RecordedRequest> pedidos(std::string_view path) const
    {
        return m_amb->pedidos(path);
    }

    // The trip type and the vehicle chosen, its units loaded.
    void escolher(qint64 tipo, const Nfxml &nf, const QStringList &codigos = {u"SBX0000005"_s})
    {
        // The units reply is set before the vehicle is chosen, because the choice itself sends the
        // request. The trip type comes before the vehicle, since changing it clears the chosen
        // vehicle and its units. That clearing also makes the wait on the list size meaningful
        // when a test calls this twice with lists of equal length.
        m_amb->servidor.setReply("GET", unitsDaNota, jsonReply(unitsJson(codigos)));
        m_model->setSelectedTipoViagem(modal(tipo));
        m_model->escolherVeiculo(nf);
        QTRY_COMPARE(m_model->unitsDaNota().size(), codigos.size());
    }

private Q_SLOTS:
    // Sets the common ground: a unit read is accepted, no schedule exists, and the signed-in clerk
    // is the "usuario" expected in the request bodies. A test that needs another answer sets its
    // own reply for the path afterwards.
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->servidor.setReply("PUT", coletar, textReply("OK"));
        m_amb->servidor.setReply("GET", agendamentos, jsonReply("[]"));
        m_amb->entrar(u"Operador Sandbox"_s);
        m_model = std::make_unique<NovoRecebimentoModel>(m_amb->servicos());
    }

    void cleanup()
    {
        // The model must go before the environment whose services it was given.
        m_model.reset();
        m_amb.reset();
    }

    void whatTheFormEnablesAndShowsByTripType_data()
    {
        QTest::addColumn<qint64>("tipo");
        QTest::addColumn<QString>("predescarga"); // of the chosen vehicle; none chosen when empty
        QTest::addColumn<bool>("veiculo");
        QTest::addColumn<bool>("posicao");
        QTest::addColumn<bool>("descarga");
        QTest::addColumn<bool>("unit");
        QTest::addColumn<bool>("preDescargaVerde");

        // Trip type 0 stands for no choice. Types 1 and 2 are the rail and scheduled cases in the
        // rows that follow.
        QTest::newRow("no trip type") << qint64(0) << QString() << false << false << false << false << false;
        // Rail lets units be typed even before a vehicle is chosen, while the scheduled type keeps
        // the unit field locked until the chosen vehicle has a pre-discharge time.
        QTest::newRow("rail, no vehicle") << qint64(1) << QString() << true << true << false << true << false;
        QTest::newRow("scheduled, no vehicle") << qint64(2) << QString() << true << false << true << false << false;
        QTest::newRow("scheduled, before the pre-discharge")
            << qint64(2) << u""_s << true << false << true << false << true;
        QTest::newRow("scheduled, after the pre-discharge")
            << qint64(2) << u"2026-03-02T07:55:00"_s << true << false << true << true << false;
    }

    void whatTheFormEnablesAndShowsByTripType()
    {
        QFETCH(qint64, tipo);
        QFETCH(QString, predescarga);
        QFETCH(bool, veiculo);
        QFETCH(bool, posicao);
        QFETCH(bool, descarga);
        QFETCH(bool, unit);
        QFETCH(bool, preDescargaVerde);

        m_model->setSelectedTipoViagem(modal(tipo));
        // Null and empty differ here: a null text means that no vehicle is chosen, while any other
        // text chooses one and becomes its pre-discharge time.
        if (!predescarga.isNull()) {
            // The fetched bool veiculo hides the helper function of the same name, hence the
            // leading "::".
            Nfxml nf = ::veiculo(1, tipo);
            nf.predescarga = predescarga;
            m_model->escolherVeiculo(nf);
        }
        QCOMPARE(m_model->veiculoHabilitado(), veiculo);
        QCOMPARE(m_model->posicaoVisivel(), posicao);
        QCOMPARE(m_model->descargaVisivel(), descarga);
        QCOMPARE(m_model->unitHabilitada(), unit);
        QCOMPARE(m_model->preDescargaPronta(), preDescargaVerde);
        // The position is enabled by having a vehicle, whatever the trip type: in the scheduled
        // rows with a vehicle it is enabled although the field is not visible.
        QCOMPARE(m_model->posicaoHabilitada(), !predescarga.isNull());
    }

    void aTripTypeChangeResetsTheHeader()
    {
        // Only the pre-discharge and the start of discharge are set here. The gate-in time and the
        // balance of 2 expected below rest on what the veiculo helper fills in.
        Nfxml nf = veiculo(1, 2);
        nf.predescarga = u"2026-03-02T07:55:00"_s;
        nf.dtiniciodescarga = u"2026-03-02T08:30:00"_s;
        m_amb->servidor.setReply("GET", agendamentos,
                                 jsonReply(R"([{"id":4,"datahoraagenda":"2026-03-02T07:00:00"}])"));
        escolher(2, nf);
        // The schedule arrives in its own answer, which escolher does not wait for, so this
        // comparison has to retry. Without it the reset below could run before there was a
        // schedule to clear.
        QTRY_COMPARE(m_model->agendamentoController(), u"02/03/26 07:00:00"_s);
        QCOMPARE(m_model->preDescargaController(), u"02/03/26 07:55:00"_s);
        QCOMPARE(m_model->gateInController(), u"02/03/26 07:40:00"_s);
        QCOMPARE(m_model->saldoController(), u"2"_s);

        m_model->setSelectedTipoViagem(modal(1));
        for (const QString &texto :
             {m_model->nfeController(), m_model->gateInController(), m_model->produtoController(),
              m_model->preDescargaController(), m_model->leituraController(), m_model->agendamentoController(),
              m_model->inicioDescargaController(), m_model->fimDescargaController()})
            QCOMPARE(texto, QString());
        // The counters go back to "0" and not to an empty text like the other header fields.
        QCOMPARE(m_model->saldoController(), u"0"_s);
        QCOMPARE(m_model->recebidaController(), u"0"_s);
        QCOMPARE(m_model->nfSelecionada().id, qint64(0));
        QCOMPARE(m_model->agendamento().id, qint64(0));
        QVERIFY(m_model->unitsDaNota().isEmpty());
        // The empty vehicle and, now that the position list is on the form, no position.
        QVERIFY(m_model->veiculoDropdownKey()->escolhaVazia());
        QVERIFY(m_model->posicaoDropdownKey()->escolhaVazia());
        QCOMPARE(m_model->posicao(), qint64(0));
    }

    // The first vehicle's schedule and units come late, after the clerk chose the second one.
    void answersForAVehicleLeftAreDropped()
    {
        // The first vehicle's units take 150 ms and the second's come at once, so the answers
        // arrive in the reverse order of the choices. The invoice id in the query tells them
        // apart.
        m_amb->servidor.setHandler([](const fake::RecordedRequest &r) {
            if (r.path() == unitsDaNota)
                return r.query() == "idNFXML=1" ? jsonReply(unitsJson({u"DO-PRIMEIRO"_s}), 200, 150ms)
                                                : jsonReply(unitsJson({u"DO-SEGUNDO"_s}));
            return textReply("no route", 404);
        });
        m_amb->servidor.setReply("GET", agendamentos,
                                 jsonReply(R"([{"id":4,"datahoraagenda":"2026-03-02T07:00:00"}])", 200, 150ms));
        m_model->setSelectedTipoViagem(modal(2));
        m_model->escolherVeiculo(veiculo(1, 2));
        // The first schedule request must have reached the server before its reply is swapped.
        // Otherwise the first vehicle could be given the empty schedule too, and there would be no
        // late answer to drop.
        QTRY_COMPARE(pedidos(agendamentos).size(), size_t(1));
        m_amb->servidor.setReply("GET", agendamentos, jsonReply("[]"));
        m_model->escolherVeiculo(veiculo(2, 2));
        QTRY_COMPARE(pedidos(agendamentos).size(), size_t(2));
        QTRY_COMPARE(pedidos(unitsDaNota).size(), size_t(2));
        // Waits until nothing is in flight, so the delayed answers have had their chance to
        // overwrite the second vehicle's data before the comparisons.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(m_model->agendamentoController(), QString());
        QCOMPARE(m_model->agendamento().id, qint64(0));
        QCOMPARE(m_model->unitsDaNota().size(), 1);
        QCOMPARE(m_model->unitsDaNota().at(0).codigobarra, u"DO-SEGUNDO"_s);
    }

    // A rail read carries the chosen wagon position; the first accepted read starts the reading time.
    void aReadCarriesThePositionAndStartsTheReadingTime()
    {
        Nfxml nf = veiculo(9, 1);
        // What the server returns once the read is accepted: 3 units invoiced and 2 received,
        // which gives the balance of 3 - 2 = 1 checked below.
        m_amb->servidor.setReply("GET", notaPorId(9), jsonReply(lista(veiculo(9, 1, 3, 2).toJson())));
        // The lot comes back with 3 units while the clerk's copy, set below, has 2. Seeing 3
        // afterwards proves that the lot was read again.
        m_amb->servidor.setReply("GET", lotePorId, jsonReply(lista(lote(21, 10, 3).toJson())));
        escolher(1, nf, {u"SBX0000005"_s, u"SBX0000006"_s});
        QCOMPARE(m_model->posicao(), qint64(5)); // the wagon's own, shown in the position list
        QCOMPARE(m_model->posicaoDropdownKey()->tituloEscolhido(), u"5"_s);
        // The clerk picks another position from the list of 1 to 64.
        DropdownBusca *posicoes = m_model->posicaoDropdownKey();
        posicoes->abrir();
        // The list fills after it is opened, so the choice by index has to wait for its rows.
        QTRY_COMPARE(posicoes->itens()->rowCount(), int(NovoRecebimentoModel::ultimaPosicao));
        // Indexes start at 0 and positions at 1, so index 6 is position 7.
        posicoes->escolherIndice(6);
        QCOMPARE(m_model->posicao(), qint64(7));
        m_model->setLote(lote(21, 10, 2));
        QCOMPARE(m_model->leituraController(), QString());

        aguardar(m_model->onEnterUnit(u"SBX0000005"_s));

        QCOMPARE(pedidos(coletar).size(), size_t(1));
        // The whole body is compared as text, which fixes the field names and their order too.
        // "seqvagao" is the chosen 7, not the wagon's own 5.
        QCOMPARE(pedidos(coletar)[0].body,
                 std::string(R"({"idblocorecebimento":5,"idloterecebimento":21,"codigobarraunit":"SBX0000005",)"
                             R"("seqvagao":7,"idnfxml":9,"usuario":"Operador Sandbox"})"));
        QVERIFY(m_model->leituraIniciada());
        QCOMPARE(m_model->saldoController(), u"1"_s);
        QCOMPARE(m_model->lote().qtdunits, qint64(3));
        // The test cannot know the exact reading time, so it checks only that the text parses in
        // the form's format.
        const QDateTime leitura = QDateTime::fromString(m_model->leituraController(), u"dd/MM/yy HH:mm:ss"_s);
        QVERIFY2(leitura.isValid(), qPrintable(m_model->leituraController()));
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts.at(0).texto, u"Unit Coletada com sucesso"_s);
    }

    // A wagon position chosen under rail does not go out with a truck's read once the clerk switched to road.
    void aRoadReadAfterRailCarriesNoWagonPosition()
    {
        escolher(1, veiculo(9, 1));
        DropdownBusca *posicoes = m_model->posicaoDropdownKey();
        posicoes->abrir();
        QTRY_COMPARE(posicoes->itens()->rowCount(), int(NovoRecebimentoModel::ultimaPosicao));
        // Index 3 is position 4, the value that must not turn up in the truck's read.
        posicoes->escolherIndice(3);
        QCOMPARE(m_model->posicao(), qint64(4));

        // The truck needs a pre-discharge time, because the scheduled type does not enable the
        // unit field without one.
        Nfxml caminhao = veiculo(3, 2);
        caminhao.predescarga = u"2026-03-02T07:55:00"_s;
        m_amb->servidor.setReply("GET", notaPorId(3), jsonReply(lista(caminhao.toJson())));
        m_amb->servidor.setReply("GET", lotePorId, jsonReply(lista(lote(21, 10, 3).toJson())));
        escolher(2, caminhao);
        m_model->setLote(lote(21, 10, 2));
        aguardar(m_model->onEnterUnit(u"SBX0000005"_s));

        QCOMPARE(pedidos(coletar).size(), size_t(1));
        // The field is still sent, but as 0: the change of trip type inside escolher cleared the 4
        // chosen under rail.
        QCOMPARE(pedidos(coletar)[0].body,
                 std::string(R"({"idblocorecebimento":5,"idloterecebimento":21,"codigobarraunit":"SBX0000005",)"
                             R"("seqvagao":0,"idnfxml":3,"usuario":"Operador Sandbox"})"));
    }

    void startOfDischargeNeedsABalanceOfExactlyZero_data()
    {
        QTest::addColumn<qint64>("recebidas");
        QTest::addColumn<bool>("verde");
        // Each row's balance is the 3 invoiced units less those received: 3 - 2 = 1 here and 3 - 3
        // = 0 in the next row.
        QTest::newRow("balance 1") << qint64(2) << false;
        QTest::newRow("balance 0") << qint64(3) << true;
        // More received than invoiced: not "0", so not complete.
        QTest::newRow("balance -1") << qint64(4) << false;
    }

    void startOfDischargeNeedsABalanceOfExactlyZero()
    {
        QFETCH(qint64, recebidas);
        QFETCH(bool, verde);
        // The delay keeps the first start in flight while the second tap comes, so the tap meets a
        // busy model.
        m_amb->servidor.setReply("POST", descarga, textReply("OK", 200, 50ms));
        Nfxml nf = veiculo(3, 2, 3, recebidas);
        nf.predescarga = u"2026-03-02T07:55:00"_s;
        escolher(2, nf);
        QCOMPARE(m_model->inicioDescargaPronta(), verde);

        // Created after the vehicle is loaded, so it counts only the changes signalled from the
        // taps onwards. The check on it below holds for every row: a tap that sends nothing must
        // signal a change as well.
        QSignalSpy mudou(m_model.get(), &NovoRecebimentoModel::changed);
        m_model->confirmarInicioDescarga();
        m_model->confirmarInicioDescarga(); // a double tap
        QTRY_VERIFY(!m_model->processando());
        nadaAconteceEm(50ms); // a second start, had the double tap let one go, reaches the back end in this time

        const std::vector<fake::RecordedRequest> envios = pedidos(descarga);
        QCOMPARE(envios.size(), size_t(verde ? 1 : 0));
        QCOMPARE(m_model->inicioDescargaController().isEmpty(), !verde);
        QVERIFY(mudou.count() > 0);
        if (verde) {
            const std::string corpo = envios[0].body;
            // The start time lies between the two compared parts and varies from run to run, so
            // only the beginning and the end of the body are fixed.
            QVERIFY2(corpo.starts_with(R"([{"idviagem":73,"dtinicio":")"), corpo.c_str());
            QVERIFY2(corpo.ends_with(R"(","usuario":"Operador Sandbox","dtfim":null,"idequipamento":null}])"),
                     corpo.c_str());
            // Recording the start is what makes the end of discharge available.
            QVERIFY(m_model->fimDescargaPronta());
        }
    }

    // The three buttons share one busy flag: while one works, a tap on another does nothing.
    void theDischargeButtonsShareOneBusyFlag()
    {
        m_amb->servidor.setReply("PUT", preDescarga, textReply("OK", 200, 100ms));
        // Balance 0 but no pre-discharge yet, so the pre-discharge is the one thing the start
        // still lacks.
        Nfxml nf = veiculo(3, 2, 3, 3);
        escolher(2, nf);
        m_model->confirmarPreDescarga();
        // Checked before any event loop runs: the flag must be up when the call returns, or a
        // second tap could slip in.
        QVERIFY(m_model->processando());
        m_model->confirmarPreDescarga();
        m_model->confirmarInicioDescarga();
        QTRY_VERIFY(!m_model->processando());
        QCOMPARE(pedidos(preDescarga).size(), size_t(1));
        QCOMPARE(pedidos(descarga).size(), size_t(0));
        QVERIFY(!m_model->preDescargaController().isEmpty());
        QVERIFY(m_model->unitHabilitada());
        QVERIFY(m_model->inicioDescargaPronta()); // balance 0, pre-discharge now recorded
    }

    // A 400 answer must release the busy flag, sound the alert once and show the response body
    // after "Erro: ". The pre-discharge time stays empty, so the refused step is not shown as
    // done.
    void aRefusedButtonShowsTheServersText()
    {
        m_amb->servidor.setReply("PUT", preDescarga, textReply("Viagem encerrada", 400));
        escolher(2, veiculo(3, 2));
        m_model->confirmarPreDescarga();
        QTRY_VERIFY(!m_model->processando());
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Erro"_s);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Erro: Viagem encerrada"_s);
        QCOMPARE(m_model->preDescargaController(), QString());
    }

    void endOfDischargeWithoutARecordSendsNothing()
    {
        // The service answers no record with an error status: the lookup gives none.
        m_amb->servidor.setReply("GET", descargaRecente, textReply("Nenhuma descarga", 404));
        // Balance 0, a pre-discharge and a recorded start make the end button ready, so the
        // missing record is what stops the request.
        Nfxml nf = veiculo(3, 2, 3, 3);
        nf.predescarga = u"2026-03-02T07:55:00"_s;
        nf.dtiniciodescarga = u"2026-03-02T08:30:00"_s;
        escolher(2, nf);
        QVERIFY(m_model->fimDescargaPronta());

        m_model->confirmarFimDescarga();
        QTRY_VERIFY(!m_model->processando());
        // The lookup went out, but no update followed it, and the clerk sees neither a dialog nor
        // an end time.
        QCOMPARE(pedidos(descargaRecente).size(), size_t(1));
        QCOMPARE(pedidos(descarga).size(), size_t(0));
        QVERIFY(m_amb->ui.dialogos.isEmpty());
        QCOMPARE(m_model->fimDescargaController(), QString());
        // Not left busy: the next tap asks again.
        m_model->confirmarFimDescarga();
        QTRY_COMPARE(pedidos(descargaRecente).size(), size_t(2));
    }

    // Closing takes two requests: a GET finds the recent record of the trip, then a PUT sends it
    // back with the end time and the clerk's name added.
    void endOfDischargeClosesTheRecentRecord()
    {
        m_amb->servidor.setReply("GET", descargaRecente,
                                 jsonReply(R"({"id":51,"idviagem":73,"dtinicio":"2026-03-02T08:30:00"})"));
        m_amb->servidor.setReply("PUT", descarga, textReply("OK"));
        Nfxml nf = veiculo(3, 2, 3, 3);
        nf.predescarga = u"2026-03-02T07:55:00"_s;
        nf.dtiniciodescarga = u"2026-03-02T08:30:00"_s;
        escolher(2, nf);
        m_model->confirmarFimDescarga();
        QTRY_VERIFY(!m_model->fimDescargaController().isEmpty());
        const std::string corpo = pedidos(descarga).at(0).body;
        // The id 51 can only come from the looked-up record, since the vehicle set up here does
        // not carry it.
        QVERIFY2(corpo.starts_with(R"([{"id":51,"idviagem":73,"dtinicio":"2026-03-02T08:30:00","dtfim":")"),
                 corpo.c_str());
        QVERIFY2(corpo.ends_with(R"(","usuario":"Operador Sandbox"}])"), corpo.c_str());
        // Once the end is recorded the button is no longer ready, so the discharge is not offered
        // for closing again.
        QVERIFY(!m_model->fimDescargaPronta());
    }

    // Only the vehicles of the chosen trip type, inside the terminal, and never the one already chosen.
    void vehiclesOfferedFollowTheTripType_data()
    {
        QTest::addColumn<qint64>("tipo");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QStringList>("titulos");
        // A wagon's title joins its plate and its position, while a truck's is the plate alone.
        QTest::newRow("rail") << qint64(1) << u"/recebimentoread/api/Nfxml/GetNfxmlEmOperacaoPorPlacaFerro"_s
                              << QStringList{u"VGO12 Posição:4"_s};
        QTest::newRow("scheduled") << qint64(2) << u"/recebimentoread/api/Nfxml/GetNfxmlEmOperacaoPorPlaca"_s
                                   << QStringList{u"CAV12"_s};
    }

    void vehiclesOfferedFollowTheTripType()
    {
        QFETCH(qint64, tipo);
        QFETCH(QString, caminho);
        QFETCH(QStringList, titulos);
        // Each invoice tests one filter. Under rail, 1 is already chosen, 3 has no gate-in time
        // and 4 to 6 are of the other type, which leaves 2. Under the scheduled type, 1 to 3 are
        // of the other type, 5 has a gate-out time and 6 does not hold "cav1", which leaves 4.
        const std::string notas
            = R"([{"id":1,"idmodal":1,"placavagao":"VGO11","seqvagao":3,"dtentradaportaria":"2026-03-02T07:40:00"},)"
              R"({"id":2,"idmodal":1,"placavagao":"VGO12","seqvagao":4,"dtentradaportaria":"2026-03-02T07:40:00"},)"
              R"({"id":3,"idmodal":1,"placavagao":"VGO13","dtentradaportaria":""},)"
              R"({"id":4,"idmodal":2,"placacavalo":"CAV12","dtentradaportaria":"2026-03-02T07:40:00"},)"
              R"({"id":5,"idmodal":2,"placacavalo":"CAV13","dtentradaportaria":"2026-03-02T07:40:00",)"
              R"("dtsaidaportaria":"2026-03-02T09:00:00"},)"
              R"({"id":6,"idmodal":2,"placacavalo":"OUTRA1","dtentradaportaria":"2026-03-02T07:40:00"}])";
        m_amb->servidor.setReply("GET", caminho.toStdString(), jsonReply(notas));
        m_amb->servidor.setReply("GET", unitsDaNota, jsonReply("[]"));
        m_model->setSelectedTipoViagem(modal(tipo));
        // Invoice 1 would otherwise pass every filter of the rail row, so its absence there shows
        // that the chosen vehicle is left out.
        m_model->escolherVeiculo(Nfxml::fromJson(R"({"id":1,"idmodal":1})"));

        DropdownBusca *lista = m_model->veiculoDropdownKey();
        // The server matches the plate loosely; the list keeps only what holds the typed text.
        lista->setBusca(tipo == 1 ? u"vgo1"_s : u"cav1"_s);
        lista->abrir();
        // Waits for rows as well as for the end of loading, as a list that has not begun to load
        // is also not loading.
        QTRY_VERIFY(!lista->carregando() && lista->itens()->rowCount() > 0);
        QStringList vistas;
        for (int i = 0; i < lista->itens()->rowCount(); ++i)
            vistas << lista->itens()->index(i, 0).data(lista->itens()->roleNames().key("titulo")).toString();
        QCOMPARE(vistas, titulos);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestNovoRecebimentoModel)
#include "tst_novo_recebimento_model.moc"
