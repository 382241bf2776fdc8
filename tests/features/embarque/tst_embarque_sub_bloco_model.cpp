// Sub-bay loading: the count of a sequence's codes, the order of a read's checks, the plate and export
// declaration questions, the request, the item confirmation, the mode the occupancy chooses, what a
// loading's reply shows and a screen closed mid-loading.
#include "components/carga_e_envio/estado_carga.h"
#include "embarque_de_teste.h"
#include "embarque_sub_bloco_model.h"
#include "support/captura_de_log.h"
#include "support/programa_de_testes.h"

#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace dromik;
using namespace dromik::testing;
using namespace dromik::testing::embarque;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Modo = EmbarqueSubBlocoModel::EMBARQUEMODO;

namespace {

const char *const validarSubBloco = "/embarquecrud/api/DromikEmbarqueSubBloco/ValidarUnitEmbarquePermissoes";
const char *const porVao = "/embarquecrud/api/DromikEmbarqueSubBloco/EmbarcarSubBloco";
const char *const porUnits = "/embarquecrud/api/DromikEmbarqueSubBloco/EmbarcarUnitsColeta";
const char *const subvaosDoBloco = "/cadastroread/api/SubBloco/GetByBloco";
const char *const filhosDoSubBloco = "/cadastroread/api/SubBloco/SubBlocoGetByIdSubBloco";
const char *const ocupacao = "/cadastroread/api/SubBloco/GetOcupacaoByBloco";
const char *const placas = "/agendamento/api/AgendamentoVeiculoZunda/agendamentoVeiculoGetPlacasValidasByDate";
const char *const multi = "func-embarque-sem-leitura-multi-subvao";

// Sequence 1 (item 501, cargo 31) takes 10 units; the server lists four of them.
const char *const itensJson
    = R"([{"id":502,"sequencia":2,"porao":1,"tierporao":2,"quantidade":5,"iditem":9002,"idcarga":31,"invertida":"N"},)"
      R"({"id":501,"sequencia":1,"porao":1,"tierporao":2,"quantidade":10,"iditem":9001,"idcarga":31,)"
      R"("invertida":"N"}])";
const char *const quatroNoServidor = R"([{"codigobarra":"S1"},{"codigobarra":"S2"},{"codigobarra":"S3"},)"
                                     R"({"codigobarra":"S4"}])";

QString ultimoToast(const FakeUiPort &ui)
{
    return ui.toasts.isEmpty() ? QString() : ui.toasts.last().texto;
}

} // namespace

class TestEmbarqueSubBlocoModel : public QObject, private CenarioEmbarque<EmbarqueSubBlocoModel>
{
    Q_OBJECT

private:
    void criarModelo(const QStringList &recursos = {})
    {
        abrirSessao(recursos);
        m_model = std::make_unique<EmbarqueSubBlocoModel>(m_amb->servicos(), m_estado.get());
        m_model->setAtrasoEmbarque(1ms);
    }

    // Operation 7, hold 1, tier 2, sequence 1.
    void escolher()
    {
        m_model->setSelectedEmbarque(operacao());
        aguardar(m_model->getPoroes(operacao()));
        QTRY_VERIFY(m_model->temEmbarque());
        m_model->setSelectedPorao(1);
        aguardar(m_model->getTiers(1));
        m_model->setSelectedTier(2);
        aguardar(m_model->getItensEmbarque());
        QCOMPARE(m_model->itensSequencia().size(), 2);
        aguardar(m_model->setSelectedItemEmbarque(m_model->itensSequencia().first()));
    }

    void ler(const QString &codigo) { aguardar(m_model->onEnterUnit(codigo)); }

    // Bay 12, sub-bay `subBloco` in the pair at `indice`, as the lists choose them.
    void escolherSubVao(int indice, qint64 subBloco)
    {
        m_model->escolhaDosPares()->setBloco(12, indice);
        aguardar(m_model->escolhaDosPares()->getSubvaos(indice));
        m_model->escolhaDosPares()->setSubBloco(subBloco, true, u"SV-%1"_s.arg(subBloco), indice);
    }

    // The clerk's "Sim" to "Realizar o Embarque?" (and to any question after it, while answers last).
    void confirmarComSim(std::deque<bool> respostas = {true})
    {
        m_amb->ui.respostas = std::move(respostas);
        m_model->confirmar();
    }

