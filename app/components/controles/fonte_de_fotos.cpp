/*
 * Gets one picture as encoded bytes by chaining coroutines: first the source question, then either
 * the camera path or the gallery path. The camera path checks that a camera exists, asks for
 * permission and which side to use, and only then takes the photo. The gallery path picks a file
 * and accepts it only if its size and header pass the checks here. An empty optional from any step
 * ends the chain with no picture.
 */
#include "fonte_de_fotos.h"

#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "plataforma/seletor_de_arquivos.h"
#include "servicos.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QUrl>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

const QUrl dialogoOpcoes(u"qrc:/Dromik/components/controles/DialogoOpcoes.qml"_s);

} // namespace

FonteDeFotos::FonteDeFotos(const Servicos &servicos)
    : m_ui(servicos.ui)
    , m_camera(servicos.camera)
    , m_arquivos(servicos.arquivos)
{ }

// The services are process-wide: the coroutines below copy the pointers, not the object, which may be gone
// by the time a dialog closes.
QCoro::Task<std::optional<QByteArray>> FonteDeFotos::obter() const
{
    // The nested coroutines run on this copy, which sits in the coroutine frame, so their own
    // `this` stays valid until they finish.
    const FonteDeFotos fonte = *this;
    const Origem origem = co_await fonte.perguntarOrigem();
    co_return co_await (origem == Origem::Camera ? fonte.daCamera() : fonte.daGaleria());
}

QCoro::Task<FonteDeFotos::Origem> FonteDeFotos::perguntarOrigem() const
{
    UiPort *ui = m_ui;
    // With no interface to ask through, the answer is the gallery, the same as for a dialog closed
    // without a choice.
    if (!ui)
        co_return Origem::Galeria;
    QVariantMap propriedades{
        {u"opcoes"_s,
         QStringList{tr3(u"Camera"_s, u"Cámara"_s, u"Camera"_s), tr3(u"Galeria"_s, u"Galería"_s, u"Gallery"_s)}}};
    QCoro::Task<QVariant> dialogo = ui->abrirDialogo(dialogoOpcoes, std::move(propriedades));
    const QVariant resposta = co_await std::move(dialogo);
    // The answer is the option's position, so it depends on the order of the list above: 0 is the
    // camera. An invalid QVariant also converts to 0, so without the isValid test a closed dialog
    // would open the camera.
    co_return resposta.isValid() && resposta.toInt() == 0 ? Origem::Camera : Origem::Galeria;
}

QCoro::Task<std::optional<Camera::Lado>> FonteDeFotos::perguntarCamera() const
{
    UiPort *ui = m_ui;
    Camera *camera = m_camera;
    if (!ui || !camera)
        co_return std::nullopt;
    // Permission comes before the side question, so a refusal ends here with a toast and no second
    // dialog.
    if (co_await camera->pedirPermissao() == Camera::Permissao::Negada) {
        ui->toastFalha(
            tr3(u"Permitir Permissão de Camera"_s, u"Permitir Permisos de Cámara"_s, u"Allow Camera Permission"_s));
        co_return std::nullopt;
    }
    QVariantMap propriedades{
        {u"opcoes"_s,
         QStringList{tr3(u"Traseira"_s, u"Trasera"_s, u"Rear"_s), tr3(u"Frontal"_s, u"Frontal"_s, u"Front"_s)}}};
    QCoro::Task<QVariant> dialogo = ui->abrirDialogo(dialogoOpcoes, std::move(propriedades));
    const QVariant resposta = co_await std::move(dialogo);
    // Position 1 is the front camera; position 0 and a closed dialog both give the rear one.
    co_return resposta.isValid() && resposta.toInt() == 1 ? Camera::Lado::Frontal : Camera::Lado::Traseira;
}

QCoro::Task<std::optional<QByteArray>> FonteDeFotos::daCamera() const
{
    const FonteDeFotos fonte = *this;
    if (!fonte.m_camera || !fonte.m_camera->disponivel()) {
        if (fonte.m_ui)
            fonte.m_ui->toastFalha(
                tr3(u"Nenhuma câmera encontrada"_s, u"No se encontró ninguna cámara"_s, u"No camera found"_s));
        co_return std::nullopt;
    }
    const auto lado = co_await fonte.perguntarCamera();
    if (!lado)
        co_return std::nullopt;
    co_return co_await fonte.m_camera->fotografar(*lado);
}

QCoro::Task<std::optional<QByteArray>> FonteDeFotos::daGaleria() const
{
    const FonteDeFotos fonte = *this;
    if (!fonte.m_arquivos)
        co_return std::nullopt;
    QList<FiltroDeArquivos> filtros{
        FiltroDeArquivos{tr3(u"Imagens"_s, u"Imágenes"_s, u"Images"_s), {u"jpg"_s, u"jpeg"_s, u"png"_s}}};
    QCoro::Task<std::optional<QString>> escolha = fonte.m_arquivos->abrir(std::move(filtros));
    const auto caminho = co_await std::move(escolha);
    if (!caminho)
        co_return std::nullopt;
    auto bytes = lerImagem(*caminho);
    // lerImagem gives the same empty result for a file that cannot be opened, is too large or is
    // not an image, so all three show this message.
    if (!bytes && fonte.m_ui)
        fonte.m_ui->alertar(
            QString(), tr3(u"Arquivo de imagem inválido"_s, u"Archivo de imagen no válido"_s, u"Invalid image file"_s));
    co_return bytes;
}

std::optional<QByteArray> FonteDeFotos::lerImagem(const QString &caminho)
{
    QFile arquivo(caminho);
    // The size is tested before reading, so an oversized file is never loaded into memory. A file
    // of exactly 10485760 bytes still passes; one byte more is refused.
    if (!arquivo.open(QIODevice::ReadOnly) || arquivo.size() > tamanhoMaximo)
        return std::nullopt;
    QByteArray bytes = arquivo.readAll();
    if (!eImagem(bytes))
        return std::nullopt;
    return bytes;
}

bool FonteDeFotos::eImagem(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The reader sees only the bytes, with no file name, so a wrong extension neither helps nor
    // hurts.
    QImageReader leitor(&buffer);
    return leitor.canRead() && leitor.size().isValid();
}

} // namespace dromik
