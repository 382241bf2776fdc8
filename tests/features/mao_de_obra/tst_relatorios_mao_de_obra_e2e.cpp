// The labour reports through the program's own view against the sandbox: a clerk opens the reports card,
// takes "Buscar Pendentes", picks the requesting and the providing unit and searches; the pending line of
// those units shows. The finished filter then opens blank and searches the same units.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

// Both tests drive the real window by clicking items found by name, and wait up to kEsperaMs for
// each change of screen. The first checks that the filter card fits a small window; the second
// follows the searches, on screen and in the requests that reach the sandbox server.
class TestRelatoriosMaoDeObraEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void thePendingOfTwoUnitsAreListed_data()
    {
        // Each row is a user whose screen speaks another language, Portuguese or Spanish, so the
        // expected labels come with the user. "Finalizada" is the same in both. "fotos" is the
        // start of the names of the screenshots.
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("pendente");
        QTest::addColumn<QString>("finalizada");
        QTest::addColumn<QString>("fotos");
        QTest::addColumn<QString>("nome");

        QTest::newRow("operador") << u"operador"_s << u"Pendente"_s << u"Finalizada"_s
                                  << u"relatorios-mao-de-obra-claro"_s << u"Nome: MARIA SANTOS"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Pendiente"_s << u"Finalizada"_s
                                    << u"relatorios-mao-de-obra-escuro"_s << u"Nombre: MARIA SANTOS"_s;
    }

    // At the clerk's 480x800 the chosen requester and provider show whole, and BUSCAR and the back button stay
    // in view without scrolling the card.
    void theFiltersShowWholeInTheClerksWindow()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-mao-de-obra"_s, u"MaoDeObra"_s, {480, 800}));
        clicar(window, campo(window, u"cartao-relatorios"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"dicaRelatorios"_s), kEsperaMs);
        QVERIFY(esperarLayout(window));
        fotografar(window, u"relatorios-mao-de-obra-abertura-480x800"_s);
        QTRY_VERIFY_WITH_TIMEOUT(inteiroNaTela(window, campo(window, u"voltarAosCartoes"_s)), kEsperaMs);
        // The two unit fields show only once this filter is picked, so the test waits for the
        // first of them before choosing.
        clicar(window, campo(window, u"filtro3"_s));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"solicitante"_s), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"solicitante"_s, u"PATIO NORTE"_s));
        QVERIFY(escolherNoFormulario(window, u"cedente"_s, u"ARMAZEM 2"_s));
        // The lists of the two fields have to be closed and the layout settled before the picture
        // is taken and the widths are measured.
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
        QVERIFY(esperarLayout(window));
        fotografar(window, u"relatorios-mao-de-obra-480x800"_s);
        for (const auto &[nome, texto] :
             {std::pair{u"solicitante"_s, u"PATIO NORTE"_s}, {u"cedente"_s, u"ARMAZEM 2"_s}}) {
            // Looks inside the field for the visible item that shows exactly the chosen name. The
            // name is copied into a capture of its own because "texto" is a structured binding.
            QQuickItem *mostrado = acharEntreTodos(campo(window, nome), [&, procurado = texto](QQuickItem *item) {
                return item->isVisible() && item->property("text").toString() == procurado;
            });
            QVERIFY2(mostrado, qPrintable(nome));
            // Two ways to be cut: "truncated" tells of a text shortened by the item itself, and
            // the painted width catches one that runs over its edge. Half a pixel is allowed for
            // rounding.
            QVERIFY2(!mostrado->property("truncated").toBool()
                         && mostrado->property("paintedWidth").toReal() <= mostrado->width() + 0.5,
                     qPrintable(nome + u" is cut"_s));
        }
        QVERIFY(inteiroNaTela(window, campo(window, u"buscar"_s)));
        QVERIFY(inteiroNaTela(window, campo(window, u"voltarAosCartoes"_s)));
    }

    void thePendingOfTwoUnitsAreListed()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, pendente);
        QFETCH(QString, finalizada);
        QFETCH(QString, fotos);
        QFETCH(QString, nome);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-mao-de-obra"_s, u"MaoDeObra"_s, {900, 900}));
        clicar(window, campo(window, u"cartao-relatorios"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"dicaRelatorios"_s), kEsperaMs);
        fotografar(window, fotos + u"-vazio"_s);

        clicar(window, campo(window, u"filtro3"_s));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"solicitante"_s), kEsperaMs);
        QVERIFY(escolherNoFormulario(window, u"solicitante"_s, u"PATIO NORTE"_s, fotos + u"-solicitantes"_s));
        QVERIFY(escolherNoFormulario(window, u"cedente"_s, u"ARMAZEM 2"_s));
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);

        // Forgets the requests made while opening the screen and choosing the units, so that the
        // counts below start at the search.
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"buscar"_s));
        QVERIFY(mostra(window, pendente));
        QVERIFY(mostra(window, nome));
        fotografar(window, fotos + u"-pendentes"_s);
        const auto pendentes = escritas(m_sandbox->server, "GET", "/getAllPendentes");
        QCOMPARE(pendentes.size(), size_t(1));
        // The units go out by id, not by name: the two picked above travel as 11 and 12.
        QCOMPARE(QString::fromStdString(pendentes.at(0).query()), u"idua=11&iduamaodeobra=12"_s);

        clicar(window, campo(window, u"filtro4"_s));
        // The new filter must be seen blank before BUSCAR is pressed, or the click could still
        // belong to the pending one.
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"solicitante"_s)->property("semEscolha").toBool(), kEsperaMs);
        clicar(window, campo(window, u"buscar"_s));
        QVERIFY(mostra(window, finalizada));
        fotografar(window, fotos + u"-finalizados"_s);
        // The record was not cleared again, but the finished search has its own path, so a count
        // of one still means a single search.
        const auto finalizados = escritas(m_sandbox->server, "GET", "/getAllFinalizados");
        QCOMPARE(finalizados.size(), size_t(1));
        // No unit was picked under this filter, yet the ids are the same as before: a blank field
        // does not mean a search without units.
        QCOMPARE(QString::fromStdString(finalizados.at(0).query()), u"idua=11&iduamaodeobra=12"_s);

        // Another filter keeps the results on screen.
        clicar(window, campo(window, u"filtro2"_s));
        // The end date belongs to the interval filter, so its appearance shows that the switch is
        // done. Only then does finding the finished line prove that the results outlived it.
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"dataFim"_s), kEsperaMs);
        QVERIFY(mostra(window, finalizada));
        fotografar(window, fotos + u"-intervalo"_s);

        clicar(window, campo(window, u"voltarAosCartoes"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"cartao-relatorios"_s), kEsperaMs);
    }
};

DROMIK_TEST_MAIN(TestRelatoriosMaoDeObraEndToEnd)
#include "tst_relatorios_mao_de_obra_e2e.moc"
