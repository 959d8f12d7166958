#pragma once

// One rasterised page of a document preview, drawn as large as the item allows with its
// proportions kept and centred in it; the item's implicit size is the page's aspect at a
// width of 700. A null image draws nothing.
//
// paint() runs during the scene graph's synchronisation, while the user-interface thread
// waits, so the image it reads does not change under it.

#include <QImage>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class PdfPaginaBeeld : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage beeld READ Beeld WRITE SetBeeld NOTIFY beeldGewijzigd)
    // The rectangle the page takes inside the item.
    Q_PROPERTY(QRectF paginaVlak READ PaginaVlak NOTIFY paginaVlakGewijzigd)

public:
    explicit PdfPaginaBeeld(QQuickItem* ouder = nullptr);

    void paint(QPainter* painter) override;

    const QImage& Beeld() const noexcept { return beeld_; }
    void SetBeeld(const QImage& beeld);
    QRectF PaginaVlak() const;
    // The largest rectangle of the image's proportions inside `vak`, centred in it.
    static QRectF Passend(const QSizeF& beeld, const QRectF& vak);

signals:
    void beeldGewijzigd();
    void paginaVlakGewijzigd();

protected:
    void geometryChange(const QRectF& nieuw, const QRectF& oud) override;

private:
    QImage beeld_;
};

} // namespace vdv
