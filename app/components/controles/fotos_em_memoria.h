#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QObject;

namespace dromik {

// The address under which QML shows a picture held as bytes ("image://fotos/<hash>"), through an image
// provider installed in the engine of `contexto` the first time it is asked. The latest pictures are
// kept for the provider; an address whose picture was dropped long ago shows nothing.
[[nodiscard]] QString enderecoDaFoto(const QObject *contexto, const QByteArray &bytes);

// The bytes of a photo as the server sends it: standard base64, after the last comma of a data address;
// none when the text is not base64.
[[nodiscard]] std::optional<QByteArray> bytesDaFoto(const QString &texto);

} // namespace dromik
