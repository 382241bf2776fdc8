/*
 * Draws a grid of framed boxes with centred texts onto one roll page. documentoDeCaixas pairs the
 * page layout with a closure that owns the boxes and paints them when the document is rendered,
 * each box's frame before its texts. Measuring and painting share fonteQueCabe and disporLinhas,
 * so a height from alturaDoTexto matches what is later drawn at the same width.
 */
#include "caixas_em_rolo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <memory>
#include <vector>

namespace dromik {

namespace {

// The text's font, made smaller where one of its words alone is wider than the box: a label such as
// "TRACTOCAMIÓN" reads whole rather than broken in the middle.
QFont fonteQueCabe(const TextoCaixa &texto, qreal largura)
{
    QFont fonte = texto.fonte;
    const QStringList palavras = texto.texto.split(u' ', Qt::SkipEmptyParts);
    const auto maisLarga = [&palavras](const QFont &f) {
        const QFontMetricsF medidas(f);
        qreal maior = 0;
        for (const QString &palavra : palavras)
            maior = std::max(maior, medidas.horizontalAdvance(palavra));
        return maior;
    };
    constexpr int menor = 6;
    // Shrinks one unit at a time in whichever unit the font was set, since Qt gives -1 for the
    // size in the other. A 20-pixel font stops at 6 at the lowest, a 6.5-point one at 5.5; a word
    // still too wide then stays so, and the loop must break or it would never end.
    while (maisLarga(fonte) > largura) {
        if (fonte.pixelSize() > menor)
            fonte.setPixelSize(fonte.pixelSize() - 1);
        else if (fonte.pixelSize() <= 0 && fonte.pointSizeF() > menor)
            fonte.setPointSizeF(fonte.pointSizeF() - 1);
        else
            break;
    }
    return fonte;
}

// Lays the text out in lines centred within the width, breaking between words only; gives the height of the
// lines.
qreal disporLinhas(QTextLayout &layout, qreal largura)
{
    QTextOption opcao(Qt::AlignHCenter);
    opcao.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(opcao);
    qreal y = 0;
    layout.beginLayout();
    // createLine gives an invalid line once the text is used up, so an empty or finished text ends
    // the loop. The width must be set before the next line is asked for, as it decides where that
    // one begins.
    for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
        linha.setLineWidth(largura);
        linha.setPosition(QPointF(0, y));
        y += linha.height();
    }
    layout.endLayout();
    return y;
}

void pintarMoldura(QPainter &pintor, const CaixaRolo &caixa)
{
    const QRectF &a = caixa.area;
    // The sides are bits, tested one by one: abertaAEsquerda is 1 + 2 + 4 = 7, which draws all but
    // the left line.
    if (caixa.lados & CaixaRolo::topo)
        pintor.drawLine(a.topLeft(), a.topRight());
    if (caixa.lados & CaixaRolo::direita)
        pintor.drawLine(a.topRight(), a.bottomRight());
    if (caixa.lados & CaixaRolo::base)
        pintor.drawLine(a.bottomLeft(), a.bottomRight());
    if (caixa.lados & CaixaRolo::esquerda)
        pintor.drawLine(a.topLeft(), a.bottomLeft());
}

void pintarTextos(QPainter &pintor, const CaixaRolo &caixa)
{
    // All texts are laid out before any is drawn, because the starting height depends on their
    // total. The pointers are there because a QTextLayout cannot be copied or moved.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    qreal total = 0;
    for (const TextoCaixa &texto : caixa.textos) {
        auto layout = std::make_unique<QTextLayout>(texto.texto, fonteQueCabe(texto, caixa.area.width()));
        total += disporLinhas(*layout, caixa.area.width());
        layouts.push_back(std::move(layout));
    }
    pintor.save();
    pintor.setClipRect(caixa.area, Qt::IntersectClip);
    // Texts taller than the box give a negative offset: 30 points in a box of 20 start 5 above it,
    // and the clip cuts both ends equally.
    qreal y = caixa.area.top() + (caixa.area.height() - total) / 2;
    for (const auto &layout : layouts) {
        layout->draw(&pintor, QPointF(caixa.area.left(), y));
        y += layout->boundingRect().height();
    }
    pintor.restore();
}

} // namespace

qreal alturaDoTexto(const TextoCaixa &texto, qreal largura)
{
    QTextLayout layout(texto.texto, fonteQueCabe(texto, largura));
    return disporLinhas(layout, largura);
}

DocumentoImpresso documentoDeCaixas(QList<CaixaRolo> caixas, qreal altura, PaginaRolo pagina)
{
    return {paginaDeRolo(altura, pagina), [caixas = std::move(caixas)](QPainter &pintor) {
                // The painter starts inside the margins, in device units.
                desenharEmPontos(pintor);
                // The pen also colours the texts. Flat caps end each line exactly at the box's
                // corner, without running past it.
                pintor.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
                for (const CaixaRolo &caixa : caixas) {
                    pintarMoldura(pintor, caixa);
                    pintarTextos(pintor, caixa);
                }
            }};
}

} // namespace dromik
