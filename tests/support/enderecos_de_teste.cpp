/*
 * Derives the tests' addresses from the shipped environment file: its bytes are read once per
 * process, its http values are moved to another origin line by line, and the result is parsed into
 * Urls.
 */
#include "enderecos_de_teste.h"

#include "environment/env_file.h"

#include <QFile>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace dromik::testing {

QByteArray arquivoEnvEntregue()
{
    static const QByteArray content = [] {
        QFile file(QStringLiteral(DROMIK_SOURCE_DIR "/assets/.env"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the shipped environment file could not be read");
        return file.readAll();
    }();
    return content;
}

QByteArray envEm(const QString &origem)
{
    const QUrl nova(origem);
    QByteArray out;
    for (const QByteArray &linha : arquivoEnvEntregue().split('\n')) {
        const qsizetype igual = linha.indexOf('=');
        QUrl valor(QString::fromUtf8(linha.mid(igual + 1).trimmed()));
        // Comment lines, lines without '=' and values of another scheme, https included, pass
        // through unchanged.
        if (linha.startsWith('#') || igual < 0 || valor.scheme() != u"http"_s) {
            out += linha + '\n';
            continue;
        }
        valor.setScheme(nova.scheme());
        valor.setHost(nova.host());
        // An origin without a port gives -1 here, which clears the port the file had.
        valor.setPort(nova.port());
        out += linha.left(igual + 1) + valor.toString().toUtf8() + '\n';
    }
    return out;
}

Urls enderecosDe(const QString &origem)
{
    return EnvInfo(EnvFile::parse(QString::fromUtf8(envEm(origem)))).urls();
}

} // namespace dromik::testing
