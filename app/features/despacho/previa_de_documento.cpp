/*
 * Paints a document's page into a Qt Quick item through a cached image. The item's width sets both
 * the implicit height and the image's resolution; a new document drops the image, and the next
 * paint makes it again.
 */
#include "previa_de_documento.h"

#include "utils/documento_em_rolo.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>

namespace dromik {

PreviaDeDocumento::PreviaDeDocumento(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, &PreviaDeDocumento::ajustarAltura);
    // Writing the MEMBER property emits the signal but repaints nothing by itself.
    connect(this, &PreviaDeDocumento::raioChanged, this, [this] { update(); });
}

void PreviaDeDocumento::setDocumento(const QVariant &documento)
{
    m_documento = documento;
    m_imagem = {};
    ajustarAltura();
    update();
    Q_EMIT documentoChanged();
}

void PreviaDeDocumento::ajustarAltura()
{
    if (!m_documento.canConvert<DocumentoImpresso>()) {
        setImplicitHeight(0);
        return;
    }
    const QSizeF pagina = m_documento.value<DocumentoImpresso>().pagina.fullRectPoints().size();
    // Keeps the page's proportions: a 530 by 800 point page in an item 265 wide gives 400. A page
    // without width gives 0, avoiding the division.
    setImplicitHeight(pagina.width() > 0 ? width() * pagina.height() / pagina.width() : 0);
}

void PreviaDeDocumento::paint(QPainter *pintor)
{
    if (!m_documento.canConvert<DocumentoImpresso>() || width() <= 0)
        return;
    const auto documento = m_documento.value<DocumentoImpresso>();
    const qreal larguraPagina = documento.pagina.fullRectPoints().width();
    if (larguraPagina <= 0)
        return;
    // Sharp on the screen: the page at the resolution that fills the item's pixels.
    const qreal pixels = width() * (window() ? window()->effectiveDevicePixelRatio() : 1.0);
    // A point is 1/72 inch: 265 units at a pixel ratio of 2 are 530 pixels, so a 530 point page
    // needs 72 dpi.
    const int resolucao = std::max(1, int(std::ceil(pixels * 72 / larguraPagina)));
    // Repaints at an unchanged resolution reuse the image.
    if (m_imagem.isNull() || m_imagem.logicalDpiX() != resolucao)
        m_imagem = imagemDe(documento, resolucao);
    const QRectF alvo(0, 0, width(), width() * m_imagem.height() / m_imagem.width());
    QPainterPath cantos;
    cantos.addRoundedRect(alvo, m_raio, m_raio);
    pintor->setRenderHint(QPainter::SmoothPixmapTransform);
    pintor->setClipPath(cantos);
    pintor->drawImage(alvo, m_imagem);
}

} // namespace dromik
