#pragma once

// What the horary tests share: small hand-made charts (positions, equal houses,
// aspects and significators written out in the test) and real horary charts computed
// by the program's own chart assembly from a moment and a place, with the fixed stars
// the analysis asks for and the day's sunrise and sunset.

#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/calculation/OrbTradities.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Radix.h"
#include "core/models/uurhoek/SignificatorInfo.h"
#include "core/settings/AppSettings.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/ChartAssembler.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/tijdsheren/ChronocratorService.h"
#include "services/uurhoek/UurhoekAnalyseService.h"
#include "services/uurhoek/UurhoekHelpers.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vdv::test {

inline PuntPositie Pos(AstroPoint p, double lengte, double snelheid = 1.0, double breedte = 0.0)
{
    return PuntPositie{.Punt = p, .Longitude = lengte, .Latitude = breedte, .Distance = 1.0, .Speed = snelheid};
}

inline Aspect Asp(AspectType type, AstroPoint a, AstroPoint b, double orb, bool applying)
{
    return Aspect{type, a, b, static_cast<double>(AlsGetal(type)), orb, applying};
}

// Twelve cusps 30° apart, house 1 at `eerste`.
inline std::vector<HuisCusp> Huizen(double eerste)
{
    std::vector<HuisCusp> c;
    for (int h = 1; h <= 12; ++h) c.push_back({h, std::fmod(eerste + (h - 1) * 30.0, 360.0)});
    return c;
}

// A bare significator: just the point, its Dutch name, longitude and speed.
inline SignificatorInfo Sig(AstroPoint p, double lengte, double snelheid = 1.0)
{
    SignificatorInfo s;
    s.Punt = p;
    s.Naam = UurhoekHelpers::PlaneetNaam(p);
    s.Longitude = lengte;
    s.Speed = snelheid;
    return s;
}

// A horary chart as the horary screen hands it to the analysis.
struct EchteKaart {
    std::vector<PuntPositie> Posities;
    std::vector<HuisCusp> Huizen;
    std::vector<Aspect> Aspecten;
    double Asc = 0.0;
    std::map<std::string, double> Sterren;
    PlanetaireUrenBerekening::PlanetaireDagMomenten Dag;
    double Obliquiteit = 0.0;
    DateTime Utc;
    double Breedte = 0.0;
    double Lengte = 0.0;
};

// Regiomontanus houses, the program's default aspects and orbs, the mean node; the
// ephemeris folder of the build.
inline EchteKaart BerekenEchteKaart(const DateTimeOffset& utc, double breedte, double lengte,
                                    AspectOrbStrategie strategie = AspectOrbStrategie::Vast)
{
    auto efemeride = std::make_shared<EphemerisService>(ProgrammaEphe);
    ChartAssembler assembler(efemeride, std::make_shared<AspectEngine>());
    AppSettings instellingen;
    instellingen.HuisSysteem = HouseSystem::Regiomontanus;
    Radix radix;
    radix.Type = ChartType::Horary;
    radix.GeboorteTijdUtc = utc;
    radix.Latitude = breedte;
    radix.Longitude = lengte;
    const auto kaart = assembler.Build(radix, instellingen, AspectConfiguratieBouwer::Bouw(instellingen));

    EchteKaart uit;
    uit.Posities = kaart.ActievePosities.Vector();
    uit.Huizen = kaart.Huizen.Vector();
    // The aspects as the horary screen computes them: the majors within the orb of the
    // analysis's orb strategy, then the mirror-point contacts.
    AspectEngine engine;
    uit.Aspecten = engine.CalculateAspects(
        uit.Posities, uit.Huizen, kaart.Asc, kaart.Mc, AspectConfiguratieBouwer::Bouw(instellingen),
        [strategie](AstroPoint a, AstroPoint b, AspectType type, double typeOrb) {
            return UurhoekHelpers::IsHoofdaspect(type)
                       ? OrbTradities::OrbVolgensStrategie(a, b, strategie, VazudOrbKolom::VazudEigen)
                       : typeOrb;
        });
    for (const auto& a : engine.CalculateSpiegelpunten(uit.Posities, SpiegelpuntModus::KreeftSteenbok, 0.0, 0.0))
        uit.Aspecten.push_back(a);
    uit.Asc = kaart.Asc;
    const auto sterren = UurhoekAnalyseService().BenodigdeVasteSterren();
    for (const auto& ster : efemeride->BerekenVasteSterren(utc, sterren)) uit.Sterren[ster.Naam] = ster.Longitude;
    uit.Dag = ChronocratorService::HaalPlanetaireDagMomenten(*efemeride, utc,
                                                             GeoLocation{breedte, lengte, 0.0, std::nullopt});
    uit.Obliquiteit = efemeride->BerekenWareObliquiteit(utc);
    uit.Utc = utc.UtcDateTime();
    uit.Breedte = breedte;
    uit.Lengte = lengte;
    return uit;
}

// As the program registers the service: the aspects judged on the planets' real motion from
// the build's ephemeris; with `echteBeweging` false on their present speeds alone.
inline UurhoekAnalyse Analyseer(const EchteKaart& k, int huis,
                                const std::optional<UurhoekAnalyseOpties>& opties = std::nullopt,
                                bool echteBeweging = true)
{
    UurhoekAnalyseService service(echteBeweging ? std::make_shared<EphemerisService>(ProgrammaEphe) : nullptr);
    return service.Analyseer(k.Posities, k.Huizen, k.Aspecten, k.Asc, huis, opties, k.Utc, k.Breedte, k.Lengte,
                             std::nullopt, k.Sterren, k.Dag, k.Obliquiteit);
}

} // namespace vdv::test
