// The wizard's screen logic against the fake back end: leaving with containers not approved, the locked
// step 3, the searches of both drop-downs, the pending-change notice, the fields per row, the pending lists
// and closing the delivery.
#include "consolidacao_unificada_tela.h"
#include "support/modelo_de_teste.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Paths the fake server is keyed on: linhasPath serves the line search, itensPath the items of a
// line, completoPath the full record with the photos read before an approval, and aprovarPath
// takes the approvals, whose bodies the tests read back.
const char *const linhasPath = "/embarquecrud/api/PlanejamentoEstufagem/BookingConsolidados";
const char *const itensPath = "/embarquecrud/api/PlanejamentoEstufagem/BookingItemConsolidadas";
const char *const completoPath = "/armazemread/api/BookingItem/GetById";
const char *const aprovarPath = "/embarquecrud/api/PlanejamentoEstufagem/AprovarEstufagem";

// A line as the search would give it. A `qtContainer` of 0 stands for a line without a planned
// count, so the closing does not wait for more containers; `pendencia` left out means no pending
// change.
BookingConsolidado linha(qint64 id, qint64 qtContainer = 0, std::optional<QString> pendencia = std::nullopt)
{
    BookingConsolidado b;
    b.id = id;
    b.idSubVao = 61;
    b.qtContainer = qtContainer;
    b.qtUnitPorContainer = 24;
    b.tipopendencia = std::move(pendencia);
    return b;
}

// A container item: its number (may be blank), whether steps 3 and 5 are done, whether it is approved, and
// how many of its photos the server holds.
std::string item(int id, const std::string &container, bool pronto, int aprovado = 0, int fotos = 6)
{
    // `pronto` fills the seal and the stuffing date together or leaves both blank; the tare and
    // MGW are filled either way. The text is joined by hand with no escaping, so a container
    // number must hold no quotes or backslashes.
    std::string json = "{\"id\":" + std::to_string(id) + ",\"container\":\"" + container + "\",\"tara\":2200,"
        + "\"mgw\":30000,\"lacre\":\"" + (pronto ? "L-1" : "") + "\",\"dataestufagem\":\""
        + (pronto ? "2026-03-01T10:00:00" : "") + "\",\"estufagemAprovada\":" + std::to_string(aprovado);
    // The photos held are the first ones: `fotos` = 4 gives temFoto1 to temFoto4 as 1 and the last
    // two as 0, which the closing counts as 2 missing.
    for (int i = 1; i <= 6; ++i)
        json += ",\"temFoto" + std::to_string(i) + "\":" + (i <= fotos ? "1" : "0");
    return json + "}";
}

std::string lista(const std::vector<std::string> &itens)
{
    // The size is above 1 once something follows the opening bracket, so the comma goes before the
    // second item onwards and an empty vector gives "[]".
    std::string json = "[";
    for (const std::string &i : itens)
        json += (json.size() > 1 ? "," : "") + i;
    return json + "]";
}

// A full record with two of its six photos: portafechadaB64, which goes out as foto1, and foto6.
// The four left out must go out as empty strings, as closingTheDelivery checks.
std::string completo(int id, const std::string &container)
{
    return "[{\"id\":" + std::to_string(id) + ",\"container\":\"" + container
        + "\",\"portafechadaB64\":\"UDE=\",\"foto6\":\"UDY=\",\"units\":[]}]";
}

} // namespace

// Each data row gets a fresh environment and screen from init(). A test usually picks a line with
// escolherLinha, then swaps replies or queues dialog answers, acts, and reads the model, the
// dialogs recorded by `ui` and the approvals the server received. The swap must come after the
// pick, which sets the items reply itself.
class TestConsolidacaoUnificadaTela : public QObject
{
    Q_OBJECT

private:
    // Declared before the screen, which is built on its services, so that it is also destroyed
    // after it.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<ConsolidacaoUnificadaTela> m_tela;

    // Opens a session whose system 12 has the keys given. A test may call it again once the screen
    // exists: the lock on step 3 has to follow the session of the moment, not the one the screen
    // was built under.
    void abrirSessao(const QStringList &chaves)
    {
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.sistemas = {sistema(12, chaves)};
        m_amb->cliente.sessao.abrir(dados);
    }