    [[nodiscard]] nlohmann::ordered_json corpo(const char *caminho) const
    {
        return nlohmann::ordered_json::parse(m_amb->pedidos(caminho).at(0).body);
    }

private Q_SLOTS:
    void init()
    {
        prepararServidor(itensJson);
        fake::FakeBackend &s = m_amb->servidor;
        s.setReply("GET", unitsItem, jsonReply(quatroNoServidor));
        s.setReply("PUT", validarSubBloco, textReply("OK"));
        s.setReply("PUT", porVao, textReply("OK"));
        s.setReply("PUT", porUnits, textReply("OK"));
        s.setReply("GET", subvaosDoBloco, jsonReply(R"([{"id":61,"nome":"SV-61"},{"id":62,"nome":"SV-62"}])"));
        s.setReply("GET", filhosDoSubBloco, jsonReply("[]"));
        s.setReply("GET", ocupacao, jsonReply("[]"));
        s.setReply("GET", placas, jsonReply(R"([{"id":3,"placaveiculo":"ABC1D23"}])"));
    }

    void cleanup() { encerrar(); }

    // Four on the server, six read here: the seventh is refused before the server is asked, and the
    // loading carries only the six.
    void theSequenceCountsTheServersCodesAndSendsOnlyTheScreens()
    {
        criarModelo();
        escolher();
        QCOMPARE(m_model->figuras()->textoLido(), u"4"_s);
        QCOMPARE(m_model->figuras()->textoSaldoSequencia(), u"6"_s);
        const QStringList lidas{u"N1"_s, u"N2"_s, u"N3"_s, u"N4"_s, u"N5"_s, u"N6"_s};
        for (const QString &codigo : lidas)
            ler(codigo);
        QTRY_VERIFY(!m_model->loading());
        QCOMPARE(m_model->figuras()->textoSaldoSequencia(), u"0"_s);
        ler(u"N7"_s);
        QCOMPARE(ultimoToast(m_amb->ui), u"Quantidade de Units atingida"_s);
        QCOMPARE(pedidos(validarSubBloco), size_t(6));

        m_model->setEmbarqueModo(Modo::COLETA);
        QVERIFY(!m_model->isInvalid());
        confirmarComSim();
        QTRY_COMPARE(pedidos(porUnits), size_t(1));
        QCOMPARE(corpo(porUnits)["codigobarraunits"].dump(), std::string(R"(["N1","N2","N3","N4","N5","N6"])"));
    }
    // Two sequences alike but for their shipment tell apart: the list shows each one's shipment under the
    // sequence line, and the chosen one carries its shipment in the title over the sequence line alone.
    void sequencesOfTwoShipmentsTellApart()
    {
        m_amb->servidor.setReply(
            "GET", itens,
            jsonReply(R"([{"id":501,"sequencia":1,"iditem":9001,"qttipo":"3 BOB","invertida":"N","remessa":"REM-1"},)"
                      R"({"id":502,"sequencia":1,"iditem":9002,"qttipo":"3 BOB","invertida":"N","remessa":"REM-2"}])"));
        criarModelo();
        escolher();

        DropdownBusca *lista = m_model->sequenciaDropdown();
        lista->abrir();
        QTRY_COMPARE(lista->itens()->rowCount(), 2);
        const auto papel = [](ItensDropdown *modelo, const char *nome) { return modelo->roleNames().key(nome); };
        QStringList linhas;
        for (int i = 0; i < 2; ++i) {
            const QModelIndex indice = lista->itens()->index(i);
            linhas << indice.data(papel(lista->itens(), "titulo")).toString() + u" | "_s
                    + indice.data(papel(lista->itens(), "subtitulo")).toString();
        }
        lista->fechar();
        QCOMPARE(linhas,
                 (QStringList{u"Normal - 3 BOB | Sequência 1 - IDItem 9001\nRemessa: REM-1"_s,
                              u"Normal - 3 BOB | Sequência 1 - IDItem 9002\nRemessa: REM-2"_s}));

        const QVariantMap extras = lista->escolha()->index(0).data(papel(lista->escolha(), "extras")).toMap();
        QCOMPARE(extras.value(u"tituloEscolhido"_s).toString(), u"Normal - 3 BOB - Remessa REM-1"_s);
        QCOMPARE(extras.value(u"subtituloEscolhido"_s).toString(), u"Sequência 1 - IDItem 9001"_s);

        m_amb->settings.changeLocale(u"en"_s);
        aguardar(m_model->setSelectedItemEmbarque(m_model->itensSequencia().at(1)));
        QCOMPARE(lista->escolha()->index(0).data(papel(lista->escolha(), "extras")).toMap().value(u"tituloEscolhido"_s),
                 QVariant(u"Normal - 3 BOB - Shipment REM-2"_s));
    }

