#pragma once

#include "plataforma/impressora.h"

#include <QImage>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQmlIntegration>

Q_DECLARE_METATYPE(dromik::DocumentoImpresso)

namespace dromik {

// A printed document's page drawn on screen as it will print, as wide as the item and as tall as the page
// then is, with rounded corners; no controls of its own. Redrawn whenever it is given a document.
class PreviaDeDocumento : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // A DocumentoImpresso; anything else shows nothing.
    Q_PROPERTY(QVariant documento READ documento WRITE setDocumento NOTIFY documentoChanged)
    Q_PROPERTY(qreal raio MEMBER m_raio NOTIFY raioChanged)

public:
    explicit PreviaDeDocumento(QQuickItem *parent = nullptr);

    [[nodiscard]] QVariant documento() const { return m_documento; }
    void setDocumento(const QVariant &documento);

    void paint(QPainter *pintor) override;

Q_SIGNALS:
    void documentoChanged();
    void raioChanged();

private:
    void ajustarAltura();

    QVariant m_documento;
    qreal m_raio = 10;
    QImage m_imagem; // the page at the resolution last painted, dropped with each new document
};

} // namespace dromik
