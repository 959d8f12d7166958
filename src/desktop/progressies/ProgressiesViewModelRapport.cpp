// The progressions' section of the chart report: the progressed positions beside the natal
// ones and their aspects, as the screen shows them.
#include "desktop/kit/WaardeLijst.h"
#include "desktop/progressies/ProgressieRij.h"
#include "desktop/progressies/ProgressiesViewModel.h"

namespace vdv {

void ProgressiesViewModel::VulRapportSectie(RapportSectieRijen& rijen) const
{
    RapportSectieRijen::ProgressiesSectie s;
    s.Naam = Naam().toStdString();
    for (const ProgressieRij& p : PositiesLijst()->Als<ProgressieRij>())
        s.Posities.push_back({p.PuntNaam.toStdString(), p.LengteTekst.toStdString(), p.RadixLengte.toStdString()});
    s.Aspecten = RapportSectieRijen::AspectRegels(*AspectenLijst());
    rijen.Progressies = std::move(s);
}

} // namespace vdv
