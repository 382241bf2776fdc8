// The road and rail gate model against the fake back end with the recording UI port and a fixed clock: the
// modal and trip lists, the readiness of both buttons by modal, the way each tap takes, what a modal, trip and
// vehicle pick leave behind, a failed passage lookup, and the pickers while a gate write waits.
#include "components/controles/descricao_padrao.h"
#include "novo_gate_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const modais = "/cadastroread/api/Modal";
const char *const viagensFerro = "/recebimentoread/api/Viagem/ViagemGetByModalNaoPossuiDataFinalsemNF";
const char *const viagensRodo = "/recebimentoread/api/Viagem/ViagemGetComAgendamentoRodo";
const char *const agendamentos = "/agendamento/api/AgendamentoVeiculo/agendamentoVeiculoGetByParams";
const char *const passagens = "/agendamento/api/EntradaSaida/entradaSaidaGetByTicket";
const char *const novaPassagem = "/agendamento/api/EntradaSaida/entradaSaidaAdd";
const char *const passagemAtualizada = "/agendamento/api/EntradaSaida/entradaSaidaUpd";
const char *const entradaNaNota = "/recebimentocrud/api/Nfxml/RegistrarDataEntradaPortariaNfxml";
const char *const saidaNaNota = "/recebimentocrud/api/Nfxml/RegistrarDataSaidaPortariaNfxml";

// 2026-03-02 07:45:10.250 local.
IsoDateTime instante()
{
    return IsoDateTime(QDate(2026, 3, 2), ((7 * 60 + 45) * 60 + 10) * 1000000LL + 250000, false);
}

Nfxml nota(qint64 id, qint64 idmodal, qint64 quantidade = 2, qint64 recebidas = 2)
{
    Nfxml nf;
    nf.id = id;
    nf.numserie = u"0001-"_s + QString::number(id);
    nf.danfe = u"3526"_s + QString::number(id);
    nf.idmodal = idmodal;
    nf.idviagem = 77;
    if (idmodal == 1)
        nf.placavagao = u"VAG0001"_s;
    else
        nf.placacavalo = u"ABC1D23"_s;
    nf.quantidadeunit = quantidade;
    nf.quantidadeunitrecebida = recebidas;
    return nf;
}

ModalModel modal(qint64 id, const QString &descricao)
{
    ModalModel m;
    m.id = id;
    m.descricao = descricao;
    return m;
}

// The schedule lookup's answer: none, or one schedule of that id booked for 07:30 on the 2nd.
std::string agendamentosDe(qint64 id)
{
    nlohmann::json lista = nlohmann::json::array();
    if (id != 0)
        lista.push_back({{"id", id}, {"datahoraagenda", "2026-03-02T07:30:00"}});
    return lista.dump();
}

std::string idsDe(std::initializer_list<qint64> ids)
{
    nlohmann::json lista = nlohmann::json::array();
    for (const qint64 id : ids)
        lista.push_back({{"id", id}, {"numviagem", "V-" + std::to_string(id)}});
    return lista.dump();
}

} // namespace

class TestNovoGateModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<NovoGateModel> m_model;

    // The back end's answers for a vehicle: its schedule (0: none) and the schedule's gate record ("" none).
    void responder(qint64 idAgendamento, const std::string &passagem = {})
    {
        m_amb->servidor.setReply("GET", agendamentos, jsonReply(agendamentosDe(idAgendamento)));
        m_amb->servidor.setReply("GET", passagens, jsonReply("[" + passagem + "]"));
    }

    // The modal and trip picked as the clerk does, then the vehicle.
    void escolher(const Nfxml &nf)
    {
        escolherModal(modal(nf.idmodal, u"M"_s));
        Viagem viagem;
        viagem.id = 77;
        viagem.idmodal = nf.idmodal;
        EntradaDropdown entrada = descrever(viagem);
        entrada.valor = viagem;
        m_model->viagemDropdown()->escolher(entrada);
        aguardar(m_model->changeVeiculo(nf));
        QCOMPARE(m_amb->ui.carregandoAbertos, 0);
    }

    void escolherModal(const ModalModel &m)
    {
        EntradaDropdown entrada = descrever(m);
        entrada.valor = m;
        m_model->tipoViagemDropdown()->escolher(entrada);
    }

    [[nodiscard]] QString ultimo() const
    {
        const fake::RecordedRequest r = *m_amb->servidor.lastRequest();
        return QString::fromStdString(r.method + " " + r.path() + " " + r.body);
    }

    [[nodiscard]] QStringList mensagens() const { return m_amb->ui.dialogosComTitulo(); }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Ana Souza"_s);
        m_model = std::make_unique<NovoGateModel>(m_amb->servicos());
        m_model->setRelogio([] { return instante(); });
        for (const char *caminho : {novaPassagem, passagemAtualizada, entradaNaNota, saidaNaNota})
            m_amb->servidor.setReply(caminho == novaPassagem ? "POST" : "PUT", caminho, textReply("OK"));
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // Only the modal written exactly "MARITIMO" goes; the rest keep the server's order.
    void theModalListDropsOnlyTheExactSeaModal()
    {
        m_amb->servidor.setReply("GET", modais,
                                 jsonReply(R"([{"id":3,"descricao":"MARITIMO"},{"id":2,"descricao":"RODOVIARIO"},)"
                                           R"({"id":4,"descricao":"Maritimo"},{"id":1,"descricao":"FERROVIARIO"},)"
                                           R"({"id":5,"descricao":"MARITIMO "}])"));
        QList<qint64> ids;
        for (const ModalModel &m : aguardar(m_model->listaTiposViagem()))
            ids << m.id;
        QCOMPARE(ids, (QList<qint64>{2, 4, 1, 5}));
    }

    // Rail lists the open rail trips, any other modal the road trips with schedules, in the server's order.
    void theTripLookupGoesByModal_data()
    {
        QTest::addColumn<qint64>("idmodal");
        QTest::addColumn<QString>("pedido");

        QTest::newRow("rail") << qint64(
            1) << uR"(GET /recebimentoread/api/Viagem/ViagemGetByModalNaoPossuiDataFinalsemNF?idmodal=1 )"_s;
        QTest::newRow("road") << qint64(2) << u"GET /recebimentoread/api/Viagem/ViagemGetComAgendamentoRodo "_s;
        QTest::newRow("another modal") << qint64(4)
                                       << u"GET /recebimentoread/api/Viagem/ViagemGetComAgendamentoRodo "_s;
    }

    void theTripLookupGoesByModal()
    {
        QFETCH(qint64, idmodal);
        QFETCH(QString, pedido);

        m_amb->servidor.setReply("GET", viagensFerro, jsonReply(idsDe({3, 9, 5})));
        m_amb->servidor.setReply("GET", viagensRodo, jsonReply(idsDe({3, 9, 5})));
        escolherModal(modal(idmodal, u"M"_s));
        QCOMPARE(m_model->isFerro(), idmodal == 1);
        QList<qint64> ids;
        for (const Viagem &v : aguardar(m_model->listaViagens()))
            ids << v.id;
        QCOMPARE(ids, (QList<qint64>{3, 9, 5}));
        const fake::RecordedRequest r = *m_amb->servidor.lastRequest();
        QCOMPARE(QString::fromStdString(r.method + " " + r.target + " "), pedido);
    }

    // GATE IN: rail always, road only with a schedule, no other modal; GATE OUT once in, not out, all received.
    void readinessByModal_data()
    {
        QTest::addColumn<qint64>("idmodal");
        QTest::addColumn<qint64>("idAgendamento");
        QTest::addColumn<QString>("passagem");
        QTest::addColumn<qint64>("recebidas"); // of 2
        QTest::addColumn<QString>("agenda");
        QTest::addColumn<bool>("gateIn");
        QTest::addColumn<bool>("gateOut");

        const QString dentro = uR"({"id":31,"idagendamento":7,"horaentrada":"2026-03-02T07:41:00.5"})"_s;
        QTest::newRow("rail") << qint64(1) << qint64(0) << QString() << qint64(2) << QString() << true << false;
        QTest::newRow("road, scheduled") << qint64(2) << qint64(7) << QString() << qint64(2) << u"02/03/26 07:30:00"_s
                                         << true << false;
        QTest::newRow("road, no schedule")
            << qint64(2) << qint64(0) << QString() << qint64(2) << QString() << false << false;
        QTest::newRow("modal 3, scheduled")
            << qint64(3) << qint64(7) << QString() << qint64(2) << u"02/03/26 07:30:00"_s << false << false;
        QTest::newRow("road, in") << qint64(2) << qint64(7) << dentro << qint64(2) << u"02/03/26 07:30:00"_s << false
                                  << true;
        QTest::newRow("road, in, not all received")
            << qint64(2) << qint64(7) << dentro << qint64(1) << u"02/03/26 07:30:00"_s << false << false;
    }

    void readinessByModal()
    {
        QFETCH(qint64, idmodal);
        QFETCH(qint64, idAgendamento);
        QFETCH(QString, passagem);
        QFETCH(qint64, recebidas);
        QFETCH(QString, agenda);
        QFETCH(bool, gateIn);
        QFETCH(bool, gateOut);

        responder(idAgendamento, passagem.toStdString());
        escolher(nota(1, idmodal, 2, recebidas));
        QCOMPARE(m_model->agendamento().id, idAgendamento);
        QCOMPARE(m_model->dataHoraAgenda(), agenda);
        QCOMPARE(m_model->gateInPronto(), gateIn);
        QCOMPARE(m_model->gateOutPronto(), gateOut);
        if (!passagem.isEmpty())
            QCOMPARE(m_model->entrada(), u"02/03/26 07:41:00"_s);
        QVERIFY(mensagens().isEmpty());
    }

    // Rail goes on the invoice; a grey road GATE IN without schedule still posts a record of schedule 0; a grey
    // GATE OUT without gate-in still goes out once everything is received.
    void theWayEachTapTakes_data()
    {
        QTest::addColumn<qint64>("idmodal");
        QTest::addColumn<bool>("saida");
        QTest::addColumn<QString>("pedido");

        QTest::newRow("rail in") << qint64(1) << false
                                 << u"PUT /recebimentocrud/api/Nfxml/RegistrarDataEntradaPortariaNfxml "_s;
        QTest::newRow("road in, no schedule")
            << qint64(2) << false
            << uR"(POST /agendamento/api/EntradaSaida/entradaSaidaAdd [{"id":0,"idagendamento":0,"idgeorreferenciamentogatein":null,"idgeorreferenciamentogateout":null,"idsentido":null,"pesoentrada":"","taraentrada":"","pesosaida":"","tarasaida":"","horaentrada":"2026-03-02T07:45:10.250","horasaida":null,"usuario":"Ana Souza"}])"_s;
        QTest::newRow("road out, never in")
            << qint64(2) << true << u"PUT /recebimentocrud/api/Nfxml/RegistrarDataSaidaPortariaNfxml "_s;
    }

    void theWayEachTapTakes()
    {
        QFETCH(qint64, idmodal);
        QFETCH(bool, saida);
        QFETCH(QString, pedido);

        responder(0);
        escolher(nota(1, idmodal));
        QCOMPARE(m_model->gateOutPronto(), false);
        m_amb->servidor.clearRequests();
        aguardar(saida ? m_model->executarGateOut() : m_model->executarGateIn());
        QCOMPARE(m_amb->servidor.requests().size(), size_t(1));
        QCOMPARE(ultimo(), pedido);
        QCOMPARE(saida ? m_model->saida() : m_model->entrada(), u"02/03/26 07:45:10"_s);
        QVERIFY(mensagens().isEmpty());
    }

    // A modal pick drops trip and vehicle, a trip pick the vehicle; both keep the invoice number.
    void theResetsOfAModalAndATripPick()
    {
        responder(7);
        escolher(nota(1, 2));
        // The vehicle picked as the clerk does, so that its picker holds it.
        EntradaDropdown veiculo = NovoGateModel::entradaVeiculo(nota(2, 2));
        veiculo.valor = nota(2, 2);
        m_model->veiculoDropdown()->escolher(veiculo);
        QTRY_COMPARE(m_model->nfxml().id, qint64(2));
        QCOMPARE(m_model->notaFiscal(), u"0001-2 - 35262"_s);
        QVERIFY(m_model->veiculoDropdown()->temEscolha());

        Viagem outra;
        outra.id = 78;
        EntradaDropdown entrada = descrever(outra);
        entrada.valor = outra;
        m_model->viagemDropdown()->escolher(entrada);
        QCOMPARE(m_model->viagem().id, qint64(78));
        QCOMPARE(m_model->nfxml().id, qint64(0));
        QCOMPARE(m_model->agendamento().id, qint64(0));
        QCOMPARE(m_model->dataHoraAgenda(), QString());
        QCOMPARE(m_model->notaFiscal(), u"0001-2 - 35262"_s);
        QVERIFY(!m_model->veiculoDropdown()->temEscolha());
        QVERIFY(m_model->viagemDropdown()->temEscolha());
        QVERIFY(m_model->veiculoHabilitado());
        QVERIFY(!m_model->gateInPronto());

        escolherModal(modal(1, u"FERROVIARIO"_s));
        QVERIFY(m_model->isFerro());
        QCOMPARE(m_model->selectedTipoViagem().id, qint64(1));
        QCOMPARE(m_model->viagem().id, qint64(0));
        QVERIFY(!m_model->viagemDropdown()->temEscolha());
        QVERIFY(!m_model->veiculoDropdown()->temEscolha());
        QVERIFY(m_model->viagemHabilitada());
        QVERIFY(!m_model->veiculoHabilitado());
        QCOMPARE(m_model->notaFiscal(), u"0001-2 - 35262"_s);
        QVERIFY(!m_model->gateInPronto());

        escolherModal(modal(2, u"RODOVIARIO"_s));
        QVERIFY(!m_model->isFerro());
    }

    // The next vehicle of the trip starts without the former one's schedule, slot and gate record.
    void aVehicleChangeClearsThePreviousSchedule()
    {
        responder(7, R"({"id":31,"idagendamento":7,"horaentrada":"2026-03-02T07:41:00"})");
        escolher(nota(1, 2));
        QCOMPARE(m_model->entradaSaida().id, qint64(31));

        responder(0);
        aguardar(m_model->changeVeiculo(nota(2, 2)));
        QCOMPARE(m_model->nfxml().id, qint64(2));
        QCOMPARE(m_model->agendamento().id, qint64(0));
        QCOMPARE(m_model->entradaSaida().id, qint64(0));
        QCOMPARE(m_model->dataHoraAgenda(), QString());
        QCOMPARE(m_model->entrada(), QString());
        QVERIFY(!m_model->gateInPronto());

        // Its gate-in is a record of no schedule, not a second passage of the former vehicle's.
        m_amb->servidor.clearRequests();
        aguardar(m_model->executarGateIn());
        QVERIFY(ultimo().contains(u"\"idagendamento\":0,"_s));
    }

    // A road gate-in is read back, and the gate-out closes the record the server made; without a record (none
    // found, or its read failed) GATE OUT stays grey and a tap sends no empty record.
    void aRoadGateOutClosesTheRecordOfTheGateIn_data()
    {
        QTest::addColumn<int>("status"); // of the read after the gate-in
        QTest::addColumn<std::string>("lida");
        QTest::addColumn<bool>("gateOut");

        QTest::newRow("read back") << 200 << std::string(R"([{"id":41,"idagendamento":7,"horaentrada":"x"}])") << true;
        QTest::newRow("none found") << 200 << std::string("[]") << false;
        QTest::newRow("read failed") << 503 << std::string("indisponível") << false;
    }

    void aRoadGateOutClosesTheRecordOfTheGateIn()
    {
        QFETCH(int, status);
        QFETCH(std::string, lida);
        QFETCH(bool, gateOut);

        responder(7);
        escolher(nota(1, 2));
        QVERIFY(m_model->gateInPronto());
        m_amb->servidor.setReply("GET", passagens, status == 200 ? jsonReply(lida) : textReply(lida, status));
        aguardar(m_model->executarGateIn());
        QCOMPARE(m_model->entrada(), u"02/03/26 07:45:10"_s);
        QCOMPARE(m_amb->pedidos(novaPassagem).size(), size_t(1));
        QCOMPARE(m_model->gateOutPronto(), gateOut);

        m_amb->servidor.clearRequests();
        aguardar(m_model->executarGateOut());
        const auto enviados = m_amb->pedidos(passagemAtualizada);
        QCOMPARE(enviados.size(), size_t(gateOut ? 1 : 0));
        QVERIFY(m_amb->pedidos(saidaNaNota).empty());
        if (gateOut) {
            const QString corpo = QString::fromStdString(enviados.front().body);
            QVERIFY2(corpo.contains(u"\"id\":41,\"idagendamento\":7,"_s), qPrintable(corpo));
            QVERIFY2(corpo.contains(u"\"horasaida\":\"2026-03-02T07:45:10.250\""_s), qPrintable(corpo));
            QCOMPARE(m_model->saida(), u"02/03/26 07:45:10"_s);
        }
        QVERIFY(mensagens().isEmpty());
    }

    // A passage lookup that failed is no "none yet": the load fails back to the modal, and a tap sends nothing.
    void aFailedPassageLookupFailsTheLoad()
    {
        responder(7);
        m_amb->servidor.setReply("GET", passagens, textReply("indisponível", 503));
        escolher(nota(1, 2));

        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(mensagens(), QStringList{u"Erro: Falha ao carregar os dados"_s});
        QCOMPARE(m_model->selectedTipoViagem().id, qint64(2));
        QCOMPARE(m_model->viagem().id, qint64(0));
        QCOMPARE(m_model->nfxml().id, qint64(0));
        QCOMPARE(m_model->agendamento().id, qint64(0));
        QVERIFY(!m_model->viagemDropdown()->temEscolha());

        m_amb->servidor.clearRequests();
        aguardar(m_model->executarGateIn());
        aguardar(m_model->executarGateOut());
        QVERIFY(m_amb->servidor.requests().empty());
    }

    // While a gate write waits, the three pickers are locked and the buttons send nothing more.
    void aWaitingWriteLocksThePickers()
    {
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("PUT", entradaNaNota, fake::heldUntilReleased(textReply("OK"), hold));
        responder(0);
        escolher(nota(1, 1));

        m_model->gateIn();
        QVERIFY(m_model->processando());
        QVERIFY(!m_model->tipoViagemHabilitado());
        QVERIFY(!m_model->viagemHabilitada());
        QVERIFY(!m_model->veiculoHabilitado());
        QTRY_COMPARE(m_amb->pedidos(entradaNaNota).size(), size_t(1));
        m_model->gateIn();
        m_model->gateOut();
        hold->release();
        QTRY_VERIFY(!m_model->processando());
        QVERIFY(m_model->tipoViagemHabilitado());
        QVERIFY(m_model->veiculoHabilitado());
        QCOMPARE(m_model->entrada(), u"02/03/26 07:45:10"_s);
        QCOMPARE(m_amb->pedidos(entradaNaNota).size(), size_t(1));
        QVERIFY(m_amb->pedidos(saidaNaNota).empty());
    }
};

DROMIK_TEST_MAIN(TestNovoGateModel)
#include "tst_novo_gate_model.moc"