    // In order: no sequence, the quantity, a code counted already, then the server; a refusal is the
    // reply itself, or with the occupancy right the text of its structured error, over the whole window.
    void aReadIsCheckedInOrderAndARefusalShownWholeWindow_data()
    {
        QTest::addColumn<bool>("multiSubVao");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("mostrada");
        QTest::newRow("plain") << false << u"Unit de outra remessa"_s << u"Unit de outra remessa"_s;
        QTest::newRow("occupancy, structured") << true << uR"({"codigo":"SEM_UNIT_SUBSTITUTA","mensagem":"x"})"_s
                                               << u"A unidade está reservada para outra remessa e não há unidade "
                                                  u"substituta neste vão. Colete em outro vão."_s;
        QTest::newRow("occupancy, plain text") << true << u"Unit bloqueada"_s << u"Unit bloqueada"_s;
    }

    void aReadIsCheckedInOrderAndARefusalShownWholeWindow()
    {
        QFETCH(bool, multiSubVao);
        QFETCH(QString, resposta);
        QFETCH(QString, mostrada);
        criarModelo(multiSubVao ? QStringList{QString::fromLatin1(multi)} : QStringList{});
        ler(u"N1"_s);
        QCOMPARE(ultimoToast(m_amb->ui), u"Selecione uma viagem e remessa"_s);
        escolher();
        ler(u"S2"_s); // listed by the server
        QCOMPARE(ultimoToast(m_amb->ui), u"Unit Repetida"_s);
        QCOMPARE(pedidos(validarSubBloco), size_t(0));

        m_amb->servidor.setReply("PUT", validarSubBloco, textReply(resposta.toStdString(), 400));
        ler(u"N1"_s);
        QCOMPARE(pedidos(validarSubBloco), size_t(1));
        QCOMPARE(m_amb->pedidos(validarSubBloco).at(0).query(),
                 std::string("codigoBarra=N1&idCarga=31&usuario=operador"));
        const Toast &toast = m_amb->ui.toasts.last();
        QCOMPARE(toast.texto, mostrada);
        QVERIFY(toast.janelaInteira);
        QVERIFY(m_amb->ui.sons.size() == 1);
        QCOMPARE(m_model->figuras()->textoLido(), u"4"_s);
    }

    // Only with the plate right: a plate first, then the export declaration; 200 asks nothing, 412 the
    // no-DUE question, anything else the error question; "Não" (or a dismissed question) sends nothing.
    void thePlateAndTheExportDeclarationAreAskedWithTheRight_data()
    {
        QTest::addColumn<bool>("comDireito");
        QTest::addColumn<bool>("comPlaca");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QString>("pergunta");
        QTest::addColumn<bool>("enviado");
        const QString semDue = u"A sequência informada não possui DUE vinculada ou válida para embarque, deseja "
                               u"continuar? Essa é uma ação irreversível!"_s;
        const QString erroDue = u"Houve um erro ao validar status da DUE, deseja prosseguir com a operação?"_s;
        QTest::newRow("no right: nothing asked") << false << false << 412 << true << QString() << true;
        QTest::newRow("no plate") << true << false << 200 << true << u"Selecione uma placa válida e tente novamente."_s
                                  << false;
        QTest::newRow("200") << true << true << 200 << true << QString() << true;
        QTest::newRow("412, Sim") << true << true << 412 << true << semDue << true;
        QTest::newRow("412, Não or dismissed") << true << true << 412 << false << semDue << false;
        QTest::newRow("500, Sim") << true << true << 500 << true << erroDue << true;
        QTest::newRow("500, Não") << true << true << 500 << false << erroDue << false;
        QTest::newRow("no reply, Sim") << true << true << 0 << true << erroDue << true;
        QTest::newRow("no reply, Não or dismissed") << true << true << 0 << false << erroDue << false;
    }

