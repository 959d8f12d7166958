// The time lords' section of the chart report: the sect of the planets, the profection of
// the year, the triplicity lords, the active releasing periods and, when shown, the ages of
// man, as the screen shows them.
#include "desktop/heerschap/TijdsherenRijen.h"
#include "desktop/heerschap/TijdsherenViewModel.h"
#include "desktop/kit/WaardeLijst.h"

namespace vdv {

void TijdsherenViewModel::VulRapportSectie(RapportSectieRijen& rijen) const
{
    const auto S = [](const QString& tekst) { return tekst.toStdString(); };
    RapportSectieRijen::TijdsherenSectie s;
    s.Naam = S(Naam());
    for (const SectPlanetDisplayRij& p : SectRijen()->Als<SectPlanetDisplayRij>())
        s.Sekte.push_back({S(p.Planeet), S(p.Status), S(p.Hayyiz)});
    s.ProfectieLeeftijdsjaar = S(ProfectieLeeftijdsjaar());
    s.ProfectieHuisJaar = S(ProfectieHuisJaar());
    s.ProfectieJaarHeerser = S(ProfectieJaarHeerser());
    s.TriplPrimair = S(TriplPrimairTekst());
    s.TriplSecundair = S(TriplSecundairTekst());
    s.TriplPart = S(TriplPartTekst());
    s.TriplActief = S(TriplActieveTekst());
    s.ZrL1 = S(ZrActieveL1Tekst());
    s.ZrL2 = S(ZrActieveL2Tekst());
    s.ZrL3 = S(ZrActieveL3Tekst());
    s.ToonAgesOfMan = ToonAgesOfMan();
    for (const AgeOfManDisplayRij& a : AgesOfManRijen()->Als<AgeOfManDisplayRij>())
        s.AgesOfMan.push_back({S(a.Naam), S(a.Planeet), S(a.Jaren)});
    rijen.Tijdsheren = std::move(s);
}

} // namespace vdv
