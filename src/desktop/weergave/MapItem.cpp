/*
 * Wraps a folder, or none, for a picker and derives its glyph from the folder's PIN and depth.
 */
#include "desktop/weergave/MapItem.h"

#include "desktop/weergave/PersonenLijsten.h"

namespace vdv {

MapItem::MapItem(std::shared_ptr<PersoonMap> map, int diepte, QString weergavenaam, QObject* ouder, bool vergrendeld)
    : QObject(ouder), map_(std::move(map)), diepte_(diepte), weergavenaam_(std::move(weergavenaam)),
      vergrendeld_(vergrendeld)
{
}

void MapItem::ZetWeergavenaam(QString naam)
{
    // An unchanged name sends no signal, so bound views are not refreshed for nothing.
    if (naam == weergavenaam_) return;
    weergavenaam_ = std::move(naam);
    emit weergavenaamChanged();
}

bool MapItem::heeftEigenPincode() const
{
    return map_ && HeeftPincode(*map_);
}

QString MapItem::icoon() const
{
    if (!map_) return {};
    // Tested before the depth, so a subfolder with its own PIN shows the lock.
    if (heeftEigenPincode()) return QStringLiteral("\U0001F512");
    if (diepte_ > 0) return QStringLiteral("\U0001F4C2");
    return QStringLiteral("\U0001F4C1");
}

} // namespace vdv
