// The sub-block transfer against the fake back end with the recording UI port: the cards by right, when a
// form may be sent, the one record every mode sends, what a reply leaves on the form, the origin levels and
// their late answers, a bay change resetting its side, and a confirmation made while a transfer is out.
#include "movimentacao_sub_bloco_model.h"
#include "support/cadeia_de_teste.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "theme/app_theme.h"

#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <mutex>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Modo = MovimentacaoSubBlocoModel::MOVIMENTACAOMODOS;

// The handler compares these paths with the request path alone; the query is read apart from it
// and picks the canned answer. A path is therefore written here without any parameters.
const char *const blocosPath = "/cadastroread/api/Bloco/GetTodos";
const char *const subPorBloco = "/cadastroread/api/SubBloco/GetByBloco";
const char *const subPorSub = "/cadastroread/api/SubBloco/SubBlocoGetByIdSubBloco";
const char *const notasPath = "/cadastroread/api/SubBloco/BlocosSubBlocosGetNotasByIdSubbloco";
const char *const destinosPath = "/cadastroread/api/SubBloco/BlocosSubBlocosGetSubBlocos";
// Every mode sends to a route of its own, yet the handler gives the same answer on all three. A
// transfer sent to the wrong route would still succeed, so eachModeSendsOneRecord() has to compare
// the path itself.
const char *const transferirUnits = "/recebimentocrud/api/DromikRecebimentoSubBloco/TranferirUnitsSubBloco";
const char *const transferirUnit = "/recebimentocrud/api/DromikRecebimentoSubBloco/TranferirUnitSubBloco";
const char *const transferirNF = "/recebimentocrud/api/DromikRecebimentoSubBloco/TransferirUnitsByNotaFiscalSubBloco";

// Bays 1 and 2; bay 1 has sub-bays 10 and 11, sub-bay 10 has 100 and 101, 100 has 1000; bay 2 has 20 and
// 21. Sub-bay 10 holds invoices 9001 and 9002; bay 2 offers sub-bay 21 for invoice 9001.
const std::map<std::string, std::string> respostas{
    {"idBloco=1", R"([{"id":10,"nome":"S-10"},{"id":11,"nome":"S-11"}])"},
    {"idBloco=2", R"([{"id":20,"nome":"S-20"},{"id":21,"nome":"S-21"}])"},
    {"idSubBloco=10", R"([{"id":100,"nome":"S-100"},{"id":101,"nome":"S-101"}])"},
    {"idSubBloco=100", R"([{"id":1000,"nome":"S-1000"}])"},
    {"idsubbloco=10", R"([{"id":9001,"numserie":"NS-9001"},{"id":9002,"numserie":"NS-9002"}])"},
    {"idblocodestino=2&idnfxml=9001", R"([{"idbloco":2,"bloco":"B-2","idsubbloco":21,"subbloco":"S-21"}])"},
};

// Starts from the record fromJson() builds out of an id alone, then sets the id and a serial in
// the back end's pattern: nota(9001) carries "NS-9001", like the first invoice listed for sub-bay
// 10.
Nfxml nota(qint64 id)
{
    Nfxml nf = Nfxml::fromJson(R"({"id":0})");
    nf.id = id;
    nf.numserie = u"NS-"_s + QString::number(id);
    return nf;
}

} // namespace

// Each test fills a form, mostly through preencher(), which works the drop-downs as the screen
// would. It then queues answers for the confirmation question in ui.respostas, runs confirmacao()
// to its end, and reads the outcome from three places: the requests the fake back end recorded,
// the dialogs, toasts and sounds the UI port recorded, and the state left on the model.
class TestMovimentacaoSubBlocoModel : public QObject
{
    Q_OBJECT

private:
    // The model is built from the services of this environment, so the environment has to outlive
    // it: it is created first in init() and released last in cleanup().
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<MovimentacaoSubBlocoModel> m_model;

    std::mutex m_mutex;
    std::string m_resposta = "OK"; // of every transfer
    // Read for each transfer reply as the request is handled, so a test can fill its form first
    // and slow down just the transfer that follows.
    std::chrono::milliseconds m_atrasoTransferencia{0};
    // Applied to the query idSubBloco=100 alone. Sub-bay 101, asked after 100, can then be
    // answered before it, which is the order the late-answer test needs.
    std::chrono::milliseconds m_atrasoSub100{0};

