// The single-berth tally's current berthing against the fake back end with the recording UI port: what the
// form offers, the order of its checks, and what the update writes over the trip's last berthing.
#include "encoste_tela.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const vagoes = "/recebimentoread/api/Nfxml/GetNfxmlSemEncosteByIdViagem";
const char *const encostes = "/recebimentoread/api/Encoste/GetEncosteByViagem";
const char *const viagemPorId = "/recebimentoread/api/Viagem/601";
const char *const posicionamento = "/recebimentoread/api/Posicionamento/PosicionamentoGetRecentByIdViagem";
const char *const equipes = "/cadastroread/api/Equipe";
const char *const auxiliares = "/cadastroread/api/Auxiliar";
const char *const usuariosGrupo = "/cadastroread/api/UsuarioGrupo";
const char *const encoste = "/recebimentocrud/api/Encoste";

// A berthing as the lookup gives it, with the wagons already in it.
std::string encosteJson(int id, int seq, const char *dtfim, const std::string &notas)
{
    return R"({"id": )" + std::to_string(id) + R"(, "dtinicio": "2024-05-01T0)" + std::to_string(seq)
        + R"(:30:00", "dtfim": )" + dtfim + R"(, "qtdauxiliar": 2, "qtdmaQ16T": 1, "qtdmaQ09T": 0, "vistoriador": "Rui",
        "respfechamentovagoes": "Rui", "usuario": "Rui", "idequipe": 1, "ultimoencoste": 0, "seqencoste": )"
        + std::to_string(seq) + R"(, "idnotaplacavagao": [], "notasvagoes": )" + notas + "}";
}

// Three berthings; the last holds wagons 6013 and 6014 (the second without a plate).
const std::string tresEncostes = "[" + encosteJson(11, 1, R"("2024-05-01T02:00:00")", "[]") + ","
    + encosteJson(12, 2, R"("2024-05-01T03:00:00")", R"([{"id": 6012, "placavagao": "VAG-6012"}])") + ","
    + encosteJson(13, 3, "null", R"([{"id": 6013, "placavagao": "VAG-6013"}, {"id": 6014}])") + "]";

const std::string viagemIniciada
    = R"([{"id": 601, "dtiniciooperacao": "2024-05-01T01:00:00", "numviagem": "TREM-601"}])";

ViagemTallyModel viagem()
{
    ViagemTallyModel v;
    v.id = 601;
    v.numviagem = u"TREM-601"_s;
    return v;
}

// The positions of the choices with these labels, in this order.
QList<int> posicoes(const EncosteTela &tela, const QStringList &placas)
{
    QList<int> achadas;
    for (const QString &placa : placas)
        achadas << static_cast<int>(tela.vagoes()->textos().indexOf(placa));
    return achadas;
}

} // namespace

