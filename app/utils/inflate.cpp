#include "inflate.h"

#include <QScopeGuard>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <zlib.h>

namespace dromik {

QByteArray inflateWhole(const QByteArray &compressed, DeflateWrapper wrapper, qsizetype maxBytes)
{
    if (std::size_t(compressed.size()) > std::numeric_limits<uInt>::max())
        throw std::runtime_error("input too large");

    z_stream stream{};
    // 15 window bits read a zlib stream; 16 more read a gzip member instead.
    if (inflateInit2(&stream, wrapper == DeflateWrapper::Gzip ? 15 + 16 : 15) != Z_OK)
        throw std::runtime_error("cannot start the decompressor");
    const auto end = qScopeGuard([&stream] { inflateEnd(&stream); });

    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());

    QByteArray out;
    constexpr qsizetype chunk = qsizetype(64) * 1024;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // Room for one byte past the cap, so that reaching it tells "too large" from "exactly the cap".
        const qsizetype room = std::min(chunk, maxBytes + 1 - out.size());
        const qsizetype before = out.size();
        out.resize(before + room);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + before);
        stream.avail_out = uInt(room);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(before + room - qsizetype(stream.avail_out));
        if (out.size() > maxBytes)
            throw std::runtime_error("decompressed data larger than " + std::to_string(maxBytes / (1024 * 1024))
                                     + " MiB");
        switch (status) {
        case Z_OK:
        case Z_STREAM_END:
            break;
        case Z_BUF_ERROR: // no progress possible: the input ended before the stream did
            throw std::runtime_error("truncated stream");
        default:
            throw std::runtime_error(stream.msg ? stream.msg : "not a compressed stream");
        }
    }
    if (stream.avail_in != 0)
        throw std::runtime_error("data after the end of the stream");
    return out;
}

} // namespace dromik