    // Origin bay 1 and sub-bay 10 picked in its lists.
    bool escolherOrigem()
    {
        // Index 0 is bay 1. Its sub-bays arrive from the back end, so the first-level drop-down is
        // a null pointer until then and must be waited for before it is used. Index 0 of that
        // level is sub-bay 10. The && chain stops at the first step that fails, so a null level is
        // not dereferenced.
        return escolher(m_model->origem()->blocoDropdown(), 0)
            && QTest::qWaitFor([&] { return nivel(*m_model->origem(), 0) != nullptr; })
            && escolher(nivel(*m_model->origem(), 0), 0);
    }

    // Destination bay 2 and its sub-bay 21 (for an invoice, the one the server offers for it).
    bool escolherDestino()
    {
        // Index 1 is bay 2, the one whose sub-bays the canned answers list as 20 and 21.
        if (!escolher(m_model->blocoDropdown(), 1))
            return false;
        // An invoice takes its destination from another list, the one asked with both the bay and
        // the invoice. For bay 2 and invoice 9001 it has the single entry 21, hence index 0 here,
        // against index 1 in the plain list of 20 and 21 below.
        if (m_model->movimentacaoModo() == MovimentacaoSubBlocoModel::TRANSFERIR_NF)
            return QTest::qWaitFor([&] { return m_model->temSubvaosDestino(); })
                && escolher(m_model->subBlocoDestinoDropdown(), 0);
        return QTest::qWaitFor([&] { return m_model->temSubvaos(); }) && escolher(m_model->subBlocoDropdown(), 1);
    }

    // The form of the mode filled as a clerk fills it.
    bool preencher(Modo modo)
    {
        // The mode goes first because escolherDestino() reads it back from the model to decide
        // which of the two destination lists to use.
        m_model->setMovimentacaoModo(modo);
        switch (modo) {
        case MovimentacaoSubBlocoModel::TRANSFERIR_UNIT:
            // Typed in small letters on purpose: the tests that read the sent record expect
            // SBX0000001, so they also cover the change to capitals on the way.
            m_model->unitController()->editar(u"sbx0000001"_s);
            return escolherDestino();
        case MovimentacaoSubBlocoModel::TRANSFERIR_NF:
            // The order matters. Invoices are listed for the origin sub-bay, and the destination
            // sub-bays are asked for by invoice and bay together. With another invoice, or none,
            // the query would miss the table and the list would come back empty.
            return escolherOrigem() && escolher(m_model->nfDropdown(), 0) && escolherDestino();
        case MovimentacaoSubBlocoModel::TRANSFERIR_UNITS:
            return escolherOrigem() && escolherDestino();
        // The card screen has no form, so nothing is filled and the result is still true.
        case MovimentacaoSubBlocoModel::ESCOLHA:
            break;
        }
        return true;
    }

