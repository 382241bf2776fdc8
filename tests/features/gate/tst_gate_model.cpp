// The gate model against the fake back end with the recording UI port and a fixed clock: the pickers' lists,
// the operation times, what a vehicle's load asks and shows, the two ways in and out with their bodies, the
// answers, the taps that do nothing and what a vehicle change and a failed passage lookup leave behind.
#include "components/controles/descricao_padrao.h"
#include "gate_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "theme/app_theme.h"
#include "theme/screen_colors.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Tests script and count requests by these paths. A new passage goes out as POST, the passage
// update and both invoice writes as PUT, and the rest are GET lookups. Some tests choose the
// method by comparing these pointers, so pass the constant itself and not an equal literal.
const char *const agendamentos = "/agendamento/api/AgendamentoVeiculo/agendamentoVeiculoGetByParams";
const char *const passagens = "/agendamento/api/EntradaSaida/entradaSaidaGetByTicket";
const char *const novaPassagem = "/agendamento/api/EntradaSaida/entradaSaidaAdd";
const char *const passagemAtualizada = "/agendamento/api/EntradaSaida/entradaSaidaUpd";
const char *const motoristas = "/recebimentoread/api/Motorista/MotoristaById";
const char *const unitsDaNota = "/recebimentoread/api/Dromik/GetUnitsNFXML";
const char *const veiculos = "/recebimentoread/api/Nfxml/NfxmlGetByViagemSimplificado";
const char *const viagens = "/recebimentoread/api/Viagem/ViagemGetNaoPossuiDataFinalSemNF";
const char *const entradaNaNota = "/recebimentocrud/api/Nfxml/RegistrarDataEntradaPortariaNfxml";
const char *const saidaNaNota = "/recebimentocrud/api/Nfxml/RegistrarDataSaidaPortariaNfxml";

// 2026-03-02 07:45:10.250 local, with or without 300 further microseconds.
IsoDateTime instante(int microsExtras)
{
    // The time of day counts in microseconds: 7:45:10 is 27,910 s, or 27,910,000,000 µs, which
    // overflows 32 bits, hence the LL factor. The 250,000 added is the .250; 300 extra gives
    // .250300.
    return IsoDateTime(QDate(2026, 3, 2), ((7 * 60 + 45) * 60 + 10) * 1000000LL + 250000 + microsExtras, false);
}

// A type-1 invoice with two units, both received unless told otherwise. Tests change only the
// fields they are about, so the defaults are part of what they expect.
Nfxml nota(qint64 id, qint64 idmodal, qint64 quantidade = 2, qint64 recebidas = 2)
{
    Nfxml nf;
    nf.id = id;
    nf.idtiponotafiscal = 1;
    // The id makes the numbers distinct and easy to trace: id 1 gives series "0001-1" and danfe
    // "35261", which the model later shows together as "0001-1 - 35261".
    nf.numserie = u"0001-"_s + QString::number(id);
    nf.danfe = u"3526"_s + QString::number(id);
    nf.idmodal = idmodal;
    // Matches the id in the driver's answer scripted by responder().
    nf.idmotorista = 220;
    // The same trip id that escolher() picks, and the idViagem expected in the invoice writes.
    nf.idviagem = 77;
    // Modal 1 is rail and carries its plate in the wagon field; any other modal uses the
    // tractor's. Only one of the two is filled, so a test sees which field the model read.
    if (idmodal == 1)
        nf.placavagao = u"VAG0001"_s;
    else
        nf.placacavalo = u"ABC1D23"_s;
    nf.placacarretA2 = u"TRL9Z99"_s;
    nf.quantidadeunit = quantidade;
    nf.quantidadeunitrecebida = recebidas;
    nf.dtenvioxml = u"2026-03-01T10:05:00"_s;
    return nf;
}

// An empty dtdescarga makes a unit not yet discharged. The barcode is built from that date, so
// undischarged units of one list share the same code.
UnitsNF unit(const QString &dtdescarga, const QString &status = u"ARMAZENADA"_s, const QString &dtupd = {})
{
    UnitsNF u;
    u.codigobarra = u"SBX"_s + dtdescarga;
    u.status = status;
    u.dtdescarga = dtdescarga;
    u.dtupd = dtupd;
    return u;
}

// An empty list gives "[]", which is how a test says that the invoice has no units.
QString listaDe(const QList<UnitsNF> &units)
{
    QStringList itens;
    for (const UnitsNF &u : units)
        itens << u.toJson();
    return u"["_s + itens.join(u',') + u"]"_s;
}

// Both of a two-unit invoice discharged: the operation is over.
const QList<UnitsNF> descarregadas = {unit(u"2026-03-02T08:10:00"_s), unit(u"2026-03-02T08:30:00"_s)};

} // namespace

