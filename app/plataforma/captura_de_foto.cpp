/*
 * Runs a single capture from the opening of the viewfinder to one `terminou` signal. comecar loads
 * the window, then starts the camera and the timer; the window's shutter leads to tirar, and its
 * cancel signal or its closing to cancelar. The picture, a failure, the timeout and cancelling all
 * meet in terminar, where `m_terminada` lets only the first through.
 */
#include "captura_de_foto.h"

#include "localization/tr3.h"
#include "utils/logging.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

using namespace Qt::StringLiterals;

namespace dromik {

CapturaDeFoto::CapturaDeFoto(const QCameraDevice &dispositivo, std::chrono::milliseconds prazo, QObject *parent)
    : QObject(parent)
    , m_camera(dispositivo)
{
    m_sessao.setCamera(&m_camera);
    m_sessao.setImageCapture(&m_captura);
    m_prazo.setSingleShot(true);
    m_prazo.setInterval(prazo);
    connect(&m_prazo, &QTimer::timeout, this, [this] {
        qCWarning(lcPlataforma) << "the camera was not ready in" << m_prazo.interval() << "ms";
        terminar({});
    });
    // Readiness ends the timeout for good: a later change to not ready only updates the window and
    // does not start the timer again.
    connect(&m_captura, &QImageCapture::readyForCaptureChanged, this, [this](bool pronta) {
        if (pronta)
            m_prazo.stop();
        if (m_visor && m_visor->rootObject())
            m_visor->rootObject()->setProperty("pronta", pronta);
    });
    connect(&m_captura, &QImageCapture::imageCaptured, this, [this](int, const QImage &imagem) { terminar(imagem); });
    connect(&m_captura, &QImageCapture::errorOccurred, this, [this](int, QImageCapture::Error, const QString &texto) {
        qCWarning(lcPlataforma) << "the picture could not be taken:" << texto;
        terminar({});
    });
    connect(&m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString &texto) {
        qCWarning(lcPlataforma) << "the camera failed:" << texto;
        terminar({});
    });
}

CapturaDeFoto::~CapturaDeFoto() = default;

void CapturaDeFoto::comecar()
{
    // Loading the window can already have ended the capture; the camera must then stay off.
    abrirVisor();
    if (m_terminada)
        return;
    m_prazo.start();
    m_camera.start();
    // A camera already on may be ready at once, without a change to tell.
    if (m_captura.isReadyForCapture()) {
        m_prazo.stop();
        if (m_visor && m_visor->rootObject())
            m_visor->rootObject()->setProperty("pronta", true);
    }
}

void CapturaDeFoto::abrirVisor()
{
    m_visor = std::make_unique<QQuickView>();
    m_visor->setObjectName(u"visorDeCamera"_s);
    m_visor->setTitle(tr3(u"Câmera"_s, u"Cámara"_s, u"Camera"_s));
    m_visor->setModality(Qt::ApplicationModal);
    m_visor->setResizeMode(QQuickView::SizeRootObjectToView);
    m_visor->setSource(QUrl(u"qrc:/plataforma/VisorDeCamera.qml"_s));
    // A QML file that failed to load has no root, and one without an object named "saida" has
    // nowhere to show the video; both end the capture.
    QQuickItem *raiz = m_visor->rootObject();
    QObject *saida = raiz ? raiz->findChild<QObject *>(u"saida"_s) : nullptr;
    if (!saida) {
        qCWarning(lcPlataforma) << "the viewfinder could not be shown:" << m_visor->errors();
        terminar({});
        return;
    }
    raiz->setProperty("textoCancelar", tr3(u"Cancelar"_s, u"Cancelar"_s, u"Cancel"_s));
    raiz->setProperty("textoCapturar", tr3(u"Tirar foto"_s, u"Tomar foto"_s, u"Take picture"_s));
    m_sessao.setVideoOutput(saida);
    // The root's signals are declared in QML, so they are connected by name at run time: renaming
    // one there breaks this without a compile error.
    connect(raiz, SIGNAL(disparar()), this, SLOT(tirar()));
    connect(raiz, SIGNAL(cancelar()), this, SLOT(cancelar()));
    // Closing the window is cancelling.
    connect(m_visor.get(), &QQuickWindow::visibleChanged, this, [this](bool visivel) {
        if (!visivel)
            cancelar();
    });
    m_visor->resize(raiz->implicitWidth(), raiz->implicitHeight());
    m_visor->show();
    m_visor->requestActivate();
}

void CapturaDeFoto::tirar()
{
    // A second press while the first picture is pending is ignored, as `m_pedida` is not reset.
    if (m_pedida || m_terminada || !m_captura.isReadyForCapture())
        return;
    m_pedida = true;
    if (m_captura.capture() < 0)
        terminar({});
}

void CapturaDeFoto::cancelar()
{
    terminar({});
}

void CapturaDeFoto::terminar(const QImage &imagem)
{
    if (m_terminada)
        return;
    // Set before the camera stops and the window hides, since either may emit signals that lead
    // back here.
    m_terminada = true;
    m_prazo.stop();
    m_camera.stop();
    if (m_visor) {
        // Hiding it would cancel once more: the signal goes first.
        disconnect(m_visor.get(), nullptr, this, nullptr);
        m_visor->hide();
    }
    // Kept last: the signal resumes whoever awaits it, and they may let go of this object.
    Q_EMIT terminou(imagem);
}

} // namespace dromik

#include "moc_captura_de_foto.cpp"
