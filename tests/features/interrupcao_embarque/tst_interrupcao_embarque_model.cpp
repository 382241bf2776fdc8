// The loading interruption model against the fake back end with the recording UI port: the hold's state
// from its loading record and open stoppage, answers for a hold or trip the clerk has left, the vessel's
// holds and cranes, the start and finish requests and what follows them, and the outcomes as toasts.
#include "interrupcao_embarque_model.h"
#include "styles/colors.h"
#include "support/captura_de_log.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QScopeGuard>
#include <QTest>

#include <nlohmann/json.hpp>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

// Lets the two types serve as columns of test data, which QTest stores through the meta-type
// system. The macro specialises a template of Qt, so it has to stand outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(dromik::SituacaoBodega)
Q_DECLARE_METATYPE(dromik::fake::ScriptedReply)

namespace {

// Paths without their query strings. Handlers compare them with path(), and the tests check
// query() apart, so that a wrong parameter shows as a wrong query and not as a missing request.
const char *const causas = "/planejador/api/CadastroCausa/cadastroCausaGetTodos";
const char *const viagens = "/planejador/api/CadastroViagem/GetViagemPeriodoOperacaoSimplificado";
const char *const apontamento = "/planejador/api/CadastroApontamento/idViagemPorao";
const char *const fatoAberto = "/planejador/api/CadastroFatos/GetByIdApontamento";
const char *const iniciar = "/planejador/api/CadastroFatos/IniciarParalisacaoFato";
const char *const finalizar = "/planejador/api/CadastroFatos/FinalizarParalisacaoFato";

// The trip number is appended to the endpoint's name with no separator: navio(95) ends in
// "GetByViagem95". Each trip therefore has a path of its own and can be given its own answer.
std::string navio(qint64 idViagem)
{
    return "/planejador/api/CadastroVessel/cadastroVesselGetByViagem" + std::to_string(idViagem);
}

// Holds 1 to 3 as the server sends them, out of order; three cranes.
const std::string navioTresPoroes = [] {
    // The order 3, 1, 2 makes the sorting visible. After it poroes().at(0) is hold 701 and
    // poroes().at(1) is hold 702, which several tests rely on when they expect IDPORAO 702.
    nlohmann::ordered_json poroes = nlohmann::ordered_json::array();
    for (const auto &[id, numero] : {std::pair{703, 3}, std::pair{701, 1}, std::pair{702, 2}})
        poroes.push_back({{"id", id},
                          {"idvessel", 40},
                          {"numero", numero},
                          {"tiers", nlohmann::ordered_json::array()},
                          {"altura", 12},
                          {"capacidade", 4000}});
    return nlohmann::ordered_json{{"id", 40},         {"qtporoes", 3},         {"vesselname", "Aurora"},
                                  {"poroes", poroes}, {"grosstonnage", 30000}, {"lengthoverall", 190},
                                  {"beam", 30},       {"draft", 11},           {"qtrecursobordo", 3}}
        .dump();
}();

// One cause has a group and one has null for it. Cause 3 is the same one that chuva() builds by
// hand.
const char *const listaCausas = R"([{"id":3,"grupo":"Clima","descricao":"Chuva"},)"
                                R"({"id":4,"grupo":null,"descricao":"Troca de turno"}])";

// The numbers come back in the tests: stoppage 9 on loading record 500 with cause 3. The start at
// 10:20 is both the text shown and the limit for the end time.
const char *const fatoDeChuva = R"({"idfato":9,"idapontamento":500,"idtipoevento":3,)"
                                R"("de":"2025-03-03T10:20:00","observacao":"Chuva forte"})";

// An answer with neither body nor content type. For the loading record it means a hold without
// period data, for the open stoppage a free hold.
fake::ScriptedReply semConteudo()
{
    return fake::ScriptedReply{.status = 204, .contentType = "", .body = ""};
}

ViagemOperacaoSimplificada viagem(qint64 id)
{
    ViagemOperacaoSimplificada v;
    v.id = id;
    v.descricaonavio = u"Aurora"_s;
    v.numero = QString::number(id);
    return v;
}

// A hold made by hand, for tests that choose one without taking it from the vessel's list. The id
// goes into the queries and the number into the texts.
Porao porao(qint64 id, qint64 numero)
{
    Porao p;
    p.id = id;
    p.numero = numero;
    return p;
}

// Given to the form directly, so a test can start a stoppage without loading the cause list first.
// Its id is what the request carries as IDTIPOEVENTO.
CausaInterrupcao chuva()
{
    CausaInterrupcao c;
    c.id = 3;
    c.grupo = u"Clima"_s;
    c.descricao = u"Chuva"_s;
    return c;
}

// An answer the fake back end holds back until the test lets it go; at the latest when the test ends, so
// that no server thread is left waiting.
class Retencao
{
public:
    // Both the test and its scope guard call this. A second set_value() on the same promise would
    // throw, and call_once turns the second call into nothing.
    void liberar()
    {
        std::call_once(m_uma, [this] { m_promessa.set_value(); });
    }
    // Waits on a shared future, so several server threads may wait at once, and whoever comes
    // after the release passes straight through.
    void esperar() const { m_liberada.wait(); }

private:
    std::promise<void> m_promessa;
    // Taken from m_promessa while the members are initialised in the order of their declaration.
    // It therefore has to stay below m_promessa.
    std::shared_future<void> m_liberada = m_promessa.get_future().share();
    std::once_flag m_uma;
};

} // namespace

