#include "string_utils.h"

#include "inflate.h"
#include "iso_date_time.h"

#include <QStringDecoder>

#include <stdexcept>
#include <string>
#include <utility>

namespace dromik {

namespace {

[[noreturn]] void failDecompress(const char *step, const char *reason)
{
    throw std::runtime_error(std::string("decompressString: ") + step + ": " + reason);
}

// One gzip member, nothing before or after it; the output never grows past the cap.
QByteArray gunzip(const QByteArray &compressed)
{
    try {
        return inflateWhole(compressed, DeflateWrapper::Gzip, StringUtils::maxDecompressedBytes);
    } catch (const std::runtime_error &error) {
        failDecompress("gzip", error.what());
    }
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

QString StringUtils::formatIsoDateTime(const QString &iso)
{
    if (iso.isEmpty())
        return {};
    const std::optional<IsoDateTime> data = IsoDateTime::parse(iso);
    return data ? formatDateTime(data->toQDateTime()) : iso;
}

} // namespace dromik

#include "moc_string_utils.cpp"