    void escolherLinha(const BookingConsolidado &l, const std::string &itens)
    {
        // Set before the pick, since picking the line loads its items from this path.
        m_amb->servidor.setReply("GET", itensPath, jsonReply(itens));
        aguardar(m_tela->modelo()->escolherBooking(l));
        QVERIFY(m_tela->modelo()->bookingSelecionado());
    }

    [[nodiscard]] QStringList titulos(DropdownBusca *dropdown) const
    {
        // Titles in row order, so a comparison checks the order and the number of entries as well
        // as their texts.
        QStringList textos;
        for (int i = 0; i < dropdown->itens()->rowCount(); ++i)
            textos << dropdown->itens()->entrada(i)->titulo;
        return textos;
    }

    // The approval bodies in the order recorded; the closing tests use it to tell which containers
    // were sent, in what order, and that nothing went out after a refusal.
    [[nodiscard]] QStringList aprovados() const
    {
        QStringList corpos;
        for (const fake::RecordedRequest &r : m_amb->pedidos(aprovarPath))
            corpos << QString::fromStdString(r.body);
        return corpos;
    }

    // Every approval is accepted, but that of the item `id`.
    void recusar(int id)
    {
        // The comma at the end closes the number: without it, refusing 1 would also refuse 11 and
        // 12. The handler keeps its own copy of the mark, because it runs long after this method
        // has returned.
        const std::string marca = "\"idBookingItem\":" + std::to_string(id) + ",";
        m_amb->servidor.setHandler([marca](const fake::RecordedRequest &r) {
            // The handler knows the approval path alone. Replies set by path must outlive a change
            // of handler: closingTheDelivery calls recusar after the item list and the full record
            // were set, and still needs both.
            if (r.path() != aprovarPath)
                return textReply("no route", 404);
            return r.body.find(marca) == std::string::npos ? jsonReply("true") : textReply("Não aprovado", 400);
        });
    }

private Q_SLOTS:
    void init()
    {
        // The order matters: the session is opened on the environment's client, and the screen is
        // built on the environment's services with the approver already logged in.
        m_amb = std::make_unique<AmbienteDeModelo>();
        abrirSessao({ConsolidacaoUnificadaEtapas::chaveAprovador});
        m_tela = std::make_unique<ConsolidacaoUnificadaTela>(m_amb->servicos());
        // No item in these tests has the id 0, so every approval is accepted until a test names
        // another id.
        recusar(0);
        // The same record, with id 11, answers for any container asked. The closing still expects
        // 12 in the second body, so the id sent must come from the item in the list and not from
        // this record.
        m_amb->servidor.setReply("GET", completoPath, jsonReply(completo(11, "MSKU1234565")));
    }

    void cleanup()
    {
        // The screen goes first, as it still uses the environment's services.
        m_tela.reset();
        m_amb.reset();
    }

    // Leaving asks only while registered containers wait for approval; only "yes" leaves.
    void leavingAsksOnlyWithPendingContainers_data()
    {
        QTest::addColumn<std::string>("itens");
        QTest::addColumn<bool>("resposta");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("sai");
        // Pending means numbered and not approved, whether or not its steps are done: 11 is ready
        // and 12 is not, yet both count, while 13 has no number and does not. Hence the 2 in the
        // question.
        const std::string doisPendentes
            = lista({item(11, "MSKU1234565", true), item(12, "TGHU7654567", false), item(13, "", false)});
        QTest::newRow("nothing registered") << lista({item(13, "", false)}) << false << false << true;
        QTest::newRow("all approved") << lista({item(11, "MSKU1234565", true, 1)}) << false << false << true;
        QTest::newRow("two pending, no") << doisPendentes << false << true << false;
        QTest::newRow("two pending, yes") << doisPendentes << true << true << true;
    }

