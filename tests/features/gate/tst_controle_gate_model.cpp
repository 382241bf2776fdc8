// The gate control model against the fake back end with the recording UI port and a fixed clock: the gate
// rule of the way out, the cargo operation over all invoices, what a trip's load shows and what a load that
// finds nothing or fails leaves, and the two ways in and out with their retries and their taps that do nothing.
#include "controle_gate_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <mutex>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;
using Gate = ControleGateModel::Gate;

// These paths serve both to script replies and to pick out recorded requests, and the handler in
// init() compares them with the request's path, so they must match what the model calls exactly.
const char *const notasDaViagem = "/recebimentoread/api/Nfxml/NfxmlGetByViagem";
const char *const agendamentos = "/agendamento/api/AgendamentoVeiculo/agendamentoVeiculoCargaSoltaGetByParams";
const char *const passagens = "/agendamento/api/EntradaSaida/entradaSaidaGetByTicket";
const char *const unitsDaNota = "/recebimentoread/api/Dromik/GetUnitsNFXML";
const char *const gates = "/agendamento/api/EntradaSaida/EntradaSaidaGetInfoGeorreferenciamento";
const char *const eventoGate = "/agendamento/api/OcrAutomatico/GateInOutCargaSolta";
const char *const entradaNaNota = "/recebimentocrud/api/Nfxml/RegistrarDataEntradaPortariaNfxml";
const char *const saidaNaNota = "/recebimentocrud/api/Nfxml/RegistrarDataSaidaPortariaNfxml";

// 2026-03-02 07:45:10.250 local.
IsoDateTime instante()
{
    // The time is counted in microseconds since midnight: 7 h 45 min 10 s is 27910 s, times
    // 1000000 plus 250000 gives 27910250000. The LL suffix keeps the product out of 32-bit
    // arithmetic, which it would overflow.
    return IsoDateTime(QDate(2026, 3, 2), ((7 * 60 + 45) * 60 + 10) * 1000000LL + 250000, false);
}

// Modal 1 puts the plate under the wagon's key, any other under the tractor's, so a test reads
// back the plate it passed whichever way the trip travels. The danfe is "3526" followed by the id:
// invoice 1 has "35261", which the schedule lookup is expected to send as documento.
Json nota(qint64 id, qint64 idmodal, const QString &placa, qint64 tipo = 1)
{
    return {{"id", id},
            {"idtiponotafiscal", tipo},
            {"numserie", "NF-" + std::to_string(id)},
            {"danfe", "3526" + std::to_string(id)},
            {"idmodal", idmodal},
            {"idviagem", 77},
            {idmodal == 1 ? "placavagao" : "placacavalo", placa.toStdString()},
            {"placacarretA1", "TRL1A11"},
            {"quantidade", 1},
            {"quantidadeunit", 1},
            {"quantidadeunitrecebida", 1}};
}

// By default a stored unit without an update time; an empty dtdescarga stands for a unit not yet
// discharged.
UnitsNF unit(const QString &dtdescarga, const QString &status = u"ARMAZENADA"_s, const QString &dtupd = {})
{
    UnitsNF u;
    u.status = status;
    u.dtdescarga = dtdescarga;
    u.dtupd = dtupd;
    return u;
}

// Both quantities get the same value, so a row's expected completeness depends on one number
// compared with the units it lists.
Nfxml nfDe(qint64 tipo, qint64 quantidade)
{
    Nfxml nf;
    nf.idtiponotafiscal = tipo;
    nf.quantidade = quantidade;
    nf.quantidadeunit = quantidade;
    return nf;
}

// A nullopt area is a gate that belongs to no area, which is not the same as a gate of another
// area: the way out accepts the first and refuses the second.
Gate gate(qint64 id, std::optional<qint64> area)
{
    Gate g;
    g.id = id;
    g.nome = u"Gate "_s + QString::number(id);
    g.areaadensada = area;
    return g;
}

