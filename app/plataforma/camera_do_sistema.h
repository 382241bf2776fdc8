#pragma once

#include "camera.h"

#include <QCameraDevice>
#include <QList>

#include <chrono>
#include <functional>

namespace dromik {

// The machine's cameras through Qt Multimedia. A desktop asks no per-program camera permission, so the
// permission is always granted; the cameras are looked up at each use, so one plugged in later counts.
class CameraDoSistema : public Camera
{
public:
    using Dispositivos = std::function<QList<QCameraDevice>()>;

    // `dispositivos` lists the cameras (the machine's, unless a test gives its own).
    explicit CameraDoSistema(Dispositivos dispositivos = {},
                             std::chrono::milliseconds prazo = std::chrono::seconds(10));

    [[nodiscard]] bool disponivel() const override;
    [[nodiscard]] QCoro::Task<Permissao> pedirPermissao() override;
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> fotografar(Lado lado) override;

private:
    Dispositivos m_dispositivos;
    std::chrono::milliseconds m_prazo; // for a camera to start, ready to take the picture
};

// Which of the cameras, by where they face, takes a picture for that side: the first facing it, else the
// first one (a desktop's cameras seldom say where they face); -1 when there is none.
[[nodiscard]] qsizetype cameraDoLado(const QList<QCameraDevice::Position> &posicoes, Camera::Lado lado);

} // namespace dromik