    void leavingAsksOnlyWithPendingContainers()
    {
        QFETCH(std::string, itens);
        QFETCH(bool, resposta);
        QFETCH(bool, pergunta);
        QFETCH(bool, sai);
        escolherLinha(linha(77, 3), itens);
        // The answer is queued even in the rows where no question is due; there the count of
        // dialogs shows it was not used, and the screen leaves although the answer is false.
        m_amb->ui.valoresDialogo = {QVariant(resposta)};
        SaidaDaConsolidacao *saida = m_tela->saida();
        QSignalSpy saiu(saida, &SaidaDaConsolidacao::confirmada);
        aguardar(saida->doPedir());
        QCOMPARE(saiu.size(), sai ? 1 : 0);
        QCOMPARE(m_amb->ui.dialogos.size(), pergunta ? 1 : 0);
        if (pergunta) {
            QCOMPARE(m_amb->ui.dialogos.first().titulo, u"qrc:/Dromik/Consolidacao/SaidaPendenteDialog.qml"_s);
            // The dialog receives the exit object itself rather than a finished text, which lets
            // the question change while it is open.
            QCOMPARE(m_amb->ui.propriedadesDialogo.first().value(u"saida"_s).value<QObject *>(), saida);
            QCOMPARE(saida->titulo(), u"Contêiner pendente"_s);
            QVERIFY(saida->pergunta().startsWith(u"Ainda há 2 contêiner(es) sem a estufagem"_s));
        }
        // Leaving or staying must not touch the model: the line is still picked and has as many
        // items as the JSON has "id" keys. The quotes in the pattern keep longer keys that begin
        // with id out of the count.
        QCOMPARE(m_tela->modelo()->bookingSelecionado()->id, qint64(77));
        QCOMPARE(m_tela->modelo()->itens().size(), qsizetype(QByteArray::fromStdString(itens).count("\"id\"")));
    }

    // Asked while the closing loop runs: the question counts what is still pending as the loop goes, and once
    // the loop has approved the last container the clerk leaves without an answer; where one is left, the
    // question stays, with that count, and the clerk's yes still leaves.
    void theLeavingQuestionFollowsTheClosingLoop_data()
    {
        QTest::addColumn<std::string>("recarga");
        QTest::addColumn<int>("pendentesDepois");
        QTest::addColumn<bool>("saiSemResposta");
        // Both approvals are accepted in either row; what differs is the list read afterwards.
        // Here 12 is no longer in it and nothing is pending, while in the next row it comes back
        // unapproved and 1 is left.
        QTest::newRow("both approved") << lista({item(11, "MSKU1234565", true, 1)}) << 0 << true;
        QTest::newRow("one approved, one left by the reload")
            << lista({item(11, "MSKU1234565", true, 1), item(12, "TGHU7654567", true)}) << 1 << false;
    }

    void theLeavingQuestionFollowsTheClosingLoop()
    {
        QFETCH(std::string, recarga);
        QFETCH(int, pendentesDepois);
        QFETCH(bool, saiSemResposta);
        escolherLinha(linha(77, 0), lista({item(11, "MSKU1234565", true), item(12, "TGHU7654567", true)}));
        // Replaced after the pick, so the screen starts with two pending containers and the
        // closing's reload brings the new list.
        m_amb->servidor.setReply("GET", itensPath, jsonReply(recarga));
        SaidaDaConsolidacao *saida = m_tela->saida();
        QSignalSpy saiu(saida, &SaidaDaConsolidacao::confirmada);
        // Holds the dialog open until responder() is called; otherwise the question would be
        // answered before the loop could change the count.
        m_amb->ui.segurarDialogosProprios = true;

        // Started but not awaited: the question has to open while the approvals are still under
        // way, which the busy flag confirms. pedir() is used below for the same reason, since
        // waiting for doPedir() would wait for the answer.
        auto fechamento = m_tela->modelo()->remessa()->finalizarRemessa();
        QVERIFY(m_tela->modelo()->carregando());
        saida->pedir();
        QCOMPARE(m_amb->ui.dialogosAbertos(), 1);
        QVERIFY(saida->pergunta().startsWith(u"Ainda há 2 contêiner(es)"_s));

        (void)aguardar(std::move(fechamento));
        QCOMPARE(saida->pendentes(), pendentesDepois);
        QVERIFY2(saida->pergunta().startsWith(u"Ainda há %1 contêiner(es)"_s.arg(pendentesDepois)),
                 qPrintable(saida->pergunta()));
        QCOMPARE(saiu.size(), saiSemResposta ? 1 : 0);

        // The clerk's answer still counts where the question stayed; never twice where the loop let him go.
        m_amb->ui.responder(true);
        // In the first row the exit was already confirmed by the loop, so this late yes must add
        // nothing; in the second it is what confirms it. Both end with one signal.
        QTRY_COMPARE(m_amb->ui.dialogosAbertos(), 0);
        QCOMPARE(saiu.size(), 1);
    }

