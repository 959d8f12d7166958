/*
 * Turns a left-button drag into new widths for the columns on either side of the splitter. A press
 * stores the pointer position and both widths, each move works out the result from those stored
 * values, and a release or double-click ends the drag. The widths are written into the column
 * definitions, not into the splitter itself.
 */
#include "desktop/controls/KolomSplitser.h"

#include "desktop/controls/KolomRaster.h"

#include <QCursor>
#include <QMouseEvent>
#include <algorithm>

namespace vdv {

KolomSplitser::KolomSplitser(QQuickItem* ouder) : QQuickItem(ouder)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::SplitHCursor);
}

KolomRaster* KolomSplitser::Raster() const
{
    return qobject_cast<KolomRaster*>(parentItem());
}

bool KolomSplitser::BeginSlepen(double x)
{
    KolomRaster* raster = Raster();
    if (!raster) return false;
    const int c = KolomRaster::KolomVan(this);
    const auto& defs = raster->Definities();
    // Both neighbours must exist: in a grid of three columns, only a splitter in column 1 can
    // start a drag.
    if (c - 1 < 0 || c + 1 >= static_cast<int>(defs.size())) return false;
    const auto b = raster->ActueleBreedtes();
    startX_ = x;
    startLinks_ = b[static_cast<std::size_t>(c - 1)];
    startRechts_ = b[static_cast<std::size_t>(c + 1)];
    bezig_ = true;
    emit bezigGewijzigd();
    return true;
}

void KolomSplitser::Sleep(double x)
{
    KolomRaster* raster = Raster();
    if (!bezig_ || !raster) return;
    const int c = KolomRaster::KolomVan(this);
    const auto& defs = raster->Definities();
    if (c - 1 < 0 || c + 1 >= static_cast<int>(defs.size())) return;
    KolomDefinitie& links = *defs[static_cast<std::size_t>(c - 1)];
    KolomDefinitie& rechts = *defs[static_cast<std::size_t>(c + 1)];
    const double som = startLinks_ + startRechts_;
    // std::clamp needs an upper bound that is not below the lower one. With starting widths 0 and
    // 300 and minimums of 200 each, the bound would be 100; raising it to 200 gives the left
    // column 200 and the right one the remaining 100.
    const double hoog = std::max(som - rechts.Minimum(), links.Minimum());
    // Starting from 300 and 280 with a right minimum of 200, a drag of +100 asks for 400 but stops
    // at 380, leaving 200 on the right.
    const double nieuwLinks = std::clamp(startLinks_ + (x - startX_), links.Minimum(), hoog);
    const double nieuwRechts = std::max(som - nieuwLinks, 0.0);
    if (links.IsSter() && rechts.IsSter()) {
        // Weights in pixels: every proportional column keeps the width it has now.
        const auto b = raster->ActueleBreedtes();
        // The widths in `b` are read before a weight changes. Left at a weight such as 1 beside
        // weights in the hundreds, another proportional column would shrink to almost nothing or
        // its minimum.
        for (std::size_t i = 0; i < defs.size(); ++i) {
            if (defs[i]->IsSter() && defs[i] != &links && defs[i] != &rechts) defs[i]->zetSter(b[i]);
        }
        links.zetSter(nieuwLinks);
        rechts.zetSter(nieuwRechts);
        return;
    }
    // With one pixel column and one proportional column, writing the pixel width is enough: the
    // proportional one takes up the difference through the grid's layout.
    if (!links.IsSter()) links.zetPixels(nieuwLinks);
    if (!rechts.IsSter()) rechts.zetPixels(nieuwRechts);
}

void KolomSplitser::EindigSlepen()
{
    if (!bezig_) return;
    bezig_ = false;
    emit bezigGewijzigd();
}

void KolomSplitser::mousePressEvent(QMouseEvent* event)
{
    KolomRaster* raster = Raster();
    // Positions are taken in the grid's coordinates because the splitter itself shifts as the
    // columns change, which would distort a distance measured in its own.
    if (event->button() == Qt::LeftButton && raster && BeginSlepen(mapToItem(raster, event->position()).x())) {
        event->accept();
        return;
    }
    event->ignore();
}

void KolomSplitser::mouseMoveEvent(QMouseEvent* event)
{
    if (KolomRaster* raster = Raster()) Sleep(mapToItem(raster, event->position()).x());
    event->accept();
}

void KolomSplitser::mouseReleaseEvent(QMouseEvent* event)
{
    EindigSlepen();
    event->accept();
}

void KolomSplitser::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The drag ends before the signal goes out, so a later move cannot overwrite the widths a
    // listener has just restored.
    EindigSlepen();
    DubbelTik();
    event->accept();
}

} // namespace vdv
