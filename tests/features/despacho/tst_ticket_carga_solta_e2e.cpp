// The weighing ticket screen on the program's own window against the sandbox: a clerk opens it from the menu,
// finds a schedule by its trip number, sees its ticket in the preview and prints it; before any choice the
// print button only tells that there is no ticket. In both themes, for the screenshots.
#include "servicos.h"
#include "support/e2e_support.h"
#include "support/fake_impressora.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The recording printer in place of the system's while it lives.
class ImpressoraDoTeste
{
public:
    ImpressoraDoTeste()
        : m_anteriores(Servicos::doProcesso())
    {
        Servicos servicos = m_anteriores;
        servicos.impressora = &impressora;
        Servicos::publicar(std::move(servicos));
    }
    ~ImpressoraDoTeste() { Servicos::publicar(m_anteriores); }
    ImpressoraDoTeste(const ImpressoraDoTeste &) = delete;
    ImpressoraDoTeste &operator=(const ImpressoraDoTeste &) = delete;

    FakeImpressora impressora;

private:
    Servicos m_anteriores;
};

} // namespace

class TestTicketCargaSoltaEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void buscaEscolheEImprime_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QStringList>("textos"); // title, hint, notice, job
        QTest::addColumn<QString>("fotos");
        QTest::newRow("pt, claro") << u"operador"_s
                                   << QStringList{u"Ticket Carga Solta"_s, u"Selecione um agendamento"_s,
                                                  u"Nenhum ticket selecionado"_s, u"Ticket Carga Solta - 7"_s}
                                   << u"ticket-carga-solta-claro"_s;
        QTest::newRow("es, escuro") << u"supervisor"_s
                                    << QStringList{u"Ticket Carga Suelta"_s, u"Seleccione una programación"_s,
                                                   u"Ningún ticket seleccionado"_s, u"Ticket Carga Suelta - 7"_s}
                                    << u"ticket-carga-solta-escuro"_s;
    }

    void buscaEscolheEImprime()
    {
        QFETCH(QString, usuario);
        QFETCH(QStringList, textos);
        QFETCH(QString, fotos);

        ImpressoraDoTeste impressao;
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        m_sandbox->server.clearRequests();
        QVERIFY(abrirRota(window, usuario, u"tela-gerar-ticket-carga-solta"_s, u"TicketCargaSolta"_s, {1000, 900}));
        QVERIFY(mostra(window, textos.at(0)));
        QVERIFY(mostra(window, textos.at(1)));
        fotografar(window, fotos + u"-vazio"_s);

        // Before a choice: the notice, and no job.
        clicar(window, campo(window, u"imprimirTicket"_s));
        QVERIFY(mostra(window, textos.at(2)));
        QVERIFY(impressao.impressora.trabalhos.isEmpty());

        // The search goes to the server, which narrows the list to one trip.
        QPointer<QQuickItem> dropdown = campo(window, u"agendamento"_s);
        clicar(window, dropdown);
        QVERIFY(mostra(window, u"TCS-0110"_s)); // the first page is listed
        QPointer<QQuickItem> busca = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((busca = campo(window, u"buscaDropdown"_s)) != nullptr, kEsperaMs);
        digitarNoCampo(window, busca, u"0101"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!acharPorTexto(window->contentItem(), u"TCS-0110"_s), 3 * kEsperaMs);
        QPointer<QQuickItem> entrada = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((entrada = acharItem(window->contentItem(),
                                                      [](QQuickItem *i) {
                                                          return i->property("titulo").toString() == u"TCS-0101"_s
                                                              && i->height() > 0;
                                                      }))
                                     != nullptr,
                                 kEsperaMs);
        fotografar(window, fotos + u"-busca"_s);
        clicar(window, entrada);
        QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"listaDropdown"_s), kEsperaMs);
        QVERIFY(mostra(window, u"TCS-0101"_s));

        // The ticket's page in the preview, taller than the notice's.
        QPointer<QQuickItem> previa = campo(window, u"previaTicket"_s);
        QVERIFY(previa);
        QTRY_VERIFY_WITH_TIMEOUT(previa->height() > 500, kEsperaMs);
        fotografar(window, fotos + u"-ticket"_s);

        clicar(window, campo(window, u"imprimirTicket"_s));
        QTRY_COMPARE_WITH_TIMEOUT(impressao.impressora.trabalhos.size(), 1, kEsperaMs);
        QCOMPARE(impressao.impressora.trabalhos.at(0).nome, textos.at(3));

        QStringList consultas;
        for (const fake::RecordedRequest &r :
             escritas(m_sandbox->server, "GET", "/GetAgendamentoSentidoGateInGateOutLazyLoad"))
            consultas << QString::fromStdString(r.query());
        QVERIFY2(consultas.contains(u"index=1&size=10&search=0101"_s), qPrintable(consultas.join(u'\n')));
        QCOMPARE(escritas(m_sandbox->server, "GET", "/GerarTicket").size(), 1u);
    }
};

DROMIK_TEST_MAIN(TestTicketCargaSoltaEndToEnd)
#include "tst_ticket_carga_solta_e2e.moc"
