#pragma once

#include "utils/documento_em_rolo.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

namespace dromik {

// One text of a box, in its own font.
struct TextoCaixa {
    QString texto;
    QFont fonte;
};

// A box of a roll document laid out as a grid: its place in points within the page's margins, the sides
// framed with a 1-point black line, and its texts one under the other, centred both ways. A text too wide
// for the box wraps within it between words, a word too wide alone in a smaller font; what does not fit is
// cut at the box's edges.
struct CaixaRolo {
    enum Lado { topo = 1, direita = 2, base = 4, esquerda = 8 };
    static constexpr int semMoldura = 0;
    static constexpr int inteira = topo | direita | base | esquerda;
    static constexpr int abertaAEsquerda = topo | direita | base;
    static constexpr int horizontal = topo | base;

    QRectF area;
    int lados = semMoldura;
    QList<TextoCaixa> textos;
};

// A document of one roll page holding the boxes; its content is `altura` points tall, the margins aside.
[[nodiscard]] DocumentoImpresso documentoDeCaixas(QList<CaixaRolo> caixas, qreal altura, PaginaRolo pagina = {});

// The height in points the text takes wrapped within that width (in the font it is drawn in).
[[nodiscard]] qreal alturaDoTexto(const TextoCaixa &texto, qreal largura);

} // namespace dromik
