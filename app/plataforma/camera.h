#pragma once

#include <QByteArray>
#include <QCoroTask>

#include <optional>

namespace dromik {

// How a screen takes a photo: the application hands the machine's camera in, tests a recording fake.
class Camera
{
public:
    // The system's answer to the camera permission request; only Negada refuses.
    enum class Permissao { Concedida, Negada, Outra };
    enum class Lado { Traseira, Frontal };

    virtual ~Camera() = default;

    // Whether the machine has a camera at all: without one, a screen offers only pictures from files.
    [[nodiscard]] virtual bool disponivel() const = 0;
    // Asked before the camera is used.
    [[nodiscard]] virtual QCoro::Task<Permissao> pedirPermissao() = 0;
    // One picture as JPEG bytes, from the camera facing that side (or the machine's only one), taken by the
    // clerk; nothing when there is no camera, it could not take the picture or the clerk cancelled.
    [[nodiscard]] virtual QCoro::Task<std::optional<QByteArray>> fotografar(Lado lado) = 0;
};

} // namespace dromik
