#pragma once

// Photos travel in JSON as base64 text; the screens show and send them as files. Both routines are
// synchronous: they run on the UI thread and the photos are small.

#include <QString>

namespace dromik {

// A reference to a file on disk, as photo capture hands it out.
struct XFile {
    QString path;

    friend bool operator==(const XFile &, const XFile &) = default;
};

// Writes the image carried by `text` (bare base64, or a data address whose payload follows its last ",") to a
// new file "image<ms since the epoch>" in QDir::tempPath(); when that name is taken, "image<ms>_1", "_2", ...
// An existing file is never replaced, and nothing deletes these files. An empty (or null) text throws
// std::invalid_argument("Base64 string is null or empty"); invalid base64 or a failed write throws
// std::runtime_error.
[[nodiscard]] XFile base64ToXFile(const QString &text);
// The same with the time given, for tests.
[[nodiscard]] XFile base64ToXFile(const QString &text, qint64 msecsSinceEpoch);

// All bytes of the file as standard base64 with padding; a file that cannot be read throws std::runtime_error.
[[nodiscard]] QString xFileToBase64(const XFile &file);

} // namespace dromik
