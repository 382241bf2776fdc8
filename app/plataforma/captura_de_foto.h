#pragma once

#include <QCamera>
#include <QImage>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QObject>

namespace dromik {

// One picture from one camera: started, it switches the camera on, takes the picture as soon as the
// camera is ready and switches it off again. It ends once, with the picture or, on any failure, with none.
class CapturaDeFoto : public QObject
{
    Q_OBJECT

public:
    explicit CapturaDeFoto(const QCameraDevice &dispositivo, QObject *parent = nullptr);

    void comecar();

Q_SIGNALS:
    // A null image when the picture could not be taken.
    void terminou(const QImage &imagem);

private:
    void tirar();
    void terminar(const QImage &imagem);

    QCamera m_camera;
    QImageCapture m_captura;
    QMediaCaptureSession m_sessao; // last, so that it lets go of the camera before they go
    bool m_pedida = false;
    bool m_terminada = false;
};

} // namespace dromik
