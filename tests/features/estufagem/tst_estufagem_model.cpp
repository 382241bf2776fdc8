// The stuffing model against the fake back end with the recording UI port: the container's unit limit and its
// label, the limit before the duplicate, the server's validation, late answers of a container left, the
// stuffing and un-stuffing with their question, refusal and reset, and the two pickers' filters.
#include "estufagem_model.h"
#include "support/modelo_de_teste.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"

#include <QCoroSignal>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const unitsDoItem = "/armazemread/api/Booking/GetUnitsByBookingItem";
const char *const validar = "/armazemread/api/BookingItem/ValidarUnit";
const char *const estufar = "/armazemread/api/BookingItem/EfetuarEstufagem";
const char *const desestufar = "/armazemread/api/BookingItem/EfetuarDesestufagem";
const char *const bookings = "/armazemread/api/Booking/GetBookingsAgrupadosPorNome";

const QString excedida = u"vermelho 3000: Quantidade de units excedida"_s;

ContainerPorNomeBooking container(qint64 id, QString qntdporcntr = u"24"_s, std::optional<qint64> productweight = 2)
{
    ContainerPorNomeBooking c;
    c.id = id;
    c.idbooking = 77;
    c.idcontainer = 3300 + id;
    c.container = u"MSKU000000"_s + QString::number(id);
    c.remessa = u"REM-"_s + QString::number(id);
    c.qntdporcntr = std::move(qntdporcntr);
    c.productweight = productweight;
    return c;
}

QString codigo(int i)
{
    return u"SBX%1"_s.arg(i, 7, 10, QChar(u'0'));
}

// The stuffed units' reply: SBX0000001 ... SBX000000n.
std::string stuffed(int quantidade)
{
    std::string lista = "[";
    for (int i = 1; i <= quantidade; ++i)
        lista += std::string(i > 1 ? "," : "") + "{\"codigobarra\":\"" + codigo(i).toStdString() + "\"}";
    return lista + "]";
}

} // namespace

class TestEstufagemModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;
    std::unique_ptr<EstufagemModel> m_model;
    // The pause after a success: each one waits here until the test lets it go.
    QList<std::chrono::milliseconds> m_pausas;
    bool m_pausaLiberada = true;
    Portao m_liberarPausas;
    int m_pausasFeitas = 0;

    // A member coroutine, not a coroutine lambda: its frame keeps `this`, where a lambda's captures would go
    // with the model that holds the lambda.
    QCoro::Task<> pausar(std::chrono::milliseconds duracao)
    {
        m_pausas << duracao;
        if (!m_pausaLiberada)
            co_await qCoro(&m_liberarPausas, &Portao::aberto);
        ++m_pausasFeitas;
    }

    void liberarPausas()
    {
        m_pausaLiberada = true;
        m_liberarPausas.abrir();
    }

    // The container, with `carregadas` units already stuffed by the server.
    void escolher(const ContainerPorNomeBooking &c, int carregadas)
    {
        m_amb->servidor.setReply("GET", unitsDoItem, jsonReply(stuffed(carregadas)));
        aguardar(m_model->setContainer(c));
        QCOMPARE(m_model->leitura()->units().size(), carregadas);
    }

    void ler(const QString &codigo) { aguardar(m_model->leitura()->onEnterUnit(codigo)); }

