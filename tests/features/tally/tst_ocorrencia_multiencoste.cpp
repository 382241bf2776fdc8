// The multi-berth occurrences against the fake back end with the recording UI port: the types as the list
// offers and filters them, the body sent, the checks in their order, the trip before its positioning, and a
// screen closed at any of the registration's three waits.
#include "components/controles/dropdown_busca.h"
#include "components/controles/itens_dropdown.h"
#include "ocorrencia_multiencoste_tela.h"
#include "support/captura_de_log.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "support/temporizador_manual.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const tiposOcorrencia = "/cadastroread/api/TipoOcorrencia";
// The trip's id is part of this path, so 613 here has to agree with the id in viagem613(); a
// different one would leave the replies set on this path unused.
const char *const viagemPorId = "/recebimentoread/api/Viagem/613";
const char *const posicionamentoDaViagem = "/recebimentoread/api/TallyMultiencoste/PosicionamentoByIdViagem";
const char *const ocorrencia = "/recebimentocrud/api/TallyMultiencoste/Ocorrencia";

// The trip lookup answers with an array. A date in dtiniciooperacao lets a registration go past
// the trip check, null stops it as not started, and an empty array counts as no trip found.
const std::string iniciada = R"([{"id": 613, "numviagem": "TREM-613", "dtiniciooperacao": "2026-03-06T05:50:00"}])";

ViagemTallyModel viagem613()
{
    ViagemTallyModel v;
    v.id = 613;
    v.numviagem = u"TREM-613"_s;
    return v;
}

// Reads the rows the dropdown's model holds at this moment, so after a search it gives the
// filtered list. A type with no description comes out as an empty string.
QStringList titulos(DropdownBusca *dropdown)
{
    QStringList textos;
    ItensDropdown *itens = dropdown->itens();
    for (int i = 0; i < itens->rowCount(); ++i)
        textos << itens->data(itens->index(i), ItensDropdown::TituloRole).toString();
    return textos;
}

} // namespace

class TestOcorrenciaMultiencoste : public QObject
{
    Q_OBJECT

private:
    // Built anew for each test and each data row. The screens are made from its services and are
    // locals of the tests, so they are gone before cleanup() drops it.
    std::unique_ptr<AmbienteDeModelo> m_amb;

    // Gives back a screen that has finished its opening load. Replies that the load should see
    // must be set before this call; those set afterwards reach only later requests.
    [[nodiscard]] std::unique_ptr<OcorrenciaMultiencosteTela> aberta()
    {
        auto tela
            = std::make_unique<OcorrenciaMultiencosteTela>(m_amb->servicos(), std::make_unique<TemporizadorManual>());
        tela->setViagemJson(viagem613().toJson());
        tela->abrir();
        // The result is dropped on purpose: after 5 seconds without an end the screen is returned
        // still busy, and the test's own comparisons have to notice.
        [[maybe_unused]] const bool carregou = QTest::qWaitFor([&] { return !tela->processando(); }, 5000);
        return tela;
    }

