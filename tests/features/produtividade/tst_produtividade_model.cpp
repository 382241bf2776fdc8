// The productivity panel's model against the fake back end with the recording UI port, a fixed clock and a
// timer fired by hand: the trips and cranes offered, the figures and the texts they make, the balance and the
// rule that lets a move be registered, the minute refresh and its late answers, and the move itself.
#include "components/controles/dropdown_busca.h"
#include "components/controles/itens_dropdown.h"
#include "produtividade_model.h"
#include "support/escolha_de_teste.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "support/temporizador_manual.h"
#include "theme/app_theme.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

const char *const viagens = "/recebimentoread/api/Viagem/ViagemGetNaoPossuiDataFinalSemNF";
const char *const porticos = "/recebimentoread/api/Equipamento/EquipamentoGetPorticosByIdViagem";
const char *const figuras = "/relatorios/api/Relatorio/getProdutividadeVagaoInfoFixasByIDViagem";
const char *const descarga = "/recebimentocrud/api/Descarga";

// The model's timer, lent by the test so that it outlives the model: closing the panel must leave it stopped.
class TemporizadorEmprestado final : public Temporizador
{
public:
    explicit TemporizadorEmprestado(TemporizadorManual &manual)
        : m_manual(manual)
    { }
    void iniciar(std::chrono::milliseconds periodo, Tique tique) override
    {
        m_manual.iniciar(periodo, std::move(tique));
    }
    void parar() override { m_manual.parar(); }
    [[nodiscard]] bool ativo() const override { return m_manual.ativo(); }

private:
    TemporizadorManual &m_manual;
};

Json viagemJson(qint64 id, qint64 idmodal = 1, Json meta = 4, qint64 idmeta = 3, const char *chegada = "")
{
    return Json{{"id", id},          {"dtprevchegada", chegada},
                {"qtdvagoes", 10},   {"numviagem", "TREM-" + std::to_string(id)},
                {"idmeta", idmeta},  {"meta", meta},
                {"idmodal", idmodal}};
}

Viagem viagem(qint64 id)
{
    Viagem v;
    v.id = id;
    v.numviagem = u"TREM-%1"_s.arg(id);
    v.idmodal = 1;
    return v;
}

Equipamento portico(qint64 id, const QString &descricao, const QString &ultimo = {})
{
    return Equipamento{.id = id, .descricao = descricao, .dtultimoportico = ultimo};
}

Json porticoJson(const Equipamento &e)
{
    return Json{
        {"id", e.id}, {"descricao", e.descricao.toStdString()}, {"dtultimoportico", e.dtultimoportico.toStdString()}};
}

// A trip's figures: the balance comes from the three counts, the frame from the two rates.
Json figurasJson(qint64 qtdvagoes, qint64 pegas, qint64 realizados, Json vagoeshora = 4.5, Json meta = 4)
{
    return Json{{"id", 1},
                {"meta", meta},
                {"qtdvagoes", qtdvagoes},
                {"descarregados", 4},
                {"chegada", "04/03 06:42"},
                {"posicionamento", "04/03 06:58"},
                {"inicio", "04/03 07:05"},
                {"termino", "04/03 09:00"},
                {"vagoeshora", vagoeshora},
                {"metatermino", "04/03 09:35"},
                {"previatermino", "04/03 09:25"},
                {"tempoutilizado", "00:53"},
                {"temporestante", "01:20"},
                {"metaajustada", "4.2"},
                {"movh", 13.5},
                {"saldomovimentos", 999},
                {"pegas", pegas},
                {"pegaS_REALIZADOS", realizados}};
}

} // namespace

class TestProdutividadeModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<TemporizadorManual> m_timer;
    std::unique_ptr<ProdutividadeModel> m_model;

    void responder(const char *caminho, const Json &corpo)
    {
        m_amb->servidor.setReply("GET", caminho, jsonReply(corpo.dump()));
    }

    [[nodiscard]] size_t pedidos(const char *caminho) const { return m_amb->pedidos(caminho).size(); }

    // A trip chosen and its figures shown.
    void escolherViagem(qint64 id, const Json &corpo)
    {
        responder(figuras, corpo);
        aguardar(m_model->changeViagem(viagem(id)));
    }

    // A trip and a crane chosen, the figures shown: the move may be registered when the balance is left.
    void prontoParaRegistrar(const Equipamento &equipamento, qint64 realizados = 12)
    {
        escolherViagem(701, figurasJson(10, 3, realizados));
        m_model->registro()->setEquipamentoPortico(equipamento);
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Ana Souza"_s, u"ana.souza"_s);
        m_timer = std::make_unique<TemporizadorManual>();
        m_model = std::make_unique<ProdutividadeModel>(m_amb->servicos(),
                                                       std::make_unique<TemporizadorEmprestado>(*m_timer));
        m_model->registro()->setAgora([] { return *IsoDateTime::parse(u"2024-05-01T13:45:12.123456"); });
    }

    void cleanup()
    {
        m_model.reset();
        m_timer.reset();
        m_amb.reset();
    }

    // Train trips with a goal, the latest first; any other mode, or a goal or goal id of 0, never listed.
    void theTripListKeepsTrainTripsWithAGoal_data()
    {
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QList<qint64>>("modais");
        QTest::addColumn<QList<qint64>>("metas");
        QTest::addColumn<QList<qint64>>("idmetas");
        QTest::addColumn<QStringList>("listadas");

        QTest::newRow("highest id first")
            << QList<qint64>{7, 12, 9} << QList<qint64>{1, 1, 1} << QList<qint64>{4, 4, 4} << QList<qint64>{3, 3, 3}
            << QStringList{u"TREM-12"_s, u"TREM-9"_s, u"TREM-7"_s};
        QTest::newRow("road, no goal, no goal id")
            << QList<qint64>{7, 8, 9, 10} << QList<qint64>{1, 2, 1, 1} << QList<qint64>{4, 4, 0, 4}
            << QList<qint64>{3, 3, 3, 0} << QStringList{u"TREM-7"_s};
    }

    void theTripListKeepsTrainTripsWithAGoal()
    {
        QFETCH(QList<qint64>, ids);
        QFETCH(QList<qint64>, modais);
        QFETCH(QList<qint64>, metas);
        QFETCH(QList<qint64>, idmetas);
        QFETCH(QStringList, listadas);
        Json lista = Json::array();
        for (qsizetype i = 0; i < ids.size(); ++i)
            lista.push_back(viagemJson(ids[i], modais[i], metas[i], idmetas[i]));
        responder(viagens, lista);

        m_model->viagemDropdown()->abrir();
        QTRY_VERIFY(!m_model->viagemDropdown()->carregando());
        QCOMPARE(titulos(m_model->viagemDropdown()), listadas);
    }

    // A trip without an expected arrival reads as the first day of year one, listed and chosen alike; a real
    // goal counts as a goal.
    void aTripWithoutArrivalShowsYearOne()
    {
        responder(viagens, Json::array({viagemJson(5, 1, 4.5, 3, ""), viagemJson(4, 1, 4, 3, "2026-03-04T06:30:00")}));
        responder(figuras, figurasJson(10, 3, 12));
        m_model->viagemDropdown()->abrir();
        QTRY_VERIFY(!m_model->viagemDropdown()->carregando());
        QCOMPARE(m_model->viagemDropdown()->itens()->entrada(0)->subtitulo, u"01/01/0001 - 00:00"_s);
        QCOMPARE(m_model->viagemDropdown()->itens()->entrada(1)->subtitulo, u"04/03/2026 - 06:30"_s);

        m_model->viagemDropdown()->escolherIndice(0);
        QTRY_COMPARE(m_model->textoMeta(), u"4"_s);
        QCOMPARE(m_model->viagem().id, qint64(5));
        QCOMPARE(m_model->viagemDropdown()->subtituloEscolhido(), u"01/01/0001 - 00:00"_s);
    }

    // Without a trip nothing is asked; with one, every crane but the chosen one whose description holds the
    // search in capitals.
    void theCraneListLeavesTheChosenOneOut()
    {
        QVERIFY(!m_model->temViagem());
        m_model->registro()->equipamentoDropdown()->abrir();
        QTRY_VERIFY(!m_model->registro()->equipamentoDropdown()->carregando());
        QCOMPARE(pedidos(porticos), size_t(0));

        responder(
            porticos,
            Json::array({porticoJson(portico(51, u"PORTICO GR-01"_s)), porticoJson(portico(52, u"PORTICO GR-02"_s)),
                         porticoJson(portico(53, u"PORTICO PM-03"_s))}));
        escolherViagem(701, figurasJson(10, 3, 12));
        QVERIFY(m_model->temViagem());
        m_model->registro()->equipamentoDropdown()->abrir();
        QTRY_VERIFY(!m_model->registro()->equipamentoDropdown()->carregando());
        QCOMPARE(titulos(m_model->registro()->equipamentoDropdown()),
                 (QStringList{u"PORTICO GR-01"_s, u"PORTICO GR-02"_s, u"PORTICO PM-03"_s}));
        QCOMPARE(QString::fromStdString(m_amb->pedidos(porticos).back().query()), u"idViagem=701"_s);

        m_model->registro()->equipamentoDropdown()->escolherIndice(0);
        QCOMPARE(m_model->registro()->equipamentoPortico().id, qint64(51));
        m_model->registro()->equipamentoDropdown()->abrir();
        m_model->registro()->equipamentoDropdown()->setBusca(u"gr"_s);
        QTRY_COMPARE(titulos(m_model->registro()->equipamentoDropdown()), QStringList{u"PORTICO GR-02"_s});

        // Another trip keeps the crane.
        escolherViagem(702, figurasJson(10, 3, 12));
        QCOMPARE(m_model->registro()->equipamentoPortico().id, qint64(51));
    }

    // The balance is computed (the server's own ignored) and rule R follows it; the frame of "VG/H" follows
    // the rate against the goal.
    void theBalanceAndTheFrameFollowTheFigures_data()
    {
        QTest::addColumn<qint64>("realizados");
        QTest::addColumn<double>("vagoeshora");
        QTest::addColumn<double>("meta");
        QTest::addColumn<QString>("saldo");
        QTest::addColumn<bool>("pode");
        QTest::addColumn<ProdutividadeModel::SituacaoMeta>("situacao");

        QTest::newRow("all moves made") << qint64(30) << 4.5 << 4.0 << u"0"_s << false
                                        << ProdutividadeModel::SituacaoMeta::Atingida;
        QTest::newRow("one left") << qint64(29) << 4.5 << 4.0 << u"1"_s << true
                                  << ProdutividadeModel::SituacaoMeta::Atingida;
        QTest::newRow("below the goal") << qint64(12) << 3.9 << 4.0 << u"18"_s << true
                                        << ProdutividadeModel::SituacaoMeta::Abaixo;
        QTest::newRow("on the goal") << qint64(12) << 4.0 << 4.0 << u"18"_s << true
                                     << ProdutividadeModel::SituacaoMeta::Atingida;
    }

    void theBalanceAndTheFrameFollowTheFigures()
    {
        QFETCH(qint64, realizados);
        QFETCH(double, vagoeshora);
        QFETCH(double, meta);
        QFETCH(QString, saldo);
        QFETCH(bool, pode);
        QFETCH(ProdutividadeModel::SituacaoMeta, situacao);

        QCOMPARE(m_model->situacaoMeta(), ProdutividadeModel::SituacaoMeta::SemDados);
        QVERIFY(!m_model->registro()->podeRegistrar());
        escolherViagem(701, figurasJson(10, 3, realizados, vagoeshora, meta));
        QVERIFY(!m_model->registro()->podeRegistrar()); // no crane yet
        m_model->registro()->setEquipamentoPortico(portico(51, u"PORTICO GR-01"_s));
        QCOMPARE(m_model->saldoMovimentos(), saldo);
        QCOMPARE(m_model->registro()->podeRegistrar(), pode);
        QCOMPARE(m_model->situacaoMeta(), situacao);

        // A tap without rule R sends nothing.
        m_model->registro()->registrar();
        QVERIFY(m_model->registro()->processando() == pode);
        QTRY_VERIFY(!m_model->registro()->processando());
        QCOMPARE(pedidos(descarga), size_t(pode ? 1 : 0));
    }

    // Numbers keep the kind the server sent; texts are shown as they came.
    void theFifteenFieldsAfterATripChoice()
    {
        escolherViagem(701, figurasJson(10, 3, 12, 2.3333333333333335, 12.0));
        ProdutividadeModel::Campos esperados{.vagoesHora = u"2.3333333333333335"_s,
                                             .quantidadeVagoes = u"10"_s,
                                             .vagoesDescarregados = u"4"_s,
                                             .meta = u"12.0"_s,
                                             .metaAjustada = u"4.2"_s,
                                             .movimentosHora = u"13.5"_s,
                                             .saldoMovimentos = u"18"_s,
                                             .metaTermino = u"04/03 09:35"_s,
                                             .previsaoTermino = u"04/03 09:25"_s,
                                             .tempoUtilizado = u"00:53"_s,
                                             .tempoRestante = u"01:20"_s,
                                             .chegada = u"04/03 06:42"_s,
                                             .posicionamento = u"04/03 06:58"_s,
                                             .inicio = u"04/03 07:05"_s,
                                             .fim = u"04/03 09:00"_s};
        QCOMPARE(m_model->campos(), esperados);
        QCOMPARE(m_amb->ui.eventos, (QStringList{u"carregando"_s, u"carregado"_s}));
        QCOMPARE(ProdutividadeModel::textoDoNumero(JsonNumber(qint64(12))), u"12"_s);
    }

    // A failed request shows nothing; an unreadable answer the alert and the message. Either way the new trip
    // starts blank, none of the previous trip's texts kept.
    void aTripWhoseFiguresFailStartsBlank_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QStringList>("eventos");

        QTest::newRow("request failed") << 500 << u"erro"_s
                                        << QStringList{u"carregando"_s, u"carregado"_s, u"som lib/assets/alert4.mp3"_s,
                                                       u"mensagem Erro: Falha ao carregar os dados"_s};
        // The service's "none" for a trip without figures: blank, and nothing to tell.
        QTest::newRow("no figures yet") << 404 << u"erro"_s << QStringList{u"carregando"_s, u"carregado"_s};
        QTest::newRow("unreadable") << 200 << u"[1, 2]"_s
                                    << QStringList{u"carregando"_s, u"carregado"_s, u"som lib/assets/alert4.mp3"_s,
                                                   u"mensagem Erro: Falha ao carregar os dados"_s};
    }

    void aTripWhoseFiguresFailStartsBlank()
    {
        QFETCH(int, status);
        QFETCH(QString, corpo);
        QFETCH(QStringList, eventos);
        escolherViagem(701, figurasJson(10, 3, 12));
        m_amb->ui.eventos.clear();

        m_amb->servidor.setReply("GET", figuras, jsonReply(corpo.toStdString(), status));
        aguardar(m_model->changeViagem(viagem(702)));
        QCOMPARE(m_model->viagem().id, qint64(702));
        QCOMPARE(m_model->campos(), ProdutividadeModel::Campos{});
        QCOMPARE(m_model->situacaoMeta(), ProdutividadeModel::SituacaoMeta::SemDados);
        QCOMPARE(m_amb->ui.eventos, eventos);
        QCOMPARE(m_amb->ui.carregandoAbertos, 0);
    }

    // The refresh sets the Refresh column only; its next one counts from its end, not from its start; a
    // figures answer for a trip the clerk has left is dropped; after closing, no more refreshes.
    void theMinuteRefresh()
    {
        QVERIFY(m_timer->ativo());
        QCOMPARE(m_timer->periodo, std::chrono::milliseconds(60000));
        m_timer->disparar(); // no trip: nothing asked, the next minute armed
        QTRY_VERIFY(m_timer->ativo());
        QCOMPARE(pedidos(figuras), size_t(0));

        escolherViagem(701, figurasJson(10, 3, 12));
        Json depois = figurasJson(11, 3, 13, 5.0, 4);
        depois["chegada"] = "outra";
        depois["movh"] = 14;
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", figuras, fake::heldUntilReleased(jsonReply(depois.dump()), segura));
        m_timer->disparar();
        QTRY_COMPARE(pedidos(figuras), size_t(2));
        // While it runs (20 s, say), no minute counts: the next comes 60 s after its end.
        QVERIFY(!m_timer->ativo());
        segura->release();
        QTRY_VERIFY(m_timer->ativo());
        QCOMPARE(m_timer->periodo, std::chrono::milliseconds(60000));
        QCOMPARE(m_model->saldoMovimentos(), u"20"_s);
        QCOMPARE(m_model->movimentosHora(), u"14"_s);
        QCOMPARE(m_model->quantidadeVagoes(), u"10"_s); // not in the refresh
        QCOMPARE(m_model->chegada(), u"04/03 06:42"_s);

        // A refresh asked under trip 701, answered after the change to 702: dropped.
        auto tardia = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", figuras, fake::heldUntilReleased(jsonReply(depois.dump()), tardia));
        m_timer->disparar();
        QTRY_COMPARE(pedidos(figuras), size_t(3));
        m_amb->servidor.setReply("GET", figuras, jsonReply(figurasJson(10, 3, 1).dump()));
        aguardar(m_model->changeViagem(viagem(702)));
        QCOMPARE(m_model->saldoMovimentos(), u"29"_s);
        tardia->release();
        QTRY_VERIFY(m_timer->ativo());
        QCOMPARE(m_model->saldoMovimentos(), u"29"_s);

        // Closed while a refresh is on its way: nothing re-arms.
        auto fechada = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", figuras, fake::heldUntilReleased(jsonReply(depois.dump()), fechada));
        m_timer->disparar();
        QTRY_COMPARE(pedidos(figuras), size_t(5));
        m_model.reset();
        fechada->release();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty()); // the refresh's answer has come and been handled
        QVERIFY(!m_timer->ativo());
    }

    // One move per tap while none is under way; the body's keys in order, the user's display name, the
    // clock read twice.
    void aDoubleTapSendsOnce()
    {
        prontoParaRegistrar(portico(51, u"PORTICO GR-01"_s, u"2026-03-04T07:58:00"_s));
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("POST", descarga, fake::heldUntilReleased(textReply("OK"), segura));
        m_model->registro()->registrar();
        QVERIFY(m_model->registro()->processando());
        m_model->registro()->registrar();
        QTRY_COMPARE(pedidos(descarga), size_t(1));
        segura->release();
        QTRY_VERIFY(!m_model->registro()->processando());
        QCOMPARE(pedidos(descarga), size_t(1));
        QCOMPARE(m_amb->pedidos(descarga).front().body,
                 std::string(R"([{"idviagem":701,"dtinicio":"2024-05-01T13:45:12.123456","usuario":"Ana Souza",)")
                     + R"("dtfim":"2024-05-01T13:45:12.123456","idequipamento":51}])");
    }

    // "OK": the green toast, a refresh, and a crane without a last move re-read with the one it now has.
    // Anything else: the alert and the server's text, or the general failure when it sent none.
    void theAnswerToAMove_data()
    {
        QTest::addColumn<QString>("ultimo"); // the crane's last move before
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("avisos");
        QTest::addColumn<size_t>("releituras"); // crane lists asked
        QTest::addColumn<QString>("depois"); // the crane's last move after

        QTest::newRow("accepted, crane re-read")
            << QString() << 200 << u"OK"_s << QStringList{u"toast verde 3000: Descarga Registrada com Sucesso"_s}
            << size_t(1) << u"2024-05-01T13:45:12"_s;
        QTest::newRow("accepted, crane with a last move")
            << u"2024-05-01T13:00:00"_s << 200 << u"OK"_s
            << QStringList{u"toast verde 3000: Descarga Registrada com Sucesso"_s} << size_t(0)
            << u"2024-05-01T13:00:00"_s;
        QTest::newRow("refused") << QString() << 400 << u"Viagem encerrada"_s
                                 << QStringList{u"som lib/assets/alert4.mp3"_s,
                                                u"mensagem Erro: apirecebimentocrud Viagem encerrada"_s}
                                 << size_t(0) << QString();
        // No word of the server's to show: never the text form of nothing, "null".
        QTest::newRow("failed without a body")
            << QString() << 500 << QString()
            << QStringList{u"som lib/assets/alert4.mp3"_s,
                           u"mensagem Erro: apirecebimentocrud Não foi possível concluir. Tente de novo."_s}
            << size_t(0) << QString();
    }

    void theAnswerToAMove()
    {
        QFETCH(QString, ultimo);
        QFETCH(int, status);
        QFETCH(QString, resposta);
        QFETCH(QStringList, avisos);
        QFETCH(size_t, releituras);
        QFETCH(QString, depois);
        prontoParaRegistrar(portico(52, u"PORTICO GR-02"_s, ultimo));
        m_amb->ui.eventos.clear();
        responder(porticos,
                  Json::array({porticoJson(portico(51, u"PORTICO GR-01"_s)),
                               porticoJson(portico(52, u"PORTICO GR-02"_s, u"2024-05-01T13:45:12"_s))}));
        responder(figuras, figurasJson(10, 3, 13));
        m_amb->servidor.setReply("POST", descarga, textReply(resposta.toStdString(), status));

        m_model->registro()->registrar();
        QTRY_VERIFY(!m_model->registro()->processando());
        const bool aceita = resposta == u"OK"_s;
        QTRY_COMPARE(pedidos(figuras), size_t(aceita ? 2 : 1));
        QTRY_COMPARE(pedidos(porticos), releituras);
        QTRY_COMPARE(m_model->saldoMovimentos(), aceita ? u"17"_s : u"18"_s);
        QTRY_COMPARE(m_model->registro()->equipamentoPortico().dtultimoportico, depois);
        QCOMPARE(m_model->registro()->equipamentoDropdown()->subtituloEscolhido(), releituras ? depois : QString());
        QStringList vistos = m_amb->ui.eventos;
        vistos.removeIf([](const QString &e) {
            return !e.startsWith(u"toast"_s) && !e.startsWith(u"som"_s) && !e.startsWith(u"mensagem"_s);
        });
        for (QString &e : vistos)
            e.replace(AppTheme::successColor().name(), u"verde 3000"_s);
        QCOMPARE(vistos, avisos);
    }

    // The cranes read again after a move belong to its trip: with another trip chosen meanwhile, their answer
    // does not rewrite the crane shown (its last move).
    void theCranesOfALeftTripChangeNothing()
    {
        prontoParaRegistrar(portico(52, u"PORTICO GR-02"_s));
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply(
            "GET", porticos,
            fake::heldUntilReleased(
                jsonReply(Json::array({porticoJson(portico(52, u"PORTICO GR-02"_s, u"2024-05-01T13:45:12"_s))}).dump()),
                segura));
        responder(figuras, figurasJson(10, 3, 13));
        m_amb->servidor.setReply("POST", descarga, textReply("OK"));
        m_model->registro()->registrar();
        QTRY_COMPARE(pedidos(porticos), size_t(1));
        escolherViagem(702, figurasJson(10, 3, 0));
        const QString antes = m_model->registro()->equipamentoPortico().dtultimoportico;
        segura->release();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty()); // the cranes' answer has come and been handled
        QCOMPARE(m_model->registro()->equipamentoPortico().dtultimoportico, antes);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestProdutividadeModel)
#include "tst_produtividade_model.moc"
