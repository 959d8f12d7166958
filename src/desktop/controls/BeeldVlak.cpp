/*
 * Holds one image and draws it scaled to fit the item. A new image or scale first updates the
 * implicit size, then signals and repaints, so a layout that reacts to the signal already reads
 * the new size.
 */
#include "desktop/controls/BeeldVlak.h"

#include <QPainter>
#include <algorithm>

namespace vdv {

BeeldVlak::BeeldVlak(QQuickItem* ouder) : QQuickPaintedItem(ouder)
{
    setAntialiasing(true);
}

void BeeldVlak::SetBeeld(const QImage& beeld)
{
    // Copies of one QImage share a cache key, so setting the same picture again costs no repaint.
    if (beeld.cacheKey() == beeld_.cacheKey()) return;
    beeld_ = beeld;
    setImplicitWidth(NatuurlijkeBreedte());
    setImplicitHeight(NatuurlijkeHoogte());
    emit beeldGewijzigd();
    update();
}

void BeeldVlak::SetSchaal(double schaal)
{
    // The scale is a divisor below, so zero and negative values are refused.
    if (schaal <= 0 || schaal == schaal_) return;
    schaal_ = schaal;
    setImplicitWidth(NatuurlijkeBreedte());
    setImplicitHeight(NatuurlijkeHoogte());
    emit beeldGewijzigd();
    update();
}

double BeeldVlak::NatuurlijkeBreedte() const
{
    return beeld_.isNull() ? 0 : beeld_.width() / schaal_;
}

double BeeldVlak::NatuurlijkeHoogte() const
{
    return beeld_.isNull() ? 0 : beeld_.height() / schaal_;
}

void BeeldVlak::paint(QPainter* painter)
{
    if (beeld_.isNull() || width() <= 0 || height() <= 0) return;
    // The smaller ratio fits both sides: 200 × 100 pixels in a 100 × 100 item gives 0.5, drawn as
    // 100 × 50.
    const double s = std::min(width() / beeld_.width(), height() / beeld_.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(QRectF(0, 0, beeld_.width() * s, beeld_.height() * s), beeld_);
}

} // namespace vdv