// Returns the value percent-decoded, so a time sent as 07%3A45 compares as 07:45. A missing key
// gives an empty string, just like an empty value.
QString consulta(const fake::RecordedRequest &r, const QString &chave)
{
    return QUrlQuery(QString::fromStdString(r.query())).queryItemValue(chave, QUrl::FullyDecoded);
}

} // namespace

// Each test gets a new environment and model from init(), scripts what the server answers, mostly
// through carregar(), and then drives the model directly. Results are read from three places: the
// model's properties, the requests the server recorded and the events the UI port recorded.
class TestControleGateModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the model, so it is destroyed after it; the model is built on the services
    // this environment hands out.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<ControleGateModel> m_model;
    // The answers the handler gives by path and, for the per-invoice calls, by plate or invoice.
    std::mutex m_mutex;
    std::map<std::string, std::string> m_units; // idNFXML -> list
    std::map<std::string, std::string> m_recusas; // plate -> refusal
    std::string m_segurada; // the plate whose invoice call is answered only once m_soltar is released
    // Shared between the test and the replies made by the handler, so a reply still waiting keeps
    // its hold alive even after init() has put a new one here.
    std::shared_ptr<fake::ReplyHold> m_soltar = std::make_shared<fake::ReplyHold>();

    // Opens the session first and builds the model afterwards, so the model starts with these
    // resources. Calling it again within a test replaces the model with one for the new session.
    // The clock is fixed, which lets the tests compare sent and shown times exactly.
    void abrir(const QStringList &recursos)
    {
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.nome = u"Ana Souza"_s;
        dados.usuario.sistemas = {sistema(12, recursos)};
        m_amb->cliente.sessao.abrir(dados);
        m_model = std::make_unique<ControleGateModel>(m_amb->servicos());
        m_model->setRelogio([] { return instante(); });
    }

    // A trip of these invoices; with a schedule (0: none) and its passage, whose gate-in gate and times are
    // given (nullopt: no passage).
    void carregar(qint64 idmodal, const Json &nfs, qint64 idAgendamento = 0, std::optional<Json> passagem = {})
    {
        // Every answer the load may ask for is set before changeViagem() starts it; a reply set
        // later could miss its request.
        m_amb->servidor.setReply("GET", notasDaViagem, jsonReply(nfs.dump()));
        Json lista = Json::array();
        // With id 0 the schedule list stays empty, which is how a road trip without a schedule is
        // set up. Otherwise the schedule carries plate SCH1E23, unlike the invoices' plates, so a
        // test can tell which of the two was sent.
        if (idAgendamento != 0)
            lista.push_back({{"id", idAgendamento}, {"placaveiculo", "SCH1E23"}, {"idpessoa", 31}});
        m_amb->servidor.setReply("GET", agendamentos, jsonReply(lista.dump()));
        // The id in the path matches the schedule's idpessoa, 31; this is where the driver's name
        // comes from.
        m_amb->servidor.setReply("GET", "/agendamento/api/Pessoa/pessoaGetById31",
                                 jsonReply(Json::array({{{"id", 31}, {"nome", "João Lima"}}}).dump()));
        m_amb->servidor.setReply("GET", passagens,
                                 jsonReply(passagem ? Json::array({*passagem}).dump() : std::string("[]")));
        Viagem viagem;
        viagem.id = 77;
        viagem.idmodal = idmodal;
        aguardar(m_model->changeViagem(viagem));
        // Each loading indicator that was opened must be closed once the load ends. On a failure
        // this returns from the helper alone, and the calling test goes on, already marked as
        // failed.
        QCOMPARE(m_amb->ui.carregandoAbertos, 0);
    }

    // The idagendamento is fixed at 701, so it belongs with a carregar() call that passes 701. A
    // null horasaida means the vehicle has come in and not yet left.
    static Json passagem(qint64 idGateIn, const char *horaentrada, const Json &horasaida = nullptr)
    {
        return {{"id", 801},
                {"idagendamento", 701},
                {"idgeorreferenciamentogatein", idGateIn},
                {"horaentrada", horaentrada},
                {"horasaida", horasaida}};
    }

    [[nodiscard]] std::vector<fake::RecordedRequest> escritas(const char *caminho) const
    {
        return m_amb->pedidos(caminho);
    }

