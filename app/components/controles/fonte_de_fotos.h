#pragma once

#include "plataforma/camera.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

namespace dromik {

class SeletorDeArquivos;
struct Servicos;
class UiPort;

// Where a screen's new picture comes from: the clerk is asked camera or gallery, and for the camera its
// permission and which camera. Pictures stay in memory as the bytes the camera or the file gave.
class FonteDeFotos
{
public:
    enum class Origem { Camera, Galeria };

    // Larger files are refused: a phone's full-size picture is a few megabytes, and every photo goes
    // to the server as base64 inside one request.
    static constexpr qint64 tamanhoMaximo = 10 * 1024 * 1024;

    FonteDeFotos() = default;
    explicit FonteDeFotos(const Servicos &servicos);

    // A new picture, or nothing when the clerk cancelled, the permission was denied, there is no camera or
    // the file is not a picture (each of those told to the clerk).
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> obter() const;

    // The source question: closing the dialog otherwise answers the gallery.
    [[nodiscard]] QCoro::Task<Origem> perguntarOrigem() const;
    // The permission, then the camera question (closing it answers the rear camera); nothing when denied.
    [[nodiscard]] QCoro::Task<std::optional<Camera::Lado>> perguntarCamera() const;

    // Whether the bytes read as a picture (its header only, without decoding the whole of it).
    [[nodiscard]] static bool eImagem(const QByteArray &bytes);
    // The file's bytes when it is an image of at most tamanhoMaximo bytes.
    [[nodiscard]] static std::optional<QByteArray> lerImagem(const QString &caminho);

private:
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> daCamera() const;
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> daGaleria() const;

    UiPort *m_ui = nullptr;
    Camera *m_camera = nullptr;
    SeletorDeArquivos *m_arquivos = nullptr;
};

} // namespace dromik