    void step3IsLockedWithoutTheApproverKey()
    {
        // Replaces the approver session opened in init() with one that has no keys.
        abrirSessao({});
        escolherLinha(linha(77, 3), lista({item(11, "MSKU1234565", false)}));
        QVERIFY(m_tela->etapaBloqueada(3));
        QVERIFY(!m_tela->etapaBloqueada(2));
        m_tela->tocarEtapa(3);
        QCOMPARE(m_tela->modelo()->etapas()->etapaAberta(), 1);
        // Forces the model past the lock, which the tap above could not do. The screen must still
        // report step 3 as closed, and a tap on step 1 must bring the model back.
        m_tela->modelo()->etapas()->setEtapaAberta(3);
        QVERIFY(!m_tela->etapaAberta(3)); // never open, whatever the model holds
        m_tela->tocarEtapa(1);
        QCOMPARE(m_tela->modelo()->etapas()->etapaAberta(), 1);
    }

    void theContainerSearchLooksInTheJoinedTexts_data()
    {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QStringList>("titulos");
        // An item without a number is titled by its place, here the third of three.
        const QStringList todos{u"MSKU1234565"_s, u"TGHU7654567"_s, u"Container - 3/3"_s};
        QTest::newRow("end of a number") << u"4567"_s << QStringList{u"TGHU7654567"_s};
        QTest::newRow("blanks and capitals") << u"  msku "_s << QStringList{u"MSKU1234565"_s};
        // The joined text of each of the three contains this piece, including the two containers
        // whose steps are not done, so the search keeps them all.
        QTest::newRow("a piece of Concluído") << u"onclu"_s << todos;
        QTest::newRow("empty") << u""_s << todos;
        QTest::newRow("the seal") << u"L-1"_s << QStringList{u"MSKU1234565"_s};
        QTest::newRow("nothing") << u"ZZZZ"_s << QStringList{};
    }

    void theContainerSearchLooksInTheJoinedTexts()
    {
        QFETCH(QString, busca);
        QFETCH(QStringList, titulos);
        escolherLinha(linha(77, 3),
                      lista({item(11, "MSKU1234565", true), item(12, "TGHU7654567", false), item(13, "", false)}));
        DropdownBusca *dropdown = m_tela->escolhas()->containers();
        dropdown->setBusca(busca);
        dropdown->abrir();
        // The fetched `titulos` hides the method of the same name, hence `this->`. The comparison
        // is retried because the rows may settle after the dropdown opens.
        QTRY_COMPARE(this->titulos(dropdown), titulos);
    }

    void theLineSearchLooksInBookingDeliveryIdAndClient_data()
    {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QStringList>("titulos");
        QTest::newRow("booking") << u" bk-2 "_s << QStringList{u"BK-2"_s};
        QTest::newRow("delivery") << u"ENT-9"_s << QStringList{u"BK-1"_s};
        // The match is on a field that the title does not show: the id 302 finds the entry titled
        // BK-2.
        QTest::newRow("id") << u"302"_s << QStringList{u"BK-2"_s};
        QTest::newRow("client") << u"celulose"_s << QStringList{u"BK-1"_s, u"BK-2"_s};
        QTest::newRow("nothing") << u"navio"_s << QStringList{};
    }

