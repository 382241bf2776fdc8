// The multi-berth berthings against the fake back end with the recording UI port and a fixed clock: the
// cards, what the form offers for a new and for an opened berthing, the bodies of the creation and the
// change, the checks that stop a send, and the form's life around an answer.
#include "encoste_multiencoste_tela.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "utils/resultado_acao.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const encostes = "/recebimentoread/api/TallyMultiencoste/EncosteByIdViagem";
const char *const vagoesLivres = "/recebimentoread/api/Nfxml/GetNfxmlSemEncosteByIdViagem";
const char *const viagemPorId = "/recebimentoread/api/Viagem/611";
const char *const posicionamento = "/recebimentoread/api/TallyMultiencoste/PosicionamentoByIdViagem";
const char *const encoste = "/recebimentocrud/api/TallyMultiencoste/Encoste";

// Two berthings; the second, the trip's last, holds a wagon without a plate.
const std::string doisEncostes = R"([
    {"id": 71, "idviagem": 611, "dtencoste": "2026-03-06T07:05:00", "ultimoencoste": 0, "seqencoste": 1,
     "vagoes": [{"placa": "VAG-6111", "idnota": 6111}]},
    {"id": 72, "idviagem": 611, "dtencoste": "2026-03-06T09:15:30.250", "ultimoencoste": 1, "seqencoste": 2,
     "vagoes": [{"placa": "VAG-6112", "idnota": 6112}, {"placa": null, "idnota": 6113}]}])";

const std::string viagemIniciada
    = R"([{"id": 611, "numviagem": "TREM-611", "dtiniciooperacao": "2026-03-06T06:40:00"}])";

ViagemTallyModel viagem611()
{
    ViagemTallyModel v;
    v.id = 611;
    v.numviagem = u"TREM-611"_s;
    return v;
}

// 6 March 2026, 10:20:30 and the given microseconds of the second.
IsoDateTime momento(int microssegundos)
{
    return IsoDateTime(QDate(2026, 3, 6), ((10 * 60 + 20) * 60 + 30) * qint64(1000000) + microssegundos, false);
}

nlohmann::ordered_json vagao(const char *placa, qint64 idnota)
{
    return {{"placa", placa ? nlohmann::ordered_json(placa) : nlohmann::ordered_json(nullptr)}, {"idnota", idnota}};
}

// A write as the screen should send it: the method and the compact body, keys in their order.
QString escritaEsperada(const char *metodo, qint64 id, const QString &dtencoste, qint64 seq, int ultimo,
                        const nlohmann::ordered_json &vagoes)
{
    nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
    corpo["id"] = id;
    corpo["idviagem"] = 611;
    corpo["dtencoste"] = dtencoste.toStdString();
    corpo["seqencoste"] = seq;
    corpo["ultimoencoste"] = ultimo;
    corpo["vagoes"] = vagoes;
    corpo["usuario"] = "ana.souza";
    return QString::fromLatin1(metodo) + u" "_s + QString::fromStdString(corpo.dump());
}

} // namespace

