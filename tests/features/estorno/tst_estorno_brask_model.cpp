// The bridge-crane reversal model against the fake back end with the recording UI port: the buffer grid a
// section, tiers and side give, the carousel's mirror on a side change, reads into the cell under the
// cursor and where the cursor goes, the finalize check and button, finalizing, resetting and clearing a side,
// a read with no cell, a block choice from the plain form, and the plain form's reversal.
#include "components/leitura/unit_input_controller.h"
#include "estorno_brask_model.h"
#include "support/modelo_de_teste.h"
#include "support/posicoes_buffer.h"
#include "support/programa_de_testes.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const char *const posicoesPath = "/recebimentoread/api/Dromik/GetPosicaoBuffer";
const char *const estornarPath = "/recebimentocrud/api/DromikRecebimento/ColetarUnitEstornoEmBuffer";
const char *const lotesPath = "/cadastroread/api/Lote/LoteGetByBlocoQuadraBufferin";
const char *const liberarPath = "/recebimentocrud/api/RecebimentoAutomatico/LiberaBuffer";
const char *const resetarPath = "/recebimentocrud/api/RecebimentoAutomatico/ResetaBuffer";
const char *const limparPath = "/recebimentocrud/api/RecebimentoAutomatico/LimpaBuffer";

} // namespace

class TestEstornoBraskModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<EstornoBraskModel> m_model;

    void escolher(const QStringList &descricoes, qint64 tiers, const QString &lado, const char *finalizado = "")
    {
        escolherNoBuffer(*m_amb, *m_model, descricoes, tiers, lado, finalizado);
    }

    // The grid as "P1.1 P2.1 | P1.2 P2.2", row 0 first.
    [[nodiscard]] QString desenho() const
    {
        QStringList linhas;
        for (int r = 0; r < m_model->grade()->numeroLinhas(); ++r) {
            QStringList nomes;
            for (int p = 0; p < m_model->grade()->numeroPosicoes(); ++p)
                nomes << m_model->grade()->nomeNaCelula(r, p) + u'.' + QString::number(r + 1);
            linhas << nomes.join(u' ');
        }
        return linhas.join(u" | "_s);
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Ana Souza"_s, u"ana"_s);
        m_model = std::make_unique<EstornoBraskModel>(m_amb->servicos());
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // Rows by tier in order of first appearance; side B reverses the list and the rows; the tiers choice
    // keeps the tiers up to it.
    void theGridOfASide_data()
    {
        QTest::addColumn<QStringList>("descricoes");
        QTest::addColumn<int>("tiers");
        QTest::addColumn<QString>("lado");
        QTest::addColumn<QString>("grade");

        QTest::newRow("side A") << quadraPequena << 2 << u"A"_s << u"P1.1 P2.1 | P1.2 P2.2"_s;
        QTest::newRow("side B") << quadraPequena << 2 << u"B"_s << u"P2.1 P1.1 | P2.2 P1.2"_s;
        QTest::newRow("tiers 2 of 4") << QStringList{u"P1/1/A"_s, u"P1/2/A"_s, u"P1/3/A"_s, u"P1/4/A"_s} << 2 << u"A"_s
                                      << u"P1.1 | P1.2"_s;
        QTest::newRow("tiers 1") << quadraPequena << 1 << u"B"_s << u"P2.1 P1.1"_s;
    }

    void theGridOfASide()
    {
        QFETCH(QStringList, descricoes);
        QFETCH(int, tiers);
        QFETCH(QString, lado);
        QFETCH(QString, grade);
        escolher(descricoes, tiers, lado);
        QCOMPARE(desenho(), grade);
        // Every row holds the tier it stands for.
        for (int r = 0; r < m_model->grade()->numeroLinhas(); ++r)
            QVERIFY(m_model->grade()->nomeNaCelula(r, 0).startsWith(u'P'));
    }

    void sectionsAscendingTiersAndSidesAsTheyCome()
    {
        m_amb->servidor.setReply(
            "GET", posicoesPath,
            jsonReply(posicoesBufferJson({u"P1/2/B@3"_s, u"P1/1/A@1"_s, u"P2/3/B@2"_s, u"P2/1/A@3"_s})));
        aguardar(m_model->setSelectedBloco(blocoDaPonte(4)));
        QCOMPARE(m_model->listaQuadras(), (QList<qint64>{1, 2, 3}));
        QCOMPARE(m_model->listaTiers(), (QList<qint64>{2, 1, 3}));
        QCOMPARE(m_model->listaLados(), (QStringList{u"B"_s, u"A"_s}));
        QCOMPARE(m_model->formulario(), EstornoBraskModel::Formulario::Buffer);
    }

    // Side B lists the positions the other way round: the carousel moves to the same physical position.
    void aSideChangeMovesTheCarouselToTheMirror()
    {
        QStringList cinco;
        for (const QString &lado : {u"A"_s, u"B"_s}) {
            for (int p = 1; p <= 5; ++p)
                cinco << u"P%1/1/%2"_s.arg(p).arg(lado);
        }
        escolher(cinco, 1, u"A"_s);
        m_model->grade()->carrosselParou(0);
        QSignalSpy carrossel(m_model.get(), &EstornoBraskModel::carrosselPara);
        m_model->setSelectedLado(u"B"_s);
        QCOMPARE(carrossel.size(), 1);
        QCOMPARE(carrossel.first().first().toInt(), 4);
        QCOMPARE(m_model->grade()->nomeNaCelula(0, 4), u"P1"_s);
        // No choice resets the cursor.
        QCOMPARE(m_model->grade()->selectedPos(), 0);
    }

    // An accepted read fills the cell under the cursor and moves it: up the position, then the bottom of the
    // next one with the carousel, at the last position its bottom again.
    void aReadFillsTheCellAndMovesTheCursor_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("novaLinha");
        QTest::addColumn<int>("novaPosicao");
        QTest::addColumn<int>("carrossel"); // -1: not moved

        QTest::newRow("middle row") << 1 << 0 << u"P1"_s << 2 << 0 << -1;
        QTest::newRow("last row") << 2 << 0 << u"P1"_s << 0 << 1 << 1;
        QTest::newRow("last row, last column") << 2 << 1 << u"P2"_s << 0 << 1 << -1;
    }

    void aReadFillsTheCellAndMovesTheCursor()
    {
        QFETCH(int, linha);
        QFETCH(int, posicao);
        QFETCH(QString, nome);
        QFETCH(int, novaLinha);
        QFETCH(int, novaPosicao);
        QFETCH(int, carrossel);
        m_amb->servidor.setReply("PUT", estornarPath, textReply("OK"));
        escolher({u"P1/1/A"_s, u"P1/2/A"_s, u"P1/3/A"_s, u"P2/1/A"_s, u"P2/2/A"_s, u"P2/3/A"_s}, 3, u"A"_s);
        m_model->grade()->setSelectedTier(linha);
        m_model->grade()->carrosselParou(posicao);
        QSignalSpy carrosselPara(m_model.get(), &EstornoBraskModel::carrosselPara);
        QSignalSpy foco(m_model.get(), &EstornoBraskModel::focoNaUnit);

        aguardar(m_model->onEnterUnitBuffer(u"U1"_s));
        QCOMPARE(m_model->grade()->codigoNaCelula(linha, posicao), u"U1"_s);
        QCOMPARE(m_model->grade()->selectedTier(), novaLinha);
        QCOMPARE(m_model->grade()->selectedPos(), novaPosicao);
        QCOMPARE(carrosselPara.size(), carrossel < 0 ? 0 : 1);
        if (carrossel >= 0)
            QCOMPARE(carrosselPara.first().first().toInt(), carrossel);
        QCOMPARE(foco.size(), 1);
        QVERIFY(!m_model->processando());
        const auto enviados = m_amb->pedidos(estornarPath);
        QCOMPARE(enviados.size(), size_t(1));
        QCOMPARE(
            enviados.front().body,
            uR"({"idblocorecebimento":4,"idloterecebimento":0,"codigobarraunit":"U1","observacao":"","usuario":"Ana Souza","nomeposicao":"%1"})"_s
                .arg(nome)
                .toStdString());
    }

    void aRefusedReadLeavesCellAndCursor()
    {
        m_amb->servidor.setReply("PUT", estornarPath, textReply("Unit não encontrada", 400));
        escolher(quadraPequena, 2, u"A"_s);
        aguardar(m_model->onEnterUnitBuffer(u"U9"_s));
        QCOMPARE(m_model->grade()->codigoNaCelula(0, 0), QString());
        QCOMPARE(m_model->grade()->selectedTier(), 0);
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.first().titulo, u"Falha ao Coletar"_s);
        QCOMPARE(m_amb->ui.dialogos.first().texto, u"Unit não encontrada"_s);
        QVERIFY(!m_model->processando());
    }

    // No side yet, or a cursor beyond a smaller grid: nothing is sent, the clerk is told in a red toast.
    void aReadWithoutACellSendsNothing_data()
    {
        QTest::addColumn<QString>("lado");
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("posicao");
        QTest::newRow("no side") << QString() << 0 << 0;
        QTest::newRow("cursor above the grid") << u"A"_s << 2 << 0;
        QTest::newRow("cursor beyond the last position") << u"A"_s << 0 << 5;
    }

    void aReadWithoutACellSendsNothing()
    {
        QFETCH(QString, lado);
        QFETCH(int, linha);
        QFETCH(int, posicao);
        m_amb->servidor.setReply("PUT", estornarPath, textReply("OK"));
        escolher(quadraPequena, 2, lado);
        if (lado.isEmpty())
            m_model->setSelectedLado(std::nullopt);
        m_model->grade()->setSelectedTier(linha);
        m_model->grade()->carrosselParou(posicao);
        aguardar(m_model->onEnterUnitBuffer(u"U1"_s));
        QVERIFY(m_amb->pedidos(estornarPath).empty());
        QCOMPARE(m_amb->ui.toastsPorCor().size(), 1);
        QVERIFY(m_amb->ui.toastsPorCor().first().startsWith(u"vermelho"_s));
        QVERIFY(!m_model->processando());
    }

    // The check: 2 finalized, 1 equal non-zero counts, else 0; the button green only with a section and 1.
    void finalizeCheckAndButton_data()
    {
        QTest::addColumn<QStringList>("descricoes");
        QTest::addColumn<QByteArray>("finalizado");
        QTest::addColumn<bool>("comQuadra");
        QTest::addColumn<int>("verificacao");
        QTest::addColumn<int>("botao");

        const QStringList a3b3{u"P1/1/A=U1"_s, u"P1/2/A=U2"_s, u"P2/1/A=U3"_s,
                               u"P1/1/B=U4"_s, u"P1/2/B=U5"_s, u"P2/1/B=U6"_s};
        const QStringList a3b2{u"P1/1/A=U1"_s, u"P1/2/A=U2"_s, u"P2/1/A=U3"_s, u"P1/1/B=U4"_s, u"P1/2/B=U5"_s};
        QTest::newRow("A3 B3") << a3b3 << QByteArray() << true << 1 << 1;
        QTest::newRow("A3 B2") << a3b2 << QByteArray() << true << 0 << 0;
        QTest::newRow("A0 B0") << quadraPequena << QByteArray() << true << 0 << 0;
        QTest::newRow("finalized") << a3b2 << QByteArray("FINALIZADO") << true << 2 << 2;
        // Without a section nothing is counted; none counts as a section other than 0 for the colour.
        QTest::newRow("A3 B3, no section") << a3b3 << QByteArray() << false << 0 << 0;
        QTest::newRow("finalized, no section") << a3b3 << QByteArray("FINALIZADO") << false << 2 << 2;
    }

    void finalizeCheckAndButton()
    {
        QFETCH(QStringList, descricoes);
        QFETCH(QByteArray, finalizado);
        QFETCH(bool, comQuadra);
        QFETCH(int, verificacao);
        QFETCH(int, botao);
        escolher(descricoes, 2, u"A"_s, finalizado.constData());
        if (!comQuadra)
            aguardar(m_model->escolherQuadra(std::nullopt));
        QCOMPARE(m_model->finalizacao()->verificarBufferFinalizar(), verificacao);
        QCOMPARE(m_model->finalizacao()->botaoFinalizar(), botao);
        // Only green finalizes (the section's lots, none here, are in first); every other colour asks to reset.
        m_amb->servidor.setReply("GET", lotesPath, jsonReply("[]"));
        m_model->finalizacao()->pressionarFinalizar();
        if (botao == 1)
            QTRY_COMPARE(m_amb->ui.propriedadesDialogo.size(), 1);
        else
            QTRY_COMPARE(m_amb->ui.dialogos.size(), 1);
        if (botao != 1)
            QCOMPARE(m_amb->ui.dialogos.first().titulo, u"Resetar Buffer"_s);
    }

    // The optional lot: none picked sends 0; the reply decides between finalized and the failure dialog;
    // a dismissed dialog sends nothing.
    void finalizing_data()
    {
        QTest::addColumn<QVariant>("escolha");
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<QString>("idLote"); // "" when nothing is sent
        QTest::addColumn<bool>("finalizado");

        QTest::newRow("no lot") << QVariant(-1) << QByteArray("Buffer liberado") << u"0"_s << true;
        QTest::newRow("second lot") << QVariant(1) << QByteArray("Buffer liberado") << u"62"_s << true;
        QTest::newRow("refused") << QVariant(0) << QByteArray("Lados diferentes") << u"61"_s << false;
        QTest::newRow("dismissed") << QVariant() << QByteArray("Buffer liberado") << QString() << false;
    }

    void finalizing()
    {
        QFETCH(QVariant, escolha);
        QFETCH(QByteArray, resposta);
        QFETCH(QString, idLote);
        QFETCH(bool, finalizado);
        m_amb->servidor.setReply("GET", lotesPath,
                                 jsonReply(R"([{"id":61,"descricao":"Lote 61"},{"id":62,"descricao":"Lote 62"}])"));
        m_amb->servidor.setReply("PUT", liberarPath, textReply(resposta.constData()));
        escolher({u"P1/1/A=U1"_s, u"P1/1/B=U2"_s}, 1, u"A"_s);
        m_amb->ui.valoresDialogo.push_back(escolha);
        aguardar(m_model->finalizacao()->finalizarBuffer());
        QCOMPARE(m_model->finalizacao()->lotesFinalizar(), (QStringList{u"Lote 61"_s, u"Lote 62"_s}));
        QCOMPARE(m_amb->ui.propriedadesDialogo.first().value(u"title"_s).toString(), u"Finalizar Buffer"_s);
        const auto enviados = m_amb->pedidos(liberarPath);
        QCOMPARE(enviados.size(), size_t(idLote.isEmpty() ? 0 : 1));
        if (!idLote.isEmpty())
            QCOMPARE(QString::fromStdString(enviados.front().query()),
                     u"idBloco=4&sequenciaQuadra=1&usuario=ana&idLote="_s + idLote);
        QCOMPARE(m_model->finalizacao()->bufferFinalizado(), finalizado);
        QCOMPARE(m_model->finalizacao()->verificarBufferFinalizar(), finalizado ? 2 : 1);
        if (finalizado)
            QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"verde 3000: Buffer liberado"_s});
        else if (!idLote.isEmpty())
            QCOMPARE(m_amb->ui.dialogos.last().titulo, u"Falha ao Finalizar Buffer"_s);
    }

    // "Sim" resets; only "OK" clears the finalized state, and no message shows either way.
    void resetting_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("finalizado");
        QTest::newRow("OK") << QByteArray("Resetado") << 200 << false; // status 200 reads as "OK"
        QTest::newRow("other reply") << QByteArray("Erro") << 202 << true;
    }

    void resetting()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(int, status);
        QFETCH(bool, finalizado);
        m_amb->servidor.setReply("PUT", resetarPath, textReply(resposta.constData(), status));
        escolher({u"P1/1/A=U1"_s}, 1, u"A"_s, "FINALIZADO");
        m_amb->ui.respostas.push_back(true);
        aguardar(m_model->finalizacao()->resetarBuffer());
        QTRY_COMPARE(m_amb->pedidos(resetarPath).size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_amb->pedidos(resetarPath).front().query()),
                 u"idBloco=4&sequenciaQuadra=1&usuario=ana"_s);
        QTRY_COMPARE(m_model->finalizacao()->bufferFinalizado(), finalizado);
        QCOMPARE(m_amb->ui.dialogos.size(), 1); // the question only
        QVERIFY(m_amb->ui.toasts.isEmpty());
    }

    // "buffer limpado" empties the cells on show; positions the tiers choice left out keep their codes.
    void clearingASideSparesFilteredOutPositions()
    {
        m_amb->servidor.setReply("PUT", limparPath, textReply("buffer limpado"));
        escolher({u"P1/1/A=U1"_s, u"P1/2/A=U2"_s, u"P1/3/A=U3"_s, u"P1/1/B=U4"_s}, 2, u"A"_s);
        m_amb->ui.respostas.push_back(true);
        aguardar(m_model->finalizacao()->dropdownLimparBuffer());
        QCOMPARE(m_amb->ui.dialogos.first().texto, u"Lado: A"_s);
        QTRY_COMPARE(m_amb->pedidos(limparPath).size(), size_t(1));
        QTRY_COMPARE(m_model->grade()->codigoNaCelula(1, 0), QString());
        QCOMPARE(m_model->grade()->codigoNaCelula(0, 0), QString());
        QCOMPARE(m_model->grade()->quantidadeLadoA(), 1); // tier 3
        QCOMPARE(m_model->grade()->quantidadeLadoB(), 1);
        QCOMPARE(m_amb->pedidos(limparPath).front().body,
                 std::string(R"({"idBloco":4,"sequenciaQuadra":1,"lados":["A"],"usuario":"ana"})"));
    }

    // A bridge-crane block chosen while the plain form shows leaves nothing of the former block's buffer.
    void aBlockChoiceFromThePlainFormResetsTheBuffer()
    {
        escolher({u"P1/1/A=U1"_s, u"P1/1/B=U2"_s}, 1, u"A"_s);
        aguardar(m_model->setSelectedBloco(blocoDaPonte(7, 0)));
        QCOMPARE(m_model->formulario(), EstornoBraskModel::Formulario::Simples);
        m_amb->servidor.setReply("GET", posicoesPath, jsonReply(posicoesBufferJson({u"Q1/1/A@5"_s})));
        aguardar(m_model->setSelectedBloco(blocoDaPonte(8)));
        QCOMPARE(m_model->formulario(), EstornoBraskModel::Formulario::Buffer);
        QVERIFY(!m_model->selectedQuadra() && !m_model->selectedTiers() && !m_model->selectedLado());
        QCOMPARE(m_model->grade()->numeroLinhas(), 0);
        QCOMPARE(m_model->grade()->quantidadeLadoA(), 0);
        QCOMPARE(m_model->listaQuadras(), QList<qint64>{5});
        aguardar(m_model->onEnterUnitBuffer(u"U3"_s));
        QVERIFY(m_amb->pedidos(estornarPath).empty());
    }

    // The plain form: the trimmed code with the lot, the user's name and no position; the reply decides the
    // toast, and the fields keep their text.
    void thePlainFormsReversal_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QStringList>("sons");
        QTest::newRow("OK") << QByteArray("OK") << QStringList{u"verde 4000: Unit movimentada com sucesso!"_s}
                            << QStringList();
        QTest::newRow("refused") << QByteArray("Lote cheio") << QStringList{u"vermelho 3000: Lote cheio"_s}
                                 << QStringList{UiPort::somAlerta};
    }

    void thePlainFormsReversal()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(QStringList, toasts);
        QFETCH(QStringList, sons);
        m_amb->servidor.setReply("PUT", estornarPath, textReply(resposta.constData(), resposta == "OK" ? 200 : 400));
        aguardar(m_model->setSelectedBloco(blocoDaPonte(7, 0)));
        QVERIFY(m_amb->pedidos(posicoesPath).empty());
        QVERIFY(!m_model->unitHabilitada());
        Lote lote;
        lote.id = 70;
        m_model->setLote(lote);
        QVERIFY(m_model->unitHabilitada());
        m_model->unitSimplesController()->editar(u" sbx01 "_s);
        m_model->setObservacao(u"avaria"_s);
        aguardar(m_model->setEstorno());
        const auto enviados = m_amb->pedidos(estornarPath);
        QCOMPARE(enviados.size(), size_t(1));
        QCOMPARE(
            enviados.front().body,
            std::string(
                R"({"idblocorecebimento":7,"idloterecebimento":70,"codigobarraunit":"SBX01","observacao":"avaria","usuario":"Ana Souza","nomeposicao":""})"));
        QCOMPARE(m_amb->ui.toastsPorCor(), toasts);
        QCOMPARE(m_amb->ui.sons, sons);
        QCOMPARE(m_model->unitSimplesController()->text(), u" SBX01 "_s);
    }

    // The plain confirm does nothing while a buffer choice or read runs.
    void thePlainConfirmWaitsForTheBuffer()
    {
        m_amb->servidor.setReply("PUT", estornarPath, textReply("OK"));
        m_amb->servidor.setReply("GET", posicoesPath, jsonReply(posicoesBufferJson(quadraPequena), 200, 150ms));
        auto escolha = m_model->setSelectedBloco(blocoDaPonte(4));
        QVERIFY(m_model->processando());
        m_model->confirmar();
        aguardar(std::move(escolha));
        nadaAconteceEm(50ms); // a confirm kept for the buffer's end, and sent then, reaches the back end in this time
        QVERIFY(m_amb->pedidos(estornarPath).empty());
        m_model->confirmar();
        QTRY_COMPARE(m_amb->pedidos(estornarPath).size(), size_t(1));
    }

    // A second CONFIRMAR before the answer sends nothing more; after it, the next one goes.
    void thePlainConfirmSendsOnceUntilTheAnswer()
    {
        m_amb->servidor.setReply("PUT", estornarPath, textReply("OK", 200, 150ms));
        aguardar(m_model->setSelectedBloco(blocoDaPonte(7, 0)));
        Lote lote;
        lote.id = 70;
        m_model->setLote(lote);
        m_model->unitSimplesController()->editar(u"SBX01"_s);
        m_model->confirmar();
        QVERIFY(m_model->processando());
        m_model->confirmar();
        QTRY_VERIFY(!m_model->processando());
        QCOMPARE(m_amb->pedidos(estornarPath).size(), size_t(1));
        m_model->confirmar();
        QTRY_COMPARE(m_amb->pedidos(estornarPath).size(), size_t(2));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEstornoBraskModel)
#include "tst_estorno_brask_model.moc"
