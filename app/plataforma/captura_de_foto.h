#pragma once

#include <QCamera>
#include <QImage>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>

class QQuickView;

namespace dromik {

// One picture from one camera: started, it switches the camera on and opens the viewfinder, a window of
// its own with the live picture, the shutter and "Cancelar". It ends once: with the picture when the
// clerk takes it; with none when the clerk cancels or closes the window, when the camera fails, or when
// the camera is not ready within `prazo`. The camera is switched off as it ends.
class CapturaDeFoto : public QObject
{
    Q_OBJECT

public:
    explicit CapturaDeFoto(const QCameraDevice &dispositivo, std::chrono::milliseconds prazo,
                           QObject *parent = nullptr);
    ~CapturaDeFoto() override;

    void comecar();

    // The viewfinder while it is open (for tests), else null.
    [[nodiscard]] QQuickView *visor() const { return m_visor.get(); }

Q_SIGNALS:
    // A null image when no picture was taken.
    void terminou(const QImage &imagem);

private Q_SLOTS:
    void tirar();
    void cancelar();

private:
    void abrirVisor();
    void terminar(const QImage &imagem);

    QCamera m_camera;
    QImageCapture m_captura;
    QTimer m_prazo;
    std::unique_ptr<QQuickView> m_visor;
    QMediaCaptureSession m_sessao; // last, so that it lets go of the camera before they go
    bool m_pedida = false;
    bool m_terminada = false;
};

} // namespace dromik