    void theLineSearchLooksInBookingDeliveryIdAndClient()
    {
        QFETCH(QString, busca);
        QFETCH(QStringList, titulos);
        m_amb->servidor.setReply(
            "GET", linhasPath,
            jsonReply(R"([{"id":301,"idSubVao":1,"booking":"BK-1","entrega":"ENT-9","cliente":"Celulose Sul"},)"
                      R"({"id":302,"idSubVao":2,"booking":"BK-2","entrega":"ENT-4","cliente":"CELULOSE NORTE"}])"));
        DropdownBusca *dropdown = m_tela->escolhas()->linhas();
        dropdown->setBusca(busca);
        dropdown->abrir();
        // The load has to end before the titles are read: in the row that finds nothing, a list
        // still empty would match too early.
        QTRY_VERIFY(!dropdown->carregando());
        QCOMPARE(this->titulos(dropdown), titulos);
    }

    // "A" has a pending change, "A2" the same line with another date, "B" none; "reset" is a full closing.
    void thePendingChangeNoticeShowsOncePerChange_data()
    {
        QTest::addColumn<QStringList>("escolhas");
        QTest::addColumn<int>("avisos");
        // Passing through a line without a change forgets the last notice, so coming back to A
        // shows it again. Picking A twice in a row does not, and a reset forgets it just as B
        // does.
        QTest::newRow("changed, plain, changed") << QStringList{u"A"_s, u"B"_s, u"A"_s} << 2;
        QTest::newRow("the same again") << QStringList{u"A"_s, u"A"_s} << 1;
        QTest::newRow("another date") << QStringList{u"A"_s, u"A2"_s} << 2;
        QTest::newRow("plain only") << QStringList{u"B"_s} << 0;
        QTest::newRow("after a reset") << QStringList{u"A"_s, u"reset"_s, u"A"_s} << 2;
    }

    void thePendingChangeNoticeShowsOncePerChange()
    {
        QFETCH(QStringList, escolhas);
        QFETCH(int, avisos);
        m_amb->servidor.setReply("GET", itensPath, jsonReply("[]"));
        for (const QString &e : escolhas) {
            if (e == u"reset") {
                m_tela->modelo()->limparTudo();
                continue;
            }
            // A and A2 share the id 77 and the kind of change, and differ in the date below. B
            // gets a date too but no kind of change, so a date alone must not bring up the notice.
            BookingConsolidado l = linha(e == u"B" ? 78 : 77, 0, e == u"B" ? std::nullopt : std::optional(u"QTD"_s));
            l.dtpendencia = IsoDateTime::parse(e == u"A2" ? u"2026-03-02T08:00:00" : u"2026-03-01T08:00:00");
            aguardar(m_tela->escolhas()->selecionarBooking(l));
        }
        // The notice is a dialog of its own (its orange icon by the title), never a plain message.
        int vistos = 0;
        // Checks the dialogs one by one, so a dialog of another kind fails the test instead of
        // being counted as a notice.
        for (const FakeUiPort::Dialogo &d : m_amb->ui.dialogos) {
            QCOMPARE(d.tipo, u"dialogo"_s);
            QVERIFY2(d.titulo.endsWith(u"/Consolidacao/EntregaAlteradaDialog.qml"_s), qPrintable(d.titulo));
            ++vistos;
        }
        QCOMPARE(vistos, avisos);
    }

    void theFieldsWrapByWidth_data()
    {
        QTest::addColumn<qreal>("largura");
        QTest::addColumn<int>("porLinha");
        // Both limits belong to the wider layout: 459 gives one field per row and 460 two, 719
        // still two and 720 three.
        QTest::newRow("narrow") << 459.0 << 1;
        QTest::newRow("460") << 460.0 << 2;
        QTest::newRow("500") << 500.0 << 2;
        QTest::newRow("719") << 719.0 << 2;
        QTest::newRow("720") << 720.0 << 3;
    }

    void theFieldsWrapByWidth()
    {
        QFETCH(qreal, largura);
        QFETCH(int, porLinha);
        QCOMPARE(ConsolidacaoUnificadaTela::camposPorLinha(largura), porLinha);
    }

