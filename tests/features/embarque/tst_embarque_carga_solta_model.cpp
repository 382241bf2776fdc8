// Break-bulk loading against the fake back end with the recording UI port: which gates may be chosen and
// in what order, the ports and cargo lines of a voyage, the quantity capped while it is typed, the checks
// of CONFIRMAR, the balances after a loading, the gate-in and the truck's gate state.
#include "components/terminal/gates_georreferenciados.h"
#include "embarque_carga_solta_model.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QHash>
#include <QTest>

#include <atomic>
#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The tests use the same path constants to set the canned replies and to look up the recorded
// requests. A changed service path is therefore edited here once.
const char *const portos = "/planejador/api/CadastroPorto/cadastroPortoGetTodos";
const char *const subVaos = "/cadastroread/api/SubBloco/SubVaoByBlocoByProduto";
const char *const ultimoEvento = "/agendamento/api/OcrAutomatico/EventosGateGetUltimoByAgendamento";
const char *const ultimaPassagem = "/agendamento/api/EntradaSaida/EntradaSaidaGetLastByIdAgendamento";
const char *const gates = "/agendamento/api/EntradaSaida/EntradaSaidaGetInfoGeorreferenciamento";
const char *const embarcar = "/embarqueread/api/EmbarqueCargaSolta";
const char *const gateIn = "/agendamento/api/AgendamentoVeiculoZunda/agendamentoVeiculoCargaSoltaGateIn";
const char *const viagens = "/embarqueread/api/Embarque/GetAllEmbarqueOperacaoCargaSolta";
const char *const quadras = "/cadastroread/api/Bloco/VaoExcetoAvariaByFiltro";

// Santos and Santos Minúsculo differ in their trigrama by case alone, which lets a test tell an
// exact match from one that ignores case. init() waits until four ports are loaded, so adding or
// removing one here means changing that count too.
const char *const registroPortos = R"([{"id":1,"nome":"Rotterdam","trigrama":"RTM"},)"
                                   R"({"id":2,"nome":"Hamburgo","trigrama":"HAM"},)"
                                   R"({"id":3,"nome":"Santos","trigrama":"SSZ"},)"
                                   R"({"id":4,"nome":"Santos Minúsculo","trigrama":"ssz"}])";

// Gates 11 and 12 lead out of the terminal (sentidogateout 1), 21 into it (2), 31 has no direction; the
// areas tell which gate-out gates go with which gate-in gate.
const char *const listaGates = R"([{"id":11,"nome":"Gate 1","sentidogateout":1,"areaadensada":3},)"
                               R"({"id":21,"nome":"Gate 2","sentidogateout":2,"areaadensada":4},)"
                               R"({"id":31,"nome":"Gate 3"},)"
                               R"({"id":12,"nome":"Gate 4","sentidogateout":1,"areaadensada":3}])";

// Builds one cargo line. The product id is fixed at 301, the value the sub-block queries in these
// tests carry as idproduto. Lines given the same remessa count as one shipment.
Carga carga(qint64 id, const QString &porto, const QString &remessa, qint64 saldo = 20)
{
    // The quantity of 50 differs from the default balance of 20, so a balance read from the wrong
    // field would show up in the compared texts.
    Carga c;
    c.id = id;
    c.idproduto = 301;
    c.quantidade = 50;
    c.saldo = saldo;
    c.porto = porto;
    c.remessa = remessa;
    c.descricao = u"Bobina "_s + remessa;
    return c;
}

// Builds a voyage with id 7, which an accepted loading sends as idviagem. The list is taken by
// value and moved in, so callers can pass a braced list directly.
EmbarqueOperacao viagem(QList<Carga> cargas)
{
    EmbarqueOperacao v;
    v.id = 7;
    v.numeroviagem = u"V-007"_s;
    v.cargas = std::move(cargas);
    return v;
}

// Builds a block or a sub-block, as the tests use the same type for both. For a sub-block,
// qtdunits is the balance that caps the typed quantity.
Bloco bloco(qint64 id, const QString &nome, qint64 qtdunits = 0)
{
    // Starting from an empty JSON object leaves the fields not set below as fromJson() leaves them
    // for absent keys.
    Bloco b = Bloco::fromJson("{}");
    b.id = id;
    b.nome = nome;
    b.qtdunits = qtdunits;
    return b;
}

// Builds a gate by hand. An empty optional stands for a gate with no direction or no area, which
// the selectability rules treat differently from a gate whose value does not match.
EntradaSaidaGeorreferenciamento gate(qint64 id, std::optional<qint64> sentidogateout,
                                     std::optional<qint64> areaadensada)
{
    EntradaSaidaGeorreferenciamento g;
    g.id = id;
    g.nome = u"Gate "_s + QString::number(id);
    g.sentidogateout = sentidogateout;
    g.areaadensada = areaadensada;
    return g;
}

// Reduces a gate list to its ids in the same order, so that a failed comparison is about order and
// membership alone.
QList<qint64> ids(const QList<EntradaSaidaGeorreferenciamento> &lista)
{
    QList<qint64> resultado;
    for (const auto &g : lista)
        resultado << g.id;
    return resultado;
}

