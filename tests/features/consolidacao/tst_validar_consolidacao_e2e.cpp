// The consolidation validation through the program's own view against the sandbox: an approver picks a line
// and one of its containers, takes five photos with the stand-in camera, looks at one at full size and
// approves; the line stays with its other container still to approve and the container picker is empty.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

#include <functional>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// Taps the item until `pronto` holds: a tap while the last dialog still fades out is lost.
bool tocarAte(QQuickWindow *window, QQuickItem *item, const std::function<bool()> &pronto)
{
    return item
        && QTest::qWaitFor(
               [&] {
                   if (pronto())
                       return true;
                   clicar(window, item);
                   return QTest::qWaitFor(pronto, 500);
               },
               kEsperaMs);
}

// Taps the slot until the source question shows.
bool pedirFoto(QQuickWindow *window, int slot, const QString &camera)
{
    return tocarAte(window, campo(window, u"entradaFoto"_s + QString::number(slot)),
                    [&] { return botaoVisivel(window, camera) != nullptr; });
}

} // namespace

class TestValidarConsolidacaoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aContainerIsApprovedWithFivePhotos_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QStringList>("opcoes"); // the source and camera answers
        QTest::addColumn<QString>("sucesso");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << QStringList{u"Camera"_s, u"Traseira"_s} << u"Sucesso"_s
                                  << u"validar-consolidacao-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << QStringList{u"Cámara"_s, u"Trasera"_s} << u"Éxito"_s
                                    << u"validar-consolidacao-escuro"_s;
    }

    void aContainerIsApprovedWithFivePhotos()
    {
        QFETCH(QString, usuario);
        QFETCH(QStringList, opcoes);
        QFETCH(QString, sucesso);
        QFETCH(QString, fotos);

        m_sandbox->sandbox = std::make_unique<sandbox::Sandbox>(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
        std::deque<std::optional<QByteArray>> tiradas;
        for (int i = 0; i < 6; ++i)
            tiradas.push_back(fotoJpeg(QColor::fromHsv(i * 60, 160, 200)));
        CameraNoPrograma noPrograma(tiradas);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(
            abrirRota(window, usuario, u"tela-validar-consolidacao"_s, u"ValidarConsolidacaoScreen"_s, {900, 1000}));
        fotografar(window, fotos + u"-vazio"_s);

        QVERIFY(escolherNaLista(window, u"linha"_s, u"BK-VAL-001"_s, fotos + u"-linhas"_s));
        QVERIFY(escolherNaLista(window, u"container"_s, u"MSKU5550033"_s, fotos + u"-containers"_s));
        QTRY_COMPARE(texto(window, u"numeroContainer"_s), u"MSKU5550033"_s);
        QCOMPARE(texto(window, u"tara"_s), u"0.0"_s);
        QCOMPARE(texto(window, u"mgw"_s), u"30.48"_s);
        QCOMPARE(texto(window, u"selo"_s), u"LC-9503"_s);
        QVERIFY(!campo(window, u"aprovar"_s)->isEnabled());

        // Five photos from the rear camera, one slot after the other.
        clicar(window, campo(window, u"tirarFotos"_s));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"entradaFoto1"_s), kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"entradaFoto6"_s)->mapToScene({0, 100}).y() < window->height() - 20,
                                 kEsperaMs);
        fotografar(window, fotos + u"-folha"_s);
        for (int slot = 1; slot <= 5; ++slot) {
            QVERIFY(pedirFoto(window, slot, opcoes.at(0)));
            QVERIFY(tocarTexto(window, opcoes.at(0)));
            QVERIFY(tocarTexto(window, opcoes.at(1)));
            QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"removerFoto"_s + QString::number(slot)), kEsperaMs);
        }
        fotografar(window, fotos + u"-folha-fotos"_s);
        // A tap on a photo taken shows it at full size; a tap closes it.
        QVERIFY(
            tocarAte(window, campo(window, u"entradaFoto2"_s), [&] { return visivel(window, u"visualizacaoFoto"_s); }));
        fotografar(window, fotos + u"-visualizacao"_s);
        clicar(window, campo(window, u"visualizacaoFoto"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!visivel(window, u"visualizacaoFoto"_s), kEsperaMs);
        QVERIFY(fecharFolha(window, u"removerFoto5"_s));

        QTRY_VERIFY(texto(window, u"contagemFotos"_s).contains(u"5/6"_s));
        QTRY_VERIFY(campo(window, u"aprovar"_s)->isEnabled());

        // The third thumbnail dropped: four photos do not do; a sixth one does.
        QVERIFY(tocarAte(window, campo(window, u"removerMiniatura3"_s),
                         [&] { return texto(window, u"contagemFotos"_s).contains(u"4/6"_s); }));
        QVERIFY(!campo(window, u"aprovar"_s)->isEnabled());
        QVERIFY(visivel(window, u"pendencias"_s));
        fotografar(window, fotos + u"-quatro"_s);
        clicar(window, campo(window, u"tirarFotos"_s));
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"entradaFoto6"_s)->mapToScene({0, 100}).y() < window->height() - 20,
                                 kEsperaMs);
        QVERIFY(pedirFoto(window, 6, opcoes.at(0)));
        QVERIFY(tocarTexto(window, opcoes.at(0)));
        QVERIFY(tocarTexto(window, opcoes.at(1)));
        QTRY_VERIFY_WITH_TIMEOUT(visivel(window, u"removerFoto6"_s), kEsperaMs);
        QVERIFY(fecharFolha(window, u"removerFoto6"_s));
        QTRY_VERIFY(texto(window, u"contagemFotos"_s).contains(u"5/6"_s));
        QTRY_VERIFY(campo(window, u"aprovar"_s)->isEnabled());
        QVERIFY(!visivel(window, u"pendencias"_s));
        trazerParaATela(campo(window, u"aprovar"_s));
        fotografar(window, fotos + u"-pronto"_s);
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"aprovar"_s));
        QVERIFY(mostra(window, sucesso));

        const auto corpos = corposEnviados(m_sandbox->server, "PUT", "/AprovarEstufagem");
        QCOMPARE(corpos.size(), size_t(1));
        QCOMPARE(corpos.front().value("idBookingItem", 0), 9503);
        const auto &enviadas = corpos.front().at("fotos").at(0);
        const QList<int> tirada{0, 1, -1, 3, 4, 5}; // the picture of each slot, -1: none
        for (int slot = 1; slot <= 6; ++slot) {
            const std::string chave = "foto" + std::to_string(slot);
            const int indice = tirada.at(slot - 1);
            QCOMPARE(QByteArray::fromStdString(enviadas.value(chave, "x")),
                     indice < 0 ? QByteArray() : tiradas.at(size_t(indice))->toBase64());
        }

        // MSKU5550022 is still to approve: the line stays, the container and the photos start over.
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"container"_s)->property("semEscolha").toBool(), kEsperaMs);
        QVERIFY(!campo(window, u"linha"_s)->property("semEscolha").toBool());
        QTRY_VERIFY(texto(window, u"contagemFotos"_s).contains(u"0/6"_s));
        QCOMPARE(texto(window, u"numeroContainer"_s), QString());
        fotografar(window, fotos + u"-aprovado"_s);
    }
};

DROMIK_TEST_MAIN(TestValidarConsolidacaoEndToEnd)
#include "tst_validar_consolidacao_e2e.moc"
