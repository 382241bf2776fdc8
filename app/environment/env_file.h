#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace dromik {

// The key-value environment file shipped in the program's data folder: one "KEY=value" entry a line.
// Blank lines and lines starting with '#' are skipped; blanks around key and value are dropped, and a value
// wrapped in matching single or double quotes loses them.
class EnvFile
{
public:
    EnvFile() = default;

    [[nodiscard]] static EnvFile parse(const QString &text);
    // Reads "<dataDir>/.env". Throws ConfigError when the file is missing, unreadable or empty.
    [[nodiscard]] static EnvFile load(const QString &dataDir);

    [[nodiscard]] std::optional<QString> value(const QString &key) const;
    [[nodiscard]] qsizetype size() const { return m_values.size(); }

private:
    QHash<QString, QString> m_values;
};

} // namespace dromik
