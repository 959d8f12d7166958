#include "services/klassiek/PlaneetPatroonAnalyzer.h"

#include "core/models/chart/PuntPositieExtensions.h"
#include "services/klassiek/AccidenteleWaardigheidService.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace vdv {

namespace {

struct Gat {
    double Grootte = 0.0;
    double Van = 0.0;
    double Tot = 0.0;
    int Index = 0; // the point before the gap in the sorted list
};

double Afstand(double a, double b)
{
    return AccidenteleWaardigheidService::HoekAfstand(a, b);
}

std::vector<AstroPoint> GewenstePunten(const PlaneetPatroonOpties& o)
{
    using P = AstroPoint;
    std::vector<AstroPoint> punten = {P::Zon, P::Maan, P::Mercurius, P::Venus, P::Mars, P::Jupiter, P::Saturnus};
    if (!o.GebruikKlassiekeSet) punten.insert(punten.end(), {P::Uranus, P::Neptunus, P::Pluto});
    if (o.GebruikChiron) punten.push_back(P::Chiron);
    if (o.GebruikAsteroiden) punten.insert(punten.end(), {P::Ceres, P::Pallas, P::Juno, P::Vesta});
    if (o.GebruikHoeken) punten.insert(punten.end(), {P::Ascendant, P::Descendant, P::Midhemel, P::ImumCoeli});
    if (o.GebruikMaansknoop) punten.insert(punten.end(), {P::Knoop, P::Zuidknoop});
    return punten;
}

} // namespace

JonesPatroon PlaneetPatroonAnalyzer::Analyseer(std::span<const PuntPositie> posities,
                                               const std::optional<PlaneetPatroonOpties>& opties)
{
    const PlaneetPatroonOpties o = opties.value_or(PlaneetPatroonOpties{});

    std::vector<std::pair<double, AstroPoint>> lijst;
    for (AstroPoint p : GewenstePunten(o)) {
        if (const auto positie = PuntPositieExtensions::FindByPunt(posities, p))
            lijst.emplace_back(positie->Longitude, p);
    }
    // NaN first, then by longitude.
    std::stable_sort(lijst.begin(), lijst.end(), [](const auto& a, const auto& b) {
        if (std::isnan(a.first)) return !std::isnan(b.first);
        if (std::isnan(b.first)) return false;
        return a.first < b.first;
    });

    JonesPatroon uit;
    std::vector<AstroPoint> alle;
    for (const auto& [l, p] : lijst) alle.push_back(p);
    uit.AllePunten = Lijst<AstroPoint>(alle);

    const int n = static_cast<int>(lijst.size());
    const int minimum = o.GebruikKlassiekeSet ? 5 : 7;
    if (n < minimum) return uit; // Onbepaald, arcs 0

    auto L = [&](int i) { return lijst[static_cast<std::size_t>(((i % n) + n) % n)].first; };

    std::vector<Gat> gaten;
    for (int i = 0; i < n; ++i) gaten.push_back({std::fmod(L(i + 1) - L(i) + 360.0, 360.0), L(i), L(i + 1), i});
    std::vector<Gat> opGrootte = gaten;
    std::stable_sort(opGrootte.begin(), opGrootte.end(),
                     [](const Gat& a, const Gat& b) { return a.Grootte > b.Grootte; });
    const Gat& g1 = opGrootte[0];
    const Gat& g2 = opGrootte[1];

    const double bezet = 360.0 - g1.Grootte;
    uit.BezetteBoog = bezet;
    uit.GrootsteGatVan = g1.Van;
    uit.GrootsteGatTot = g1.Tot;
    const double grootste = g1.Grootte;
    auto punt = [&](int i) { return lijst[static_cast<std::size_t>(((i % n) + n) % n)].second; };

    if (bezet <= 120.01) {
        uit.Type = JonesType::Bundel;
        return uit;
    }
    // A handle: one point (or a pair within 20°) alone between the two largest gaps, the
    // second of them at least the handle gap. With two such gaps the other points, the bowl,
    // lie within half the zodiac, whether the handle stands inside the occupied half or, as in
    // the classic bucket, across from the bowl, where the occupied arc runs past 180°.
    const double drempel = o.GebruikStrengHengsel ? 120.0 : 90.0;
    {
        const int a = std::min(g1.Index, g2.Index);
        const int b = std::max(g1.Index, g2.Index);
        const int k = b - a;
        if (g2.Grootte >= drempel && (k == 1 || n - k == 1)) {
            uit.Type = JonesType::Emmer;
            uit.Focuspunt = k == 1 ? punt(a + 1) : punt(b + 1);
            return uit;
        }
        if (g2.Grootte >= drempel && (k == 2 || n - k == 2)) {
            const int j = k == 2 ? a + 1 : b + 1;
            if (Afstand(L(j), L(j + 1)) <= 20.0) {
                uit.Type = JonesType::Sling;
                uit.Focuspunt = punt(j);
                return uit;
            }
        }
    }
    if (bezet <= 180.01) {
        uit.Type = JonesType::Kom;
        return uit;
    }
    if (grootste > 120.01 && grootste < 179.99) {
        uit.Type = JonesType::Komeet;
        // The first point after the largest gap in zodiacal order.
        int beste = 0;
        double besteAfstand = 361.0;
        for (int i = 0; i < n; ++i) {
            const double d = std::fmod(L(i) - g1.Tot + 360.0, 360.0);
            if (d < besteAfstand) {
                besteAfstand = d;
                beste = i;
            }
        }
        uit.Focuspunt = punt(beste);
        return uit;
    }

    // Splay: at least three groups of three or more points between gaps of 61° or more.
    std::vector<int> splayIndices;
    for (const auto& g : gaten)
        if (g.Grootte >= 61.0) splayIndices.push_back(g.Index);
    const int m = static_cast<int>(splayIndices.size());
    if (m >= 3) {
        int groepen = 0;
        for (int t = 0; t < m; ++t) {
            const int van = splayIndices[static_cast<std::size_t>(t)];
            const int tot = splayIndices[static_cast<std::size_t>((t + 1) % m)];
            const int aantal = ((tot - (van + 1) + n) % n) + 1;
            if (aantal >= 3) ++groepen;
        }
        if (groepen >= 3) {
            uit.Type = JonesType::Splay;
            return uit;
        }
    }

    // Seesaw: two gaps of 60° or more with at least two points on each side.
    if (n >= 4) {
        std::vector<Gat> groot;
        for (const auto& g : opGrootte)
            if (g.Grootte >= 60.0) groot.push_back(g);
        if (groot.size() >= 2) {
            const int a = std::min(groot[0].Index, groot[1].Index);
            const int b = std::max(groot[0].Index, groot[1].Index);
            const int k = b - a;
            if (k >= 2 && n - k >= 2) {
                uit.Type = JonesType::Leer;
                return uit;
            }
        }
    }

    // Splash: eight signs or more, no gap above 60°, and no four points within 10°.
    std::set<int> tekens;
    for (int i = 0; i < n; ++i) tekens.insert(static_cast<int>(L(i) / 30.0));
    bool cluster = false;
    for (int i = 0; i < n && !cluster; ++i) {
        const double eind = i + 3 < n ? L(i + 3) : L(i + 3) + 360.0;
        cluster = eind - L(i) <= 10.0;
    }
    if (tekens.size() >= 8 && grootste <= 60.01 && !cluster) {
        uit.Type = JonesType::Strooier;
        return uit;
    }
    uit.Type = JonesType::Fanvorm;
    return uit;
}

} // namespace vdv
