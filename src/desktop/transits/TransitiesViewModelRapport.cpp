// What the transits screen hands to the reports: its section of the chart report (the transit
// aspects as it lists them) and the request of its own export.
#include "desktop/kit/WaardeLijst.h"
#include "desktop/transits/TransitiesViewModel.h"
#include "desktop/weergave/GebeurtenisRijen.h"

namespace vdv {

void TransitiesViewModel::VulRapportSectie(RapportSectieRijen& rijen) const
{
    RapportSectieRijen::TransitiesSectie s;
    s.Naam = Naam().toStdString();
    for (const TransitRij& t : TransitiesLijst()->Als<TransitRij>())
        s.Rijen.push_back({t.DatumTijd.toStdString(), t.TransietLabel.toStdString(), t.AspectLabel.toStdString(),
                           t.RadixLabel.toStdString()});
    rijen.Transities = std::move(s);
}

TransitsExportVerzoek TransitiesViewModel::ExportVerzoek() const
{
    TransitsExportVerzoek v;
    v.Kaart = Kaart();
    v.Posities = RadixPosities();
    v.RenderData = BasisWiel();
    v.Weergave = DisplaySettings();
    v.PersoonNaam = PersoonNaam();
    // The list of the tab that is open: sign ingresses, house ingresses, else the aspects.
    v.StartSectie = IsTekenovergangenTab()  ? TransitsExportModus::Tekenovergangen
                    : IsHuisovergangenTab() ? TransitsExportModus::Huizenovergangen
                                            : TransitsExportModus::Aspecten;
    v.HuisSysteem = GekozenHuissysteem();
    v.Punten = HuidigeTransitLichamen();
    return v;
}

} // namespace vdv
