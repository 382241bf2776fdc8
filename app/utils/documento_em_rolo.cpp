/*
 * Lays paragraphs out on a page as tall as they need and renders printed documents as PDF bytes or
 * as a picture. documentoEmRolo measures first, because the page height must be known before
 * painting, and returns the layout with a closure that draws later. That closure works in points
 * through desenharEmPontos, which relies on the device's logical resolution, so pdfDe and imagemDe
 * set theirs before they call it.
 */
#include "documento_em_rolo.h"

#include <QBuffer>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Shared by measuring and drawing: different flags would wrap the text differently and the
// measured height would no longer fit.
constexpr int quebra = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// Room enough for any ticket: the height is measured, never cut.
constexpr qreal alturaLivre = 1e6;

qreal alturaDe(const ParagrafoRolo &paragrafo, qreal largura)
{
    return QFontMetricsF(paragrafo.fonte)
        .boundingRect(QRectF(0, 0, largura, alturaLivre), quebra, paragrafo.texto)
        .height();
}

} // namespace

QString familiaDosTickets()
{
    return u"Liberation Sans"_s;
}

QFont fonteDoTicket(qreal pontos, bool negrito)
{
    QFont fonte(familiaDosTickets());
    // Pixel sizes in a one-point-per-unit drawing: the painter's scale alone maps them to the device, so a
    // printer's resolution does not enlarge the text a second time.
    fonte.setPixelSize(qRound(pontos));
    fonte.setBold(negrito);
    fonte.setKerning(true);
    return fonte;
}

bool registrarFontesDosTickets(const QString &pasta)
{
    bool algum = false;
    const QStringList arquivos = QDir(pasta).entryList({u"LiberationSans-*.ttf"_s}, QDir::Files);
    // The call stands left of the "||" so that every file is registered; the other way round, the
    // first success would skip the rest.
    for (const QString &arquivo : arquivos)
        algum = QFontDatabase::addApplicationFont(QDir(pasta).filePath(arquivo)) >= 0 || algum;
    return algum;
}

qreal alturaDosParagrafos(const QList<ParagrafoRolo> &paragrafos, qreal largura)
{
    qreal altura = 0;
    // The space after the last paragraph counts too, so it lengthens the page.
    for (const ParagrafoRolo &paragrafo : paragrafos)
        altura += alturaDe(paragrafo, largura) + paragrafo.espacoDepois;
    return altura;
}

QPageLayout paginaDeRolo(qreal altura, PaginaRolo pagina)
{
    // Content 300 points tall with the default margins gives a page of 530 by 320. ExactMatch
    // keeps Qt from swapping a size close to a standard one for that standard size.
    return QPageLayout(QPageSize(QSizeF(pagina.largura, altura + 2 * pagina.margem), QPageSize::Point, u"rolo"_s,
                                 QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(pagina.margem, pagina.margem, pagina.margem, pagina.margem),
                       QPageLayout::Point);
}

void desenharEmPontos(QPainter &pintor)
{
    const QPaintDevice *dispositivo = pintor.device();
    // A device of 144 dots per inch gets a scale of 2, one of 72 a scale of 1. The scale
    // multiplies what the painter already has, so a second call would enlarge the drawing again.
    pintor.scale(dispositivo->logicalDpiX() / 72.0, dispositivo->logicalDpiY() / 72.0);
}

DocumentoImpresso documentoEmRolo(QList<ParagrafoRolo> paragrafos, PaginaRolo pagina)
{
    const qreal largura = pagina.largura - 2 * pagina.margem;
    // Measured before the closure below takes the paragraphs by move.
    const qreal altura = alturaDosParagrafos(paragrafos, largura);
    return {paginaDeRolo(altura, pagina), [paragrafos = std::move(paragrafos), largura](QPainter &pintor) {
                // The painter starts inside the margins, in device units.
                desenharEmPontos(pintor);
                qreal y = 0;
                for (const ParagrafoRolo &paragrafo : paragrafos) {
                    const qreal h = alturaDe(paragrafo, largura);
                    pintor.setFont(paragrafo.fonte);
                    pintor.drawText(QRectF(0, y, largura, h), quebra, paragrafo.texto);
                    y += h + paragrafo.espacoDepois;
                }
            }};
}

QByteArray pdfDe(const DocumentoImpresso &documento)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys painter and writer while the buffer they write to still exists,
        // and before the bytes are returned.
        QPdfWriter escritor(&buffer);
        // At 72 dots per inch one device unit is one point, so desenharEmPontos scales by 1.
        escritor.setResolution(72);
        escritor.setPageLayout(documento.pagina);
        QPainter pintor;
        if (!pintor.begin(&escritor))
            throw FalhaDeImpressao("the PDF could not be opened");
        documento.pintar(pintor);
        // Ending the painter completes the PDF, so a failure to finish it is caught here.
        if (!pintor.end())
            throw FalhaDeImpressao("the PDF could not be written");
    }
    return bytes;
}

QImage imagemDe(const DocumentoImpresso &documento, int pontosPorPolegada)
{
    // At 144 dots per inch the scale is 2, and a page 530 points wide becomes 1060 pixels.
    const qreal escala = pontosPorPolegada / 72.0;
    const QRectF pagina = documento.pagina.fullRectPoints();
    QImage imagem((pagina.size() * escala).toSize(), QImage::Format_ARGB32_Premultiplied);
    // The page is painted in points at the picture's own resolution, as on a printer.
    const int pontosPorMetro = qRound(pontosPorPolegada / 0.0254);
    // The picture's logical resolution comes from these values; without them desenharEmPontos
    // would scale by a default unrelated to the size chosen above.
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QMarginsF margens = documento.pagina.margins(QPageLayout::Point);
    // A picture has no margins of its own, so the painter is moved inside them by hand, in pixels
    // because the scale to points comes later: 10 points at 144 dots per inch are 20 pixels.
    pintor.translate(margens.left() * escala, margens.top() * escala);
    documento.pintar(pintor);
    return imagem;
}

} // namespace dromik
