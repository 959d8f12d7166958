/*
 * Keeps one page image and draws it in the largest centred rectangle with its proportions.
 * PaginaVlak and paint share one fit calculation, so the rectangle reported to QML is exactly
 * where the page appears.
 */
#include "desktop/controls/PdfPaginaBeeld.h"

#include <QPainter>
#include <algorithm>

namespace vdv {

PdfPaginaBeeld::PdfPaginaBeeld(QQuickItem* ouder) : QQuickPaintedItem(ouder)
{
    setAntialiasing(true);
    setImplicitWidth(700);
    setImplicitHeight(700 * 842.0 / 595.0);
}

void PdfPaginaBeeld::SetBeeld(const QImage& beeld)
{
    // Cache keys are compared instead of pixels, so an equal picture with other data still counts
    // as a change.
    if (beeld.cacheKey() == beeld_.cacheKey()) return;
    beeld_ = beeld;
    // A null image skips this step and keeps the last implicit height.
    if (!beeld_.isNull() && beeld_.width() > 0)
        setImplicitHeight(implicitWidth() * beeld_.height() / static_cast<double>(beeld_.width()));
    emit beeldGewijzigd();
    emit paginaVlakGewijzigd();
    update();
}

QRectF PdfPaginaBeeld::Passend(const QSizeF& beeld, const QRectF& vak)
{
    if (beeld.width() <= 0 || beeld.height() <= 0 || vak.width() <= 0 || vak.height() <= 0) return {};
    // The smaller scale wins, so neither side overflows: 100 × 200 in 300 × 300 gives min(3, 1.5)
    // = 1.5, thus 150 × 300 at x = 75.
    const double schaal = std::min(vak.width() / beeld.width(), vak.height() / beeld.height());
    const QSizeF maat(beeld.width() * schaal, beeld.height() * schaal);
    return QRectF(vak.x() + (vak.width() - maat.width()) / 2, vak.y() + (vak.height() - maat.height()) / 2,
                  maat.width(), maat.height());
}

QRectF PdfPaginaBeeld::PaginaVlak() const
{
    return Passend(beeld_.size(), QRectF(0, 0, width(), height()));
}

void PdfPaginaBeeld::paint(QPainter* painter)
{
    const QRectF vlak = PaginaVlak();
    if (beeld_.isNull() || vlak.isEmpty()) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(vlak, beeld_);
}

void PdfPaginaBeeld::geometryChange(const QRectF& nieuw, const QRectF& oud)
{
    QQuickPaintedItem::geometryChange(nieuw, oud);
    // A plain move changes nothing here, as the rectangle is in item coordinates.
    if (nieuw.size() != oud.size()) emit paginaVlakGewijzigd();
}

} // namespace vdv