    void thePlateAndTheExportDeclarationAreAskedWithTheRight()
    {
        QFETCH(bool, comDireito);
        QFETCH(bool, comPlaca);
        QFETCH(int, status);
        QFETCH(bool, sim);
        QFETCH(QString, pergunta);
        QFETCH(bool, enviado);
        if (status == 0)
            m_amb->servidor.setReply("POST", due, fake::ScriptedReply{.dropConnection = true});
        else
            m_amb->servidor.setReply("POST", due, textReply("Valida", status));
        criarModelo(comDireito ? QStringList{u"func-selecionar-placa-embarque"_s} : QStringList{});
        escolher();
        if (comPlaca)
            m_model->setSelectedPlacaSemirreboque(
                PlacasSemirreboqueEmbarque::fromJson(R"({"id":3,"placaveiculo":"ABC1D23"})"));
        m_model->setEmbarqueModo(Modo::SUBVAO);
        escolherSubVao(0, 61);

        confirmarComSim({true, sim});
        QTRY_VERIFY(!m_model->loading());
        QTRY_COMPARE(pedidos(porVao), size_t(enviado ? 1 : 0));
        QCOMPARE(pedidos(due), size_t(comDireito && comPlaca ? 1 : 0));
        const QList<FakeUiPort::Dialogo> &dialogos = m_amb->ui.dialogos;
        QCOMPARE(dialogos.size(), pergunta.isEmpty() ? 1 : 2); // "Realizar o Embarque?" first
        if (!pergunta.isEmpty())
            QCOMPARE(dialogos.at(1).texto, pergunta);
        if (enviado)
            QCOMPARE(QString::fromStdString(corpo(porVao)["placa"].get<std::string>()),
                     comPlaca ? u"ABC1D23"_s : QString());
    }

    // After a loading by bay unless two-step; never after one by units.
    void theItemIsConfirmedAfterALoadingByBayUnlessTwoStep_data()
    {
        QTest::addColumn<bool>("duasEtapas");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("confirmacoes");
        QTest::newRow("by bay") << false << int(Modo::SUBVAO) << 1;
        QTest::newRow("by bay, two-step") << true << int(Modo::SUBVAO) << 0;
        QTest::newRow("by units") << false << int(Modo::COLETA) << 0;
        QTest::newRow("by units, two-step") << true << int(Modo::COLETA) << 0;
    }

    void theItemIsConfirmedAfterALoadingByBayUnlessTwoStep()
    {
        QFETCH(bool, duasEtapas);
        QFETCH(int, modo);
        QFETCH(int, confirmacoes);
        // The sequence is full on the server: a loading by units may be confirmed at once.
        m_amb->servidor.setReply("GET", "/embarqueread/api/ItensEmbarque/GetUnitsItemEmbarque/502",
                                 jsonReply(R"([{"codigobarra":"V1"},{"codigobarra":"V2"},{"codigobarra":"V3"},)"
                                           R"({"codigobarra":"V4"},{"codigobarra":"V5"}])"));
        m_amb->servidor.setReply("POST", "/planejador/api/CadastroSequencia/CadastroSequenciaConfirmarEmbarque9002",
                                 textReply("OK"));
        criarModelo(duasEtapas ? QStringList{u"embarque-duas-etapas"_s} : QStringList{});
        escolher();
        aguardar(m_model->setSelectedItemEmbarque(m_model->itensSequencia().at(1))); // sequence 2, five units
        m_model->setEmbarqueModo(modo);
        escolherSubVao(0, 61);
        QVERIFY(!m_model->isInvalid());
        confirmarComSim();
        const char *caminho = modo == Modo::SUBVAO ? porVao : porUnits;
        QTRY_COMPARE(pedidos(caminho), size_t(1));
        QTRY_VERIFY(!m_model->loading());
        QTRY_COMPARE(pedidos(confirmarPlanejador)
                         + pedidos("/planejador/api/CadastroSequencia/"
                                   "CadastroSequenciaConfirmarEmbarque9002"),
                     size_t(confirmacoes));
        QCOMPARE(corpo(caminho)["embarqueduasetapas"].get<bool>(), duasEtapas);
        QCOMPARE(ultimoToast(m_amb->ui), u"Embarque realizado com sucesso"_s);
        QCOMPARE(m_model->itemSelecionado().id, qint64(0)); // the sequences were loaded again
    }

