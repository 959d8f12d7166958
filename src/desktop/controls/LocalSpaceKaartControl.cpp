/*
 * Adds local-space lines and an active place to the shared world map. Setters store the data and
 * ask for a redraw; painting and hit-testing then hand that same data to LocalSpaceKaartTekening,
 * painting by way of a snapshot. The place stays unset until a finite one arrives.
 */
#include "desktop/controls/LocalSpaceKaartControl.h"

#include "localization/astro/GraadOpmaak.h"

#include <QPainter>
#include <cmath>

namespace vdv {

LocalSpaceKaartControl::LocalSpaceKaartControl(QQuickItem* ouder)
    : WereldkaartControl(Vulling::Vrij, Qt::LeftButton, ouder)
{
}

void LocalSpaceKaartControl::SetLijnen(LocalSpaceLijnLijst lijnen)
{
    if (lijnen == lijnen_) return;
    lijnen_ = std::move(lijnen);
    emit lijnenGewijzigd();
    update();
}

void LocalSpaceKaartControl::SetActieveLocatie(QPointF lonLat)
{
    if (!std::isfinite(lonLat.x()) || !std::isfinite(lonLat.y())) return;
    // Setting the same place again does not recentre, so a map the user has moved stays where it
    // is.
    if (locatie_ && *locatie_ == lonLat) return;
    locatie_ = lonLat;
    emit actieveLocatieGewijzigd();
    // The point holds longitude in x and latitude in y, while the map takes latitude first, hence
    // the swapped order.
    BewerkKaart().CentreerOpLocatie(lonLat.y(), lonLat.x());
    Herteken();
}

void LocalSpaceKaartControl::naarActieveLocatie()
{
    if (locatie_) zoomNaarLocatie(locatie_->y(), locatie_->x(), LocatieZoom);
}

LocalSpaceKaartMomentopname LocalSpaceKaartControl::Momentopname() const
{
    LocalSpaceKaartMomentopname b;
    VulKaartvelden(b);
    b.Lijnen = lijnen_;
    b.HeeftLocatie = locatie_.has_value();
    b.LocatieLat = locatie_ ? locatie_->y() : 0.0;
    b.LocatieLon = locatie_ ? locatie_->x() : 0.0;
    const int geselecteerd = GeselecteerdeLijn();
    // Replacing the lines leaves the selection as it was, so its index can lie past a shorter
    // list: with index 4 and three lines left, the snapshot carries -1.
    b.Geselecteerd = geselecteerd >= 0 && static_cast<std::size_t>(geselecteerd) < lijnen_.size() ? geselecteerd : -1;
    b.HeleGraden = [](double a) { return GraadOpmaak::HeleGraden(a); };
    return b;
}

void LocalSpaceKaartControl::paint(QPainter* painter)
{
    if (painter == nullptr) return;
    LocalSpaceKaartTekening::Render(*painter, Momentopname());
}

int LocalSpaceKaartControl::LijnBij(double x, double y) const
{
    return LocalSpaceKaartTekening::ZoekDichtstbijzijnde(lijnen_, Kaart(), x, y, width(), height());
}

} // namespace vdv
