// The loading lookups on the wire, one row per method on the endpoint table's harness, and their rules of
// their own: the hold and tier twins read by the key the user holds, the planner's 401, no "Tenant" header.
#include "amostras_de_endpoints.h"
#include "api/api_embarque.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"
#include "tabela_de_endpoints.h"

#include <QSet>
#include <QTest>

#include <string>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

using dromik::testing::comoTexto;

// Wraps one sample in brackets, so listaDe(unitJson) replies with a list of one record. Most rows
// give the same text to umElemento for the expected value, so a changed sample changes both sides
// together.
fake::ScriptedReply listaDe(const char *element)
{
    // The first piece has to be a std::string: two char pointers cannot be added with +.
    return fake::jsonReply(std::string("[") + element + "]");
}

// The using-declaration above sets the harness's comoTexto overloads beside the ones declared
// here. Without it these would hide the harness's from unqualified calls in this namespace, and
// the rows that render lists of records would find no match. The leading word tells a list of
// numbers from a list of records even when both are empty: [4,5] gives "numeros [4,5]" and an
// empty list "numeros []".
QString comoTexto(const QList<qint64> &numeros)
{
    QStringList parts;
    for (const qint64 n : numeros)
        parts << QString::number(n);
    return u"numeros ["_s + parts.join(u',') + u']';
}

// Which kind of list a twin gave, and what it holds.
template<class R> QString comoTexto(const ResumosOuNumeros<R> &resultado)
{
    // get_if gives null when the variant holds the other list, so no exception is needed to tell
    // the two apart.
    if (const auto *numeros = std::get_if<QList<qint64>>(&resultado))
        return comoTexto(*numeros);
    // The qualified name goes straight to the harness's overload and leaves out the ones of this
    // namespace. The std::get cannot throw here, as the numbers were ruled out above.
    return u"registros "_s + dromik::testing::comoTexto(std::get<QList<R>>(resultado));
}

// Writes each shipment back through its own toJson. The CarregarRemessaDromik row builds its
// expected text the same way from fromJson of the sample, so the row compares the call's reading
// with fromJson's and does not depend on how toJson orders the keys.
QString comoTexto(const QList<RemessaSimplificada> &remessas)
{
    QStringList parts;
    for (const RemessaSimplificada &remessa : remessas)
        parts << QString::fromStdString(wire::dump(remessa.toJson()));
    return u'[' + parts.join(u',') + u']';
}

// The samples from here on serve both as the reply and as the source of the expected value. This
// one is shared by three rows, the last of which reads it into a different type.
const char *const operacaoJson = R"({"id":91,"nomenavio":"Aurora Bay","numeroviagem":"AB-042","cargas":[]})";
const char *const itemJson = R"({"id":907,"sequencia":3,"porao":2,"tierporao":1,"iditem":815})";
const char *const unitJson = R"({"id":1,"codigobarra":"SBX0000001"})";
const char *const remessaJson = R"({"remessa":"R-0001","qtD_REMESSA":40,"saldO_REMESSA":12})";
const char *const tarefaJson = R"({"id":881,"iditemembarque":907,"idterno":3,"terno":"T-03"})";

