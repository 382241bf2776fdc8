// The unified consolidation wizard through the program's own view against the sandbox: a clerk picks a delivery
// line, registers a container in its free slot, is asked before leaving with containers not approved, then
// picks a line whose containers are done and closes the delivery; the wizard is back at its start.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Taps the visible control that shows `texto` (a dialog's button, say) once it is there.
bool tocarTexto(QQuickWindow *window, const QString &texto)
{
    QQuickItem *alvo = nullptr;
    if (!QTest::qWaitFor([&] { return (alvo = acharPorTexto(window->contentItem(), texto)) && popupAberto(alvo); },
                         kEsperaMs))
        return false;
    clicar(window, alvo);
    return true;
}

} // namespace

class TestConsolidacaoUnificadaEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aContainerIsRegisteredAndADeliveryClosed_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("registrar"); // the line with a free slot
        QTest::addColumn<QString>("vaga"); // the free slot's title
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("fechar"); // the line ready to close
        QTest::addColumn<int>("aprovacoes");
        // success, pending-change notice button (empty: none), leave title, no, photos question answer (empty: none)
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"BK-UNI-001"_s << u"Container - 3/3"_s << u"abcu1112223"_s
                                  << u"BK-UNI-002"_s << 2
                                  << QStringList{u"Sucesso"_s, QString(), u"Contêiner pendente"_s, u"Não"_s,
                                                 u"Confirmar mesmo assim"_s}
                                  << u"consolidacao-unificada-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"BK-UNI-003"_s << u"Contenedor - 1/1"_s << u"TCLU9998887"_s
                                    << u"BK-UNI-004"_s << 1
                                    << QStringList{u"Éxito"_s, u"Entendido"_s, u"Contenedor pendiente"_s, u"No"_s,
                                                   QString()}
                                    << u"consolidacao-unificada-escuro"_s;
    }

    void aContainerIsRegisteredAndADeliveryClosed()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, registrar);
        QFETCH(QString, vaga);
        QFETCH(QString, numero);
        QFETCH(QString, fechar);
        QFETCH(int, aprovacoes);
        QFETCH(QStringList, textos);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-consolidacao-unificada"_s, u"ConsolidacaoUnificadaScreen"_s,
                          {900, 1000}));
        fotografar(window, fotos + u"-vazio"_s);

        // Registering a container in the line's free slot.
        QVERIFY(escolherNaLista(window, u"linha"_s, registrar, fotos + u"-linhas"_s));
        if (!textos.at(1).isEmpty()) {
            QVERIFY(mostra(window, textos.at(1)));
            fotografar(window, fotos + u"-aviso"_s);
            QVERIFY(tocarTexto(window, textos.at(1)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"container"_s) && campo(window, u"container"_s)->isVisible(),
                                 kEsperaMs);
        QVERIFY(escolherNaLista(window, u"container"_s, vaga, fotos + u"-containers"_s));
        digitarNoCampo(window, campo(window, u"numeroContainer"_s), numero);
        digitarNoCampo(window, campo(window, u"tara"_s), u"3.8"_s);
        digitarNoCampo(window, campo(window, u"mgw"_s), u"30.48"_s);
        fotografar(window, fotos + u"-container"_s);
        m_sandbox->server.clearRequests();
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"confirmarEtapa1"_s)->isEnabled(), kEsperaMs);
        clicar(window, campo(window, u"confirmarEtapa1"_s));
        QVERIFY(mostra(window, textos.at(0)));
        const auto registros = corposEnviados(m_sandbox->server, "PUT", "/ConfirmarEstufagem");
        QCOMPARE(registros.size(), size_t(1));
        QCOMPARE(QString::fromStdString(registros.front().value("numeroContainer", "")), numero.toUpper());
        QCOMPARE(registros.front().value("etapa", 0), 1);
        fotografar(window, fotos + u"-registrado"_s);

        // Leaving now asks; "no" keeps the screen.
        clicar(window, campo(window, u"voltar"_s));
        QVERIFY(mostra(window, textos.at(2)));
        fotografar(window, fotos + u"-sair"_s);
        QVERIFY(tocarTexto(window, textos.at(3)));
        QTRY_VERIFY(!acharPorTexto(window->contentItem(), textos.at(2)));
        QVERIFY(esperarPagina(window, u"ConsolidacaoUnificadaScreen"_s));
        // The side menu's way out asks as well.
        clicar(window, campo(window, u"abrirMenu"_s));
        QTRY_VERIFY(campo(window, u"logout"_s));
        clicar(window, campo(window, u"logout"_s));
        QVERIFY(mostra(window, textos.at(2)));
        QVERIFY(tocarTexto(window, textos.at(3)));
        QTRY_VERIFY(!acharPorTexto(window->contentItem(), textos.at(2)));
        // A tap on the dimmed page closes the menu.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(window->width() - 20, window->height() / 2));
        QTRY_VERIFY(!campo(window, u"logout"_s) || !campo(window, u"logout"_s)->isVisible());
        QVERIFY(esperarPagina(window, u"ConsolidacaoUnificadaScreen"_s));

        // Closing a delivery whose containers are done.
        QVERIFY(escolherNaLista(window, u"linha"_s, fechar));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"container"_s) && campo(window, u"container"_s)->isVisible(),
                                 kEsperaMs);
        trazerParaATela(campo(window, u"etapa6"_s));
        clicar(window, campo(window, u"etapa6"_s));
        QQuickItem *confirmar = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((confirmar = campo(window, u"confirmarRemessa"_s)) && confirmar->isEnabled(),
                                 kEsperaMs);
        trazerParaATela(confirmar);
        fotografar(window, fotos + u"-fechamento"_s);
        m_sandbox->server.clearRequests();
        clicar(window, confirmar);
        if (!textos.at(4).isEmpty()) {
            QVERIFY(mostra(window,
                           u"Faltam fotos em 1 contêiner(es). Confirmar a remessa mesmo assim?\n"
                           u"CAIU5556668: faltam 2 foto(s)"_s));
            fotografar(window, fotos + u"-fotos"_s);
            QVERIFY(tocarTexto(window, textos.at(4)));
        }
        QTRY_COMPARE_WITH_TIMEOUT(int(escritas(m_sandbox->server, "PUT", "/AprovarEstufagem").size()), aprovacoes,
                                  kEsperaMs);
        // Every container approved: the wizard starts over with no line chosen.
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"linha"_s)->property("semEscolha").toBool(), kEsperaMs);
        QVERIFY(!campo(window, u"confirmarRemessa"_s));
        fotografar(window, fotos + u"-fechado"_s);
    }
};

DROMIK_TEST_MAIN(TestConsolidacaoUnificadaEndToEnd)
#include "tst_consolidacao_unificada_e2e.moc"
