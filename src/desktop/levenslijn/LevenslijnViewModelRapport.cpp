// The life line's section of the chart report: the milestones as the screen shows them, with
// the marks that occur among them for the legend.
#include "desktop/levenslijn/LevenslijnRij.h"
#include "desktop/levenslijn/LevenslijnViewModel.h"

namespace vdv {

void LevenslijnViewModel::VulRapportSectie(RapportSectieRijen& rijen) const
{
    RapportSectieRijen::LevenslijnSectie s;
    s.Naam = Naam().toStdString();
    for (const LevenslijnRij& rij : Rijen())
        s.Rijen.push_back({rij.Datum.toStdString(), rij.LeeftijdStr.toStdString(), rij.Type.toStdString(),
                           rij.Thema.toStdString(), rij.Label.toStdString()});
    s.HeeftGeschatteRijen = HeeftGeschatteRijen();
    s.HeeftMeerdereDoorgangenRijen = HeeftMeerdereDoorgangenRijen();
    s.HeeftOngeteldeTypen = HeeftOngeteldeTypen();
    rijen.Levenslijn = std::move(s);
}

} // namespace vdv