    // Title and text in one string, such as "Erro: Selecione um Tipo de Ocorrência", and an empty
    // string while no dialog is open, so one comparison covers all three facts.
    [[nodiscard]] static QString dialogo(const OcorrenciaMultiencosteTela &tela)
    {
        return tela.dialogoAberto() ? tela.tituloDialogo() + u": "_s + tela.textoDialogo() : QString();
    }

private Q_SLOTS:
    // Sets up a registration that succeeds at every step; a test then replaces only the replies it
    // wants to differ. The user name entered here is the one expected in the body sent.
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(QString(), u"ana.souza"_s);
        m_amb->servidor.setReply(
            "GET", tiposOcorrencia,
            jsonReply(R"([{"descricao": "CHUVA"}, {"id": 7, "descricao": null}, {"id": 3, "descricao": "AVARIA"}])"));
        m_amb->servidor.setReply("GET", viagemPorId, jsonReply(iniciada));
        // The id has to be other than 0: a positioning with id 0 is treated as none.
        m_amb->servidor.setReply("GET", posicionamentoDaViagem, jsonReply(R"({"id": 1, "idviagem": 613})"));
        m_amb->servidor.setReply("POST", ocorrencia, textReply("OK"));
    }

    void cleanup() { m_amb.reset(); }

    // A type without id is offered as 0, one without description under empty text; typing filters the
    // descriptions in any letter case.
    void theTypesAreOfferedAndFound()
    {
        auto tela = aberta();
        // In the order of the reply, not sorted: a type without id becomes 0, and a null
        // description stays distinct from an empty one as nullopt.
        const QList<TipoOcorrenciaEscolha> esperados{{0, u"CHUVA"_s}, {7, std::nullopt}, {3, u"AVARIA"_s}};
        QCOMPARE(tela->tipos(), esperados);

        DropdownBusca *tipos = tela->tipoDropdown();
        // With no delay the search runs without a typing pause. The results are still awaited, not
        // compared at once.
        tipos->setAtrasoBusca(std::chrono::milliseconds(0));
        tipos->abrir();
        QTRY_COMPARE(titulos(tipos), (QStringList{u"CHUVA"_s, QString(), u"AVARIA"_s}));
        tipos->setBusca(u"chu"_s);
        QTRY_COMPARE(titulos(tipos), QStringList{u"CHUVA"_s});
    }

    // A type the list cannot offer spoils the reply: no type, and a registration asks for one.
    void anUnreadableTypeLeavesTheListEmpty()
    {
        // The first type is readable, yet it is not offered either: one bad id discards the whole
        // list.
        m_amb->servidor.setReply("GET", tiposOcorrencia,
                                 jsonReply(R"([{"id": 1, "descricao": "CHUVA"}, {"id": "x"}])"));
        auto tela = aberta();
        QVERIFY(tela->tipos().isEmpty());
        // With the date filled in, the type is the only input left out.
        tela->setDataOcorrencia(QDateTime(QDate(2026, 3, 6), QTime(9, 0)));
        tela->verifyAllCampos();
        QCOMPARE(dialogo(*tela), u"Erro: Selecione um Tipo de Ocorrência"_s);
    }

    // The first type has id 0, so this also shows that a chosen 0 is sent and not mistaken for no
    // choice.
    void theOccurrenceIsSentAndTheFormCleared()
    {
        auto tela = aberta();
        tela->escolherTipo(tela->tipos().constFirst());
        tela->setDataOcorrencia(QDateTime(QDate(2026, 3, 6), QTime(9, 15, 30)));
        tela->verifyAllCampos();
        QTRY_COMPARE(dialogo(*tela), u"Sucesso: Ocorrência registrada com sucesso"_s);
        QCOMPARE(tela->botaoDialogo(), u"Ok"_s);
        const auto pedidos = m_amb->pedidos(ocorrencia);
        QCOMPARE(pedidos.size(), size_t(1));
        // Compared as text, so the order of the keys counts too. An observation never typed goes
        // as an empty string, and 09:15:30 is written with milliseconds and no zone.
        QCOMPARE(
            QString::fromStdString(pedidos.front().body),
            uR"({"idviagem":613,"idtipoocorrencia":0,"observacao":"","dtocorrencia":"2026-03-06T09:15:30.000","usuario":"ana.souza"})"_s);
        // The dialog may be up before the registration has ended, so the cleared fields are
        // checked only once the screen is no longer busy.
        QTRY_VERIFY(!tela->processando());
        QVERIFY(!tela->tipo());
        QVERIFY(!tela->dataOcorrencia().isValid());
        tela->fecharDialogo();
        QVERIFY(!tela->dialogoAberto());
    }

    // Type, date-time, the trip (before its positioning is asked), then the positioning; then the write's own
    // failures with its prefix. The form keeps its values.
    void theChecksComeInOrder_data()
    {
        QTest::addColumn<QString>("vazio"); // the input left out; empty: none
        QTest::addColumn<QByteArray>("viagem");
        QTest::addColumn<QByteArray>("posicionamento"); // empty: 204
        QTest::addColumn<QByteArray>("escrita"); // the write's refusal; "raise": an unreadable reply
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("pedidosPosicionamento");

        // The replies are chosen so that a later check would fail as well. The "type" and
        // "date-time" rows have a trip not started, and that trip's own row has no positioning; a
        // check out of order would therefore show another message.
        const QByteArray ok(iniciada.c_str());
        const QByteArray parada(R"([{"id": 613, "dtiniciooperacao": null}])");
        const QByteArray posicionada(R"({"id": 1, "idviagem": 613})");
        QTest::newRow("type") << u"tipo"_s << parada << QByteArray() << QByteArray()
                              << u"Selecione um Tipo de Ocorrência"_s << 0;
        QTest::newRow("date-time") << u"data"_s << parada << QByteArray() << QByteArray()
                                   << u"Insira a Data/Hora da Ocorrência"_s << 0;
        QTest::newRow("trip not started, before the positioning")
            << QString() << parada << QByteArray() << QByteArray() << u"Viagem ainda não inicializada"_s << 0;
        // The positioning is valid here, so only the empty trip reply can stop the registration,
        // and the count of 0 shows it was not asked for.
        QTest::newRow("no trip found") << QString() << QByteArray("[]") << posicionada << QByteArray()
                                       << u"Não foi possível concluir. Tente de novo."_s << 0;
        QTest::newRow("no positioning") << QString() << ok << QByteArray() << QByteArray()
                                        << u"Viagem não possui data de posicionamento"_s << 1;
        QTest::newRow("a positioning with id 0") << QString() << ok << QByteArray(R"({"id": 0, "idviagem": 613})")
                                                 << QByteArray() << u"Viagem não possui data de posicionamento"_s << 1;
        // The server's text follows the prefix as it came. In the next row the reply cannot be
        // parsed, and the general message takes its place.
        QTest::newRow("refused") << QString() << ok << posicionada << QByteArray("Tipo inválido")
                                 << u"Erro ao registrar Ocorrência: Tipo inválido"_s << 1;
        QTest::newRow("raised") << QString() << ok << posicionada << QByteArray("raise")
                                << u"Erro ao registrar Ocorrência: Não foi possível concluir. Tente de novo."_s << 1;
    }

    void theChecksComeInOrder()
    {
        QFETCH(QString, vazio);
        QFETCH(QByteArray, viagem);
        QFETCH(QByteArray, posicionamento);
        QFETCH(QByteArray, escrita);
        QFETCH(QString, mensagem);
        QFETCH(int, pedidosPosicionamento);
        m_amb->servidor.setReply("GET", viagemPorId, jsonReply(viagem.toStdString()));
        m_amb->servidor.setReply("GET", posicionamentoDaViagem,
                                 posicionamento.isEmpty() ? textReply("", 204)
                                                          : jsonReply(posicionamento.toStdString()));
        // With escrita empty the accepting reply from init() stays, so a registration that wrongly
        // went on would succeed and be caught by the count of writes.
        if (escrita == "raise")
            m_amb->servidor.setReply("POST", ocorrencia, jsonReply("{nao e json"));
        else if (!escrita.isEmpty())
            m_amb->servidor.setReply("POST", ocorrencia, textReply(escrita.toStdString(), 400));

        auto tela = aberta();
        if (vazio != u"tipo"_s)
            tela->escolherTipo(tela->tipos().constLast());
        tela->setObservacao(u"Vagão 3 com porta emperrada"_s);
        const QDateTime quando(QDate(2026, 3, 6), QTime(9, 0));
        if (vazio != u"data"_s)
            tela->setDataOcorrencia(quando);
        tela->verifyAllCampos();
        QTRY_COMPARE(dialogo(*tela), u"Erro: "_s + mensagem);
        QTRY_VERIFY(!tela->processando());
        QCOMPARE(m_amb->pedidos(posicionamentoDaViagem).size(), size_t(pedidosPosicionamento));
        // Only the two rows with a refusal of the write get as far as sending it.
        QCOMPARE(m_amb->pedidos(ocorrencia).size(), size_t(escrita.isEmpty() ? 0 : 1));
        QCOMPARE(tela->observacao(), u"Vagão 3 com porta emperrada"_s);
        QCOMPARE(tela->tipo().has_value(), vazio != u"tipo"_s);
        QCOMPARE(tela->dataOcorrencia().isValid(), vazio != u"data"_s);
    }

    // The screen closed while one of the registration's three requests is out: its answer goes nowhere, the
    // steps after it never leave, and the drop is logged under the screen's category.
    void aScreenClosedMidRegistrationGoesNoFurther_data()
    {
        QTest::addColumn<QByteArray>("metodo");
        QTest::addColumn<QByteArray>("retida");
        QTest::addColumn<int>("pedidosPosicionamento");
        QTest::addColumn<int>("pedidosOcorrencia");

        // The counts include the held request itself, since it did leave: holding the positioning
        // gives 1 and 0, holding the write gives 1 and 1.
        QTest::newRow("the trip") << QByteArray("GET") << QByteArray(viagemPorId) << 0 << 0;
        QTest::newRow("its positioning") << QByteArray("GET") << QByteArray(posicionamentoDaViagem) << 1 << 0;
        QTest::newRow("the write") << QByteArray("POST") << QByteArray(ocorrencia) << 1 << 1;
    }

    void aScreenClosedMidRegistrationGoesNoFurther()
    {
        QFETCH(QByteArray, metodo);
        QFETCH(QByteArray, retida);
        QFETCH(int, pedidosPosicionamento);
        QFETCH(int, pedidosOcorrencia);

        auto tela = aberta();
        // The held answer is one that would let the registration go on, so if nothing follows it,
        // the closed screen is the reason and not a failed check. The comparisons go by content,
        // as retida is a QByteArray.
        const std::string resposta = retida == ocorrencia ? std::string("OK")
            : retida == posicionamentoDaViagem            ? std::string(R"({"id": 1, "idviagem": 613})")
                                                          : iniciada;
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply(
            metodo.toStdString(), retida.toStdString(),
            fake::heldUntilReleased(retida == ocorrencia ? textReply(resposta) : jsonReply(resposta), hold));
        const CapturaDeLog log("dromik.tally.ocorrenciamultiencoste");
        tela->escolherTipo(tela->tipos().constFirst());
        tela->setDataOcorrencia(QDateTime(QDate(2026, 3, 6), QTime(9, 0)));
        // Counted after the opening, so that any request the load made to the same path is not
        // taken for the registration's.
        const size_t antes = m_amb->pedidos(retida.toStdString()).size();
        tela->verifyAllCampos();
        // The request must have reached the server before the screen is destroyed; closed earlier,
        // the test would not cover an answer arriving for a screen already gone.
        QTRY_COMPARE(m_amb->pedidos(retida.toStdString()).size(), antes + 1);
        tela.reset();
        hold->release();
        // Waits until nothing is on its way, so that the counts below are taken after the released
        // answer has been dealt with.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());

        QCOMPARE(m_amb->pedidos(posicionamentoDaViagem).size(), size_t(pedidosPosicionamento));
        QCOMPARE(m_amb->pedidos(ocorrencia).size(), size_t(pedidosOcorrencia));
        // The whole filtered list is compared, so the drop must be logged exactly once and nothing
        // else under this category.
        QCOMPARE(log.linhas().filter(u"dromik.tally.ocorrenciamultiencoste:"_s),
                 QStringList{u"dromik.tally.ocorrenciamultiencoste: occurrence record dropped: its owner is gone"_s});
    }
};

// The test class has Q_OBJECT inside a .cpp, so its generated .moc has to be included after the
// class.
DROMIK_TEST_GUILESS_MAIN(TestOcorrenciaMultiencoste)
#include "tst_ocorrencia_multiencoste.moc"
