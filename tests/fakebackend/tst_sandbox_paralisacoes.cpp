// The sandbox's stoppages of road and other trips: the lookups of the stoppage screen read as the client's
// records, a stoppage started on a vehicle, its start moved and its end, and what a start refuses.
#include "Interfaces/motivo_paralisacao.h"
#include "Interfaces/paralisacao.h"
#include "Interfaces/responsavel.h"
#include "Interfaces/viagem.h"
#include "sandbox_test_support.h"

using namespace dromik::testing::sandbox_tests;

namespace {

// Ends in a slash, so the paths joined to it below start straight at the controller's name.
const std::string leitura = "/recebimentoread/api/";
// Stops right after "idNfxml=", so that a test can add the vehicle's number. The trip is fixed at
// 88, the same trip that inicio() names.
const std::string abertas = leitura + "Paralisacao/ParalisacaoGetByOperacional?_operacional=S&idViagem=88&idNfxml=";

// Builds the body of a start on trip 88 and leaves open just the three ids a start can be refused
// for. The body is a list holding one record: Json::array keeps the outer list an array, and the
// inner list becomes an object because each of its elements is a pair beginning with a string.
std::string inicio(std::int64_t motivo, std::int64_t responsavel, std::int64_t nf)
{
    // The null dtfim goes out as a key of its own; ending the stoppage later means sending this
    // field filled in.
    return Json::array({{{"idviagem", 88},
                         {"idmotivoparalisacao", motivo},
                         {"dtinicio", "2026-03-06T08:10:00.000"},
                         {"dtfim", nullptr},
                         {"usuario", "Operador Sandbox"},
                         {"idnfxml", nf},
                         {"idresponsavel", responsavel}}})
        .dump();
}

} // namespace