    // The second pair travels only with the occupancy right, by bay; the gang's keys are null and a
    // missing plate is "".
    void theRequestHoldsItsKeysInOrder_data()
    {
        QTest::addColumn<bool>("multiSubVao");
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("doisPares");
        QTest::addColumn<QString>("json");
        const QString fim = uR"("iditemembarque":501,"idterno":null,"idtarefaterno":null,"usuario":"Operador Sandbox",)"
                            uR"("codigobarraunits":["N1"],"placa":"","embarqueduasetapas":false})"_s;
        const QString umPar = uR"({"idbloco":12,"idsubbloco":61,)"_s + fim;
        QTest::newRow("plain, by bay") << false << int(Modo::SUBVAO) << false << umPar;
        QTest::newRow("plain, two pairs") << false << int(Modo::SUBVAO) << true << umPar;
        QTest::newRow("occupancy, by bay, one pair") << true << int(Modo::SUBVAO) << false << umPar;
        QTest::newRow("occupancy, by bay, two pairs")
            << true << int(Modo::SUBVAO) << true
            << uR"({"idbloco":12,"idsubbloco":61,"idbloco2":12,"idsubbloco2":62,)"_s + fim;
        QTest::newRow("occupancy, by units, two pairs") << true << int(Modo::COLETA) << true << umPar;
    }

    void theRequestHoldsItsKeysInOrder()
    {
        QFETCH(bool, multiSubVao);
        QFETCH(int, modo);
        QFETCH(bool, doisPares);
        QFETCH(QString, json);
        criarModelo(multiSubVao ? QStringList{QString::fromLatin1(multi)} : QStringList{});
        escolher();
        m_model->setEmbarqueModo(modo);
        escolherSubVao(0, 61);
        if (doisPares) {
            m_model->adicionarSegundoPar();
            escolherSubVao(1, 62);
        }
        m_model->setEmbarqueModo(modo); // the occupancy's preselection aside
        QCOMPARE(QString::fromStdString(m_model->montarPedidoEmbarque({u"N1"_s}).toJson().dump()), json);
    }

    // The first pair's sub-bay chooses the mode; an occupancy that arrives after the clerk chose a mode
    // leaves the mode and blocks confirming.
    void theOccupancyChoosesTheModeAndALateOneBlocks_data()
    {
        QTest::addColumn<qint64>("idcarga");
        QTest::addColumn<int>("modo");
        QTest::newRow("the sequence's shipment") << qint64(31) << int(Modo::SUBVAO);
        QTest::newRow("another shipment") << qint64(99) << int(Modo::COLETA);
        QTest::newRow("free") << qint64(0) << int(Modo::ESCOLHA);
    }

    void theOccupancyChoosesTheModeAndALateOneBlocks()
    {
        QFETCH(qint64, idcarga);
        QFETCH(int, modo);
        m_amb->servidor.setReply(
            "GET", ocupacao,
            jsonReply(idcarga ? u"[{\"idsubbloco\":61,\"idcarga\":%1,\"remessa\":\"R-1\"}]"_s.arg(idcarga).toStdString()
                              : std::string("[]")));
        criarModelo({QString::fromLatin1(multi)});
        escolher();
        m_model->escolhaDosPares()->setBloco(12, 0);
        QSignalSpy ocupacaoCarregada(m_model->pares()->primeiro(), &dromik::embarque::ParSubVao::ocupacoesChanged);
        aguardar(m_model->escolhaDosPares()->getSubvaos(0));
        QTRY_COMPARE(ocupacaoCarregada.count(), 1);
        m_model->escolhaDosPares()->setSubBloco(61, true, u"SV-61"_s, 0);
        QCOMPARE(m_model->embarqueModo(), modo);

        // Late: the occupancy of another shipment comes after the clerk chose by bay.
        const auto tardia = segurar("GET", ocupacao, jsonReply(R"([{"idsubbloco":62,"idcarga":99,"remessa":"R-9"}])"));
        escolherSubVao(0, 62);
        m_model->setEmbarqueModo(Modo::SUBVAO);
        QVERIFY(!m_model->isInvalid());
        tardia->release();
        QTRY_VERIFY(m_model->isInvalid());
        QCOMPARE(m_model->embarqueModo(), int(Modo::SUBVAO));
        QCOMPARE(m_model->remessaOcupante(), u"R-9"_s);
        m_model->confirmar();
        QCOMPARE(m_amb->ui.dialogos.last().texto, u"Preencha todos os dados antes de confirmar embarque"_s);
        QCOMPARE(pedidos(porVao), size_t(0));
    }

