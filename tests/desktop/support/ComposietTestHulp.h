#pragma once

// A calculator with fixed answers for the composite screen's tests, and the result it
// answers by default: hand-made source charts and a result whose houses, statistics and
// comparison are worked out in the tests that use it.

#include "services/composiet/IComposietCalculator.h"

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace vdv::testhulp {

using A = AstroPoint;

inline PuntPositie P(A punt, double lengte)
{
    PuntPositie p;
    p.Punt = punt;
    p.Longitude = lengte;
    p.Speed = 1.0;
    return p;
}

inline std::vector<HuisCusp> Gelijk(double asc)
{
    std::vector<HuisCusp> c;
    for (int h = 0; h < 12; ++h) c.push_back({h + 1, std::fmod(asc + 30.0 * h, 360.0)});
    return c;
}

// Answers one fixed result and counts its calls; throws while `Fout` is set.
class VasteCalculator final : public IComposietCalculator {
public:
    ComposietResultaat Antwoord;
    std::atomic<int> Berekeningen{0};
    std::atomic<int> AspectRuns{0};
    std::atomic<bool> Fout{false};
    ComposietBerekenOpties LaatsteOpties;

    ComposietResultaat Bereken(const Radix&, const Radix&, const ComposietBerekenOpties& o, std::stop_token) override
    {
        ++Berekeningen;
        LaatsteOpties = o;
        if (Fout) throw std::runtime_error("efemeride weg");
        return Antwoord;
    }
    ComposietAspectenResultaat HerberekenAspecten(std::span<const PuntPositie>, std::span<const PuntPositie>,
                                                  std::span<const PuntPositie>, std::span<const HuisCusp>,
                                                  const ComposietBerekenOpties& o, double, double) override
    {
        ++AspectRuns;
        LaatsteOpties = o;
        return Antwoord.Aspecten;
    }
    std::vector<HuisCusp> BerekenHuizen(const Radix&, HouseSystem, std::stop_token) override { return Gelijk(90.0); }
};

// Source 1: Sun 45 (Taurus), Moon 100 (Cancer), Mars 200 (Libra), cusps from 0: houses 2,
// 4 and 7. Source 2 lacks Mars; cusps from 90: Sun 10 is in house 10. The result: three of
// the ten planets plus a mean node, a true node and a midpoint point.
inline ComposietResultaat VasteComposiet()
{
    ComposietResultaat r;
    r.Posities1 = Lijst<PuntPositie>({P(A::Zon, 45.0), P(A::Maan, 100.0), P(A::Mars, 200.0)});
    r.Posities2 = Lijst<PuntPositie>({P(A::Zon, 10.0), P(A::Maan, 130.0)});
    r.Huizen1 = Lijst<HuisCusp>(Gelijk(0.0));
    r.Huizen2 = Lijst<HuisCusp>(Gelijk(90.0));
    r.ResultPosities = Lijst<PuntPositie>({P(A::Mars, 200.0), P(A::Zon, 27.5), P(A::Maan, 115.0), P(A::Knoop, 300.0),
                                           P(A::NoordknoopWaar, 301.0), P(A::MidpointZonMaan, 71.25)});
    r.ResultHuizen = Lijst<HuisCusp>(Gelijk(10.0));
    r.ResultAsc = 10.0;
    r.ResultMc = 280.0;
    // The second aspect is to the true node, which the tables do not show.
    r.Aspecten.ResultAspecten = Lijst<Aspect>({{AspectType::Kwadrant, A::Zon, A::Maan, 90.0, 2.5, true},
                                               {AspectType::Kwadrant, A::Zon, A::NoordknoopWaar, 90.0, 1.0, true}});
    r.Aspecten.SynastrieAspecten = Lijst<Aspect>({{AspectType::Oppositie, A::Zon, A::Mars, 180.0, 5.0, false}});
    r.TijdBerekend = DateTimeOffset(1990, 1, 1, 0, 0, 0, TimeSpan::Zero());
    r.LatBerekend = 52.1;
    r.LonBerekend = 4.7;
    r.HgtBerekend = 12.0;
    r.DavisonDatumTijd = "1-1-1990 00:00 UTC";
    r.DavisonLocatie = "52°06' N, 4°42' O";
    return r;
}

} // namespace vdv::testhulp