    void step1ListsWhatIsMissingInOrder()
    {
        // Nothing is picked or typed yet, so the full list has all four entries, in the order the
        // clerk meets them.
        QCOMPARE(m_tela->pendenciasContainer(),
                 (QStringList{u"Selecione um booking"_s, u"Insira um número de contêiner válido."_s,
                              u"Informe a tara do contêiner."_s, u"Informe o MGW."_s}));
        // With no line, the step's box shows only what comes first.
        QCOMPARE(m_tela->caixaPendenciasContainer(), QStringList{u"Selecione um booking"_s});
        // The item comes with an mgw of 30000, yet the MGW stays listed as missing: it does not
        // fill the typed field. The tare "2,2" is accepted with its decimal comma.
        escolherLinha(linha(77, 3), lista({item(13, "", false)}));
        aguardar(m_tela->modelo()->container()->atualizarContainerDigitado(u"ABCU1112223"_s));
        m_tela->modelo()->container()->atualizarTaraDigitada(u"2,2"_s);
        QCOMPARE(m_tela->pendenciasContainer(), QStringList{u"Informe o MGW."_s});
        QCOMPARE(m_tela->caixaPendenciasContainer(), QStringList{u"Informe o MGW."_s});
        // Blanks are no MGW: listed as missing, and the button stays inactive.
        m_tela->modelo()->container()->atualizarMgwDigitado(u"  "_s);
        QCOMPARE(m_tela->pendenciasContainer(), QStringList{u"Informe o MGW."_s});
        QVERIFY(!m_tela->modelo()->container()->podeConfirmarContainer());
    }

    // A tare or MGW typed that does not read as a weight above zero and within its ceiling is listed in step 1's
    // box, and the step is held: it would go out as 0, or as a weight no container has.
    void step1ListsAWeightThatDoesNotRead_data()
    {
        QTest::addColumn<QString>("tara");
        QTest::addColumn<QString>("mgw");
        QTest::addColumn<QStringList>("pendencias");
        const QString taraInvalida
            = u"Tara do contêiner inválida: informe um número maior que zero, até 10 toneladas."_s;
        const QString mgwInvalido = u"MGW inválido: informe um número maior que zero, até 50 toneladas."_s;
        // Weights are typed in tonnes with a decimal comma: "2,2" and "30,48" pass, while "2200"
        // is far above the ceiling of 10 for a tare. Each row pairs a bad value with a good one,
        // or two bad ones to check that the tare is listed first.
        QTest::newRow("a unit after the tare") << u"2,2 t"_s << u"30,48"_s << QStringList{taraInvalida};
        QTest::newRow("twenty nines for MGW") << u"3,8"_s << QString(20, u'9') << QStringList{mgwInvalido};
        QTest::newRow("a tare in kilograms") << u"2200"_s << u"30,48"_s << QStringList{taraInvalida};
        QTest::newRow("letters and a negative") << u"abc"_s << u"-30"_s << QStringList{taraInvalida, mgwInvalido};
        QTest::newRow("a thousands mark") << u"2,2"_s << u"1.234,5"_s << QStringList{mgwInvalido};
    }

    void step1ListsAWeightThatDoesNotRead()
    {
        QFETCH(QString, tara);
        QFETCH(QString, mgw);
        QFETCH(QStringList, pendencias);
        escolherLinha(linha(77, 3), lista({item(13, "", false)}));
        aguardar(m_tela->modelo()->container()->atualizarContainerDigitado(u"ABCU1112223"_s));
        m_tela->modelo()->container()->atualizarTaraDigitada(tara);
        m_tela->modelo()->container()->atualizarMgwDigitado(mgw);
        QCOMPARE(m_tela->caixaPendenciasContainer(), pendencias);
        // The message alone is not enough: the confirm button and the step's validity must both
        // refuse the weight.
        QVERIFY(!m_tela->modelo()->container()->podeConfirmarContainer());
        QVERIFY(!m_tela->modelo()->etapas()->etapaValida(1));
    }

