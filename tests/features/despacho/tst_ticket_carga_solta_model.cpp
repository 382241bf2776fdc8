// The weighing ticket screen's model against the fake back end: the schedules' subtitles per language, the
// server's paging and search, the ticket of the schedule chosen last, and the print (a notice without a
// ticket, else one job named after the title and the ticket's id).
#include "components/controles/itens_dropdown.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "ticket_carga_solta_model.h"

#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Json = nlohmann::ordered_json;

const char *const paginaPath = "/agendamento/api/AgendamentoVeiculo/GetAgendamentoSentidoGateInGateOutLazyLoad";
const char *const ticketPath = "/agendamento/api/AgendamentoVeiculo/GerarTicket";

Json agendamento(std::int64_t id, const std::string &saida = "2026-12-15T09:41:30")
{
    return {{"idAgendamento", id},
            {"numViagem", "TCS-" + std::to_string(id)},
            {"dtEntradaPortaria", "2026-12-15T07:08:09"},
            {"dtSaidaPortaria", saida}};
}

std::string pagina(std::int64_t primeiro, int quantos)
{
    Json dados = Json::array();
    for (int i = 0; i < quantos; ++i)
        dados.push_back(agendamento(primeiro + i));
    return Json{{"metadata", {{"index", 1}, {"size", 10}, {"hasMoreData", false}}}, {"data", dados}}.dump();
}

std::string ticket(std::int64_t id)
{
    return Json{{"id", id},
                {"placa", "ABC1D23"},
                {"placaCarreta1", "XYZ9K88"},
                {"transportadora", "Litoral"},
                {"motorista", {{"nome", "João"}, {"documento", "123"}}},
                {"primeiraPesagem", 15200},
                {"dtPrimeiraPesagem", "2026-12-15T07:20:00"},
                {"segundaPesagem", 42700},
                {"dtSegundaPesagem", "2026-12-15T09:30:00"},
                {"pesoLiquido", 27500},
                {"notas", Json::array()}}
        .dump();
}

TicketAgendamento escolha(qint64 id)
{
    TicketAgendamento a;
    a.idagendamento = id;
    a.numviagem = u"TCS-"_s + QString::number(id);
    return a;
}

} // namespace

class TestTicketCargaSoltaModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;

    [[nodiscard]] std::unique_ptr<TicketCargaSoltaModel> novoModel()
    {
        return std::make_unique<TicketCargaSoltaModel>(m_amb->servicos(), EmitenteTicket{u"Terminal"_s, u"CNPJ 1"_s});
    }

    [[nodiscard]] QStringList consultasDePagina() const
    {
        QStringList consultas;
        for (const fake::RecordedRequest &r : m_amb->pedidos(paginaPath))
            consultas << QString::fromStdString(r.query());
        return consultas;
    }

