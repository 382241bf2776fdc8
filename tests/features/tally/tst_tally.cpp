// The single-berth tally's hub and positioning against the fake back end with the recording UI port and a
// fixed clock: which tiles open, the trips listed, the minute shown and sent, and what a first positioning
// writes besides the positioning (the operation's start, the first berthing) and when it must not.
#include "components/controles/dropdown_busca.h"
#include "components/controles/itens_dropdown.h"
#include "data_tally.h"
#include "posicionamento_tela.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "tally_model.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const viagensDoModal = "/recebimentoread/api/Viagem/ViagemGetByModal";
const char *const recente = "/recebimentoread/api/Posicionamento/PosicionamentoGetRecentByIdViagem";
const char *const vagoes = "/recebimentoread/api/Nfxml/GetNfxmlSemEncosteByIdViagem";
const char *const posicionamento = "/recebimentocrud/api/Posicionamento";
const char *const operacao = "/recebimentocrud/api/Viagem/ViagemOperacaoUpd";
const char *const encoste = "/recebimentocrud/api/Encoste";

const QDateTime toque(QDate(2024, 5, 1), QTime(14, 32, 45, 678));

ModalModel modal(qint64 id)
{
    return ModalModel{.id = id, .descricao = u"FERROVIARIO"_s};
}

ViagemTallyModel viagem(std::optional<qint64> id)
{
    ViagemTallyModel v;
    v.id = id;
    v.numviagem = u"TREM-601"_s;
    v.qtdvagoes = 2;
    return v;
}

QStringList corpos(const AmbienteDeModelo &amb, std::string_view caminho)
{
    QStringList textos;
    for (const fake::RecordedRequest &r : amb.pedidos(caminho))
        textos << QString::fromStdString(r.body);
    return textos;
}

} // namespace

