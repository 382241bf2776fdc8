/*
 * Turns base64 text into a new file in the temporary folder and a file back into base64 text.
 * Writing decodes the whole text before it touches the disk, then tries numbered names until one
 * is free. Failures past the empty-text check leave through fail as exceptions.
 */
#include "base64_to_xfile.h"

#include "string_utils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Two photos taken within one millisecond must not overwrite each other.
constexpr int maxNameAttempts = 1000;

// Being noreturn, it can stand as the last statement of a function that gives a value.
[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

} // namespace

XFile base64ToXFile(const QString &text)
{
    return base64ToXFile(text, QDateTime::currentMSecsSinceEpoch());
}

XFile base64ToXFile(const QString &text, qint64 msecsSinceEpoch)
{
    if (text.isEmpty())
        throw std::invalid_argument("Base64 string is null or empty");
    // Without a comma lastIndexOf gives -1, so mid(0) takes the whole text; in
    // "data:image/png;base64,AAAA" only "AAAA" is decoded.
    const std::optional<QByteArray> bytes = decodeBase64(QStringView(text).mid(text.lastIndexOf(u',') + 1));
    if (!bytes)
        fail(u"base64ToXFile: the photo is not base64 text"_s);

    const QDir folder(QDir::tempPath());
    const QString stem = u"image"_s + QString::number(msecsSinceEpoch);
    for (int attempt = 0; attempt < maxNameAttempts; ++attempt) {
        const QString path = folder.filePath(attempt == 0 ? stem : stem + u'_' + QString::number(attempt));
        QFile file(path);
        // NewOnly makes the open itself fail on an existing file, leaving no gap between a check
        // and the creation.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Only a taken name is worth another attempt; any other cause, such as a missing
            // folder, would fail alike each time.
            if (QFile::exists(path))
                continue;
            fail(u"base64ToXFile: cannot create %1: %2"_s.arg(path, file.errorString()));
        }
        // The flush pushes buffered bytes out now, so a full disk shows here and not unnoticed
        // when the file closes.
        if (file.write(*bytes) != bytes->size() || !file.flush()) {
            const QString error = file.errorString();
            file.remove(); // a half-written photo is of no use to anyone
            fail(u"base64ToXFile: cannot write %1: %2"_s.arg(path, error));
        }
        return XFile{path};
    }
    fail(u"base64ToXFile: no free file name for %1 in %2"_s.arg(stem, folder.path()));
}

QString xFileToBase64(const XFile &file)
{
    QFile in(file.path);
    if (!in.open(QIODevice::ReadOnly))
        fail(u"xFileToBase64: cannot read %1: %2"_s.arg(file.path, in.errorString()));
    const QByteArray bytes = in.readAll();
    // readAll has no failure value of its own, so a read cut short is told only by the error
    // state.
    if (in.error() != QFileDevice::NoError)
        fail(u"xFileToBase64: cannot read %1: %2"_s.arg(file.path, in.errorString()));
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace dromik
