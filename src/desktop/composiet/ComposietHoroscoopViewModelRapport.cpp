// The composite's section of the chart report: the result's positions, houses and aspects
// and, for a Davison chart, its moment and place, as the screen shows them.
#include "desktop/composiet/ComposietHoroscoopViewModel.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/weergave/HuisCuspRij.h"
#include "desktop/weergave/PuntPositieRij.h"

namespace vdv {

void ComposietHoroscoopViewModel::VulRapportSectie(RapportSectieRijen& rijen) const
{
    const auto S = [](const QString& tekst) { return tekst.toStdString(); };
    RapportSectieRijen::ComposietSectie s;
    s.Titel = S(SchermTitel());
    s.IsDavison = isDavison();
    s.DavisonDatumTijd = S(davisonDatumTijd());
    s.DavisonLocatie = S(davisonLocatie());
    for (const PuntPositieRij& p : resultPosities()->Als<PuntPositieRij>())
        s.Posities.push_back({S(p.Motion), S(p.PuntNaam), S(p.LengteTekst)});
    for (const HuisCuspRij& h : huizen()->Als<HuisCuspRij>()) s.Huizen.push_back({S(h.Label), S(h.Position)});
    s.Aspecten = RapportSectieRijen::AspectRegels(*resultAspecten());
    rijen.Composiet = std::move(s);
}

} // namespace vdv
