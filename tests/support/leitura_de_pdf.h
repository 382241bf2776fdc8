#pragma once

// A printed document read back as poppler's tools see it: its pages, the size of the first and its text;
// and its pages drawn to PNG files for a look.

#include "utils/documento_em_rolo.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace dromik::testing {

// The program's standard output; the test process stops when it fails.
inline QString rodarFerramenta(const QString &programa, const QStringList &argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(20000) || processo.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(programa), processo.readAllStandardError().constData());
    return QString::fromUtf8(processo.readAllStandardOutput());
}

struct PdfLido {
    int paginas = 0;
    QSizeF tamanho; // of the first page, in points
    QString texto;
};

// Saves the document to that file.
inline void salvarPdf(const DocumentoImpresso &documento, const QString &arquivo)
{
    QFile pdf(arquivo);
    if (!pdf.open(QIODevice::WriteOnly) || pdf.write(pdfDe(documento)) < 0)
        qFatal("cannot write %s", qPrintable(arquivo));
}

// The document saved to that file and read back by pdfinfo and pdftotext (in reading order, "-raw").
inline PdfLido lerPdf(const DocumentoImpresso &documento, const QString &arquivo)
{
    salvarPdf(documento, arquivo);
    PdfLido lido;
    const QString info = rodarFerramenta(QStringLiteral("pdfinfo"), {arquivo});
    static const QRegularExpression paginas(QStringLiteral(R"(^Pages:\s+(\d+))"), QRegularExpression::MultilineOption);
    static const QRegularExpression tamanho(QStringLiteral(R"(^Page size:\s+([\d.]+) x ([\d.]+) pts)"),
                                            QRegularExpression::MultilineOption);
    lido.paginas = paginas.match(info).captured(1).toInt();
    const auto t = tamanho.match(info);
    lido.tamanho = QSizeF(t.captured(1).toDouble(), t.captured(2).toDouble());
    lido.texto = rodarFerramenta(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), arquivo, QStringLiteral("-")});
    return lido;
}

// Where the tests leave pictures for a look (DROMIK_SHOTS_DIR); empty when unset.
inline QString pastaDeFotos()
{
    return qEnvironmentVariable("DROMIK_SHOTS_DIR");
}

// The document's first page drawn by pdftoppm to "<pasta>/<nome>.png" at 100 dpi.
inline void desenharPdf(const DocumentoImpresso &documento, const QString &pasta, const QString &nome)
{
    const QString pdf = pasta + u'/' + nome + QStringLiteral(".pdf");
    salvarPdf(documento, pdf);
    rodarFerramenta(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-singlefile"),
                     pdf, pasta + u'/' + nome});
}

} // namespace dromik::testing