class TestEncosteMultiencoste : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;

    // The trip started and positioned, two berthings, two free wagons (one without a plate); every write
    // accepted.
    void cenario()
    {
        m_amb->servidor.setReply("GET", encostes, jsonReply(doisEncostes));
        m_amb->servidor.setReply(
            "GET", vagoesLivres,
            jsonReply(R"([{"id": 6114, "placavagao": "VAG-6114", "idviagem": 611}, {"id": 6115, "idviagem": 611}])"));
        m_amb->servidor.setReply("GET", viagemPorId, jsonReply(viagemIniciada));
        m_amb->servidor.setReply("GET", posicionamento, jsonReply(R"({"id": 5, "idviagem": 611})"));
        m_amb->servidor.setReply("POST", encoste, textReply("OK"));
        m_amb->servidor.setReply("PUT", encoste, textReply("OK"));
    }

    [[nodiscard]] std::unique_ptr<EncosteMultiencosteTela> aberta(int microssegundos = 123456)
    {
        auto tela = std::make_unique<EncosteMultiencosteTela>(m_amb->servicos());
        tela->setEscolha(ModalModel{.id = 1, .descricao = u"FERROVIARIO"_s}, viagem611());
        tela->setRelogio([microssegundos] { return momento(microssegundos); });
        tela->abrir();
        esperar(*tela);
        return tela;
    }

    // Every action raises the overlay as it starts: once it is down, the action and what it reloads are over.
    static void esperar(const EncosteMultiencosteTela &tela)
    {
        QVERIFY2(QTest::qWaitFor([&] { return !tela.processando(); }, 5000), "the screen stayed busy");
    }

    // The form of a new berthing, or of the berthing at `posicao` of the list.
    static void formulario(EncosteMultiencosteTela &tela, int posicao)
    {
        if (posicao < 0)
            tela.novoEncoste();
        else
            tela.abrirEncoste(posicao);
        QVERIFY(tela.processando());
        esperar(tela);
        QVERIFY(tela.modoFormulario());
    }

    void escolher(EncosteMultiencosteTela &tela, const QList<qint64> &notas)
    {
        QList<int> posicoes;
        for (const qint64 nota : notas) {
            for (qsizetype i = 0; i < tela.opcoesVagoes().size(); ++i) {
                if (tela.opcoesVagoes().at(i).idnota == nota)
                    posicoes << int(i);
            }
        }
        tela.escolherVagoes(posicoes);
    }

    // Presses the button and waits for the dialog and for the overlay to clear.
    void enviar(EncosteMultiencosteTela &tela)
    {
        const qsizetype antes = m_amb->ui.dialogos.size();
        tela.verifyAllCampos();
        QVERIFY(QTest::qWaitFor([&] { return m_amb->ui.dialogos.size() > antes; }, 5000));
        esperar(tela);
    }

    [[nodiscard]] QStringList dialogos() const { return m_amb->ui.dialogosComTitulo(); }

    [[nodiscard]] QStringList escritas() const
    {
        QStringList corpos;
        for (const fake::RecordedRequest &r : m_amb->pedidos(encoste))
            corpos << QString::fromStdString(r.method) + u" "_s
                    + QString::fromStdString(nlohmann::ordered_json::parse(r.body).dump());
        return corpos;
    }

    [[nodiscard]] static QList<qint64> notas(const QList<OpcaoVagao> &opcoes)
    {
        QList<qint64> ids;
        for (const OpcaoVagao &o : opcoes)
            ids << o.idnota;
        return ids;
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_amb->entrar(u"Ana Souza"_s, u"ana.souza"_s);
        cenario();
    }

    void cleanup() { m_amb.reset(); }

    // A card per berthing in the server's order; a berthing without "vagoes" counts none.
    void theCardsShowTheBerthings()
    {
        m_amb->servidor.setReply("GET", encostes,
                                 jsonReply(R"([{"id": 70, "idviagem": 611, "dtencoste": "2026-03-06T23:59:59.999999",
                           "ultimoencoste": 0, "seqencoste": 4},)"
                                           + doisEncostes.substr(1)));
        auto tela = aberta();
        QVERIFY(!tela->modoFormulario());
        const QList<CartaoEncoste> cartoes = tela->cartoes();
        QCOMPARE(cartoes.size(), 3);
        QCOMPARE(cartoes.at(0), (CartaoEncoste{4, 0, u"06/03/2026 23:59"_s}));
        QVERIFY(!tela->encostes().at(0).vagoes);
        QCOMPARE(cartoes.at(1), (CartaoEncoste{1, 1, u"06/03/2026 07:05"_s}));
        QCOMPARE(cartoes.at(2), (CartaoEncoste{2, 2, u"06/03/2026 09:15"_s}));
    }

    // "Inserir Encoste": the free wagons only, none chosen, the switch off, numbered after the last; the POST
    // sends id 0, the next number and the clock's moment.
    void aNewBerthingIsPostedAsTheNext_data()
    {
        QTest::addColumn<int>("microssegundos");
        QTest::addColumn<QString>("dtencoste");

        QTest::newRow("microseconds") << 123456 << u"2026-03-06T10:20:30.123456"_s;
        QTest::newRow("whole milliseconds") << 123000 << u"2026-03-06T10:20:30.123"_s;
    }

    void aNewBerthingIsPostedAsTheNext()
    {
        QFETCH(int, microssegundos);
        QFETCH(QString, dtencoste);
        auto tela = aberta(microssegundos);
        formulario(*tela, -1);
        QCOMPARE(tela->seqFormulario(), 3);
        QVERIFY(!tela->atualizacao());
        QVERIFY(!tela->ultimoEncoste());
        QCOMPARE(notas(tela->opcoesVagoes()), (QList<qint64>{6114, 6115}));
        QVERIFY(tela->vagoes()->escolhidos().isEmpty());

        // The wagon without a plate is chosen first: out of the text, null in the body.
        escolher(*tela, {6115, 6114});
        QCOMPARE(tela->vagoes()->textoEscolhido(), u"VAG-6114"_s);
        const qsizetype cargas = qsizetype(m_amb->pedidos(encostes).size());
        enviar(*tela);

        QCOMPARE(escritas(),
                 QStringList{
                     escritaEsperada("POST", 0, dtencoste, 3, 0,
                                     nlohmann::ordered_json::array({vagao(nullptr, 6115), vagao("VAG-6114", 6114)}))});
        QCOMPARE(dialogos(), QStringList{u"Sucesso: Encoste criado com sucesso"_s});
        // Cleared, back to the list, which was read again.
        QVERIFY(!tela->modoFormulario());
        QVERIFY(tela->vagoes()->escolhidos().isEmpty());
        QVERIFY(!tela->encosteEditado());
        QCOMPARE(qsizetype(m_amb->pedidos(encostes).size()), cargas + 1);
    }

    // A card: its own wagons offered after the free ones and chosen although not free, the switch as its
    // flag; the PUT keeps its id, number and moment and sends the switch as it was left.
    void anOpenedBerthingIsPutWithItsOwnValues_data()
    {
        QTest::addColumn<int>("posicao");
        QTest::addColumn<bool>("ligado");
        QTest::addColumn<bool>("ultimo");

        QTest::newRow("the last, switched off") << 1 << true << false;
        QTest::newRow("the first, set last") << 0 << false << true;
    }

    void anOpenedBerthingIsPutWithItsOwnValues()
    {
        QFETCH(int, posicao);
        QFETCH(bool, ligado);
        QFETCH(bool, ultimo);
        const QString esperado = posicao == 1
            ? escritaEsperada("PUT", 72, u"2026-03-06T09:15:30.250"_s, 2, ultimo ? 1 : 0,
                              nlohmann::ordered_json::array({vagao("VAG-6112", 6112), vagao(nullptr, 6113)}))
            : escritaEsperada("PUT", 71, u"2026-03-06T07:05:00"_s, 1, ultimo ? 1 : 0,
                              nlohmann::ordered_json::array({vagao("VAG-6111", 6111)}));
        auto tela = aberta();
        formulario(*tela, posicao);
        QVERIFY(tela->atualizacao());
        QCOMPARE(tela->seqFormulario(), posicao + 1);
        QCOMPARE(tela->ultimoEncoste(), ligado);
        const QList<qint64> proprios = posicao == 1 ? QList<qint64>{6112, 6113} : QList<qint64>{6111};
        QCOMPARE(notas(tela->opcoesVagoes()), QList<qint64>({6114, 6115}) + proprios);
        QCOMPARE(tela->vagoes()->escolhidos(), posicao == 1 ? (QList<int>{2, 3}) : (QList<int>{2}));
        QCOMPARE(tela->vagoes()->textoEscolhido(), posicao == 1 ? u"VAG-6112"_s : u"VAG-6111"_s);

        // "Voltar" and back to the list keep the form as it was.
        tela->setUltimoEncoste(ultimo);
        tela->voltarParaLista();
        QVERIFY(!tela->modoFormulario());
        QCOMPARE(tela->ultimoEncoste(), ultimo);
        QVERIFY(tela->encosteEditado());

        enviar(*tela);
        QCOMPARE(escritas(), QStringList{esperado});
        QCOMPARE(dialogos(), QStringList{u"Sucesso: Encoste atualizado com sucesso"_s});
        QVERIFY(!tela->ultimoEncoste());
        QVERIFY(!tela->encosteEditado());
    }

    // Each check stops the send with its text, asks nothing more of the server and clears the overlay.
    void aFailedCheckSendsNothing_data()
    {
        QTest::addColumn<int>("posicao"); // -1: a new berthing
        QTest::addColumn<bool>("semVagoes");
        QTest::addColumn<QByteArray>("viagem");
        QTest::addColumn<int>("statusPosicionamento");
        QTest::addColumn<QByteArray>("posicionamento");
        QTest::addColumn<QString>("dialogo");

        const QByteArray iniciada = QByteArray::fromStdString(viagemIniciada);
        const QByteArray posicionada = R"({"id": 5, "idviagem": 611})";
        QTest::newRow("new, no wagon") << -1 << true << iniciada << 200 << posicionada
                                       << u"Erro: Selecione ao menos um vagão para criar um encoste"_s;
        QTest::newRow("opened, no wagon") << 1 << true << iniciada << 200 << posicionada
                                          << u"Erro: Selecione ao menos um vagão para atualizar o encoste"_s;
        QTest::newRow("trip not started") << -1 << false
                                          << QByteArray(R"([{"id": 611, "dtiniciooperacao": "2026-03-06T06:40:00"},)"
                                                        R"( {"id": 611, "dtiniciooperacao": ""}])")
                                          << 200 << posicionada << u"Erro: Viagem ainda não inicializada"_s;
        QTest::newRow("trip not found") << 1 << false << QByteArray("[]") << 200 << posicionada
                                        << u"Erro: "_s + textoFalhaGeral();
        QTest::newRow("no positioning") << -1 << false << iniciada << 204 << QByteArray()
                                        << u"Erro: Viagem não possui data de posicionamento"_s;
        QTest::newRow("positioning with id 0")
            << 1 << false << iniciada << 200 << QByteArray(R"({"id": 0, "idviagem": 611})")
            << u"Erro: Viagem não possui data de posicionamento"_s;
    }

    void aFailedCheckSendsNothing()
    {
        QFETCH(int, posicao);
        QFETCH(bool, semVagoes);
        QFETCH(QByteArray, viagem);
        QFETCH(int, statusPosicionamento);
        QFETCH(QByteArray, posicionamento);
        QFETCH(QString, dialogo);
        m_amb->servidor.setReply("GET", viagemPorId, jsonReply(viagem.toStdString()));
        m_amb->servidor.setReply("GET", ::posicionamento,
                                 statusPosicionamento == 204 ? fake::ScriptedReply{204, "", "", {}, false}
                                                             : jsonReply(posicionamento.toStdString()));
        auto tela = aberta();
        formulario(*tela, posicao);
        if (posicao < 0)
            escolher(*tela, {6114});
        if (semVagoes)
            tela->escolherVagoes({});
        enviar(*tela);

        QCOMPARE(dialogos(), QStringList{dialogo});
        QVERIFY(escritas().isEmpty());
        QVERIFY(!tela->processando());
        QVERIFY(tela->modoFormulario());
    }

    // Anything but "OK" is shown after the prefix of the write; the form stays, wagons chosen.
    void aRefusalKeepsTheForm_data()
    {
        QTest::addColumn<int>("posicao");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("dialogo");

        QTest::newRow("POST refused") << -1 << 400 << u"Erro: Erro ao criar encoste: Viagem encerrada"_s;
        QTest::newRow("PUT answered otherwise") << 1 << 200 << u"Erro: Erro ao atualizar encoste: Viagem encerrada"_s;
    }

    void aRefusalKeepsTheForm()
    {
        QFETCH(int, posicao);
        QFETCH(int, status);
        QFETCH(QString, dialogo);
        m_amb->servidor.setReply(posicao < 0 ? "POST" : "PUT", encoste, textReply("Viagem encerrada", status));
        auto tela = aberta();
        formulario(*tela, posicao);
        escolher(*tela, {6114});
        tela->setUltimoEncoste(true);
        const qsizetype cargas = qsizetype(m_amb->pedidos(encostes).size());
        enviar(*tela);

        QCOMPARE(dialogos(), QStringList{dialogo});
        QCOMPARE(escritas().size(), 1);
        QVERIFY(tela->modoFormulario());
        QCOMPARE(notas(tela->opcoesVagoes()).at(tela->vagoes()->escolhidos().value(0, -1)), 6114);
        QVERIFY(tela->ultimoEncoste());
        QCOMPARE(tela->encosteEditado().has_value(), posicao >= 0);
        QCOMPARE(qsizetype(m_amb->pedidos(encostes).size()), cargas);
    }

    // No wagons to choose: the picker is off (a failed list of berthings holds the form instead: see the failed
    // loads' table).
    void failedLookupsLeaveNothingToChoose()
    {
        m_amb->servidor.setReply("GET", vagoesLivres, textReply("falhou", 500));
        auto tela = aberta();
        formulario(*tela, -1);
        QCOMPARE(tela->seqFormulario(), 3);
        QVERIFY(!tela->temVagoes());
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEncosteMultiencoste)
#include "tst_encoste_multiencoste.moc"
