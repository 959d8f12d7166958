/*
 * Lets a double tap on a splitter put the columns at both sides of it back to a set division.
 * SetHerstelenOp keeps the subscription to the tap in step with the value, and Herstel looks up
 * the neighbouring columns at the moment of the tap.
 */
#include "desktop/controls/GridSplitterHerstelBehavior.h"

#include "desktop/controls/GridSplitter.h"
#include "desktop/controls/KolomRaster.h"

#include <QQmlEngine>
#include <cmath>

namespace vdv {

GridSplitterHerstelBehavior::GridSplitterHerstelBehavior(QObject* element) : QObject(element), element_(element) {}

GridSplitterHerstelBehavior* GridSplitterHerstelBehavior::Van(QObject* element, bool maak)
{
    return qobject_cast<GridSplitterHerstelBehavior*>(
        qmlAttachedPropertiesObject<GridSplitterHerstelBehavior>(element, maak));
}

void GridSplitterHerstelBehavior::SetHerstelenOp(double waarde)
{
    // NaN is unequal to itself, so two NaN values are compared apart; otherwise setting NaN again
    // would emit a change.
    const bool gelijk = (std::isnan(waarde) && std::isnan(herstelenOp_)) || waarde == herstelenOp_;
    herstelenOp_ = waarde;
    // At most one subscription, and none while the value is not a number.
    disconnect(abonnement_);
    abonnement_ = {};
    if (auto* splitter = qobject_cast<GridSplitter*>(element_); splitter && !std::isnan(waarde))
        abonnement_ = connect(splitter, &GridSplitter::dubbelGetikt, this, &GridSplitterHerstelBehavior::Herstel);
    if (!gelijk) emit herstelenOpGewijzigd();
}

void GridSplitterHerstelBehavior::Herstel()
{
    auto* splitter = qobject_cast<GridSplitter*>(element_);
    KolomRaster* raster = splitter ? splitter->Raster() : nullptr;
    if (!raster) return;
    const int c = KolomRaster::KolomVan(splitter);
    const auto& d = raster->Definities();
    // A column is needed at each side: a splitter in column 1 uses columns 0 and 2.
    if (c - 1 < 0 || c + 1 >= static_cast<int>(d.size())) return;
    KolomDefinitie& links = *d[static_cast<std::size_t>(c - 1)];
    KolomDefinitie& rechts = *d[static_cast<std::size_t>(c + 1)];
    // A positive value is the right column's width in pixels, with the left taking the rest; zero
    // or less divides the space equally.
    if (herstelenOp_ > 0) {
        rechts.zetPixels(herstelenOp_);
        links.zetSter(1);
    } else {
        links.zetSter(1);
        rechts.zetSter(1);
    }
}

} // namespace vdv
