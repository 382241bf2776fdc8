// The single-berth tally's stoppages against the fake back end with the recording UI port, a fixed clock and
// waits released by hand: what a start and an end write, and what the four reasons with a meaning of their
// own add (berthings, discharge, the operation's end), by reason, by answer and by the trip's berthings.
#include "data_tally.h"
#include "paralisacao_tally.h"
#include "support/captura_de_log.h"
#include "support/modelo_de_teste.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"

#include <QCoroSignal>
#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const motivos = "/recebimentoread/api/MotivoParalisacao/MotivoParalisacaoGetTodosTally";
const char *const recente = "/recebimentoread/api/Paralisacao/ParalisacaoGetRecentByIdViagem";
const char *const vagoes = "/recebimentoread/api/Nfxml/GetNfxmlSemEncosteByIdViagem";
const char *const encostes = "/recebimentoread/api/Encoste/GetEncosteByViagem";
const char *const viagemPorId = "/recebimentoread/api/Viagem/601";
const char *const descargaRecente = "/recebimentoread/api/Descarga/DescargaGetRecentByIdViagem";
const char *const paralisacao = "/recebimentocrud/api/Paralisacao";
const char *const encoste = "/recebimentocrud/api/Encoste";
const char *const descarga = "/recebimentocrud/api/Descarga";
const char *const operacao = "/recebimentocrud/api/Viagem/ViagemOperacaoUpd";

const IsoDateTime agora(QDate(2024, 5, 1), ((14 * 60 + 32) * 60 + 45) * 1'000'000LL + 123'456, false);

const std::string motivosJson = R"([
    {"id": 1, "descricao": "MANOBRA ENTRE ENCOSTES", "responsavel": "Ferrovia"},
    {"id": 2, "descricao": "ABERTURA DE VAGAO", "responsavel": "Terminal"},
    {"id": 3, "descricao": "FECHAMENTO DE VAGAO", "responsavel": "Terminal"},
    {"id": 4, "descricao": "MANOBRA AGUARD SAIDA", "responsavel": "Ferrovia"},
    {"id": 5, "descricao": "CHUVA", "responsavel": "Clima"}])";

// A berthing as the lookup gives it; the second one's wagons are 6012 and 6013.
std::string encosteJson(int id, int seq, int auxiliares, int flag)
{
    return R"({"id": )" + std::to_string(id) + R"(, "dtinicio": "2024-05-01T10:30:00", "dtfim": null, "qtdauxiliar": )"
        + std::to_string(auxiliares) + R"(, "qtdmaQ16T": 1, "qtdmaQ09T": 0, "vistoriador": "Rui",
        "respfechamentovagoes": "Rui", "usuario": "Rui", "idequipe": 1, "ultimoencoste": )"
        + std::to_string(flag) + R"(, "seqencoste": )" + std::to_string(seq) + R"(, "idnotaplacavagao": [],
        "notasvagoes": )"
        + (seq == 2 ? R"([{"id": 6012}, {"id": 6013}])" : "[]") + "}";
}

// The trip's berthings as the lookup gives them, by name: "dois" ends with the last one flagged last and
// with auxiliaries.
std::string encostesJson(const QString &nome)
{
    const std::string primeiro = encosteJson(11, 1, 2, 0);
    if (nome == u"um")
        return "[" + primeiro + "]";
    if (nome == u"semUltimo")
        return "[" + primeiro + "," + encosteJson(12, 2, 3, 0) + "]";
    if (nome == u"semAuxiliar")
        return "[" + primeiro + "," + encosteJson(12, 2, 0, 1) + "]";
    if (nome == u"tres")
        return "[" + primeiro + "," + encosteJson(12, 2, 3, 0) + "," + encosteJson(13, 3, 0, 0) + "]";
    return "[" + primeiro + "," + encosteJson(12, 2, 3, 1) + "]";
}

