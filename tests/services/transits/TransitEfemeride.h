/*
 * Stands in for the ephemeris with prepared lists of events and positions: a test fills the lists,
 * runs the code under test, then reads back the arguments that were recorded. The searches and the
 * position call share one order: copy the arguments into a record, let Faal throw if this call is
 * the chosen one, then return the prepared list unchanged. A failed call therefore still leaves
 * its record. House cusps are the exception: they come from the base class, and Faal plays no part
 * there.
 */
#pragma once

// A scripted ephemeris for the transits screen: each search answers what the test set and
// keeps what it was asked, and any of them can be made to fail. Its searches run on the
// test pool's thread while the test waits, so the records need no lock.

#include "core/calculation/EfemerideBereikFout.h"
#include "services/chart/NepEfemeride.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vdv::test {

class TransitEfemeride : public NepEfemeride {
public:
    // The arguments arrive as spans, which own nothing, so they are copied into vectors that the
    // test can still read after the call has returned. Aspecten is filled by the transit search
    // only.
    struct Zoekvraag {
        std::vector<AstroPoint> Lichamen;
        std::vector<AstroPoint> Doelen; // natal points (transits only)
        DateTimeOffset Van, Tot;
        std::vector<std::pair<AspectType, double>> Aspecten;
        ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
    };

    // Returned as they stand, with no filtering on the requested bodies or period: an event
    // outside Van to Tot comes back too.
    std::vector<TransitGebeurtenis> transits;
    std::vector<StatieGebeurtenis> staties;
    std::vector<IngresGebeurtenis> ingressen;
    std::vector<HuisIngresGebeurtenis> huisIngressen;
    std::vector<PuntPositie> wielPosities; // what CalculatePositions answers for the wheel
    // The search that throws ("transits", "staties", "ingressen", "huizen", "posities").
    std::string faalt;

    std::vector<Zoekvraag> transitVragen, statieVragen, ingresVragen, huisVragen;
    // CalculateHouses adds to this list and to huisZodiacs together, so the same index in both
    // describes one call.
    std::vector<HouseSystem> huisSystemen;
    std::vector<ZodiacSystem> huisZodiacs;
    // Runs parallel to huisVragen: entry i holds the cusps of question i.
    std::vector<std::vector<HuisCusp>> huisCusps; // the cusps each house ingress search was given
    std::vector<std::pair<DateTimeOffset, std::vector<AstroPoint>>> positieVragen;

    // With `buitenBereik` the failing search meets a moment the files do not reach.
    bool buitenBereik = false;

    // The name must match exactly, since a misspelt one makes nothing fail. One name is held at a
    // time, and that call keeps failing until the test changes it. "huizen" stands for the house
    // ingress search, not for CalculateHouses.
    void Faal(const std::string& naam) const
    {
        if (faalt != naam) return;
        // Chooses only the type of exception; without a matching name above, the flag has no
        // effect.
        if (buitenBereik)
            throw EfemerideBereikFout(EfemerideWeigering::BuitenBereik,
                                      "Buiten het bereik van de efemeridebestanden: jaar 5999",
                                      {"5999", "-5400", "5399"});
        throw std::runtime_error("efemeridebestand ontbreekt");
    }

    std::vector<TransitGebeurtenis> CalculateTransits(std::span<const PuntPositie> radix,
                                                      std::span<const AstroPoint> planeten, const DateTimeOffset& van,
                                                      const DateTimeOffset& tot, std::span<const AspectMetOrb> a,
                                                      std::stop_token, const VoortgangOntvanger& voortgang, int,
                                                      ZodiacSystem z, Ayanamsa, double) override
    {
        Zoekvraag v{{planeten.begin(), planeten.end()}, {}, van, tot, {a.begin(), a.end()}, z};
        // Only the identity of each natal point is kept, not its longitude.
        for (const auto& p : radix) v.Doelen.push_back(p.Punt);
        transitVragen.push_back(v);
        // Progress goes out before the possible failure, so a failing transit search has already
        // reported its first body. The other searches ignore their progress receiver.
        if (voortgang) voortgang(TransitVoortgang{1, static_cast<int>(planeten.size()), planeten.front()});
        Faal("transits");
        return transits;
    }
    std::vector<StatieGebeurtenis> CalculateStations(std::span<const AstroPoint> l, const DateTimeOffset& van,
                                                     const DateTimeOffset& tot, std::stop_token,
                                                     const VoortgangOntvanger&, int) override
    {
        // A station search is given no zodiac, so the Zodiac in this record carries no
        // information.
        statieVragen.push_back({{l.begin(), l.end()}, {}, van, tot, {}, {}});
        Faal("staties");
        return staties;
    }
    std::vector<IngresGebeurtenis> CalculateIngressen(std::span<const AstroPoint> l, const DateTimeOffset& van,
                                                      const DateTimeOffset& tot, std::stop_token,
                                                      const VoortgangOntvanger&, int, ZodiacSystem z, Ayanamsa,
                                                      double) override
    {
        ingresVragen.push_back({{l.begin(), l.end()}, {}, van, tot, {}, z});
        Faal("ingressen");
        return ingressen;
    }
    HuizenResultaat CalculateHouses(const DateTimeOffset& t, const GeoLocation& g, HouseSystem h, ZodiacSystem z,
                                    Ayanamsa a, double o, std::stop_token ct) override
    {
        huisSystemen.push_back(h);
        huisZodiacs.push_back(z);
        HuizenResultaat r = NepEfemeride::CalculateHouses(t, g, h, z, a, o, ct);
        // Sidereal houses lie the ayanamsa (`ayanamsa`) before the tropical ones.
        if (z != ZodiacSystem::Tropisch) {
            std::vector<HuisCusp> cusps = r.Huizen.Vector();
            // Adding 360 keeps the result from going negative. With an ayanamsa of 24, a cusp at
            // 100 becomes 76 and one at 10 becomes 346; a cusp at exactly 24 becomes 0, not 360.
            for (HuisCusp& c : cusps)
                c.Longitude = c.Longitude >= ayanamsa ? c.Longitude - ayanamsa : c.Longitude - ayanamsa + 360.0;
            r.Huizen = Lijst<HuisCusp>(std::move(cusps));
        }
        return r;
    }
    std::vector<HuisIngresGebeurtenis> CalculateHuisIngressen(std::span<const AstroPoint> l,
                                                              std::span<const HuisCusp> cusps,
                                                              const DateTimeOffset& van, const DateTimeOffset& tot,
                                                              std::stop_token, const VoortgangOntvanger&, int,
                                                              ZodiacSystem z, Ayanamsa, double) override
    {
        huisVragen.push_back({{l.begin(), l.end()}, {}, van, tot, {}, z});
        huisCusps.emplace_back(cusps.begin(), cusps.end());
        Faal("huizen");
        return huisIngressen;
    }
    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& t, std::span<const AstroPoint> p, ZodiacSystem,
                                                Ayanamsa, double, std::stop_token) override
    {
        // The moment and the points are recorded, the zodiac is not; the answer is wielPosities
        // whatever points were asked for.
        positieVragen.emplace_back(t, std::vector<AstroPoint>(p.begin(), p.end()));
        Faal("posities");
        return wielPosities;
    }
};

} // namespace vdv::test
