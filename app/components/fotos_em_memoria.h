#pragma once

#include <QByteArray>
#include <QString>

class QObject;

namespace dromik {

// The address under which QML shows a picture held as bytes ("image://fotos/<hash>"), through an image
// provider installed in the engine of `contexto` the first time it is asked. The latest pictures are
// kept for the provider; an address whose picture was dropped long ago shows nothing.
[[nodiscard]] QString enderecoDaFoto(const QObject *contexto, const QByteArray &bytes);

} // namespace dromik