    // Gathers the transfers of all three routes, grouped by route and not by time of arrival.
    // Tests can rely on the count, or on the first element when there is exactly one.
    [[nodiscard]] std::vector<fake::RecordedRequest> transferencias() const
    {
        std::vector<fake::RecordedRequest> todas;
        for (const char *caminho : {transferirUnits, transferirUnit, transferirNF}) {
            for (fake::RecordedRequest &r : m_amb->pedidos(caminho))
                todas.push_back(std::move(r));
        }
        return todas;
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init() before each test function and each data row, so every row gets a
        // new back end, session and model. The reply and the delays are fields of the test object,
        // which lives through the whole run, so they are put back by hand.
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_resposta = "OK";
        m_atrasoTransferencia = 0ms;
        m_atrasoSub100 = 0ms;
        // Installed before the sign-in and before the model exists, so that any request either of
        // them made would already find its answer.
        m_amb->servidor.setHandler([this](const fake::RecordedRequest &r) {
            const std::string caminho = r.path();
            std::lock_guard trava(m_mutex);
            if (caminho == blocosPath)
                return jsonReply(R"([{"id":1,"nome":"Vão 1"},{"id":2,"nome":"Vão 2"}])");
            // Four routes share one table because their queries differ. The difference can be as
            // small as letter case: idSubBloco=10 asks for the sub-bays under 10, idsubbloco=10
            // for its invoices. A new entry must keep the exact spelling and order of its
            // parameters.
            if (caminho == subPorBloco || caminho == subPorSub || caminho == notasPath || caminho == destinosPath) {
                // A query missing from the table gets an empty list with status 200, not an error.
                // That is how sub-bays 11 and 101 come to have nothing beneath them.
                const auto achado = respostas.find(r.query());
                return jsonReply(achado == respostas.end() ? "[]" : achado->second, 200,
                                 r.query() == "idSubBloco=100" ? m_atrasoSub100 : 0ms);
            }
            // The status is 200 whatever the text, so the body alone tells a success from a
            // refusal in these tests.
            if (caminho == transferirUnits || caminho == transferirUnit || caminho == transferirNF)
                return textReply(m_resposta, 200, m_atrasoTransferencia);
            return textReply("no route", 404);
        });
        // This name comes back as "usuario" at the end of each record expected in
        // eachModeSendsOneRecord().
        m_amb->entrar(u"Operador Sandbox"_s);
        m_model = std::make_unique<MovimentacaoSubBlocoModel>(m_amb->servicos());
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    void cardsFollowTheRights_data()
    {
        QTest::addColumn<QStringList>("direitos");
        QTest::addColumn<QList<int>>("cartoes");
        // The lists are compared element by element, so the order of the cards is tested along
        // with their presence.
        const QList<int> todos{MovimentacaoSubBlocoModel::TRANSFERIR_NF, MovimentacaoSubBlocoModel::TRANSFERIR_UNIT,
                               MovimentacaoSubBlocoModel::TRANSFERIR_UNITS};
        const QString unitario = MovimentacaoSubBlocoModel::recursoUnitario;
        const QString massa = MovimentacaoSubBlocoModel::recursoMassa;
        QTest::newRow("unit only") << QStringList{unitario} << QList<int>{MovimentacaoSubBlocoModel::TRANSFERIR_UNIT};
        QTest::newRow("both") << QStringList{massa, unitario} << todos;
        QTest::newRow("mass only") << QStringList{massa} << todos;
        // Having neither right still shows all three cards. The list narrows in a single case, the
        // unit right held without the mass right.
        QTest::newRow("neither") << QStringList{} << todos;
    }

    void cardsFollowTheRights()
    {
        QFETCH(QStringList, direitos);
        QFETCH(QList<int>, cartoes);
        // The session is opened again after init() has built the model, so the expected cards show
        // that the list follows the session as it is now, not as it was when the model was made.
        LoginCompletoV3 dados = m_amb->cliente.sessao.dados();
        dados.usuario.sistemas = {sistema(12, direitos)};
        m_amb->cliente.sessao.abrir(dados);
        QCOMPARE(m_model->cartoes(), cartoes);
    }

    // Each form is sent only when what its mode needs is there; the ids of other sides are not looked at.
    void whenAFormMayBeSent_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("origem");
        QTest::addColumn<bool>("comNota");
        QTest::addColumn<qint64>("bloco");
        QTest::addColumn<qint64>("subBloco");
        QTest::addColumn<bool>("invalido");
        const int unit = MovimentacaoSubBlocoModel::TRANSFERIR_UNIT;
        const int nf = MovimentacaoSubBlocoModel::TRANSFERIR_NF;
        const int units = MovimentacaoSubBlocoModel::TRANSFERIR_UNITS;
        const int escolha = MovimentacaoSubBlocoModel::ESCOLHA;
        // The card screen has nothing to send, so it stays invalid even with every field filled.
        QTest::newRow("cards, everything filled") << escolha << u"A1"_s << true << true << 2LL << 21LL << true;
        // For a unit the code alone decides: the destination ids are both 0 and the form still
        // counts as complete.
        QTest::newRow("unit, a code alone") << unit << u"A1"_s << false << false << 0LL << 0LL << false;
        QTest::newRow("unit, no code") << unit << QString() << true << true << 2LL << 21LL << true;
        // An invoice needs itself and a destination sub-bay. This row leaves the origin unset and
        // the destination bay at 0, and the form is valid all the same.
        QTest::newRow("invoice and sub-bay, no bay") << nf << QString() << false << true << 0LL << 21LL << false;
        QTest::newRow("invoice, no sub-bay") << nf << QString() << true << true << 2LL << 0LL << true;
        QTest::newRow("sub-bay, no invoice") << nf << QString() << true << false << 2LL << 21LL << true;
        // Mass transfer needs both bays and both sub-bays. The three rows after this one each take
        // something away: the whole origin, the destination bay, then the destination sub-bay.
        QTest::newRow("units, four ids") << units << QString() << true << false << 2LL << 21LL << false;
        QTest::newRow("units, no origin") << units << QString() << false << false << 2LL << 21LL << true;
        QTest::newRow("units, no destination bay") << units << QString() << true << false << 0LL << 21LL << true;
        QTest::newRow("units, no destination sub-bay") << units << QString() << true << false << 2LL << 0LL << true;
    }

