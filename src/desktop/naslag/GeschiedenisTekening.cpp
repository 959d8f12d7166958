/*
 * Draws SVG data onto a transparent bitmap, checking the input and the drawing's own size before
 * it allocates anything.
 */
#include "desktop/naslag/GeschiedenisTekening.h"

#include <QByteArray>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace vdv {

QImage TekenGeschiedenisSvg(std::string_view svg, double schaal)
{
    if (svg.empty() || schaal <= 0) return {};
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    if (!renderer.isValid()) return {};
    const QSize eigen = renderer.defaultSize();
    if (eigen.isEmpty()) return {};
    // Each side is rounded to whole pixels: 101 by 50 units at 1.5 gives 152 by 75.
    const QSize maat(static_cast<int>(std::lround(eigen.width() * schaal)),
                     static_cast<int>(std::lround(eigen.height() * schaal)));
    QImage beeld(maat, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before painting.
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(maat)));
    // Detaches the painter before the image is handed out.
    p.end();
    return beeld;
}

} // namespace vdv