    void theClosingListsWhatIsMissingInOrder_data()
    {
        QTest::addColumn<qint64>("qtContainer");
        QTest::addColumn<std::string>("itens");
        QTest::addColumn<QStringList>("pendencias");
        // Three are planned and two have a number, which gives the first entry; 12 lacks its seal
        // and date, which gives the second. Item 13 has no number and gets no entry of its own.
        QTest::newRow("two of three, one without seal")
            << qint64(3) << lista({item(11, "MSKU1234565", true), item(12, "TGHU7654567", false), item(13, "", false)})
            << QStringList{u"Ainda existem contêineres para cadastrar."_s,
                           u"TGHU7654567: Contêiner com etapas pendentes."_s};
        // With no planned count there is nothing left to register, but an empty delivery still
        // cannot be closed.
        QTest::newRow("nothing registered")
            << qint64(0) << lista({item(13, "", false)}) << QStringList{u"Selecione um contêiner para validar"_s};
        QTest::newRow("ready") << qint64(0) << lista({item(11, "MSKU1234565", true)}) << QStringList{};
    }

    void theClosingListsWhatIsMissingInOrder()
    {
        QFETCH(qint64, qtContainer);
        QFETCH(std::string, itens);
        QFETCH(QStringList, pendencias);
        QCOMPARE(m_tela->pendenciasRemessa(), QStringList{u"Selecione um booking"_s});
        escolherLinha(linha(77, qtContainer), itens);
        QCOMPARE(m_tela->pendenciasRemessa(), pendencias);
        // The list and the model's readiness must agree: ready exactly when nothing is listed.
        QCOMPARE(m_tela->modelo()->remessa()->remessaProntaParaConfirmar(), pendencias.isEmpty());
    }

    // The approval loop: which containers it sends, what it shows, and where the wizard ends.
    void closingTheDelivery_data()
    {
        QTest::addColumn<qint64>("qtContainer");
        QTest::addColumn<std::string>("itens");
        QTest::addColumn<int>("recusado");
        QTest::addColumn<std::string>("recarga");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QList<int>>("enviados");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("limpo");
        const std::string tres
            = lista({item(11, "MSKU1234565", true), item(12, "TGHU7654567", true), item(14, "ABCU1112223", true)});
        const std::string todosAprovados = lista({item(11, "MSKU1234565", true, 1), item(12, "TGHU7654567", true, 1)});
        // `recusado` 0 refuses none, and an empty `recarga` leaves the first item list in place. A
        // toast reads as colour, duration and text. `limpo` is true where the wizard must end with
        // no line picked.
        QTest::newRow("no plan, all approved after")
            << qint64(0) << lista({item(11, "MSKU1234565", true)}) << 0 << lista({item(11, "MSKU1234565", true, 1)})
            << u"OK"_s << QList<int>{11} << u"verde 3000: Sucesso"_s << true;
        // Stopped before the loop: the reason comes back as the result, with no approval sent and
        // no toast.
        QTest::newRow("3 planned, 2 registered")
            << qint64(3) << lista({item(11, "MSKU1234565", true), item(12, "TGHU7654567", true)}) << 0 << std::string()
            << u"Confirme todas as etapas"_s << QList<int>{} << QString() << false;
        // The loop stops at the refusal: 11 and 12 were sent, 14 never is, and the line stays
        // picked.
        QTest::newRow("2nd of 3 refused") << qint64(3) << tres << 12 << std::string() << u"Erro"_s << QList<int>{11, 12}
                                          << u"vermelho 3000: Erro"_s << false;
        // Containers already approved are skipped, so nothing is sent and the closing still
        // succeeds.
        QTest::newRow("all approved already") << qint64(0) << todosAprovados << 0 << todosAprovados << u"OK"_s
                                              << QList<int>{} << u"verde 3000: Sucesso"_s << true;
        // The approval succeeds, but item 13 still waits for a number, so the line is kept and the
        // wizard goes back to step 1.
        QTest::newRow("an unnumbered item left")
            << qint64(0) << lista({item(11, "MSKU1234565", true), item(13, "", false)}) << 0
            << lista({item(11, "MSKU1234565", true, 1), item(13, "", false)}) << u"OK"_s << QList<int>{11}
            << u"verde 3000: Sucesso"_s << false;
    }