// QTest runs init() and cleanup() around each row of data, so every row gets a new fake server, UI
// port and model, and no reply or toast carries over. The usual path of a test is to script the
// answers, choose a trip, choose a hold, act on the form, and then read the state, the recorded
// requests and the toasts. The answers have to be set before the call that asks for them.
class TestInterrupcaoEmbarqueModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the model, which uses its services. Members are destroyed in reverse order,
    // so the model would go first even without cleanup().
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<InterrupcaoEmbarqueModel> m_model;

    // Trip 95 chosen with its vessel, then hold 2, whose loading record is 500 and whose open stoppage the
    // fake back end answers as `fato` gives it.
    void escolherPorao(const fake::ScriptedReply &fato)
    {
        // The three lookups behind a chosen hold: the vessel by trip, the loading record by trip
        // and hold, the open stoppage by record. They are scripted before either choice is made,
        // as each choice asks at once.
        m_amb->servidor.setReply("GET", navio(95), jsonReply(navioTresPoroes));
        m_amb->servidor.setReply("GET", apontamento, jsonReply(R"({"id":500})"));
        m_amb->servidor.setReply("GET", fatoAberto, fato);
        QVERIFY(aguardar(m_model->selecionarViagem(viagem(95))).sucesso);
        QVERIFY(aguardar(m_model->selecionarBodega(m_model->poroes().at(1))).sucesso);
    }

    // Starts first, then finishes, whatever their order in time. It serves to show that neither
    // was sent, not to check a sequence.
    [[nodiscard]] std::vector<fake::RecordedRequest> envios() const
    {
        std::vector<fake::RecordedRequest> todos = m_amb->pedidos(iniciar);
        for (fake::RecordedRequest &r : m_amb->pedidos(finalizar))
            todos.push_back(std::move(r));
        return todos;
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Operador Sandbox"_s, u"operador.sbx"_s);
        m_model = std::make_unique<InterrupcaoEmbarqueModel>(m_amb->servicos());
        // A fixed clock makes "now" comparable. Its 678 milliseconds are there on purpose: the
        // requests must carry 2026-01-02T03:04:05, cut to the second.
        m_model->formulario()->setAgora([] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678)); });
        // Chosen before any trip or hold. The test of ignored actions counts on this choice being
        // gone once a trip and a hold are chosen, which is why tests that start a stoppage choose
        // the cause again.
        m_model->formulario()->selecionarCausa(chuva());
    }

    void cleanup()
    {
        // The model goes first, while the services it was built on still exist.
        m_model.reset();
        m_amb.reset();
    }

    void theInitialLoad_data()
    {
        QTest::addColumn<int>("statusViagens");
        QTest::addColumn<int>("statusCausas");
        QTest::addColumn<bool>("sucesso");
        QTest::newRow("both arrive") << 200 << 200 << true;
        QTest::newRow("the trips fail") << 500 << 200 << false;
        QTest::newRow("the causes fail") << 200 << 500 << false;
    }

    void theInitialLoad()
    {
        QFETCH(int, statusViagens);
        QFETCH(int, statusCausas);
        QFETCH(bool, sucesso);
        m_amb->servidor.setReply("GET", viagens,
                                 statusViagens == 200 ? jsonReply(R"([{"id":95,"descricaonavio":"Aurora"}])")
                                                      : textReply("Planejador fora do ar", statusViagens));
        m_amb->servidor.setReply("GET", causas,
                                 statusCausas == 200 ? jsonReply(listaCausas)
                                                     : textReply("Planejador fora do ar", statusCausas));

        // The wait gives an optional, empty when no result came. It is checked before it is read,
        // so that this case fails the test instead of reading an empty optional.
        const std::optional<ResultadoAcao> carga = aguardar(m_model->cargaInicial()->aguardar());
        QVERIFY(carga);
        const ResultadoAcao &resultado = *carga;
        QCOMPARE(resultado.sucesso, sucesso);
        QCOMPARE(m_model->cargaInicial()->falhou(), !sucesso);
        QVERIFY(!m_model->cargaInicial()->carregando());
        // The load counts as a whole. If one of the two requests fails, the other one's answer is
        // not kept either: with trips at 200 and causes at 500, both lists stay empty.
        QCOMPARE(m_model->viagens().size(), sucesso ? 1 : 0);
        QCOMPARE(m_model->formulario()->causas().size(), sucesso ? 2 : 0);
        if (!sucesso)
            QCOMPARE(resultado.mensagem, std::optional<QString>(u"Planejador fora do ar"_s));
    }

    // The trips come once, at the opening of the screen: the list shows all of them at every opening.
    void theTripListReopensWhole()
    {
        m_amb->servidor.setReply(
            "GET", viagens, jsonReply(R"([{"id":95,"descricaonavio":"Aurora"},{"id":96,"descricaonavio":"Bahia"}])"));
        m_amb->servidor.setReply("GET", causas, jsonReply(listaCausas));
        QVERIFY(aguardar(m_model->cargaInicial()->aguardar()));
        DropdownBusca *dropdown = m_model->viagemDropdown();
        // Opening more than once is the point: a list used up or narrowed by an earlier opening
        // would show fewer than two trips the second or third time.
        for (int abertura = 1; abertura <= 3; ++abertura) {
            dropdown->abrir();
            QTRY_COMPARE(dropdown->itens()->tamanho(), qsizetype(2));
            dropdown->fechar();
        }
    }

    // The holds by number whatever the server's order; the cranes 1 to qtrecursobordo; a new trip resets
    // the level and the crane.
    void theVesselOfATrip_data()
    {
        QTest::addColumn<int>("qtrecursobordo");
        QTest::addColumn<QList<int>>("gruas");
        QTest::newRow("three cranes") << 3 << QList<int>{1, 2, 3};
        QTest::newRow("none") << 0 << QList<int>{};
        QTest::newRow("negative") << -1 << QList<int>{};
        QList<int> ate20;
        for (int n = 1; n <= 20; ++n)
            ate20 << n;
        QTest::newRow("twenty, the most a vessel is taken to have") << 20 << ate20;
        // The number comes from the server and sets the length of a list. Taken as it is, this row
        // would build twenty million entries, so the model has to cap it before it builds them.
        QTest::newRow("twenty million: no more than twenty") << 20'000'000 << ate20;
    }

    void theVesselOfATrip()
    {
        QFETCH(int, qtrecursobordo);
        QFETCH(QList<int>, gruas);
        // Takes the common vessel and changes the crane count alone, so the holds stay the same in
        // every row.
        nlohmann::ordered_json vessel = nlohmann::ordered_json::parse(navioTresPoroes);
        vessel["qtrecursobordo"] = qtrecursobordo;
        m_amb->servidor.setReply("GET", navio(95), jsonReply(vessel.dump()));
        m_amb->servidor.setReply("GET", navio(96), jsonReply(vessel.dump()));
        // Sets both away from their defaults before the trip is chosen. Without this, the checks
        // for BODEGA and "Sem guindaste" below would pass even if a new trip reset nothing.
        m_model->selecionarNivel(NivelInterrupcao::cubierta);
        m_model->selecionarGrua(2);

        QVERIFY(aguardar(m_model->selecionarViagem(viagem(95))).sucesso);
        QCOMPARE(m_model->listaPoroes()->textos(), (QStringList{u"Porão 1"_s, u"Porão 2"_s, u"Porão 3"_s}));
        // A new trip brings its holds but chooses none of them.
        QCOMPARE(m_model->listaPoroes()->indiceEscolhido(), -1);
        QCOMPARE(m_model->poroes().at(0).id, qint64(701));
        QCOMPARE(m_model->gruas(), gruas);
        // The list has one entry more than there are cranes, for "Sem guindaste" at index 0. Three
        // cranes give four entries, and a vessel with none still gives one, so an entry's index
        // equals its crane number.
        QCOMPARE(m_model->listaGruas()->textos().size(), gruas.size() + 1);
        // The code is what the requests carry and the label is what the clerk reads. "BODEGA" is
        // shown as "Porão", so the two are checked apart.
        QCOMPARE(codigo(m_model->nivel()), u"BODEGA"_s);
        QCOMPARE(m_model->listaNiveis()->textoEscolhido(), u"Porão"_s);
        QCOMPARE(m_model->grua(), std::nullopt);
        QCOMPARE(m_model->listaGruas()->textoEscolhido(), u"Sem guindaste"_s);
        QVERIFY(!m_model->carregandoNavio());

        // Replaces the good answer set for trip 96 above. The model still holds trip 95's holds
        // and cranes at this point, and a failed vessel must clear them, or the clerk could choose
        // a hold of the wrong ship.
        m_amb->servidor.setReply("GET", navio(96), textReply("Navio não encontrado", 404));
        const ResultadoAcao falha = aguardar(m_model->selecionarViagem(viagem(96)));
        QCOMPARE(falha.mensagem, std::optional<QString>(u"Navio não encontrado"_s));
        QVERIFY(m_model->poroes().isEmpty());
        QVERIFY(m_model->gruas().isEmpty());
        QVERIFY(!m_model->carregandoNavio());
    }

    // A failure that is not the server's is logged under its type's name as the code writes it.
    void aFailureIsLoggedUnderItsTypesName()
    {
        nlohmann::ordered_json vessel = nlohmann::ordered_json::parse(navioTresPoroes);
        // A text where a number is expected. The request itself succeeds, and the failure comes
        // from reading the record.
        vessel["qtrecursobordo"] = "três";
        m_amb->servidor.setReply("GET", navio(95), jsonReply(vessel.dump()));
        // Has to exist before the call, as it collects the lines logged while it lives.
        const CapturaDeLog log;
        const ResultadoAcao falha = aguardar(m_model->selecionarViagem(viagem(95)));
        QVERIFY(!falha.sucesso);
        // There is no text from the server here, so the result carries none. The details go to the
        // log and not to the clerk.
        QCOMPARE(falha.mensagem, std::nullopt);
        const QStringList linhas = log.linhas().filter(u"Falha:"_s);
        QCOMPARE(linhas.size(), 1);
        QVERIFY2(linhas.at(0).startsWith(u"dromik.interrupcao_embarque: Falha: dromik::RecordError: "_s),
                 qPrintable(linhas.at(0)));
    }

    void theStateOfAHold_data()
    {
        // "registro" answers the lookup of the loading record and "fato" that of the open
        // stoppage. "pedeFato" tells whether the second lookup may happen at all, since it needs
        // the id from the first.
        QTest::addColumn<fake::ScriptedReply>("registro");
        QTest::addColumn<fake::ScriptedReply>("fato");
        QTest::addColumn<SituacaoBodega>("situacao");
        QTest::addColumn<bool>("pedeFato");
        QTest::addColumn<bool>("sucesso");
        QTest::addColumn<QString>("mensagem"); // of a failure; "" for none

        const fake::ScriptedReply comRegistro = jsonReply(R"({"id":500})");
        // The rows without a period still script an open stoppage. If the model asked for it in
        // spite of the missing record, the request count would show it.
        QTest::newRow("no content: no period")
            << semConteudo() << jsonReply(fatoDeChuva) << SituacaoBodega::semPeriodo << false << true << QString();
        QTest::newRow("id 0: no period") << jsonReply(R"({"id":0})") << jsonReply(fatoDeChuva)
                                         << SituacaoBodega::semPeriodo << false << true << QString();
        QTest::newRow("no id: no period")
            << jsonReply("{}") << jsonReply(fatoDeChuva) << SituacaoBodega::semPeriodo << false << true << QString();
        QTest::newRow("nothing open") << comRegistro << semConteudo() << SituacaoBodega::livre << true << true
                                      << QString();
        // The id alone decides. The start is a valid date here, yet idfato 0 leaves the hold free.
        QTest::newRow("idfato 0: nothing open")
            << comRegistro << jsonReply(R"({"idfato":0,"idapontamento":500,"de":"2025-03-03T10:20:00"})")
            << SituacaoBodega::livre << true << true << QString();
        QTest::newRow("a list is no open fact")
            << comRegistro << jsonReply("[]") << SituacaoBodega::livre << true << true << QString();
        QTest::newRow("open") << comRegistro << jsonReply(fatoDeChuva) << SituacaoBodega::aberta << true << true
                              << QString();
        // A stoppage with an id but no usable start is a failure and not a free hold. Taking it as
        // free would let the clerk start a second stoppage over the open one.
        QTest::newRow("a start that is no date")
            << comRegistro << jsonReply(R"({"idfato":9,"idapontamento":500,"de":"ontem"})") << SituacaoBodega::falha
            << true << false << QString();
        QTest::newRow("no start") << comRegistro << jsonReply(R"({"idfato":9,"idapontamento":500})")
                                  << SituacaoBodega::falha << true << false << QString();
        QTest::newRow("the record lookup fails")
            << textReply("erro", 500) << semConteudo() << SituacaoBodega::falha << false << false << u"erro"_s;
    }

    void theStateOfAHold()
    {
        QFETCH(fake::ScriptedReply, registro);
        QFETCH(fake::ScriptedReply, fato);
        QFETCH(SituacaoBodega, situacao);
        QFETCH(bool, pedeFato);
        QFETCH(bool, sucesso);
        QFETCH(QString, mensagem);
        m_amb->servidor.setReply("GET", navio(95), jsonReply(navioTresPoroes));
        m_amb->servidor.setReply("GET", apontamento, registro);
        m_amb->servidor.setReply("GET", fatoAberto, fato);
        QVERIFY(aguardar(m_model->selecionarViagem(viagem(95))).sucesso);

        const ResultadoAcao resultado = aguardar(m_model->selecionarBodega(porao(702, 2)));
        QCOMPARE(m_model->situacao(), situacao);
        QCOMPARE(resultado.sucesso, sucesso);
        // Zero or one, never more: choosing a hold once must not ask twice.
        QCOMPARE(m_amb->pedidos(fatoAberto).size(), size_t(pedeFato ? 1 : 0));
        const std::vector<fake::RecordedRequest> pedidos = m_amb->pedidos(apontamento);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(pedidos[0].query(), "idviagem=95&idporao=702");
        if (pedeFato)
            QCOMPARE(m_amb->pedidos(fatoAberto)[0].query(), "idapontamento=500");
        // A start that is no date fails with no text: the clerk gets the general one.
        QCOMPARE(resultado.mensagem.value_or(QString()), mensagem);
        // The stoppage is kept in the open state alone. In the failed rows nothing half read may
        // remain.
        QCOMPARE(m_model->fatoAberto().has_value(), situacao == SituacaoBodega::aberta);
        if (situacao == SituacaoBodega::aberta) {
            // Day, month and time without the year, from 2025-03-03T10:20:00.
            QCOMPARE(m_model->abertaDesde(), u"03/03 10:20"_s);
            QCOMPARE(m_model->formulario()->observacaoExibida(), u"Chuva forte"_s);
        }
    }

    // The answer for a hold the clerk has left, to another hold or another trip, changes nothing.
    void answersForAChoiceLeftAreDropped_data()
    {
        QTest::addColumn<bool>("outraViagem");
        QTest::newRow("a second hold") << false;
        QTest::newRow("another trip") << true;
    }

    void answersForAChoiceLeftAreDropped()
    {
        QFETCH(bool, outraViagem);
        // Shared with the handler, which the server keeps until cleanup(). The handler may run
        // after this function has returned, so it must not refer to a local of the test.
        auto retencao = std::make_shared<Retencao>();
        // Releases the server thread also when a check fails and the function returns early.
        // Otherwise that thread would wait for good.
        const auto soltar = qScopeGuard([retencao] { retencao->liberar(); });
        m_amb->servidor.setReply("GET", navio(95), jsonReply(navioTresPoroes));
        m_amb->servidor.setReply("GET", navio(96), jsonReply(navioTresPoroes));
        m_amb->servidor.setReply("GET", fatoAberto, jsonReply(fatoDeChuva));
        // Hold 1 has a record and an open stoppage, but its answer comes last; hold 2 has no period.
        m_amb->servidor.setHandler([retencao](const fake::RecordedRequest &r) {
            // Tells the holds apart by the query. Hold 701 waits for the release; a record asked
            // for another hold gets an empty answer at once. The vessel and stoppage paths are
            // answered by the replies set above, which the 404 at the end does not replace.
            if (r.path() == apontamento && r.query() == "idviagem=95&idporao=701") {
                retencao->esperar();
                return jsonReply(R"({"id":500})");
            }
            if (r.path() == apontamento)
                return semConteudo();
            return textReply("no route", 404);
        });
        QVERIFY(aguardar(m_model->selecionarViagem(viagem(95))).sucesso);

        // The task is kept and not awaited, so the lookup for hold 1 is still under way when the
        // clerk moves on.
        QCoro::Task<ResultadoAcao> primeiro = m_model->selecionarBodega(porao(701, 1));
        // Waits until the request has reached the server. Without this the second choice could
        // come before the first was sent, and nothing would arrive late.
        QTRY_COMPARE(m_amb->pedidos(apontamento).size(), size_t(1));
        if (outraViagem)
            QVERIFY(aguardar(m_model->selecionarViagem(viagem(96))).sucesso);
        else
            QVERIFY(aguardar(m_model->selecionarBodega(porao(702, 2))).sucesso);
        // Released after the second choice is complete, so the answer for hold 1 is certain to be
        // the last one.
        retencao->liberar();
        const ResultadoAcao tardio = aguardar(std::move(primeiro));

        // Ignored is an outcome of its own, neither a success nor a failure, so a late answer does
        // not have to produce a message.
        QVERIFY(tardio.ignorada);
        // A new trip leaves no hold chosen, hence semBodega. A second hold leaves its own state,
        // semPeriodo, where the late answer would have given an open stoppage.
        QCOMPARE(m_model->situacao(), outraViagem ? SituacaoBodega::semBodega : SituacaoBodega::semPeriodo);
        QCOMPARE(m_model->porao().has_value(), !outraViagem);
        if (!outraViagem)
            QCOMPARE(m_model->porao()->id, qint64(702));
        QCOMPARE(m_model->idApontamento(), std::nullopt);
        QVERIFY(!m_model->fatoAberto());
        // The late record 500 must not set off the next lookup either. If the model checked its
        // choice only at the very end, this request would already have gone out.
        QVERIFY(m_amb->pedidos(fatoAberto).empty());
    }

    // A vessel answer for a trip left behind neither shows its holds nor clears the newer trip's spinner.
    void aLateVesselIsDropped()
    {
        auto retencao = std::make_shared<Retencao>();
        const auto soltar = qScopeGuard([retencao] { retencao->liberar(); });
        m_amb->servidor.setHandler([retencao](const fake::RecordedRequest &r) {
            if (r.path() == navio(95)) {
                retencao->esperar();
                return jsonReply(navioTresPoroes);
            }
            return textReply("no route", 404);
        });
        QCoro::Task<ResultadoAcao> primeiro = m_model->selecionarViagem(viagem(95));
        // The first request has to be held at the server before trip 97 is chosen, or the two
        // would not overlap.
        QTRY_COMPARE(m_amb->pedidos(navio(95)).size(), size_t(1));
        QCoro::Task<ResultadoAcao> segundo = m_model->selecionarViagem(viagem(97)); // answered 404 once let go
        retencao->liberar();
        QVERIFY(aguardar(std::move(primeiro)).ignorada);
        QVERIFY(m_model->poroes().isEmpty());
        // The trip changes with the click and does not wait for its vessel, so the model can tell
        // that trip 95's answer is out of date.
        QCOMPARE(m_model->viagem()->id, qint64(97));
        QVERIFY(!aguardar(std::move(segundo)).sucesso);
        // Checked after the second task has ended as well. The newer trip's failure must put out
        // the spinner that belongs to it.
        QVERIFY(!m_model->carregandoNavio());
    }

    // Nothing is sent without a cause, or on a hold that is not free; a finish needs an open stoppage.
    void actionsOutOfTheirStateSendNothing_data()
    {
        QTest::addColumn<fake::ScriptedReply>("registro");
        QTest::addColumn<fake::ScriptedReply>("fato");
        QTest::addColumn<bool>("semCausa");
        QTest::addColumn<bool>("finalizando");
        // The hold is free here and has its record, so the missing cause is the one thing that
        // stops the start. In the other rows it is the state of the hold.
        QTest::newRow("start without a cause") << jsonReply(R"({"id":500})") << semConteudo() << true << false;
        QTest::newRow("start with no period") << semConteudo() << semConteudo() << false << false;
        QTest::newRow("start while one is open")
            << jsonReply(R"({"id":500})") << jsonReply(fatoDeChuva) << false << false;
        QTest::newRow("finish while free") << jsonReply(R"({"id":500})") << semConteudo() << false << true;
        QTest::newRow("finish with no period") << semConteudo() << semConteudo() << false << true;
    }

    void actionsOutOfTheirStateSendNothing()
    {
        QFETCH(fake::ScriptedReply, registro);
        QFETCH(fake::ScriptedReply, fato);
        QFETCH(bool, semCausa);
        QFETCH(bool, finalizando);
        m_amb->servidor.setReply("GET", navio(95), jsonReply(navioTresPoroes));
        m_amb->servidor.setReply("GET", apontamento, registro);
        m_amb->servidor.setReply("GET", fatoAberto, fato);
        QVERIFY(aguardar(m_model->selecionarViagem(viagem(95))).sucesso);
        QVERIFY(aguardar(m_model->selecionarBodega(porao(702, 2))).sucesso);
        // Choosing the trip and the hold has dropped the cause that init() chose. The row "start
        // without a cause" depends on that and simply does not choose it again.
        if (!semCausa)
            m_model->formulario()->selecionarCausa(chuva());

        // Each action is tried twice: first through the call that reports by toasts and returns no
        // result, then through the one whose result can be awaited. Neither may send a request,
        // and the toast check below speaks for the first.
        if (finalizando)
            m_model->formulario()->executarFinalizar();
        else
            m_model->formulario()->executarIniciar();
        const ResultadoAcao resultado
            = aguardar(finalizando ? m_model->formulario()->finalizar() : m_model->formulario()->iniciar());

        QVERIFY(resultado.ignorada);
        QVERIFY(!m_model->formulario()->enviando());
        QVERIFY(envios().empty());
        QVERIFY(m_amb->ui.toasts.isEmpty()); // an ignored action says nothing
    }

    // The start carries the chosen moment, or the clock's to the second; after it the form is empty, the
    // level and crane stay, and the reload shows the stoppage open.
    void theStart_data()
    {
        QTest::addColumn<QDateTime>("hora");
        QTest::addColumn<QString>("de");
        // An invalid QDateTime stands for no time chosen. The form then takes the moment from the
        // clock set in init().
        QTest::newRow("a chosen time") << QDateTime(QDate(2025, 3, 3), QTime(14, 5)) << u"2025-03-03T14:05:00"_s;
        QTest::newRow("now") << QDateTime() << u"2026-01-02T03:04:05"_s;
    }

    void theStart()
    {
        QFETCH(QDateTime, hora);
        QFETCH(QString, de);
        // The handler runs on a server thread while the test runs on its own, so the flag is
        // atomic. It is shared because the handler outlives this function.
        auto iniciado = std::make_shared<std::atomic_bool>(false);
        m_amb->servidor.setHandler([iniciado](const fake::RecordedRequest &r) {
            if (r.path() == iniciar) {
                *iniciado = true;
                return jsonReply(R"({"id":9})", 201);
            }
            // The answer depends on whether the start has arrived: free before it, open after it.
            // The open state at the end can therefore come from a reload and not from the first
            // lookup.
            if (r.path() == fatoAberto)
                return *iniciado ? jsonReply(fatoDeChuva) : semConteudo();
            return textReply("no route", 404);
        });
        m_amb->servidor.setReply("GET", navio(95), jsonReply(navioTresPoroes));
        m_amb->servidor.setReply("GET", apontamento, jsonReply(R"({"id":500})"));
        QVERIFY(aguardar(m_model->selecionarViagem(viagem(95))).sucesso);
        QVERIFY(aguardar(m_model->selecionarBodega(m_model->poroes().at(1))).sucesso);
        QCOMPARE(m_model->situacao(), SituacaoBodega::livre);
        // Picked as the clerk does: "Convés", then "Guindaste 2" after "Sem guindaste" and 1.
        m_model->listaNiveis()->escolher(1);
        m_model->listaGruas()->escolher(2);
        // Gives the search a value so that its clearing after the start can be seen.
        m_model->formulario()->alterarBusca(u"chu"_s);
        m_model->formulario()->selecionarCausa(chuva());
        m_model->formulario()->alterarHora(hora);
        // Sixty characters go in and fifty stay. The form cuts them on entry, so the clerk sees
        // the same text that OBSERVACAO carries.
        m_model->formulario()->alterarObservacao(QString(60, u'x'));
        QCOMPARE(m_model->formulario()->observacao().size(), 50);

        const ResultadoAcao resultado = aguardar(m_model->formulario()->iniciar());

        QVERIFY(resultado.sucesso);
        const std::vector<fake::RecordedRequest> enviados = m_amb->pedidos(iniciar);
        QCOMPARE(enviados.size(), size_t(1));
        QCOMPARE(enviados[0].method, "POST");
        const nlohmann::ordered_json esperado{
            {"DE", de.toStdString()},   {"IDAPONTAMENTO", 500}, {"IDVIAGEM", 95}, {"IDPORAO", 702},
            {"IDTIPOEVENTO", 3},        {"NIVEL", "CUBIERTA"},  {"CRANE", 2},     {"OBSERVACAO", std::string(50, 'x')},
            {"USUARIO", "operador.sbx"}};
        // Parsing the body and dumping it again evens out the spacing but keeps the order of the
        // keys. The comparison therefore covers names, order, values and types, such as CRANE as
        // the number 2 and not a text.
        QCOMPARE(nlohmann::ordered_json::parse(enviados[0].body).dump(), esperado.dump());

        QCOMPARE(m_model->situacao(), SituacaoBodega::aberta);
        QCOMPARE(m_model->fatoAberto()->idfato, qint64(9));
        QVERIFY(!m_model->formulario()->causa());
        QCOMPARE(m_model->formulario()->busca(), QString());
        // Back to no time chosen, so the next request takes its moment from the clock and does not
        // repeat the old one.
        QVERIFY(!m_model->formulario()->hora().isValid());
        QCOMPARE(m_model->formulario()->observacao(), QString());
        QCOMPARE(codigo(m_model->nivel()), u"CUBIERTA"_s);
        QCOMPARE(m_model->grua(), std::optional<int>(2));
        QCOMPARE(m_model->listaGruas()->textoEscolhido(), u"Guindaste 2"_s);
        QVERIFY(!m_model->formulario()->enviando());
    }

    // The finish is built from the open stoppage (its remark as loaded), the chosen or current moment and
    // the user; the reload then finds the hold free.
    void theFinish()
    {
        // The reverse of the start: the stoppage is open until the finish arrives and gone
        // afterwards.
        auto finalizado = std::make_shared<std::atomic_bool>(false);
        m_amb->servidor.setHandler([finalizado](const fake::RecordedRequest &r) {
            if (r.path() == finalizar) {
                *finalizado = true;
                // An empty body with status 200 must count as a success, as the finish needs
                // nothing from the answer.
                return textReply("", 200);
            }
            if (r.path() == fatoAberto)
                return *finalizado ? semConteudo() : jsonReply(fatoDeChuva);
            return textReply("no route", 404);
        });
        m_amb->servidor.setReply("GET", navio(95), jsonReply(navioTresPoroes));
        m_amb->servidor.setReply("GET", apontamento, jsonReply(R"({"id":500})"));
        QVERIFY(aguardar(m_model->selecionarViagem(viagem(95))).sucesso);
        QVERIFY(aguardar(m_model->selecionarBodega(m_model->poroes().at(1))).sucesso);
        QCOMPARE(m_model->situacao(), SituacaoBodega::aberta);
        // Typed while the stoppage is open, and it must go nowhere. The request below still
        // carries "Chuva forte" from the stoppage.
        m_model->formulario()->alterarObservacao(u"não vai"_s);

        QVERIFY(aguardar(m_model->formulario()->finalizar()).sucesso);

        const std::vector<fake::RecordedRequest> enviados = m_amb->pedidos(finalizar);
        QCOMPARE(enviados.size(), size_t(1));
        // ID, IDAPONTAMENTO and IDTIPOEVENTO are 9, 500 and 3 from the open stoppage. No time was
        // chosen, so PARA is the clock's moment without its milliseconds.
        const nlohmann::ordered_json esperado{
            {"ID", 9},           {"PARA", "2026-01-02T03:04:05"}, {"IDAPONTAMENTO", 500},
            {"IDTIPOEVENTO", 3}, {"OBSERVACAO", "Chuva forte"},   {"USUARIO", "operador.sbx"}};
        QCOMPARE(nlohmann::ordered_json::parse(enviados[0].body).dump(), esperado.dump());
        QCOMPARE(m_model->situacao(), SituacaoBodega::livre);
        QVERIFY(!m_model->fatoAberto());
    }

    // An end picked that does not come after the open stoppage's start (10:20 on 3 March) is refused with
    // its text, nothing sent: the hold stays open and the time stays for a correction.
    void aFinishNotAfterTheStartIsRefused_data()
    {
        QTest::addColumn<QDateTime>("hora");
        QTest::newRow("a day before") << QDateTime(QDate(2025, 3, 2), QTime(10, 20));
        // The limit itself is refused too: a stoppage that ends at 10:20 when it began at 10:20
        // would have no length. The end has to be strictly later.
        QTest::newRow("at the start") << QDateTime(QDate(2025, 3, 3), QTime(10, 20));
    }

    void aFinishNotAfterTheStartIsRefused()
    {
        QFETCH(QDateTime, hora);
        m_amb->servidor.setReply("GET", fatoAberto, jsonReply(fatoDeChuva));
        m_amb->servidor.setReply("GET", navio(95), jsonReply(navioTresPoroes));
        m_amb->servidor.setReply("GET", apontamento, jsonReply(R"({"id":500})"));
        QVERIFY(aguardar(m_model->selecionarViagem(viagem(95))).sucesso);
        QVERIFY(aguardar(m_model->selecionarBodega(m_model->poroes().at(1))).sucesso);
        QCOMPARE(m_model->situacao(), SituacaoBodega::aberta);
        m_model->formulario()->alterarHora(hora);

        const ResultadoAcao resultado = aguardar(m_model->formulario()->finalizar());

        // Refused is not ignored. An ignored action stays silent, while this one has a text for
        // the clerk.
        QVERIFY(!resultado.sucesso && !resultado.ignorada);
        QCOMPARE(resultado.mensagem, std::optional(u"Fim não pode ser uma data anterior ao Inicio"_s));
        // The text above is the program's own, as no request went out that the server could have
        // answered.
        QVERIFY(m_amb->pedidos(finalizar).empty());
        QCOMPARE(m_model->situacao(), SituacaoBodega::aberta);
        QCOMPARE(m_model->formulario()->hora(), hora);
    }

    // A refused send keeps all the clerk entered; a reload that fails after an accepted one marks the hold
    // but the action still succeeded.
    void aFailedSendOrReload_data()
    {
        // "envio" answers the start itself and "recarga" the lookup of the stoppage that follows
        // it. Before the start the hold is always answered as free.
        QTest::addColumn<fake::ScriptedReply>("envio");
        QTest::addColumn<fake::ScriptedReply>("recarga");
        QTest::addColumn<bool>("sucesso");
        QTest::addColumn<SituacaoBodega>("situacao");
        QTest::newRow("the send is refused")
            << textReply("Porão bloqueado", 400) << semConteudo() << false << SituacaoBodega::livre;
        QTest::newRow("the reload fails")
            << jsonReply(R"({"id":9})", 201) << textReply("erro", 500) << true << SituacaoBodega::falha;
    }

    void aFailedSendOrReload()
    {
        QFETCH(fake::ScriptedReply, envio);
        QFETCH(fake::ScriptedReply, recarga);
        QFETCH(bool, sucesso);
        QFETCH(SituacaoBodega, situacao);
        auto enviado = std::make_shared<std::atomic_bool>(false);
        // Captures by value: the handler keeps its own copies of both replies and its share of the
        // flag, and stays valid after the function's locals are gone.
        m_amb->servidor.setHandler([=](const fake::RecordedRequest &r) {
            if (r.path() == iniciar) {
                *enviado = true;
                return envio;
            }
            if (r.path() == fatoAberto)
                return *enviado ? recarga : semConteudo();
            return textReply("no route", 404);
        });
        m_amb->servidor.setReply("GET", navio(95), jsonReply(navioTresPoroes));
        m_amb->servidor.setReply("GET", apontamento, jsonReply(R"({"id":500})"));
        QVERIFY(aguardar(m_model->selecionarViagem(viagem(95))).sucesso);
        QVERIFY(aguardar(m_model->selecionarBodega(m_model->poroes().at(1))).sucesso);
        m_model->formulario()->selecionarCausa(chuva());
        m_model->formulario()->alterarObservacao(u"Chuva na proa"_s);

        const ResultadoAcao resultado = aguardar(m_model->formulario()->iniciar());

        // The result speaks of the send and not of the reload. In the second row the server has
        // accepted the stoppage, and calling that a failure would invite the clerk to start it
        // again.
        QCOMPARE(resultado.sucesso, sucesso);
        QCOMPARE(m_model->situacao(), situacao);
        QVERIFY(!m_model->formulario()->enviando());
        if (!sucesso) {
            QCOMPARE(resultado.mensagem, std::optional<QString>(u"Porão bloqueado"_s));
            QCOMPARE(m_model->formulario()->causa()->id, qint64(3));
            // Cause and remark stay after a refusal, so the clerk can try again without entering
            // them a second time.
            QCOMPARE(m_model->formulario()->observacao(), u"Chuva na proa"_s);
        }
    }

    // What the clerk sees of a start: the server's text when it sent one, else the general text; the hold
    // number of the click in the success toast.
    void theOutcomeOfAStart_data()
    {
        QTest::addColumn<fake::ScriptedReply>("envio");
        QTest::addColumn<bool>("verde");
        QTest::addColumn<QString>("texto");
        QTest::newRow("accepted") << jsonReply(R"({"id":9})", 201) << true << u"Interrupção iniciada no porão 2."_s;
        QTest::newRow("a text") << textReply("Porão bloqueado", 400) << false << u"Porão bloqueado"_s;
        // A JSON body is not shown even though it holds a readable text. The clerk gets the
        // general message, as with the blank answer in the next row.
        QTest::newRow("a record") << jsonReply(R"({"erro":"Porão bloqueado"})", 400) << false
                                  << u"Não foi possível concluir. Tente de novo."_s;
        QTest::newRow("blank text") << textReply("  ", 500) << false << u"Não foi possível concluir. Tente de novo."_s;
    }

    void theOutcomeOfAStart()
    {
        QFETCH(fake::ScriptedReply, envio);
        QFETCH(bool, verde);
        QFETCH(QString, texto);
        // The hold is free after this. The cause is chosen afterwards, because choosing the hold
        // would drop it.
        escolherPorao(semConteudo());
        m_amb->servidor.setReply("POST", iniciar, envio);
        m_model->formulario()->selecionarCausa(chuva());

        m_model->formulario()->executarIniciar();

        // executarIniciar() gives nothing to await, so the toast is the sign that the action has
        // ended.
        QTRY_COMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts[0].texto, texto);
        QCOMPARE(m_amb->ui.toasts[0].cor,
                 verde ? darken(QColor::fromRgba(0xFF69F0AE), 30) : darken(QColor::fromRgba(0xFFFF5252), 30));
        QCOMPARE(m_amb->ui.toasts[0].duracaoMs, 3000);
    }

    // Choosing a hold shows only its failures, with the server's text; a retry asks again.
    void lookupsShowOnlyFailures()
    {
        m_amb->servidor.setReply("GET", navio(95), jsonReply(navioTresPoroes));
        m_amb->servidor.setReply("GET", apontamento, textReply("Período fechado", 500));
        QVERIFY(aguardar(m_model->selecionarViagem(viagem(95))).sucesso);
        // A trip that loads well is silent, so the one toast counted below can come only from the
        // hold.
        QVERIFY(m_amb->ui.toasts.isEmpty());

        // Goes through the list as a click does. Index 0 is hold 701, the lowest number, although
        // the server sends 703 first.
        m_model->listaPoroes()->escolher(0);
        QTRY_COMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_model->porao()->id, qint64(701));
        QCOMPARE(m_amb->ui.toasts[0].texto, u"Período fechado"_s);
        QVERIFY(m_model->falhaBodega());

        // Replaces the failing answer, so the retry meets a server that works again.
        m_amb->servidor.setReply("GET", apontamento, semConteudo());
        m_model->tentarPoraoDeNovo();
        // A hold without period data is a valid answer and not a failure. The state changes, but
        // the toast count stays at one; the second request shows that the retry asked the server
        // again for the same hold.
        QTRY_VERIFY(m_model->semPeriodo());
        QCOMPARE(m_amb->pedidos(apontamento).size(), size_t(2));
        QCOMPARE(m_amb->ui.toasts.size(), 1);
    }
};

// Runs without a GUI application: the toasts are read from the recording UI port, and no window is
// opened.
DROMIK_TEST_GUILESS_MAIN(TestInterrupcaoEmbarqueModel)
#include "tst_interrupcao_embarque_model.moc"
