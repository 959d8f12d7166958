// vdv_duiding_proef: the interpretation report and the full narrative of one chart as plain text,
// to read them through as a client would.
//
//   vdv_duiding_proef [--taal=nl|en|de|fr] <YYYY-MM-DD> <HH:MM> <UTC offset in hours> <latitude> <longitude>
//                     [return <year>]
//
// With "return" it writes the solar return of that year for the same place; --taal picks the
// language of the texts (Dutch by default). Placidus houses, the
// standard points with the angles and lots, every aspect kind the report tells.

#include "core/base/Enum.h"
#include "core/calculation/PointCatalog.h"
#include "services/aspects/AspectEngine.h"
#include "services/duiding/DuidingService.h"
#include "services/ephemeris/EphemerisService.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace vdv;

constexpr const char* Ephe = "/usr/share/libswe/ephe";

double ZonLengte(EphemerisService& s, const DateTimeOffset& t)
{
    const std::array<AstroPoint, 1> zon = {AstroPoint::Zon};
    return s.CalculatePositions(t, zon).front().Longitude;
}

// The moment of that year at which the Sun returns to its birth longitude, to about a second.
DateTimeOffset ZonneReturn(EphemerisService& s, const DateTimeOffset& geboorte, int jaar)
{
    const double doel = ZonLengte(s, geboorte);
    const DateTimeOffset utc = geboorte.ToUniversalTime();
    DateTimeOffset laag =
        DateTimeOffset(jaar, utc.Month(), std::min(utc.Day(), 28), 0, 0, 0, TimeSpan::Zero()).AddDays(-3);
    DateTimeOffset hoog = laag.AddDays(6);
    auto verschil = [&](const DateTimeOffset& t) { return std::remainder(ZonLengte(s, t) - doel, 360.0); };
    for (int i = 0; i < 40; ++i) {
        const DateTimeOffset midden = laag.AddSeconds((hoog.ToUnixTimeSeconds() - laag.ToUnixTimeSeconds()) / 2.0);
        (verschil(midden) < 0 ? laag : hoog) = midden;
    }
    return laag;
}

void Schrijf(const std::vector<DuidingAlinea>& alineas)
{
    for (const auto& a : alineas) std::cout << (a.IsKop ? "-- " + a.Tekst + " --" : a.Tekst) << "\n\n";
}

} // namespace

int main(int argc, char** argv)
{
    std::string taal = "nl";
    if (argc > 1 && std::string(argv[1]).rfind("--taal=", 0) == 0) {
        taal = std::string(argv[1]).substr(7);
        --argc;
        ++argv;
    }
    if (argc != 6 && argc != 8) {
        std::cerr << "usage: vdv_duiding_proef [--taal=nl|en|de|fr] <YYYY-MM-DD> <HH:MM> <UTC offset> <latitude> "
                     "<longitude> [return <year>]\n";
        return 2;
    }
    int j = 0, m = 0, d = 0, uur = 0, minuut = 0;
    if (std::sscanf(argv[1], "%d-%d-%d", &j, &m, &d) != 3 || std::sscanf(argv[2], "%d:%d", &uur, &minuut) != 2) {
        std::cerr << "vdv_duiding_proef: date as YYYY-MM-DD, time as HH:MM\n";
        return 2;
    }
    const double offset = std::stod(argv[3]);
    const GeoLocation plaats{std::stod(argv[4]), std::stod(argv[5]), 0.0, std::string("plaats")};
    EphemerisService s(Ephe);
    const DateTimeOffset geboorte(
        j, m, d, uur, minuut, 0,
        TimeSpan(static_cast<std::int64_t>(std::lround(offset * 60)) * TimeSpan::TicksPerMinute));
    const bool solaar = argc == 8 && std::string(argv[6]) == "return";
    const DateTimeOffset moment = solaar ? ZonneReturn(s, geboorte, std::stoi(argv[7])) : geboorte.ToUniversalTime();
    const ChartType kaart = solaar ? ChartType::ZonneReturn : ChartType::Geboortekaart;

    std::vector<PuntPositie> posities = s.CalculatePositions(moment, PointCatalog::StandaardPunten());
    const auto huizen = s.CalculateHouses(moment, plaats, HouseSystem::Placidus);
    const auto cusps = huizen.Huizen.Vector();
    for (const auto& p : s.BerekenHoekpuntenEnArabischeDelen(huizen.Asc, huizen.Mc, huizen.Vertex, huizen.EastPoint,
                                                             posities, KaartHorizon{plaats.Latitude, huizen.Armc}))
        posities.push_back(p);
    AspectConfiguration config;
    for (AspectType t : DuidingService::MineureAspecten) config.EnabledAspects.insert(t);
    AspectEngine engine;
    const auto aspecten = engine.CalculateAspects(posities, cusps, huizen.Asc, huizen.Mc, config);

    DuidingService service;
    const auto rapport = service.GenereerDuiding(posities, cusps, aspecten, kaart, ZodiacSystem::Tropisch, taal);
    std::cout << "==== DUIDING (" << (solaar ? "zonnereturn " + std::string(argv[7]) : "geboortekaart") << ") ====\n\n";
    if (!rapport.Beschikbaar) std::cout << rapport.RedenNietBeschikbaar.value_or("") << "\n";
    Schrijf(rapport.Inleiding);
    for (const auto& sectie : rapport.Secties) {
        std::cout << "== " << DuidingService::PuntNaam(DuidingService::TekstPunt(sectie.Punt), taal) << " in "
                  << NaamOfGetal(sectie.Teken)
                  << (sectie.Huis ? ", huis " + std::to_string(*sectie.Huis) : std::string()) << " ==\n\n";
        Schrijf(sectie.Alineas);
    }
    const auto verhaal =
        service.GenereerVerhaal(rapport, posities, cusps, aspecten, DuidingThema::Volledig, true, taal);
    std::cout << "==== VERHAAL ====\n\n";
    Schrijf(verhaal.Alineas);
    return 0;
}