// The table is a function-local static: it is built on the first call, and the same list is handed
// out by reference afterwards. The first column is also the key that indice looks up in
// replyOfTheWrongKindIsRaised, so a renamed row has to be renamed there too.
const QList<Endpoint> &endpoints()
{
    static const QList<Endpoint> table{
        // Loading operations, holds and tiers.
        {"CarregarEmbarques",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.embarque().CarregarEmbarques()); },
         "GET", "/embarqueread/api/Embarque/GetAllEmbarqueOperacao", "", Rotulo::ListaVazia, listaDe(operacaoJson),
         umElemento<EmbarqueOperacao>(operacaoJson)},
        {"CarregarEmbarqueOperacaoCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             // The row lambdas are coroutines and capture nothing on purpose of lifetime: captures
             // live in the lambda object, not in the coroutine frame, and could be gone after a
             // suspension. The Api is a reference parameter, so it must outlive the task.
             co_return comoTexto(co_await api.embarque().CarregarEmbarqueOperacaoCargaSolta());
         },
         "GET", "/embarqueread/api/Embarque/GetAllEmbarqueOperacaoCargaSolta", "", Rotulo::ListaVazia,
         listaDe(operacaoJson), umElemento<EmbarqueOperacao>(operacaoJson)},
        {"GetAllEmbarqueOperacaoCargaSolta",
         [](Api &api) -> QCoro::Task<QString> {
             // Same request and same reply as the row above. Only the record type differs, so the
             // expected text is built from carga_solta::EmbarqueOperacaoCargaSolta.
             co_return comoTexto(co_await api.embarque().GetAllEmbarqueOperacaoCargaSolta());
         },
         "GET", "/embarqueread/api/Embarque/GetAllEmbarqueOperacaoCargaSolta", "", Rotulo::ListaVazia,
         listaDe(operacaoJson), umElemento<carga_solta::EmbarqueOperacaoCargaSolta>(operacaoJson)},
        {"GetEmbarqueItemPoroes",
         [](Api &api) -> QCoro::Task<QString> {
             // The reply mixes the two accepted forms of an element, an object whose "porao" is
             // read and a bare number; 4.0 and 5 come out as 4 and 5. The last column gives the
             // failure text by hand because the rendering here puts "numeros" before the empty
             // list.
             co_return comoTexto(co_await api.embarque().GetEmbarqueItemPoroes(91));
         },
         "GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemPoroes/91", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"porao":4.0},5])"), "numeros [4,5]", [](Caso) { return u"numeros []"_s; }},
        {"GetEmbarqueItemPoroesInfo",
         [](Api &api) -> QCoro::Task<QString> {
             // This twin makes the plain lookup's request, and the row expects numbers, the
             // reading for a user without the key. The reading with the key is covered by
             // holdAndTierTwinsReadByTheKeyHeld.
             co_return comoTexto(co_await api.embarque().GetEmbarqueItemPoroesInfo(91));
         },
         "GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemPoroes/91", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"porao":4.0},5])"), "numeros [4,5]", [](Caso) { return u"numeros []"_s; }},
        {"GetEmbarqueItemTiers",
         [](Api &api) -> QCoro::Task<QString> {
             // Both arguments become path segments in the order of the call, 91 then 2. From the
             // object only "tier" is taken, so its total of 10 does not show in "numeros [1,3]".
             co_return comoTexto(co_await api.embarque().GetEmbarqueItemTiers(91, 2));
         },
         "GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemTiers/91/2", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"tier":1,"total":10},3])"), "numeros [1,3]", [](Caso) { return u"numeros []"_s; }},
        {"GetEmbarqueItemTiersInfo",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().GetEmbarqueItemTiersInfo(91, 2));
         },
         "GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemTiers/91/2", "", Rotulo::ListaVazia,
         fake::jsonReply(R"([{"tier":1,"total":10},3])"), "numeros [1,3]", [](Caso) { return u"numeros []"_s; }},

        // Loading items and their units.
        {"getSequenciasByIdEmbarque",
         [](Api &api) -> QCoro::Task<QString> {
             // The id follows the controller's name directly; there is no method segment as in the
             // rows below.
             co_return comoTexto(co_await api.embarque().getSequenciasByIdEmbarque(91));
         },
         "GET", "/embarqueread/api/ItensEmbarque/91", "", Rotulo::ListaVazia, listaDe(itemJson),
         umElemento<ItemEmbarque>(itemJson)},
        {"GetItemsEmbarquePoraoTier",
         [](Api &api) -> QCoro::Task<QString> {
             // The three arguments have different values, so two of them swapped would give
             // another path than 91/2/1 and fail the row.
             co_return comoTexto(co_await api.embarque().GetItemsEmbarquePoraoTier(91, 2, 1));
         },
         "GET", "/embarqueread/api/ItensEmbarque/GetItemsEmbarquePoraoTier/91/2/1", "", Rotulo::ListaVazia,
         listaDe(itemJson), umElemento<ItemEmbarque>(itemJson)},
        {"GetItemsEmbarquePendentesPorao",
         [](Api &api) -> QCoro::Task<QString> {
             // This row and the next share arguments, sample and record type. The path alone tells
             // pending from read items, so a mix-up of the two calls shows only there.
             co_return comoTexto(co_await api.embarque().GetItemsEmbarquePendentesPorao(91, 2));
         },
         "GET", "/embarqueread/api/ItensEmbarque/GetItemsEmbarquePendentesPorao/91/2", "", Rotulo::ListaVazia,
         listaDe(itemJson), umElemento<ItemEmbarque>(itemJson)},
        {"GetItemsEmbarqueLidosPorao",
         [](Api &api) -> QCoro::Task<QString> {
             co_return comoTexto(co_await api.embarque().GetItemsEmbarqueLidosPorao(91, 2));
         },
         "GET", "/embarqueread/api/ItensEmbarque/GetItemsEmbarqueLidosPorao/91/2", "", Rotulo::ListaVazia,
         listaDe(itemJson), umElemento<ItemEmbarque>(itemJson)},
        {"UnitsItemEmbarque",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.embarque().UnitsItemEmbarque(907)); },
         "GET", "/embarqueread/api/ItensEmbarque/GetUnitsItemEmbarque/907", "", Rotulo::ListaVazia, listaDe(unitJson),
         umElemento<Unit>(unitJson)},

        // The planner.
        {"CarregarRemessaDromik",
         [](Api &api) -> QCoro::Task<QString> {
             // Here the id goes in the query, as IdSequencia=31, and the query is written as part
             // of the path column. The expected value uses this file's own shipment rendering
             // instead of umElemento.
             co_return comoTexto(co_await api.embarque().CarregarRemessaDromik(31));
         },
         "GET", "/planejador/api/CadastroRemessa/cadastroRemessaGetTodosDromik?IdSequencia=31", "", Rotulo::ListaVazia,
         listaDe(remessaJson),
         comoTexto(
             QList<RemessaSimplificada>{RemessaSimplificada::fromJson(wire::parse(std::string_view(remessaJson)))})},
        {"GetSequenciaPlanner",
         [](Api &api) -> QCoro::Task<QString> {
             // The id is joined to the method's name with no slash or query: 815 gives
             // cadastroSequenciaGetById815. A separator added in the client would ask for another
             // path. The statuses with a rule of their own are in plannerSequenceRaisesOnlyA401.
             co_return comoTexto(co_await api.embarque().GetSequenciaPlanner(815));
         },
         "GET", "/planejador/api/CadastroSequencia/cadastroSequenciaGetById815", "", Rotulo::ListaVazia,
         listaDe(R"({"id":815,"idviagem":77})"), umElemento<SeqPlanner>(R"({"id":815,"idviagem":77})")},
        {"getAllPortos",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.embarque().getAllPortos()); }, "GET",
         "/planejador/api/CadastroPorto/cadastroPortoGetTodos", "", Rotulo::ListaVazia,
         listaDe(R"({"id":4,"nome":"Santos","trigrama":"SSZ"})"),
         umElemento<Porto>(R"({"id":4,"nome":"Santos","trigrama":"SSZ"})")},

        // Gangs, equipment and trucks.
        {"CarregarTernos",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.embarque().CarregarTernos()); }, "GET",
         "/embarquecrud/api/ConsultaTernoPlanner/GetCadastroTernos", "", Rotulo::ListaVazia,
         listaDe(R"({"id":3,"descricao":"Terno 3"})"), umElemento<Terno>(R"({"id":3,"descricao":"Terno 3"})")},
        {"getTarefasAtivasTernoByIdTerno",
         [](Api &api) -> QCoro::Task<QString> {
             // The encoded space before the question mark is part of the path this row expects, so
             // tidying the address in the client makes the row fail.
             co_return comoTexto(co_await api.embarque().getTarefasAtivasTernoByIdTerno(7));
         },
         "GET", "/embarquecrud/api/TarefasTerno/GetTarefasAtivasTernoByIdTerno%20?idTerno=7", "", Rotulo::ListaVazia,
         listaDe(tarefaJson), umElemento<TarefaTerno>(tarefaJson)},
        {"CarregarEquipamentos",
         [](Api &api) -> QCoro::Task<QString> { co_return comoTexto(co_await api.embarque().CarregarEquipamentos()); },
         "GET", "/embarquecrud/api/EmbarqueAutomatico/GetEquipamentos", "", Rotulo::ListaVazia,
         listaDe(R"({"id":2,"descricao":"Guindaste"})"),
         umElemento<Equipamento>(R"({"id":2,"descricao":"Guindaste"})")},
        {"GetPlacasSemirreboqueByData",
         [](Api &api) -> QCoro::Task<QString> {
             // Despite the name, the call takes no date and the request carries none.
             co_return comoTexto(co_await api.embarque().GetPlacasSemirreboqueByData());
         },
         "GET", "/agendamento/api/AgendamentoVeiculoZunda/agendamentoVeiculoGetPlacasValidasByDate", "",
         Rotulo::ListaVazia, listaDe(R"({"id":4521,"placaveiculo":"ABC1D23"})"),
         umElemento<PlacasSemirreboqueEmbarque>(R"({"id":4521,"placaveiculo":"ABC1D23"})")},
    };
    return table;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it from the slot of the same name ending in