class TestEncosteTela : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;

    void abrirSessao(bool comChave)
    {
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.nome = u"Ana Souza"_s;
        if (comChave)
            dados.usuario.sistemas << sistema(12, {EncosteTela::chaveAuxiliares});
        m_amb->cliente.sessao.abrir(dados);
    }

    // The trip started, three berthings, two free wagons, two crews, two names and two users; every update
    // accepted.
    void cenario()
    {
        m_amb->servidor.setReply(
            "GET", vagoes,
            jsonReply(R"([{"id": 6011, "placavagao": "VAG-6011"}, {"id": 6015, "placavagao": "VAG-6015"}])"));
        m_amb->servidor.setReply("GET", encostes, jsonReply(tresEncostes));
        m_amb->servidor.setReply("GET", viagemPorId, jsonReply(viagemIniciada));
        m_amb->servidor.setReply(
            "GET", posicionamento,
            jsonReply(R"({"idviagem": 601, "dtposicionamento": "2024-05-01T01:00:00", "usuario": "Rui"})"));
        m_amb->servidor.setReply("GET", equipes,
                                 jsonReply(R"([{"id": 21, "nome": "EQUIPE A"}, {"id": 22, "nome": "Equipe B"}])"));
        m_amb->servidor.setReply("GET", auxiliares, jsonReply(R"(["JOSÉ AUXILIAR", "Maria Auxiliar"])"));
        m_amb->servidor.setReply(
            "GET", usuariosGrupo,
            jsonReply(R"([{"idusuario": 1, "idgrupo": 4, "usuario": "joao.silva", "grupo": "TALLY"},
                                               {"idusuario": 2, "idgrupo": 4, "usuario": "rita.lima", "grupo": "TALLY"}])"));
        m_amb->servidor.setReply("PUT", encoste, textReply("OK"));
    }

    [[nodiscard]] std::unique_ptr<EncosteTela> aberta()
    {
        auto tela = std::make_unique<EncosteTela>(m_amb->servicos());
        tela->setEscolha(ModalModel{.id = 1, .descricao = u"FERROVIARIO"_s}, viagem());
        tela->abrir();
        EncosteTela *t = tela.get();
        [[maybe_unused]] const bool pronta = QTest::qWaitFor(
            [t] { return !t->carregando() && !t->equipes().isEmpty() && !t->responsaveis().isEmpty(); }, 5000);
        return tela;
    }

    // Everything chosen: the wagons by plate, 3 auxiliaries, 2 and 1 machines, the second crew and person.
    void preencher(EncosteTela &tela, const QStringList &placas = {u"VAG-6013"_s, u"VAG-6011"_s})
    {
        tela.escolherVagoes(posicoes(tela, placas));
        tela.escolherAuxiliares(3);
        tela.escolher09T(2);
        tela.escolher16T(1);
        tela.escolherEquipe(tela.equipes().at(1));
        tela.escolherResponsavel(tela.responsaveis().at(1));
    }

    // Presses the button and waits for the dialog it ends in.
    void atualizar(EncosteTela &tela)
    {
        const qsizetype antes = m_amb->ui.dialogos.size();
        tela.verifyAllCampos();
        QVERIFY(QTest::qWaitFor([&] { return m_amb->ui.dialogos.size() > antes; }, 5000));
        // A tap outside closes neither a message nor the result dialog.
        QVERIFY(m_amb->ui.dialogos.constLast().tipo != u"mensagem" || m_amb->ui.dialogos.constLast().fixa);
        // A success reloads the form before its dialog returns: the reload over, the form is the server's again.
        QTRY_VERIFY(!tela.carregando());
    }

    [[nodiscard]] QStringList dialogos() const
    {
        QStringList textos;
        for (const FakeUiPort::Dialogo &d : m_amb->ui.dialogos)
            textos << d.tipo + u" "_s + d.titulo + u": "_s + d.texto;
        return textos;
    }

    [[nodiscard]] std::vector<fake::RecordedRequest> puts() const
    {
        std::vector<fake::RecordedRequest> achados;
        for (const fake::RecordedRequest &r : m_amb->pedidos(encoste)) {
            if (r.method == "PUT")
                achados.push_back(r);
        }
        return achados;
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        abrirSessao(false);
        cenario();
    }

    void cleanup() { m_amb.reset(); }

    // The title counts the berthings; the wagons offered are the free ones, then the last berthing's.
    void theFormOffersTheFreeWagonsThenTheLastBerthings()
    {
        auto tela = aberta();
        QCOMPARE(tela->titulo(), u"3º Encoste"_s);
        QCOMPARE(tela->vagoes()->textos(), (QStringList{u"VAG-6011"_s, u"VAG-6015"_s, u"VAG-6013"_s, QString()}));
        QVERIFY(tela->temVagoes());
        QCOMPARE(tela->auxiliares()->textos(),
                 (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s}));
        QCOMPARE(tela->maquinas09T()->textos().size(), 9);
        QCOMPARE(tela->maquinas09T()->textos().constFirst(), u"0"_s);
        QCOMPARE(tela->maquinas16T()->textos().size(), 7);
        QCOMPARE(tela->maquinas16T()->textos().constLast(), u"6"_s);

        // Nothing to choose from: the pickers are off, and with no berthing the title counts 0.
        m_amb->servidor.setReply("GET", vagoes, jsonReply("[]"));
        m_amb->servidor.setReply("GET", encostes, textReply("falhou", 500));
        m_amb->servidor.setReply("GET", equipes, textReply("falhou", 500));
        auto vazia = std::make_unique<EncosteTela>(m_amb->servicos());
        vazia->setEscolha(ModalModel{.id = 1, .descricao = u"FERROVIARIO"_s}, viagem());
        vazia->abrir();
        QVERIFY(vazia->carregando());
        QVERIFY(QTest::qWaitFor([&] { return !vazia->carregando(); }, 5000));
        // The crews' failed lookup, which goes apart from the load, handled too.
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(vazia->titulo(), u"0º Encoste"_s);
        QVERIFY(!vazia->temVagoes());
        QVERIFY(!vazia->temEquipes());
    }

    // A berthing the client cannot read (its counts missing) is told with the alert, not taken for a trip without
    // berthings.
    void anUnreadableBerthingIsTold()
    {
        m_amb->servidor.setReply(
            "GET", encostes,
            jsonReply(R"([{"id": 14, "dtinicio": "2024-05-01T04:30:00", "dtfim": null, "vistoriador": "Rui",
                "respfechamentovagoes": "Rui", "usuario": "Rui", "idequipe": 1, "ultimoencoste": 0, "seqencoste": 4,
                "idnotaplacavagao": [6015], "notasvagoes": []}])"));
        auto tela = aberta();
        QCOMPARE(dialogos(), QStringList{u"mensagem Erro: Falha ao carregar os dados"_s});
        QCOMPARE(m_amb->ui.sons.size(), qsizetype(1));
        QCOMPARE(tela->titulo(), u"0º Encoste"_s);
    }

    // The crew list coming in after the berthings still tells the screen, which switches its picker on then.
    void aLatePeopleListIsNotified()
    {
        abrirSessao(false);
        cenario();
        m_amb->servidor.setReply("GET", equipes,
                                 jsonReply(R"([{"id": 21, "nome": "EQUIPE A"}])", 200, std::chrono::milliseconds(300)));
        EncosteTela tela(m_amb->servicos());
        bool avisada = false;
        connect(&tela, &EncosteTela::changed, &tela, [&] { avisada = avisada || tela.temEquipes(); });
        tela.setEscolha(ModalModel{.id = 1, .descricao = u"FERROVIARIO"_s}, viagem());
        tela.abrir();
        QTRY_VERIFY(!tela.carregando());
        QVERIFY(!tela.temEquipes());
        QTRY_VERIFY(tela.temEquipes());
        QVERIFY(avisada);
    }

    // Opened again while the first load is out: the screen waits for the newest load, and the first one's
    // late answer changes nothing, neither the berthings nor the waiting.
    void aLoadOvertakenKeepsTheScreenWaiting()
    {
        abrirSessao(false);
        cenario();
        auto primeira = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", encostes, fake::heldUntilReleased(jsonReply(tresEncostes), primeira));
        EncosteTela tela(m_amb->servicos());
        tela.setEscolha(ModalModel{.id = 1, .descricao = u"FERROVIARIO"_s}, viagem());
        tela.abrir();
        QTRY_COMPARE(m_amb->pedidos(encostes).size(), size_t(1));
        auto segunda = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", encostes, fake::heldUntilReleased(jsonReply("[]"), segunda));
        tela.abrir();
        QTRY_COMPARE(m_amb->pedidos(encostes).size(), size_t(2));

        primeira->release();
        // Everything but the newest load's berthings answered: the first load's came in, and changed nothing.
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList{QLatin1String(encostes)});
        QVERIFY(tela.carregando());
        QCOMPARE(tela.titulo(), u"0º Encoste"_s);
        segunda->release();
        QTRY_VERIFY(!tela.carregando());
        QCOMPARE(tela.titulo(), u"0º Encoste"_s);
    }

    // The update writes the last berthing's id, times and sequence with the form, the wagons in the order
    // chosen, the fourteen keys in their order; the switch gives 1 or 0.
    void anUpdateWritesTheLastBerthingWithTheForm_data()
    {
        QTest::addColumn<bool>("ultimo");
        QTest::addColumn<QStringList>("placas");
        QTest::addColumn<QByteArray>("ids");

        QTest::newRow("the last, a kept wagon first")
            << true << QStringList{u"VAG-6013"_s, u"VAG-6011"_s} << QByteArray("[6013,6011]");
        QTest::newRow("not the last, a plateless wagon")
            << false << QStringList{u"VAG-6015"_s, QString()} << QByteArray("[6015,6014]");
    }

    void anUpdateWritesTheLastBerthingWithTheForm()
    {
        QFETCH(bool, ultimo);
        QFETCH(QStringList, placas);
        QFETCH(QByteArray, ids);
        auto tela = aberta();
        preencher(*tela, placas);
        tela->setUltimoEncoste(ultimo);
        atualizar(*tela);

        QCOMPARE(puts().size(), size_t(1));
        const nlohmann::ordered_json corpo = nlohmann::ordered_json::parse(puts().front().body);
        QCOMPARE(corpo.size(), size_t(1));
        const std::string esperado = R"({"id":13,"dtinicio":"2024-05-01T03:30:00","dtfim":null,"qtdauxiliar":3,)"
                                     R"("qtdmaQ16T":1,"qtdmaQ09T":2,"vistoriador":"Ana Souza",)"
                                     R"("respfechamentovagoes":"rita.lima","usuario":"Ana Souza","idequipe":22,)"
                                     R"("ultimoencoste":)"
            + std::string(ultimo ? "1" : "0") + R"(,"seqencoste":3,"idnotaplacavagao":)" + ids.toStdString()
            + R"(,"notasvagoes":[]})";
        QCOMPARE(QString::fromStdString(corpo.at(0).dump()), QString::fromStdString(esperado));
        QCOMPARE(dialogos(), QStringList{u"mensagem Sucesso: Encoste atualizado com sucesso"_s});
    }

    // The update goes with the form of the press: a count changed while the trip is looked up is not the
    // one written.
    void anUpdateGoesWithTheFormOfThePress()
    {
        auto tela = aberta();
        preencher(*tela);
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", viagemPorId, fake::heldUntilReleased(jsonReply(viagemIniciada), hold));
        const size_t antes = m_amb->pedidos(viagemPorId).size();
        tela->verifyAllCampos();
        QTRY_COMPARE(m_amb->pedidos(viagemPorId).size(), antes + 1);
        QVERIFY(tela->envio()->ocupada());
        tela->escolherAuxiliares(1);
        hold->release();
        QTRY_COMPARE(puts().size(), size_t(1));
        QTRY_VERIFY(!tela->envio()->ocupada());
        const nlohmann::ordered_json corpo = nlohmann::ordered_json::parse(puts().front().body);
        QCOMPARE(corpo.at(0).at("qtdauxiliar").get<int>(), 3);
    }

    // After a success the choices are gone and the three counts read 0, the switch as it was, the form
    // reloaded; a refusal shows the server's answer and keeps everything.
    void anAnswerClearsOrKeepsTheForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("limpa");
        QTest::addColumn<QString>("dialogo");

        QTest::newRow("accepted") << 200 << u"OK"_s << true << u"mensagem Sucesso: Encoste atualizado com sucesso"_s;
        QTest::newRow("refused") << 400 << u"Encoste encerrado"_s << false << u"mensagem Erro: Encoste encerrado"_s;
    }

    void anAnswerClearsOrKeepsTheForm()
    {
        QFETCH(int, status);
        QFETCH(QString, resposta);
        QFETCH(bool, limpa);
        QFETCH(QString, dialogo);
        m_amb->servidor.setReply("PUT", encoste, textReply(resposta.toStdString(), status));
        auto tela = aberta();
        preencher(*tela);
        tela->setUltimoEncoste(true);
        const size_t cargas = m_amb->pedidos(encostes).size();
        atualizar(*tela);

        QCOMPARE(dialogos(), QStringList{dialogo});
        QVERIFY(!tela->enviando());
        QVERIFY(tela->ultimoEncoste());
        QCOMPARE(tela->vagoes()->escolhidos().isEmpty(), limpa);
        QCOMPARE(tela->equipe().has_value(), !limpa);
        QCOMPARE(tela->responsavel().has_value(), !limpa);
        QCOMPARE(tela->auxiliares()->indiceEscolhido(), limpa ? -1 : 2);
        QCOMPARE(m_amb->pedidos(encostes).size(), cargas + (limpa ? 1 : 0));
        if (!limpa)
            return;
        for (const ListaSimples *contagem : {tela->auxiliares(), tela->maquinas09T(), tela->maquinas16T()})
            QCOMPARE(contagem->textoEscolhido(), u"0"_s);
        QCOMPARE(tela->quantidadeAuxiliares(), std::optional(0));
        QCOMPARE(tela->quantidade09T(), std::optional(0));
        QCOMPARE(tela->quantidade16T(), std::optional(0));
        // The auxiliaries' 0 is no count of theirs: the next update stops at it until the clerk picks one; the
        // machines' 0 passes.
        const size_t enviados = puts().size();
        tela->escolherVagoes({0});
        atualizar(*tela);
        QCOMPARE(dialogos().constLast(), u"mensagem Erro: Preencha a quantidade de auxiliares"_s);
        tela->escolherAuxiliares(2);
        atualizar(*tela);
        QCOMPARE(dialogos().constLast(), u"mensagem Erro: Selecione a equipe"_s);
        QCOMPARE(puts().size(), enviados);
    }

    // While the update is on its way the button is red and a second press sends nothing.
    void oneUpdateAtATime()
    {
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("PUT", encoste, fake::heldUntilReleased(textReply("OK"), hold));
        auto tela = aberta();
        preencher(*tela);
        tela->verifyAllCampos();
        QTRY_VERIFY_WITH_TIMEOUT(tela->enviando(), 5000);
        tela->verifyAllCampos();
        // Refused at once: the first update alone is on its way.
        QCOMPARE(m_amb->pedidosNoAr(), QStringList{QLatin1String(encoste)});
        hold->release();
        QTRY_VERIFY_WITH_TIMEOUT(!tela->enviando(), 5000);
        QCOMPARE(puts().size(), size_t(1));
        QCOMPARE(dialogos(), QStringList{u"mensagem Sucesso: Encoste atualizado com sucesso"_s});
    }

    // The checks in their order: the first one failed is told and nothing is asked of the server.
    void theFirstFailedCheckIsTold_data()
    {
        QTest::addColumn<int>("escolhas"); // how many of the form's choices are made, in the checks' order
        QTest::addColumn<QString>("mensagem");

        QTest::newRow("nothing") << 0 << u"Selecione os Vagões"_s;
        QTest::newRow("wagons") << 1 << u"Preencha a quantidade de auxiliares"_s;
        QTest::newRow("auxiliaries") << 2 << u"Preencha a quantidade de máquinas 09T"_s;
        QTest::newRow("09T") << 3 << u"Preencha a quantidade de máquinas 16T"_s;
        QTest::newRow("16T") << 4 << u"Selecione a equipe"_s;
        QTest::newRow("crew") << 5 << u"Selecione o responsável pelo fechamento dos vagões"_s;
    }

    void theFirstFailedCheckIsTold()
    {
        QFETCH(int, escolhas);
        QFETCH(QString, mensagem);
        auto tela = aberta();
        const std::function<void()> passos[] = {
            [&] { tela->escolherVagoes({1}); },
            [&] { tela->escolherAuxiliares(1); },
            [&] { tela->escolher09T(0); },
            [&] { tela->escolher16T(0); },
            [&] { tela->escolherEquipe(tela->equipes().at(0)); },
        };
        for (int i = 0; i < escolhas; ++i)
            passos[i]();
        const size_t pedidos = m_amb->servidor.requests().size();
        tela->verifyAllCampos();
        QCOMPARE(dialogos(), QStringList{u"mensagem Erro: "_s + mensagem});
        // Stopped at once: nothing is on its way.
        QCOMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(m_amb->servidor.requests().size(), pedidos);
    }

    // The right chooses the list of the responsible, and what the update sends for the one chosen.
    void theRightChoosesTheResponsibleList_data()
    {
        QTest::addColumn<bool>("comChave");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<QString>("enviado");

        QTest::newRow("with the right") << true << QStringList{u"JOSÉ AUXILIAR"_s, u"Maria Auxiliar"_s}
                                        << u"Maria Auxiliar"_s;
        QTest::newRow("without it") << false << QStringList{u"joao.silva"_s, u"rita.lima"_s} << u"rita.lima"_s;
    }

    void theRightChoosesTheResponsibleList()
    {
        QFETCH(bool, comChave);
        QFETCH(QStringList, lista);
        QFETCH(QString, enviado);
        abrirSessao(comChave);
        auto tela = aberta();
        QCOMPARE(tela->auxiliaresResponsaveis(), comChave);
        QStringList rotulos;
        for (const ItemDropdown &item : tela->responsaveis())
            rotulos << item.rotulo;
        QCOMPARE(rotulos, lista);
        // Only the list the right asks for is looked up.
        QCOMPARE(m_amb->pedidos(auxiliares).size(), size_t(comChave ? 1 : 0));
        QCOMPARE(m_amb->pedidos(usuariosGrupo).size(), size_t(comChave ? 0 : 1));

        // The picker filters by the label, in any letter case.
        DropdownBusca *picker = tela->responsavelDropdown();
        picker->abrir();
        QVERIFY(QTest::qWaitFor([&] { return picker->itens()->rowCount() == 2; }, 5000));

        preencher(*tela);
        atualizar(*tela);
        QCOMPARE(puts().size(), size_t(1));
        QCOMPARE(nlohmann::ordered_json::parse(puts().front().body).at(0).at("respfechamentovagoes").get<std::string>(),
                 enviado.toStdString());
    }

    // Without a berthing, or with a trip not started or not found, nothing is written, and the clerk is told.
    void nothingIsWrittenWithoutABerthingOrAStartedTrip_data()
    {
        QTest::addColumn<QByteArray>("encostesResposta");
        QTest::addColumn<int>("statusPosicionamento");
        QTest::addColumn<QByteArray>("posicionamentoResposta");
        QTest::addColumn<QByteArray>("viagemResposta");
        QTest::addColumn<QString>("dialogo");

        const QByteArray positioned = R"({"idviagem": 601, "dtposicionamento": "2024-05-01T01:00:00"})";
        const QByteArray iniciada = QByteArray::fromStdString(viagemIniciada);
        QTest::newRow("no berthing, no positioning")
            << QByteArray("[]") << 404 << QByteArray("\"Posicionamento não encontrado\"") << iniciada
            << u"mensagem Erro: Viagem sem data de posicionamento"_s;
        QTest::newRow("no berthing, the positioning lookup fails")
            << QByteArray("[]") << 200 << QByteArray("[1]") << iniciada
            << u"mensagem Erro: Não foi possível concluir. Tente de novo."_s;
        QTest::newRow("no berthing, positioned") << QByteArray("[]") << 200 << positioned << iniciada
                                                 << u"mensagem Erro: Viagem sem encoste para atualizar"_s;
        QTest::newRow("a trip not started") << QByteArray::fromStdString(tresEncostes) << 200 << positioned
                                            << QByteArray(R"([{"id": 601, "dtiniciooperacao": null}])")
                                            << u"resultado Resultado: Viagem ainda não inicializada"_s;
        QTest::newRow("no trip") << QByteArray::fromStdString(tresEncostes) << 200 << positioned << QByteArray("[]")
                                 << u"mensagem Erro: Não foi possível concluir. Tente de novo."_s;
    }

    void nothingIsWrittenWithoutABerthingOrAStartedTrip()
    {
        QFETCH(QByteArray, encostesResposta);
        QFETCH(int, statusPosicionamento);
        QFETCH(QByteArray, posicionamentoResposta);
        QFETCH(QByteArray, viagemResposta);
        QFETCH(QString, dialogo);
        m_amb->servidor.setReply("GET", encostes, jsonReply(encostesResposta.toStdString()));
        m_amb->servidor.setReply("GET", posicionamento,
                                 jsonReply(posicionamentoResposta.toStdString(), statusPosicionamento));
        m_amb->servidor.setReply("GET", viagemPorId, jsonReply(viagemResposta.toStdString()));
        auto tela = aberta();
        preencher(*tela, {u"VAG-6011"_s});
        atualizar(*tela);
        QCOMPARE(dialogos(), QStringList{dialogo});
        QVERIFY(puts().empty());
        QVERIFY(!tela->enviando());
        // The form stays as it was.
        QCOMPARE(tela->vagoes()->escolhidos(), QList<int>{0});
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEncosteTela)
#include "tst_encoste_tela.moc"