private Q_SLOTS:
    // Clears the answer tables before the new server gets its handler, and makes a new hold,
    // because the former test's cleanup() has already released the old one.
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        {
            const std::lock_guard trava(m_mutex);
            m_units.clear();
            m_recusas.clear();
            m_segurada.clear();
            m_soltar = std::make_shared<fake::ReplyHold>();
        }
        // The handler answers by query, which a fixed reply per path cannot do. It shares the
        // tables with the test body, so both sides take m_mutex. Paths set with setReply() take
        // precedence: aFailedLookupFailsTheLoad counts on this to make the units lookup fail.
        m_amb->servidor.setHandler([this](const fake::RecordedRequest &r) {
            const std::lock_guard trava(m_mutex);
            const QUrlQuery q(QString::fromStdString(r.query()));
            if (r.path() == unitsDaNota) {
                // An invoice without an entry has an empty unit list, a valid answer and not a
                // failed lookup; tests that need a finished operation must fill m_units first.
                const auto achado = m_units.find(q.queryItemValue(u"idNFXML"_s).toStdString());
                return jsonReply(achado == m_units.end() ? "[]" : achado->second);
            }
            if (r.path() == entradaNaNota || r.path() == saidaNaNota) {
                const std::string placa = q.queryItemValue(u"placa"_s).toStdString();
                // A refusal is a 400 whose body is the text the user is to be told. For the plate
                // in m_segurada the answer, whether OK or refusal, waits until the test releases
                // the hold.
                const auto recusa = m_recusas.find(placa);
                const fake::ScriptedReply resposta
                    = recusa == m_recusas.end() ? textReply("OK") : textReply(recusa->second, 400);
                return placa == m_segurada ? fake::heldUntilReleased(resposta, m_soltar) : resposta;
            }
            if (r.path() == eventoGate)
                return textReply("OK");
            return textReply("no route", 404);
        });
        abrir({ControleGateModel::recursoGate});
    }

    // The hold is released first, so a test that stopped halfway leaves no reply waiting while the
    // server is torn down. The model goes before the environment whose services it uses.
    void cleanup()
    {
        m_soltar->release();
        m_model.reset();
        m_amb.reset();
    }

    // The start and end over all invoices: discharges of received cargo; returns and other exits of the rest.
    void operationTimes_data()
    {
        QTest::addColumn<QList<Nfxml>>("nfs");
        QTest::addColumn<QList<QList<UnitsNF>>>("units");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<int>("completas"); // -1: not counted

        // Discharge and update times differ on purpose: the rows of outgoing cargo expect 09:30
        // and 09:00, which are update times, never 07:00 or 08:00. The start is the update time of
        // the unit discharged first, u7, and the end that of u8.
        const UnitsNF u8 = unit(u"2026-03-02T08:00:00"_s, u"DEVOLVIDA"_s, u"2026-03-02T09:00:00"_s);
        const UnitsNF u7 = unit(u"2026-03-02T07:00:00"_s, u"OUTRAS SAIDAS"_s, u"2026-03-02T09:30:00"_s);
        QTest::newRow("received, all discharged over two invoices")
            << QList<Nfxml>{nfDe(1, 1), nfDe(1, 1)}
            << QList<QList<UnitsNF>>{{unit(u"2026-03-02T08:00:00"_s)}, {unit(u"2026-03-02T07:00:00"_s)}}
            << u"02/03/26 07:00:00"_s << u"02/03/26 08:00:00"_s << -1;
        // The unit without a discharge leaves the end empty, yet the start is already known:
        // 07:00, the earliest over both invoices, though it is on the second.
        QTest::newRow("received, one of three still aboard")
            << QList<Nfxml>{nfDe(1, 2), nfDe(1, 1)}
            << QList<QList<UnitsNF>>{{unit(u"2026-03-02T08:00:00"_s), unit({})}, {unit(u"2026-03-02T07:00:00"_s)}}
            << u"02/03/26 07:00:00"_s << QString() << -1;
        QTest::newRow("out, every invoice complete")
            << QList<Nfxml>{nfDe(2, 1), nfDe(2, 1)} << QList<QList<UnitsNF>>{{u8}, {u7}} << u"02/03/26 09:30:00"_s
            << u"02/03/26 09:00:00"_s << 1;
        // The second invoice calls for two units and lists one, so the trip counts as incomplete
        // and has no end, although both listed units have an update time.
        QTest::newRow("out, an invoice short of units")
            << QList<Nfxml>{nfDe(2, 1), nfDe(2, 2)} << QList<QList<UnitsNF>>{{u8}, {u7}} << u"02/03/26 09:30:00"_s
            << QString() << 0;
        // Quantity 0 with no units must not pass as complete, although 0 of 0 would match in a
        // plain comparison of counts.
        QTest::newRow("out, an invoice without units")
            << QList<Nfxml>{nfDe(2, 1), nfDe(2, 0)} << QList<QList<UnitsNF>>{{u8}, {}} << u"02/03/26 09:00:00"_s
            << QString() << 0;
        // The stored unit's 06:00 must not show up as a time. The returned unit that remains has
        // no update time, so start and end read N/A, while the invoice of two still counts as
        // complete.
        QTest::newRow("out, stored units do not count; no update time reads N/A")
            << QList<Nfxml>{nfDe(2, 2)}
            << QList<QList<UnitsNF>>{{unit(u"2026-03-02T06:00:00"_s, u"ARMAZENADA"_s, u"2026-03-02T06:00:00"_s),
                                      unit(u"2026-03-02T08:00:00"_s, u"DEVOLVIDA"_s)}}
            << u"N/A"_s << u"N/A"_s << 1;
    }

    void operationTimes()
    {
        QFETCH(QList<Nfxml>, nfs);
        QFETCH(QList<QList<UnitsNF>>, units);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(int, completas);

        const controle_gate::TemposOperacao tempos = controle_gate::temposOperacao(nfs, units);
        QCOMPARE(tempos.inicio, inicio);
        QCOMPARE(tempos.fim, fim);
        // Three outcomes are packed into the int: -1 means no value at all, 0 false and 1 true.
        // The optional is read only after the check that it should hold a value.
        QCOMPARE(tempos.notasCompletas.has_value(), completas >= 0);
        if (completas >= 0)
            QCOMPARE(*tempos.notasCompletas, completas == 1);
    }

    // Which gates serve the way out and in what order they are offered, by the gate the vehicle came in through.
    void gatesOfTheWayOut_data()
    {
        QTest::addColumn<qint64>("idGateIn");
        QTest::addColumn<bool>("saiu");
        // For a vehicle in through gate 30, of area 3, the expected order is 60, 31, 30 and then
        // 50, 51: those that serve the way out come first, and within both groups the server's
        // order is kept. Gate 60, without an area, counts as serving.
        QTest::addColumn<QList<qint64>>("ordem");
        QTest::addColumn<QList<qint64>>("selecionaveis");
        QTest::addColumn<int>("area"); // -1: none

        // Gates: 50 (area 5), 60 (none), 31 (area 3), 30 (area 3, the gate-in's), 51 (area 5).
        QTest::newRow("in through an area-3 gate")
            << qint64(30) << false << QList<qint64>{60, 31, 30, 50, 51} << QList<qint64>{60, 31, 30} << 3;
        QTest::newRow("no gate-in gate: server order")
            << qint64(0) << false << QList<qint64>{50, 60, 31, 30, 51} << QList<qint64>{50, 60, 31, 30, 51} << -1;
        // Gate 99 is not in the list, so no area can be found for it, and the rule restricts
        // nothing, as if there were no gate-in gate.
        QTest::newRow("an unknown gate-in gate")
            << qint64(99) << false << QList<qint64>{50, 60, 31, 30, 51} << QList<qint64>{50, 60, 31, 30, 51} << -1;
        // The area is still known here, 3, but with the way out already recorded there is nothing
        // left to restrict: order and choice stay as the server gave them.
        QTest::newRow("already out: unchanged")
            << qint64(30) << true << QList<qint64>{50, 60, 31, 30, 51} << QList<qint64>{50, 60, 31, 30, 51} << 3;
    }

    void gatesOfTheWayOut()
    {
        QFETCH(qint64, idGateIn);
        QFETCH(bool, saiu);
        QFETCH(QList<qint64>, ordem);
        QFETCH(QList<qint64>, selecionaveis);
        QFETCH(int, area);

        Json lista = Json::array();
        for (const Gate &g : {gate(50, 5), gate(60, std::nullopt), gate(31, 3), gate(30, 3), gate(51, 5)})
            lista.push_back(Json::parse(g.toJson().toStdString()));
        m_amb->servidor.setReply("GET", gates, jsonReply(lista.dump()));
        // The exit time decides the mode: null leaves the trip waiting for its gate-out, a time
        // closes it. The entry time is set in every row, even where the gate-in gate is 0 or
        // unknown.
        carregar(2, Json::array({nota(1, 2, u"ABC1D23"_s)}), 701,
                 passagem(idGateIn, "2026-03-02T07:00:00", saiu ? Json("2026-03-02T09:00:00") : Json()));
        QCOMPARE(m_model->emModoGateOut(), !saiu);

        QList<qint64> ids;
        QList<qint64> passam;
        // The list is awaited before the gates are checked, because the passage gives only the id
        // of the gate-in gate; its area has to come from the gates themselves.
        for (const Gate &g : aguardar(m_model->gates()->listaGates())) {
            ids << g.id;
            if (m_model->gates()->gateOutSelecionavel(g))
                passam << g.id;
        }
        QCOMPARE(ids, ordem);
        QCOMPARE(passam, selecionaveis);
        QCOMPARE(m_model->gates()->areaGateIn().value_or(-1), qint64(area));
    }

    // A trip without invoices: told and awaited, nothing shown, and a tap on GATE IN sends nothing.
    void aTripWithoutInvoices()
    {
        carregar(2, Json::array());
        // At most one loading indicator may be open at a time during the load, the lookups inside
        // it included.
        QCOMPARE(m_amb->ui.maximoCarregando, 1);
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.first().texto, u"Esta viagem não possui nota fiscal associada"_s);
        // The trip itself stays chosen even though it has nothing to gate, unlike after a failed
        // load, which clears it.
        QCOMPARE(m_model->viagem().id, 77);
        QCOMPARE(m_model->notaFiscal(), QString());
        QCOMPARE(m_model->inicioOperacao(), QString());
        QVERIFY(!m_model->unitsCompletas());
        QVERIFY(!m_model->gateInPronto());

        aguardar(m_model->executarGateIn());
        QVERIFY(escritas(eventoGate).empty());
        QCOMPARE(m_model->entrada(), QString());
    }

    // Rail, three invoices, the second refused: each is sent, the refusal shown, and the trip is not in until
    // the second goes through on the next tap, which sends it alone.
    void railInvoicesAreRetriedUntilAllAreIn()
    {
        {
            const std::lock_guard trava(m_mutex);
            m_recusas["VAG0002"] = "Vagão bloqueado";
        }
        carregar(1, Json::array({nota(1, 1, u"VAG0001"_s), nota(2, 1, u"VAG0002"_s), nota(3, 1, u"VAG0003"_s)}));
        // A train is gated through its invoices, so its load must not ask for a schedule.
        QVERIFY(m_amb->pedidos(agendamentos).empty());
        QVERIFY(!m_model->gateVisivel());
        QCOMPARE(m_model->notaFiscal(), u"NF-1"_s);

        aguardar(m_model->executarGateIn());
        auto enviados = escritas(entradaNaNota);
        // The refusal of the second invoice does not stop the third. The model has to remember
        // which ones went through, because the next tap may send just the one that is missing.
        QCOMPARE(enviados.size(), size_t(3));
        QCOMPARE(consulta(enviados.at(1), u"placa"_s), u"VAG0002"_s);
        QCOMPARE(consulta(enviados.at(1), u"idViagem"_s), u"77"_s);
        QCOMPARE(consulta(enviados.at(1), u"dataEntradaPortaria"_s), u"2026-03-02T07:45:10.250"_s);
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.first().titulo + u": "_s + m_amb->ui.dialogos.first().texto,
                 u"Erro: Vagão bloqueado"_s);
        QCOMPARE(m_model->entrada(), QString());
        QVERIFY(!m_model->processando());

        {
            const std::lock_guard trava(m_mutex);
            m_recusas.clear();
        }
        m_amb->servidor.clearRequests();
        aguardar(m_model->executarGateIn());
        enviados = escritas(entradaNaNota);
        QCOMPARE(enviados.size(), size_t(1));
        QCOMPARE(consulta(enviados.front(), u"placa"_s), u"VAG0002"_s);
        QCOMPARE(m_model->entrada(), u"02/03/26 07:45:10"_s);
    }

    // Rail, three invoices, the screen closed while the first is out: the others still go, once each and in
    // order, and a refusal among them is still told, once the run has ended.
    void aRailTripLeftMidWayIsGatedWhole_data()
    {
        QTest::addColumn<bool>("entrada");
        QTest::newRow("gate in") << true;
        QTest::newRow("gate out") << false;
    }

    void aRailTripLeftMidWayIsGatedWhole()
    {
        QFETCH(bool, entrada);
        {
            const std::lock_guard trava(m_mutex);
            // The held first plate keeps the run in progress while the model is destroyed, and the
            // refused third one gives the run something to report afterwards.
            m_recusas["VAG0003"] = "Vagão bloqueado";
            m_segurada = "VAG0001";
            for (const char *id : {"1", "2", "3"})
                m_units[id] = Json::array({{{"status", "ARMAZENADA"}, {"dtdescarga", "2026-03-02T08:00:00"}}}).dump();
        }
        carregar(1, Json::array({nota(1, 1, u"VAG0001"_s), nota(2, 1, u"VAG0002"_s), nota(3, 1, u"VAG0003"_s)}));
        // Gate-out needs a finished cargo operation, which is why the three invoices have
        // discharged units; the gate-in row does not depend on this.
        QVERIFY(entrada || m_model->gateOutPronto());
        const char *caminho = entrada ? entradaNaNota : saidaNaNota;

        QCoro::Task<> gate = entrada ? m_model->executarGateIn() : m_model->executarGateOut();
        // The model may go only once the first request has reached the server, or the test would
        // not show a run interrupted midway. The hold is released after the model is gone, so the
        // answer arrives without it.
        QTRY_COMPARE(escritas(caminho).size(), size_t(1));
        m_model.reset();
        m_soltar->release();
        aguardar(std::move(gate));
        // Waited for rather than compared at once, because the remaining invoices may still be on
        // their way when the awaited task has ended.
        QTRY_COMPARE(escritas(caminho).size(), size_t(3));
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QStringList placas;
        for (const fake::RecordedRequest &r : escritas(caminho))
            placas << consulta(r, u"placa"_s);
        QCOMPARE(placas, (QStringList{u"VAG0001"_s, u"VAG0002"_s, u"VAG0003"_s}));
        // Told once, at the end, naming the wagon: no modal alert over whatever screen is up.
        QVERIFY(m_amb->ui.dialogos.isEmpty());
        QCOMPARE(m_amb->ui.toastsPorCor(),
                 QStringList{(entrada ? u"vermelho 5000: Não foi possível concluir o gate in: "_s
                                      : u"vermelho 5000: Não foi possível concluir o gate out: "_s)
                             + u"VAG0003 (Vagão bloqueado)"_s});
    }

    // A road trip for which no schedule is found: in as a gate event of no plate at the chosen gate, out
    // invoice by invoice.
    void aRoadTripWithoutSchedule()
    {
        {
            const std::lock_guard trava(m_mutex);
            m_units["1"] = Json::array({{{"status", "ARMAZENADA"}, {"dtdescarga", "2026-03-02T08:00:00"}}}).dump();
        }
        carregar(2, Json::array({nota(1, 2, u"ABC1D23"_s)}));
        QCOMPARE(m_model->motorista(), QString());
        QVERIFY(m_model->gateVisivel());
        m_model->gates()->setSelectedGate(gate(31, 3));

        aguardar(m_model->executarGateIn());
        const auto eventos = escritas(eventoGate);
        QCOMPARE(eventos.size(), size_t(1));
        QCOMPARE(eventos.front().method, std::string("PUT"));
        // The whole query is compared undecoded, which fixes the order of the keys, the encoded
        // colons and the empty plate: without a schedule, the invoice's ABC1D23 must not be sent
        // in its place.
        QCOMPARE(QString::fromStdString(eventos.front().query()),
                 u"placa=&gateInOut=0&dataGateInOut=2026-03-02T07%3A45%3A10.250&idgeorreferenciamento=31"_s);
        QCOMPARE(m_model->entrada(), u"02/03/26 07:45:10"_s);
        // A gate-in uses up the chosen gate, so the way out cannot silently go through the same
        // one.
        QCOMPARE(m_model->gates()->selectedGate().id, 0);

        QVERIFY(m_model->gateOutPronto());
        aguardar(m_model->executarGateOut());
        const auto saidas = escritas(saidaNaNota);
        QCOMPARE(saidas.size(), size_t(1));
        QCOMPARE(consulta(saidas.front(), u"placa"_s), u"ABC1D23"_s);
        // Still one gate event, that of the way in: without a schedule the exit is written on the
        // invoice alone.
        QCOMPARE(escritas(eventoGate).size(), size_t(1));
        QCOMPARE(m_model->saida(), u"02/03/26 07:45:10"_s);
    }

    // A scheduled road trip: its passage's times as sent, the driver, and a gate-out after the gate-in
    // without choosing again goes through no gate.
    void aScheduledRoadTripGoesInAndOut()
    {
        {
            const std::lock_guard trava(m_mutex);
            m_units["1"] = Json::array({{{"status", "ARMAZENADA"}, {"dtdescarga", "2026-03-02T08:00:00"}}}).dump();
        }
        // Scheduled but without a passage, so the trip has not come in yet and the gate-in below
        // is its first event.
        carregar(2, Json::array({nota(1, 2, u"ABC1D23"_s)}), 701);
        QCOMPARE(m_model->motorista(), u"João Lima"_s);
        QCOMPARE(m_model->fimOperacao(), u"02/03/26 08:00:00"_s);
        QCOMPARE(consulta(m_amb->pedidos(agendamentos).front(), u"documento"_s), u"35261"_s);

        m_model->gates()->setSelectedGate(gate(31, 3));
        aguardar(m_model->executarGateIn());
        QCOMPARE(m_model->gates()->selectedGate().id, 0);
        aguardar(m_model->executarGateOut());
        const auto eventos = escritas(eventoGate);
        QCOMPARE(eventos.size(), size_t(2));
        // The plate is the schedule's, not the invoice's ABC1D23. Since the gate-in cleared the
        // choice, the gate goes as 0, and the exit is still recorded.
        QCOMPARE(consulta(eventos.back(), u"placa"_s), u"SCH1E23"_s);
        QCOMPARE(consulta(eventos.back(), u"gateInOut"_s), u"1"_s);
        QCOMPARE(consulta(eventos.back(), u"idgeorreferenciamento"_s), u"0"_s);
        QVERIFY(escritas(saidaNaNota).empty());
        QCOMPARE(m_model->saida(), u"02/03/26 07:45:10"_s);

        // Out: neither button sends anything more.
        m_amb->servidor.clearRequests();
        aguardar(m_model->executarGateIn());
        aguardar(m_model->executarGateOut());
        QVERIFY(escritas(eventoGate).empty());
    }

    // The next trip keeps nothing of the former one's gate-in gate.
    void aTripChangeForgetsTheGateIn()
    {
        m_amb->servidor.setReply("GET", gates, jsonReply(Json::array({{{"id", 30}, {"areaadensada", 3}}}).dump()));
        carregar(2, Json::array({nota(1, 2, u"ABC1D23"_s)}), 701, passagem(30, "2026-03-02T07:00:00"));
        QCOMPARE(m_model->entrada(), u"02/03/26 07:00:00"_s);
        // Loading the list is what makes the area known; without this step the check after the
        // trip change would prove nothing, as the area would have been empty all along.
        [[maybe_unused]] const auto lista = aguardar(m_model->gates()->listaGates());
        QCOMPARE(m_model->gates()->areaGateIn().value_or(-1), qint64(3));

        carregar(1, Json::array({nota(2, 1, u"VAG0001"_s)}));
        QCOMPARE(m_model->entradaSaida().id, 0);
        QCOMPARE(m_model->entradaSaida().idgeorreferenciamentogatein.value_or(0), 0);
        QVERIFY(!m_model->gates()->areaGateIn());
        QCOMPARE(m_model->entrada(), QString());
        // Gate 50, of area 5, would be refused if area 3 of the former trip were still remembered.
        QVERIFY(m_model->gates()->gateOutSelecionavel(gate(50, 5)));
    }

    // A passage lookup, or a units lookup, that fails is a failed load, told: nothing of the trip stays, and the
    // trip picker is empty.
    void aFailedLookupFailsTheLoad_data()
    {
        QTest::addColumn<QByteArray>("caminho");
        QTest::newRow("passages") << QByteArray(passagens);
        QTest::newRow("units of the invoices") << QByteArray(unitsDaNota);
    }

    void aFailedLookupFailsTheLoad()
    {
        QFETCH(QByteArray, caminho);
        // The order matters: in the "passages" row the next call replaces this empty answer with
        // the failure, while in the other row this one stands and only the units lookup fails.
        m_amb->servidor.setReply("GET", passagens, jsonReply("[]"));
        m_amb->servidor.setReply("GET", caminho.toStdString(), fake::ScriptedReply{.status = 500, .body = "falhou"});
        m_amb->servidor.setReply("GET", notasDaViagem, jsonReply(Json::array({nota(1, 2, u"ABC1D23"_s)}).dump()));
        // A schedule has to be found, or the load would have no reason to look up passages and
        // that row could not fail.
        m_amb->servidor.setReply("GET", agendamentos, jsonReply(Json::array({{{"id", 701}}}).dump()));
        Viagem viagem;
        viagem.id = 77;
        viagem.idmodal = 2;
        // The trip is chosen through the picker and not with carregar(), because the picker must
        // end up empty as well. There is no task to await this way, so the dialog and the closed
        // indicator are polled for.
        m_model->viagemDropdown()->escolher(EntradaDropdown{.valor = viagem, .chave = u"77"_s});
        QTRY_COMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.first().texto, u"Falha ao carregar os dados"_s);
        QTRY_COMPARE(m_amb->ui.carregandoAbertos, 0);
        QCOMPARE(m_model->viagem().id, 0);
        QVERIFY(m_model->nfs().isEmpty());
        QVERIFY(!m_model->viagemDropdown()->temEscolha());

        aguardar(m_model->executarGateIn());
        QVERIFY(escritas(eventoGate).empty());
    }

    // The gate picker needs the key, and never shows for a train.
    void theGatePickerNeedsTheKey()
    {
        QVERIFY(m_model->gateVisivel());
        // Same model set-up, but a session without resources; init() had opened one with
        // recursoGate.
        abrir({});
        QVERIFY(!m_model->gateVisivel());
    }
};

DROMIK_TEST_MAIN(TestControleGateModel)
#include "tst_controle_gate_model.moc"
