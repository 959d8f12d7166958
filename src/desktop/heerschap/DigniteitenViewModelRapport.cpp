// The dignities' section of the chart report: the house rulers with their essential score
// and almuten, the Almuten Figuris and the Lord of the Geniture, as the screen shows them.
#include "desktop/heerschap/DigniteitenRijen.h"
#include "desktop/heerschap/DigniteitenViewModel.h"
#include "desktop/kit/WaardeLijst.h"

namespace vdv {

void DigniteitenViewModel::VulRapportSectie(RapportSectieRijen& rijen) const
{
    const auto S = [](const QString& tekst) { return tekst.toStdString(); };
    RapportSectieRijen::DigniteitenSectie s;
    s.Naam = S(Naam());
    for (const HuisHeerserAlmutenDisplayRij& h : HuisHeersersAlmutenLijst()->Als<HuisHeerserAlmutenDisplayRij>())
        s.HuisHeersers.push_back(
            {S(h.Huis), S(h.Teken), S(h.KlassiekNaam), S(h.KlassiekPos), S(h.EssentieelScore), S(h.AlmutenNaam)});
    for (const AlmutenScoreRij& a : AlmutenFigurisLijst()->Als<AlmutenScoreRij>())
        s.AlmutenFiguris.push_back({S(a.Planeet), S(a.Score)});
    s.LordOfGeniture = S(LordOfGenitureTekst());
    rijen.Digniteiten = std::move(s);
}

} // namespace vdv
