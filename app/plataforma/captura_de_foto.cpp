#include "captura_de_foto.h"

#include "utils/logging.h"

namespace dromik {

CapturaDeFoto::CapturaDeFoto(const QCameraDevice &dispositivo, QObject *parent)
    : QObject(parent)
    , m_camera(dispositivo)
{
    m_sessao.setCamera(&m_camera);
    m_sessao.setImageCapture(&m_captura);
    connect(&m_captura, &QImageCapture::readyForCaptureChanged, this, [this](bool pronta) {
        if (pronta)
            tirar();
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

void CapturaDeFoto::comecar()
{
    m_camera.start();
    // A camera already on may be ready at once, without a change to tell.
    if (m_captura.isReadyForCapture())
        tirar();
}

void CapturaDeFoto::tirar()
{
    if (m_pedida || m_terminada)
        return;
    m_pedida = true;
    if (m_captura.capture() < 0)
        terminar({});
}

void CapturaDeFoto::terminar(const QImage &imagem)
{
    if (m_terminada)
        return;
    m_terminada = true;
    m_camera.stop();
    Q_EMIT terminou(imagem);
}

} // namespace dromik

#include "moc_captura_de_foto.cpp"