// Each test and each of its rows builds its own Sandbox from seed(). A stoppage started or ended
// in one is therefore unknown to the others, and a single row can be run alone.
class TestSandboxParalisacoes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theLookupsReadAsTheClientsRecords_data()
    {
        // The name in the record column must be a key of the readers map in the test itself.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("elements"); // -1: any number, R-088 among them
        // The responsibles and trips carry keys the client's records do not read, and lack some they do: what
        // both have must come back as it went.
        QTest::addColumn<bool>("exato");

        QTest::newRow("responsibles of stoppages")
            << QString::fromStdString(leitura + "Responsavel?idtiporesponsavel=1") << u"Responsavel"_s << 3 << false;
        QTest::newRow("operational reasons")
            << QString::fromStdString(leitura + "MotivoParalisacao/MotivoParalisacaoGetByOperacional?_operacional=S")
            << u"MotivoParalisacaoModel"_s << 4 << true;
        QTest::newRow("a vehicle's open stoppage")
            << QString::fromStdString(abertas + "9852") << u"ParalisacaoGetModel"_s << 1 << true;
        // A vehicle without an open stoppage still gets status 200 with an empty list, not an
        // error.
        QTest::newRow("a vehicle without one")
            << QString::fromStdString(abertas + "9851") << u"ParalisacaoGetModel"_s << 0 << true;
        QTest::newRow("road trips") << QString::fromStdString(
            leitura + "Viagem/ViagemGetByModalNaoPossuiDataFinalsemNFGateIn?idmodal=2")
                                    << u"Viagem"_s << -1 << false;
    }

    // The same body is taken two ways: parsed as it stands, and passed through the reader of the
    // row's record, whose output is parsed again. Comparing the two shows what the record loses or
    // changes.
    void theLookupsReadAsTheClientsRecords()
    {
        QFETCH(QString, target);
        QFETCH(QString, record);
        QFETCH(int, elements);
        QFETCH(bool, exato);

        // A data row cannot carry a template argument, so the record's name picks the instance at
        // run time. A name not listed here makes at() throw std::out_of_range.
        static const std::map<QString, std::function<std::string(std::string_view)>> readers{
            {u"Responsavel"_s, listRoundTrip<Responsavel>},
            {u"MotivoParalisacaoModel"_s, listRoundTrip<MotivoParalisacaoModel>},
            {u"ParalisacaoGetModel"_s, listRoundTrip<ParalisacaoGetModel>},
            {u"Viagem"_s, listRoundTrip<Viagem>},
        };
        Sandbox box(seed());
        const ScriptedReply reply = call(box, "GET", target.toStdString());
        QCOMPARE(reply.status, 200);
        const Json sent = Json::parse(reply.body);
        if (elements >= 0)
            QCOMPARE(int(sent.size()), elements);
        else
            QVERIFY(std::any_of(sent.begin(), sent.end(),
                                [](const Json &v) { return v.value("numviagem", "") == "R-088"; }));
        const Json lido = Json::parse(readers.at(record)(reply.body));
        // Has to come before the loop, which walks by the size of what was sent and reads the same
        // index in lido. A failed QCOMPARE leaves the function, so at(i) is not reached with an
        // index lido lacks.
        QCOMPARE(lido.size(), sent.size());
        if (exato)
            QCOMPARE(lido.dump(), sent.dump());
        for (size_t i = 0; i < sent.size(); ++i) {
            // Walks the keys the record wrote. One the answer did not have is passed over, and one
            // the record never writes is not looked for, which is what the rows with exato false
            // need.
            for (const auto &[chave, valor] : lido.at(i).items()) {
                if (sent.at(i).contains(chave))
                    QCOMPARE(valor.dump(), sent.at(i).at(chave).dump());
            }
        }
    }

    // The steps share one sandbox and build on each other: start, look up, move the start, end,
    // then end again.
    void aStoppageIsStartedMovedAndFinished()
    {
        Sandbox box(seed());
        ScriptedReply reply
            = call(box, "POST", "/recebimentocrud/api/Paralisacao/ParalisacaoAddSimultanea", inicio(23, 41, 9851));
        QCOMPARE(reply.status, 200);
        QCOMPARE(QString::fromStdString(reply.body), u"OK"_s);
        // The start answers only "OK", so the new stoppage's id and its filled-in names have to be
        // read back from the list.
        const Json aberta = json(call(box, "GET", abertas + "9851")).at(0);
        QCOMPARE(aberta.at("descricaomotivoparalisacao").get<std::string>(), "FALTA DE EQUIPAMENTO");
        QCOMPARE(aberta.at("responsavel").get<std::string>(), "TERMINAL");
        QCOMPARE(aberta.at("placacavalo").get<std::string>(), "PRD1A11");
        // This lookup takes the trip alone and answers with one object, not a list. Vehicle 9852
        // has an open stoppage on trip 88 too, so equal ids show that the one just started is
        // picked.
        const Json recente = json(call(box, "GET", leitura + "Paralisacao/ParalisacaoGetRecentByIdViagem?idViagem=88"));
        QCOMPARE(recente.at("id").get<std::int64_t>(), aberta.at("id").get<std::int64_t>());

        // The whole record goes back as it was read, with one field changed: the start moves from
        // 08:10 to 08:00.
        Json edicao = aberta;
        edicao["dtinicio"] = "2026-03-06T08:00:00.000";
        QCOMPARE(call(box, "PUT", "/recebimentocrud/api/Paralisacao", Json::array({edicao}).dump()).status, 200);
        QCOMPARE(json(call(box, "GET", abertas + "9851")).at(0).at("dtinicio").get<std::string>(),
                 "2026-03-06T08:00:00.000");
        // Copied from the edited record, so the end is sent along with the moved start.
        Json fim = edicao;
        fim["dtfim"] = "2026-03-06T09:00:00.000";
        QCOMPARE(call(box, "PUT", "/recebimentocrud/api/Paralisacao", Json::array({fim}).dump()).status, 200);
        QVERIFY(json(call(box, "GET", abertas + "9851")).empty());
        // The same body a second time: the stoppage is no longer open, so the change is refused
        // where it was accepted before.
        reply = call(box, "PUT", "/recebimentocrud/api/Paralisacao", Json::array({fim}).dump());
        QCOMPARE(reply.status, 400);
        QCOMPARE(QString::fromStdString(reply.body), u"Paralisação não encontrada ou já encerrada"_s);
    }

    void aStartRefuses_data()
    {
        // A start that passes is 23, 41, 9851, as in the test above. Each row spoils exactly one
        // of the three, so the answer can be traced to that id.
        QTest::addColumn<qint64>("motivo");
        QTest::addColumn<qint64>("responsavel");
        QTest::addColumn<qint64>("nf");
        QTest::addColumn<QString>("resposta");

        QTest::newRow("no type") << qint64(0) << qint64(41) << qint64(9851) << u"Motivo não encontrado"_s;
        QTest::newRow("a tally reason") << qint64(5) << qint64(41) << qint64(9851) << u"Motivo não encontrado"_s;
        QTest::newRow("who closes wagons")
            << qint64(23) << qint64(31) << qint64(9851) << u"Responsável não encontrado"_s;
        QTest::newRow("a vehicle of another trip")
            << qint64(23) << qint64(41) << qint64(9001) << u"Veículo não encontrado na viagem"_s;
    }

    void aStartRefuses()
    {
        QFETCH(qint64, motivo);
        QFETCH(qint64, responsavel);
        QFETCH(qint64, nf);
        QFETCH(QString, resposta);

        Sandbox box(seed());
        const ScriptedReply reply = call(box, "POST", "/recebimentocrud/api/Paralisacao/ParalisacaoAddSimultanea",
                                         inicio(motivo, responsavel, nf));
        // Refusals come as status 400 with the message as the plain body, compared here as a
        // whole.
        QCOMPARE(reply.status, 400);
        QCOMPARE(QString::fromStdString(reply.body), resposta);
    }
};

QTEST_GUILESS_MAIN(TestSandboxParalisacoes)
#include "tst_sandbox_paralisacoes.moc"
