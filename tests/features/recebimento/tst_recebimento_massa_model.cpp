// Whole-invoice receiving against the fake back end with the recording UI port: when "PROCESSAR" sends the
// invoice and when it refuses without a request, one request per double tap, what an accepted and a refused
// invoice leave on the form, and the start of discharge keyed on the reading time.
#include "caminhos_recebimento.h"
#include "recebimento_massa_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "veiculos_de_teste.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using caminhos::agendamentos;
using caminhos::descarga;
using caminhos::lotePorId;
using caminhos::notaPorId;
using caminhos::preDescarga;
using caminhos::unitsDaNota;
using namespace std::chrono_literals;

namespace {

const char *const massa = "/recebimentocrud/api/DromikRecebimento/ColetarUnitsByNotaEmMassa";

const QString semEspaco = u"Saldo da NF atingido ou Lote sem Espaço"_s;

} // namespace

class TestRecebimentoMassaModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<RecebimentoMassaModel> m_model;

    [[nodiscard]] std::vector<fake::RecordedRequest> pedidos(std::string_view path) const
    {
        return m_amb->pedidos(path);
    }

    // The trip type and the vehicle chosen, its units loaded.
    void escolher(qint64 tipo, const Nfxml &nf)
    {
        m_amb->servidor.setReply("GET", unitsDaNota, jsonReply(unitsJson({u"SBX0000005"_s, u"SBX0000006"_s})));
        m_model->setSelectedTipoViagem(modal(tipo));
        m_model->escolherVeiculo(nf);
        QTRY_COMPARE(m_model->unitsDaNota().size(), 2);
    }

    // A rail wagon (no pre-discharge needed) with two units to receive, and a lot.
    void prontoParaProcessar(const Lote &l)
    {
        escolher(1, veiculo(9, 1, 3, 1));
        m_model->setLote(l);
        QVERIFY(m_model->processarPronto());
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->servidor.setReply("GET", agendamentos, jsonReply("[]"));
        m_amb->servidor.setReply("PUT", massa, textReply("OK"));
        m_amb->servidor.setReply("GET", notaPorId(9), jsonReply(lista(veiculo(9, 1, 3, 3).toJson())));
        m_amb->servidor.setReply("GET", lotePorId, jsonReply(lista(lote(21, 10, 4).toJson())));
        m_amb->entrar(u"Operador Sandbox"_s);
        m_model = std::make_unique<RecebimentoMassaModel>(m_amb->servicos());
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // Refusals decided on the client: none sends the invoice.
    void refusesWithoutARequest_data()
    {
        QTest::addColumn<qint64>("tipo");
        QTest::addColumn<QString>("predescarga");
        QTest::addColumn<qint64>("posicoesLivres"); // -1: no lot chosen
        QTest::addColumn<QString>("dialogo"); // empty: nothing shown
        QTest::addColumn<bool>("verde");

        QTest::newRow("a full lot") << qint64(1) << QString() << qint64(0) << semEspaco << true;
        QTest::newRow("no lot") << qint64(1) << QString() << qint64(-1) << semEspaco << true;
        QTest::newRow("scheduled trip without pre-discharge") << qint64(2) << u""_s << qint64(5) << QString() << false;
    }

    void refusesWithoutARequest()
    {
        QFETCH(qint64, tipo);
        QFETCH(QString, predescarga);
        QFETCH(qint64, posicoesLivres);
        QFETCH(QString, dialogo);
        QFETCH(bool, verde);

        Nfxml nf = veiculo(9, tipo, 3, 1);
        nf.predescarga = predescarga;
        escolher(tipo, nf);
        if (posicoesLivres >= 0)
            m_model->setLote(lote(21, 10, 10 - posicoesLivres));
        // The lot's room plays no part in the colour.
        QCOMPARE(m_model->processarPronto(), verde);

        m_model->processar();
        QTRY_VERIFY(!m_model->processando());
        QCOMPARE(pedidos(massa).size(), size_t(0));
        QVERIFY(!m_model->processando());
        QVERIFY(!m_model->leituraIniciada());
        if (dialogo.isEmpty()) {
            QVERIFY(m_amb->ui.dialogos.isEmpty());
            QVERIFY(m_amb->ui.sons.isEmpty());
        } else {
            QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
            QCOMPARE(m_amb->ui.dialogos.size(), 1);
            QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Falha ao Coletar Nota"_s);
            QCOMPARE(m_amb->ui.dialogos.at(0).texto, dialogo);
        }
    }

    // A double tap sends one request, which carries the wagon position; the accepted invoice reloads the
    // balance and the lot, starts the reading time and keeps the lot locked.
    void anAcceptedInvoiceIsSentOnceAndReloaded()
    {
        m_amb->servidor.setReply("PUT", massa, textReply("OK", 200, 100ms));
        prontoParaProcessar(lote(21, 10, 2));
        DropdownBusca *posicoes = m_model->posicaoDropdownKey();
        posicoes->abrir();
        QTRY_COMPARE(posicoes->itens()->rowCount(), int(RecebimentoMassaModel::ultimaPosicao));
        posicoes->escolherIndice(6);
        QCOMPARE(m_model->posicao(), qint64(7));

        m_model->processar();
        m_model->processar();
        QVERIFY(m_model->processando());
        QTRY_VERIFY(!m_model->processando());

        const std::vector<fake::RecordedRequest> envios = pedidos(massa);
        QCOMPARE(envios.size(), size_t(1));
        const nlohmann::ordered_json corpo = nlohmann::ordered_json::parse(envios[0].body);
        QCOMPARE(corpo.dump(),
                 nlohmann::ordered_json::parse(R"({"idblocorecebimento":5,"idloterecebimento":21,
            "idnfxml":9,"seqvagao":7,"usuario":"Operador Sandbox"})")
                     .dump());
        QCOMPARE(m_model->saldoController(), u"0"_s);
        QCOMPARE(m_model->recebidaController(), u"3"_s);
        QCOMPARE(m_model->lote().qtdunits, qint64(4));
        QVERIFY(m_model->leituraIniciada());
        QVERIFY(!m_model->processando());
        QVERIFY(!m_model->leituraController().isEmpty());
        QVERIFY(!m_model->processarPronto()); // the server reports the invoice complete
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts.at(0).texto, u"Nota Coletada com sucesso"_s);
        QVERIFY(m_amb->ui.dialogos.isEmpty());
    }

    // A refused invoice: its dialog is waited for, then the lot list unlocks; nothing else changes.
    // A wagon position chosen under rail does not go out with a truck's invoice once the clerk switched to road.
    void aRoadInvoiceAfterRailCarriesNoWagonPosition()
    {
        escolher(1, veiculo(9, 1, 3, 1));
        DropdownBusca *posicoes = m_model->posicaoDropdownKey();
        posicoes->abrir();
        QTRY_COMPARE(posicoes->itens()->rowCount(), int(RecebimentoMassaModel::ultimaPosicao));
        posicoes->escolherIndice(5);
        QCOMPARE(m_model->posicao(), qint64(6));

        Nfxml caminhao = veiculo(4, 2, 3, 1);
        caminhao.predescarga = u"2026-03-02T07:55:00"_s;
        m_amb->servidor.setReply("GET", notaPorId(4), jsonReply(lista(veiculo(4, 2, 3, 3).toJson())));
        escolher(2, caminhao);
        m_model->setLote(lote(21, 10, 2));
        m_model->processar();
        QTRY_COMPARE(pedidos(massa).size(), size_t(1));
        QTRY_VERIFY(!m_model->processando());

        QCOMPARE(nlohmann::ordered_json::parse(pedidos(massa)[0].body).dump(),
                 nlohmann::ordered_json::parse(R"({"idblocorecebimento":5,"idloterecebimento":21,
            "idnfxml":4,"seqvagao":0,"usuario":"Operador Sandbox"})")
                     .dump());
    }

    void aRefusedInvoiceUnlocksTheLotOnceSeen()
    {
        m_amb->servidor.setReply("PUT", massa, textReply("Lote bloqueado", 400));
        prontoParaProcessar(lote(21, 10, 2));
        m_amb->ui.segurarDialogos = true;

        m_model->processar();
        QTRY_COMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Falha ao Coletar Nota"_s);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Falha ao coletar nota: Lote bloqueado"_s);
        QVERIFY(m_model->leituraIniciada());
        QVERIFY(m_model->processando());

        m_amb->ui.responder(true);
        QTRY_VERIFY(!m_model->processando());
        QVERIFY(!m_model->leituraIniciada());
        QVERIFY(!m_model->processando());
        QCOMPARE(m_model->saldoController(), u"2"_s);
        QCOMPARE(m_model->leituraController(), QString());
        QCOMPARE(pedidos(notaPorId(9)).size(), size_t(0));
    }

    // The start of discharge waits for the reading time, whatever the balance.
    void startOfDischargeFollowsTheReadingTime_data()
    {
        QTest::addColumn<QString>("leitura"); // the first unit's discharge time
        QTest::addColumn<qint64>("recebidas"); // of 3
        QTest::addColumn<bool>("verde");

        QTest::newRow("no reading, balance 0") << u""_s << qint64(3) << false;
        QTest::newRow("a reading, balance 2") << u"2026-03-02T08:00:00"_s << qint64(1) << true;
    }

    void startOfDischargeFollowsTheReadingTime()
    {
        QFETCH(QString, leitura);
        QFETCH(qint64, recebidas);
        QFETCH(bool, verde);

        m_amb->servidor.setReply("POST", descarga, textReply("OK"));
        m_amb->servidor.setReply("GET", unitsDaNota, jsonReply(unitsJson({u"SBX0000005"_s}, leitura)));
        Nfxml nf = veiculo(9, 2, 3, recebidas);
        nf.predescarga = u"2026-03-02T07:55:00"_s;
        m_model->setSelectedTipoViagem(modal(2));
        m_model->escolherVeiculo(nf);
        QTRY_COMPARE(m_model->unitsDaNota().size(), 1);
        QCOMPARE(m_model->leituraController().isEmpty(), leitura.isEmpty());
        QCOMPARE(m_model->inicioDescargaPronta(), verde);

        m_model->confirmarInicioDescarga();
        QTRY_VERIFY(!m_model->processando());
        QCOMPARE(pedidos(descarga).size(), size_t(verde ? 1 : 0));
        QCOMPARE(m_model->inicioDescargaController().isEmpty(), !verde);
    }

    void aRefusedDischargeButtonNamesTheReceipt()
    {
        m_amb->servidor.setReply("PUT", preDescarga, textReply("Viagem encerrada", 400));
        escolher(2, veiculo(9, 2));
        m_model->confirmarPreDescarga();
        QTRY_VERIFY(!m_model->processando());
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Erro"_s);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Erro no recebimento: Viagem encerrada"_s);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestRecebimentoMassaModel)
#include "tst_recebimento_massa_model.moc"