// _data, where there is one. The general checks come from the base class with the table; the slots
// here hold what a table row cannot say, such as a session's keys or a change of session in
// mid-call.
class TestEndpointsEmbarque : public TesteDeEndpoints
{
    Q_OBJECT

public:
    // The function itself is handed over, not its result, so the table need not exist yet when the
    // object is built.
    TestEndpointsEmbarque()
        : TesteDeEndpoints(endpoints)
    { }

private Q_SLOTS:
    // Qt Test calls init before each test function and again before each data row, so requests
    // recorded by one do not count in the next.
    void init() { m_server->clearRequests(); }

    // The twins make the plain lookups' request and read it by the key the user holds; the plain ones read
    // numbers whatever the user holds.
    void holdAndTierTwinsReadByTheKeyHeld_data()
    {
        // "metodo" picks one of four calls by a short name, "chaves" are the keys the session
        // opens with, and "resultado" is the rendered list or the word "raised".
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QStringList>("chaves");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("resultado");
        // Each twin has a key of its own. The rows cross them to show that holding the other
        // twin's key changes nothing.
        const QStringList tiers{u"func-buscar-tiers-porao-embarque"_s};
        const QStringList poroes{u"func-adicionar-sigla-terno"_s};
        // One body serves both readings: as records it keeps tier, total and saldo, as numbers it
        // shrinks to its tier, giving "numeros [1]".
        const QByteArray tierInfo = R"([{"tier":1,"total":10,"saldo":3}])";
        const QByteArray poraoInfo
            = R"([{"porao":4,"total":8,"saldo":1,"descricaoterno":"Terno 3","siglaterno":"T3"}])";
        QTest::newRow("tiers with the key: summaries")
            << u"tiers info"_s << tiers << 200 << tierInfo << uR"(registros [{"tier":1,"total":10,"saldo":3}])"_s;
        QTest::newRow("tiers without the key: numbers")
            << u"tiers info"_s << QStringList() << 200 << tierInfo << u"numeros [1]"_s;
        QTest::newRow("tiers without the key, bare numbers")
            << u"tiers info"_s << QStringList() << 200 << QByteArray("[2,3]") << u"numeros [2,3]"_s;
        // With the key each element must be a record, so the same [2,3] that reads as numbers in
        // the row above raises here.
        QTest::newRow("tiers with the key, bare numbers: raised")
            << u"tiers info"_s << tiers << 200 << QByteArray("[2,3]") << u"raised"_s;
        QTest::newRow("tiers with the holds' key: numbers")
            << u"tiers info"_s << poroes << 200 << tierInfo << u"numeros [1]"_s;
        // A failed lookup gives the empty list of numbers even to a user with the key and with a
        // readable body. A caller must therefore not take the kind of list as proof of the key.
        QTest::newRow("tiers with the key, failed: numbers")
            << u"tiers info"_s << tiers << 500 << tierInfo << u"numeros []"_s;
        QTest::newRow("holds with the key: summaries")
            << u"holds info"_s << poroes << 200 << poraoInfo
            << uR"(registros [{"porao":4,"total":8,"saldo":1,"descricaoterno":"Terno 3","siglaterno":"T3"}])"_s;
        // An empty list that did arrive keeps the kind the key asks for, "registros []", unlike
        // the failed lookup above.
        QTest::newRow("holds with the key, empty: summaries")
            << u"holds info"_s << poroes << 200 << QByteArray("[]") << u"registros []"_s;
        QTest::newRow("holds without the key, empty: numbers")
            << u"holds info"_s << QStringList() << 200 << QByteArray("[]") << u"numeros []"_s;
        // An object counts as a number only through its "porao" field; without it the reading
        // raises and does not skip the element.
        QTest::newRow("holds without the key, no number: raised")
            << u"holds info"_s << QStringList() << 200 << QByteArray(R"([{"numero":4}])") << u"raised"_s;
        // The key is held and the body has every summary field, yet the plain lookup still gives
        // only the 4.
        QTest::newRow("plain holds with the key: numbers")
            << u"holds"_s << poroes << 200 << poraoInfo << u"numeros [4]"_s;
        QTest::newRow("plain tiers with the key: numbers")
            << u"tiers"_s << tiers << 200 << tierInfo << u"numeros [1]"_s;
    }