// Each test function and data row runs on its own environment and model, so replies, requests and
// dialogs do not carry over. Most tests script the answers, load a vehicle through escolher(),
// act, and then read the model, the recorded requests and the recorded UI calls.
class TestGateModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the model, which is built from its services, so that it also outlives the
    // model if both go by plain destruction.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<GateModel> m_model;

    // The back end's answers for a vehicle: its schedule (0: none), its passage (0: none), its units.
    void responder(qint64 idAgendamento, const QString &passagem, const QList<UnitsNF> &units = descarregadas)
    {
        // A zero id answers with an empty list; 7 answers [{"id":7}].
        m_amb->servidor.setReply(
            "GET", agendamentos,
            jsonReply(idAgendamento == 0 ? "[]" : R"([{"id":)" + std::to_string(idAgendamento) + "}]"));
        // The text is wrapped in brackets as it is. An empty string becomes "[]", while "{}"
        // becomes "[{}]", one record without fields, which the model must also take as no passage
        // yet.
        m_amb->servidor.setReply("GET", passagens, jsonReply("[" + passagem.toStdString() + "]"));
        // The driver is answered for rail vehicles too, so an empty driver there means the model
        // did not ask or keep one, not that the back end had none.
        m_amb->servidor.setReply("GET", motoristas, jsonReply(R"([{"id":220,"nome":"João Lima"}])"));
        m_amb->servidor.setReply("GET", unitsDaNota, jsonReply(listaDe(units).toStdString()));
    }

    // Loads a vehicle as the screen does, trip first, and returns when the load is over. The
    // spinner count must be back at zero, which checks in each test using it that openings and
    // closings balance. Call responder() beforehand, since the load asks for its answers at once.
    void escolher(const Nfxml &nf)
    {
        Viagem viagem;
        viagem.id = 77;
        viagem.idmodal = nf.idmodal;
        m_model->changeViagem(viagem);
        aguardar(m_model->changeVeiculo(nf));
        QCOMPARE(m_amb->ui.carregandoAbertos, 0);
    }

    // Method and path of each request in the order received, without the query, so a whole list
    // can be compared to prove that nothing else was asked.
    [[nodiscard]] QStringList caminhos() const
    {
        QStringList lista;
        for (const fake::RecordedRequest &r : m_amb->servidor.requests())
            lista << QString::fromStdString(r.method + " " + r.path());
        return lista;
    }

    // Title and text come joined, as in "Erro: Nota aberta", so one comparison covers both.
    [[nodiscard]] QStringList mensagens() const { return m_amb->ui.dialogosComTitulo(); }

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row.
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        // The signed-in name ends up as "usuario" in the body of a new passage, which
        // theWaysInAndOut() compares literally.
        m_amb->entrar(u"Ana Souza"_s);
        m_model = std::make_unique<GateModel>(m_amb->servicos());
        // With a fixed clock the times sent and shown can be compared exactly. A test that needs
        // other microseconds sets its own clock over this one.
        m_model->setRelogio([] { return instante(0); });
    }

    // The model goes first because it was built on the environment's services. In the test that
    // destroys the model early, the first reset simply finds it null.
    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // All received ranks first (an invoice without units too), then some, then none; the border says the same.
    void receivingRankAndBorder_data()
    {
        QTest::addColumn<qint64>("quantidade");
        QTest::addColumn<qint64>("recebidas");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QColor>("borda");

        QTest::newRow("all") << qint64(10) << qint64(10) << 1 << AppTheme::metColor();
        // 0 of 0 counts as all received, so the rank comes from comparing the two quantities and
        // not from asking whether something arrived.
        QTest::newRow("no units at all") << qint64(0) << qint64(0) << 1 << AppTheme::metColor();
        QTest::newRow("some") << qint64(10) << qint64(1) << 2 << QColor::fromRgba(0xFFF9A825);
        QTest::newRow("none") << qint64(10) << qint64(0) << 3 << AppTheme::unmetColor();
        // 3 of 2 is not "all": rank 1 needs equality, and a surplus falls in with the partly
        // received ones.
        QTest::newRow("more than the invoice") << qint64(2) << qint64(3) << 2 << QColor::fromRgba(0xFFF9A825);
    }

    void receivingRankAndBorder()
    {
        QFETCH(qint64, quantidade);
        QFETCH(qint64, recebidas);
        QFETCH(int, rank);
        QFETCH(QColor, borda);

        const Nfxml nf = nota(1, 2, quantidade, recebidas);
        QCOMPARE(int(GateModel::recebimento(nf)), rank);
        QCOMPARE(GateModel::corBorda(nf), borda);
        // The dropdown entry must carry the same colour in its extras, as the list reads it from
        // there and not from corBorda().
        QCOMPARE(GateModel::entradaVeiculo(nf).extras.value(u"corBorda"_s).value<QColor>(), borda);
    }

    // The vehicle list: the trip's invoices not out of the gate, ranked, in the server's order within a rank;
    // the trips highest id first.
    void theListsAreRankedAndStable()
    {
        // Received out of 4, by id: 1 has 0 (rank 3), 2 has 2 (rank 2), 3 has 4 (rank 1), 4 has 1
        // (rank 2), 5 and 6 have 4 (rank 1). Each of the first two ranks has two listed invoices,
        // so the order within a rank shows as well.
        QList<Nfxml> nfs = {nota(1, 2, 4, 0), nota(2, 2, 4, 2), nota(3, 2, 4, 4),
                            nota(4, 2, 4, 1), nota(5, 2, 4, 4), nota(6, 2, 4, 4)};
        // Index 4 is id 5. It would rank first with 3 and 6, so its absence from the result is due
        // to the exit date alone.
        nfs[4].dtsaidaportaria = u"2026-03-02T09:00:00"_s;
        QStringList json;
        for (const Nfxml &nf : nfs)
            json << nf.toJson();
        m_amb->servidor.setReply("GET", veiculos, jsonReply(("[" + json.join(u',') + "]").toStdString()));
        m_amb->servidor.setReply("GET", viagens, jsonReply(R"([{"id":3},{"id":9},{"id":5}])"));
        Viagem viagem;
        viagem.id = 77;
        m_model->changeViagem(viagem);

        QList<qint64> ids;
        for (const Nfxml &nf : aguardar(m_model->listaVeiculos()))
            ids << nf.id;
        // Rank 1 gives 3 and 6, rank 2 gives 2 and 4, rank 3 gives 1. Invoice 2 stays ahead of 4
        // because it came first, not because it has more units; an unstable sort could swap such
        // pairs.
        QCOMPARE(ids, (QList<qint64>{3, 6, 2, 4, 1}));
        // Must be read before the trips are asked for, since that would become the last request.
        QCOMPARE(m_amb->servidor.lastRequest()->query(), std::string("idViagem=77"));

        ids.clear();
        for (const Viagem &v : aguardar(m_model->listaViagens()))
            ids << v.id;
        // The server sent 3, 9, 5, an order that is neither ascending nor descending, so the model
        // has to sort.
        QCOMPARE(ids, (QList<qint64>{9, 5, 3}));
    }

    // The vehicle's plate over its XML date in local time; a date missing or unreadable reads as year one.
    void theVehicleEntryShowsTheXmlDate_data()
    {
        QTest::addColumn<QString>("dtenvioxml");
        QTest::addColumn<QString>("subtitulo");

        QTest::newRow("local") << u"2026-03-01T10:05:00"_s << u"01/03/2026 - 10:05"_s;
        // Year one is the visible mark of a missing date; the entry keeps its two lines instead of
        // dropping the subtitle.
        QTest::newRow("empty") << QString() << u"01/01/0001 - 00:00"_s;
        QTest::newRow("unreadable") << u"ontem"_s << u"01/01/0001 - 00:00"_s;
    }

    void theVehicleEntryShowsTheXmlDate()
    {
        QFETCH(QString, dtenvioxml);
        QFETCH(QString, subtitulo);
        // Modal 1, so the title has to come from the wagon plate.
        Nfxml nf = nota(1, 1);
        nf.dtenvioxml = dtenvioxml;
        const EntradaDropdown entrada = GateModel::entradaVeiculo(nf);
        QCOMPARE(entrada.titulo, u"VAG0001"_s);
        QCOMPARE(entrada.subtitulo, subtitulo);
    }

    // Discharged units tell a type-1 invoice's operation; the returned units' update times any other's.
    void operationTimes_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<qint64>("tipo");
        QTest::addColumn<qint64>("quantidade");
        QTest::addColumn<QList<UnitsNF>>("units");
        QTest::addColumn<QString>("inicio"); // "-": left as it was
        QTest::addColumn<QString>("fim");

        // The eight dates run backwards, from minute 9 * 5 = 45 down to 2 * 5 = 10. The earliest
        // is therefore last in the list, and a model that took the first element as the start
        // would show 08:45.
        QList<UnitsNF> oitoDeDez;
        for (int i = 9; i >= 2; --i)
            oitoDeDez << unit(u"2026-03-02T08:%1:00"_s.arg(i * 5, 2, 10, QLatin1Char('0')));
        // Two units without a date bring the list to ten, but only 8 of 10 are discharged, so the
        // start is known and the end is not.
        oitoDeDez << unit(QString()) << unit(QString());
        QTest::newRow("type 1, 8 of 10 discharged")
            << u"pt"_s << qint64(1) << qint64(10) << oitoDeDez << u"02/03/26 08:10:00"_s << u"-"_s;
        // Both units of two are discharged: the start is the earlier date and the end the later
        // one.
        QTest::newRow("type 1, all discharged")
            << u"pt"_s << qint64(1) << qint64(2) << descarregadas << u"02/03/26 08:10:00"_s << u"02/03/26 08:30:00"_s;
        QTest::newRow("no units") << u"pt"_s << qint64(1) << qint64(2) << QList<UnitsNF>() << u"-"_s << u"-"_s;

        // Only the first two units may count: they are returned and discharged. The third has an
        // update time but is not returned, and the fourth is returned but has no discharge date.
        // If either counted, its 07:01 or 07:02 could show up in place of the text for a missing
        // time.
        const QList<UnitsNF> devolvidas
            = {unit(u"2026-03-02T09:00:00"_s, u"DEVOLVIDA"_s), unit(u"2026-03-02T08:00:00"_s, u"DEVOLVIDA"_s),
               unit(u"2026-03-02T07:00:00"_s, u"ARMAZENADA"_s, u"2026-03-02T07:01:00"_s),
               unit(QString(), u"DEVOLVIDA"_s, u"2026-03-02T07:02:00"_s)};
        // Two counted units match the quantity of two, so the end is set too. Neither has an
        // update time, so both ends read as not available, in the words of the language in use.
        QTest::newRow("returned without dtupd, pt")
            << u"pt"_s << qint64(2) << qint64(2) << devolvidas << u"N/D"_s << u"N/D"_s;
        QTest::newRow("returned without dtupd, es")
            << u"es"_s << qint64(2) << qint64(2) << devolvidas << u"N/D"_s << u"N/D"_s;
        QTest::newRow("returned without dtupd, en")
            << u"en"_s << qint64(2) << qint64(2) << devolvidas << u"N/A"_s << u"N/A"_s;
        // The order comes from the discharge date, the time shown from dtupd. The unit discharged
        // at 08:00 is first, so the start is its 11:00, although the other was updated earlier, at
        // 10:00.
        const QList<UnitsNF> comDtupd = {unit(u"2026-03-02T09:00:00"_s, u"DEVOLVIDA"_s, u"2026-03-02T10:00:00Z"_s),
                                         unit(u"2026-03-02T08:00:00"_s, u"DEVOLVIDA"_s, u"2026-03-02T11:00:00"_s)};
        // Two returned units out of three leave the end unset.
        QTest::newRow("returned, first by discharge, not all")
            << u"en"_s << qint64(4) << qint64(3) << comDtupd << u"02/03/26 11:00:00"_s << u"-"_s;
    }

    void operationTimes()
    {
        QFETCH(QString, idioma);
        QFETCH(qint64, tipo);
        QFETCH(qint64, quantidade);
        QFETCH(QList<UnitsNF>, units);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);

        // temposOperacao() is static and takes no language, so the locale has to be changed before
        // it is called.
        m_amb->settings.changeLocale(idioma);
        Nfxml nf = nota(1, 2, quantidade);
        nf.idtiponotafiscal = tipo;
        const GateModel::TemposOperacao tempos = GateModel::temposOperacao(nf, units);
        // A time left unset is read as "-", which keeps it apart from a time that is set to some
        // text.
        QCOMPARE(tempos.inicio.value_or(u"-"_s), inicio);
        QCOMPARE(tempos.fim.value_or(u"-"_s), fim);
    }

    // A wagon has no schedule and no driver to look up; its plates keep their separators.
    void aRailVehicleLooksUpNoScheduleNorDriver()
    {
        // A schedule, a passage and a driver are all there to be found. That the request list
        // below holds the units lookup alone shows that rail itself skips the others.
        responder(5, u"{}"_s);
        Nfxml nf = nota(1, 1);
        nf.dtentradaportaria = u"2026-03-02T07:40:00Z"_s;
        escolher(nf);

        QCOMPARE(caminhos(), QStringList{u"GET /recebimentoread/api/Dromik/GetUnitsNFXML"_s});
        QCOMPARE(m_model->motorista(), QString());
        // Compared with its blanks, neither trimmed nor collapsed; a road vehicle's line has a
        // leading blank where the wagon plate would be.
        QCOMPARE(m_model->placas(),
                 u"VAG0001    "
                 "   TRL9Z99"_s);
        QVERIFY(m_model->ferroviaria());
        QCOMPARE(m_model->entrada(), u"02/03/26 07:40:00"_s);
        // The default units are both discharged, the later at 08:30, so the operation is over.
        QCOMPARE(m_model->fimOperacao(), u"02/03/26 08:30:00"_s);
        // The invoice already has its entry, so only the way out is open.
        QVERIFY(!m_model->gateInPronto());
        QVERIFY(m_model->gateOutPronto());
    }

    // A scheduled vehicle's stored passage shows its times as received; without one, the invoice's dates show.
    void gateTimesFromThePassageOrTheInvoice_data()
    {
        QTest::addColumn<qint64>("idAgendamento");
        QTest::addColumn<QString>("passagem");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("saida");

        // The half second in "07:41:00.5" is dropped on screen, and the null exit shows as empty.
        QTest::newRow("stored passage, shown as the other times")
            << qint64(7) << uR"({"id":31,"idagendamento":7,"horaentrada":"2026-03-02T07:41:00.5","horasaida":null})"_s
            << u"02/03/26 07:41:00"_s << QString();
        QTest::newRow("stored passage, in and out")
            << qint64(7)
            << uR"({"id":31,"idagendamento":7,"horaentrada":"2026-03-02T07:41:00","horasaida":"2026-03-02T09:05:12.120"})"_s
            << u"02/03/26 07:41:00"_s << u"02/03/26 09:05:12"_s;
        // The schedule exists but its passage record is empty, so the entry falls back to the
        // invoice's date.
        QTest::newRow("no passage yet") << qint64(7) << u"{}"_s << u"02/03/26 07:40:00"_s << QString();
        QTest::newRow("no schedule") << qint64(0) << QString() << u"02/03/26 07:40:00"_s << QString();
    }

    void gateTimesFromThePassageOrTheInvoice()
    {
        QFETCH(qint64, idAgendamento);
        QFETCH(QString, passagem);
        QFETCH(QString, entrada);
        QFETCH(QString, saida);

        responder(idAgendamento, passagem);
        Nfxml nf = nota(1, 2);
        // One minute before the 07:41 of the stored passages, so the time shown tells which source
        // the model used.
        nf.dtentradaportaria = u"2026-03-02T07:40:00"_s;
        escolher(nf);
        QCOMPARE(m_model->agendamento().id, idAgendamento);
        QCOMPARE(m_model->motorista(), u"João Lima"_s);
        QCOMPARE(m_model->placas(), u" ABC1D23      TRL9Z99"_s);
        QCOMPARE(m_model->entrada(), entrada);
        QCOMPARE(m_model->saida(), saida);
        // Series and danfe as nota() built them from id 1.
        QCOMPARE(m_model->notaFiscal(), u"0001-1 - 35261"_s);
        QVERIFY(mensagens().isEmpty());
    }

    // In by the road way when road or scheduled; out by it only when road and scheduled; "now" goes out with
    // microseconds only when there are some.
    void theWaysInAndOut_data()
    {
        // The expected requests are whole strings of method, target and body, parted by blanks, so
        // the order of the JSON keys and of the query parameters counts too. A request without a
        // body ends in the blank that comes before it.
        QTest::addColumn<qint64>("idmodal");
        QTest::addColumn<qint64>("idAgendamento");
        QTest::addColumn<int>("micros");
        QTest::addColumn<QString>("pedidoEntrada");
        QTest::addColumn<QString>("pedidoSaida");

        // The new passage has id 0 and nulls for the ids not known. The exit sends back record 31
        // with only its exit time new: the stored user stays, and the ids missing from the loaded
        // record go out as 0, not null.
        QTest::newRow("scheduled road")
            << qint64(2) << qint64(7) << 0
            << uR"(POST /agendamento/api/EntradaSaida/entradaSaidaAdd [{"id":0,"idagendamento":7,"idgeorreferenciamentogatein":null,"idgeorreferenciamentogateout":null,"idsentido":null,"pesoentrada":"","taraentrada":"","pesosaida":"","tarasaida":"","horaentrada":"2026-03-02T07:45:10.250","horasaida":null,"usuario":"Ana Souza"}])"_s
            << uR"(PUT /agendamento/api/EntradaSaida/entradaSaidaUpd [{"id":31,"idagendamento":7,"idgeorreferenciamentogatein":0,"idgeorreferenciamentogateout":0,"idsentido":0,"pesoentrada":"","taraentrada":"","pesosaida":"","tarasaida":"","horaentrada":null,"horasaida":"2026-03-02T07:45:10.250","usuario":"porteiro"}])"_s;
        // Without a schedule the two ways differ: the entry is a passage with idagendamento 0, the
        // exit a date on the invoice. The 300 microseconds give ".250300", and the colons of the
        // query are sent as %3A.
        QTest::newRow("road without schedule, microseconds")
            << qint64(2) << qint64(0) << 300
            << uR"(POST /agendamento/api/EntradaSaida/entradaSaidaAdd [{"id":0,"idagendamento":0,"idgeorreferenciamentogatein":null,"idgeorreferenciamentogateout":null,"idsentido":null,"pesoentrada":"","taraentrada":"","pesosaida":"","tarasaida":"","horaentrada":"2026-03-02T07:45:10.250300","horasaida":null,"usuario":"Ana Souza"}])"_s
            << u"PUT /recebimentocrud/api/Nfxml/RegistrarDataSaidaPortariaNfxml?dataSaidaPortaria=2026-03-02T07%3A45%3A10.250300&placa=ABC1D23&idViagem=77&force=false "_s;
        // Rail uses the invoice both ways, with the wagon's plate.
        QTest::newRow("rail")
            << qint64(1) << qint64(0) << 0
            << u"PUT /recebimentocrud/api/Nfxml/RegistrarDataEntradaPortariaNfxml?dataEntradaPortaria=2026-03-02T07%3A45%3A10.250&placa=VAG0001&idViagem=77&force=false "_s
            << u"PUT /recebimentocrud/api/Nfxml/RegistrarDataSaidaPortariaNfxml?dataSaidaPortaria=2026-03-02T07%3A45%3A10.250&placa=VAG0001&idViagem=77&force=false "_s;
    }

    void theWaysInAndOut()
    {
        QFETCH(qint64, idmodal);
        QFETCH(qint64, idAgendamento);
        QFETCH(int, micros);
        QFETCH(QString, pedidoEntrada);
        QFETCH(QString, pedidoSaida);

        // Replaces the clock set in init(); the lambda copies the value, so it does not depend on
        // the fetched variable.
        m_model->setRelogio([micros] { return instante(micros); });
        responder(idAgendamento, u"{}"_s);
        // Every write path gets an "OK", so a write by the wrong way would succeed as well and be
        // caught by comparing the request, not by an error dialog.
        for (const char *caminho : {novaPassagem, passagemAtualizada, entradaNaNota, saidaNaNota})
            m_amb->servidor.setReply(caminho == novaPassagem ? "POST" : "PUT", caminho, textReply("OK"));
        escolher(nota(1, idmodal));
        QVERIFY(m_model->gateInPronto());
        // Leaves out the requests of the load, so those seen from here on come from the gate
        // actions.
        m_amb->servidor.clearRequests();

        // The last write (a road gate-in reads its new record back after it).
        const auto ultimo = [this] {
            // Works on a local copy of the list, searched from the end, so the iterators stay
            // valid. With no write at all the result is an empty string, which matches none of the
            // expected requests.
            const auto pedidos = m_amb->servidor.requests();
            const auto escrita = std::find_if(pedidos.rbegin(), pedidos.rend(),
                                              [](const fake::RecordedRequest &r) { return r.method != "GET"; });
            return escrita == pedidos.rend()
                ? QString()
                : QString::fromStdString(escrita->method + " " + escrita->target + " " + escrita->body);
        };
        aguardar(m_model->executarGateIn());
        QCOMPARE(ultimo(), pedidoEntrada);
        // The clock's 07:45:10.250 is sent with its fraction but shown to the second.
        QCOMPARE(m_model->entrada(), u"02/03/26 07:45:10"_s);
        // Once the entry is recorded, a second gate-in is closed.
        QVERIFY(!m_model->gateInPronto());

        // A scheduled vehicle is loaded again to get passage 31 for the exit to close. Without a
        // schedule there is no such record, and the exit follows directly on the entry.
        if (idAgendamento != 0) {
            // The way out sends the passage loaded with the vehicle, now with its exit time.
            responder(idAgendamento,
                      uR"({"id":31,"idagendamento":7,"horaentrada":null,"horasaida":null,"usuario":"porteiro"})"_s);
            escolher(nota(1, idmodal));
        }
        // In the reloaded case neither the passage nor the invoice has an entry time, yet the way
        // out is open: it waits for the end of the operation, not for a recorded entry.
        QVERIFY(m_model->gateOutPronto());
        aguardar(m_model->executarGateOut());
        QCOMPARE(ultimo(), pedidoSaida);
        QCOMPARE(m_model->saida(), u"02/03/26 07:45:10"_s);
        QVERIFY(!m_model->gateOutPronto());
        QVERIFY(mensagens().isEmpty());
    }

    // A tap with nothing to do sends nothing: the busy flag only goes up and down.
    void tapsWithNothingToDo_data()
    {
        QTest::addColumn<bool>("escolhido");
        QTest::addColumn<QString>("entrada"); // the invoice's gate-in date
        QTest::addColumn<QList<UnitsNF>>("units");
        QTest::addColumn<bool>("saida"); // tap GATE OUT instead of GATE IN

        QTest::newRow("in, no vehicle") << false << QString() << descarregadas << false;
        QTest::newRow("out, no vehicle") << false << QString() << descarregadas << true;
        QTest::newRow("in, already in") << true << u"2026-03-02T07:40:00"_s << descarregadas << false;
        // One of two units is discharged, so there is no end time and the exit must do nothing.
        QTest::newRow("out, operation not over")
            << true << QString() << QList<UnitsNF>{unit(u"2026-03-02T08:10:00"_s), unit(QString())} << true;
    }

    void tapsWithNothingToDo()
    {
        QFETCH(bool, escolhido);
        QFETCH(QString, entrada);
        QFETCH(QList<UnitsNF>, units);
        QFETCH(bool, saida);

        // Without a choice the model stays as init() built it, which is the state of the screen
        // just opened.
        if (escolhido) {
            responder(0, QString(), units);
            Nfxml nf = nota(1, 1);
            nf.dtentradaportaria = entrada;
            escolher(nf);
        }
        m_amb->servidor.clearRequests();
        // Attached after the load, whose own signals would otherwise be counted.
        QSignalSpy mudou(m_model.get(), &GateModel::changed);
        if (saida)
            m_model->gateOut();
        else
            m_model->gateIn();
        // gateIn() and gateOut() return without handing back anything to wait for, so the test has
        // to watch the busy flag.
        QTRY_VERIFY(!m_model->processando());
        // One signal for the flag going up and one for it coming down; a third would mean that
        // something else was touched.
        QCOMPARE(mudou.size(), 2);
        // A request still on its way would not be recorded yet, so the check for no requests is
        // worth something only after this wait.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QVERIFY(m_amb->servidor.requests().empty());
        QVERIFY(m_amb->ui.sons.isEmpty());
    }

    // Only "OK" records the time; anything else, an answer that never came included, is the clerk's to read.
    void theAnswers_data()
    {
        QTest::addColumn<qint64>("idmodal");
        QTest::addColumn<bool>("saida");
        QTest::addColumn<int>("status"); // 0: the connection drops without an answer
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("mensagem"); // its start

        QTest::newRow("road in, OK") << qint64(2) << false << 200 << u"OK"_s << QString();
        QTest::newRow("road in, refused")
            << qint64(2) << false << 400 << u"Agendamento vencido"_s << u"Erro: apiagendamento Agendamento vencido"_s;
        // A dropped connection has no body to quote, so only the start of the message is given
        // here.
        QTest::newRow("road in, no answer") << qint64(2) << false << 0 << QString() << u"Erro: apiagendamento "_s;
        QTest::newRow("rail in, refused")
            << qint64(1) << false << 400 << u"Placa desconhecida"_s << u"Erro: apirecebimentocrud Placa desconhecida"_s;
        // Status 200 is not enough: the body must be exactly "OK", case included.
        QTest::newRow("rail in, OK but lower case")
            << qint64(1) << false << 200 << u"ok"_s << u"Erro: apirecebimentocrud ok"_s;
        // The exit's message has no service name before the answer, unlike the entry's.
        QTest::newRow("rail out, refused") << qint64(1) << true << 400 << u"Nota aberta"_s << u"Erro: Nota aberta"_s;
        QTest::newRow("rail out, no answer") << qint64(1) << true << 0 << QString() << u"Erro: "_s;
    }

    void theAnswers()
    {
        QFETCH(qint64, idmodal);
        QFETCH(bool, saida);
        QFETCH(int, status);
        QFETCH(QString, resposta);
        QFETCH(QString, mensagem);

        fake::ScriptedReply reply = textReply(resposta.toStdString(), status == 0 ? 200 : status);
        // Status 0 is this table's own mark and not an HTTP status: the reply is built with 200
        // and the connection is dropped instead.
        reply.dropConnection = status == 0;
        // The road rows are all entries, so the path of a new passage covers them; rail picks its
        // path by direction.
        const char *caminho = idmodal == 1 ? (saida ? saidaNaNota : entradaNaNota) : novaPassagem;
        m_amb->servidor.setReply(caminho == novaPassagem ? "POST" : "PUT", caminho, reply);
        responder(0, QString());
        escolher(nota(1, idmodal));

        aguardar(saida ? m_model->executarGateOut() : m_model->executarGateIn());
        // One request in each case, so neither a refusal nor a lost connection is tried again by
        // itself.
        QCOMPARE(m_amb->pedidos(caminho).size(), size_t(1));
        QVERIFY(!m_model->processando());
        const QString &hora = saida ? m_model->saida() : m_model->entrada();
        if (mensagem.isEmpty()) {
            QCOMPARE(hora, u"02/03/26 07:45:10"_s);
            QVERIFY(mensagens().isEmpty());
            return;
        }
        // A time that the back end did not accept must not show as if it were recorded.
        QCOMPARE(hora, QString());
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(mensagens().size(), 1);
        QVERIFY2(mensagens().first().startsWith(mensagem), qPrintable(mensagens().first()));
        // The text of a lost connection is not fixed by the table, so it is enough that something
        // follows the prefix; any other answer must match in full.
        if (status == 0)
            QVERIFY(mensagens().first().size() > mensagem.size()); // the failure's own message
        else
            QCOMPARE(mensagens().first(), mensagem);
    }

    // While a gate write waits, both pickers are locked and a tap on either button sends nothing more.
    void aWaitingWriteLocksThePickersAndTheButtons()
    {
        // Shared between the test and the scripted reply: the server holds the answer back until
        // release(), which keeps the write pending for as long as the test needs.
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("PUT", entradaNaNota, fake::heldUntilReleased(textReply("OK"), hold));
        responder(0, QString());
        escolher(nota(1, 1));
        QVERIFY(m_model->viagemHabilitada());
        QVERIFY(m_model->veiculoHabilitado());

        m_model->gateIn();
        // The busy flag is up as soon as gateIn() returns, before any answer, so there is no gap
        // for a second tap.
        QVERIFY(m_model->processando());
        QVERIFY(!m_model->viagemHabilitada());
        QVERIFY(!m_model->veiculoHabilitado());
        // Waits until the write has reached the server, so the next taps fall while it is truly
        // pending.
        QTRY_COMPARE(m_amb->pedidos(entradaNaNota).size(), size_t(1));
        m_model->gateIn();
        // The operation is over, so without the lock this tap would have an exit to send.
        m_model->gateOut();
        hold->release();
        QTRY_VERIFY(!m_model->processando());
        // Lets any extra request arrive before the counts below are taken.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(m_model->entrada(), u"02/03/26 07:45:10"_s);
        QVERIFY(m_model->viagemHabilitada());
        QVERIFY(m_model->veiculoHabilitado());
        QCOMPARE(m_amb->pedidos(entradaNaNota).size(), size_t(1));
        QVERIFY(m_amb->pedidos(saidaNaNota).empty());
    }

    // Another vehicle of the same trip starts from nothing: no schedule, passage, driver or times of the first.
    void aVehicleChangeStartsEmpty()
    {
        // The first vehicle fills every field that the second must not inherit: schedule 7,
        // passage 31, a driver and both operation times.
        responder(7, uR"({"id":31,"idagendamento":7,"horaentrada":"2026-03-02T07:41:00","horasaida":null})"_s);
        escolher(nota(1, 2));
        QCOMPARE(m_model->agendamento().id, qint64(7));
        QCOMPARE(m_model->entradaSaida().id, qint64(31));
        QVERIFY(!m_model->motorista().isEmpty());
        QVERIFY(!m_model->fimOperacao().isEmpty());

        // With no units, the operation times are left as they were. They come out empty below only
        // if the vehicle change cleared them first.
        responder(0, QString(), {});
        // Called directly and not through escolher(), which would pick the trip again and could
        // hide a missing reset.
        aguardar(m_model->changeVeiculo(nota(2, 1)));
        QCOMPARE(m_model->nfxml().id, qint64(2));
        QCOMPARE(m_model->agendamento().id, qint64(0));
        QCOMPARE(m_model->entradaSaida().id, qint64(0));
        QCOMPARE(m_model->motorista(), QString());
        QCOMPARE(m_model->inicioOperacao(), QString());
        QCOMPARE(m_model->fimOperacao(), QString());
        QCOMPARE(m_model->entrada(), QString());
        QVERIFY(m_model->gateInPronto());

        // So the rail wagon goes in on its invoice, not as a passage of the former vehicle's schedule.
        m_amb->servidor.setReply("PUT", entradaNaNota, textReply("OK"));
        // With schedule 7 still in place this entry would go out as a POST of a passage, as
        // scheduled vehicles go in that way whatever their modal.
        aguardar(m_model->executarGateIn());
        QCOMPARE(m_amb->pedidos(entradaNaNota).size(), size_t(1));
        QVERIFY(m_amb->pedidos(novaPassagem).empty());
    }

    // Leaving the screen while a vehicle loads still closes the blocking spinner: the window is not left locked.
    void leavingWhileAVehicleLoadsClosesTheSpinner()
    {
        responder(7, QString());
        auto hold = std::make_shared<fake::ReplyHold>();
        // Replaces the schedule answer just set by responder(), so the load stops at this lookup.
        m_amb->servidor.setReply("GET", agendamentos, fake::heldUntilReleased(jsonReply(R"([{"id":7}])"), hold));
        Viagem viagem;
        viagem.id = 77;
        m_model->changeViagem(viagem);
        // Kept but not awaited: the model is destroyed while this load is still running.
        auto carga = m_model->changeVeiculo(nota(1, 2));
        QTRY_COMPARE(m_amb->pedidos(agendamentos).size(), size_t(1));
        // Makes sure that the spinner is really open before the model goes, or the last check
        // would prove nothing.
        QCOMPARE(m_amb->ui.carregandoAbertos, 1);
        // The answer comes only after this, so the spinner has to be closed without the help of a
        // living model.
        m_model.reset();
        hold->release();
        QTRY_COMPARE(m_amb->ui.carregandoAbertos, 0);
    }

    // A passage lookup that failed is no "none yet", a units lookup that failed no "nothing discharged": the
    // load fails, told, and GATE IN cannot post a second passage.
    void aFailedLookupFailsTheLoad_data()
    {
        QTest::addColumn<QByteArray>("caminho");
        QTest::newRow("passages") << QByteArray(passagens);
        QTest::newRow("units of the invoice") << QByteArray(unitsDaNota);
    }

    void aFailedLookupFailsTheLoad()
    {
        QFETCH(QByteArray, caminho);
        responder(7, QString());
        // Has to follow responder(), which sets a good answer for the same path. The other lookups
        // still succeed, so one failure alone must fail the load.
        m_amb->servidor.setReply("GET", caminho.toStdString(), textReply("indisponível", 503));
        Viagem viagem;
        viagem.id = 77;
        // Picked through the dropdown and not with changeViagem(), so that the picker itself holds
        // a choice and the check that it was emptied means something.
        EntradaDropdown entrada = descrever(viagem);
        entrada.valor = viagem;
        m_model->viagemDropdown()->escolher(entrada); // picked as the clerk does
        QCOMPARE(m_model->viagem().id, qint64(77));
        aguardar(m_model->changeVeiculo(nota(1, 2)));

        QCOMPARE(m_amb->ui.carregandoAbertos, 0);
        // One sound and one dialog: the failure is told once.
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(mensagens(), QStringList{u"Erro: Falha ao carregar os dados"_s});
        // The failed load drops the trip as well, so the clerk starts again from the first picker.
        QCOMPARE(m_model->viagem().id, qint64(0));
        QCOMPARE(m_model->nfxml().id, qint64(0));
        // The schedule lookup did answer with 7; what was loaded before the failure is not kept.
        QCOMPARE(m_model->agendamento().id, qint64(0));
        QVERIFY(!m_model->veiculoHabilitado());
        QVERIFY(!m_model->viagemDropdown()->temEscolha());
        QVERIFY(!m_model->gateInPronto());

        m_amb->servidor.clearRequests();
        // Run directly, past the button's state, to show that the action itself refuses to send
        // without a vehicle.
        aguardar(m_model->executarGateIn());
        QVERIFY(m_amb->servidor.requests().empty());
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here, after the
// class.
DROMIK_TEST_MAIN(TestGateModel)
#include "tst_gate_model.moc"
