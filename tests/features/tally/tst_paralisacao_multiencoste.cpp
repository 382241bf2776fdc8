// The multi-berth stoppages against the fake back end with the recording UI port and a timer fired by hand:
// what a reason's open stoppage fills, the update or the new stoppage it leads to, the checks in their order,
// the self-closing success and the failures told with the write's prefix.
#include "Interfaces/motivo_paralisacao.h"
#include "paralisacao_multiencoste_tela.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "support/temporizador_manual.h"

#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const motivos = "/recebimentoread/api/MotivoParalisacao/MotivoParalisacaoGetTodosTally";
const char *const abertaDoMotivo = "/recebimentoread/api/TallyMultiencoste/ParalisacaoAbertaByViagemMotivo";
const char *const paralisacao = "/recebimentocrud/api/TallyMultiencoste/Paralisacao";
const char *const viagemPorId = "/recebimentoread/api/Viagem/613";

const std::string iniciada = R"([{"id": 613, "numviagem": "TREM-613", "dtiniciooperacao": "2026-03-06T05:50:00"}])";
const std::string abertaChuva
    = R"({"id": 41, "idviagem": 613, "idmotivoparalisacao": 5, "dtinicio": "2026-03-06T06:10:00.123456", "dtfim": null, "observacao": "Chuva forte"})";

ViagemTallyModel viagem613()
{
    ViagemTallyModel v;
    v.id = 613;
    v.numviagem = u"TREM-613"_s;
    return v;
}

MotivoParalisacaoModel motivo(qint64 id, const QString &descricao)
{
    return MotivoParalisacaoModel{id, descricao, u"TERMINAL"_s};
}

QDateTime as(int hora, int minuto = 0)
{
    return QDateTime(QDate(2026, 3, 6), QTime(hora, minuto));
}

} // namespace