    void whenAFormMayBeSent()
    {
        QFETCH(int, modo);
        QFETCH(QString, unit);
        QFETCH(bool, origem);
        QFETCH(bool, comNota);
        QFETCH(qint64, bloco);
        QFETCH(qint64, subBloco);
        QFETCH(bool, invalido);
        // The setters are called directly, not through the drop-downs, so that combinations a
        // clerk could not pick, such as a sub-bay without its bay, can be tested.
        m_model->setMovimentacaoModo(modo);
        // The origin is set before the invoice because a change of origin drops the invoice, and
        // in each pair the bay goes before the sub-bay because a new bay resets the sub-bay. The
        // flag is true for a sub-bay of the first level and false for a deeper one.
        if (origem) {
            m_model->origem()->setBloco(1);
            m_model->origem()->setSubBloco(10, true);
        }
        if (comNota)
            m_model->setNfxm(nota(9001));
        m_model->setBloco(bloco);
        m_model->setSubBloco(subBloco);
        m_model->unitController()->editar(unit);
        QCOMPARE(m_model->isInvalid(), invalido);

        aguardar(m_model->confirmacao());
        // Exactly one dialog appears either way: the warning when the form is incomplete, or the
        // question when it can be sent. No answer was queued in ui.respostas, so the question
        // counts as declined.
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        if (invalido) {
            QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
            QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Falha ao Realizar Movimentação"_s);
            QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Preencha todos os dados antes de confirmar movimentação"_s);
        } else {
            QCOMPARE(m_amb->ui.dialogos.at(0).tipo, u"confirmar"_s);
            QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Realizar a transferência?"_s);
        }
        // Answered no, or never asked: nothing went out.
        QVERIFY(transferencias().empty());
    }

