// The plain consolidation through the program's own view against the sandbox: a clerk picks a line, types a
// container's number, tare, MGW and seal and confirms; a number already consolidated (in whatever case) is
// refused and the fields stay, a number of the wrong form keeps the button off, a new one clears the screen.
#include "support/cliques_no_tempo.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// The field's text replaced, as a clerk selecting all of it and typing over it.
void redigitar(QQuickWindow *window, QQuickItem *campo, const QString &texto)
{
    trazerParaATela(campo);
    campo->property("editor").value<QQuickItem *>()->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    digitar(window, texto);
}

} // namespace

class TestConsolidacaoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aContainerIsConsolidated_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Sucesso"_s << u"consolidacao-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Éxito"_s << u"consolidacao-escuro"_s;
    }

    void aContainerIsConsolidated()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, sucesso);
        QFETCH(QString, fotos);

        m_sandbox->sandbox = std::make_unique<sandbox::Sandbox>(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-consolidacao"_s, u"ConsolidacaoScreen"_s, {900, 1000}));
        fotografar(window, fotos + u"-vazio"_s);

        // The line searched by its client, as a clerk finds one far down the plan.
        clicar(window, campo(window, u"linha"_s));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"buscaDropdown"_s), kEsperaMs);
        digitarNoCampo(window, campo(window, u"buscaDropdown"_s), u"madeiras"_s);
        QPointer<QQuickItem> entrada = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((entrada = acharItem(window->contentItem(),
                                                      [](QQuickItem *item) {
                                                          return item->property("titulo").toString() == u"BK-CON-001"_s
                                                              && item->height() > 0;
                                                      }))
                                     && popupAberto(entrada),
                                 kEsperaMs);
        fotografar(window, fotos + u"-linhas"_s);
        clicar(window, entrada);
        QTRY_VERIFY_WITH_TIMEOUT(!visivel(window, u"listaDropdown"_s), kEsperaMs);
        QTRY_VERIFY(!campo(window, u"linha"_s)->property("semEscolha").toBool());
        QVERIFY(!campo(window, u"confirmarConsolidado"_s)->isEnabled());
        digitarNoCampo(window, campo(window, u"numeroContainer"_s), u"MSKU5550011"_s);
        digitarNoCampo(window, campo(window, u"tara"_s), u"3,8"_s);
        digitarNoCampo(window, campo(window, u"mgw"_s), u"30.48"_s);
        fotografar(window, fotos + u"-pendente"_s);
        digitarNoCampo(window, campo(window, u"selo"_s), u"lc-9701"_s);
        QTRY_VERIFY(campo(window, u"confirmarConsolidado"_s)->isEnabled());
        QVERIFY(!visivel(window, u"pendencias"_s));

        // Already consolidated on another line: refused, and the fields stay for a correction. The second press
        // of a double click, after that answer, is the same press: nothing is sent again.
        QQuickItem *confirmar = campo(window, u"confirmarConsolidado"_s);
        const QString rotulo = confirmar->property("text").toString();
        const int momento = momentoDeUmNovoClique();
        m_sandbox->server.clearRequests();
        clicarNoMomento(window, confirmar, momento);
        QVERIFY(mostra(window, u"Contêiner MSKU5550011 já consolidado"_s));
        QTRY_COMPARE_WITH_TIMEOUT(confirmar->property("text").toString(), rotulo, kEsperaMs);
        clicarNoMomento(window, confirmar, momento + 300);
        QCOMPARE(confirmar->property("text").toString(), rotulo); // nothing under way
        QCOMPARE(corposEnviados(m_sandbox->server, "PUT", "/ConfirmarEstufagem").size(), size_t(1));
        fotografar(window, fotos + u"-recusado"_s);
        QCOMPARE(texto(window, u"tara"_s), u"3,8"_s);

        // The same number in lower case with a blank after it is the same container, and refused again.
        redigitar(window, campo(window, u"numeroContainer"_s), u"msku5550011 "_s);
        QTRY_VERIFY(campo(window, u"confirmarConsolidado"_s)->isEnabled());
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmarConsolidado"_s));
        QTRY_COMPARE_WITH_TIMEOUT(corposEnviados(m_sandbox->server, "PUT", "/ConfirmarEstufagem").size(), size_t(1),
                                  kEsperaMs);
        QCOMPARE(
            QString::fromStdString(
                corposEnviados(m_sandbox->server, "PUT", "/ConfirmarEstufagem").front().value("numeroContainer", "")),
            u"MSKU5550011"_s);

        // A number that is not four letters and seven digits keeps the button off and says so.
        redigitar(window, campo(window, u"numeroContainer"_s), u" abcu 1112224"_s);
        QTRY_VERIFY(!campo(window, u"confirmarConsolidado"_s)->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"pendencias"_s), kEsperaMs); // the number's line alone

        redigitar(window, campo(window, u"numeroContainer"_s), u"abcu7778889"_s);
        QTRY_VERIFY(campo(window, u"confirmarConsolidado"_s)->isEnabled());
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"confirmarConsolidado"_s));
        QVERIFY(mostra(window, sucesso));
        const auto corpos = corposEnviados(m_sandbox->server, "PUT", "/ConfirmarEstufagem");
        QCOMPARE(corpos.size(), size_t(1));
        const auto &corpo = corpos.front();
        QCOMPARE(corpo.value("idBooking", 0), 9700);
        QCOMPARE(corpo.value("idSubVao", 0), 97);
        QCOMPARE(QString::fromStdString(corpo.value("numeroContainer", "")), u"ABCU7778889"_s);
        QCOMPARE(QString::fromStdString(corpo.value("seloExportacao", "")), u"lc-9701"_s);
        QCOMPARE(corpo.value("tara", 0.0), 3.8);
        QCOMPARE(corpo.value("quantidade", 0), 22);
        QVERIFY(!corpo.contains("etapa") && !corpo.contains("idBookingItem") && !corpo.contains("dataEstufagem"));

        // Everything empty for the next container.
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"linha"_s)->property("semEscolha").toBool(), kEsperaMs);
        QCOMPARE(texto(window, u"numeroContainer"_s), QString());
        QCOMPARE(texto(window, u"selo"_s), QString());
        QVERIFY(visivel(window, u"pendencias"_s));
        fotografar(window, fotos + u"-confirmado"_s);
    }
};

DROMIK_TEST_MAIN(TestConsolidacaoEndToEnd)
#include "tst_consolidacao_e2e.moc"
