#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace dromik::testing {

// A record fixture of tests/data/records as a one-element list reply.
inline QByteArray umaLista(const char *nome)
{
    QFile arquivo(QStringLiteral(DROMIK_TEST_DATA "/records/") + QLatin1StringView(nome));
    if (!arquivo.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", nome);
    return '[' + arquivo.readAll() + ']';
}

} // namespace dromik::testing
