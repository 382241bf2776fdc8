// The system's printing, camera and file dialogs as the program hands them to the screens, driven
// headless: the file dialog's kinds of file and answers, the document on its own page whatever the printer
// proposed, a cancelled print job, a machine without a camera, and the camera's viewfinder cancelled.
#include "plataforma/camera_do_sistema.h"
#include "plataforma/impressora_do_sistema.h"
#include "plataforma/seletor_de_arquivos_do_sistema.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

// The one dialog of that type on screen, once it is there.
template<class D> D *dialogoAberto()
{
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        if (auto *dialogo = qobject_cast<D *>(janela); dialogo && dialogo->isVisible())
            return dialogo;
    }
    return nullptr;
}

// Keeps what a task answered, so that the test can act on the dialog while it waits.
template<class T> QCoro::Task<> guardar(QCoro::Task<T> tarefa, std::optional<T> *resposta)
{
    resposta->emplace(co_await std::move(tarefa));
}

// A roll ticket's page: 530 points wide, 300 tall, 10-point margins.
QPageLayout paginaDoTicket()
{
    return QPageLayout(QPageSize(QSizeF(530, 300), QPageSize::Point, u"ticket"_s, QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

// The camera's viewfinder window, once it shows.
QQuickView *visorAberto()
{
    for (QWindow *janela : QGuiApplication::topLevelWindows()) {
        if (auto *visor = qobject_cast<QQuickView *>(janela);
            visor && visor->objectName() == u"visorDeCamera"_s && visor->isVisible())
            return visor;
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(QList<FiltroDeArquivos>)
Q_DECLARE_METATYPE(QList<QCameraDevice::Position>)
Q_DECLARE_METATYPE(Camera::Lado)

class TestPlataformaDoSistema : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filtrosDoDialogo_data()
    {
        QTest::addColumn<QList<FiltroDeArquivos>>("filtros");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("one kind") << QList<FiltroDeArquivos>{{u"Planilha"_s, {u"xlsx"_s}}}
                                  << QStringList{u"Planilha (*.xlsx)"_s};
        QTest::newRow("extensions side by side")
            << QList<FiltroDeArquivos>{{u"Imagens"_s, {u"jpg"_s, u"jpeg"_s, u"png"_s}}}
            << QStringList{u"Imagens (*.jpg *.jpeg *.png)"_s};
        QTest::newRow("kinds in order") << QList<FiltroDeArquivos>{{u"Planilha"_s, {u"xlsx"_s}},
                                                                   {u"Imagens"_s, {u"jpg"_s, u"png"_s}}}
                                        << QStringList{u"Planilha (*.xlsx)"_s, u"Imagens (*.jpg *.png)"_s};
        QTest::newRow("none") << QList<FiltroDeArquivos>{} << QStringList{};
    }

    void filtrosDoDialogo()
    {
        QFETCH(QList<FiltroDeArquivos>, filtros);
        QFETCH(QStringList, esperado);
        QCOMPARE(dromik::filtrosDoDialogo(filtros), esperado);
    }

    // Opening: an existing file of the kinds offered, and the window stays usable meanwhile.
    void abreUmArquivo()
    {
        QTemporaryDir pasta;
        const QString planilha = pasta.filePath(u"leitura.xlsx"_s);
        QFile arquivo(planilha);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.close();

        SeletorDeArquivosDoSistema seletor;
        std::optional<std::optional<QString>> resposta;
        auto tarefa = guardar(seletor.abrir({{u"Planilha"_s, {u"xlsx"_s}}}), &resposta);
        QFileDialog *dialogo = nullptr;
        QTRY_VERIFY((dialogo = dialogoAberto<QFileDialog>()));
        QCOMPARE(dialogo->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialogo->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialogo->nameFilters(), QStringList{u"Planilha (*.xlsx)"_s});
        QCOMPARE(dialogo->windowModality(), Qt::NonModal);
        dialogo->selectFile(planilha);
        static_cast<QDialog *>(dialogo)->accept(); // QFileDialog hides it; it checks the name as a click would
        QTRY_VERIFY(resposta);
        QCOMPARE(*resposta, std::optional<QString>(planilha));
    }

    // Saving: the suggested name is offered, and a name typed without an extension gets the first kind's.
    void salvaComAExtensaoDoFiltro()
    {
        QTemporaryDir pasta;
        SeletorDeArquivosDoSistema seletor;
        std::optional<std::optional<QString>> resposta;
        auto tarefa = guardar(seletor.salvar(u"leitura_offline.xlsx"_s, {{u"Planilha"_s, {u"xlsx"_s}}}), &resposta);
        QFileDialog *dialogo = nullptr;
        QTRY_VERIFY((dialogo = dialogoAberto<QFileDialog>()));
        QCOMPARE(dialogo->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialogo->windowModality(), Qt::NonModal);
        QCOMPARE(QFileInfo(dialogo->selectedFiles().value(0)).fileName(), u"leitura_offline.xlsx"_s);
        dialogo->setDirectory(pasta.path());
        dialogo->selectFile(u"turno_b"_s);
        static_cast<QDialog *>(dialogo)->accept(); // QFileDialog hides it; it checks the name as a click would
        QTRY_VERIFY(resposta);
        QCOMPARE(*resposta, std::optional<QString>(pasta.filePath(u"turno_b.xlsx"_s)));
    }

    void cancelarNaoEscolheNada()
    {
        SeletorDeArquivosDoSistema seletor;
        std::optional<std::optional<QString>> resposta;
        auto tarefa = guardar(seletor.salvar(u"leitura_offline.xlsx"_s, {}), &resposta);
        QFileDialog *dialogo = nullptr;
        QTRY_VERIFY((dialogo = dialogoAberto<QFileDialog>()));
        dialogo->reject();
        QTRY_VERIFY(resposta);
        QCOMPARE(*resposta, std::optional<QString>());
    }

    // The job carries its name, and the page the printer proposed (A4) gives way to the ticket's own.
    void imprimeNaPaginaDoDocumento()
    {
        QTemporaryDir pasta;
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pasta.filePath(u"ticket.pdf"_s));
        impressora.setPageSize(QPageSize(QPageSize::A4));
        int pinturas = 0;
        const DocumentoImpresso documento{paginaDoTicket(), [&pinturas](QPainter &pintor) {
                                              ++pinturas;
                                              pintor.drawText(QPointF(20, 40), u"Ticket 42"_s);
                                          }};

        imprimirEm(impressora, u"Ticket de despacho 42"_s, documento);

        QCOMPARE(pinturas, 1);
        QFile pdf(pasta.filePath(u"ticket.pdf"_s));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray conteudo = pdf.readAll();
        QVERIFY(conteudo.startsWith("%PDF"));
        static const QRegularExpression mediaBox(uR"(/MediaBox \[0 0 530(\.0+)? 300(\.0+)?\])"_s);
        QVERIFY2(mediaBox.match(QString::fromLatin1(conteudo)).hasMatch(), "the page is not the ticket's own");
        QCOMPARE(impressora.docName(), u"Ticket de despacho 42"_s);
    }

    void impressoraQueNaoAbreFalha()
    {
        QPrinter impressora;
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(u"/nonexistent-folder/ticket.pdf"_s);
        int pinturas = 0;
        const DocumentoImpresso documento{paginaDoTicket(), [&pinturas](QPainter &) { ++pinturas; }};
        QVERIFY_THROWS_EXCEPTION(FalhaDeImpressao, imprimirEm(impressora, u"Ticket"_s, documento));
        QCOMPARE(pinturas, 0);
    }

    // The print dialog comes first, titled after the job; cancelled, nothing is painted.
    void cancelarODialogoNaoImprime()
    {
        ImpressoraDoSistema impressora;
        int pinturas = 0;
        bool terminou = false;
        auto tarefa = [](Impressora &i, DocumentoImpresso d, bool *fim) -> QCoro::Task<> {
            co_await i.imprimir(u"Ticket Carga Solta - 7"_s, std::move(d));
            *fim = true;
        }(impressora, DocumentoImpresso{paginaDoTicket(), [&pinturas](QPainter &) { ++pinturas; }}, &terminou);
        QPrintDialog *dialogo = nullptr;
        QTRY_VERIFY((dialogo = dialogoAberto<QPrintDialog>()));
        QCOMPARE(dialogo->windowTitle(), u"Ticket Carga Solta - 7"_s);
        dialogo->reject();
        QTRY_VERIFY(terminou);
        QCOMPARE(pinturas, 0);
    }

    // A machine without a camera says so, and a picture asked of it is none, at once.
    void semCamera()
    {
        CameraDoSistema camera([] { return QList<QCameraDevice>{}; });
        QVERIFY(!camera.disponivel());
        auto foto = camera.fotografar(Camera::Lado::Traseira);
        QVERIFY(foto.isReady());
        std::optional<std::optional<QByteArray>> resposta;
        auto tarefa = guardar(std::move(foto), &resposta);
        QVERIFY(resposta);
        QCOMPARE(*resposta, std::optional<QByteArray>());
    }

    // A camera that fails or never gets ready gives no picture, within the time allowed, and no hang.
    void cameraQueNaoRespondeNaoDaFoto()
    {
        CameraDoSistema camera([] { return QList<QCameraDevice>{QCameraDevice()}; }, std::chrono::milliseconds(300));
        QVERIFY(camera.disponivel());
        std::optional<std::optional<QByteArray>> resposta;
        auto tarefa = guardar(camera.fotografar(Camera::Lado::Traseira), &resposta);
        QTRY_VERIFY_WITH_TIMEOUT(resposta, 5000);
        QCOMPARE(*resposta, std::optional<QByteArray>());
    }

    // The viewfinder shows the camera's picture with the shutter held until the camera is ready; "Cancelar",
    // Escape or closing the window gives no picture, long before the camera's time runs out.
    void oVisorCanceladoNaoDaFoto_data()
    {
        QTest::addColumn<QString>("como");
        QTest::newRow("Cancelar") << u"cancelar"_s;
        QTest::newRow("Escape") << u"escape"_s;
        QTest::newRow("closing the window") << u"fechar"_s;
    }

    void oVisorCanceladoNaoDaFoto()
    {
        QFETCH(QString, como);
        CameraDoSistema camera([] { return QList<QCameraDevice>{QCameraDevice()}; }, std::chrono::minutes(1));
        std::optional<std::optional<QByteArray>> resposta;
        auto tarefa = guardar(camera.fotografar(Camera::Lado::Traseira), &resposta);
        QQuickView *visor = nullptr;
        QTRY_VERIFY((visor = visorAberto()) || resposta);
        if (resposta)
            QSKIP("this machine's multimedia backend refuses a camera that is not there before it can show");
        QVERIFY(QTest::qWaitForWindowExposed(visor));
        QQuickItem *obturador = visor->rootObject()->findChild<QQuickItem *>(u"disparar"_s);
        QVERIFY(obturador);
        QVERIFY(!obturador->isEnabled());
        if (const QString pasta = qEnvironmentVariable("DROMIK_SHOTS_DIR"); !pasta.isEmpty() && como == u"cancelar")
            visor->grabWindow().save(pasta + u"/visor-de-camera.png"_s);
        if (como == u"cancelar") {
            QQuickItem *cancelar = visor->rootObject()->findChild<QQuickItem *>(u"cancelar"_s);
            QVERIFY(cancelar);
            QTest::mouseClick(visor, Qt::LeftButton, {},
                              cancelar->mapToScene(QPointF(cancelar->width() / 2, cancelar->height() / 2)).toPoint());
        } else if (como == u"escape") {
            QTest::keyClick(visor, Qt::Key_Escape);
        } else {
            visor->close();
        }
        QTRY_VERIFY_WITH_TIMEOUT(resposta, 5000);
        QCOMPARE(*resposta, std::optional<QByteArray>());
        QTRY_VERIFY(!visorAberto());
    }

    void cameraDoLado_data()
    {
        using P = QCameraDevice::Position;
        QTest::addColumn<QList<P>>("posicoes");
        QTest::addColumn<Camera::Lado>("lado");
        QTest::addColumn<qsizetype>("esperada");
        const QList<P> duas{P::FrontFace, P::BackFace};
        QTest::newRow("rear of two") << duas << Camera::Lado::Traseira << qsizetype(1);
        QTest::newRow("front of two") << duas << Camera::Lado::Frontal << qsizetype(0);
        QTest::newRow("a webcam that does not say")
            << QList<P>{P::UnspecifiedPosition} << Camera::Lado::Frontal << qsizetype(0);
        QTest::newRow("front only, rear asked")
            << QList<P>{P::UnspecifiedPosition, P::FrontFace} << Camera::Lado::Traseira << qsizetype(0);
        QTest::newRow("none") << QList<P>{} << Camera::Lado::Traseira << qsizetype(-1);
    }

    void cameraDoLado()
    {
        QFETCH(QList<QCameraDevice::Position>, posicoes);
        QFETCH(Camera::Lado, lado);
        QFETCH(qsizetype, esperada);
        QCOMPARE(dromik::cameraDoLado(posicoes, lado), esperada);
    }
};

// Not QTEST_MAIN: the tests' precompiled header defines it without widgets, and the dialogs need a
// QApplication.
int main(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    TestPlataformaDoSistema teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_plataforma_do_sistema.moc"
