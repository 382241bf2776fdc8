/*
 * Turns a zip held in memory into a list of named parts, and such a list back into a zip, with
 * QuaZip working over a QBuffer. Reading walks the entries one after another and throws an Erro at
 * the first problem, so a caller gets the whole package or nothing. Size limits are counted on the
 * bytes that come out of decompression, not on the sizes the zip declares.
 */
#include "xlsx_zip.h"

#include "localization/tr3.h"

#include <QBuffer>
#include <QSet>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace dromik::xlsx {

namespace {

Erro danificado()
{
    return Erro(tr3(u"o arquivo não é uma planilha XLSX (zip inválido ou incompleto)"_s,
                    u"el archivo no es una planilla XLSX (zip inválido o incompleto)"_s,
                    u"the file is not an XLSX workbook (invalid or truncated zip)"_s));
}

Erro grandeDemais()
{
    return Erro(tr3(u"o arquivo é grande demais para uma planilha de leitura"_s,
                    u"el archivo es demasiado grande para una planilla de lectura"_s,
                    u"the file is too large for a reading workbook"_s));
}

} // namespace

QList<Parte> lerZip(const QByteArray &zip, const Limites &limites)
{
    QByteArray copia = zip;
    QBuffer buffer(&copia);
    QuaZip arquivo(&buffer);
    if (!arquivo.open(QuaZip::mdUnzip))
        throw danificado();

    QList<Parte> partes;
    QSet<QString> nomes;
    qint64 total = 0;
    int entradas = 0;
    for (bool mais = arquivo.goToFirstFile(); mais; mais = arquivo.goToNextFile()) {
        // Folder entries count too, because they are skipped only further down: with a limit of 3,
        // the fourth entry of any kind throws.
        if (++entradas > limites.entradas)
            throw grandeDemais();
        QuaZipFileInfo64 info;
        if (!arquivo.getCurrentFileInfo(&info))
            throw danificado();
        // Bit 0 of the zip flags marks an encrypted entry. Testing it before the open gives the
        // user the password message instead of the one for a damaged file.
        if (info.flags & 1)
            throw Erro(tr3(u"o arquivo está protegido por senha"_s, u"el archivo está protegido con contraseña"_s,
                           u"the file is password protected"_s));
        if (info.name.endsWith(u'/'))
            continue;
        if (nomes.contains(info.name))
            throw danificado();
        nomes.insert(info.name);

        QuaZipFile entrada(&arquivo);
        if (!entrada.open(QIODevice::ReadOnly))
            throw danificado();
        Parte parte{info.name, {}};
        char bloco[64 * 1024];
        for (;;) {
            const qint64 lidos = entrada.read(bloco, sizeof bloco);
            if (lidos < 0)
                throw danificado();
            if (lidos == 0)
                break;
            total += lidos;
            // Checked before the append, so a part never grows past its limit in memory.
            if (parte.dados.size() + lidos > limites.bytesPorParte || total > limites.bytesNoTotal)
                throw grandeDemais();
            parte.dados.append(bloco, lidos);
        }
        entrada.close();
        // The CRC is checked on close, once the whole entry was read.
        if (entrada.getZipError() != UNZ_OK)
            throw danificado();
        partes.append(std::move(parte));
    }
    // The loop ends the same way at the last entry and on a failed step; only the error code tells
    // them apart.
    if (arquivo.getZipError() != UNZ_OK)
        throw danificado();
    return partes;
}

QByteArray escreverZip(const QList<Parte> &partes)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip arquivo(&buffer);
    const auto falhou = [] {
        return Erro(tr3(u"falha ao compactar a planilha"_s, u"falla al comprimir la planilla"_s,
                        u"could not compress the workbook"_s));
    };
    if (!arquivo.open(QuaZip::mdCreate))
        throw falhou();
    for (const Parte &parte : partes) {
        QuaZipFile saida(&arquivo);
        if (!saida.open(QIODevice::WriteOnly, QuaZipNewInfo(parte.nome), nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION))
            throw falhou();
        if (saida.write(parte.dados) != parte.dados.size())
            throw falhou();
        saida.close();
        if (saida.getZipError() != ZIP_OK)
            throw falhou();
    }
    // Closing writes the zip's central directory, without which the bytes cannot be opened as a
    // zip.
    arquivo.close();
    if (arquivo.getZipError() != ZIP_OK)
        throw falhou();
    return bytes;
}

} // namespace dromik::xlsx
