// The recording printer, camera and file dialogs that models' tests hand in: each records what was asked,
// answers what the test queued, and holds its answer while the test's gate is shut.
#include "support/api_de_teste.h"
#include "support/fake_camera.h"
#include "support/fake_impressora.h"
#include "support/fake_seletor_de_arquivos.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"

#include <QPainter>
#include <QTest>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

// Exercises the test doubles themselves, so that a model's test can rely on them. Each test queues
// answers in a fake's public fields, calls it as a model would and then reads back the list of
// requests it kept. Answers are used up in order, and an empty queue has its own meaning: the
// printer succeeds, while the camera and the file dialog give nothing.
class TestFakesDePlataforma : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void impressoraRegistraEFalhaQuandoPedido()
    {
        FakeImpressora impressora;
        // One entry per job: nullopt prints and a text fails. With two entries for three jobs,
        // only the second fails.
        impressora.falhas = {std::nullopt, u"sem papel"_s};
        const QPageLayout pagina(QPageSize(QPageSize::A6), QPageLayout::Landscape, QMarginsF());
        const DocumentoImpresso documento{pagina, [](QPainter &) {}};
        aguardar(impressora.imprimir(u"Ticket 1"_s, documento));
        QVERIFY_THROWS_EXCEPTION(FalhaDeImpressao, aguardar(impressora.imprimir(u"Ticket 2"_s, documento)));
        aguardar(impressora.imprimir(u"Ticket 3"_s, documento)); // the queue is spent: it prints

        QStringList nomes;
        for (const FakeImpressora::Trabalho &trabalho : impressora.trabalhos)
            nomes << trabalho.nome;
        // The failed job is in the list too, so the record shows what was asked, not what was
        // printed.
        QCOMPARE(nomes, (QStringList{u"Ticket 1"_s, u"Ticket 2"_s, u"Ticket 3"_s}));
        QCOMPARE(impressora.trabalhos.first().documento.pagina, pagina);
        QVERIFY(impressora.trabalhos.first().documento.pintar);
    }

    void cameraRespondeComoPedido()
    {
        FakeCamera camera;
        camera.permissao = Camera::Permissao::Negada;
        camera.fotos = {QByteArray("jpeg-1")};
        QCOMPARE(aguardar(camera.pedirPermissao()), Camera::Permissao::Negada);
        // The picture comes out although permission was denied above: the fake leaves it to the
        // caller to respect the answer.
        QCOMPARE(aguardar(camera.fotografar(Camera::Lado::Frontal)), std::optional<QByteArray>("jpeg-1"));
        // The only picture went to the front camera, so this request gets none.
        QCOMPARE(aguardar(camera.fotografar(Camera::Lado::Traseira)), std::optional<QByteArray>());
        QCOMPARE(camera.pedidos, (QStringList{u"permissao"_s, u"fotografar frontal"_s, u"fotografar traseira"_s}));
    }

    void semCameraNaoHaFoto()
    {
        FakeCamera camera;
        camera.temCamera = false;
        camera.fotos = {QByteArray("jpeg-1")};
        QVERIFY(!camera.disponivel());
        QCOMPARE(aguardar(camera.fotografar(Camera::Lado::Traseira)), std::optional<QByteArray>());
        QCOMPARE(camera.fotos.size(), std::size_t(1)); // the queued picture stays for a camera that comes back
    }

    void seletorRegistraOPedido()
    {
        FakeSeletorDeArquivos arquivos;
        arquivos.caminhos = {u"/tmp/leitura.xlsx"_s};
        const QList<FiltroDeArquivos> planilha{{u"Planilha"_s, {u"xlsx"_s}}};
        QCOMPARE(aguardar(arquivos.abrir(planilha)), std::optional<QString>(u"/tmp/leitura.xlsx"_s));
        // The single path was spent on opening, so saving answers as a cancelled dialog would.
        QCOMPARE(aguardar(arquivos.salvar(u"leitura_offline.xlsx"_s, planilha)), std::optional<QString>());

        QCOMPARE(arquivos.pedidos.size(), 2);
        QVERIFY(!arquivos.pedidos.at(0).salvar);
        QCOMPARE(arquivos.pedidos.at(0).filtros, planilha);
        QVERIFY(arquivos.pedidos.at(1).salvar);
        QCOMPARE(arquivos.pedidos.at(1).nomeSugerido, u"leitura_offline.xlsx"_s);
    }

    // With a gate, the dialog stays open (the answer waits) until the test opens it.
    void seletorSeguraAteOPortaoAbrir()
    {
        Portao portao;
        FakeSeletorDeArquivos arquivos;
        arquivos.portao = &portao;
        arquivos.caminhos = {u"/tmp/a.xlsx"_s};
        auto escolha = arquivos.abrir({});
        // The request is recorded before the wait at the gate, so a test can inspect it while the
        // dialog is open.
        QCOMPARE(arquivos.pedidos.size(), 1);
        QVERIFY(!escolha.isReady());
        portao.abrir();
        QTRY_VERIFY(escolha.isReady());
        // The task is moved in, as it can't be copied; its result is read only here.
        QCOMPARE(aguardar(std::move(escolha)), std::optional<QString>(u"/tmp/a.xlsx"_s));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestFakesDePlataforma)
#include "tst_fakes_de_plataforma.moc"