// The open stoppage of reason `idMotivo` as the lookup gives it.
std::string abertaJson(int idMotivo, const char *inicio = "2024-05-01T14:00:00")
{
    return R"({"id": 90, "idviagem": 601, "idmotivoparalisacao": )" + std::to_string(idMotivo)
        + R"(, "descricaomotivoparalisacao": "X", "dtinicio": ")" + inicio
        + R"(", "dtfim": "", "observacao": "vagão 3 travado", "idencoste": 12, "seqencoste": 2})";
}

ModalModel ferroviario()
{
    return ModalModel{.id = 1, .descricao = u"FERROVIARIO"_s};
}

ViagemTallyModel viagem()
{
    ViagemTallyModel v;
    v.id = 601;
    v.numviagem = u"TREM-601"_s;
    return v;
}

} // namespace

class TestParalisacaoTally : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    QList<std::chrono::milliseconds> m_pausas;
    int m_pausasFeitas = 0;
    bool m_pausaLiberada = true;
    std::unique_ptr<Portao> m_liberarPausas; // opened once m_pausaLiberada is set again

    // The scenery every case starts from: the trip in operation, its berthings, a free wagon, a discharge
    // under way and every write accepted.
    void cenario(const QString &nomeEncostes)
    {
        m_amb->servidor.setReply("GET", motivos, jsonReply(motivosJson));
        m_amb->servidor.setReply("GET", vagoes, jsonReply(R"([{"id": 6014, "placavagao": "VAG-6014"}])"));
        m_amb->servidor.setReply("GET", encostes, jsonReply(encostesJson(nomeEncostes)));
        m_amb->servidor.setReply(
            "GET", viagemPorId,
            jsonReply(R"([{"id": 601, "dtprevchegada": "2024-05-01T06:00:00", "dtiniciooperacao": "2024-05-01T07:00:00",
                 "dtsaidaportaria": null, "numviagem": "TREM-601"}])"));
        m_amb->servidor.setReply("GET", descargaRecente,
                                 jsonReply(R"({"id": 70, "idviagem": 601, "dtinicio": "2024-05-01T09:00:00"})"));
        m_amb->servidor.setReply("GET", recente, textReply("Paralisação não encontrada", 404));
        for (const char *metodo : {"POST", "PUT"}) {
            m_amb->servidor.setReply(metodo, paralisacao, textReply("OK"));
            m_amb->servidor.setReply(metodo, encoste, jsonReply(R"({"id": 13})"));
            m_amb->servidor.setReply(metodo, descarga, jsonReply(R"([{"idviagem": 601}])"));
        }
        m_amb->servidor.setReply("PUT", operacao, textReply("OK"));
    }

    [[nodiscard]] std::unique_ptr<ParalisacaoTally> aberta()
    {
        auto tela = std::make_unique<ParalisacaoTally>(m_amb->servicos());
        tela->setRelogio([] { return agora; });
        tela->setPausa([this](std::chrono::milliseconds duracao) -> QCoro::Task<> {
            m_pausas << duracao;
            if (!m_pausaLiberada)
                co_await qCoro(m_liberarPausas.get(), &Portao::aberto);
            ++m_pausasFeitas;
        });
        tela->setEscolha(ferroviario(), viagem());
        tela->abrir();
        // The open stoppage's lookup follows the reasons'; the other three were asked at once. All answered
        // and stored, the trip and the free wagons out of sight among them.
        [[maybe_unused]] const bool carregada = QTest::qWaitFor([&] { return m_amb->pedidosNoAr().isEmpty(); }, 5000);
        return tela;
    }

    // The writes the back end saw, in order, as "METHOD path".
    [[nodiscard]] QStringList escritas() const
    {
        QStringList linhas;
        for (const fake::RecordedRequest &r : m_amb->servidor.requests()) {
            if (r.method != "GET")
                linhas << QString::fromStdString(r.method + " " + r.path()).remove(u"/recebimentocrud/api/"_s);
        }
        return linhas;
    }

    [[nodiscard]] nlohmann::ordered_json corpo(const char *metodo, const char *caminho, size_t i = 0) const
    {
        std::vector<fake::RecordedRequest> achados;
        for (const fake::RecordedRequest &r : m_amb->pedidos(caminho)) {
            if (r.method == metodo)
                achados.push_back(r);
        }
        return i < achados.size() ? nlohmann::ordered_json::parse(achados.at(i).body).at(0) : nlohmann::ordered_json();
    }

    [[nodiscard]] QStringList resultados() const
    {
        QStringList textos;
        for (const FakeUiPort::Dialogo &d : m_amb->ui.dialogos)
            textos << d.tipo + u": "_s + d.texto;
        return textos;
    }

    [[nodiscard]] static QString post() { return u"POST Paralisacao"_s; }
    [[nodiscard]] static QString put() { return u"PUT Paralisacao"_s; }

    // Starts a stoppage of the reason at `indice`; the lookup then finds it open.
    void iniciar(ParalisacaoTally &tela, int indice)
    {
        tela.motivos()->escolher(indice);
        m_amb->servidor.setReply("GET", recente, jsonReply(abertaJson(indice, "2024-05-01T14:32:45.123456")));
        tela.iniciar();
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Ana Souza"_s);
        m_pausas.clear();
        m_pausasFeitas = 0;
        m_pausaLiberada = true;
        m_liberarPausas = std::make_unique<Portao>();
    }

    void cleanup() { m_amb.reset(); }

    // Only an answer "OK" lets the reason's side effect follow, and each reason has its own; an end refused
    // shows the answer, an end accepted does not.
    void aStartOrAnEndWritesWhatItsReasonDrives_data()
    {
        QTest::addColumn<int>("motivo"); // the reason entry
        QTest::addColumn<bool>("fim"); // an end of an open stoppage, else a start
        QTest::addColumn<QString>("nomeEncostes");
        QTest::addColumn<bool>("aceita");
        QTest::addColumn<QStringList>("esperadas");

        const QString post = u"POST Paralisacao"_s;
        const QString put = u"PUT Paralisacao"_s;
        QTest::newRow("manoeuvre start") << 1 << false << u"dois"_s << true << QStringList{post, u"PUT Encoste"_s};
        QTest::newRow("manoeuvre start refused") << 1 << false << u"dois"_s << false << QStringList{post};
        QTest::newRow("closing start") << 3 << false << u"dois"_s << true << QStringList{post, u"PUT Descarga"_s};
        QTest::newRow("closing start, last not flagged") << 3 << false << u"semUltimo"_s << true << QStringList{post};
        QTest::newRow("closing start refused") << 3 << false << u"dois"_s << false << QStringList{post};
        QTest::newRow("closing start without auxiliaries") << 3 << false << u"semAuxiliar"_s << true << QStringList();
        QTest::newRow("opening start") << 2 << false << u"um"_s << true << QStringList{post};
        QTest::newRow("other start") << 5 << false << u"dois"_s << true << QStringList{post};
        QTest::newRow("manoeuvre end") << 1 << true << u"dois"_s << true << QStringList{put, u"POST Encoste"_s};
        QTest::newRow("manoeuvre end refused") << 1 << true << u"dois"_s << false << QStringList{put};
        QTest::newRow("closing end") << 3 << true << u"dois"_s << true
                                     << QStringList{put, u"PUT Encoste"_s, u"PUT Viagem/ViagemOperacaoUpd"_s, post};
        QTest::newRow("closing end, last not flagged") << 3 << true << u"semUltimo"_s << true << QStringList{put};
        QTest::newRow("closing end refused") << 3 << true << u"dois"_s << false << QStringList{put};
        QTest::newRow("opening end, one berthing")
            << 2 << true << u"um"_s << true << QStringList{put, u"POST Descarga"_s};
        QTest::newRow("opening end, two berthings") << 2 << true << u"dois"_s << true << QStringList{put};
        QTest::newRow("opening end refused") << 2 << true << u"um"_s << false << QStringList{put};
        QTest::newRow("other end") << 5 << true << u"dois"_s << true << QStringList{put};
    }

    void aStartOrAnEndWritesWhatItsReasonDrives()
    {
        QFETCH(int, motivo);
        QFETCH(bool, fim);
        QFETCH(QString, nomeEncostes);
        QFETCH(bool, aceita);
        QFETCH(QStringList, esperadas);
        cenario(nomeEncostes);
        if (fim)
            m_amb->servidor.setReply("GET", recente, jsonReply(abertaJson(motivo)));
        const char *metodo = fim ? "PUT" : "POST";
        m_amb->servidor.setReply(metodo, paralisacao, aceita ? textReply("OK") : textReply("Viagem encerrada", 400));
        auto tela = aberta();

        if (fim) {
            QTRY_COMPARE(tela->motivos()->indice(), motivo);
            QCOMPARE(tela->textoInicio(), u"01/05/2024 14:00"_s);
            QVERIFY(!tela->motivoHabilitado());
            tela->finalizar();
            QCOMPARE(tela->textoFim(), u"01/05/2024 14:32"_s);
        } else {
            iniciar(*tela, motivo);
        }
        // The reason's side effects follow the answer on their own, one request after another: once none is on
        // its way, all that this press leads to was written and shown.
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(escritas(), esperadas);

        QStringList vistos = resultados();
        if (fim) {
            // The automatic stoppage after a closing end shows its own answer.
            vistos.removeAll(u"resultado: OK"_s);
            QCOMPARE(vistos, aceita ? QStringList() : QStringList{u"resultado: Viagem encerrada"_s});
            QCOMPARE(m_pausas.value(0), ParalisacaoTally::esperaReinicio);
        } else if (esperadas.isEmpty()) {
            QCOMPARE(vistos, QStringList{u"mensagem: Atualize as informações do encoste"_s});
            QVERIFY(tela->pronto());
        } else {
            QCOMPARE(vistos, QStringList{aceita ? u"resultado: OK"_s : u"resultado: Viagem encerrada"_s});
            QCOMPARE(tela->textoInicio(), u"01/05/2024 14:32"_s);
            QVERIFY(!tela->motivoHabilitado());
        }
    }

    // Once the server took a start or an end, what its reason drives goes out in order and once, also when
    // the screen was closed while the stoppage was out; a step refused is logged and told by the operation's
    // name, and the steps after it still go.
    void theEffectsOfAnAcceptedStoppageOutliveTheScreen_data()
    {
        QTest::addColumn<int>("motivo"); // the reason entry
        QTest::addColumn<bool>("fim"); // an end of an open stoppage, else a start
        QTest::addColumn<QString>("nomeEncostes");
        QTest::addColumn<bool>("encosteRecusado"); // a berthing close is refused
        QTest::addColumn<QStringList>("esperadas");
        QTest::addColumn<QStringList>("toasts");

        const QString post = u"POST Paralisacao"_s;
        const QString put = u"PUT Paralisacao"_s;
        const QStringList fimDaOperacao{put, u"PUT Encoste"_s, u"PUT Viagem/ViagemOperacaoUpd"_s, post};
        QTest::newRow("manoeuvre start") << 1 << false << u"dois"_s << false << QStringList{post, u"PUT Encoste"_s}
                                         << QStringList();
        QTest::newRow("closing start") << 3 << false << u"dois"_s << false << QStringList{post, u"PUT Descarga"_s}
                                       << QStringList();
        QTest::newRow("manoeuvre end") << 1 << true << u"dois"_s << false << QStringList{put, u"POST Encoste"_s}
                                       << QStringList();
        QTest::newRow("opening end") << 2 << true << u"um"_s << false << QStringList{put, u"POST Descarga"_s}
                                     << QStringList();
        QTest::newRow("closing end") << 3 << true << u"dois"_s << false << fimDaOperacao << QStringList();
        QTest::newRow("closing end, the berthing close refused")
            << 3 << true << u"dois"_s << true << fimDaOperacao
            << QStringList{u"vermelho 5000: Não foi possível concluir o fim da operação da viagem: Encoste fechado"_s};
    }

    void theEffectsOfAnAcceptedStoppageOutliveTheScreen()
    {
        QFETCH(int, motivo);
        QFETCH(bool, fim);
        QFETCH(QString, nomeEncostes);
        QFETCH(bool, encosteRecusado);
        QFETCH(QStringList, esperadas);
        QFETCH(QStringList, toasts);
        cenario(nomeEncostes);
        if (fim)
            m_amb->servidor.setReply("GET", recente, jsonReply(abertaJson(motivo)));
        if (encosteRecusado)
            m_amb->servidor.setReply("PUT", encoste, textReply("Encoste fechado", 400));
        auto hold = std::make_shared<fake::ReplyHold>();
        const char *metodo = fim ? "PUT" : "POST";
        m_amb->servidor.setReply(metodo, paralisacao, fake::heldUntilReleased(textReply("OK"), hold));
        auto tela = aberta();
        const CapturaDeLog log;

        if (fim) {
            QTRY_COMPARE(tela->motivos()->indice(), motivo);
            tela->finalizar();
        } else {
            iniciar(*tela, motivo);
        }
        QTRY_COMPARE(escritas(), QStringList{fim ? put() : post()});
        tela.reset();
        hold->release();
        QTRY_COMPARE(escritas(), esperadas);
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(escritas(), esperadas);

        QCOMPARE(m_amb->ui.toastsPorCor(), toasts);
        QVERIFY(m_amb->ui.dialogos.isEmpty());
        QCOMPARE(log.linhas().filter(u"dromik.conclusao:"_s).filter(u" failed:"_s).size(), toasts.size());
    }

    // The reason's effects follow the stored start, not what the screen reads back of it: a read-back that
    // fails or does not read still lets them go, and the start's own answer is shown; the screen shows no
    // stoppage it could not read as open.
    void theEffectsFollowTheStoredStartWhateverItsReadBack_data()
    {
        QTest::addColumn<int>("motivo"); // the reason entry
        QTest::addColumn<bool>("ilegivel"); // the read-back answers what does not read, else it fails
        QTest::addColumn<QStringList>("esperadas");

        const QStringList manobra{post(), u"PUT Encoste"_s};
        const QStringList fechamento{post(), u"PUT Descarga"_s};
        QTest::newRow("manoeuvre start, read-back failed") << 1 << false << manobra;
        QTest::newRow("manoeuvre start, read-back unreadable") << 1 << true << manobra;
        QTest::newRow("closing start, read-back failed") << 3 << false << fechamento;
        QTest::newRow("closing start, read-back unreadable") << 3 << true << fechamento;
    }

    void theEffectsFollowTheStoredStartWhateverItsReadBack()
    {
        QFETCH(int, motivo);
        QFETCH(bool, ilegivel);
        QFETCH(QStringList, esperadas);
        cenario(u"dois"_s);
        auto tela = aberta();
        tela->motivos()->escolher(motivo);
        m_amb->servidor.setReply(
            "GET", recente, ilegivel ? jsonReply(R"({"id": "noventa", "idviagem": 601})") : textReply("falhou", 500));
        tela->iniciar();
        QTRY_COMPARE(escritas(), esperadas);
        QTRY_VERIFY(resultados().contains(u"resultado: OK"_s));
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(escritas(), esperadas);
        QCOMPARE(tela->textoInicio(), tally::semData);
    }

    // What a start sends: the clock's microseconds only when not zero, the last berthing held and their
    // number, the observation also when its field is hidden.
    void aStartSendsTheMomentToTheMicrosecond_data()
    {
        QTest::addColumn<qint64>("micros");
        QTest::addColumn<QString>("dtinicio");

        QTest::newRow("microseconds") << qint64(123'456) << u"2024-05-01T14:32:45.123456"_s;
        QTest::newRow("milliseconds only") << qint64(123'000) << u"2024-05-01T14:32:45.123"_s;
    }

    void aStartSendsTheMomentToTheMicrosecond()
    {
        QFETCH(qint64, micros);
        QFETCH(QString, dtinicio);
        cenario(u"dois"_s);
        auto tela = aberta();
        tela->setEscolha(ModalModel{.id = 2, .descricao = u"RODOVIARIO"_s}, viagem());
        QVERIFY(!tela->observacaoVisivel());
        tela->setObservacao(u"sem energia"_s);
        tela->setRelogio([micros] {
            return IsoDateTime(agora.date(), agora.microsecondOfDay() / 1'000'000 * 1'000'000 + micros, false);
        });
        iniciar(*tela, 5);
        QTRY_COMPARE(escritas(), QStringList{u"POST Paralisacao"_s});
        QCOMPARE(
            corpo("POST", paralisacao).dump(),
            R"({"idviagem":601,"idmotivoparalisacao":5,"dtinicio":")" + dtinicio.toStdString()
                + R"(","dtfim":null,"usuario":"Ana Souza","observacao":"sem energia","idencoste":12,"seqencoste":2,"idnfxml":null,"idresponsavel":null})");
    }

    // A second tap while the first start waits for its answer is told the trip is not ready; a start on a
    // trip not in operation does nothing and says nothing.
    void aStartNeedsTheTripInOperationAndOneAtATime()
    {
        cenario(u"dois"_s);
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("POST", paralisacao, fake::heldUntilReleased(textReply("OK"), hold));
        auto tela = aberta();
        iniciar(*tela, 5);
        QTRY_COMPARE(m_amb->pedidos(paralisacao).size(), size_t(1));
        tela->iniciar();
        QCOMPARE(resultados(), QStringList{u"resultado: Viagem ainda não inicializada"_s});
        hold->release();
        QTRY_COMPARE(resultados().size(), 2);
        QTRY_VERIFY(tela->pronto());

        m_amb->servidor.setReply(
            "GET", viagemPorId,
            jsonReply(
                R"([{"id": 601, "dtiniciooperacao": "2024-05-01T07:00:00", "dtsaidaportaria": "2024-05-01T16:00:00"}])"));
        auto saida = aberta();
        saida->motivos()->escolher(5);
        saida->iniciar();
        // Refused at once: nothing started, nothing on its way.
        QVERIFY(!saida->incluindo());
        QCOMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(m_amb->pedidos(paralisacao).size(), size_t(1));
        QCOMPARE(resultados().size(), 2);
    }

    // An end is refused unless the open stoppage started strictly before the clock.
    void anEndBeforeTheStartIsRefused_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<bool>("aceito");

        QTest::newRow("ahead of the clock") << u"2024-05-01T15:00:00"_s << false;
        QTest::newRow("the same moment") << u"2024-05-01T14:32:45.123"_s << false;
        QTest::newRow("a second before") << u"2024-05-01T14:32:44"_s << true;
    }

    void anEndBeforeTheStartIsRefused()
    {
        QFETCH(QString, inicio);
        QFETCH(bool, aceito);
        cenario(u"dois"_s);
        m_amb->servidor.setReply("GET", recente, jsonReply(abertaJson(5, inicio.toLatin1().constData())));
        auto tela = aberta();
        QTRY_VERIFY(tela->textoInicio() != tally::semData);
        tela->finalizar();
        if (aceito) {
            QTRY_COMPARE(escritas(), QStringList{u"PUT Paralisacao"_s});
            QVERIFY(resultados().isEmpty());
        } else {
            QCOMPARE(resultados(), QStringList{u"resultado: Fim não pode ser uma data anterior ao Inicio"_s});
            QVERIFY(tela->pronto());
            // Refused at once: nothing started, nothing on its way.
            QVERIFY(!tela->incluindo());
            QCOMPARE(m_amb->pedidosNoAr(), QStringList());
            QVERIFY(escritas().isEmpty());
        }
    }

    // An end with nothing started says so; a stoppage closed since the start never shows as started.
    void anEndNeedsAnOpenStoppage()
    {
        cenario(u"dois"_s);
        auto tela = aberta();
        tela->finalizar();
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QCOMPARE(m_amb->ui.toasts.at(0).texto, u"Não há uma paralisação iniciada."_s);

        tela->motivos()->escolher(5);
        tela->iniciar(); // the lookup still finds none open
        QTRY_COMPARE(resultados(), QStringList{u"resultado: OK"_s});
        QCOMPARE(tela->textoInicio(), tally::semData);
        QVERIFY(tela->motivoHabilitado());
        tela->finalizar();
        QCOMPARE(m_amb->ui.toasts.size(), 2);
        QCOMPARE(escritas(), QStringList{u"POST Paralisacao"_s});
    }

    // A started stoppage that cannot be read back is never taken for none: the opening's data load again, and a
    // START meanwhile loads them first and shows the stoppage open instead of starting a second one.
    void aStartedStoppageThatDoesNotReadBackStartsNoSecond()
    {
        cenario(u"dois"_s);
        auto tela = aberta();
        tela->motivos()->escolher(5);
        m_amb->servidor.setReply("GET", recente, textReply("falhou", 500));
        tela->iniciar();
        QTRY_VERIFY(resultados().contains(u"mensagem: Falha ao carregar os dados"_s));
        QTRY_VERIFY(!tela->carregandoMotivos() && tela->pronto());
        QCOMPARE(tela->textoInicio(), tally::semData);

        m_amb->servidor.setReply("GET", recente, jsonReply(abertaJson(5, "2024-05-01T14:32:45.123456")));
        tela->iniciar();
        QTRY_COMPARE(tela->textoInicio(), u"01/05/2024 14:32"_s);
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(escritas(), QStringList{post()});
    }

    // The next berthing follows the last one read and starts at the stoppage's end; the page closes 5 s after
    // the reply, only while it is the page shown.
    void aManoeuvreEndOpensTheNextBerthingAndCloses_data()
    {
        QTest::addColumn<bool>("noTopo");
        QTest::newRow("shown") << true;
        QTest::newRow("another page on top") << false;
    }

    void aManoeuvreEndOpensTheNextBerthingAndCloses()
    {
        QFETCH(bool, noTopo);
        cenario(u"dois"_s);
        m_amb->servidor.setReply("GET", recente, jsonReply(abertaJson(1)));
        auto tela = aberta();
        m_pausaLiberada = false;
        tela->finalizar();
        QTRY_COMPARE(m_amb->pedidos(encoste).size(), size_t(1));
        QCOMPARE(
            corpo("POST", encoste).dump(),
            R"({"dtinicio":"2024-05-01T14:32:45.123456","vistoriador":"Ana Souza","respfechamentovagoes":"Ana Souza","usuario":"Ana Souza","idequipe":1,"ultimoencoste":0,"seqencoste":3,"idnotaplacavagao":[6014],"notasvagoes":[]})");
        QTRY_COMPARE(
            m_pausas,
            (QList<std::chrono::milliseconds>{ParalisacaoTally::esperaReinicio, ParalisacaoTally::esperaFechar}));
        QTRY_COMPARE(m_amb->pedidos(encostes).size(), size_t(3)); // read again for the title
        tela->setNoTopo(noTopo);
        QVERIFY(m_amb->ui.navegacao.isEmpty());
        m_pausaLiberada = true;
        m_liberarPausas->abrir();
        // Both pauses over: the close after the new berthing has left the page, or not, as it goes on at once.
        QTRY_COMPARE(m_pausasFeitas, 2);
        QCOMPARE(m_amb->ui.navegacao, noTopo ? QStringList{u"voltar"_s} : QStringList());
        QVERIFY(!tela->pronto());
    }

    // The reason of an end decides its side effects, also once the reset cleared it and another was chosen.
    void theEndedReasonStillDrivesAfterTheReset()
    {
        cenario(u"dois"_s);
        m_amb->servidor.setReply("GET", recente, jsonReply(abertaJson(1)));
        auto tela = aberta();
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", encostes, fake::heldUntilReleased(jsonReply(encostesJson(u"um"_s)), hold));
        m_amb->servidor.setReply("GET", recente, textReply("Paralisação não encontrada", 404));
        tela->finalizar();
        QTRY_COMPARE(m_amb->pedidos(recente).size(), size_t(2)); // the reset's lookup
        QTRY_VERIFY(tela->motivoHabilitado());
        QCOMPARE(tela->motivos()->indice(), 0);
        tela->motivos()->escolher(2);
        hold->release();
        QTRY_COMPARE(escritas(), (QStringList{u"PUT Paralisacao"_s, u"POST Encoste"_s}));
        QCOMPARE(corpo("POST", encoste)["seqencoste"], 2);
        // What follows the new berthing (its reread, the close) over: no other reason's effect was written.
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(escritas().size(), 2);
    }

    // A reasons answer that cannot be read ends the list's wait: it does not stay waiting for good.
    void aFailedReasonsLookupEndsTheWait()
    {
        cenario(u"dois"_s);
        m_amb->servidor.setReply("GET", motivos, jsonReply("{\"id\": "));
        auto tela = std::make_unique<ParalisacaoTally>(m_amb->servicos());
        tela->setEscolha(ferroviario(), viagem());
        tela->abrir();
        QVERIFY(tela->carregandoMotivos());
        QTRY_VERIFY(!m_amb->pedidos(motivos).empty());
        QTRY_VERIFY(!tela->carregandoMotivos());
    }

    // Lists that do not read (a berthing without its counts, a wagon without a readable id) are told once for
    // the opening, with the alert: never taken for a trip without berthings. A start then sends nothing.
    void anUnreadableListIsToldOnce()
    {
        cenario(u"dois"_s);
        m_amb->servidor.setReply(
            "GET", encostes,
            jsonReply(R"([{"id": 11, "dtinicio": "2024-05-01T10:30:00", "dtfim": null, "vistoriador": "Rui",
                "respfechamentovagoes": "Rui", "usuario": "Rui", "idequipe": 1, "ultimoencoste": 0, "seqencoste": 1,
                "idnotaplacavagao": [6011], "notasvagoes": []}])"));
        m_amb->servidor.setReply("GET", vagoes, jsonReply(R"([{"id": {}}])"));
        auto tela = aberta();
        QCOMPARE(resultados(), QStringList{u"mensagem: Falha ao carregar os dados"_s});
        QCOMPARE(m_amb->ui.sons.size(), qsizetype(1));
        QCOMPARE(tela->tituloEncoste(), u"0º Encoste"_s);
        tela->motivos()->escolher(5);
        tela->iniciar();
        QCOMPARE(escritas(), QStringList());
    }

    // The title counts the berthings held; the responsible party follows the reason chosen.
    void theTitleCountsTheBerthings()
    {
        cenario(u"tres"_s);
        auto tela = aberta();
        QCOMPARE(tela->motivos()->rotulos().value(0), u"SELECIONE UM MOTIVO"_s);
        QCOMPARE(tela->responsavel(), u" "_s);
        tela->motivos()->escolher(2);
        QCOMPARE(tela->tituloEncoste(), u"3º Encoste"_s);
        QCOMPARE(tela->responsavel(), u"Terminal"_s);
        tela->motivos()->escolher(0);
        QCOMPARE(tela->motivos()->indice(), 2);
        QCOMPARE(m_amb->pedidos(motivos).size(), size_t(1));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestParalisacaoTally)
#include "tst_paralisacao_tally.moc"