private Q_SLOTS:
    void init()
    {
        m_amb = std::make_unique<AmbienteDeModelo>();
        LoginCompletoV3 dados = sessaoVazia();
        dados.usuario.username = u"ana.souza"_s;
        dados.usuario.nome = u"Ana Souza"_s;
        m_amb->cliente.sessao.abrir(dados);
        m_model = std::make_unique<EstufagemModel>(m_amb->servicos());
        m_pausas.clear();
        m_pausaLiberada = true;
        m_pausasFeitas = 0;
        m_model->confirmacao()->setPausa([this](std::chrono::milliseconds duracao) { return pausar(duracao); });
        m_amb->servidor.setReply("GET", validar, textReply("OK"));
        m_model->setBooking(BookingAgrupado{.booking = u"BK-001"_s});
    }

    void cleanup()
    {
        m_model.reset();
        m_amb.reset();
    }

    // The limit counts the server's codes too; without a whole number there is none. The read after
    // `carregadas` codes is refused for the limit, or goes to the server.
    void theLimitOfTheContainer_data()
    {
        QTest::addColumn<QString>("qntdporcntr");
        QTest::addColumn<std::optional<qint64>>("productweight");
        QTest::addColumn<int>("carregadas");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<bool>("recusada");

        using Peso = std::optional<qint64>;
        QTest::newRow("24 by 2: the 12th goes") << u"24"_s << Peso(2) << 11 << u"12.0"_s << false;
        QTest::newRow("24 by 2: the 13th is refused") << u"24"_s << Peso(2) << 12 << u"12.0"_s << true;
        QTest::newRow("25 without weight: the 13th goes") << u"25"_s << Peso() << 12 << u"12.5"_s << false;
        QTest::newRow("25 without weight: the 14th is refused") << u"25"_s << Peso() << 13 << u"12.5"_s << true;
        QTest::newRow("20 by 3") << u"20"_s << Peso(3) << 7 << u"6.666666666666667"_s << true;
        QTest::newRow("empty: no limit") << u""_s << Peso(2) << 40 << u"0"_s << false;
        QTest::newRow("25.0: no limit") << u"25.0"_s << Peso(2) << 40 << u"0"_s << false;
        QTest::newRow("0 with a weight: every code refused") << u"0"_s << Peso(5) << 0 << u"0.0"_s << true;
        QTest::newRow("0 without weight: every code refused") << u"0"_s << Peso() << 0 << u"0.0"_s << true;
        QTest::newRow("a weight of 0: Infinity") << u"24"_s << Peso(0) << 40 << u"Infinity"_s << false;
        QTest::newRow("0 by 0: NaN") << u"0"_s << Peso(0) << 40 << u"NaN"_s << false;
    }

    void theLimitOfTheContainer()
    {
        QFETCH(QString, qntdporcntr);
        QFETCH(std::optional<qint64>, productweight);
        QFETCH(int, carregadas);
        QFETCH(QString, rotulo);
        QFETCH(bool, recusada);

        QCOMPARE(m_model->leitura()->limiteUnitsLabel(), u"0"_s); // no container yet
        escolher(container(901, qntdporcntr, productweight), carregadas);
        QCOMPARE(m_model->leitura()->limiteUnitsLabel(), rotulo);

        ler(u"NOVA0001"_s);
        QCOMPARE(m_amb->pedidos(validar).size(), size_t(recusada ? 0 : 1));
        QCOMPARE(m_amb->ui.toastsPorCor(),
                 recusada ? QStringList{excedida} : QStringList{u"verde 3000: Unit Coletada com sucesso"_s});
        QCOMPARE(m_model->leitura()->units().size(), carregadas + (recusada ? 0 : 1));
        QVERIFY(m_amb->ui.sons.isEmpty());
        QVERIFY(m_amb->ui.dialogos.isEmpty());
    }

    // A code the server had already stuffed counts as read; with the list full the limit speaks first.
    void theLimitComesBeforeTheDuplicate_data()
    {
        QTest::addColumn<int>("carregadas");
        QTest::addColumn<bool>("limite");
        QTest::newRow("room left: the duplicate dialog") << 5 << false;
        QTest::newRow("full: the limit toast") << 12 << true;
    }

    void theLimitComesBeforeTheDuplicate()
    {
        QFETCH(int, carregadas);
        QFETCH(bool, limite);
        escolher(container(901), carregadas);

        ler(codigo(1));
        QCOMPARE(m_amb->pedidos(validar).size(), size_t(0));
        QCOMPARE(m_amb->ui.toastsPorCor(), limite ? QStringList{excedida} : QStringList{});
        QCOMPARE(m_amb->ui.sons, limite ? QStringList{} : QStringList{UiPort::somAlerta});
        QCOMPARE(m_amb->ui.dialogos.size(), limite ? 0 : 1);
        if (!limite) {
            QCOMPARE(m_amb->ui.dialogos.at(0).titulo, u"Falha ao Coletar"_s);
            QCOMPARE(m_amb->ui.dialogos.at(0).texto, u"Unit Já Coletada"_s);
        }
        QCOMPARE(m_model->leitura()->units().size(), carregadas);
    }

    // The server's verdict: "OK" adds the code; any other text shows in red for 5 s and adds nothing.
    void theServerValidatesEachCode()
    {
        escolher(container(901), 2);
        m_amb->servidor.setReply("GET", validar, textReply("Unit de outro booking", 400));
        ler(u"RUIM0001"_s);
        m_amb->servidor.setReply("GET", validar, textReply("OK"));
        ler(u"BOA00001"_s);

        QCOMPARE(m_model->leitura()->units(), (QStringList{codigo(1), codigo(2), u"BOA00001"_s}));
        QCOMPARE(m_amb->ui.toastsPorCor(),
                 (QStringList{u"vermelho 5000: Unit de outro booking"_s, u"verde 3000: Unit Coletada com sucesso"_s}));
        const std::vector<fake::RecordedRequest> pedidos = m_amb->pedidos(validar);
        QCOMPARE(pedidos.size(), size_t(2));
        QCOMPARE(pedidos.at(1).query(), "codigobarra=BOA00001&idBooking=77&idBookingItem=901&usuario=ana.souza");
    }

    // A validation, or a container's stuffed units, answered after the clerk picked another container belongs
    // to nothing on screen.
    void lateAnswersOfAContainerLeftAreDropped_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::newRow("accepted") << u"OK"_s;
        QTest::newRow("refused") << u"Unit bloqueada"_s;
    }

    void lateAnswersOfAContainerLeftAreDropped()
    {
        QFETCH(QString, resposta);
        escolher(container(901), 1);
        auto hold = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply(
            "GET", validar,
            fake::heldUntilReleased(textReply(resposta.toStdString(), resposta == u"OK" ? 200 : 400), hold));
        QCoro::Task<> leitura = m_model->leitura()->onEnterUnit(u"NOVA0001"_s);
        QTRY_COMPARE(m_amb->pedidos(validar).size(), size_t(1));

        // The second container's list is on its way too when the validation answers.
        auto holdUnits = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("GET", unitsDoItem, fake::heldUntilReleased(jsonReply(stuffed(3)), holdUnits));
        QCoro::Task<> carga = m_model->setContainer(container(902));
        QTRY_COMPARE(m_amb->pedidos(unitsDoItem).size(), size_t(2));
        m_amb->servidor.setReply("GET", unitsDoItem, jsonReply(stuffed(0)));
        aguardar(m_model->setContainer(container(903)));
        hold->release();
        aguardar(std::move(leitura));
        holdUnits->release();
        aguardar(std::move(carga));

        QCOMPARE(m_model->containerSelecionado()->id, qint64(903));
        QVERIFY(m_model->leitura()->units().isEmpty());
        QVERIFY(m_amb->ui.toastsPorCor().isEmpty());
    }

    // CONFIRMAR asks first; "OK" shows the centred green toast, keeps everything locked through the 3 s and then
    // resets the screen; a refusal (the N4 one prefixed) or an error keeps every entry for a retry.
    void stuffingTheContainer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("toast");

        QTest::newRow("done") << 200 << u"OK"_s << u"verde 3000: Container MSKU0000009011 estufado."_s;
        // Any success but 200 gives its text.
        QTest::newRow("refused") << 201 << u"Lacre inválido"_s << u"vermelho 3000: Lacre inválido"_s;
        QTest::newRow("refused by N4") << 201 << u"N4 Response: unit on hold"_s
                                       << u"vermelho 3000: Erro ao processar no N4: N4 Response: unit on hold"_s;
    }

    void stuffingTheContainer()
    {
        QFETCH(int, status);
        QFETCH(QString, resposta);
        QFETCH(QString, toast);
        ContainerPorNomeBooking c = container(9011);
        c.retiradavazio = 2;
        escolher(c, 2);
        m_model->setLacre(u" SL-778812 "_s);
        m_amb->servidor.setReply("POST", estufar, textReply(resposta.toStdString(), status));
        m_amb->ui.respostas = {true};
        m_pausaLiberada = false;

        m_model->confirmacao()->confirmar();
        QTRY_COMPARE(m_amb->ui.toastsPorCor(), QStringList{toast});
        QCOMPARE(m_amb->ui.eventos.first(), u"confirmar Confirmar Contêiner: confirmar?"_s);
        const std::vector<fake::RecordedRequest> pedidos = m_amb->pedidos(estufar);
        QCOMPARE(pedidos.size(), size_t(1));
        QCOMPARE(pedidos.at(0).body,
                 R"({"idBooking":77,"idContainer":12311,"idRemessa":0,"tara":0,"retiradavazio":2,)"
                 R"("lacreExportacao":" SL-778812 ","unitsCodigoBarra":["SBX0000001","SBX0000002"]})");
        QCOMPARE(pedidos.at(0).query(), "usuario=ana.souza");

        if (resposta == u"OK") {
            QCOMPARE(m_amb->ui.toasts.at(0).posicao, Toast::Posicao::Centro);
            QTRY_COMPARE(m_pausas.size(), 1);
            QCOMPARE(m_pausas.at(0), std::chrono::milliseconds(3000));
            QVERIFY(m_model->confirmacao()->processando());
            QVERIFY(!m_model->podeConfirmar());
            QVERIFY(m_model->temContainer()); // nothing reset during the wait
            liberarPausas();
            QTRY_VERIFY(!m_model->confirmacao()->processando());
            QVERIFY(!m_model->temBooking());
            QVERIFY(!m_model->temContainer());
            QVERIFY(m_model->leitura()->units().isEmpty());
            QVERIFY(m_model->lacre().isEmpty());
            QVERIFY(m_model->remessa().isEmpty());
            QCOMPARE(m_model->indiceRetiradaVazio(), qint64(0));
            QVERIFY(!m_model->bookingDropdown()->temEscolha());
        } else {
            QTRY_VERIFY(!m_model->confirmacao()->enviando());
            QVERIFY(!m_model->confirmacao()->processando());
            QVERIFY(m_pausas.isEmpty());
            QCOMPARE(m_model->leitura()->units(), (QStringList{codigo(1), codigo(2)}));
            QCOMPARE(m_model->lacre(), u" SL-778812 "_s);
            QCOMPARE(m_model->remessa(), u"REM-9011"_s);
            QCOMPARE(m_model->indiceRetiradaVazio(), qint64(2));
            QVERIFY(m_model->podeConfirmar());
        }
    }

    // A call that ends in an error instead of a reply text frees the screen and says why in red.
    void aStuffingCallThatThrowsFreesTheScreen()
    {
        escolher(container(901), 1);
        // A success must answer text: a JSON object raises.
        m_amb->servidor.setReply("POST", estufar, jsonReply(R"({"ok":true})", 201));
        m_amb->ui.respostas = {true};
        m_model->confirmacao()->confirmar();
        QTRY_VERIFY(!m_model->confirmacao()->enviando());
        QVERIFY(!m_model->confirmacao()->processando());
        QCOMPARE(m_amb->ui.toasts.size(), 1);
        QVERIFY(m_amb->ui.toastsPorCor().at(0).startsWith(u"vermelho 3000: "_s));
        QCOMPARE(m_model->leitura()->units().size(), 1);
    }

    // "Limpar" all: CONFIRMAR asks to un-stuff and sends the container; some: it stuffs what is left. A "no"
    // sends nothing, and an empty list with nothing cleared asks nothing.
    void clearingCodesBeforeConfirming_data()
    {
        QTest::addColumn<QStringList>("marcadas");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QString>("pergunta"); // empty: none
        QTest::addColumn<QString>("enviado"); // "POST <codes>" or "PUT <query>"; empty: nothing

        QTest::newRow("all cleared: un-stuffed")
            << QStringList{codigo(1), codigo(2), codigo(3)} << true << u"Confirmar Desestufagem do Contêiner"_s
            << u"PUT idBooking=77&idContainer=4201&usuario=ana.souza"_s;
        QTest::newRow("all cleared, answered no") << QStringList{codigo(3), codigo(1), codigo(2)} << false
                                                  << u"Confirmar Desestufagem do Contêiner"_s << QString();
        QTest::newRow("some cleared: the rest stuffed")
            << QStringList{codigo(2)} << true << u"Confirmar Contêiner"_s << uR"(POST ["SBX0000001","SBX0000003"])"_s;
        QTest::newRow("none marked") << QStringList{} << true << u"Confirmar Contêiner"_s
                                     << uR"(POST ["SBX0000001","SBX0000002","SBX0000003"])"_s;
    }

    void clearingCodesBeforeConfirming()
    {
        QFETCH(QStringList, marcadas);
        QFETCH(bool, sim);
        QFETCH(QString, pergunta);
        QFETCH(QString, enviado);
        escolher(container(901), 3);
        m_amb->servidor.setReply("POST", estufar, textReply("OK"));
        m_amb->servidor.setReply("PUT", desestufar, textReply("OK"));
        for (const QString &c : marcadas)
            m_model->leitura()->alternarSelecao(c);
        m_model->leitura()->alternarSelecao(u"SBX0000009"_s); // marked and unmarked again
        m_model->leitura()->alternarSelecao(u"SBX0000009"_s);
        QCOMPARE(m_model->leitura()->unitsSelecionadas(), marcadas);
        m_model->leitura()->limparUnits();
        QCOMPARE(m_model->leitura()->desestufagemPendente(), marcadas.size() == 3);

        m_amb->ui.respostas = {sim};
        m_model->confirmacao()->confirmar();
        QTRY_VERIFY(!m_model->confirmacao()->enviando());
        QCOMPARE(m_amb->ui.dialogos.size(), 1);
        QCOMPARE(m_amb->ui.dialogos.at(0).titulo, pergunta);
        QStringList enviados;
        for (const fake::RecordedRequest &r : m_amb->pedidos(estufar)) {
            const auto inicio = r.body.find("\"unitsCodigoBarra\":") + 19;
            enviados << u"POST "_s + QString::fromStdString(r.body.substr(inicio, r.body.size() - inicio - 1));
        }
        for (const fake::RecordedRequest &r : m_amb->pedidos(desestufar))
            enviados << u"PUT "_s + QString::fromStdString(r.query());
        QCOMPARE(enviados, enviado.isEmpty() ? QStringList{} : QStringList{enviado});
    }

    void anEmptyContainerConfirmedAsksNothing()
    {
        escolher(container(901), 0);
        m_model->confirmacao()->confirmar();
        QTRY_VERIFY(!m_model->confirmacao()->enviando());
        QVERIFY(m_amb->ui.dialogos.isEmpty());
        QCOMPARE(m_amb->servidor.requests().size(), size_t(1)); // the container's units alone
    }

    // The screen may go during the 3 s: the reset then touches nothing.
    void leavingDuringTheWaitIsSafe()
    {
        escolher(container(901), 1);
        m_amb->servidor.setReply("POST", estufar, textReply("OK"));
        m_amb->ui.respostas = {true};
        m_pausaLiberada = false;
        m_model->confirmacao()->confirmar();
        QTRY_COMPARE(m_pausas.size(), 1);
        m_model.reset();
        liberarPausas();
        QTRY_COMPARE(m_pausasFeitas, 1); // the wait is over; what follows it has run on a screen gone
    }

    // The container list keeps the containers whose number, else shipment, holds the text, letter case and
    // blanks around it aside.
    void filteringTheContainers_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("empty") << u""_s << QList<qint64>{1, 2, 3};
        QTest::newRow("blanks") << u"  "_s << QList<qint64>{1, 2, 3};
        QTest::newRow("number, lower case") << u" msku0000002 "_s << QList<qint64>{2};
        QTest::newRow("shipment") << u"rem-3"_s << QList<qint64>{3};
        QTest::newRow("number or shipment") << u"REM-1"_s << QList<qint64>{1, 2};
        QTest::newRow("none") << u"XYZ"_s << QList<qint64>{};
    }

    void filteringTheContainers()
    {
        QFETCH(QString, filtro);
        QFETCH(QList<qint64>, ids);
        ContainerPorNomeBooking segundo = container(2);
        segundo.remessa = u"REM-10"_s;
        const QList<ContainerPorNomeBooking> lista{container(1), segundo, container(3)};
        QList<qint64> achados;
        for (const ContainerPorNomeBooking &c : EstufagemModel::filtrarContainers(lista, filtro))
            achados << c.id;
        QCOMPARE(achados, ids);
    }

    // The booking list keeps the bookings whose name holds the typed text, letter case counting.
    void filteringTheBookings_data()
    {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QStringList>("titulos");
        QTest::newRow("empty") << u""_s << QStringList{u"BK-001"_s, u"bk-002"_s, u"BK-003"_s};
        QTest::newRow("upper case") << u"BK"_s << QStringList{u"BK-001"_s, u"BK-003"_s};
        QTest::newRow("lower case") << u"bk"_s << QStringList{u"bk-002"_s};
    }

    void filteringTheBookings()
    {
        QFETCH(QString, busca);
        QFETCH(QStringList, titulos);
        m_amb->servidor.setReply("GET", bookings,
                                 jsonReply(R"([{"booking":"BK-001","navio":"Navio A","armador":"Linha"},)"
                                           R"({"booking":"bk-002","navio":"Navio B","armador":"Linha"},)"
                                           R"({"booking":"BK-003","navio":"Navio C","armador":"Linha"}])"));
        DropdownBusca *dropdown = m_model->bookingDropdown();
        dropdown->setBusca(busca);
        dropdown->abrir();
        QTRY_COMPARE(m_amb->pedidos(bookings).size(), size_t(1));
        QTRY_VERIFY(!dropdown->carregando());
        QStringList achados;
        for (int i = 0; i < dropdown->itens()->rowCount(); ++i)
            achados << dropdown->itens()->data(dropdown->itens()->index(i), ItensDropdown::TituloRole).toString();
        QCOMPARE(achados, titulos);
    }
};

DROMIK_TEST_MAIN(TestEstufagemModel)
#include "tst_estufagem_model.moc"