private Q_SLOTS:
    void init() { m_amb = std::make_unique<AmbienteDeModelo>(); }
    void cleanup() { m_amb.reset(); }

    // The trip number over "Gate In: ... Gate Out: ..." in the user's language; an empty time has no record.
    void subtitulosPorIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("subtitulo");
        QTest::newRow("pt") << u"pt"_s << u"Gate In: 15/12/26 07:08:09 Gate Out: Sem Registro"_s;
        QTest::newRow("es") << u"es"_s << u"Entrada: 15/12/26 07:08:09 Salida: Sin Registro"_s;
        QTest::newRow("en") << u"en"_s << u"Gate In: 15/12/26 07:08:09 Gate Out: No Record"_s;
    }

    void subtitulosPorIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, subtitulo);
        m_amb->settings.changeLocale(idioma);
        const Json dados = Json::array({agendamento(9102, ""), agendamento(0)});
        m_amb->servidor.setReply(
            "GET", paginaPath,
            jsonReply(
                Json{{"metadata", {{"index", 1}, {"size", 10}, {"hasMoreData", false}}}, {"data", dados}}.dump()));
        auto model = novoModel();
        DropdownBusca *lista = model->agendamentos();
        lista->abrir();
        QTRY_COMPARE(lista->itens()->tamanho(), 2);
        QCOMPARE(lista->itens()->entrada(0)->titulo, u"TCS-9102"_s);
        QCOMPARE(lista->itens()->entrada(0)->subtitulo, subtitulo);
        // The schedule of id 0 stands for none: the closed field shows the hint, not its number.
        lista->escolherIndice(1);
        QVERIFY(lista->escolhaVazia());
    }

    // Pages of 10 from index 1, the next one when the list is scrolled to its end, none after a short page.
    void paginasDoServidor()
    {
        m_amb->servidor.setHandler([](const fake::RecordedRequest &r) {
            if (r.path() == paginaPath)
                return jsonReply(r.query().starts_with("index=1&") ? pagina(1, 10) : pagina(11, 3));
            return textReply("no route", 404);
        });
        auto model = novoModel();
        DropdownBusca *lista = model->agendamentos();
        lista->abrir();
        QTRY_COMPARE(lista->itens()->tamanho(), 10);
        QVERIFY(lista->temMais());
        lista->carregarMais();
        QTRY_COMPARE(lista->itens()->tamanho(), 13);
        QVERIFY(!lista->temMais());
        lista->carregarMais();
        QVERIFY(!lista->carregando()); // nothing more to load: no page asked for
        QCOMPARE(consultasDePagina(), (QStringList{u"index=1&size=10&search="_s, u"index=2&size=10&search="_s}));
    }

    // The search text goes to the server whole, and what it answers is listed as it came.
    void buscaNoServidor()
    {
        m_amb->servidor.setReply("GET", paginaPath, jsonReply(pagina(1, 2)));
        auto model = novoModel();
        DropdownBusca *lista = model->agendamentos();
        lista->setAtrasoBusca(0ms);
        lista->abrir();
        QTRY_COMPARE(lista->itens()->tamanho(), 2);
        lista->setBusca(u"a&b"_s);
        QTRY_COMPARE(consultasDePagina().size(), 2);
        QCOMPARE(consultasDePagina().at(1), u"index=1&size=10&search=a%26b"_s);
        QTRY_COMPARE(lista->itens()->tamanho(), 2);
    }

    // Chosen in the list: the schedule is stored at once; its ticket arrives after.
    void escolherBuscaOTicket()
    {
        m_amb->servidor.setReply("GET", paginaPath, jsonReply(pagina(41, 1)));
        m_amb->servidor.setReply("GET", ticketPath, jsonReply(ticket(7)));
        auto model = novoModel();
        DropdownBusca *lista = model->agendamentos();
        lista->abrir();
        QTRY_COMPARE(lista->itens()->tamanho(), 1);
        lista->escolherIndice(0);
        QCOMPARE(model->selectedTicketAgendamento().idagendamento, 41);
        QCOMPARE(lista->tituloEscolhido(), u"TCS-41"_s);
        QVERIFY(!model->temTicket());
        QTRY_VERIFY(model->temTicket());
        QCOMPARE(model->ticket()->id, 7);
        QCOMPARE(QString::fromStdString(m_amb->pedidos(ticketPath).at(0).query()), u"idagendamento=41"_s);
        QCOMPARE(model->Documento().pagina.fullRectPoints().size(), QSizeF(530, 624));
    }

    // Before any ticket: the notice, and no job.
    void imprimirSemTicket()
    {
        auto model = novoModel();
        model->imprimirTicket();
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{u"laranja 3000: Nenhum ticket selecionado"_s});
        QVERIFY(m_amb->impressora.trabalhos.isEmpty());
    }

    // One job named after the title in the user's language and the ticket's id, carrying the ticket's page.
    void imprimeOTicket_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("trabalho");
        QTest::newRow("pt") << u"pt"_s << u"Ticket Carga Solta - 7"_s;
        QTest::newRow("es") << u"es"_s << u"Ticket Carga Suelta - 7"_s;
        QTest::newRow("en") << u"en"_s << u"Loose Cargo Ticket - 7"_s;
    }

    void imprimeOTicket()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, trabalho);
        m_amb->settings.changeLocale(idioma);
        m_amb->servidor.setReply("GET", ticketPath, jsonReply(ticket(7)));
        auto model = novoModel();
        model->setSelectedTicketAgendamento(escolha(41));
        QTRY_VERIFY(model->temTicket());
        model->imprimirTicket();
        QCOMPARE(m_amb->impressora.trabalhos.size(), 1);
        QCOMPARE(m_amb->impressora.trabalhos.at(0).nome, trabalho);
        QCOMPARE(m_amb->impressora.trabalhos.at(0).documento.pagina.fullRectPoints().size(), QSizeF(530, 624));
        QVERIFY(m_amb->ui.toastsPorCor().isEmpty());
    }

    // A printer that fails: said in a red toast, and the screen stays usable.
    void falhaAoImprimir()
    {
        m_amb->servidor.setReply("GET", ticketPath, jsonReply(ticket(7)));
        m_amb->impressora.falhas.push_back(u"sem papel"_s);
        auto model = novoModel();
        model->setSelectedTicketAgendamento(escolha(41));
        QTRY_VERIFY(model->temTicket());
        model->imprimirTicket();
        QTRY_COMPARE(m_amb->ui.toastsPorCor(),
                     QStringList{u"vermelho 3000: Não foi possível concluir. Tente de novo."_s});
    }

    // The ticket of a schedule left before it arrived is dropped: the preview keeps the one chosen last.
    void ticketAtrasadoDescartado()
    {
        auto soltar = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setHandler([soltar](const fake::RecordedRequest &r) {
            if (r.query() == "idagendamento=1")
                return fake::heldUntilReleased(jsonReply(ticket(100)), soltar);
            return jsonReply(ticket(200));
        });
        auto model = novoModel();
        QSignalSpy mudou(model.get(), &TicketCargaSoltaModel::documentoChanged);
        model->setSelectedTicketAgendamento(escolha(1));
        QTRY_COMPARE(m_amb->pedidos(ticketPath).size(), 1u);
        model->setSelectedTicketAgendamento(escolha(2));
        QTRY_VERIFY(model->temTicket());
        QCOMPARE(model->ticket()->id, 200);
        soltar->release();
        QTRY_VERIFY(m_amb->pedidosNoAr().isEmpty()); // the late ticket has come and been handled
        QCOMPARE(model->ticket()->id, 200);
        QCOMPARE(model->selectedTicketAgendamento().idagendamento, 2);
        QCOMPARE(mudou.size(), 1);
    }
};

DROMIK_TEST_MAIN(TestTicketCargaSoltaModel)
#include "tst_ticket_carga_solta_model.moc"