class TestTally : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;

    [[nodiscard]] std::unique_ptr<PosicionamentoTela> aberta(const ModalModel &m, const ViagemTallyModel &v)
    {
        auto tela = std::make_unique<PosicionamentoTela>(m_amb->servicos());
        tela->setAgora([] { return toque; });
        tela->setEscolha(m, v);
        tela->abrir();
        return tela;
    }

    [[nodiscard]] QStringList resultados() const
    {
        QStringList textos;
        for (const FakeUiPort::Dialogo &d : m_amb->ui.dialogos)
            textos << d.tipo + u": "_s + d.texto;
        return textos;
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Ana Souza"_s, u"ana.souza"_s);
        // No free wagon unless a test says otherwise.
        m_amb->servidor.setReply("GET", vagoes, jsonReply("[]"));
    }

    void cleanup() { m_amb.reset(); }

    // A tile opens its screen only with a mode other than 0 and a trip with an id; otherwise the 2-second
    // notice and nothing opens. A new type keeps the trip.
    void aTileOpensOnlyWithBothChoices_data()
    {
        QTest::addColumn<qint64>("idModal"); // -1: none chosen
        QTest::addColumn<qint64>("idViagem"); // -1: none chosen
        QTest::addColumn<qint64>("outroModal"); // chosen after the trip; -1: none
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("aberta"); // empty: refused

        QTest::newRow("nothing chosen") << qint64(-1) << qint64(-1) << qint64(-1) << 0 << QString();
        QTest::newRow("the type only") << qint64(1) << qint64(-1) << qint64(-1) << 1 << QString();
        QTest::newRow("a mode of id 0 with a trip") << qint64(0) << qint64(601) << qint64(-1) << 2 << QString();
        QTest::newRow("a trip, then a mode of id 0") << qint64(1) << qint64(601) << qint64(0) << 0 << QString();
        QTest::newRow("positioning") << qint64(1) << qint64(601) << qint64(-1) << 0
                                     << u"qrc:/Dromik/Tally/Posicionamento.qml"_s;
        QTest::newRow("a new type keeps the trip: stoppage")
            << qint64(3) << qint64(601) << qint64(1) << 1 << u"qrc:/Dromik/Tally/Paralisacao.qml"_s;
        QTest::newRow("berthing") << qint64(1) << qint64(601) << qint64(-1) << 2 << u"qrc:/Dromik/Tally/Encoste.qml"_s;
    }

    void aTileOpensOnlyWithBothChoices()
    {
        QFETCH(qint64, idModal);
        QFETCH(qint64, idViagem);
        QFETCH(qint64, outroModal);
        QFETCH(int, menu);
        QFETCH(QString, aberta);

        TallyModel model(m_amb->servicos(), TallyModel::Hub::Tally);
        if (idModal >= 0)
            model.setSelectedTipoViagem(modal(idModal));
        if (idViagem >= 0)
            model.setSelectedViagem(viagem(idViagem));
        if (outroModal >= 0)
            model.setSelectedTipoViagem(modal(outroModal));
        model.abrirMenu(menu);

        if (aberta.isEmpty()) {
            QCOMPARE(m_amb->ui.navegacao, QStringList());
            QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"laranja 2000: Selecione o modal e viagem!"_s});
        } else {
            QCOMPARE(m_amb->ui.navegacao, QStringList{u"empilhar "_s + aberta});
            QVERIFY(m_amb->ui.toasts.isEmpty());
            QCOMPARE(model.selectedViagem().id, std::optional<qint64>(idViagem));
        }
    }

    // The trip list asks for the trips of the type chosen when it opens (mode 0 before any) and leaves out
    // those gone out through the gate; a trip without a number reads "null".
    void theTripListFollowsTheTypeAndLeavesGatedOutTripsOut_data()
    {
        QTest::addColumn<qint64>("idModal"); // -1: none chosen
        QTest::addColumn<QString>("consulta");

        QTest::newRow("before any type") << qint64(-1) << u"idmodal=0"_s;
        QTest::newRow("a train") << qint64(1) << u"idmodal=1"_s;
    }

    void theTripListFollowsTheTypeAndLeavesGatedOutTripsOut()
    {
        QFETCH(qint64, idModal);
        QFETCH(QString, consulta);
        m_amb->servidor.setReply("GET", viagensDoModal, jsonReply(R"([
            {"id": 601, "numviagem": "TREM-601", "dtsaidaportaria": null},
            {"id": 603, "numviagem": "TREM-603", "dtsaidaportaria": "2026-03-01T16:00:00"},
            {"id": 604, "numviagem": null}])"));

        TallyModel model(m_amb->servicos(), TallyModel::Hub::Tally);
        if (idModal >= 0)
            model.setSelectedTipoViagem(modal(idModal));
        model.viagemDropdown()->abrir();
        QTRY_VERIFY(!model.viagemDropdown()->carregando());

        const auto pedidos = m_amb->pedidos(viagensDoModal);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(QString::fromStdString(pedidos.front().query()), consulta);
        ItensDropdown *itens = model.viagemDropdown()->itens();
        QStringList titulos;
        for (qsizetype i = 0; i < itens->tamanho(); ++i)
            titulos << itens->entrada(i)->titulo;
        QCOMPARE(titulos, (QStringList{u"TREM-601"_s, u"null"_s}));

        model.viagemDropdown()->escolherIndice(0);
        QCOMPARE(model.selectedViagem().id, std::optional<qint64>(601));
    }

    // Hours from 00 to 23, midnight at the start of its day; the seconds never reach the text sent.
    void datesAreShownAndSentToTheMinute_data()
    {
        QTest::addColumn<QDateTime>("momento");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("enviado");

        QTest::newRow("ten past midnight")
            << QDateTime(QDate(2024, 5, 2), QTime(0, 10, 59)) << u"02/05/2024 00:10"_s << u"2024-05-02T00:10:00.000"_s;
        QTest::newRow("noon") << QDateTime(QDate(2026, 12, 18), QTime(12, 16)) << u"18/12/2026 12:16"_s
                              << u"2026-12-18T12:16:00.000"_s;
        QTest::newRow("afternoon") << toque << u"01/05/2024 14:32"_s << u"2024-05-01T14:32:00.000"_s;
        QTest::newRow("last minute of the day") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 1))
                                                << u"31/12/2024 23:59"_s << u"2024-12-31T23:59:00.000"_s;
    }

    void datesAreShownAndSentToTheMinute()
    {
        QFETCH(QDateTime, momento);
        QFETCH(QString, mostrado);
        QFETCH(QString, enviado);
        QCOMPARE(tally::textoDataTally(momento), mostrado);
        QCOMPARE(tally::isoAoMinuto(momento), enviado);
    }

    // What a tap sends, by what the opening found and what the server answers: only a first positioning
    // answered "OK" starts the operation, and only with a free wagon opens the first berthing.
    void aTapSendsWhatTheTripNeeds_data()
    {
        QTest::addColumn<qint64>("idModal");
        QTest::addColumn<qint64>("idViagem"); // -1: a trip without id
        QTest::addColumn<QByteArray>("posicionamentoRecente"); // empty: none
        QTest::addColumn<QByteArray>("livres");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("antes"); // the date shown once the opening answered
        QTest::addColumn<bool>("posiciona");
        QTest::addColumn<QString>("corpoOperacao"); // empty: none
        QTest::addColumn<QString>("corpoEncoste"); // empty: none

        const QByteArray doisVagoes = R"([{"id": 6011, "placavagao": "VAG-6011"}, {"id": 6012}])";
        const QString inicio
            = uR"([{"id":601,"dtprevchegada":null,"dtiniciooperacao":"2024-05-01T14:32:00.000","dtfinaloperacao":null,"dtsaidaportaria":null,"dtentradaportaria":null,"numviagem":null}])"_s;
        const QString primeiro
            = uR"([{"dtinicio":"2024-05-01T14:32:00.000","vistoriador":"Ana Souza","respfechamentovagoes":"Ana Souza","usuario":"Ana Souza","idequipe":1,"ultimoencoste":0,"seqencoste":1,"idnotaplacavagao":[6011],"notasvagoes":[]}])"_s;
        const QString semData = tally::semData.toString();

        QTest::newRow("a first positioning") << qint64(1) << qint64(601) << QByteArray() << doisVagoes << 200 << u"OK"_s
                                             << semData << true << inicio << primeiro;
        QTest::newRow("a first positioning, no free wagon")
            << qint64(1) << qint64(601) << QByteArray() << QByteArray("[]") << 200 << u"OK"_s << semData << true
            << inicio << QString();
        QTest::newRow("a first positioning refused")
            << qint64(1) << qint64(601) << QByteArray() << doisVagoes << 400 << u"Viagem encerrada"_s << semData << true
            << QString() << QString();
        QTest::newRow("already positioned")
            << qint64(1) << qint64(601)
            << QByteArray(R"({"idviagem": 601, "dtposicionamento": "2024-04-30T00:05:00", "usuario": "Rui"})")
            << doisVagoes << 200 << u"OK"_s << u"30/04/2024 00:05"_s << true << QString() << QString();
        QTest::newRow("a mode of id 0") << qint64(0) << qint64(601) << QByteArray() << doisVagoes << 200 << u"OK"_s
                                        << semData << false << QString() << QString();
        QTest::newRow("a trip without id") << qint64(1) << qint64(-1) << QByteArray() << doisVagoes << 200 << u"OK"_s
                                           << semData << false << QString() << QString();
    }

    void aTapSendsWhatTheTripNeeds()
    {
        QFETCH(qint64, idModal);
        QFETCH(qint64, idViagem);
        QFETCH(QByteArray, posicionamentoRecente);
        QFETCH(QByteArray, livres);
        QFETCH(int, status);
        QFETCH(QString, resposta);
        QFETCH(QString, antes);
        QFETCH(bool, posiciona);
        QFETCH(QString, corpoOperacao);
        QFETCH(QString, corpoEncoste);
        if (!posicionamentoRecente.isEmpty())
            m_amb->servidor.setReply("GET", recente, jsonReply(posicionamentoRecente.toStdString()));
        m_amb->servidor.setReply("GET", vagoes, jsonReply(livres.toStdString()));
        m_amb->servidor.setReply("POST", posicionamento, textReply(resposta.toStdString(), status));
        m_amb->servidor.setReply("PUT", operacao, textReply("OK"));
        m_amb->servidor.setReply("POST", encoste, jsonReply(R"({"id": 1})"));

        auto tela = aberta(modal(idModal), viagem(idViagem >= 0 ? std::optional(idViagem) : std::nullopt));
        QTRY_VERIFY(tela->carregado());
        // The free wagons, which nothing shows, stored too.
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(m_amb->pedidos(vagoes).size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_amb->pedidos(recente).front().query()),
                 idViagem >= 0 ? u"id=601"_s : u"id=0"_s);
        QCOMPARE(tela->textoData(), antes);

        tela->posicionar();
        QCOMPARE(tela->textoData(), u"01/05/2024 14:32"_s);
        if (!posiciona) {
            // Refused at once: nothing started, nothing on its way.
            QVERIFY(!tela->incluindo());
            QCOMPARE(m_amb->pedidosNoAr(), QStringList());
            QCOMPARE(corpos(*m_amb, posicionamento), QStringList());
            QVERIFY(m_amb->ui.dialogos.isEmpty());
            return;
        }
        QVERIFY(tela->incluindo());
        QTRY_COMPARE(resultados(), QStringList{u"resultado: "_s + resposta});
        QTRY_VERIFY(!tela->incluindo());
        // The first berthing goes on its own after the answer: once nothing is on its way, all was sent.
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(
            corpos(*m_amb, posicionamento),
            QStringList{uR"([{"idviagem":601,"dtposicionamento":"2024-05-01T14:32:00.000","usuario":"Ana Souza"}])"_s});
        QCOMPARE(corpos(*m_amb, operacao), corpoOperacao.isEmpty() ? QStringList() : QStringList{corpoOperacao});
        QCOMPARE(corpos(*m_amb, encoste), corpoEncoste.isEmpty() ? QStringList() : QStringList{corpoEncoste});
    }

    // A first positioning the server took starts the trip's operation and opens its first berthing, in that
    // order and once each, also when the screen was closed while the positioning was out.
    void aFirstPositioningCarriesOnWhateverBecomesOfTheScreen()
    {
        m_amb->servidor.setReply("GET", vagoes, jsonReply(R"([{"id": 6011, "placavagao": "VAG-6011"}])"));
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("POST", posicionamento, fake::heldUntilReleased(textReply("OK"), hold));
        m_amb->servidor.setReply("PUT", operacao, textReply("OK"));
        m_amb->servidor.setReply("POST", encoste, jsonReply(R"({"id": 1})"));
        auto tela = aberta(modal(1), viagem(601));
        QTRY_VERIFY(tela->carregado());
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        m_amb->servidor.clearRequests();

        tela->posicionar();
        QTRY_COMPARE(m_amb->pedidos(posicionamento).size(), size_t(1));
        tela.reset();
        hold->release();
        QTRY_COMPARE(m_amb->pedidos(encoste).size(), size_t(1));
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QStringList caminhos;
        for (const fake::RecordedRequest &r : m_amb->servidor.requests())
            caminhos << QString::fromStdString(r.method + " " + r.path());
        QCOMPARE(caminhos,
                 (QStringList{u"POST "_s + QLatin1String(posicionamento), u"PUT "_s + QLatin1String(operacao),
                              u"POST "_s + QLatin1String(encoste)}));
        QVERIFY(m_amb->ui.dialogos.isEmpty());
        QVERIFY(m_amb->ui.toasts.isEmpty());
    }

    // A second tap while the first positioning waits for its answer sends nothing; once answered, a tap sends.
    void aSecondTapWhileSendingSendsNothing()
    {
        m_amb->servidor.setReply("GET", recente,
                                 jsonReply(R"({"idviagem": 601, "dtposicionamento": "2024-04-30T08:00:00"})"));
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("POST", posicionamento, fake::heldUntilReleased(textReply("OK"), hold));
        auto tela = aberta(modal(1), viagem(601));
        QTRY_VERIFY(tela->carregado());
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());

        tela->posicionar();
        QTRY_COMPARE(m_amb->pedidos(posicionamento).size(), size_t(1));
        tela->posicionar();
        // Refused at once: the first positioning alone is on its way.
        QCOMPARE(m_amb->pedidosNoAr(), QStringList{QLatin1String(posicionamento)});
        hold->release();
        QTRY_VERIFY(!tela->incluindo());
        QCOMPARE(m_amb->pedidos(posicionamento).size(), size_t(1));

        tela->posicionar();
        QTRY_COMPARE(m_amb->pedidos(posicionamento).size(), size_t(2));
        QTRY_VERIFY(!tela->incluindo());
    }

    // A tap before the opening lookup answered would count as the first and overwrite the operation's start:
    // it sends nothing, so no time of it is shown as the positioning's.
    void aTapBeforeTheLookupAnsweredSendsNothing()
    {
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply(
            "GET", recente,
            fake::heldUntilReleased(jsonReply(R"({"idviagem": 601, "dtposicionamento": "2024-04-30T08:00:00"})"),
                                    hold));
        m_amb->servidor.setReply("POST", posicionamento, textReply("OK"));
        auto tela = aberta(modal(1), viagem(601));
        QTRY_COMPARE(m_amb->pedidos(recente).size(), size_t(1));

        tela->posicionar();
        QCOMPARE(tela->textoData(), u"__/__/____ 00:00"_s);
        // Refused at once: nothing started, no positioning on its way.
        QVERIFY(!tela->incluindo());
        QVERIFY(!m_amb->pedidosNoAr().contains(QLatin1String(posicionamento)));

        hold->release();
        QTRY_VERIFY(tela->carregado());
        QCOMPARE(tela->textoData(), u"30/04/2024 08:00"_s);
        tela->posicionar();
        QCOMPARE(tela->textoData(), u"01/05/2024 14:32"_s);
        QTRY_COMPARE(m_amb->pedidos(posicionamento).size(), size_t(1));
        QTRY_VERIFY(!tela->incluindo());
        // The operation's start is awaited before the positioning ends: it would be logged by now.
        QVERIFY(m_amb->pedidos(operacao).empty());
    }

    // Taps while the opening lookup is out wait for it: no second lookup, nothing sent, and its answer lets the
    // next tap send.
    void tapsWhileTheLookupIsOutAskNothingMore()
    {
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply(
            "GET", vagoes, fake::heldUntilReleased(jsonReply(R"([{"id": 6011, "placavagao": "VAG-6011"}])"), hold));
        m_amb->servidor.setReply("POST", posicionamento, textReply("OK"));
        m_amb->servidor.setReply("PUT", operacao, textReply("OK"));
        m_amb->servidor.setReply("POST", encoste, jsonReply(R"({"id": 1})"));
        auto tela = aberta(modal(1), viagem(601));
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList{QString::fromLatin1(vagoes)});
        QVERIFY(tela->consultando());
        tela->posicionar();
        tela->posicionar();
        QCOMPARE(m_amb->pedidosNoAr(), QStringList{QString::fromLatin1(vagoes)});
        hold->release();
        QTRY_VERIFY(tela->carregado());
        QVERIFY(!tela->consultando());
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(m_amb->pedidos(vagoes).size(), size_t(1));
        QCOMPARE(m_amb->pedidos(recente).size(), size_t(1));
        QVERIFY(m_amb->pedidos(posicionamento).empty());
        QVERIFY(m_amb->ui.dialogos.isEmpty());

        tela->posicionar();
        QTRY_COMPARE(m_amb->pedidos(encoste).size(), size_t(1));
        QCOMPARE(m_amb->pedidos(posicionamento).size(), size_t(1));
    }

    // Free wagons that failed to load are told, and no first positioning goes without them (it opens the first
    // berthing on them): a tap loads them again; with the back end back, the first positioning opens the berthing.
    void aFailedWagonsLookupHoldsTheFirstPositioning()
    {
        m_amb->servidor.setReply("GET", vagoes, textReply("falhou", 500));
        m_amb->servidor.setReply("POST", posicionamento, textReply("OK"));
        m_amb->servidor.setReply("PUT", operacao, textReply("OK"));
        m_amb->servidor.setReply("POST", encoste, jsonReply(R"({"id": 1})"));
        auto tela = aberta(modal(1), viagem(601));
        QTRY_COMPARE(resultados(), QStringList{u"mensagem: Falha ao carregar os dados"_s});
        // Nothing is out any more: the button shows its timer, not a spinner that would wait for nothing.
        QTRY_VERIFY(!tela->consultando());
        QVERIFY(!tela->carregado());
        tela->posicionar();
        QTRY_COMPARE(resultados().size(), 2);
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QVERIFY(m_amb->pedidos(posicionamento).empty());

        m_amb->servidor.setReply("GET", vagoes, jsonReply(R"([{"id": 6011, "placavagao": "VAG-6011"}])"));
        tela->posicionar();
        QTRY_VERIFY(tela->carregado());
        // That tap only loaded: no date shows as if it had been recorded.
        QCOMPARE(tela->textoData(), u"__/__/____ 00:00"_s);
        tela->posicionar();
        QTRY_COMPARE(m_amb->pedidos(encoste).size(), size_t(1));
        QVERIFY2(corpos(*m_amb, encoste).constFirst().contains(u"\"idnotaplacavagao\":[6011]"_s),
                 qPrintable(corpos(*m_amb, encoste).constFirst()));
    }

    // An accepted first positioning counts as loaded: a later tap sends a positioning only.
    void afterAFirstPositioningALaterTapSendsAPositioningOnly()
    {
        m_amb->servidor.setReply("GET", vagoes, jsonReply("[]"));
        m_amb->servidor.setReply("POST", posicionamento, textReply("OK"));
        m_amb->servidor.setReply("PUT", operacao, textReply("OK"));
        auto tela = aberta(modal(1), viagem(601));
        QTRY_VERIFY(tela->carregado());
        QTRY_COMPARE(m_amb->pedidos(vagoes).size(), size_t(1));

        tela->posicionar();
        QTRY_COMPARE(m_amb->ui.dialogos.size(), 1);
        QTRY_VERIFY(!tela->incluindo());
        tela->posicionar();
        QTRY_COMPARE(m_amb->ui.dialogos.size(), 2);
        QTRY_VERIFY(!tela->incluindo());
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(m_amb->pedidos(posicionamento).size(), size_t(2));
        QCOMPARE(m_amb->pedidos(operacao).size(), size_t(1));
        QVERIFY(m_amb->pedidos(encoste).empty());
    }

    // Once the first berthing is sent, a tap sends nothing more, while it waits and after its answer (a
    // refusal too).
    void afterTheFirstBerthingATapSendsNothing()
    {
        m_amb->servidor.setReply("GET", vagoes, jsonReply(R"([{"id": 6011}])"));
        m_amb->servidor.setReply("POST", posicionamento, textReply("OK"));
        m_amb->servidor.setReply("PUT", operacao, textReply("OK"));
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("POST", encoste, fake::heldUntilReleased(textReply("Equipe inválida", 400), hold));
        auto tela = aberta(modal(1), viagem(601));
        QTRY_VERIFY(tela->carregado());
        // The free wagon, which nothing shows, stored too.
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(m_amb->pedidos(vagoes).size(), size_t(1));

        tela->posicionar();
        QTRY_COMPARE(m_amb->pedidos(encoste).size(), size_t(1));
        QTRY_COMPARE(resultados(), QStringList{u"resultado: OK"_s});
        // Each tap, while the berthing waits and after its refusal, is refused at once: the berthing alone is
        // on its way, then nothing.
        tela->posicionar();
        QVERIFY(!tela->incluindo());
        QCOMPARE(m_amb->pedidosNoAr(), QStringList{QLatin1String(encoste)});
        hold->release();
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        tela->posicionar();
        QVERIFY(!tela->incluindo());
        QCOMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(m_amb->pedidos(posicionamento).size(), size_t(1));
        QCOMPARE(m_amb->pedidos(encoste).size(), size_t(1));
        QCOMPARE(resultados().size(), 1);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestTally)
#include "tst_tally.moc"
