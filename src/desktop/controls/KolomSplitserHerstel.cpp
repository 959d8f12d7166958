/*
 * Connects the splitter's double-click signal to a handler that resets the neighbouring column
 * definitions. Setting the value renews or drops that connection, so the handler runs only while a
 * number is set. The grid and the column index are looked up at the double-click, so changes made
 * after the connection count.
 */
#include "desktop/controls/KolomSplitserHerstel.h"

#include "desktop/controls/KolomRaster.h"
#include "desktop/controls/KolomSplitser.h"

#include <QQmlEngine>
#include <cmath>

namespace vdv {

KolomSplitserHerstel::KolomSplitserHerstel(QObject* element) : QObject(element), element_(element) {}

KolomSplitserHerstel* KolomSplitserHerstel::Van(QObject* element, bool maak)
{
    return qobject_cast<KolomSplitserHerstel*>(qmlAttachedPropertiesObject<KolomSplitserHerstel>(element, maak));
}

void KolomSplitserHerstel::SetHerstelenOp(double waarde)
{
    // NaN never equals itself, so without the first test setting NaN over NaN would be announced
    // as a change.
    const bool gelijk = (std::isnan(waarde) && std::isnan(herstelenOp_)) || waarde == herstelenOp_;
    herstelenOp_ = waarde;
    // At most one subscription, and none while the value is not a number.
    disconnect(abonnement_);
    // An empty connection converts to false, which is what IsGeabonneerd reports while nothing is
    // connected.
    abonnement_ = {};
    if (auto* splitter = qobject_cast<KolomSplitser*>(element_); splitter && !std::isnan(waarde))
        abonnement_ = connect(splitter, &KolomSplitser::dubbelGetikt, this, &KolomSplitserHerstel::Herstel);
    if (!gelijk) emit herstelenOpGewijzigd();
}

void KolomSplitserHerstel::Herstel()
{
    auto* splitter = qobject_cast<KolomSplitser*>(element_);
    KolomRaster* raster = splitter ? splitter->Raster() : nullptr;
    if (!raster) return;
    const int c = KolomRaster::KolomVan(splitter);
    const auto& d = raster->Definities();
    if (c - 1 < 0 || c + 1 >= static_cast<int>(d.size())) return;
    KolomDefinitie& links = *d[static_cast<std::size_t>(c - 1)];
    KolomDefinitie& rechts = *d[static_cast<std::size_t>(c + 1)];
    // NaN does not reach this choice, because no connection exists for it; the other branch
    // therefore means zero or below.
    if (herstelenOp_ > 0) {
        rechts.zetPixels(herstelenOp_);
        links.zetSter(1);
    } else {
        links.zetSter(1);
        rechts.zetSter(1);
    }
}

} // namespace vdv