    void holdAndTierTwinsReadByTheKeyHeld()
    {
        // Any name in "metodo" other than "holds", "holds info" and "tiers" falls to the last
        // branch, so a misspelt one would silently test the tiers twin.
        QFETCH(QString, metodo);
        QFETCH(QStringList, chaves);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, resultado);
        const fake::ScriptedReply reply = fake::jsonReply(body.toStdString(), status);
        // Both paths get the same reply, so the setup needs no choice by method; each row asks for
        // just one of them.
        m_server->setReply("GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemPoroes/91", reply);
        m_server->setReply("GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemTiers/91/2", reply);
        ApiDeTeste t(base());
        // The session is opened before the call so that its keys are there when the reply is read.
        t.sessao.abrir(sessaoCom(u"op1"_s, chaves));
        ApiEmbarque &embarque = t.api.embarque();
        QString outcome;
        try {
            if (metodo == u"holds")
                outcome = comoTexto(aguardar(embarque.GetEmbarqueItemPoroes(91)));
            else if (metodo == u"holds info")
                outcome = comoTexto(aguardar(embarque.GetEmbarqueItemPoroesInfo(91)));
            else if (metodo == u"tiers")
                outcome = comoTexto(aguardar(embarque.GetEmbarqueItemTiers(91, 2)));
            else
                outcome = comoTexto(aguardar(embarque.GetEmbarqueItemTiersInfo(91, 2)));
        } catch (const std::exception &) {
            // Rows tell only whether the call raised, not with which type, since every
            // std::exception ends in the same word.
            outcome = u"raised"_s;
        }
        QCOMPARE(outcome, resultado);
    }

    // The key is the session's when the reply comes, not when the call starts.
    void twinAsksForTheKeyWhenTheReplyComes()
    {
        m_server->setReply("GET", "/embarqueread/api/ItensEmbarque/GetEmbarqueItemTiers/91/2",
                           fake::jsonReply(R"([{"tier":1,"total":10,"saldo":3}])"));
        ApiDeTeste t(base());
        // The order of these lines is the test. A QCoro::Task starts running when it is called, so
        // the lookup is under way with no session opened yet, and the key comes before the reply
        // is awaited. A twin that read the key at the start would give "numeros [1]".
        QCoro::Task<ResumosOuNumeros<TierInfo>> call = t.api.embarque().GetEmbarqueItemTiersInfo(91, 2);
        t.sessao.abrir(sessaoCom(u"op1"_s, {u"func-buscar-tiers-porao-embarque"_s}));
        // The task is moved in because a QCoro::Task cannot be copied.
        QCOMPARE(comoTexto(aguardar(std::move(call))), uR"(registros [{"tier":1,"total":10,"saldo":3}])"_s);
    }

    void plannerSequenceRaisesOnlyA401_data()
    {
        // "resultado" holds either the rendered list or the exception's text, so one comparison
        // covers both ends.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resultado");
        // The server's body is "no", and it does not appear here: the user sees the client's own
        // message for a 401. The other two statuses give an empty list, which a caller cannot tell
        // from a sequence with no records.
        QTest::newRow("401") << 401 << u"Exception: Recurso não encontrado ou indisponível para concluir a operação."_s;
        QTest::newRow("404") << 404 << u"[]"_s;
        QTest::newRow("403") << 403 << u"[]"_s;
    }

    void plannerSequenceRaisesOnlyA401()
    {
        QFETCH(int, status);
        QFETCH(QString, resultado);
        m_server->setReply("GET", "/planejador/api/CadastroSequencia/cadastroSequenciaGetById815",
                           fake::textReply("no", status));
        ApiDeTeste t(base());
        QString outcome;
        try {
            outcome = dromik::testing::comoTexto(aguardar(t.api.embarque().GetSequenciaPlanner(815)));
        } catch (const ApiException &error) {
            // Only ApiException is caught. An exception of another type leaves the slot and fails
            // the test, so the 401 row checks the type as well as the text.
            outcome = error.toString();
        }
        QCOMPARE(outcome, resultado);
    }

    // Only the writes add a "Tenant" header.
    void noLoadingReadSendsATenant()
    {
        QSet<QString> enviaram;
        linhasComTenant(*m_server, endpoints(), enviaram);
        // A failed QCOMPARE or QVERIFY inside a helper returns from the helper only. Without this
        // check the slot would go on to compare a set that may be incomplete.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(enviaram, QSet<QString>());
    }

    // The readings of these methods' own, on a reply of another kind.
    void replyOfTheWrongKindIsRaised_data()
    {
        // "metodo" is a position in the list built by the test below: 0 holds, 1 shipments, 2 gang
        // tasks.
        QTest::addColumn<int>("metodo");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        const QByteArray json = "application/json";
        // The object has the very field that is read from a list element, but outside a list it is
        // not accepted.
        QTest::newRow("holds: an object") << 0 << json << QByteArray(R"({"porao":4})");
        // The body would read as a list if it came as JSON; the text/plain type alone makes it the
        // wrong kind.
        QTest::newRow("holds: a text") << 0 << QByteArray("text/plain") << QByteArray("[4]");
        QTest::newRow("holds: null element") << 0 << json << QByteArray("[null]");
        QTest::newRow("shipments: an object") << 1 << json << QByteArray(R"({"remessa":"R"})");
        // A bare number is accepted as a hold but not as a shipment, which must be an object.
        QTest::newRow("shipments: a number element") << 1 << json << QByteArray("[1]");
        QTest::newRow("gang tasks: an object") << 2 << json << QByteArray("{}");
    }

    void replyOfTheWrongKindIsRaised()
    {
        QFETCH(int, metodo);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        // The order must match the numbers in the data rows. Rows are found by name, so the table
        // itself can be reordered freely, but a new "metodo" value needs its entry here or the
        // index runs past the end.
        const QList<int> linhas{indice(endpoints(), "GetEmbarqueItemPoroes"),
                                indice(endpoints(), "CarregarRemessaDromik"),
                                indice(endpoints(), "getTarefasAtivasTernoByIdTerno")};
        conferirRespostaDeOutroTipo(*m_server, endpoints()[linhas[metodo]], contentType, body);
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file: it
// brings in the generated meta-object code, without which the program does not link.
DROMIK_TEST_GUILESS_MAIN(TestEndpointsEmbarque)
#include "tst_endpoints_embarque.moc"
