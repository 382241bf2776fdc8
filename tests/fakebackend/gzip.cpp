/*
 * Compresses a byte string in memory into one complete gzip stream with zlib, growing the result
 * chunk by chunk; a zlib failure surfaces as std::runtime_error.
 */
#include "gzip.h"

#include <array>
#include <stdexcept>
#include <zlib.h>

namespace dromik::fake {

std::string gzip(std::string_view bytes)
{
    z_stream stream{};
    // 15 + 16: the largest window, wrapped as gzip rather than zlib.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    std::string out;
    std::array<unsigned char, 16384> chunk{};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    // With Z_FINISH, deflate returns Z_OK while output is still pending, so each pass drains one
    // chunk; Z_STREAM_END or an error ends the loop.
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = deflate(&stream, Z_FINISH);
        out.append(reinterpret_cast<const char *>(chunk.data()), chunk.size() - stream.avail_out);
    }
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("deflate failed");
    return out;
}

} // namespace dromik::fake