    // One record for every mode: the destination three times, what the mode leaves out at its cleared value.
    void eachModeSendsOneRecord_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<std::string>("corpo");
        // The body is compared as text, so the order of the keys and the absence of blanks are
        // part of what is tested.
        QTest::newRow("units") << int(MovimentacaoSubBlocoModel::TRANSFERIR_UNITS)
                               << QString::fromLatin1(transferirUnits)
                               << std::string(
                                      R"({"idblocorecebimento":2,"idsubblocorecebimento":21,)"
                                      R"("idblocooperacao":2,"idsubblocooperacao":21,"codigobarraunit":"",)"
                                      R"("idnfxml":0,"idblocoorigem":1,"idsubblocoorigem":10,)"
                                      R"("idblocodestino":2,"idsubblocodestino":21,"usuario":"Operador Sandbox"})");
        // No origin is chosen for a unit, so both origin ids go out as 0, and the code is in
        // capitals although preencher() typed it in small letters.
        QTest::newRow("unit") << int(MovimentacaoSubBlocoModel::TRANSFERIR_UNIT) << QString::fromLatin1(transferirUnit)
                              << std::string(R"({"idblocorecebimento":2,"idsubblocorecebimento":21,)"
                                             R"("idblocooperacao":2,"idsubblocooperacao":21,)"
                                             R"("codigobarraunit":"SBX0000001","idnfxml":0,"idblocoorigem":0,)"
                                             R"("idsubblocoorigem":0,"idblocodestino":2,"idsubblocodestino":21,)"
                                             R"("usuario":"Operador Sandbox"})");
        // The origin goes along with the invoice here, although the form would be accepted without
        // it.
        QTest::newRow("invoice") << int(MovimentacaoSubBlocoModel::TRANSFERIR_NF) << QString::fromLatin1(transferirNF)
                                 << std::string(R"({"idblocorecebimento":2,"idsubblocorecebimento":21,)"
                                                R"("idblocooperacao":2,"idsubblocooperacao":21,"codigobarraunit":"",)"
                                                R"("idnfxml":9001,"idblocoorigem":1,"idsubblocoorigem":10,)"
                                                R"("idblocodestino":2,"idsubblocodestino":21,)"
                                                R"("usuario":"Operador Sandbox"})");
    }

    void eachModeSendsOneRecord()
    {
        QFETCH(int, modo);
        QFETCH(QString, caminho);
        QFETCH(std::string, corpo);
        QVERIFY(preencher(static_cast<Modo>(modo)));
        m_amb->ui.respostas = {true};
        // Forgets the list requests that filling the form caused, so the log holds what the
        // confirmation sends.
        m_amb->servidor.clearRequests();
        aguardar(m_model->confirmacao());

        const auto enviados = transferencias();
        // The count spans the three routes, so a second transfer on another mode's route would
        // show up here too.
        QCOMPARE(enviados.size(), size_t(1));
        QCOMPARE(QString::fromStdString(enviados[0].path()), caminho);
        QCOMPARE(enviados[0].method, std::string("PUT"));
        QCOMPARE(enviados[0].body, corpo);
    }

    // A unit leaves its destination for the next one; units and an invoice go back to the cards, cleared.
    void aSuccessClearsTheFormAsItsModeSays_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("toast");
        QTest::newRow("unit") << int(MovimentacaoSubBlocoModel::TRANSFERIR_UNIT) << u"Unit transferida com sucesso"_s;
        QTest::newRow("units") << int(MovimentacaoSubBlocoModel::TRANSFERIR_UNITS)
                               << u"Units transferida com sucesso"_s;
        QTest::newRow("invoice") << int(MovimentacaoSubBlocoModel::TRANSFERIR_NF) << u"Nota transferida com sucesso"_s;
    }

    void aSuccessClearsTheFormAsItsModeSays()
    {
        QFETCH(int, modo);
        QFETCH(QString, toast);
        QVERIFY(preencher(static_cast<Modo>(modo)));
        m_amb->ui.respostas = {true};
        aguardar(m_model->confirmacao());

        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts.at(0).texto, toast);
        QCOMPARE(m_amb->ui.toasts.at(0).duracaoMs, 3000);
        QCOMPARE(m_amb->ui.toasts.at(0).cor, AppTheme::successColor());
        QVERIFY(m_amb->ui.sons.isEmpty());
        QVERIFY(m_model->unitController()->text().isEmpty());
        // The destination drop-down is checked as well as the ids, since the next unit is sent
        // with what the clerk still sees chosen.
        if (modo == MovimentacaoSubBlocoModel::TRANSFERIR_UNIT) {
            QCOMPARE(m_model->movimentacaoModo(), MovimentacaoSubBlocoModel::TRANSFERIR_UNIT);
            QCOMPARE(m_model->idBloco(), qint64(2));
            QCOMPARE(m_model->idSubBloco(), qint64(21));
            QVERIFY(m_model->subBlocoDropdown()->temEscolha());
        } else {
            QCOMPARE(m_model->movimentacaoModo(), MovimentacaoSubBlocoModel::ESCOLHA);
            QCOMPARE(m_model->idBloco(), qint64(0));
            QCOMPARE(m_model->idSubBloco(), qint64(0));
            QCOMPARE(m_model->idBlocoOrigem(), qint64(0));
            QCOMPARE(m_model->idSubBlocoOrigem(), qint64(0));
            QVERIFY(!m_model->nfxml());
            // There are two lists of destination sub-bays, the plain one and the one by invoice,
            // and both must be empty whichever of them the mode used.
            QVERIFY(!m_model->temSubvaos() && !m_model->temSubvaosDestino());
            QVERIFY(m_model->origem()->niveis().isEmpty());
            QVERIFY(!m_model->blocoDropdown()->temEscolha() && !m_model->origem()->blocoDropdown()->temEscolha());
        }
    }

    // Only "OK" itself is a success; anything else is shown after the mode's title and nothing is cleared.
    void aReplyOtherThanOkIsAFailure_data()
    {
        QTest::addColumn<std::string>("resposta");
        // The comparison neither folds case nor trims, so "ok" and " OK " are failures although
        // they look like the success text.
        QTest::newRow("lower case") << std::string("ok");
        QTest::newRow("blanks around") << std::string(" OK ");
        QTest::newRow("server's text") << std::string("Sub-bay full");
    }

    void aReplyOtherThanOkIsAFailure()
    {
        QFETCH(std::string, resposta);
        m_resposta = resposta;
        QVERIFY(preencher(MovimentacaoSubBlocoModel::TRANSFERIR_UNITS));
        m_amb->ui.respostas = {true};
        aguardar(m_model->confirmacao());

        QVERIFY(m_amb->ui.toasts.isEmpty());
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        // Dialog 0 is the confirmation question, answered yes; dialog 1 is the failure. Its text
        // is the title, a colon, a blank and the reply untouched, so the reply " OK " keeps its
        // own blanks.
        QCOMPARE(m_amb->ui.dialogos.size(), 2);
        QCOMPARE(m_amb->ui.dialogos.at(1).titulo, u"Falha ao transferir Units"_s);
        QCOMPARE(m_amb->ui.dialogos.at(1).texto, u"Falha ao transferir Units: "_s + QString::fromStdString(resposta));
        // The mode and both sides are as they were, so the clerk can confirm again without filling
        // the form anew.
        QCOMPARE(m_model->movimentacaoModo(), MovimentacaoSubBlocoModel::TRANSFERIR_UNITS);
        QCOMPARE(m_model->idSubBlocoOrigem(), qint64(10));
        QCOMPARE(m_model->idSubBloco(), qint64(21));
    }

    // Levels are filed under the sub-bay that asked; the answer of a first-level sub-bay left is dropped.
    void originLevelsAndALateAnswer()
    {
        m_model->setMovimentacaoModo(MovimentacaoSubBlocoModel::TRANSFERIR_UNITS);
        QVERIFY(escolherOrigem());
        QTRY_COMPARE(chavesFilhos(*m_model->origem()), QList<qint64>{10});
        // Set after the origin is in, so the slow answer is the one about to be asked for 100.
        m_atrasoSub100 = 200ms;
        QVERIFY(escolher(nivel(*m_model->origem(), 1), 0)); // 100, answered late
        QVERIFY(escolher(nivel(*m_model->origem(), 1), 1)); // 101, which has none
        // The choice takes effect at once, while the answer for 100 is still on its way.
        QCOMPARE(m_model->idSubBlocoOrigem(), qint64(101));
        // The three requests are for 10, 100 and 101.
        QTRY_COMPARE(m_amb->pedidos(subPorSub).size(), size_t(3));
        // The late answer for 100 is kept although 101 is now chosen: both lie under sub-bay 10,
        // which has not changed. 101 adds no key because its answer is an empty list.
        QTRY_COMPARE(chavesFilhos(*m_model->origem()), (QList<qint64>{10, 100}));

        // 100 asked again, then 11 chosen in the first level before its answer: nothing of it stays.
        m_model->origem()->setSubBloco(100, false);
        QVERIFY(escolher(nivel(*m_model->origem(), 0), 1));
        QTRY_COMPARE(m_amb->pedidos(subPorSub).size(), size_t(5)); // 100 again, and 11
        // Without waiting for the last answer, the check for an empty set could pass just because
        // the 200 ms reply for 100 had not arrived yet.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(m_model->idSubBlocoOrigem(), qint64(11));
        QVERIFY(chavesFilhos(*m_model->origem()).isEmpty());
    }

    // A new bay on either side takes that side's sub-bay with it; a new origin drops the invoice too.
    void aBayChangeResetsItsSide_data()
    {
        QTest::addColumn<QString>("mudanca");
        QTest::newRow("destination bay") << u"destino"_s;
        QTest::newRow("origin bay") << u"origem"_s;
        QTest::newRow("origin sub-bay") << u"subOrigem"_s;
    }

    void aBayChangeResetsItsSide()
    {
        QFETCH(QString, mudanca);
        // The invoice form is used because it fills the most: origin, invoice and destination.
        // Whatever a change must leave alone is then there to be checked.
        QVERIFY(preencher(MovimentacaoSubBlocoModel::TRANSFERIR_NF));
        QVERIFY(m_model->nfxml());
        if (mudanca == u"destino") {
            QVERIFY(escolher(m_model->blocoDropdown(), 0));
            QCOMPARE(m_model->idSubBloco(), qint64(0));
            QVERIFY(!m_model->subBlocoDestinoDropdown()->temEscolha());
            // The invoice belongs to the origin side, so a new destination bay leaves it chosen.
            QCOMPARE(m_model->nfxml()->id, qint64(9001));
            return;
        }
        if (mudanca == u"origem") {
            QVERIFY(escolher(m_model->origem()->blocoDropdown(), 1));
            QCOMPARE(m_model->idSubBlocoOrigem(), qint64(0));
            // Invoices are listed for an origin sub-bay, and a new bay leaves none chosen.
            QVERIFY(!m_model->ofereceNF());
        } else {
            QVERIFY(escolher(nivel(*m_model->origem(), 0), 1));
            QCOMPARE(m_model->idSubBlocoOrigem(), qint64(11));
        }
        QVERIFY(!m_model->nfxml());
        QVERIFY(!m_model->nfDropdown()->temEscolha());
        QCOMPARE(m_model->idSubBloco(), qint64(21)); // the destination is another side
        QVERIFY(m_model->isInvalid());
    }

    // While a transfer waits for its reply the button shows it, and another confirmation sends nothing.
    void aConfirmationWhileATransferIsOutSendsNothing()
    {
        QVERIFY(preencher(MovimentacaoSubBlocoModel::TRANSFERIR_UNIT));
        m_atrasoTransferencia = 300ms;
        // Two yeses are queued although one is needed. If the second press did ask, it would get a
        // yes and send a second transfer, so the counts at the end would expose it.
        m_amb->ui.respostas = {true, true};
        m_amb->servidor.clearRequests();
        m_model->confirmar();
        // Waits until the question is answered and the transfer is really out; a press before that
        // would test another state.
        QTRY_VERIFY(m_model->transferindo());
        m_model->confirmar();
        // A third attempt, this time run to its end, so that a refused confirmation is also seen
        // to return while the first one waits.
        aguardar(m_model->confirmacao());
        QTRY_VERIFY(!m_model->transferindo());
        QCOMPARE(transferencias().size(), size_t(1));
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.toasts.size(), 1);
    }

    // The transfer goes with the code the field held at CONFIRMAR: one scanned under the question (the field
    // keeps a scanner's keys beneath a dialog) is not the one sent, and the field is held from the press on.
    void aTransferSendsTheCodeOfThePress()
    {
        QVERIFY(preencher(MovimentacaoSubBlocoModel::TRANSFERIR_UNIT));
        m_amb->servidor.clearRequests();
        // Keeps the question open until responder() is called, which gives the test time to change
        // the field beneath it.
        m_amb->ui.segurarDialogos = true;
        m_model->confirmar();
        QTRY_COMPARE(m_amb->ui.dialogosAbertos(), 1);
        // The form is busy while the question is still unanswered, well before any request exists.
        QVERIFY(m_model->envio()->ocupada());
        m_model->unitController()->editar(u"SBX0000002"_s);
        m_amb->ui.responder(true);
        QTRY_COMPARE(transferencias().size(), size_t(1));
        QTRY_VERIFY(!m_model->envio()->ocupada());
        // The record is parsed and the code read by its key, since the rest of the body is covered
        // by eachModeSendsOneRecord().
        QCOMPARE(
            QString::fromStdString(
                nlohmann::ordered_json::parse(transferencias().front().body).at("codigobarraunit").get<std::string>()),
            u"SBX0000001"_s);
    }

    void lowerCaseTurnsIntoCapitalsAtOnce()
    {
        m_model->setMovimentacaoModo(MovimentacaoSubBlocoModel::TRANSFERIR_UNIT);
        QSignalSpy foco(m_model.get(), &MovimentacaoSubBlocoModel::focoNaUnit);
        m_model->unitController()->editar(u"sbx00a"_s);
        QCOMPARE(m_model->unitController()->text(), u"SBX00A"_s);
        // Turning the text into capitals changes the field a second time, yet the focus signal
        // must come once for one edit.
        QCOMPARE(foco.size(), 1);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the .moc made from it has to be included
// after the class for its meta-object code to be compiled.
DROMIK_TEST_MAIN(TestMovimentacaoSubBlocoModel)
#include "tst_movimentacao_sub_bloco_model.moc"