class TestParalisacaoMultiencoste : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    TemporizadorManual *m_temporizador = nullptr;

    [[nodiscard]] std::unique_ptr<ParalisacaoMultiencosteTela> aberta()
    {
        auto temporizador = std::make_unique<TemporizadorManual>();
        m_temporizador = temporizador.get();
        auto tela = std::make_unique<ParalisacaoMultiencosteTela>(m_amb->servicos(), std::move(temporizador));
        tela->setViagemJson(viagem613().toJson());
        tela->abrir();
        [[maybe_unused]] const bool carregou = QTest::qWaitFor([&] { return !tela->processando(); }, 5000);
        return tela;
    }

    static void escolher(ParalisacaoMultiencosteTela &tela, const MotivoParalisacaoModel &m)
    {
        tela.escolherMotivo(m);
        [[maybe_unused]] const bool respondeu = QTest::qWaitFor([&] { return !tela.processando(); }, 5000);
    }

    [[nodiscard]] static QString dialogo(const ParalisacaoMultiencosteTela &tela)
    {
        return tela.dialogoAberto() ? tela.tituloDialogo() + u": "_s + tela.textoDialogo() : QString();
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(QString(), u"ana.souza"_s);
        m_amb->servidor.setReply("GET", motivos,
                                 jsonReply(R"([{"id": 1, "descricao": "MANOBRA"}, {"id": 5, "descricao": "CHUVA"}])"));
        m_amb->servidor.setReply("GET", viagemPorId, jsonReply(iniciada));
        m_amb->servidor.setReply("GET", abertaDoMotivo, textReply("", 204));
        m_amb->servidor.setReply("POST", paralisacao, textReply("OK"));
        m_amb->servidor.setReply("PUT", paralisacao, textReply("OK"));
    }

    void cleanup() { m_amb.reset(); }

    void theReasonsAreOfferedWithoutAPromptItem()
    {
        auto tela = aberta();
        QCOMPARE(tela->motivos().size(), 2);
        QCOMPARE(tela->motivos().constFirst().rotulo, u"MANOBRA"_s);
    }

    // A reason's open stoppage gives its start (to the microsecond) and observation and is updated by its id;
    // without one (204) the clerk's dates make a new stoppage.
    void aReasonDecidesBetweenUpdateAndNewStoppage_data()
    {
        QTest::addColumn<QByteArray>("resposta"); // the open-stoppage lookup; empty: 204
        QTest::addColumn<int>("status");
        QTest::addColumn<QDateTime>("inicio"); // typed by the clerk after the choice; invalid: none
        QTest::addColumn<QString>("observacao"); // shown after the choice
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("sucesso");

        const QString fim = u"\"dtfim\":\"2026-03-06T07:00:00.000\""_s;
        QTest::newRow("open stoppage: update")
            << QByteArray(abertaChuva.c_str()) << 200 << QDateTime() << u"Chuva forte"_s << u"PUT"_s
            << uR"({"id":41,"idviagem":613,"idmotivoparalisacao":5,"dtinicio":"2026-03-06T06:10:00.123456",)"_s + fim
                + uR"(,"observacao":"Chuva forte","usuario":"ana.souza"})"_s
            << u"Paralisação atualizada com sucesso"_s;
        const QString novo = uR"({"idviagem":613,"idmotivoparalisacao":5,"dtinicio":"2026-03-06T06:30:00.000",)"_s + fim
            + uR"(,"observacao":"","usuario":"ana.souza"})"_s;
        QTest::newRow("204: new") << QByteArray() << 204 << as(6, 30) << QString() << u"POST"_s << novo
                                  << u"Paralisação registrada com sucesso"_s;
    }

    void aReasonDecidesBetweenUpdateAndNewStoppage()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(int, status);
        QFETCH(QDateTime, inicio);
        QFETCH(QString, observacao);
        QFETCH(QString, metodo);
        QFETCH(QString, corpo);
        QFETCH(QString, sucesso);
        if (status != 204)
            m_amb->servidor.setReply("GET", abertaDoMotivo, jsonReply(resposta.toStdString(), status));

        auto tela = aberta();
        escolher(*tela, motivo(5, u"CHUVA"_s));
        QCOMPARE(tela->observacao(), observacao);
        QCOMPARE(tela->inicio().isValid(), !inicio.isValid());
        const auto pedido = m_amb->pedidos(abertaDoMotivo);
        QCOMPARE(pedido.size(), size_t(1));
        QVERIFY(pedido.front().target.find("idViagem=613&idMotivoParalisacao=5") != std::string::npos);
        if (inicio.isValid())
            tela->setInicio(inicio);
        tela->setFim(as(7));

        tela->verifyAllCampos();
        QTRY_COMPARE(dialogo(*tela), u"Sucesso: "_s + sucesso);
        QCOMPARE(m_amb->corpos(metodo.toStdString(), paralisacao), QStringList{corpo});
        QCOMPARE(m_amb->pedidos(paralisacao).size(), size_t(1));
    }

    // A failed open-stoppage lookup says nothing of an open stoppage: the reason is not taken and nothing is
    // registered under it (it could be a second stoppage); chosen again with the back end back, it goes on.
    // A reply that does not read is such a failure too.
    void aFailedLookupRegistersNothing_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<int>("status");
        QTest::newRow("500") << QByteArray("falha") << 500;
        QTest::newRow("an unreadable reply") << QByteArray(R"({"id": )") << 200;
    }

    void aFailedLookupRegistersNothing()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(int, status);
        m_amb->servidor.setReply("GET", abertaDoMotivo,
                                 status == 200 ? jsonReply(resposta.toStdString())
                                               : textReply(resposta.toStdString(), status));
        auto tela = aberta();
        escolher(*tela, motivo(5, u"CHUVA"_s));
        QCOMPARE(dialogo(*tela), u"Erro: Falha ao carregar os dados."_s);
        QVERIFY(!tela->motivo());
        tela->setInicio(as(6, 30));
        tela->setFim(as(7));
        tela->verifyAllCampos();
        QTRY_VERIFY(!tela->processando());
        QVERIFY(m_amb->pedidos(paralisacao).empty());

        m_amb->servidor.setReply("GET", abertaDoMotivo, jsonReply(abertaChuva));
        escolher(*tela, motivo(5, u"CHUVA"_s));
        QVERIFY(tela->motivo());
        tela->verifyAllCampos();
        QTRY_COMPARE(dialogo(*tela), u"Sucesso: Paralisação atualizada com sucesso"_s);
        QCOMPARE(m_amb->pedidos(paralisacao).size(), size_t(1));
    }

    // An open stoppage keeps the end the clerk picked; a reason without one then empties the whole form.
    void aPickedEndSurvivesAnOpenStoppageOnly()
    {
        m_amb->servidor.setReply("GET", abertaDoMotivo, jsonReply(abertaChuva));
        auto tela = aberta();
        tela->setObservacao(u"rascunho"_s);
        tela->setFim(as(7));
        escolher(*tela, motivo(5, u"CHUVA"_s));
        QCOMPARE(tela->fim(), as(7));
        QCOMPARE(tela->inicio(), QDateTime(QDate(2026, 3, 6), QTime(6, 10, 0, 123)));
        QCOMPARE(tela->observacao(), u"Chuva forte"_s);

        m_amb->servidor.setReply("GET", abertaDoMotivo, textReply("", 204));
        escolher(*tela, motivo(1, u"MANOBRA"_s));
        QVERIFY(!tela->aberta());
        QCOMPARE(tela->observacao(), QString());
        QVERIFY(!tela->inicio().isValid());
        QVERIFY(!tela->fim().isValid());
        QCOMPARE(tela->motivo()->id, qint64(1));

        // A cleared choice names no reason any more, whatever the form still holds.
        tela->motivoDropdown()->limparEscolha();
        QVERIFY(!tela->motivo());
    }

    // Reason, start, end, then the trip as the server has it now (its last record): the first that fails is
    // shown and nothing is written; the trip is asked only once the form is complete.
    void theChecksComeInOrder_data()
    {
        QTest::addColumn<QString>("vazio"); // the input left out; empty: none
        QTest::addColumn<QByteArray>("viagem");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("perguntaViagem");

        const QByteArray parada(R"([{"id": 613, "dtiniciooperacao": "2026-03-06T05:50:00"}, {"id": 613}])");
        QTest::newRow("reason, before a trip not started")
            << u"motivo"_s << parada << u"Selecione um Motivo de Paralisação"_s << false;
        QTest::newRow("start") << u"inicio"_s << parada << u"Insira a Data de Inicio da Paralisação"_s << false;
        QTest::newRow("end") << u"fim"_s << parada << u"Insira a Data Final da Paralisação"_s << false;
        QTest::newRow("trip not started (its last record)")
            << QString() << parada << u"Viagem ainda não inicializada"_s << true;
        QTest::newRow("no trip found") << QString() << QByteArray("[]")
                                       << u"Não foi possível concluir. Tente de novo."_s << true;
    }

    void theChecksComeInOrder()
    {
        QFETCH(QString, vazio);
        QFETCH(QByteArray, viagem);
        QFETCH(QString, mensagem);
        QFETCH(bool, perguntaViagem);
        m_amb->servidor.setReply("GET", viagemPorId, jsonReply(viagem.toStdString()));

        auto tela = aberta();
        if (vazio != u"motivo"_s)
            escolher(*tela, motivo(1, u"MANOBRA"_s));
        if (vazio != u"inicio"_s)
            tela->setInicio(as(6));
        if (vazio != u"fim"_s)
            tela->setFim(as(7));
        tela->verifyAllCampos();
        QTRY_COMPARE(dialogo(*tela), u"Erro: "_s + mensagem);
        QTRY_VERIFY(!tela->processando());
        QCOMPARE(tela->botaoDialogo(), u"Ok"_s);
        QCOMPARE(m_amb->pedidos(viagemPorId).size(), size_t(perguntaViagem ? 1 : 0));
        QVERIFY(m_amb->pedidos(paralisacao).empty());
    }

    // An end that does not come after the start is refused in the error dialog before the trip is asked,
    // nothing written: a start after the end, the same moment, an end before an open stoppage's start.
    void anEndNotAfterItsStartIsRefused_data()
    {
        QTest::addColumn<bool>("comAberta");
        QTest::addColumn<QDateTime>("inicio"); // invalid: the open stoppage's
        QTest::addColumn<QDateTime>("fim");
        QTest::newRow("a start after the end") << false << as(8) << as(7);
        QTest::newRow("an end a day before") << false << as(6) << as(6).addDays(-1);
        QTest::newRow("the same moment") << false << as(7) << as(7);
        QTest::newRow("before the open stoppage's start") << true << QDateTime() << as(6, 10);
    }

    void anEndNotAfterItsStartIsRefused()
    {
        QFETCH(bool, comAberta);
        QFETCH(QDateTime, inicio);
        QFETCH(QDateTime, fim);
        if (comAberta)
            m_amb->servidor.setReply("GET", abertaDoMotivo, jsonReply(abertaChuva));
        auto tela = aberta();
        escolher(*tela, motivo(5, u"CHUVA"_s));
        if (inicio.isValid())
            tela->setInicio(inicio);
        tela->setFim(fim);
        tela->verifyAllCampos();
        QTRY_COMPARE(dialogo(*tela), u"Erro: Fim não pode ser uma data anterior ao Inicio"_s);
        QTRY_VERIFY(!tela->processando());
        QVERIFY(m_amb->pedidos(viagemPorId).empty());
        QVERIFY(m_amb->pedidos(paralisacao).empty());
    }

    // The success dialog has no button and goes by itself after 2 s; the form is empty behind it.
    void theSuccessClosesItselfAndTheFormIsEmpty()
    {
        auto tela = aberta();
        escolher(*tela, motivo(1, u"MANOBRA"_s));
        tela->setObservacao(u"Manobra longa"_s);
        tela->setInicio(as(6));
        tela->setFim(as(7));
        tela->verifyAllCampos();
        QTRY_VERIFY(tela->dialogoAberto());
        QCOMPARE(tela->botaoDialogo(), QString());
        QVERIFY(m_temporizador->ativo());
        QCOMPARE(m_temporizador->periodo, std::chrono::milliseconds(2000));
        QVERIFY(!tela->motivo());
        QVERIFY(!tela->motivoDropdown()->temEscolha());
        QCOMPARE(tela->observacao(), QString());
        QVERIFY(!tela->inicio().isValid());
        QVERIFY(!tela->fim().isValid());
        QTRY_VERIFY(!tela->processando());

        m_temporizador->disparar();
        QVERIFY(!tela->dialogoAberto());
        QVERIFY(!m_temporizador->ativo());
    }

    // A refusal or an error raised while writing is told with the write's prefix; the form keeps its values.
    void aFailedWriteIsToldAndTheFormKept_data()
    {
        QTest::addColumn<bool>("atualizacao");
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<QString>("mensagem");

        QTest::newRow("new, refused") << false << QByteArray("Motivo inválido")
                                      << u"Erro ao registrar Paralisação: Motivo inválido"_s;
        QTest::newRow("update, refused") << true << QByteArray("Paralisação encerrada")
                                         << u"Erro ao atualizar Paralisação: Paralisação encerrada"_s;
        QTest::newRow("new, raised") << false << QByteArray()
                                     << u"Erro ao registrar Paralisação: Não foi possível concluir. Tente de novo."_s;
        QTest::newRow("update, raised")
            << true << QByteArray() << u"Erro ao atualizar Paralisação: Não foi possível concluir. Tente de novo."_s;
    }

    void aFailedWriteIsToldAndTheFormKept()
    {
        QFETCH(bool, atualizacao);
        QFETCH(QByteArray, resposta);
        QFETCH(QString, mensagem);
        if (atualizacao)
            m_amb->servidor.setReply("GET", abertaDoMotivo, jsonReply(abertaChuva));
        // A reply declared as JSON that is none makes the client raise.
        const fake::ScriptedReply falha
            = resposta.isEmpty() ? jsonReply("{nao e json", 200) : textReply(resposta.toStdString(), 400);
        m_amb->servidor.setReply(atualizacao ? "PUT" : "POST", paralisacao, falha);

        auto tela = aberta();
        escolher(*tela, motivo(5, u"CHUVA"_s));
        tela->setObservacao(u"Chuva forte"_s);
        tela->setInicio(as(6));
        tela->setFim(as(7));
        tela->verifyAllCampos();
        QTRY_COMPARE(dialogo(*tela), u"Erro: "_s + mensagem);
        QTRY_VERIFY(!tela->processando());
        QCOMPARE(tela->motivo()->id, qint64(5));
        QCOMPARE(tela->observacao(), u"Chuva forte"_s);
        QCOMPARE(tela->inicio(), as(6));
        QCOMPARE(tela->fim(), as(7));
        QVERIFY(!m_temporizador->ativo());
    }
};

DROMIK_TEST_GUILESS_MAIN(TestParalisacaoMultiencoste)
#include "tst_paralisacao_multiencoste.moc"