    void closingTheDelivery()
    {
        QFETCH(qint64, qtContainer);
        QFETCH(std::string, itens);
        QFETCH(int, recusado);
        QFETCH(std::string, recarga);
        QFETCH(QString, resultado);
        QFETCH(QList<int>, enviados);
        QFETCH(QString, toast);
        QFETCH(bool, limpo);
        escolherLinha(linha(77, qtContainer), itens);
        // Starts from the last step of the flow, so that finding step 1 open afterwards proves a
        // move and not the initial state.
        m_tela->modelo()->etapas()->setEtapaAberta(6);
        recusar(recusado);
        if (!recarga.empty())
            m_amb->servidor.setReply("GET", itensPath, jsonReply(recarga));

        QCOMPARE(aguardar(m_tela->modelo()->remessa()->finalizarRemessa()), resultado);
        // One body per container expected, compared as exact text: key order and the empty strings
        // for the absent photos count too.
        QStringList esperados;
        for (const int id : enviados)
            esperados
                << uR"({"idBookingItem":%1,"fotos":[{"foto1":"UDE=","foto2":"","foto3":"","foto4":"","foto5":"","foto6":"UDY="}]})"_s
                       .arg(id);
        QCOMPARE(aprovados(), esperados);
        QCOMPARE(m_amb->ui.toastsPorCor(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        QCOMPARE(!m_tela->modelo()->bookingSelecionado().has_value(), limpo);
        if (!limpo && resultado == u"OK"_s)
            QCOMPARE(m_tela->modelo()->etapas()->etapaAberta(), 1);
        // The busy flag must drop on each of these endings, including the early stop and the
        // refusal.
        QVERIFY(!m_tela->modelo()->carregando());
    }

    void aMissingRecordStopsTheClosing()
    {
        escolherLinha(linha(77, 0), lista({item(11, "MSKU1234565", true)}));
        // The container is in the list but its full record comes back empty. The closing must fail
        // before any approval goes out, rather than send one without photos.
        m_amb->servidor.setReply("GET", completoPath, jsonReply("[]"));
        QCOMPARE(aguardar(m_tela->modelo()->remessa()->finalizarRemessa()), u"Erro"_s);
        QVERIFY(aprovados().isEmpty());
        QCOMPARE(m_amb->ui.toastsPorCor(),
                 QStringList{
                     u"vermelho 3000: Erro: Exception: Contêiner registrado, mas BookingItem não foi localizado."_s});
    }

    // Missing photos ask first; "Voltar" (or closing) sends nothing.
    void missingPhotosAskBeforeClosing_data()
    {
        QTest::addColumn<bool>("resposta");
        QTest::newRow("Voltar") << false;
        QTest::newRow("Confirmar mesmo assim") << true;
    }

    void missingPhotosAskBeforeClosing()
    {
        QFETCH(bool, resposta);
        // 4 of 6 photos held leaves 2 missing, and none held leaves 6. Both containers are
        // otherwise ready, so the photos are the one thing to ask about.
        escolherLinha(linha(77, 0), lista({item(11, "MSKU1234565", true, 0, 4), item(12, "TGHU7654567", true, 0, 0)}));
        m_amb->ui.respostas = {resposta};
        // The question belongs to the screen's doConfirmarRemessa(); the other tests call the
        // model's finalizarRemessa() directly and so close without it.
        aguardar(m_tela->doConfirmarRemessa());
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.first().texto,
                 u"Faltam fotos em 2 contêiner(es). Confirmar a remessa mesmo assim?\n"
                 u"MSKU1234565: faltam 2 foto(s)\nTGHU7654567: faltam 6 foto(s)"_s);
        // A yes approves both containers in spite of the gaps; a no must stop before the first
        // approval.
        QCOMPARE(aprovados().size(), resposta ? 2 : 0);
    }
};

DROMIK_TEST_MAIN(TestConsolidacaoUnificadaTela)
#include "tst_consolidacao_unificada_tela.moc"
