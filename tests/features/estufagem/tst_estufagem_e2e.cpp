// The stuffing screen through the program's own view against the sandbox: a clerk picks a booking and one of
// its containers, reads units into it (a repeated code is refused) and stuffs it; another clerk empties a
// container stuffed before in the units dialog and un-stuffs it; a clerk takes, keeps and drops container
// photos in the photo sheet, which sends them when it closes.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// A tap on the row of `codigo` in the units dialog, beside its code: it marks the row.
void marcar(QQuickWindow *window, const QString &codigo)
{
    QQuickItem *linha = acharItem(window->contentItem(), [&](QQuickItem *item) {
        return item->property("modelData").toString() == codigo && item->inherits("QQuickItemDelegate");
    });
    QVERIFY(linha);
    clicarAEsquerda(window, linha, 12);
}

} // namespace

class TestEstufagemEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aContainerIsStuffedAndUnstuffed_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("taraETipo"); // below the number once chosen
        QTest::addColumn<QStringList>("lidas"); // read on the screen, in lower case
        QTest::addColumn<QStringList>("limpas"); // marked and cleared in the units dialog
        QTest::addColumn<QStringList>("textos"); // collected, repeated, the question, yes, done
        QTest::addColumn<QString>("fotos");

        QTest::newRow("stuffed") << u"operador"_s << u"MSCU1234565 - REM-5501"_s << u"3750 - DRY"_s
                                 << QStringList{u"est0000004"_s, u"est0000005"_s} << QStringList{}
                                 << QStringList{u"Unit Coletada com sucesso"_s, u"Unit Já Coletada"_s,
                                                u"Confirmar Contêiner"_s, u"Sim"_s,
                                                u"Container MSCU1234565 estufado."_s}
                                 << u"estufagem-claro"_s;
        QTest::newRow("unstuffed") << u"supervisor"_s << u"MSCU7654321 - REM-5502"_s << u"3800 - HC"_s << QStringList{}
                                   << QStringList{u"EST0000001"_s, u"EST0000002"_s, u"EST0000003"_s}
                                   << QStringList{QString(), u"Unit ya recolectada"_s,
                                                  u"Confirmar Desconsolidación del Contenedor"_s, u"Sí"_s,
                                                  u"Contenedor MSCU7654321 desconsolidado."_s}
                                   << u"estufagem-escuro"_s;
    }

    void aContainerIsStuffedAndUnstuffed()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, container);
        QFETCH(QString, taraETipo);
        QFETCH(QStringList, lidas);
        QFETCH(QStringList, limpas);
        QFETCH(QStringList, textos);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-estufagem"_s, u"Estufagem"_s, {800, 900}));
        QVERIFY(!campo(window, u"container"_s)->isEnabled());
        QVERIFY(!campo(window, u"unit"_s)->isEnabled());
        fotografar(window, fotos + u"-vazio"_s);
        QVERIFY(escolherNaLista(window, u"booking"_s, u"BK-2024-001"_s, fotos + u"-bookings"_s));
        QVERIFY(escolherNaLista(window, u"container"_s, container, fotos + u"-containers"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"unit"_s)->isEnabled(), kEsperaMs);
        // Chosen, the field shows the number alone over its tare and type; the shipment has its own field.
        const QString numero = container.section(u" - "_s, 0, 0);
        QTRY_VERIFY(acharPorTexto(campo(window, u"container"_s), numero));
        QVERIFY(!acharPorTexto(campo(window, u"container"_s), container));
        QVERIFY(acharPorTexto(campo(window, u"container"_s), taraETipo));
        QCOMPARE(texto(window, u"remessa"_s), container.section(u" - "_s, 1));

        m_sandbox->server.clearRequests();
        for (const QString &codigo : lidas) {
            digitarUnit(window, codigo);
            QVERIFY(mostra(window, textos.at(0)));
        }
        // A code already in the container: the repeated one, or one the server had stuffed.
        digitarUnit(window, lidas.isEmpty() ? limpas.first().toLower() : lidas.first());
        QVERIFY(mostra(window, textos.at(1)));
        fotografar(window, fotos + u"-repetida"_s);
        QPointer<QQuickItem> ok = acharPorTexto(window->contentItem(), u"Ok"_s);
        QVERIFY(ok);
        clicar(window, ok);
        QTRY_VERIFY(!acharPorTexto(window->contentItem(), textos.at(1)));

        clicar(window, campo(window, u"contador"_s));
        QTRY_VERIFY_WITH_TIMEOUT(popupAberto(campo(window, u"unitsEstufadas"_s)), kEsperaMs);
        for (const QString &codigo : limpas)
            marcar(window, codigo);
        fotografar(window, fotos + u"-units"_s);
        if (!limpas.isEmpty()) {
            clicar(window, campo(window, u"limpar"_s));
            QTRY_VERIFY(!acharPorTexto(window->contentItem(), limpas.first()));
        }
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!campo(window, u"unitsEstufadas"_s));

        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, textos.at(2)));
        QPointer<QQuickItem> sim = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sim = acharPorTexto(window->contentItem(), textos.at(3))) && popupAberto(sim),
                                 kEsperaMs);
        fotografar(window, fotos + u"-pergunta"_s);
        clicar(window, sim);
        QVERIFY(mostra(window, textos.at(4)));
        // Held until the reset. Checked before the picture, which waits for the screen to settle.
        QVERIFY(campo(window, u"booking"_s)->property("retido").toBool());
        fotografar(window, fotos + u"-confirmado"_s);

        if (limpas.isEmpty()) {
            const std::vector<nlohmann::ordered_json> corpos
                = corposEnviados(m_sandbox->server, "POST", "/EfetuarEstufagem");
            QCOMPARE(corpos.size(), size_t(1));
            QCOMPARE(corpos.at(0).dump(),
                     R"({"idBooking":501,"idContainer":7101,"idRemessa":0,"tara":0,)"
                     R"("retiradavazio":0,"lacreExportacao":"",)"
                     R"("unitsCodigoBarra":["EST0000004","EST0000005"]})");
        } else {
            const std::vector<fake::RecordedRequest> pedidos
                = escritas(m_sandbox->server, "PUT", "/EfetuarDesestufagem");
            QCOMPARE(pedidos.size(), size_t(1));
            QCOMPARE(pedidos.at(0).query(), "idBooking=501&idContainer=7102&usuario=supervisor");
        }
    }

    // The codes the server had stuffed fail to load: the failure and its retry show under the container and
    // CONFIRMAR stays off, so no content list without them can be sent; with the back end back, the retry
    // loads them and the stuffing sends them with the code read since.
    void aFailedLoadOfTheStuffedCodesHoldsTheConfirm()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        // The seed's containers, whatever the tests before stuffed or emptied.
        m_sandbox->sandbox = std::make_unique<sandbox::Sandbox>(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
        m_sandbox->sandbox->failures().fail("/GetUnitsByBookingItem");
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-estufagem"_s, u"Estufagem"_s, {480, 800}));
        QVERIFY(escolherNaLista(window, u"booking"_s, u"BK-2024-001"_s));
        QVERIFY(escolherNaLista(window, u"container"_s, u"MSCU7654321 - REM-5502"_s));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"tentarDeNovo"_s), kEsperaMs);
        QVERIFY(mostra(window, u"Falha ao carregar os dados."_s));
        QVERIFY(!campo(window, u"confirmar"_s)->isEnabled());
        QPointer<QQuickItem> ok = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((ok = acharPorTexto(window->contentItem(), u"Ok"_s)) && popupAberto(ok), kEsperaMs);
        fotografar(window, u"estufagem-falha"_s);
        clicar(window, ok);
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);

        m_sandbox->sandbox->failures().healAll();
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"tentarDeNovo"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!visivel(window, u"tentarDeNovo"_s), kEsperaMs);
        digitarUnit(window, u"EST0000004"_s);
        QVERIFY(mostra(window, u"Unit Coletada com sucesso"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"confirmar"_s)->isEnabled(), kEsperaMs);
        clicar(window, campo(window, u"confirmar"_s));
        QPointer<QQuickItem> sim = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sim = acharPorTexto(window->contentItem(), u"Sim"_s)) && popupAberto(sim), kEsperaMs);
        clicar(window, sim);
        QTRY_COMPARE_WITH_TIMEOUT(corposEnviados(m_sandbox->server, "POST", "/EfetuarEstufagem").size(), size_t(1),
                                  kEsperaMs);
        const std::string corpo = corposEnviados(m_sandbox->server, "POST", "/EfetuarEstufagem").at(0).dump();
        QVERIFY2(corpo.find(R"("unitsCodigoBarra":["EST0000001","EST0000002","EST0000003","EST0000004"])")
                     != std::string::npos,
                 corpo.c_str());
    }

    void containerPhotosAreTakenAndSent_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QStringList>("textos"); // the source and camera answers, the saved toast
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s
                                  << QStringList{u"Camera"_s, u"Traseira"_s, u"Fotos gravadas com sucesso"_s}
                                  << u"estufagem-fotos-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s
                                    << QStringList{u"Cámara"_s, u"Trasera"_s, u"Fotos guardadas con éxito"_s}
                                    << u"estufagem-fotos-escuro"_s;
    }

    // MSCU7654321 has photos 1 and 4 on the server (4 under a spelling with a zero): the clerk adds photo 2
    // with the rear camera and drops photo 4; closing the sheet sends all six, photo 4 as null.
    void containerPhotosAreTakenAndSent()
    {
        QFETCH(QString, usuario);
        QFETCH(QStringList, textos);
        QFETCH(QString, fotos);

        m_sandbox->sandbox = std::make_unique<sandbox::Sandbox>(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
        const QByteArray foto2 = fotoJpeg(QColor(0x4f, 0x7c, 0x5a));
        CameraNoPrograma noPrograma({foto2});
        const FakeCamera &camera = noPrograma.camera;

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-estufagem"_s, u"Estufagem"_s, {800, 900}));
        QVERIFY(!campo(window, u"fotosContainer"_s)->isEnabled());
        QVERIFY(escolherNaLista(window, u"booking"_s, u"BK-2024-001"_s));
        QVERIFY(escolherNaLista(window, u"container"_s, u"MSCU7654321 - REM-5502"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"fotosContainer"_s)->isEnabled(), kEsperaMs);
        fotografar(window, fotos + u"-botao"_s);

        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"fotosContainer"_s));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"removerFoto1"_s) && visivel(window, u"removerFoto4"_s), kEsperaMs);
        QVERIFY(visivel(window, u"entradaFoto2"_s));
        // The sheet has risen once the inputs stand inside the window.
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"entradaFoto6"_s)->mapToScene({0, 100}).y() < window->height() - 40,
                                 kEsperaMs);
        fotografar(window, fotos + u"-folha"_s);

        clicar(window, campo(window, u"entradaFoto2"_s));
        QVERIFY(tocarTexto(window, textos.at(0)));
        QVERIFY(tocarTexto(window, textos.at(1)));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"removerFoto2"_s), kEsperaMs);
        QCOMPARE(camera.pedidos, (QStringList{u"permissao"_s, u"fotografar traseira"_s}));
        // A tap while the camera question still fades out is the question's: tapped once the sheet is alone.
        QTRY_VERIFY_WITH_TIMEOUT(soAPopupDe(window, u"removerFoto4"_s), kEsperaMs);
        clicar(window, campo(window, u"removerFoto4"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!visivel(window, u"removerFoto4"_s), kEsperaMs);
        fotografar(window, fotos + u"-folha-alterada"_s);
        QVERIFY(escritas(m_sandbox->server, "PUT", "/AtualizarFotosContainer").empty());

        QVERIFY(fecharFolha(window, u"removerFoto2"_s));
        QVERIFY(mostra(window, textos.at(2)));
        fotografar(window, fotos + u"-gravadas"_s);
        const std::vector<fake::RecordedRequest> envios
            = escritas(m_sandbox->server, "PUT", "/AtualizarFotosContainer");
        QCOMPARE(envios.size(), size_t(1));
        QCOMPARE(envios.at(0).query(), "idbookingitem=9102");
        const auto corpo = nlohmann::ordered_json::parse(envios.at(0).body);
        QVERIFY(corpo.at("portafechadaB64").is_string());
        QCOMPARE(QByteArray::fromStdString(corpo.at("containerfechadoB64").get<std::string>()), foto2.toBase64());
        for (const char *vazia : {"meiacargainicialB64", "foto4B64", "foto5B64", "foto6B64"})
            QVERIFY2(corpo.at(vazia).is_null(), vazia);
        QCOMPARE(QString::fromStdString(corpo.at("userupd").get<std::string>()), usuario);

        // The server now holds photos 1 and 2: the sheet shows them when it opens again.
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"fotosContainer"_s)->isEnabled(), kEsperaMs);
        clicar(window, campo(window, u"fotosContainer"_s));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"removerFoto1"_s) && visivel(window, u"removerFoto2"_s), kEsperaMs);
        QVERIFY(visivel(window, u"entradaFoto4"_s));
        QVERIFY(fecharFolha(window, u"removerFoto2"_s));
        QCOMPARE(escritas(m_sandbox->server, "PUT", "/AtualizarFotosContainer").size(), size_t(1));
    }

    // MAEU3344557 holds a photo 1 that does not read and a photo 4 at 480x800: the sheet shows photo 4, offers
    // the camera on 1 and says which stored photo it could not show.
    void aStoredPhotoThatDoesNotReadIsToldAndTheOthersShow()
    {
        m_sandbox->sandbox = std::make_unique<sandbox::Sandbox>(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-estufagem"_s, u"Estufagem"_s, {480, 800}));
        QVERIFY(escolherNaLista(window, u"booking"_s, u"BK-2024-002"_s));
        QVERIFY(escolherNaLista(window, u"container"_s, u"MAEU3344557 - REM-6602"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"fotosContainer"_s)->isEnabled(), kEsperaMs);
        clicar(window, campo(window, u"fotosContainer"_s));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"removerFoto4"_s), kEsperaMs);
        QVERIFY(!visivel(window, u"removerFoto1"_s));
        QVERIFY(mostra(window, u"A foto 1 gravada não pôde ser lida"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"entradaFoto4"_s)->mapToScene({0, 100}).y() < window->height() - 40,
                                 kEsperaMs);
        fotografar(window, u"estufagem-foto-ilegivel-480x800"_s);
    }

    // The clerk picks a container and scans at once, while its stuffed codes are still on their way: the scan
    // waits for them, they are asked for once, and the content counts and sends each code once. Last: the held
    // route stays on the shared back end.
    void aScanWhileTheStuffedCodesLoadWaitsForThem()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        m_sandbox->sandbox = std::make_unique<sandbox::Sandbox>(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
        auto hold = std::make_shared<fake::ReplyHold>();
        m_sandbox->server.setReply(
            "GET", "/armazemread/api/Booking/GetUnitsByBookingItem",
            fake::heldUntilReleased(fake::jsonReply(R"([{"codigobarra":"EST0000001"},{"codigobarra":"EST0000002"},)"
                                                    R"({"codigobarra":"EST0000003"}])"),
                                    hold));
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-estufagem"_s, u"Estufagem"_s, {480, 800}));
        QVERIFY(escolherNaLista(window, u"booking"_s, u"BK-2024-001"_s));
        m_sandbox->server.clearRequests();
        QVERIFY(escolherNaLista(window, u"container"_s, u"MSCU7654321 - REM-5502"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"unit"_s)->isEnabled(), kEsperaMs);
        QTRY_COMPARE_WITH_TIMEOUT(escritas(m_sandbox->server, "GET", "/GetUnitsByBookingItem").size(), size_t(1),
                                  kEsperaMs);
        digitarUnit(window, u"EST0000004"_s);
        hold->release();
        QVERIFY(mostra(window, u"Unit Coletada com sucesso"_s));
        QTRY_VERIFY_WITH_TIMEOUT(texto(window, u"contador"_s).startsWith(u"Qtde Rec: 4/"_s), kEsperaMs);
        QCOMPARE(escritas(m_sandbox->server, "GET", "/GetUnitsByBookingItem").size(), size_t(1));

        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"confirmar"_s)->isEnabled(), kEsperaMs);
        clicar(window, campo(window, u"confirmar"_s));
        QPointer<QQuickItem> sim = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sim = acharPorTexto(window->contentItem(), u"Sim"_s)) && popupAberto(sim), kEsperaMs);
        clicar(window, sim);
        QTRY_COMPARE_WITH_TIMEOUT(corposEnviados(m_sandbox->server, "POST", "/EfetuarEstufagem").size(), size_t(1),
                                  kEsperaMs);
        const std::string corpo = corposEnviados(m_sandbox->server, "POST", "/EfetuarEstufagem").at(0).dump();
        QVERIFY2(corpo.find(R"("unitsCodigoBarra":["EST0000001","EST0000002","EST0000003","EST0000004"])")
                     != std::string::npos,
                 corpo.c_str());
    }
};

DROMIK_TEST_MAIN(TestEstufagemEndToEnd)
#include "tst_estufagem_e2e.moc"
