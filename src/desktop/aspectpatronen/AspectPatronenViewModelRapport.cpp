// The aspect patterns' section of the chart report: each figure with its points, as the
// screen lists them.
#include "desktop/aspectpatronen/AspectPatronenViewModel.h"
#include "desktop/aspectpatronen/AspectPatroonRij.h"
#include "desktop/kit/WaardeLijst.h"

namespace vdv {

void AspectPatronenViewModel::VulRapportSectie(RapportSectieRijen& rijen) const
{
    RapportSectieRijen::AspectPatronenSectie s;
    s.Naam = Naam().toStdString();
    for (const AspectPatroonRij& p : PatroonLijst()->Als<AspectPatroonRij>())
        s.Rijen.push_back({p.Naam.toStdString(), p.PuntenTekst.toStdString()});
    rijen.AspectPatronen = std::move(s);
}

} // namespace vdv
