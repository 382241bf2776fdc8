/*
 * Turns the text of the environment file into a key-value table. load() checks that the file is
 * usable and then leaves the text to parse(), which skips lines it cannot use instead of failing.
 */
#include "env_file.h"

#include "config_error.h"

#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace dromik {

EnvFile EnvFile::parse(const QString &text)
{
    EnvFile file;
    const QStringList lines = text.split(u'\n');
    for (const QString &rawLine : lines) {
        // Trimming also removes the carriage return that a file with Windows line ends leaves
        // after the split.
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // Skips a line without '=' (-1) and one with nothing before it (0). Only the first '='
        // splits, so "A=b=c" gives "b=c".
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        QString value = line.mid(equals + 1).trimmed();
        // The size check keeps a lone quote from being taken as its own closing one.
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        // A key given twice keeps its last value.
        file.m_values.insert(key, value);
    }
    return file;
}

EnvFile EnvFile::load(const QString &dataDir)
{
    const QString path = dataDir + u"/.env"_s;
    QFile file(path);
    if (!file.exists())
        throw ConfigError("environment file not found: " + path.toStdString());
    if (!file.open(QIODevice::ReadOnly))
        throw ConfigError("environment file cannot be read: " + path.toStdString());
    const QByteArray content = file.readAll();
    if (content.trimmed().isEmpty())
        throw ConfigError("environment file is empty: " + path.toStdString());
    return parse(QString::fromUtf8(content));
}

std::optional<QString> EnvFile::value(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.cend())
        return std::nullopt;
    return *found;
}

} // namespace dromik
