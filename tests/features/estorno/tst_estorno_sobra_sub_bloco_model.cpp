// The sub-block reversal and leftover collection against the fake back end with the recording UI port: the
// cards by right, when each form may be sent, the record each mode sends and what its reply leaves, a code
// read twice, the reversal form reopened, the leftover refresh, a bay change, a confirm without a sub-bay,
// the quantity list, two quick vessel picks and the two ways a read code is taken out.
#include "components/controles/dropdown_busca.h"
#include "components/leitura/unit_input_controller.h"
#include "estorno_sobra_sub_bloco_model.h"
#include "support/cadeia_de_teste.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Modelo = EstornoSobraSubBlocoModel;

const char *const coletar = "/recebimentocrud/api/DromikRecebimentoSubBloco/ColetarSaldoSubBloco";
const char *const devolverQuantidade = "/recebimentocrud/api/DromikRecebimentoSubBloco/ColetarDevolucaoSubBloco";
const char *const devolverSequencia
    = "/recebimentocrud/api/DromikRecebimentoSubBloco/ColetarDevolucaoSubBlocoSequencia";
const char *const estornarUnits = "/recebimentocrud/api/DromikRecebimentoSubBloco/EstornoUnitario";
const char *const subBlocoPorId = "/cadastroread/api/SubBloco/GetById";

// Bays 1 (sub-bays 10 and 11; 10 holds 100) and 2 (sub-bay 20), 3 without sub-bays. Vessels 600 and 601:
// 600 has holds 2 and 1, hold 1 tier 1, whose items are 700 (sequence 1, 3 units) and 701 (sequence 2).
fake::ScriptedReply resposta(const fake::RecordedRequest &r, const std::string &escrita, qint64 saldoNovo,
                             std::chrono::milliseconds atraso600)
{
    const std::string caminho = r.path();
    const std::string consulta = r.query();
    if (caminho == "/cadastroread/api/Bloco/GetTodos")
        return jsonReply(R"([{"id":1,"nome":"Vão 1","saldosobra":7},{"id":2,"nome":"Vão 2"},{"id":3,"nome":"Vão 3"}])");
    if (caminho == "/cadastroread/api/SubBloco/GetByBloco") {
        if (consulta == "idBloco=1")
            return jsonReply(R"([{"id":10,"nome":"S-10","saldosobra":2},{"id":11,"nome":"S-11"}])");
        if (consulta == "idBloco=2")
            return jsonReply(R"([{"id":20,"nome":"S-20"}])");
        return jsonReply("[]");
    }
    if (caminho == "/cadastroread/api/SubBloco/SubBlocoGetByIdSubBloco")
        return jsonReply(consulta == "idSubBloco=10" ? R"([{"id":100,"nome":"S-100"}])" : "[]");
    if (caminho == subBlocoPorId && saldoNovo < 0)
        return textReply("servidor caiu", 500);
    if (caminho == subBlocoPorId)
        return jsonReply(R"([{"id":10,"nome":"S-10","saldosobra":)" + std::to_string(saldoNovo) + "}]");
    if (caminho == "/embarqueread/api/Embarque/GetAllEmbarqueOperacao")
        return jsonReply(
            R"([{"id":601,"nomenavio":"MV Dois","cargas":[]},{"id":600,"nomenavio":"MV Um","cargas":[]}])");
    if (caminho == "/embarqueread/api/ItensEmbarque/GetEmbarqueItemPoroes/600")
        return jsonReply("[2,1]", 200, atraso600);
    if (caminho == "/embarqueread/api/ItensEmbarque/GetEmbarqueItemPoroes/601")
        return jsonReply("[5]");
    if (caminho == "/embarqueread/api/ItensEmbarque/GetEmbarqueItemTiers/600/1")
        return jsonReply("[1]");
    if (caminho == "/embarqueread/api/ItensEmbarque/GetItemsEmbarquePoraoTier/600/1/1")
        return jsonReply(
            R"([{"id":701,"sequencia":2,"quantidade":1,"invertida":"S","qttipo":"1 BOB"},)"
            R"({"id":700,"sequencia":1,"quantidade":3,"invertida":"N","qttipo":"3 BOB","remessa":"R-1"}])");
    if (caminho == coletar || caminho == devolverQuantidade || caminho == devolverSequencia || caminho == estornarUnits)
        return textReply(escrita);
    return textReply("no route", 404);
}

} // namespace

class TestEstornoSobraSubBlocoModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<Modelo> m_model;

    std::string m_escrita = "OK"; // the answer of every write
    std::atomic<qint64> m_saldoNovo = 2; // the leftover balance the refresh finds
    std::chrono::milliseconds m_atraso600{0};

    // A bay of the list and, at `subBloco` >= 0, that entry of its first sub-bay level.
    bool escolherVao(int bloco, int subBloco)
    {
        CadeiaSubBlocos &cadeia = *m_model->cadeia();
        if (!escolher(cadeia.blocoDropdown(), bloco))
            return false;
        if (subBloco < 0)
            return true;
        return QTest::qWaitFor([&] { return nivel(cadeia, 0) != nullptr; }) && escolher(nivel(cadeia, 0), subBloco);
    }

    // Vessel 600, hold 1, tier 1 and its first sequence (item 700, 3 units), as the clerk picks them.
    bool escolherSequencia()
    {
        return escolher(m_model->navio()->embarqueDropdown(), 0)
            && QTest::qWaitFor([&] { return m_model->navio()->poroes().size() == 2; })
            && escolher(m_model->navio()->poraoDropdown(), 0)
            && QTest::qWaitFor([&] { return !m_model->navio()->tiers().isEmpty(); })
            && escolher(m_model->navio()->tierDropdown(), 0)
            && QTest::qWaitFor([&] { return m_model->navio()->itensEmbarque().size() == 2; })
            && escolher(m_model->navio()->sequenciaDropdown(), 0);
    }

    void ler(const QString &codigo)
    {
        m_model->unitController()->editar(codigo);
        m_model->unitController()->terminarEdicao();
    }

    [[nodiscard]] std::vector<fake::RecordedRequest> escritas() const
    {
        std::vector<fake::RecordedRequest> todas;
        for (const char *caminho : {coletar, devolverQuantidade, devolverSequencia, estornarUnits})
            for (fake::RecordedRequest &r : m_amb->pedidos(caminho))
                todas.push_back(std::move(r));
        return todas;
    }

    // The form of the mode filled as far as `completo` says: the bay and sub-bay, then what the mode reads.
    bool preencher(Modelo::ESTORNOCOLETAMODO modo)
    {
        m_model->setDevolucaoColetaModo(modo);
        switch (modo) {
        case Modelo::COLETA_SOBRA:
            if (!escolherVao(0, 0))
                return false;
            ler(u"sbx0000001"_s);
            return QTest::qWaitFor([&] { return m_model->unitLida(); });
        case Modelo::ESTORNO:
            if (!escolherSequencia())
                return false;
            return escolher(m_model->navio()->quantidadeDropdown(), 2);
        case Modelo::ESTORNO_SEQUENCIA:
            return escolherVao(0, 0) && escolherSequencia();
        case Modelo::ESTORNO_UNITARIO:
            if (!escolherVao(0, 0))
                return false;
            ler(u"sbx0000001"_s);
            ler(u"sbx0000002"_s);
            return QTest::qWaitFor([&] { return m_model->units().size() == 2; });
        case Modelo::ESCOLHA:
            break;
        }
        return true;
    }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        m_escrita = "OK";
        m_saldoNovo = 2;
        m_atraso600 = 0ms;
        m_amb->servidor.setHandler(
            [this](const fake::RecordedRequest &r) { return resposta(r, m_escrita, m_saldoNovo, m_atraso600); });
        m_amb->entrar(u"Operador Sandbox"_s, u"operador"_s);
        m_model = std::make_unique<Modelo>(m_amb->servicos());
        m_model->navio()->setAtrasoEmbarque(10ms);
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    void cardsFollowTheRights_data()
    {
        QTest::addColumn<QStringList>("direitos");
        QTest::addColumn<QList<int>>("cartoes");
        QTest::newRow("neither") << QStringList{} << QList<int>{};
        QTest::newRow("unit only") << QStringList{Modelo::recursoUnitario} << QList<int>{Modelo::ESTORNO_UNITARIO};
        QTest::newRow("mass only") << QStringList{Modelo::recursoMassa}
                                   << QList<int>{Modelo::COLETA_SOBRA, Modelo::ESTORNO, Modelo::ESTORNO_SEQUENCIA};
        QTest::newRow("both") << QStringList{Modelo::recursoUnitario, Modelo::recursoMassa}
                              << QList<int>{Modelo::COLETA_SOBRA, Modelo::ESTORNO, Modelo::ESTORNO_SEQUENCIA,
                                            Modelo::ESTORNO_UNITARIO};
    }

    void cardsFollowTheRights()
    {
        QFETCH(QStringList, direitos);
        QFETCH(QList<int>, cartoes);
        LoginCompletoV3 dados = m_amb->cliente.sessao.dados();
        dados.usuario.sistemas = {sistema(12, direitos)};
        m_amb->cliente.sessao.abrir(dados);
        QCOMPARE(m_model->cartoes(), cartoes);
        // On the cards nothing may be confirmed.
        QVERIFY(m_model->isInvalid());
        QCOMPARE(Modelo::texto(Modelo::ESTORNO_UNITARIO), u"ESTORNOCOLETAMODO.ESTORNO_UNITARIO"_s);
    }

    // What each mode needs before its confirm is enabled; the sub-bay is not among them.
    void whenTheConfirmIsEnabled_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("vao");
        QTest::addColumn<bool>("sequencia");
        QTest::addColumn<QString>("leitura");
        QTest::addColumn<bool>("valido");

        QTest::newRow("leftover: bay and a code") << int(Modelo::COLETA_SOBRA) << true << false << u"SBX1"_s << true;
        QTest::newRow("leftover: no code") << int(Modelo::COLETA_SOBRA) << true << false << QString() << false;
        QTest::newRow("leftover: no bay") << int(Modelo::COLETA_SOBRA) << false << false << u"SBX1"_s << false;
        QTest::newRow("quantity: an item, quantity 0") << int(Modelo::ESTORNO) << false << true << QString() << true;
        QTest::newRow("quantity: no item") << int(Modelo::ESTORNO) << true << false << QString() << false;
        QTest::newRow("sequence: bay and item") << int(Modelo::ESTORNO_SEQUENCIA) << true << true << QString() << true;
        QTest::newRow("sequence: no bay") << int(Modelo::ESTORNO_SEQUENCIA) << false << true << QString() << false;
        QTest::newRow("units: bay and a code") << int(Modelo::ESTORNO_UNITARIO) << true << false << u"SBX1"_s << true;
        QTest::newRow("units: no code") << int(Modelo::ESTORNO_UNITARIO) << true << false << QString() << false;
        QTest::newRow("cards, whatever is chosen") << int(Modelo::ESCOLHA) << true << true << QString() << false;
    }

    void whenTheConfirmIsEnabled()
    {
        QFETCH(int, modo);
        QFETCH(bool, vao);
        QFETCH(bool, sequencia);
        QFETCH(QString, leitura);
        QFETCH(bool, valido);

        m_model->setDevolucaoColetaModo(modo);
        if (vao)
            QVERIFY(escolherVao(2, -1)); // bay 3, no sub-bays
        if (sequencia)
            QVERIFY(escolherSequencia());
        if (!leitura.isEmpty()) {
            ler(leitura);
            QTRY_VERIFY(m_model->unitLida() || !m_model->units().isEmpty()); // the form has taken the read
        }
        QCOMPARE(m_model->isInvalid(), !valido);
    }

    // Each mode sends its record with the form as it stands and the user's name; "OK" shows the mode's
    // success and empties the unit field, any other answer the mode's failure; nothing else changes.
    void eachModeSendsItsRecord_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QString>("falha");

        QTest::newRow("leftover")
            << int(Modelo::COLETA_SOBRA) << QString::fromLatin1(coletar) << u"OK"_s
            << uR"({"idblocorecebimento":1,"idsubblocorecebimento":10,"codigobarraunit":"SBX0000001","idnfxml":0,"usuario":"Operador Sandbox"})"_s
            << QStringList{u"verde 4000: Sobra Coletada"_s} << QString();
        QTest::newRow("leftover refused")
            << int(Modelo::COLETA_SOBRA) << QString::fromLatin1(coletar) << u"Unit não encontrada"_s
            << uR"({"idblocorecebimento":1,"idsubblocorecebimento":10,"codigobarraunit":"SBX0000001","idnfxml":0,"usuario":"Operador Sandbox"})"_s
            << QStringList{} << u"Falha ao Realizar Coleta de Sobra: Unit não encontrada"_s;
        QTest::newRow("quantity, in capitals")
            << int(Modelo::ESTORNO) << QString::fromLatin1(devolverQuantidade) << u"OK"_s
            << uR"({"IDITEMEMBARQUE":700,"QUANTIDADE":2,"USUARIO":"Operador Sandbox"})"_s
            << QStringList{u"verde 4000: Units Devolvidas"_s} << QString();
        QTest::newRow("sequence, by the item's id")
            << int(Modelo::ESTORNO_SEQUENCIA) << QString::fromLatin1(devolverSequencia) << u"OK"_s
            << uR"({"idblocorecebimento":1,"idsubblocorecebimento":10,"idsequencia":700,"codigobarraunit":"","units":[],"usuario":"Operador Sandbox"})"_s
            << QStringList{u"verde 4000: Units Devolvidas"_s} << QString();
        QTest::newRow("units, with an empty code")
            << int(Modelo::ESTORNO_UNITARIO) << QString::fromLatin1(estornarUnits) << u"OK"_s
            << uR"({"idblocorecebimento":1,"idsubblocorecebimento":10,"codigobarraunit":"","units":["SBX0000001","SBX0000002"],"usuario":"Operador Sandbox"})"_s
            << QStringList{u"verde 4000: Units Devolvidas"_s} << QString();
        QTest::newRow("units refused")
            << int(Modelo::ESTORNO_UNITARIO) << QString::fromLatin1(estornarUnits) << u"Unit fora do subvão"_s
            << uR"({"idblocorecebimento":1,"idsubblocorecebimento":10,"codigobarraunit":"","units":["SBX0000001","SBX0000002"],"usuario":"Operador Sandbox"})"_s
            << QStringList{} << u"Falha ao Realizar Estorno: Unit fora do subvão"_s;
    }

    void eachModeSendsItsRecord()
    {
        QFETCH(int, modo);
        QFETCH(QString, caminho);
        QFETCH(QString, resposta);
        QFETCH(QString, corpo);
        QFETCH(QStringList, toasts);
        QFETCH(QString, falha);

        m_escrita = resposta.toStdString();
        QVERIFY(preencher(static_cast<Modelo::ESTORNOCOLETAMODO>(modo)));
        const QStringList lidas = m_model->units();
        QVERIFY(!m_model->isInvalid());
        aguardar(m_model->envio()->confirmacao());

        const auto enviados = escritas();
        QCOMPARE(enviados.size(), size_t(1));
        QCOMPARE(QString::fromStdString(enviados.front().path()), caminho);
        QCOMPARE(QString::fromStdString(enviados.front().body), corpo);
        QCOMPARE(m_amb->ui.toastsPorCor(), toasts);
        QVERIFY(!m_model->envio()->processando());
        if (falha.isEmpty()) {
            QVERIFY(m_amb->ui.dialogos.isEmpty());
            QCOMPARE(m_model->unitController()->text(), QString());
            QVERIFY(!m_model->unitLida());
        } else {
            QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
            QCOMPARE(m_amb->ui.dialogos.size(), 1);
            QCOMPARE(m_amb->ui.dialogos.front().titulo, falha.section(u": "_s, 0, 0));
            QCOMPARE(m_amb->ui.dialogos.front().texto, falha);
            QCOMPARE(m_amb->ui.dialogos.front().botao, u"Ok"_s);
        }
        // The read codes stay: a second confirm sends them again.
        QCOMPARE(m_model->units(), lidas);
    }

    // A processing confirm blocks the button and a second tap sends nothing.
    void aConfirmUnderWayBlocksTheNext()
    {
        auto segura = std::make_shared<fake::ReplyHold>();
        QVERIFY(preencher(Modelo::ESTORNO_UNITARIO));
        m_amb->servidor.setReply("PUT", estornarUnits, fake::heldUntilReleased(textReply("OK"), segura));
        m_model->envio()->confirmar();
        QVERIFY(m_model->envio()->processando());
        QVERIFY(m_model->isInvalid());
        QTRY_COMPARE(m_amb->pedidos(estornarUnits).size(), size_t(1));
        m_model->envio()->confirmar();
        nadaAconteceEm(50ms); // a second send, had the tap gone through, reaches the back end in this time
        segura->release();
        QTRY_VERIFY(!m_model->envio()->processando());
        QCOMPARE(m_amb->pedidos(estornarUnits).size(), size_t(1));
    }

    void aCodeReadTwiceIsRefusedWithTheAlert()
    {
        QVERIFY(preencher(Modelo::ESTORNO_UNITARIO));
        ler(u"sbx0000001"_s);
        QTRY_COMPARE(m_amb->ui.toastsPorCor(), QStringList{u"vermelho 4000: Unit Já Lida"_s});
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_model->units(), (QStringList{u"SBX0000001"_s, u"SBX0000002"_s}));
    }

    // Back to the cards clears the bay part only: the quantity reversal opens again ready to confirm.
    void reopeningTheReversalKeepsTheVesselPart()
    {
        QVERIFY(preencher(Modelo::ESTORNO));
        m_model->setDevolucaoColetaModo(Modelo::ESCOLHA);
        m_model->setDevolucaoColetaModo(Modelo::ESTORNO);
        QVERIFY(!m_model->navio()->embarqueDropdown()->temEscolha());
        QCOMPARE(m_model->navio()->poraoDropdown()->tituloEscolhido(), u"1"_s);
        QCOMPARE(m_model->navio()->tierDropdown()->tituloEscolhido(), u"1"_s);
        QCOMPARE(m_model->navio()->itemEmbarque().id, qint64(700));
        QCOMPARE(m_model->navio()->quantidadeEstorno(), qint64(2));
        QCOMPARE(m_model->navio()->quantidadeDropdown()->tituloEscolhido(), u"2"_s);
        QVERIFY(!m_model->isInvalid());
        QVERIFY(!m_model->bloco());
    }

    // After a leftover "OK" the sub-bay is asked again: more leftover than before empties the read list.
    void theLeftoverRefreshReplacesTheSubBay_data()
    {
        QTest::addColumn<qint64>("saldoNovo");
        QTest::addColumn<bool>("esvazia");
        QTest::newRow("greater") << qint64(3) << true;
        QTest::newRow("the same") << qint64(2) << false;
        QTest::newRow("smaller") << qint64(1) << false;
    }

    void theLeftoverRefreshReplacesTheSubBay()
    {
        QFETCH(qint64, saldoNovo);
        QFETCH(bool, esvazia);
        m_saldoNovo = saldoNovo;
        // Codes read for sub-bay 10 in the unit reversal, then its leftover collected.
        QVERIFY(preencher(Modelo::ESTORNO_UNITARIO));
        m_model->setDevolucaoColetaModo(Modelo::COLETA_SOBRA);
        ler(u"sbx0000009"_s);
        QTRY_VERIFY(m_model->unitLida());
        QCOMPARE(m_model->saldoSobra(), qint64(2));
        aguardar(m_model->envio()->confirmacao());
        QTRY_COMPARE(m_model->saldoSobra(), saldoNovo);
        QTRY_COMPARE(m_amb->pedidos(subBlocoPorId).size(), size_t(1));
        QCOMPARE(m_model->units().isEmpty(), esvazia);
    }

    // A refresh that fails keeps the balance from before, marked as not brought up to date; the retry, with the
    // back end back, brings it up to date and clears the mark.
    void aLeftoverRefreshThatFailsMarksTheBalanceStale()
    {
        m_saldoNovo = -1; // the refresh fails
        QVERIFY(preencher(Modelo::COLETA_SOBRA));
        QCOMPARE(m_model->saldoSobra(), qint64(2));
        QVERIFY(!m_model->saldoDesatualizado());
        aguardar(m_model->envio()->confirmacao());
        QTRY_VERIFY(m_model->saldoDesatualizado());
        QCOMPARE(m_model->saldoSobra(), qint64(2));

        m_saldoNovo = 1;
        m_model->atualizarSaldoSobra();
        QTRY_COMPARE(m_model->saldoSobra(), qint64(1));
        QVERIFY(!m_model->saldoDesatualizado());
    }

    // A new bay lets the sub-bay of the old one go; a confirm then says so and sends nothing.
    void aBayChangeResetsTheSubBay()
    {
        QVERIFY(preencher(Modelo::ESTORNO_UNITARIO));
        QCOMPARE(m_model->subBloco()->id, qint64(10));
        QVERIFY(escolherVao(1, -1));
        QVERIFY(!m_model->subBloco());
        QCOMPARE(m_model->bloco()->id, qint64(2));
        QCOMPARE(m_model->nomeSobra(), u"Vão 2"_s);
        QTRY_VERIFY(nivel(*m_model->cadeia(), 0) != nullptr);
        QVERIFY(escolher(nivel(*m_model->cadeia(), 0), 0));
        QCOMPARE(m_model->subBloco()->id, qint64(20));
        // A sub-bay pick empties the read list.
        QVERIFY(m_model->units().isEmpty());
    }

    void aConfirmWithoutASubBaySendsNothing_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("leftover") << int(Modelo::COLETA_SOBRA);
        QTest::newRow("sequence") << int(Modelo::ESTORNO_SEQUENCIA);
        QTest::newRow("units") << int(Modelo::ESTORNO_UNITARIO);
    }

    void aConfirmWithoutASubBaySendsNothing()
    {
        QFETCH(int, modo);
        m_model->setDevolucaoColetaModo(modo);
        QVERIFY(escolherVao(2, -1)); // bay 3 has no sub-bays
        ler(u"sbx0000001"_s);
        if (modo == Modelo::ESTORNO_SEQUENCIA)
            QVERIFY(escolherSequencia());
        QTRY_VERIFY(!m_model->isInvalid());
        aguardar(m_model->envio()->confirmacao());
        QVERIFY(escritas().empty());
        QVERIFY(!m_model->envio()->processando());
        QCOMPARE(m_amb->ui.sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"vermelho 4000: Selecione o SubVão."_s});
    }

    // An item of 3 offers 0 to 3, the 0 blank; the sequence entry names its shipment.
    void theQuantityListOfAnItemOfThree()
    {
        QVERIFY(escolherSequencia());
        QCOMPARE(m_model->navio()->textoTotal(), u"3"_s);
        QCOMPARE(m_model->navio()->textoSaldo(), u"3"_s);
        DropdownBusca *lista = m_model->navio()->quantidadeDropdown();
        lista->abrir();
        QTRY_COMPARE(lista->itens()->rowCount(), 4);
        QStringList titulos;
        for (int i = 0; i < 4; ++i)
            titulos << lista->itens()->index(i).data(lista->itens()->roleNames().key("titulo")).toString();
        lista->fechar();
        QCOMPARE(titulos, (QStringList{QString(), u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(m_model->navio()->sequenciaDropdown()->subtituloEscolhido(),
                 u"Sequência 1 - IDItem 0\nRemessa: R-1"_s);
    }

    // The second pick cancels the first one's pending commit, and the first one's holds come too late.
    void twoQuickVesselPicks()
    {
        constexpr qint64 esperaMs = 300; // from a pick to its commit
        m_model->navio()->setAtrasoEmbarque(std::chrono::milliseconds(esperaMs));
        m_atraso600 = 400ms; // past the second pick
        DropdownBusca *navios = m_model->navio()->embarqueDropdown();
        navios->abrir();
        QTRY_COMPARE(navios->itens()->rowCount(), 2);
        // The vessels taken, in order, and when the last one was, on a clock started at the first pick.
        QElapsedTimer relogio;
        QList<qint64> tomados;
        qint64 tomadoEm = -1;
        QObject vigia; // the watch ends with this test, before what it writes to
        connect(m_model.get(), &Modelo::changed, &vigia, [&] {
            const qint64 id = m_model->navio()->embarque() ? m_model->navio()->embarque()->id : 0;
            if (id != 0 && (tomados.isEmpty() || tomados.last() != id)) {
                tomados << id;
                tomadoEm = relogio.elapsed();
            }
        });
        relogio.start();
        navios->escolherIndice(0); // 600 (by id)
        // The second pick comes a third into the first one's wait: a commit still timed from the first pick
        // would come a third early.
        QVERIFY(QTest::qWaitFor([&] { return relogio.elapsed() >= esperaMs / 3; }));
        const qint64 segunda = relogio.elapsed();
        navios->escolherIndice(1); // 601
        navios->fechar();
        QTRY_VERIFY(m_model->navio()->embarque().has_value());
        QCOMPARE(m_model->navio()->embarque()->id, qint64(601));
        QCOMPARE(tomados, QList<qint64>{601}); // 600 never
        // A whole wait after the second pick, but for what a coarse timer may fire early.
        QVERIFY2(tomadoEm - segunda >= esperaMs * 9 / 10, qPrintable(QString::number(tomadoEm - segunda)));
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty()); // vessel 600's holds have come
        QCOMPARE(m_model->navio()->poroes(), QList<qint64>{5});
        QVERIFY(!m_model->navio()->carregando());
    }

    // A tap in the read-units sheet takes the code out and recounts; a tap in the box asks first.
    void aReadCodeTakenOut()
    {
        QVERIFY(preencher(Modelo::ESTORNO_UNITARIO));
        QVERIFY(escolherSequencia());
        m_model->limparUnit(u"SBX0000001"_s);
        QCOMPARE(m_model->units(), QStringList{u"SBX0000002"_s});
        QCOMPARE(m_model->navio()->textoSaldo(), u"2"_s);

        m_amb->ui.respostas = {false, true};
        m_model->perguntarRemocao(u"SBX0000002"_s);
        QTRY_COMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Deseja remover a unit: SBX0000002 da lista?"_s);
        QCOMPARE(m_model->units(), QStringList{u"SBX0000002"_s});
        m_model->perguntarRemocao(u"SBX0000002"_s);
        QTRY_VERIFY(m_model->units().isEmpty());
    }
};

DROMIK_TEST_MAIN(TestEstornoSobraSubBlocoModel)
#include "tst_estorno_sobra_sub_bloco_model.moc"
