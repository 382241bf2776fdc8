#pragma once

#include "plataforma/impressora.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>

namespace dromik {

// One paragraph of a roll document: its text in one font, wrapped within the column, and the space below it.
struct ParagrafoRolo {
    QString texto;
    QFont fonte;
    qreal espacoDepois = 0;
};

// The layout of a roll page in points: its width and its margins; the height follows the content.
struct PaginaRolo {
    qreal largura = 530;
    qreal margem = 10;
};

// The family of the printed tickets: a font with Helvetica's metrics, bundled, so that every machine lays a
// ticket out alike.
[[nodiscard]] QString familiaDosTickets();
// A ticket font of that size in points, bold or not.
[[nodiscard]] QFont fonteDoTicket(qreal pontos, bool negrito = false);
// Registers the bundled ticket fonts found in that folder; false when none could be.
bool registrarFontesDosTickets(const QString &pasta);

// A document of one roll page, as tall as its paragraphs, drawn one below the other from the top left.
// Lengths are points; the drawing scales to whatever device it is painted on.
[[nodiscard]] DocumentoImpresso documentoEmRolo(QList<ParagrafoRolo> paragrafos, PaginaRolo pagina = {});

// The roll page whose content is `altura` points tall, the margins aside.
[[nodiscard]] QPageLayout paginaDeRolo(qreal altura, PaginaRolo pagina = {});
// Makes the painter draw in points on whatever device it paints, from where it stands.
void desenharEmPontos(QPainter &pintor);

// The height in points that the paragraphs take within a column that wide.
[[nodiscard]] qreal alturaDosParagrafos(const QList<ParagrafoRolo> &paragrafos, qreal largura);

// The document as the bytes of a PDF file, one point per unit.
[[nodiscard]] QByteArray pdfDe(const DocumentoImpresso &documento);

// The whole page, margins included, as a picture at that resolution on white.
[[nodiscard]] QImage imagemDe(const DocumentoImpresso &documento, int pontosPorPolegada);

} // namespace dromik