    // A bay whose occupancy failed to load shows no sub-bay as free: no mode is allowed and nothing is loaded
    // by bay, and the clerk is told; the retry loads it, and the occupancy decides again.
    void aFailedOccupancyHoldsTheModesUntilItLoads()
    {
        m_amb->servidor.setReply("GET", ocupacao, textReply("falha", 500));
        criarModelo({QString::fromLatin1(multi)});
        escolher();
        escolherSubVao(0, 61);
        dromik::embarque::ParSubVao *par = m_model->pares()->primeiro();
        QTRY_VERIFY(par->cargaOcupacao()->falhou());
        QCOMPARE(ultimoToast(m_amb->ui), u"Falha ao carregar os dados."_s);
        QVERIFY(!m_model->modoPermitido(Modo::SUBVAO));
        QVERIFY(!m_model->modoPermitido(Modo::COLETA));
        QCOMPARE(m_model->situacaoSubVaoQml(), dromik::embarque::TextosSubVao::Nenhuma);
        m_model->setEmbarqueModo(Modo::SUBVAO);
        confirmarComSim();
        QTRY_VERIFY(!m_model->loading());
        QCOMPARE(pedidos(porVao), size_t(0));

        m_amb->servidor.setReply("GET", ocupacao, jsonReply(R"([{"idsubbloco":61,"idcarga":31,"remessa":"R-1"}])"));
        par->cargaOcupacao()->tentarDeNovo();
        QTRY_VERIFY(!par->cargaOcupacao()->carregando());
        QVERIFY(!par->cargaOcupacao()->falhou());
        QVERIFY(m_model->modoPermitido(Modo::SUBVAO));
        QVERIFY(!m_model->modoPermitido(Modo::COLETA));
    }

