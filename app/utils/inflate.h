#pragma once

// Decompression of one whole deflate stream, as the session token and compressed replies carry it.

#include <QByteArray>

namespace dromik {

enum class DeflateWrapper { Gzip, Zlib };

// The bytes of exactly one stream in the given wrapper, with nothing before or after it. Throws
// std::runtime_error with the reason when the stream is broken, cut short, followed by other bytes or would
// inflate past maxBytes.
[[nodiscard]] QByteArray inflateWhole(const QByteArray &compressed, DeflateWrapper wrapper, qsizetype maxBytes);

} // namespace dromik
