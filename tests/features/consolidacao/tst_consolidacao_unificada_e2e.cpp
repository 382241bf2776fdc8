// The unified consolidation wizard through the program's own view against the sandbox: a clerk picks a delivery
// line, registers a container in its free slot, is asked before leaving with containers not approved, then
// picks a line whose containers are done and closes the delivery; the wizard is back at its start.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Opens step card `n`, unless its content (`conteudo`) shows by itself: the wizard opens the next pending
// step once the container's record is in.
bool abrirEtapa(QQuickWindow *window, int n, const QString &conteudo)
{
    const auto mostrando = [&] { return campo(window, conteudo) && campo(window, conteudo)->isVisible(); };
    if (!QTest::qWaitFor(mostrando, 2000)) {
        trazerParaATela(campo(window, u"etapa"_s + QString::number(n)));
        clicar(window, campo(window, u"etapa"_s + QString::number(n)));
    }
    return QTest::qWaitFor(mostrando, kEsperaMs);
}

// The titles of the open list's entries drawn framed.
QStringList emolduradas(QQuickWindow *window)
{
    QQuickItem *lista = acharPorNome(window->contentItem(), u"listaDropdown"_s);
    if (!lista || !popupAberto(lista))
        return {};
    QStringList titulos;
    for (QQuickItem *entrada : lista->property("contentItem").value<QQuickItem *>()->childItems()) {
        const QQuickItem *moldura = acharPorNome(entrada, u"molduraLinha"_s);
        if (moldura && moldura->isVisible())
            titulos << entrada->property("titulo").toString();
    }
    return titulos;
}

} // namespace

class TestConsolidacaoUnificadaEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:

    // Choosing a container closes step 1, its list with it, as the next step opens: the keys come back to the
    // screen, and one Escape asks before leaving with the line's containers not approved.
    void oneEscapeLeavesAfterAContainerIsChosen()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-consolidacao-unificada"_s, u"ConsolidacaoUnificadaScreen"_s,
                          {480, 800}));
        QVERIFY(escolherNaLista(window, u"linha"_s, u"BK-UNI-001"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"container"_s) && campo(window, u"container"_s)->isVisible(),
                                 kEsperaMs);
        QVERIFY(escolherNaLista(window, u"container"_s, u"TGHU7654567"_s));
        QPointer<QQuickItem> tela = campo(window, u"ConsolidacaoUnificadaScreen"_s);
        const auto naTela = [&] {
            QQuickItem *foco = window->activeFocusItem();
            return tela && (foco == tela || tela->isAncestorOf(foco));
        };
        QTRY_VERIFY_WITH_TIMEOUT(naTela(), kEsperaMs);

        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(mostra(window, u"Contêiner pendente"_s));
        QVERIFY(tocarTexto(window, u"Não"_s));
        QTRY_VERIFY(!acharPorTexto(window->contentItem(), u"Contêiner pendente"_s));
        QVERIFY(esperarPagina(window, u"ConsolidacaoUnificadaScreen"_s));
    }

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
        // The chosen line's priority badge (the first line has one) in the plan's purple, as the other
        // consolidation screens draw it.
        if (registrar == u"BK-UNI-001") {
            QPointer<QQuickItem> badge = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((badge = acharItem(campo(window, u"linha"_s),
                                                        [](QQuickItem *item) {
                                                            return item->objectName() == u"prioridadeLinha"
                                                                && item->isVisible();
                                                        })),
                                     kEsperaMs);
            QCOMPARE(badge->property("color").value<QColor>(), QColor(u"#8e24aa"_s));
        }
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
        QVERIFY(esperarLayout(window));
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(window->width() - 20, window->height() / 2));
        QTRY_VERIFY(!campo(window, u"logout"_s) || !campo(window, u"logout"_s)->isVisible());
        QVERIFY(esperarPagina(window, u"ConsolidacaoUnificadaScreen"_s));

        // Opened again, the list frames the line chosen before, and only that one; Escape closes it.
        clicar(window, campo(window, u"linha"_s));
        QTRY_COMPARE_WITH_TIMEOUT(emolduradas(window), QStringList{registrar}, kEsperaMs);
        fotografar(window, fotos + u"-linhas-de-novo"_s);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!acharPorNome(window->contentItem(), u"listaDropdown"_s));

        // Closing a delivery whose containers are done.
        QVERIFY(escolherNaLista(window, u"linha"_s, fechar));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"container"_s) && campo(window, u"container"_s)->isVisible(),
                                 kEsperaMs);
        trazerParaATela(campo(window, u"etapa6"_s));
        clicar(window, campo(window, u"etapa6"_s));
        QPointer<QQuickItem> confirmar = nullptr;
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

    void photosAreTakenAndStepsConfirmed_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QStringList>("opcoes"); // the source and camera answers
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << QStringList{u"Camera"_s, u"Traseira"_s}
                                  << u"consolidacao-fotos-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << QStringList{u"Cámara"_s, u"Trasera"_s}
                                    << u"consolidacao-fotos-escuro"_s;
    }

    // Container TGHU7654567 of BK-UNI-001 has photos 1 and 2 on the server: photo 3 taken with the camera
    // completes step 2; the seal and photo 6 complete step 5.
    void photosAreTakenAndStepsConfirmed()
    {
        QFETCH(QString, usuario);
        QFETCH(QStringList, opcoes);
        QFETCH(QString, fotos);

        m_sandbox->sandbox = std::make_unique<sandbox::Sandbox>(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
        const QByteArray foto3 = fotoJpeg(QColor(0x5d, 0x8a, 0xa8));
        const QByteArray foto6 = fotoJpeg(QColor(0xc9, 0x8b, 0x3b));
        CameraNoPrograma noPrograma({foto3, foto6});
        const FakeCamera &camera = noPrograma.camera;

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-consolidacao-unificada"_s, u"ConsolidacaoUnificadaScreen"_s,
                          {900, 1000}));
        QVERIFY(escolherNaLista(window, u"linha"_s, u"BK-UNI-001"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"container"_s) && campo(window, u"container"_s)->isVisible(),
                                 kEsperaMs);
        QVERIFY(escolherNaLista(window, u"container"_s, u"TGHU7654567"_s));

        // Step 2: photo 3 from the rear camera.
        QVERIFY(abrirEtapa(window, 2, u"tirarFotos012"_s));
        QTRY_COMPARE(campo(window, u"contagemFotos012"_s)->property("text").toString().right(3), u"2/3"_s);
        fotografar(window, fotos + u"-etapa2"_s);
        trazerParaATela(campo(window, u"tirarFotos012"_s));
        clicar(window, campo(window, u"tirarFotos012"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"entradaFoto3"_s) && campo(window, u"entradaFoto3"_s)->isVisible(),
                                 kEsperaMs);
        // Stored on the server: shown, not retaken.
        QVERIFY(!campo(window, u"entradaFoto1"_s) || !campo(window, u"entradaFoto1"_s)->isVisible());
        fotografar(window, fotos + u"-folha"_s);
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"entradaFoto3"_s)->mapToScene({0, 100}).y() < window->height() - 100,
                                 kEsperaMs);
        clicar(window, campo(window, u"entradaFoto3"_s));
        QVERIFY(mostra(window, opcoes.at(0)));
        fotografar(window, fotos + u"-origem"_s);
        QVERIFY(tocarTexto(window, opcoes.at(0)));
        QVERIFY(tocarTexto(window, opcoes.at(1)));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"removerFoto3"_s) && campo(window, u"removerFoto3"_s)->isVisible(),
                                 kEsperaMs);
        fotografar(window, fotos + u"-folha-foto"_s);
        QCOMPARE(camera.pedidos, (QStringList{u"permissao"_s, u"fotografar traseira"_s}));
        // A tap above the sheet closes it.
        QVERIFY(fecharFolha(window, u"removerFoto3"_s));
        QTRY_COMPARE(campo(window, u"contagemFotos012"_s)->property("text").toString().right(3), u"3/3"_s);
        m_sandbox->server.clearRequests();
        trazerParaATela(campo(window, u"confirmarEtapa2"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"confirmarEtapa2"_s)->isEnabled(), kEsperaMs);
        fotografar(window, fotos + u"-etapa2-pronta"_s);
        clicar(window, campo(window, u"confirmarEtapa2"_s));
        QTRY_COMPARE_WITH_TIMEOUT(corposEnviados(m_sandbox->server, "PUT", "/ConfirmarEstufagem").size(), size_t(1),
                                  kEsperaMs);
        auto corpo = corposEnviados(m_sandbox->server, "PUT", "/ConfirmarEstufagem").front();
        QCOMPARE(corpo.value("etapa", 0), 2);
        // The picture goes as plain base64 of its bytes.
        QVERIFY(QByteArray::fromStdString(corpo.dump()).contains("\"" + foto3.toBase64() + "\""));

        // Step 5: the seal and photo 6.
        QVERIFY(abrirEtapa(window, 5, u"selo"_s));
        digitarNoCampo(window, campo(window, u"selo"_s), u"SL-7788"_s);
        trazerParaATela(campo(window, u"tirarFotos5"_s));
        clicar(window, campo(window, u"tirarFotos5"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"entradaFoto6"_s) && campo(window, u"entradaFoto6"_s)->isVisible(),
                                 kEsperaMs);
        // The sheet has risen once the input stands inside the window.
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"entradaFoto6"_s)->mapToScene({0, 100}).y() < window->height() - 100,
                                 kEsperaMs);
        fotografar(window, fotos + u"-folha-selo"_s);
        clicar(window, campo(window, u"entradaFoto6"_s));
        QVERIFY(tocarTexto(window, opcoes.at(0)));
        QVERIFY(tocarTexto(window, opcoes.at(1)));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"removerFoto6"_s) && campo(window, u"removerFoto6"_s)->isVisible(),
                                 kEsperaMs);
        QVERIFY(fecharFolha(window, u"removerFoto6"_s));
        m_sandbox->server.clearRequests();
        trazerParaATela(campo(window, u"confirmarEtapa5"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"confirmarEtapa5"_s)->isEnabled(), kEsperaMs);
        fotografar(window, fotos + u"-etapa5"_s);
        clicar(window, campo(window, u"confirmarEtapa5"_s));
        QTRY_COMPARE_WITH_TIMEOUT(corposEnviados(m_sandbox->server, "PUT", "/ConfirmarEstufagem").size(), size_t(1),
                                  kEsperaMs);
        corpo = corposEnviados(m_sandbox->server, "PUT", "/ConfirmarEstufagem").front();
        QCOMPARE(corpo.value("etapa", 0), 5);
        QCOMPARE(QString::fromStdString(corpo.value("seloExportacao", "")), u"SL-7788"_s);
        QVERIFY(QByteArray::fromStdString(corpo.dump()).contains("\"" + foto6.toBase64() + "\""));
    }
};

DROMIK_TEST_MAIN(TestConsolidacaoUnificadaEndToEnd)
#include "tst_consolidacao_unificada_e2e.moc"
