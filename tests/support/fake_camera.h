#pragma once

// The camera of the models' tests: it records what a screen asked of it (the permission, a picture and
// from which side) and answers on cue: with or without a camera, the permission given, the pictures queued.

#include "plataforma/camera.h"

#include <QStringList>

#include <deque>

namespace dromik::testing {

class Portao;

class FakeCamera : public Camera
{
public:
    // What was asked, in order: "permissao", "fotografar traseira", "fotografar frontal".
    QStringList pedidos;
    bool temCamera = true;
    Permissao permissao = Permissao::Concedida;
    // The next pictures; without one (or without a camera) a picture comes back as nothing.
    std::deque<std::optional<QByteArray>> fotos;
    // When set, each answer waits for it to open.
    Portao *portao = nullptr;

    [[nodiscard]] bool disponivel() const override { return temCamera; }
    [[nodiscard]] QCoro::Task<Permissao> pedirPermissao() override;
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> fotografar(Lado lado) override;
};

} // namespace dromik::testing
