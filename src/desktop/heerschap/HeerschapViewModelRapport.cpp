// The rulership's section of the chart report: the classical house rulers and the mutual and
// one-way receptions, as the screen shows them.
#include "desktop/heerschap/HeerschapViewModel.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/weergave/HeerschapRijen.h"

namespace vdv {

void HeerschapViewModel::VulRapportSectie(RapportSectieRijen& rijen) const
{
    const auto S = [](const QString& tekst) { return tekst.toStdString(); };
    RapportSectieRijen::HeerschapSectie s;
    s.Naam = S(Naam());
    for (const HuisHeerserKlassiekDisplayRij& h : HuisHeersersLijst()->Als<HuisHeerserKlassiekDisplayRij>())
        s.HuisHeersers.push_back(
            {S(h.Huis), S(h.Teken), S(h.KlassiekNaam), S(h.KlassiekPos), S(h.KlassiekInHuis), S(h.AlmutenNaam)});
    s.Wederzijds = RapportSectieRijen::ReceptieRegels(*WederzijdseLijst());
    s.Eenzijdig = RapportSectieRijen::ReceptieRegels(*EenzijdigeLijst());
    rijen.Heerschap = std::move(s);
}

} // namespace vdv
