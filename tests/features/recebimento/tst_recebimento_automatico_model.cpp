// Buffer-in receiving against the fake back end with the recording UI port: the grid of a side, the
// cursor's advance, the side counts and the buffer's state, blocked units and their forced resend,
// clearing a side, and reads whose grid changed or that have no cell.
#include "Interfaces/record/record.h"
#include "components/terminal/grade_buffer.h"
#include "recebimento_automatico_model.h"
#include "support/modelo_de_teste.h"
#include "support/posicoes_buffer.h"
#include "support/programa_de_testes.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// These paths serve both to script replies and to look up recorded requests. A path that no longer
// matched the model's would make checks such as "nothing was sent" pass for the wrong reason, so
// keep them equal to what the model calls.
const char *const posicoesPath = "/recebimentoread/api/Dromik/GetPosicaoBuffer";
const char *const coletarPath = "/recebimentocrud/api/RecebimentoAutomatico/ColetarUnit";
const char *const limparPath = "/recebimentocrud/api/RecebimentoAutomatico/LimpaBuffer";
const char *const nfPath = "/recebimentoread/api/Nfxml/NfxmlGetByCodigobarraUnit";
const char *const finalizadoPath = "/recebimentocrud/api/RecebimentoAutomatico/IsFinalizado";

// Builds positions from short descriptions: position/tier/side, then "=code" when the cell is
// taken, so "P1/2/A=U2" is tier 2 of P1 on side A holding U2. The text goes through JSON and the
// record parser instead of filling the structs by hand.
QList<BufferRecebimento> posicoes(const QStringList &descricoes)
{
    return record::listFromJsonText<BufferRecebimento>(posicoesBufferJson(descricoes));
}

