/*
 * Finds the machine's cameras and takes one picture with one of them. fotografar lists the
 * cameras, lets cameraDoLado choose by position, runs a CapturaDeFoto on the choice and encodes
 * its image as JPEG. Having no camera, no image or a failed encoding each gives an empty answer,
 * not an exception.
 */
#include "camera_do_sistema.h"

#include "captura_de_foto.h"
#include "utils/apagar_depois.h"
#include "utils/logging.h"

#include <QBuffer>
#include <QCoroSignal>
#include <QMediaDevices>

#include <memory>

namespace dromik {

// An empty `dispositivos` selects Qt's own list; calling an empty std::function later would throw.
CameraDoSistema::CameraDoSistema(Dispositivos dispositivos, std::chrono::milliseconds prazo)
    : m_dispositivos(dispositivos ? std::move(dispositivos) : &QMediaDevices::videoInputs)
    , m_prazo(prazo)
{ }

bool CameraDoSistema::disponivel() const
{
    return !m_dispositivos().isEmpty();
}

QCoro::Task<Camera::Permissao> CameraDoSistema::pedirPermissao()
{
    co_return Permissao::Concedida;
}

QCoro::Task<std::optional<QByteArray>> CameraDoSistema::fotografar(Lado lado)
{
    // Listed once, so that the index chosen from `posicoes` still points into the same list.
    const QList<QCameraDevice> dispositivos = m_dispositivos();
    QList<QCameraDevice::Position> posicoes;
    for (const QCameraDevice &dispositivo : dispositivos)
        posicoes << dispositivo.position();
    const qsizetype escolhida = cameraDoLado(posicoes, lado);
    if (escolhida < 0) {
        qCInfo(lcPlataforma) << "no camera to take a picture with";
        co_return std::nullopt;
    }
    // Ends inside one of its own signals, which resumes this coroutine. The clerk takes the time they need:
    // only the camera's start is timed.
    const std::unique_ptr<CapturaDeFoto, ApagarDepois> captura(new CapturaDeFoto(dispositivos.at(escolhida), m_prazo));
    // Listening starts before comecar, which can end at once when the viewfinder fails to load; a
    // later listener would miss that signal and wait forever.
    auto terminou = qCoro(captura.get(), &CapturaDeFoto::terminou);
    captura->comecar();
    const QImage imagem = co_await std::move(terminou);
    if (imagem.isNull())
        co_return std::nullopt;
    QByteArray jpeg;
    QBuffer destino(&jpeg);
    destino.open(QIODevice::WriteOnly);
    if (!imagem.save(&destino, "JPG")) {
        qCWarning(lcPlataforma) << "the picture could not be written as JPEG";
        co_return std::nullopt;
    }
    co_return jpeg;
}

qsizetype cameraDoLado(const QList<QCameraDevice::Position> &posicoes, Camera::Lado lado)
{
    const QCameraDevice::Position procurada
        = lado == Camera::Lado::Frontal ? QCameraDevice::FrontFace : QCameraDevice::BackFace;
    const qsizetype naqueleLado = posicoes.indexOf(procurada);
    if (naqueleLado >= 0)
        return naqueleLado;
    // Two cameras of unspecified position, asked for Frontal, give index 0.
    return posicoes.isEmpty() ? -1 : 0;
}

} // namespace dromik