    // With the occupancy right a JSON success with quantities opens the per-sub-bay dialog, the bare "OK"
    // the toast; an occupied sub-bay reloads every pair's occupancy and offers "Embarcar Units".
    void aLoadingByBayReplyIsReadWithTheOccupancyRight_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<bool>("recarrega");
        QTest::newRow("quantities") << uR"({"codigo":"OK","subvaos":[{"idBloco":12,"vao":"V-12","idSubBloco":61,)"
                                       uR"("subVao":"SV-61","quantidade":3}]})"_s
                                    << 200 << QString() << QStringList{u"V-12 / SV-61: 3"_s} << true;
        QTest::newRow("bare OK") << u"OK"_s << 200 << u"Embarque realizado com sucesso"_s << QStringList{} << true;
        QTest::newRow("occupied") << uR"({"codigo":"SUBVAO_OCUPADO","remessa":"R-9","mensagem":"x","subVao":"SV-61"})"_s
                                  << 409 << QString() << QStringList{} << true;
    }

    void aLoadingByBayReplyIsReadWithTheOccupancyRight()
    {
        QFETCH(QString, resposta);
        QFETCH(int, status);
        QFETCH(QString, toast);
        QFETCH(QStringList, linhas);
        QFETCH(bool, recarrega);
        m_amb->servidor.setReply("PUT", porVao,
                                 resposta.startsWith(u'{') ? jsonReply(resposta.toStdString(), status)
                                                           : textReply(resposta.toStdString(), status));
        criarModelo({QString::fromLatin1(multi)});
        escolher();
        escolherSubVao(0, 61);
        m_model->setEmbarqueModo(Modo::SUBVAO);
        QTRY_COMPARE(pedidos(ocupacao), size_t(1));
        m_amb->ui.valoresDialogo = {QVariant(true)}; // "Embarcar Units" where offered
        confirmarComSim();
        QTRY_VERIFY(!m_model->loading());
        QTRY_COMPARE(pedidos(ocupacao), size_t(recarrega ? 2 : 1));
        QCOMPARE(ultimoToast(m_amb->ui), toast);
        if (!linhas.isEmpty())
            QCOMPARE(m_amb->ui.propriedadesDialogo.last().value(u"linhas"_s).toStringList(), linhas);
        if (status == 409) {
            QCOMPARE(m_amb->ui.propriedadesDialogo.last().value(u"titulo"_s).toString(), u"SubVão ocupado"_s);
            QCOMPARE(m_model->embarqueModo(), int(Modo::COLETA));
        }
    }

    // Without the right only the bare "OK" is a success; a refusal's dialog shows the reply whole.
    void aPlainLoadingShowsTheReplyWhole()
    {
        m_amb->servidor.setReply("PUT", porVao, jsonReply(R"({"codigo":"OK","subvaos":[]})"));
        criarModelo();
        escolher();
        m_model->setEmbarqueModo(Modo::SUBVAO);
        escolherSubVao(0, 61);
        confirmarComSim();
        QTRY_COMPARE(m_amb->ui.dialogos.size(), 2);
        QCOMPARE(m_amb->ui.dialogos.last().titulo, u"Falha ao Realizar Embarque"_s);
        QCOMPARE(m_amb->ui.dialogos.last().texto, uR"(Falha ao Realizar Embarque: {"codigo":"OK","subvaos":[]})"_s);
        QCOMPARE(pedidos(confirmarPlanejador), size_t(0));
    }

    // From the first "Sim" until the reply the model is busy: a second confirmation during the export
    // declaration's question asks and sends nothing.
    void aSecondConfirmationDuringTheDueQuestionLoadsOnce()
    {
        m_amb->servidor.setReply("POST", due, textReply("Sem DUE", 412));
        criarModelo({u"func-selecionar-placa-embarque"_s});
        escolher();
        m_model->setSelectedPlacaSemirreboque(PlacasSemirreboqueEmbarque::fromJson(R"({"id":3,"placaveiculo":"P1"})"));
        m_model->setEmbarqueModo(Modo::SUBVAO);
        escolherSubVao(0, 61);
        m_amb->ui.segurarDialogos = true;
        m_model->confirmar();
        QTRY_COMPARE(m_amb->ui.dialogosAbertos(), 1);
        m_amb->ui.responder(true);
        QTRY_COMPARE(m_amb->ui.dialogos.size(), 2); // the DUE question
        QVERIFY(m_model->loading());
        m_model->confirmar();
        QCOMPARE(m_amb->ui.dialogos.size(), 2);
        m_amb->ui.responder(true);
        QTRY_COMPARE(pedidos(porVao), size_t(1));
        QTRY_VERIFY(!m_model->loading());
        QCOMPARE(pedidos(porVao), size_t(1));
    }

    // The screen closed while its loading waits for the clerk's answer to the export declaration, for the
    // item's codes on the server or for the loading's own answer: before the loading nothing leaves after it;
    // a loading the server took is still confirmed in the planner, once. Nothing is shown, no sequences or
    // occupancy are reloaded, and each drop is logged under the loading's category.
    void aScreenClosedMidLoadingGoesNoFurther_data()
    {
        QTest::addColumn<QByteArray>("metodo"); // of the call held out; none: the DUE question is held open
        QTest::addColumn<QByteArray>("caminho");
        QTest::addColumn<int>("embarques"); // loadings and planner confirmations that leave after the close
        QTest::addColumn<QStringList>("descartes");
        const QString semDono = u" dropped: its owner is gone"_s;
        QTest::newRow("at the DUE question")
            << QByteArray() << QByteArray() << 0
            << QStringList{u"DUE check of the sequence"_s + semDono, u"loading by sub-bay"_s + semDono};
        QTest::newRow("while the item's codes are looked up")
            << QByteArray("GET") << QByteArray(unitsItem) << 0 << QStringList{u"loading by sub-bay"_s + semDono};
        QTest::newRow("while the loading is out") << QByteArray("PUT") << QByteArray(porVao) << 1 << QStringList();
    }

    void aScreenClosedMidLoadingGoesNoFurther()
    {
        QFETCH(QByteArray, metodo);
        QFETCH(QByteArray, caminho);
        QFETCH(int, embarques);
        QFETCH(QStringList, descartes);
        m_amb->servidor.setReply("POST", due, textReply("Sem DUE", 412));
        criarModelo({u"func-selecionar-placa-embarque"_s});
        escolher();
        m_model->setSelectedPlacaSemirreboque(PlacasSemirreboqueEmbarque::fromJson(R"({"id":3,"placaveiculo":"P1"})"));
        m_model->setEmbarqueModo(Modo::SUBVAO);
        escolherSubVao(0, 61);
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        std::shared_ptr<fake::ReplyHold> segurada;
        size_t antes = 0;
        if (caminho.isEmpty()) {
            m_amb->ui.segurarDialogos = true;
        } else {
            m_amb->ui.respostas = {true}; // "Sim" to the DUE question
            antes = pedidos(caminho.constData());
            segurada = segurar(metodo.constData(), caminho.constData(),
                               caminho == unitsItem ? jsonReply(quatroNoServidor) : textReply("OK"));
        }
        const CapturaDeLog log("dromik.embarque");

        auto embarque = m_model->Embarcar();
        if (segurada)
            QTRY_COMPARE(pedidos(caminho.constData()), antes + 1);
        else
            QTRY_COMPARE(m_amb->ui.dialogosAbertos(), 1);
        const size_t pedidosAntes = m_amb->servidor.requests().size();
        const qsizetype toastsAntes = m_amb->ui.toasts.size();
        const qsizetype dialogosAntes = m_amb->ui.dialogos.size();
        m_model.reset();
        if (segurada)
            segurada->release();
        else
            m_amb->ui.responder(true);
        aguardar(std::move(embarque));
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());

        QCOMPARE(m_amb->servidor.requests().size(), pedidosAntes + size_t(embarques));
        QCOMPARE(pedidos(porVao), size_t(embarques));
        QCOMPARE(pedidos(confirmarPlanejador), size_t(embarques));
        QCOMPARE(m_amb->ui.toasts.size(), toastsAntes);
        QCOMPARE(m_amb->ui.dialogos.size(), dialogosAntes);
        QStringList esperadas;
        for (const QString &descarte : std::as_const(descartes))
            esperadas << u"dromik.embarque: "_s + descarte;
        QCOMPARE(log.linhas().filter(u"dromik.embarque:"_s), esperadas);
    }

    // The loading goes with the sub-bay of the press: one chosen while the item's codes are looked up is not
    // the one sent.
    void aLoadingGoesWithTheSubBayOfThePress()
    {
        criarModelo();
        escolher();
        m_model->setEmbarqueModo(Modo::SUBVAO);
        escolherSubVao(0, 61);
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty());
        const size_t antes = pedidos(unitsItem);
        const auto segurada = segurar("GET", unitsItem, jsonReply(quatroNoServidor));
        auto embarque = m_model->Embarcar();
        QTRY_COMPARE(pedidos(unitsItem), antes + 1);
        QVERIFY(m_model->envio()->ocupada());
        escolherSubVao(0, 62);
        segurada->release();
        aguardar(std::move(embarque));
        QTRY_COMPARE(pedidos(porVao), size_t(1));
        QCOMPARE(corpo(porVao)["idsubbloco"].get<qint64>(), qint64(61));
    }

    // One vessel timer: a later pick replaces an earlier one still pending, which never becomes current.
    void aLaterVesselPickCancelsThePendingOne()
    {
        criarModelo();
        m_model->setAtrasoEmbarque(30ms);
        QList<qint64> atuais;
        connect(m_model.get(), &EmbarqueSubBlocoModel::changed, this, [this, &atuais] {
            if (m_model->temEmbarque() && (atuais.isEmpty() || atuais.last() != m_model->embarqueSelecionado().id))
                atuais << m_model->embarqueSelecionado().id;
        });
        m_model->setSelectedEmbarque(EmbarqueOperacao::fromJson(R"({"id":5,"cargas":[]})"));
        QVERIFY(!m_model->temEmbarque());
        m_model->setSelectedEmbarque(operacao());
        // A timer of the first pick, left running, was started first with the same delay: it would have fired
        // by the time the second pick became current.
        QTRY_VERIFY(m_model->temEmbarque());
        QCOMPARE(atuais, QList<qint64>{7});
    }

    // Child sub-bays are filed under the sub-bay that asked; those of a sub-bay the clerk left are dropped.
    void childSubBaysOfALeftChoiceAreDropped()
    {
        criarModelo({QString::fromLatin1(multi)});
        const auto filhos = segurar("GET", filhosDoSubBloco, jsonReply(R"([{"id":71,"nome":"SV-61-A"}])"));
        escolherSubVao(0, 61);
        QTRY_COMPARE(pedidos(filhosDoSubBloco), size_t(1));
        m_amb->servidor.setReply("GET", filhosDoSubBloco, jsonReply(R"([{"id":81,"nome":"SV-62-A"}])"));
        m_model->escolhaDosPares()->setSubBloco(62, true, u"SV-62"_s, 0);
        QTRY_COMPARE(m_model->pares()->primeiro()->subvaosFilhos().size(), std::size_t(1));
        filhos->release();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty()); // 61's children have come and been handled
        const auto &niveis = m_model->pares()->primeiro()->subvaosFilhos();
        QCOMPARE(niveis.size(), std::size_t(1));
        QCOMPARE(niveis.front().first, qint64(62));
        QCOMPARE(niveis.front().second.first().id, qint64(81));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEmbarqueSubBlocoModel)
#include "tst_embarque_sub_bloco_model.moc"