// Builds a truck's schedule entry. The plate text is the same for every id, so tests with two
// trucks tell them apart by id.
PlacasSemirreboqueEmbarque placa(qint64 id)
{
    PlacasSemirreboqueEmbarque p;
    p.id = id;
    p.placaveiculo = u"QWE4R56"_s;
    return p;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each of its data rows, so a row
// starts with a new fake server, UI recorder and model. A function named with the suffix _data
// supplies the rows for the test of the same name, which reads them with QFETCH.
class TestEmbarqueCargaSoltaModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the model because the model is built on the environment's services. Members
    // are destroyed in reverse order, so the model goes first even without cleanup().
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<EmbarqueCargaSoltaModel> m_model;

    // The truck's last gate event and passage as the scheduling service answers them.
    void estadoDoGate(const std::string &evento, const std::string &passagem, int statusPassagem = 200)
    {
        m_amb->servidor.setReply("GET", ultimoEvento, jsonReply(evento));
        // Only the passage reply takes the given status. The last event and the gate list keep
        // answering normally, so a test can make this one lookup fail by itself.
        m_amb->servidor.setReply("GET", ultimaPassagem, jsonReply(passagem, statusPassagem));
        m_amb->servidor.setReply("GET", gates, jsonReply(listaGates));
    }

    // The whole chain chosen as the clerk chooses it, up to a truck through the gate-in and 5 to load.
    void prepararEmbarque(qint64 saldoCarga = 20, qint64 saldoSubQuadra = 8, qint64 idViagem = 7)
    {
        // One cargo line on SSZ gives the voyage a single port, Santos, and that port a single
        // line, so the choices below have one possible result.
        EmbarqueOperacao v = viagem({carga(501, u"SSZ"_s, u"REM-1"_s, saldoCarga)});
        v.id = idViagem;
        // The choices run from the top down because a choice clears what lies below it. Choosing
        // the port after the cargo line would drop the line, and choosing the line after the block
        // would drop the block.
        m_model->escolherViagem(v);
        m_model->escolherPorto(u"Santos"_s);
        // value(0) gives a default cargo line when the list is empty instead of asserting, so a
        // broken port filter shows up later as wrong ids rather than as a crash here.
        m_model->escolherUsCargo(m_model->carga()->cargasDoPorto().value(0));
        // The reply has to be in place before the block is chosen, because that choice is what
        // loads the sub-blocks.
        m_amb->servidor.setReply(
            "GET", subVaos,
            jsonReply(R"([{"id":31,"nome":"Sub 3A","qtdunits":)" + std::to_string(saldoSubQuadra) + "}]"));
        // Waiting for the whole task ensures the sub-block list is filled before its first entry
        // is taken on the next line.
        aguardar(m_model->escolherQuadra(bloco(3, u"Quadra 3"_s)));
        m_model->origem()->escolherSubQuadra(m_model->origem()->subQuadras().value(0));
        // The event names no gate-out gate, and its direction IN marks the gate-in as done. It
        // must be set before the truck is chosen, as that choice reads it.
        estadoDoGate(R"({"idgeorreferenciamentogatein":11,"ultimadirecao":"IN"})", R"({"id":90})");
        aguardar(m_model->caminhao()->setSelectedPlaca(placa(44)));
        // The gate-out comes after the truck, because reading the truck's gate state also sets the
        // gates shown as chosen and would replace an earlier choice.
        m_model->caminhao()->setSelectedGateOut(gate(12, 1, 3));
        // The quantity comes last, since it is capped by the sub-block's balance at the moment it
        // is typed. With the default balance of 8 the 5 stays as it is; with no sub-block chosen
        // it would become empty.
        m_model->setQuantidade(u"5"_s);
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        // The model asks for the port registry on its own once built, so the reply must already be
        // there.
        m_amb->servidor.setReply("GET", portos, jsonReply(registroPortos));
        // This user name comes back as "usuario" in the body of a loading.
        m_amb->entrar(u"Operador Sandbox"_s);
        m_model = std::make_unique<EmbarqueCargaSoltaModel>(m_amb->servicos());
        // Runs the event loop until the ports have arrived. Without it a test could choose a
        // voyage while the registry is still empty and find no ports for it.
        QTRY_COMPARE(m_model->carga()->portos().size(), 4);
    }

    void cleanup()
    {
        // The model is released while the environment it was built on still exists.
        m_model.reset();
        m_amb.reset();
    }

    // The ports of a voyage are the registry's whose trigrama is exactly a line's port code, in registry
    // order; its cargo lines for a port are those whose code holds the port's trigrama in any case.
    void portsAndCargoLinesOfTheVoyage_data()
    {
        QTest::addColumn<QStringList>("codigos");
        QTest::addColumn<QStringList>("portosEsperados");
        QTest::addColumn<QString>("porto");
        QTest::addColumn<QList<qint64>>("cargasEsperadas");

        QTest::newRow("registry order") << QStringList{u"SSZ"_s, u"RTM"_s} << QStringList{u"Rotterdam"_s, u"Santos"_s}
                                        << u"Santos"_s << QList<qint64>{1};
        QTest::newRow("case differs: no port")
            << QStringList{u"Rtm"_s} << QStringList{} << u"Rotterdam"_s << QList<qint64>{1};
        // "ssz" equals the trigrama of Santos Minúsculo, while "BRSSZ" equals none, so one port is
        // shown. For Santos both lines match, since each code holds "ssz" in some case.
        QTest::newRow("exact lower-case code")
            << QStringList{u"ssz"_s, u"BRSSZ"_s} << QStringList{u"Santos Minúsculo"_s} << u"Santos"_s
            << QList<qint64>{1, 2};
        // A port name missing from the registry gives an empty list of lines, not all of them.
        QTest::newRow("no such port") << QStringList{u"SSZ"_s} << QStringList{u"Santos"_s} << u"Lisboa"_s
                                      << QList<qint64>{};
    }

    void portsAndCargoLinesOfTheVoyage()
    {
        QFETCH(QStringList, codigos);
        QFETCH(QStringList, portosEsperados);
        QFETCH(QString, porto);
        QFETCH(QList<qint64>, cargasEsperadas);

        QList<Carga> cargas;
        // Ids count from 1 in the order of the codes, so an expected id of 2 means the second code
        // of the row.
        for (qsizetype i = 0; i < codigos.size(); ++i)
            cargas << carga(i + 1, codigos.at(i), u"REM-"_s + QString::number(i + 1));
        m_model->setSelectedViagem(viagem(cargas));
        QCOMPARE(m_model->carga()->portosViagem(), portosEsperados);

        // The port is set by name without checking that the voyage offers it, which is how a row
        // can ask for Rotterdam while the port list is empty.
        m_model->carga()->setSelectedPorto(porto);
        QList<qint64> achadas;
        for (const Carga &c : m_model->carga()->cargasDoPorto())
            achadas << c.id;
        QCOMPARE(achadas, cargasEsperadas);
    }

    // Two lines of one shipment: the second shows the first one's balance and description.
    void aShipmentShowsItsFirstLine()
    {
        // The two lines share REM-1 but have balances of 30 and 9, so the text shows which line it
        // came from.
        m_model->setSelectedViagem(viagem({carga(1, u"SSZ"_s, u"REM-1"_s, 30), carga(2, u"SSZ"_s, u"REM-1"_s, 9)}));
        m_model->carga()->setSelectedUsCargo(m_model->carga()->selectedViagem().cargas.at(1));
        QCOMPARE(m_model->carga()->saldoCargaController(), u"30"_s);
        QCOMPARE(m_model->carga()->selectedUsCargo()->id, qint64(2));
    }

    void gateInSelectability_data()
    {
        QTest::addColumn<std::string>("passagem");
        QTest::addColumn<bool>("noTerminal");
        QTest::addColumn<QList<qint64>>("selecionaveis");
        QTest::addColumn<QList<qint64>>("ordem");

        // Outside: the gates leading out (1) are not for a gate-in; inside: those leading in (2).
        QTest::newRow("no passage: outside")
            << std::string("") << false << QList<qint64>{21, 31} << QList<qint64>{21, 31, 11, 12};
        // An exit time means the truck has left again, so this row expects the same as the row
        // with no passage at all.
        QTest::newRow("passage with exit: outside") << std::string(R"({"id":90,"horasaida":"2026-12-14T08:00:00"})")
                                                    << false << QList<qint64>{21, 31} << QList<qint64>{21, 31, 11, 12};
        QTest::newRow("passage without exit: inside")
            << std::string(R"({"id":90})") << true << QList<qint64>{11, 31, 12} << QList<qint64>{11, 31, 12, 21};
        // An empty exit time counts as no exit, just like a missing one, so the truck is still
        // inside.
        QTest::newRow("empty exit time: inside") << std::string(R"({"id":90,"horasaida":""})") << true
                                                 << QList<qint64>{11, 31, 12} << QList<qint64>{11, 31, 12, 21};
    }

    void gateInSelectability()
    {
        QFETCH(std::string, passagem);
        QFETCH(bool, noTerminal);
        QFETCH(QList<qint64>, selecionaveis);
        QFETCH(QList<qint64>, ordem);

        // The event is empty, so the passage alone decides whether the truck is in the terminal.
        estadoDoGate("{}", passagem);
        aguardar(m_model->caminhao()->setSelectedPlaca(placa(44)));
        QCOMPARE(m_model->caminhao()->veiculoNoTerminal(), noTerminal);

        // These repeat the ids, directions and areas of listaGates, so one expected order serves
        // both the direct calls and the drop-down below.
        const QList<EntradaSaidaGeorreferenciamento> todos
            = {gate(11, 1, 3), gate(21, 2, 4), gate(31, std::nullopt, std::nullopt), gate(12, 1, 3)};
        QList<qint64> passam;
        for (const auto &g : todos) {
            if (m_model->caminhao()->gateInSelecionavel(g))
                passam << g.id;
        }
        QCOMPARE(passam, selecionaveis);
        // Selectable gates move to the front and both groups keep their incoming order. From 11,
        // 21, 31, 12 with 21 and 31 selectable the result is 21, 31, 11, 12.
        QCOMPARE(ids(gates_georreferenciados::ordenarGates(
                     todos, [this](const auto &g) { return m_model->caminhao()->gateInSelecionavel(g); })),
                 ordem);

        // The list the clerk opens: the same order, the others disabled and saying why.
        const QHash<qint64, QString> nomes{{11, u"Gate 1"_s}, {21, u"Gate 2"_s}, {31, u"Gate 3"_s}, {12, u"Gate 4"_s}};
        // The drop-down shows the names from listaGates, where gate 21 is "Gate 2", and not those
        // of the gate() helper, which would say "Gate 21". The map leads from the expected id to
        // the served name.
        DropdownBusca *lista = m_model->caminhao()->gateInDropdown();
        lista->abrir();
        // The entries arrive after the list is opened, so the count is awaited before any entry is
        // read.
        QTRY_COMPARE(lista->itens()->tamanho(), qsizetype(4));
        for (qsizetype i = 0; i < 4; ++i) {
            const EntradaDropdown *e = lista->itens()->entrada(i);
            QCOMPARE(e->titulo, nomes.value(ordem.at(i)));
            QCOMPARE(e->habilitado, selecionaveis.contains(ordem.at(i)));
            QCOMPARE(e->subtitulo,
                     e->habilitado ? u"Gate atende ao fluxo atual"_s : u"Gate não atende ao fluxo atual"_s);
        }
    }

    void gateOutSelectability_data()
    {
        QTest::addColumn<EntradaSaidaGeorreferenciamento>("entrada");
        QTest::addColumn<QList<qint64>>("selecionaveis");

        // Candidates: 11 (area 3), 21 (area 4), 31 (no area), 12 (area 3).
        QTest::newRow("gate-in area 3") << gate(11, 1, 3) << QList<qint64>{11, 31, 12};
        QTest::newRow("gate-in area 4") << gate(21, 2, 4) << QList<qint64>{21, 31};
        // A gate-in without an area restricts nothing, so all four candidates pass.
        QTest::newRow("gate-in without area") << gate(31, std::nullopt, std::nullopt) << QList<qint64>{11, 21, 31, 12};
        // A default gate stands for no choice made, and it too leaves all four candidates
        // selectable.
        QTest::newRow("no gate-in") << EntradaSaidaGeorreferenciamento{} << QList<qint64>{11, 21, 31, 12};
        // The same gate is always its own match, whatever its area says.
        QTest::newRow("same id, other area") << gate(21, 2, 9) << QList<qint64>{21, 31};
    }

    void gateOutSelectability()
    {
        QFETCH(EntradaSaidaGeorreferenciamento, entrada);
        QFETCH(QList<qint64>, selecionaveis);

        m_model->caminhao()->setSelectedGateIn(entrada);
        const QList<EntradaSaidaGeorreferenciamento> todos
            = {gate(11, 1, 3), gate(21, 2, 4), gate(31, std::nullopt, std::nullopt), gate(12, 1, 3)};
        QList<qint64> passam;
        for (const auto &g : todos) {
            if (m_model->caminhao()->gateOutSelecionavel(g))
                passam << g.id;
        }
        QCOMPARE(passam, selecionaveis);
        const QList<qint64> ordem = ids(gates_georreferenciados::ordenarGates(
            todos, [this](const auto &g) { return m_model->caminhao()->gateOutSelecionavel(g); }));
        // This checks that the selectable gates lead in their own order. For the others the size
        // check below only makes sure that none is lost.
        QCOMPARE(ordem.mid(0, selecionaveis.size()), selecionaveis);
        QCOMPARE(ordem.size(), todos.size());
    }

    // The truck's last event decides whether its gate-in is done and which gates show as chosen.
    void gateStateOfTheTruck_data()
    {
        QTest::addColumn<std::string>("evento");
        QTest::addColumn<bool>("realizado");
        QTest::addColumn<qint64>("gateIn");
        QTest::addColumn<qint64>("gateOut");

        // With the gate-in done, gate-out 12 is not taken over from the event even though the
        // event names it, so the clerk has to choose one.
        QTest::newRow("IN") << std::string(R"({"idgeorreferenciamentogatein":21,"idgeorreferenciamentogateout":12,)"
                                           R"("ultimadirecao":"IN"})")
                            << true << qint64(21) << qint64(0);
        // The answer's keys are read without regard to case, unlike the direction's value in the
        // next row.
        QTest::newRow("upper-case keys") << std::string(R"({"IDGEORREFERENCIAMENTOGATEIN":21,"ULTIMADIRECAO":"IN"})")
                                         << true << qint64(21) << qint64(0);
        // The direction must be exactly "IN". In lower case the gate-in does not count as done,
        // but both gates named by the event are still shown.
        QTest::newRow("lower-case in: no gate-in")
            << std::string(R"({"idgeorreferenciamentogatein":21,"idgeorreferenciamentogateout":12,)"
                           R"("ultimadirecao":"in"})")
            << false << qint64(21) << qint64(12);
        QTest::newRow("no direction") << std::string(R"({"idgeorreferenciamentogatein":21})") << false << qint64(21)
                                      << qint64(0);
        // Whether the gate-in is done depends on the direction alone. Gate 99 is not in the served
        // list, so no gate shows as chosen and its id stays 0.
        QTest::newRow("gate not in the list")
            << std::string(R"({"idgeorreferenciamentogatein":99,"ultimadirecao":"IN"})") << true << qint64(0)
            << qint64(0);
    }

    void gateStateOfTheTruck()
    {
        QFETCH(std::string, evento);
        QFETCH(bool, realizado);
        QFETCH(qint64, gateIn);
        QFETCH(qint64, gateOut);

        estadoDoGate(evento, R"({"id":90})");
        aguardar(m_model->caminhao()->setSelectedPlaca(placa(44)));
        QCOMPARE(m_model->caminhao()->gateInRealizado(), realizado);
        QCOMPARE(m_model->caminhao()->selectedGateIn().id, gateIn);
        QCOMPARE(m_model->caminhao()->selectedGateOut().id, gateOut);
        QCOMPARE(m_model->caminhao()->gateInDropdown()->temEscolha(), gateIn != 0);
        const auto pedidos = m_amb->pedidos(ultimaPassagem);
        // One choice of a truck must cost one passage lookup, sent with that truck's id.
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(pedidos[0].target, std::string(ultimaPassagem) + "?idAgendamentoVeiculo=44");
        QVERIFY(m_amb->ui.toasts.isEmpty());
    }

    // A failing passage lookup leaves no earlier truck's gate-in on screen, and the clerk hears of it.
    void aFailingPassageLookupIsReported()
    {
        // The first truck leaves a completed gate-in and a chosen gate on screen. Without it the
        // checks after the failure would pass on a fresh model.
        estadoDoGate(R"({"idgeorreferenciamentogatein":11,"ultimadirecao":"IN"})", R"({"id":90})");
        aguardar(m_model->caminhao()->setSelectedPlaca(placa(44)));
        QVERIFY(m_model->caminhao()->gateInRealizado());

        // The event still says IN and only the passage fails, so this also shows that a good event
        // is not enough to mark the gate-in as done.
        estadoDoGate(R"({"idgeorreferenciamentogatein":11,"ultimadirecao":"IN"})", R"("falhou")", 500);
        aguardar(m_model->caminhao()->setSelectedPlaca(placa(45)));
        QVERIFY(!m_model->caminhao()->gateInRealizado());
        QCOMPARE(m_model->caminhao()->selectedGateIn().id, qint64(0));
        QVERIFY(!m_model->caminhao()->gateInDropdown()->temEscolha());
        // One alert sound and one toast are expected for the failure. A toast rather than a dialog
        // means the clerk has nothing to close.
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts.at(0).texto, u"Falha ao consultar a passagem do veículo pelo gate"_s);
    }

    void subBlocksWithoutStockAreNotOffered()
    {
        m_amb->servidor.setReply(
            "GET", subVaos,
            jsonReply(
                R"([{"id":1,"nome":"A","qtdunits":0},{"id":2,"nome":"B","qtdunits":4},{"id":3,"nome":"C","qtdunits":-2}])"));
        // The block is set through the plain setters instead of escolherQuadra(), so the single
        // load checked here is the explicit getSubQuadras() call.
        m_model->origem()->setProduto(301);
        m_model->origem()->setSelectedQuadra(bloco(3, u"Quadra 3"_s));
        m_model->origem()->setIdbloco(3);
        aguardar(m_model->origem()->getSubQuadras());
        // Only a balance of exactly 0 removes a sub-block. The negative one, C with -2, stays in
        // the list.
        QCOMPARE(m_model->origem()->subQuadras().size(), 2);
        QCOMPARE(m_model->origem()->subQuadras().at(0).id, qint64(2));
        QCOMPARE(m_model->origem()->subQuadras().at(1).id, qint64(3));
        QCOMPARE(m_amb->pedidos(subVaos).at(0).target, std::string(subVaos) + "?idVao=3&idproduto=301");
        // The spinner was up once during the load and is down again afterwards.
        QCOMPARE(m_amb->ui.maximoCarregando, 1);
        QCOMPARE(m_amb->ui.carregandoAbertos, 0);
    }

    // An answer for a block or a truck the clerk has already left comes late: it must not show.
    void answersForAChoiceLeftAreDropped_data()
    {
        QTest::addColumn<bool>("caminhao");
        QTest::newRow("sub-blocks of the block left") << false;
        QTest::newRow("gate state of the truck left") << true;
    }

    void answersForAChoiceLeftAreDropped()
    {
        QFETCH(bool, caminhao);
        // The handler answers late for the choice that was left, block 3 or truck 44, and at once
        // for the new one. The old answer thus arrives last, which is the order that could
        // overwrite the new data.
        m_amb->servidor.setHandler([](const fake::RecordedRequest &r) {
            // The two lookups name their key differently: the last event asks with idAgendamento
            // and the passage with idAgendamentoVeiculo. For truck 44 only the event is therefore
            // delayed.
            const bool deixado = r.query() == "idVao=3&idproduto=301" || r.query() == "idAgendamento=44";
            const auto atraso = deixado ? 150ms : 0ms;
            if (r.path() == subVaos)
                return jsonReply(deixado ? R"([{"id":31,"nome":"A","qtdunits":5}])"
                                         : R"([{"id":41,"nome":"B","qtdunits":6}])",
                                 200, atraso);
            if (r.path() == ultimoEvento)
                return jsonReply(deixado ? R"({"idgeorreferenciamentogatein":11,"ultimadirecao":"IN"})" : "{}", 200,
                                 atraso);
            if (r.path() == ultimaPassagem)
                return jsonReply(R"({"id":90})");
            if (r.path() == gates)
                return jsonReply(listaGates);
            return textReply("no route", 404);
        });
        // No cargo line is chosen here, so the product is set directly. The query has to read
        // idproduto=301 for the handler to recognise block 3.
        m_model->origem()->setProduto(301);
        if (caminhao) {
            // A QCoro task starts running when it is called, so the first lookup is already under
            // way when the second truck is chosen on the next line.
            QCoro::Task<> primeira = m_model->caminhao()->setSelectedPlaca(placa(44));
            aguardar(m_model->caminhao()->setSelectedPlaca(placa(45)));
            // The first task is awaited as well, so its late answer has been handled before the
            // checks. Otherwise they could pass simply by running too early.
            aguardar(std::move(primeira));
            QVERIFY(!m_model->caminhao()->gateInRealizado());
            QCOMPARE(m_model->caminhao()->selectedGateIn().id, qint64(0));
        } else {
            QCoro::Task<> primeira = m_model->escolherQuadra(bloco(3, u"Quadra 3"_s));
            aguardar(m_model->escolherQuadra(bloco(4, u"Quadra 4"_s)));
            aguardar(std::move(primeira));
            QCOMPARE(m_model->origem()->subQuadras().size(), 1);
            QCOMPARE(m_model->origem()->subQuadras().at(0).id, qint64(41));
            // Two loads overlapped, and the one whose answer was dropped must still take its
            // spinner down.
            QCOMPARE(m_amb->ui.carregandoAbertos, 0);
        }
    }

    // A choice the clerk makes on a part's drop-down runs the model's chain: what lies below it is cleared,
    // the rest stays (the truck and its gate-in stay for a port, a cargo line or a block).
    void aChoiceOnADropDownClearsWhatLiesBelow_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<bool>("usCargo");
        QTest::addColumn<bool>("quadra");
        QTest::addColumn<qint64>("idsubbloco");
        QTest::addColumn<qint64>("placa");

        // The voyage is at the top, so quantity, cargo line, block, sub-block and truck all go,
        // and with the truck its gate-in. The gate-out gate stays, as in the other rows.
        QTest::newRow("voyage") << u"viagem"_s << QString() << false << false << qint64(0) << qint64(0);
        // A new port drops the cargo line and the quantity but keeps the block, the sub-block 31
        // and the truck.
        QTest::newRow("port") << u"porto"_s << QString() << false << true << qint64(31) << qint64(44);
        // A new cargo line drops the block and sub-block, whose stock was looked up for its
        // product. The typed quantity of 5 stays.
        QTest::newRow("cargo line") << u"usCargo"_s << u"5"_s << true << false << qint64(0) << qint64(44);
        // Another block drops the sub-block and the quantity typed against its balance, and keeps
        // the cargo line.
        QTest::newRow("block") << u"quadra"_s << QString() << true << true << qint64(0) << qint64(44);
    }

    void aChoiceOnADropDownClearsWhatLiesBelow()
    {
        QFETCH(QString, lista);
        QFETCH(QString, quantidade);
        QFETCH(bool, usCargo);
        QFETCH(bool, quadra);
        QFETCH(qint64, idsubbloco);
        QFETCH(qint64, placa);

        prepararEmbarque(20, 8);
        // The chosen voyage is served back as the only one on offer, so picking entry 0 chooses
        // the same voyage again. What disappears is then due to the act of choosing and not to
        // different data.
        const std::string viagemJson = m_model->carga()->selectedViagem().toJson().toStdString();
        m_amb->servidor.setReply("GET", viagens, jsonReply("[" + viagemJson + "]"));
        // The block on offer is 4 while 3 is chosen, so the id check at the end proves that the
        // new choice took effect.
        m_amb->servidor.setReply("GET", quadras, jsonReply("[" + bloco(4, u"Quadra 4"_s).toJson().toStdString() + "]"));
        const QHash<QString, DropdownBusca *> listas{{u"viagem"_s, m_model->carga()->viagemDropdown()},
                                                     {u"porto"_s, m_model->carga()->portoDropdown()},
                                                     {u"usCargo"_s, m_model->carga()->usCargoDropdown()},
                                                     {u"quadra"_s, m_model->origem()->quadraDropdown()}};
        DropdownBusca *dropdown = listas.value(lista);
        dropdown->abrir();
        QTRY_COMPARE(dropdown->itens()->tamanho(), qsizetype(1));
        dropdown->escolherIndice(0);

        QCOMPARE(m_model->quantidadeController(), quantidade);
        QCOMPARE(m_model->carga()->selectedUsCargo().has_value(), usCargo);
        QCOMPARE(m_model->origem()->selectedQuadra().has_value(), quadra);
        QCOMPARE(m_model->origem()->idsubbloco(), idsubbloco);
        QCOMPARE(m_model->caminhao()->selectedPlaca().id, placa);
        // The gate-in belongs to the truck: it stays done exactly in the rows where truck 44
        // stays.
        QCOMPARE(m_model->caminhao()->gateInRealizado(), placa != 0);
        QCOMPARE(m_model->caminhao()->selectedGateOut().id, qint64(12));
        if (lista == u"quadra") {
            QCOMPARE(m_model->origem()->selectedQuadra()->id, qint64(4));
            // Choosing a block starts loading its sub-blocks, so the list is awaited here. The
            // canned reply from prepararEmbarque() still serves it.
            QTRY_COMPARE(m_model->origem()->subQuadras().size(), 1);
        }
    }

    // The port and sub-block lists show what the screen already holds: every opening lists all of it, not
    // only the first.
    void listsTheScreenHoldsReopenWhole_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::newRow("port") << u"porto"_s;
        QTest::newRow("sub-block") << u"subQuadra"_s;
    }

    void listsTheScreenHoldsReopenWhole()
    {
        QFETCH(QString, lista);
        m_amb->servidor.setReply(
            "GET", subVaos,
            jsonReply(R"([{"id":31,"nome":"Sub 3A","qtdunits":4},{"id":32,"nome":"Sub 3B","qtdunits":2}])"));
        // The lines go to two different ports, which gives the port list its two entries. The port
        // chosen next must not narrow that list when it is opened again.
        m_model->escolherViagem(viagem({carga(501, u"SSZ"_s, u"REM-1"_s), carga(502, u"RTM"_s, u"REM-2"_s)}));
        m_model->escolherPorto(u"Santos"_s);
        m_model->escolherUsCargo(m_model->carga()->cargasDoPorto().value(0));
        aguardar(m_model->escolherQuadra(bloco(3, u"Quadra 3"_s)));
        DropdownBusca *dropdown
            = lista == u"porto" ? m_model->carga()->portoDropdown() : m_model->origem()->subQuadraDropdown();
        // Several openings are needed because the first could be right while a later one shows
        // fewer entries or repeats them.
        for (int abertura = 1; abertura <= 3; ++abertura) {
            dropdown->abrir();
            QTRY_COMPARE(dropdown->itens()->tamanho(), qsizetype(2));
            dropdown->fechar();
        }
    }

    void theQuantityIsCappedWhileTyped_data()
    {
        QTest::addColumn<QString>("saldoSubQuadra");
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<QString>("esperada");

        // 15 is more than the balance of 12, so the field becomes 12 and not empty.
        QTest::newRow("above") << u"12"_s << u"15"_s << u"12"_s;
        QTest::newRow("equal") << u"12"_s << u"12"_s << u"12"_s;
        QTest::newRow("below") << u"12"_s << u"7"_s << u"7"_s;
        // Without a sub-block there is no balance to cap to, so a typed 3 empties the field.
        QTest::newRow("no sub-block balance") << u""_s << u"3"_s << u""_s;
        // Zero exceeds nothing, so it stays even without a balance. It is refused later, when the
        // loading is checked.
        QTest::newRow("zero typed, no balance") << u""_s << u"0"_s << u"0"_s;
    }

    void theQuantityIsCappedWhileTyped()
    {
        QFETCH(QString, saldoSubQuadra);
        QFETCH(QString, digitada);
        QFETCH(QString, esperada);

        // An empty balance in the row means that no sub-block is chosen, and the balance text is
        // then empty rather than "0".
        if (!saldoSubQuadra.isEmpty())
            m_model->origem()->escolherSubQuadra(bloco(31, u"Sub 3A"_s, saldoSubQuadra.toLongLong()));
        QCOMPARE(m_model->origem()->saldoSubQuadraController(), saldoSubQuadra);
        m_model->setQuantidade(digitada);
        QCOMPARE(m_model->quantidadeController(), esperada);
    }

    // Each missing piece alone keeps a loading from being sent.
    void isInvalidRefusesAnIncompleteLoading_data()
    {
        QTest::addColumn<QString>("falta");

        QTest::newRow("complete") << QString();
        QTest::newRow("block id") << u"idbloco"_s;
        QTest::newRow("gate-in") << u"gateIn"_s;
        QTest::newRow("gate-out") << u"gateOut"_s;
        // The text after the colon is what gets typed; here it is empty. "0" and "00" follow, so
        // the check has to go by the number and not by the text.
        QTest::newRow("empty quantity") << u"quantidade:"_s;
        QTest::newRow("quantity 0") << u"quantidade:0"_s;
        QTest::newRow("quantity 00") << u"quantidade:00"_s;
        QTest::newRow("sub-block") << u"subQuadra"_s;
        QTest::newRow("block") << u"quadra"_s;
        QTest::newRow("voyage") << u"viagem"_s;
        QTest::newRow("cargo line") << u"usCargo"_s;
    }

    void isInvalidRefusesAnIncompleteLoading()
    {
        QFETCH(QString, falta);
        // A missing voyage is made by giving it id 0, because choosing none afterwards would also
        // clear everything below it.
        prepararEmbarque(20, 8, falta == u"viagem" ? 0 : 7);

        if (falta == u"idbloco") {
            m_model->origem()->setIdbloco(0);
        } else if (falta == u"gateIn") {
            // The truck read again with no gate-in: only the gate-out gate is chosen anew.
            estadoDoGate("{}", R"({"id":90})");
            aguardar(m_model->caminhao()->getAgendamentoEntradaSaida());
            // Reading the truck again also resets the gate-out, so it is chosen once more. Without
            // this the row would lack two pieces and prove nothing about the gate-in.
            m_model->caminhao()->setSelectedGateOut(gate(12, 1, 3));
        } else if (falta == u"gateOut") {
            m_model->caminhao()->setSelectedGateOut({});
        } else if (falta.startsWith(u"quantidade:")) {
            // "quantidade:" is 11 characters long, so mid(11) leaves the text to type, such as
            // "00".
            m_model->setQuantidade(falta.mid(11));
        } else if (falta == u"subQuadra") {
            // Setting the same block again drops the sub-block while a block remains chosen, which
            // isolates this one piece.
            m_model->origem()->setSelectedQuadra(*m_model->origem()->selectedQuadra());
        } else if (falta == u"quadra") {
            m_model->origem()->clearQuadraSubQuadraPlaca();
            // The block id is put back after the clearing, so that the refusal does not come from
            // the id, which has a row of its own.
            m_model->origem()->setIdbloco(3);
        } else if (falta == u"usCargo") {
            // Setting the port anew drops the cargo line, even when it is the same port.
            m_model->carga()->setSelectedPorto(u"Santos"_s);
        }

        QCOMPARE(m_model->isInvalid(), !falta.isEmpty());
    }

    // CONFIRMAR: above the cargo line's balance first, then what is missing; only then the loading.
    void confirmChecksBeforeSending_data()
    {
        QTest::addColumn<qint64>("saldoCarga");
        QTest::addColumn<QString>("quantidade");
        QTest::addColumn<bool>("semGateOut");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");

        const QString invalida = u"Quantidade Inválida"_s;
        const QString ultrapassa = u"Quantidade informada ultrapassa o valor do produto"_s;
        const QString falha = u"Falha ao Embarcar Carga Solta"_s;
        const QString preencha = u"Preencha todos os dados antes de confirmar recebimento"_s;
        // 6 is within the sub-block's 8 but above the line's 5.
        QTest::newRow("above the line balance") << qint64(5) << u"6"_s << false << invalida << ultrapassa;
        // Both checks would fail here, and only the message about the balance may appear.
        QTest::newRow("above it and incomplete") << qint64(5) << u"6"_s << true << invalida << ultrapassa;
        QTest::newRow("no gate-out") << qint64(20) << u"5"_s << true << falha << preencha;
        // "00" is not above any balance, so the first check lets it through and the second refuses
        // it as a missing quantity.
        QTest::newRow("quantity 00") << qint64(20) << u"00"_s << false << falha << preencha;
    }

    void confirmChecksBeforeSending()
    {
        QFETCH(qint64, saldoCarga);
        QFETCH(QString, quantidade);
        QFETCH(bool, semGateOut);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);

        prepararEmbarque(saldoCarga);
        m_model->setQuantidade(quantidade);
        if (semGateOut)
            m_model->caminhao()->setSelectedGateOut({});
        m_model->confirmar();

        // The checks run right after confirmar() without waiting, so the refusal has to be shown
        // before the call returns.
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, titulo);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, texto);
        QVERIFY(!m_model->processando()); // set before any send
        QVERIFY(m_amb->pedidos(embarcar).empty());
    }

    void refreshSaldosLowersBothBalances_data()
    {
        QTest::addColumn<qint64>("saldoSubQuadra");
        QTest::addColumn<QString>("subQuadraDepois");

        QTest::newRow("20 and 8 less 5") << qint64(8) << u"3"_s;
        // With a balance of 0 the 5 is not taken off, so the text stays "0" and does not become
        // "-5".
        QTest::newRow("sub-block shown as 0") << qint64(0) << u"0"_s;
    }

    void refreshSaldosLowersBothBalances()
    {
        QFETCH(qint64, saldoSubQuadra);
        QFETCH(QString, subQuadraDepois);

        prepararEmbarque(20, 8);
        // Another sub-block chosen after the quantity was typed: its balance shows, the quantity stays.
        m_model->origem()->escolherSubQuadra(bloco(32, u"Sub 3B"_s, saldoSubQuadra));
        QCOMPARE(m_model->quantidadeController(), u"5"_s);
        m_model->refreshSaldos(m_model->saldosAtuais());
        QCOMPARE(m_model->carga()->saldoCargaController(), u"15"_s);
        QCOMPARE(m_model->origem()->saldoSubQuadraController(), subQuadraDepois);
    }

    // An accepted loading: the body the server got, the balances lowered, the form back at the block with
    // the voyage, line, gates and gate-in kept, and the busy flag down.
    void anAcceptedLoadingLowersTheBalancesAndResetsToTheBlock()
    {
        m_amb->servidor.setReply("POST", embarcar, textReply("OK"));
        prepararEmbarque(20, 8);
        QVERIFY(!m_model->isInvalid());
        m_model->confirmar();
        // The busy flag is up as soon as confirmar() returns, before any answer, so a second tap
        // right after it finds the model busy.
        QVERIFY(m_model->processando());
        QTRY_VERIFY(!m_model->processando());

        const auto enviados = m_amb->pedidos(embarcar);
        QCOMPARE(enviados.size(), size_t(1));
        QCOMPARE(enviados[0].body,
                 std::string(R"({"idbloco":3,"idsubbloco":31,"idcarga":501,"idagendamentoveiculo":44,"quantidade":5,)"
                             R"("placa":"QWE4R56","usuario":"Operador Sandbox","idgeorreferenciamentogateout":12,)"
                             R"("idviagem":7})"));
        QCOMPARE(m_model->carga()->saldoCargaController(), u"15"_s);
        // The balance text still shows 8 less 5 although the sub-block itself is no longer chosen,
        // as its id of 0 below confirms.
        QCOMPARE(m_model->origem()->saldoSubQuadraController(), u"3"_s);
        QCOMPARE(m_model->quantidadeController(), QString());
        QVERIFY(!m_model->origem()->selectedQuadra());
        QCOMPARE(m_model->origem()->idsubbloco(), qint64(0));
        QCOMPARE(m_model->caminhao()->selectedPlaca().id, qint64(0));
        // The truck is cleared but its completed gate-in is not, so the two must not be taken as
        // one state.
        QVERIFY(m_model->caminhao()->gateInRealizado());
        QCOMPARE(m_model->caminhao()->selectedGateOut().id, qint64(12));
        QCOMPARE(m_model->carga()->selectedUsCargo()->id, qint64(501));
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts.at(0).texto, u"Embarque Registrado com sucesso"_s);
        QCOMPARE(m_amb->ui.toasts.at(0).duracaoMs, 4000);

        // The next loading needs its truck chosen again: the gate-in and gate-out stay, the truck does not.
        aguardar(m_model->escolherQuadra(bloco(3, u"Quadra 3"_s)));
        // The sub-blocks are loaded again and the server still answers 8, so the 2 typed next is
        // not capped. The truck is then the one piece missing.
        m_model->origem()->escolherSubQuadra(m_model->origem()->subQuadras().value(0));
        m_model->setQuantidade(u"2"_s);
        QVERIFY(m_model->isInvalid());
        m_model->confirmar();
        // The count is still 1, the first loading, so the second confirm sent nothing.
        QCOMPARE(m_amb->pedidos(embarcar).size(), size_t(1));
    }

    // A gate-in that ends while a loading is on its way leaves the loading's busy flag up: a second tap on
    // "confirm" sends nothing.
    void aGateInEndingMidLoadingKeepsTheLoadingBusy()
    {
        // The hold keeps the server's answer back until release() is called, so the loading stays
        // in flight for as long as the test needs.
        const auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("POST", embarcar, fake::heldUntilReleased(textReply("OK"), hold));
        // A refusal makes the gate-in end with a dialog, which gives the test a visible moment to
        // wait for.
        m_amb->servidor.setReply("POST", gateIn, textReply("Gate já registrado", 400));
        prepararEmbarque(20, 8);
        m_model->confirmar();
        QVERIFY(m_model->processando());

        m_model->caminhao()->setSelectedGateIn(gate(11, 1, 3));
        // Dialogs now stay open until answered, so the gate-in is paused inside its refusal while
        // the loading is still out.
        m_amb->ui.segurarDialogos = true;
        m_model->caminhao()->realizarGateIn();
        QTRY_COMPARE(m_amb->ui.dialogosAbertos(), 1); // the gate-in's refusal
        // Holding is switched off before the answer, so a dialog opened later would not stay open
        // and block the rest of the test.
        m_amb->ui.segurarDialogos = false;
        m_amb->ui.responder(true);
        QTRY_COMPARE(m_amb->ui.dialogosAbertos(), 0); // closed: the gate-in has ended
        QVERIFY(m_model->processando());
        // The second tap. Had the gate-in lowered the shared flag, this would send the same
        // loading again.
        m_model->confirmar();

        hold->release();
        QTRY_VERIFY(!m_model->processando());
        // Waiting until no request is in flight gives a wrongly sent second loading time to be
        // recorded before the count.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QCOMPARE(m_amb->pedidos(embarcar).size(), size_t(1));
    }

    void aRefusedLoadingKeepsTheForm()
    {
        // The server's own text is what the clerk sees in the dialog, so it is compared word for
        // word below.
        m_amb->servidor.setReply("POST", embarcar, textReply("Saldo insuficiente na subquadra", 400));
        prepararEmbarque(20, 8);
        m_model->confirmar();
        QTRY_VERIFY(!m_model->processando());
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Falha ao Embarcar Carga Solta"_s);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Saldo insuficiente na subquadra"_s);
        // The balances are lowered on success only. The line still shows 20, and quantity and
        // sub-block stay for another try.
        QCOMPARE(m_model->carga()->saldoCargaController(), u"20"_s);
        QCOMPARE(m_model->quantidadeController(), u"5"_s);
        QCOMPARE(m_model->origem()->idsubbloco(), qint64(31));
    }

    void theGateInReply_data()
    {
        QTest::addColumn<qint64>("idPlaca");
        QTest::addColumn<std::string>("resposta");
        QTest::addColumn<QString>("dialogo");

        QTest::newRow("OK") << qint64(44) << std::string("OK") << QString();
        QTest::newRow("refused") << qint64(44) << std::string("Veículo sem agendamento")
                                 << u"Veículo sem agendamento"_s;
        // Id 0 means that no truck was chosen. The server's "Erro" is not passed on in this case,
        // and a general message is shown in its place.
        QTest::newRow("refused, no schedule")
            << qint64(0) << std::string("Erro") << u"Erro ao realizar Gate In, verifique os dados informados"_s;
    }

    // The spinner is up before the request leaves and down after it, whatever the answer.
    void theGateInReply()
    {
        QFETCH(qint64, idPlaca);
        QFETCH(std::string, resposta);
        QFETCH(QString, dialogo);

        // Whether the spinner was up when the request reached the server.
        std::atomic<int> carregandoNoPedido = -1;
        m_amb->servidor.setHandler([&, resposta](const fake::RecordedRequest &r) {
            if (r.path() != gateIn)
                return textReply("no route", 404);
            carregandoNoPedido = m_amb->ui.carregandoAbertos;
            return textReply(resposta, resposta == "OK" ? 200 : 400);
        });
        estadoDoGate("{}", "{}");
        // The gate-in sends the shipment of the chosen cargo line, so a voyage and a line are
        // needed even though nothing is loaded.
        m_model->setSelectedViagem(viagem({carga(501, u"SSZ"_s, u"REM-1"_s)}));
        m_model->carga()->setSelectedUsCargo(m_model->carga()->selectedViagem().cargas.at(0));
        // With id 0 no truck is chosen at all, so the request carries the id of the model's empty
        // truck.
        if (idPlaca != 0)
            aguardar(m_model->caminhao()->setSelectedPlaca(placa(idPlaca)));
        // The gate is set after the truck, because reading the truck's state sets the gate-in from
        // its last event and would overwrite it.
        m_model->caminhao()->setSelectedGateIn(gate(21, 2, 4));
        // From here on the service reports the truck as inside, so a state read after the gate-in
        // finds it done. Set any earlier, the gate-in would already count as done before the
        // request.
        estadoDoGate(R"({"idgeorreferenciamentogatein":21,"ultimadirecao":"IN"})", R"({"id":90})");

        aguardar(m_model->caminhao()->realizarGateInWithLoading());

        const auto enviados = m_amb->pedidos(gateIn);
        QCOMPARE(enviados.size(), size_t(1));
        QCOMPARE(enviados[0].body,
                 R"({"idagendamentoveiculo":)" + std::to_string(idPlaca)
                     + R"(,"idgeorreferenciamentogatein":21,"remessa":"REM-1"})");
        QCOMPARE(carregandoNoPedido.load(), 1);
        QCOMPARE(m_amb->ui.maximoCarregando, 1);
        QCOMPARE(m_amb->ui.carregandoAbertos, 0);
        if (dialogo.isEmpty()) {
            QCOMPARE(m_amb->ui.toasts.at(0).texto, u"Gate In realizado com sucesso"_s);
            // Awaited rather than checked at once, because the truck's new state may arrive after
            // the gate-in call has finished.
            QTRY_VERIFY(m_model->caminhao()->gateInRealizado());
        } else {
            QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
            QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Falha ao Realizar Gate In"_s);
            QCOMPARE(m_amb->ui.dialogos.at(0).texto, dialogo);
            // The replies already say IN at this point, so this also shows that a refused gate-in
            // does not mark the truck as through.
            QVERIFY(!m_model->caminhao()->gateInRealizado());
        }
    }

    void aGateInWithoutAGateIsRefused()
    {
        m_model->setSelectedViagem(viagem({carga(501, u"SSZ"_s, u"REM-1"_s)}));
        m_model->carga()->setSelectedUsCargo(m_model->carga()->selectedViagem().cargas.at(0));
        // No gate has been set, so the call must stop at its own check, before the spinner and
        // before any request.
        aguardar(m_model->caminhao()->realizarGateInWithLoading());
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Selecione o Gate In"_s);
        QCOMPARE(m_amb->ui.maximoCarregando, 0);
        QVERIFY(m_amb->pedidos(gateIn).empty());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included below it.
// Without that include its meta-object, and with it the list of test slots, would be undefined
// when linking.
DROMIK_TEST_MAIN(TestEmbarqueCargaSoltaModel)
#include "tst_embarque_carga_solta_model.moc"
