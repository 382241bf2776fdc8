/*
 * Lets QML show pictures that exist only as bytes. Asking for an address stores the bytes under
 * their SHA-1 and makes sure the engine has a provider; when QML loads that address, the provider
 * looks the hash up and decodes the image. One store serves the whole process, so an address works
 * in each engine that has the provider. Decoding the server's base64 text is a separate step that
 * does not touch the store.
 */
#include "fotos_em_memoria.h"

#include <QCryptographicHash>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Used both to register the provider and to build the address; QML finds the provider only while
// the two match.
const QString nomeDoProvedor = u"fotos"_s;
// Enough for every slot of a screen and its stored photos, a few times over.
constexpr qsizetype maximoGuardadas = 48;

// Shared by every engine: the provider may read on the image loading thread, so access is locked.
class Guardadas
{
public:
    QString guardar(const QByteArray &bytes)
    {
        // The key comes from the content, so equal bytes share one entry and one address.
        const QString chave = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
        const QMutexLocker trava(&m_trava);
        if (!m_bytes.contains(chave)) {
            m_bytes.insert(chave, bytes);
            m_ordem << chave;
            // Storing a 49th distinct picture drops the first one stored. Storing a known picture
            // again does not renew its place in the order.
            while (m_ordem.size() > maximoGuardadas)
                m_bytes.remove(m_ordem.takeFirst());
        }
        return chave;
    }

    QByteArray bytes(const QString &chave) const
    {
        const QMutexLocker trava(&m_trava);
        return m_bytes.value(chave);
    }

private:
    mutable QMutex m_trava;
    QHash<QString, QByteArray> m_bytes;
    QStringList m_ordem; // oldest first
};

Guardadas &guardadas()
{
    static Guardadas instancia;
    return instancia;
}

class ProvedorDeFotos : public QQuickImageProvider
{
public:
    ProvedorDeFotos()
        : QQuickImageProvider(QQuickImageProvider::Image)
    { }

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        // An unknown key gives empty bytes, which decode to a null image.
        QImage imagem = QImage::fromData(guardadas().bytes(id));
        if (size)
            *size = imagem.size();
        // The image covers the requested box and may exceed it on one side: 400x200 asked at
        // 100x100 becomes 200x100. `size` keeps the dimensions from before scaling.
        if (!imagem.isNull() && requestedSize.isValid() && !requestedSize.isEmpty())
            imagem = imagem.scaled(requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        return imagem;
    }
};

} // namespace

QString enderecoDaFoto(const QObject *contexto, const QByteArray &bytes)
{
    // The engine takes ownership of the provider. Without an engine the bytes are still stored and
    // the address still returned.
    if (QQmlEngine *engine = contexto ? qmlEngine(contexto) : nullptr; engine && !engine->imageProvider(nomeDoProvedor))
        engine->addImageProvider(nomeDoProvedor, new ProvedorDeFotos);
    return u"image://"_s + nomeDoProvedor + u'/' + guardadas().guardar(bytes);
}

std::optional<QByteArray> bytesDaFoto(const QString &texto)
{
    const QString limpo = texto.trimmed();
    // With no comma lastIndexOf gives -1, so mid(0) takes the whole text.
    // "data:image/png;base64,QUJD" has its comma at 21, so decoding starts at 22 and yields "ABC".
    auto decodificado = QByteArray::fromBase64Encoding(limpo.mid(limpo.lastIndexOf(u',') + 1).toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!decodificado)
        return std::nullopt;
    return std::move(decodificado.decoded);
}

} // namespace dromik