// The grid as "P1 P2 | P1 P2", bottom row first.
QString desenho(const QList<BufferRecebimento> &todas, const buffer::Linhas &linhas)
{
    QStringList rows;
    // Rows hold indexes into todas, not positions, so todas must be the same list the rows were
    // built from. No rows at all gives an empty text, which the "no such side" case expects.
    for (const QList<qsizetype> &linha : linhas) {
        QStringList nomes;
        for (const qsizetype i : linha)
            nomes << todas.at(i).posicao.nomeposicao + u'.' + QString::number(todas.at(i).posicao.tier);
        rows << nomes.join(u' ');
    }
    return rows.join(u" | "_s);
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so every case starts with a new server,
// session and model. Most tests script the replies, pick block, section, tiers and side through
// escolher(), await an action of the model, then compare the grid, the recorded dialogs and the
// requests the server received. Replies and queued answers have to be in place before the action
// that uses them.
class TestRecebimentoAutomaticoModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the model so that it is destroyed after it: the model is built on this
    // environment's services.
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<RecebimentoAutomaticoModel> m_model;

    // finalizado is the text the server gives for the section's finalized state. Its empty default
    // means not finalized; "FINALIZADO", in capitals, means finalized.
    void escolher(const QStringList &descricoes, qint64 tiers, const QString &lado, const char *finalizado = "")
    {
        escolherNoBuffer(*m_amb, *m_model, descricoes, tiers, lado, finalizado);
    }

    // Reads in the order the server got them, so front() is the first send and back() the latest,
    // which is how the forced resend is told from the refused one.
    [[nodiscard]] std::vector<fake::RecordedRequest> coletas() const { return m_amb->pedidos(coletarPath); }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        // The session is opened before the model exists. Its username is the "usuario" expected in
        // the request bodies further down.
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.username = u"ana"_s;
        m_amb->cliente.sessao.abrir(dados);
        // The invoice a successful read looks up: quantity 10 with 4 units received leaves the
        // balance of 6 that the read test expects.
        m_amb->servidor.setReply(
            "GET", nfPath, jsonReply(R"([{"id":9,"numserie":"000777","quantidade":10,"quantidadeunitrecebida":4}])"));
        m_model = std::make_unique<RecebimentoAutomaticoModel>(m_amb->servicos());
    }

    void cleanup()
    {
        // The model goes first, while the services it was given still exist.
        m_model.reset();
        m_amb.reset();
    }

    void gridOfASide_data()
    {
        QTest::addColumn<QStringList>("descricoes");
        QTest::addColumn<QString>("lado");
        QTest::addColumn<QString>("grade");

        const QStringList servidor{u"P1/1/A"_s, u"P1/2/A"_s, u"P2/1/A"_s, u"P2/2/A"_s};
        QTest::newRow("side A") << servidor << u"A"_s << u"P1.1 P2.1 | P1.2 P2.2"_s;
        // Side B is seen from the opposite face, so its positions run backwards: P2 comes before
        // P1 in each row, while the tiers keep their order from the bottom up.
        QTest::newRow("side B reversed") << QStringList{u"P1/1/B"_s, u"P1/2/B"_s, u"P2/1/B"_s, u"P2/2/B"_s} << u"B"_s
                                         << u"P2.1 P1.1 | P2.2 P1.2"_s;
        // Rows follow the first appearance of their tier, not the tier's number.
        QTest::newRow("tier 2 listed first")
            << QStringList{u"P1/2/A"_s, u"P1/1/A"_s, u"P2/1/A"_s, u"P2/2/A"_s} << u"A"_s << u"P1.2 P2.2 | P1.1 P2.1"_s;
        // The small section has both sides. Side B's cells must neither add rows nor appear among
        // side A's.
        QTest::newRow("other side left out") << quadraPequena << u"A"_s << u"P1.1 P2.1 | P1.2 P2.2"_s;
        QTest::newRow("no such side") << servidor << u"C"_s << QString();
    }

    void gridOfASide()
    {
        QFETCH(QStringList, descricoes);
        QFETCH(QString, lado);
        QFETCH(QString, grade);
        const QList<BufferRecebimento> todas = posicoes(descricoes);
        // Every index is handed over, so choosing the side is left entirely to montarLinhas.
        QList<qsizetype> indices;
        for (qsizetype i = 0; i < todas.size(); ++i)
            indices << i;
        QCOMPARE(desenho(todas, buffer::montarLinhas(todas, indices, lado)), grade);
    }

    void cursorAdvance_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("posicoes");
        QTest::addColumn<int>("novaLinha");
        QTest::addColumn<int>("novaPosicao");
        QTest::addColumn<bool>("carrossel");

        QTest::newRow("up the position") << 0 << 1 << 3 << 4 << 1 << 1 << false;
        // With 3 rows the top one is row 2. From there the cursor drops to row 0 of position 2,
        // and the carousel flag is set because another position must come into view.
        QTest::newRow("top: next position") << 2 << 1 << 3 << 4 << 0 << 2 << true;
        // Position 3 is the last of 4, so there is nowhere to move on to: the row still returns to
        // 0 but the position stays, and the carousel is not asked to turn.
        QTest::newRow("top of the last: stays") << 2 << 3 << 3 << 4 << 0 << 3 << false;
        // A single row is bottom and top at once, so each read moves straight to the next
        // position.
        QTest::newRow("single row: next position") << 0 << 0 << 1 << 4 << 0 << 1 << true;
        QTest::newRow("single row, last: stays") << 0 << 3 << 1 << 4 << 0 << 3 << false;
        QTest::newRow("single cell") << 0 << 0 << 1 << 1 << 0 << 0 << false;
    }

    void cursorAdvance()
    {
        QFETCH(int, linha);
        QFETCH(int, posicao);
        QFETCH(int, linhas);
        QFETCH(int, posicoes);
        QFETCH(int, novaLinha);
        QFETCH(int, novaPosicao);
        QFETCH(bool, carrossel);
        const buffer::Avanco avanco = buffer::avancar({linha, posicao}, linhas, posicoes);
        QCOMPARE(avanco.cursor, (buffer::Cursor{novaLinha, novaPosicao}));
        QCOMPARE(avanco.carrossel, carrossel);
    }

    // The counts cover every tier of the section, whatever number of tiers is chosen.
    void countsAndState_data()
    {
        QTest::addColumn<QStringList>("descricoes");
        QTest::addColumn<QByteArray>("finalizado");
        QTest::addColumn<int>("ladoA");
        QTest::addColumn<int>("ladoB");
        // State 0 is empty or uneven, 1 is equal counts above zero, 2 is finalized. Finalized wins
        // over the counts: 1 against 0 still gives 2.
        QTest::addColumn<int>("estado");

        // Side A holds units in tiers 1, 2 and 4. The test chooses 3 tiers, so a count limited to
        // the rows on show would give 2 instead of 3.
        QTest::newRow("3 and 3 across tiers")
            << QStringList{u"P1/1/A=U1"_s, u"P1/2/A=U2"_s, u"P1/4/A=U3"_s, u"P2/1/A"_s,
                           u"P1/1/B=U4"_s, u"P1/3/B=U5"_s, u"P2/1/B=U6"_s}
            << QByteArray() << 3 << 3 << 1;
        QTest::newRow("empty") << quadraPequena << QByteArray() << 0 << 0 << 0;
        QTest::newRow("uneven") << QStringList{u"P1/1/A=U1"_s, u"P1/2/A=U2"_s, u"P1/1/B=U4"_s} << QByteArray() << 2 << 1
                                << 0;
        QTest::newRow("finalized whatever the counts")
            << QStringList{u"P1/1/A=U1"_s} << QByteArray("FINALIZADO") << 1 << 0 << 2;
        // The reply is compared with its case: lower-case "finalizado" does not finalize, and the
        // state falls back to the counts, 1 and 1.
        QTest::newRow("other reply is not finalized")
            << QStringList{u"P1/1/A=U1"_s, u"P1/1/B=U2"_s} << QByteArray("finalizado") << 1 << 1 << 1;
    }

    void countsAndState()
    {
        QFETCH(QStringList, descricoes);
        QFETCH(QByteArray, finalizado);
        QFETCH(int, ladoA);
        QFETCH(int, ladoB);
        QFETCH(int, estado);
        escolher(descricoes, 3, u"A"_s, finalizado.constData());
        QCOMPARE(m_model->grade()->quantidadeLadoA(), ladoA);
        QCOMPARE(m_model->grade()->quantidadeLadoB(), ladoB);
        QCOMPARE(m_model->finalizacao()->verificarBufferFinalizar(), estado);
    }

    void readsFillTheCursorCellAndAdvance()
    {
        m_amb->servidor.setReply("PUT", coletarPath, textReply("OK"));
        escolher(quadraPequena, 2, u"A"_s);
        QSignalSpy carrossel(m_model.get(), &RecebimentoAutomaticoModel::carrosselPara);
        const QStringList codigos{u"U1"_s, u"U2"_s, u"U3"_s, u"U4"_s, u"U5"_s};
        // Each read is awaited before the next, because the cell it fills depends on the advance
        // made by the previous one. With 2 rows and 2 positions the cells, as row and position,
        // are (0,0), (1,0), (0,1), (1,1) and (0,1) again.
        for (const QString &codigo : codigos)
            aguardar(m_model->onEnterUnit(codigo));
        // Up P1, then P2; at the top of the last position the fifth read goes to its bottom again.
        QCOMPARE(m_model->grade()->codigoNaCelula(0, 0), u"U1"_s);
        QCOMPARE(m_model->grade()->codigoNaCelula(1, 0), u"U2"_s);
        QCOMPARE(m_model->grade()->codigoNaCelula(1, 1), u"U4"_s);
        // U5 has replaced U3 here, which is why side A counts 4 units after five reads: occupied
        // cells are counted, not reads.
        QCOMPARE(m_model->grade()->codigoNaCelula(0, 1), u"U5"_s);
        QCOMPARE(m_model->grade()->selectedTier(), 1);
        QCOMPARE(m_model->grade()->selectedPos(), 1);
        // The one turn follows U2, from the top of P1 to P2. After U4 the position stays the same,
        // so no second signal is sent.
        QCOMPARE(carrossel.size(), 1);
        QCOMPARE(carrossel.first().first().toInt(), 1);
        QCOMPARE(m_model->grade()->quantidadeLadoA(), 4);
        QCOMPARE(m_model->numeroNfController(), u"000777"_s);
        QCOMPARE(m_model->saldoController(), u"6"_s);
        const auto enviadas = coletas();
        QCOMPARE(enviadas.size(), size_t(5));
        QCOMPARE(enviadas.front().body,
                 std::string(R"({"posicao":"P1","codigobarra":"U1","usuario":"ana","force":false})"));
    }

    // "bloqueado"/"bloqueada" in any case asks; only "Sim" resends, with force; a second refusal is shown.
    void blockedUnits_data()
    {
        QTest::addColumn<QString>("recusa");
        // An empty optional queues no answer. That stands for a dismissed question in the blocked
        // case, and for a question never asked in the "not blocked" case.
        QTest::addColumn<std::optional<bool>>("resposta");
        QTest::addColumn<QString>("segunda");
        QTest::addColumn<int>("envios");
        QTest::addColumn<bool>("gravada");
        QTest::addColumn<QString>("falha");

        QTest::newRow("Não") << u"Unit BLOQUEADA para recebimento"_s << std::optional<bool>(false) << QString() << 1
                             << false << QString();
        QTest::newRow("dismissed") << u"unit bloqueado"_s << std::optional<bool>() << QString() << 1 << false
                                   << QString();
        QTest::newRow("Sim, accepted") << u"Unit Bloqueada"_s << std::optional<bool>(true) << u"OK"_s << 2 << true
                                       << QString();
        QTest::newRow("Sim, refused again") << u"Unit bloqueada"_s << std::optional<bool>(true) << u"Posição ocupada"_s
                                            << 2 << false << u"Posição ocupada"_s;
        QTest::newRow("not blocked") << u"Unit não encontrada"_s << std::optional<bool>() << QString() << 1 << false
                                     << u"Unit não encontrada"_s;
    }

    void blockedUnits()
    {
        QFETCH(QString, recusa);
        QFETCH(std::optional<bool>, resposta);
        QFETCH(QString, segunda);
        QFETCH(int, envios);
        QFETCH(bool, gravada);
        QFETCH(QString, falha);
        // Shared with the handler, which keeps its own copy of the pointer, so the counter lives
        // as long as either of them does.
        auto chamadas = std::make_shared<std::atomic_int>(0);
        m_amb->servidor.setHandler(
            [chamadas, recusa = recusa.toStdString(), segunda = segunda.toStdString()](const fake::RecordedRequest &r) {
                if (r.path() != coletarPath)
                    return fake::ScriptedReply{404, "text/plain", "no route"};
                // The first send gets the refusal, later ones the second text. Both carry status
                // 400, so in the "Sim, accepted" case it is the text "OK" that makes the read
                // count, not the status.
                return textReply(++*chamadas == 1 ? recusa : segunda, 400);
            });
        escolher(quadraPequena, 2, u"A"_s);
        if (resposta)
            m_amb->ui.respostas.push_back(*resposta);

        aguardar(m_model->onEnterUnit(u"U1"_s));
        const auto enviadas = coletas();
        QCOMPARE(int(enviadas.size()), envios);
        // The resend repeats the same position and code, with force alone changed.
        if (envios == 2)
            QCOMPARE(enviadas.back().body,
                     std::string(R"({"posicao":"P1","codigobarra":"U1","usuario":"ana","force":true})"));
        // Cell and cursor go together: a recorded read fills row 0 and moves up to row 1, while a
        // refused or declined one leaves both as they were.
        QCOMPARE(m_model->grade()->codigoNaCelula(0, 0), gravada ? u"U1"_s : QString());
        QCOMPARE(m_model->grade()->selectedTier(), gravada ? 1 : 0);
        // The invoice fields are not read after a forced read.
        QVERIFY(m_model->numeroNfController().isEmpty());
        QVERIFY(m_amb->pedidos(nfPath).empty());
        const bool perguntou = recusa.contains(u"bloque"_s, Qt::CaseInsensitive);
        QCOMPARE(m_amb->ui.dialogos.first().tipo, perguntou ? u"confirmar"_s : u"mensagem"_s);
        if (perguntou)
            QCOMPARE(m_amb->ui.dialogos.first().titulo, u"Unit Bloqueada"_s);
        if (!falha.isEmpty()) {
            QCOMPARE(m_amb->ui.dialogos.last().titulo, u"Falha ao Coletar"_s);
            QCOMPARE(m_amb->ui.dialogos.last().texto, falha);
        }
        QVERIFY(!m_model->processando());
    }

    // A read with no cell under the cursor is refused with a message and sends nothing.
    void aReadWithoutACellIsRefused_data()
    {
        QTest::addColumn<QString>("lado");
        QTest::addColumn<int>("linha");
        QTest::newRow("no side") << QString() << 0;
        QTest::newRow("cursor above the grid") << u"A"_s << 5;
    }

    void aReadWithoutACellIsRefused()
    {
        QFETCH(QString, lado);
        QFETCH(int, linha);
        // The server would accept a read, so the refusal checked below can come only from the
        // model itself.
        m_amb->servidor.setReply("PUT", coletarPath, textReply("OK"));
        escolher(quadraPequena, 2, lado);
        if (lado.isEmpty())
            m_model->setSelectedLado(std::nullopt);
        // The small section shows 2 rows, so row 5 has no cell. In the "no side" case the row is a
        // valid 0 and the missing side is what leaves the read without one.
        m_model->grade()->setSelectedTier(linha);
        aguardar(m_model->onEnterUnit(u"U1"_s));
        QVERIFY(coletas().empty());
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.first().titulo, u"Falha ao Coletar"_s);
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
    }

    // The cell is fixed when the read is sent: the grid changing meanwhile does not move the code.
    void aReadWhoseGridChangedReloads()
    {
        // The 150 ms delay leaves time to turn to the other side while the read is still
        // unanswered.
        m_amb->servidor.setReply("PUT", coletarPath, textReply("OK", 200, 150ms));
        escolher(quadraPequena, 2, u"A"_s);
        auto leitura = m_model->onEnterUnit(u"U1"_s);
        // The side may change only once the request has reached the server. Turning earlier could
        // let the read take its cell from side B, which is not the case under test.
        QTRY_COMPARE(coletas().size(), size_t(1));
        // The clerk turns to side B while the server answers; the server now holds U1 at P1 of side A.
        m_amb->servidor.setReply("GET", posicoesPath,
                                 jsonReply(posicoesBufferJson({u"P1/1/A=U1"_s, u"P1/2/A"_s, u"P2/1/A"_s, u"P2/2/A"_s,
                                                               u"P1/1/B"_s, u"P1/2/B"_s, u"P2/1/B"_s, u"P2/2/B"_s})));
        m_model->setSelectedLado(u"B"_s);
        aguardar(std::move(leitura));
        QCOMPARE(m_model->grade()->codigoNaCelula(0, 0), QString()); // side B's cell stays free
        // This count comes from the positions loaded again, where U1 is already stored on side A.
        // The cursor stays at row 0, since the read filled no cell of the grid now on show.
        QCOMPARE(m_model->grade()->quantidadeLadoA(), 1);
        QCOMPARE(m_model->grade()->selectedTier(), 0);
        QCOMPARE(m_amb->pedidos(posicoesPath).size(), size_t(2));
    }

    void clearingASideEmptiesTheRowsOnShow()
    {
        m_amb->servidor.setReply("PUT", limparPath, textReply("buffer limpado"));
        escolher({u"P1/1/A=U1"_s, u"P1/2/A=U2"_s, u"P1/3/A=U3"_s, u"P1/1/B=U4"_s}, 2, u"A"_s);
        // The answer is queued before the call because the question is asked while the call is
        // being awaited.
        m_amb->ui.respostas.push_back(true);
        aguardar(m_model->finalizacao()->dropdownLimparBuffer());
        QCOMPARE(m_amb->ui.dialogos.first().texto, u"Lado: A"_s);
        // The request and the emptied cells are polled for, so the test does not rely on the
        // clearing being over when the dropdown's task ends.
        QTRY_COMPARE(m_amb->pedidos(limparPath).size(), size_t(1));
        QTRY_COMPARE(m_model->grade()->codigoNaCelula(1, 0), QString());
        QCOMPARE(m_model->grade()->codigoNaCelula(0, 0), QString());
        QCOMPARE(m_model->grade()->quantidadeLadoA(), 1); // tier 3 is not on show
        QCOMPARE(m_model->grade()->quantidadeLadoB(), 1);
        QCOMPARE(m_amb->pedidos(limparPath).front().body,
                 std::string(R"({"idBloco":4,"sequenciaQuadra":1,"lados":["A"],"usuario":"ana"})"));
    }

    void clearingAnswerOtherThanClearedChangesNothing()
    {
        m_amb->servidor.setReply("PUT", limparPath, textReply("OK"));
        escolher({u"P1/1/A=U1"_s}, 2, u"A"_s);
        // Called directly, this needs no queued answer. The reply "OK" is not the "buffer limpado"
        // that empties the rows in the test above, so U1 stays.
        aguardar(m_model->finalizacao()->limparBuffer());
        QCOMPARE(m_model->grade()->codigoNaCelula(0, 0), u"U1"_s);
    }

    // Choosing a block after a grid was shown empties the grid, the counts and the choices below.
    void aNewBlockClearsTheChoicesBelow()
    {
        escolher({u"P1/1/A=U1"_s, u"P1/1/B=U2"_s}, 2, u"A"_s);
        // Two tiers were chosen but the section has positions in tier 1 alone: rows come from the
        // positions that exist, not from the number chosen.
        QCOMPARE(m_model->grade()->numeroLinhas(), 1);
        aguardar(m_model->setSelectedBloco(blocoDaPonte(5)));
        QCOMPARE(m_model->grade()->numeroLinhas(), 0);
        QCOMPARE(m_model->grade()->quantidadeLadoA(), 0);
        QVERIFY(!m_model->selectedQuadra() && !m_model->selectedTiers() && !m_model->selectedLado());
    }

    // A section's finalized state asked before the clerk chose another section is dropped.
    void lateFinalizedAnswerIsDropped()
    {
        m_amb->servidor.setReply("GET", posicoesPath, jsonReply(posicoesBufferJson({u"P1/1/A"_s})));
        aguardar(m_model->setSelectedBloco(blocoDaPonte(4)));
        m_amb->servidor.setHandler([](const fake::RecordedRequest &r) {
            // Section 1 answers "FINALIZADO" after 150 ms and section 2 answers empty at once, so
            // the older answer arrives last and would overwrite the newer one if it were not
            // dropped.
            const bool primeira = r.query().find("sequenciaQuadra=1") != std::string::npos;
            return textReply(primeira ? "FINALIZADO" : "", 200, primeira ? 150ms : 0ms);
        });
        // Neither choice is awaited, so that both questions are pending together.
        m_model->setSelectedQuadra(1);
        m_model->setSelectedQuadra(2);
        QTRY_COMPARE(m_amb->pedidos(finalizadoPath).size(), size_t(2));
        QTRY_VERIFY(!m_model->processando());
        // Without waiting for the last request to end, the check below could pass before the late
        // answer had arrived.
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        QVERIFY(!m_model->finalizacao()->bufferFinalizado());
    }

    void finalizeButtonFollowsTheState_data()
    {
        QTest::addColumn<QStringList>("descricoes");
        QTest::addColumn<QByteArray>("finalizado");
        // Same numbers as the buffer's state: 0 grey, 1 green, 2 amber.
        QTest::addColumn<int>("botao");
        QTest::newRow("equal counts: green") << QStringList{u"P1/1/A=U1"_s, u"P1/1/B=U2"_s} << QByteArray() << 1;
        QTest::newRow("finalized: amber") << QStringList{u"P1/1/A"_s} << QByteArray("FINALIZADO") << 2;
        QTest::newRow("nothing read: grey") << QStringList{u"P1/1/A"_s} << QByteArray() << 0;
    }

    void finalizeButtonFollowsTheState()
    {
        QFETCH(QStringList, descricoes);
        QFETCH(QByteArray, finalizado);
        QFETCH(int, botao);
        escolher(descricoes, 1, u"A"_s, finalizado.constData());
        QCOMPARE(m_model->finalizacao()->botaoFinalizar(), botao);
        // Only the green button finalizes (the section's lots, none here, are in first); the others ask to reset.
        m_amb->servidor.setReply("GET", "/cadastroread/api/Lote/LoteGetByBlocoQuadraBufferin", jsonReply("[]"));
        m_model->finalizacao()->pressionarFinalizar();
        // Finalizing opens a dialog with properties, recorded apart from the plain questions, so
        // the two branches look in different lists. Grey takes the reset branch as well as amber.
        if (botao == 1)
            QTRY_COMPARE(m_amb->ui.propriedadesDialogo.size(), 1);
        else
            QTRY_COMPARE(m_amb->ui.dialogos.first().titulo, u"Resetar Buffer"_s);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestRecebimentoAutomaticoModel)
#include "tst_recebimento_automatico_model.moc"
