#include "string_utils.h"

#include <QScopeGuard>
#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <zlib.h>

namespace dromik {

namespace {

[[noreturn]] void failDecompress(const char *step, const char *reason)
{
    throw std::runtime_error(std::string("decompressString: ") + step + ": " + reason);
}

// One gzip member, nothing before or after it; the output never grows past the cap.
QByteArray gunzip(const QByteArray &compressed)
{
    if (std::size_t(compressed.size()) > std::numeric_limits<uInt>::max())
        failDecompress("gzip", "input too large");

    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK)
        failDecompress("gzip", "cannot start the decompressor");
    const auto end = qScopeGuard([&stream] { inflateEnd(&stream); });

    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());

    QByteArray out;
    constexpr qsizetype chunk = qsizetype(64) * 1024;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // Room for one byte past the cap, so that reaching it tells "too large" from "exactly the cap".
        const qsizetype room = std::min(chunk, StringUtils::maxDecompressedBytes + 1 - out.size());
        const qsizetype before = out.size();
        out.resize(before + room);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + before);
        stream.avail_out = uInt(room);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(before + room - qsizetype(stream.avail_out));
        if (out.size() > StringUtils::maxDecompressedBytes)
            failDecompress("gzip", "decompressed text larger than 16 MiB");
        switch (status) {
        case Z_OK:
        case Z_STREAM_END:
            break;
        case Z_BUF_ERROR: // no progress possible: the input ended before the stream did
            failDecompress("gzip", "truncated stream");
        default:
            failDecompress("gzip", stream.msg ? stream.msg : "not a gzip stream");
        }
    }
    if (stream.avail_in != 0)
        failDecompress("gzip", "data after the end of the stream");
    return out;
}

} // namespace

std::optional<QByteArray> decodeBase64(QStringView text)
{
    // Qt reads a lone last character (six bits, no whole byte) as nothing; it is not base64.
    if (text.size() % 4 == 1)
        return std::nullopt;
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                 QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return std::nullopt;
    return std::move(result.decoded);
}

QString StringUtils::somenteDigitos(const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

QString StringUtils::decompressString(const QString &text)
{
    const std::optional<QByteArray> compressed = decodeBase64(text);
    if (!compressed)
        failDecompress("base64", "not base64 text");
    const QByteArray utf8 = gunzip(*compressed);
    // Stateless: a sequence cut off at the end is an error too. A leading BOM is part of the text.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString decoded = decoder.decode(utf8);
    if (decoder.hasError())
        failDecompress("UTF-8", "malformed UTF-8");
    return decoded;
}

QString StringUtils::enumName(const QString &text)
{
    return text.mid(text.lastIndexOf(u'.') + 1);
}

QString StringUtils::formatDateTime(const QDateTime &dateTime)
{
    return dateTime.toString(dateTimePattern);
}

} // namespace dromik
