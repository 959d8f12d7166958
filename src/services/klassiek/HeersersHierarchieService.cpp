/*
 * Builds two forests for the hierarchy diagram, one of points under their sign rulers and one of
 * houses under the house of their ruler, and adds the pattern the analyzer finds.
 * BerekenHierarchie first settles day or night and then hands the shown positions to TekenBomen
 * and HuisBomen. Both take the same path: a map from member to ruler, end groups from
 * VindEindgroepen, group numbers from GroepNummers, and a recursion that hangs the other members
 * below those groups. The groups must be known before a tree is built, because the recursion
 * relies on them to stop at loops.
 */
#include "services/klassiek/HeersersHierarchieService.h"

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/values/ZodiacHelper.h"
#include "services/klassiek/DagNachtBepaling.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace vdv {

namespace {

bool IsPlaneet(AstroPoint p) noexcept
{
    return AlsGetal(p) >= 0 && AlsGetal(p) <= 9;
}

// The highest number that may rule is 6 (Saturn) in the traditional scheme and 9 (Pluto) in the
// modern one; points outside that range can hang under a ruler but not act as one.
bool IsToegestaneHeerser(AstroPoint p, bool modern) noexcept
{
    return AlsGetal(p) >= 0 && AlsGetal(p) <= (modern ? 9 : 6);
}

std::optional<AstroPoint> HeerserVan(double lengte, bool modern)
{
    const auto teken = ZodiacHelper::TekenVan(lengte);
    if (!teken) return std::nullopt;
    return modern ? EssentieleDigniteiten::ModerneHeerser(*teken) : EssentieleDigniteiten::TraditioneleHeerser(*teken);
}

bool OpPunt(AstroPoint a, AstroPoint b)
{
    return AlsGetal(a) < AlsGetal(b);
}

// The group number (from 1) of every member.
template <class T> std::map<T, int> GroepNummers(const std::vector<std::vector<T>>& groepen)
{
    std::map<T, int> nummers;
    for (std::size_t g = 0; g < groepen.size(); ++g)
        for (const T& k : groepen[g]) nummers[k] = static_cast<int>(g) + 1;
    return nummers;
}

// Sun in Aries, Mars in Leo and Moon in Aries, for example: the Sun leads to Mars and Mars back to
// the Sun, so both become roots at depth 0 with the same loop group, and the Moon hangs under Mars
// at depth 1.
std::vector<std::shared_ptr<TekenheerserKnoop>> TekenBomen(std::span<const PuntPositie> posities, bool modern,
                                                           bool buitenAlsHeersers, std::optional<bool> isDag)
{
    // With traditional rulers, Uranus, Neptune and Pluto stay only when the caller asks for them,
    // and then as points under a ruler. Points that are not planets are kept in either scheme.
    std::vector<PuntPositie> behouden;
    for (const auto& p : posities) {
        if (modern || buitenAlsHeersers || !IsPlaneet(p.Punt) || IsToegestaneHeerser(p.Punt, modern))
            behouden.push_back(p);
    }
    if (behouden.empty()) return {};

    std::set<AstroPoint> aanwezig;
    std::vector<AstroPoint> kandidaten;
    for (const auto& p : behouden) {
        // The insert comes first in the condition, so `aanwezig` receives every kept point, while
        // a point listed twice becomes a candidate once.
        if (aanwezig.insert(p.Punt).second && IsToegestaneHeerser(p.Punt, modern)) kandidaten.push_back(p.Punt);
    }

    std::map<AstroPoint, AstroPoint> naarHeerser;
    for (const auto& p : behouden) {
        const auto heerser = HeerserVan(p.Longitude, modern);
        // A planet in its own sign gets no entry, and neither does one whose ruler is not shown.
        // Without a successor, such a candidate becomes an end group of its own.
        if (!heerser || *heerser == p.Punt || !aanwezig.contains(*heerser)) continue;
        naarHeerser[p.Punt] = *heerser;
    }

    const std::function<std::optional<AstroPoint>(const AstroPoint&)> opvolger =
        [&](const AstroPoint& k) -> std::optional<AstroPoint> {
        const auto it = naarHeerser.find(k);
        if (it == naarHeerser.end() || !IsToegestaneHeerser(it->second, modern)) return std::nullopt;
        return it->second;
    };
    const auto groepen = HeersersHierarchieService::VindEindgroepen(kandidaten, opvolger);
    const auto groepNummer = GroepNummers(groepen);

    std::set<AstroPoint> peregrien;
    // The score depends on day or night, so an unknown sect skips the test altogether instead of
    // assuming one of the two.
    if (isDag) {
        for (const auto& p : behouden) {
            if (!IsToegestaneHeerser(p.Punt, modern) || !std::isfinite(p.Longitude)) continue;
            if (EssentieleDigniteiten::BerekenScore(p.Punt, *isDag, false, false, false, false, p.Longitude)
                    .IsPeregrine)
                peregrien.insert(p.Punt);
        }
    }

    auto lengteVan = [&](AstroPoint punt) {
        for (const auto& p : behouden)
            if (p.Punt == punt) return p.Longitude;
        return 0.0;
    };

    std::function<std::shared_ptr<TekenheerserKnoop>(AstroPoint, int)> bouw = [&](AstroPoint punt, int diepte) {
        auto knoop = std::make_shared<TekenheerserKnoop>();
        knoop->Punt = punt;
        knoop->Longitude = lengteVan(punt);
        knoop->Diepte = diepte;
        const auto g = groepNummer.find(punt);
        knoop->LusGroep = g != groepNummer.end() ? g->second : 0;
        knoop->IsEindpunt = g != groepNummer.end();
        knoop->IsPeregrien = peregrien.contains(punt);
        std::vector<AstroPoint> kinderen;
        // Members of an end group are not taken as children. In a loop of Sun and Mars each would
        // otherwise be the child of the other and the recursion would not end.
        for (const auto& [van, naar] : naarHeerser)
            if (naar == punt && !groepNummer.contains(van)) kinderen.push_back(van);
        std::sort(kinderen.begin(), kinderen.end(), OpPunt);
        for (AstroPoint k : kinderen) knoop->Kinderen.push_back(bouw(k, diepte + 1));
        return knoop;
    };

    std::vector<AstroPoint> wortels;
    for (const auto& [punt, nummer] : groepNummer)
        if (aanwezig.contains(punt)) wortels.push_back(punt);
    std::sort(wortels.begin(), wortels.end(), OpPunt);

    std::vector<std::shared_ptr<TekenheerserKnoop>> bomen;
    for (AstroPoint w : wortels) bomen.push_back(bouw(w, 0));

    std::vector<AstroPoint> losse;
    // Points that cannot rule are no candidates and so cannot be roots. One whose ruler is not
    // shown, say an Ascendant in Cancer without the Moon, would drop out of the diagram; it is
    // added here as a loose leaf after the trees.
    for (AstroPoint p : aanwezig)
        if (!IsToegestaneHeerser(p, modern) && !naarHeerser.contains(p)) losse.push_back(p);
    std::sort(losse.begin(), losse.end(), OpPunt);
    for (AstroPoint p : losse) {
        auto blad = std::make_shared<TekenheerserKnoop>();
        blad->Punt = p;
        blad->Longitude = lengteVan(p);
        bomen.push_back(blad);
    }
    return bomen;
}

// With edges 1→4, 4→7, 7→4 and 10→1, the walk from house 1 closes on house 4, so 4 and 7 form one
// loop. Both become roots; house 1 hangs under 4, and house 10 under 1.
std::vector<std::shared_ptr<HuisKnoop>> HuisBomen(std::span<const PuntPositie> posities,
                                                  std::span<const HuisCusp> cusps, bool modern)
{
    if (cusps.empty()) return {};
    std::vector<HuisCusp> opHuis(cusps.begin(), cusps.end());
    std::stable_sort(opHuis.begin(), opHuis.end(),
                     [](const HuisCusp& a, const HuisCusp& b) { return a.Huis < b.Huis; });

    std::vector<std::pair<int, int>> naarHuis; // house -> house of its ruler
    for (const auto& c : opHuis) {
        const auto heerser = HeerserVan(c.Longitude, modern);
        if (!heerser) continue;
        const auto positie = PuntPositieExtensions::FindByPunt(posities, *heerser);
        if (!positie) continue;
        const int huis = HuisHeerschappij::BepaalHuis(cusps, nullptr, positie->Longitude);
        // A ruler standing in the house it rules adds no edge. That house appears in the result
        // only when the ruler of another house stands in it.
        if (huis != c.Huis) naarHuis.emplace_back(c.Huis, huis);
    }
    if (naarHuis.empty()) return {};

    std::vector<int> knopen;
    auto voegToe = [&](int h) {
        if (std::find(knopen.begin(), knopen.end(), h) == knopen.end()) knopen.push_back(h);
    };
    for (const auto& [van, naar] : naarHuis) voegToe(van);
    // Targets are added as well, so a house without an edge of its own is still a node; having no
    // successor, it becomes an end group.
    for (const auto& [van, naar] : naarHuis) voegToe(naar);

    const std::function<std::optional<int>(const int&)> opvolger = [&](const int& h) -> std::optional<int> {
        for (const auto& [van, naar] : naarHuis)
            if (van == h) return naar;
        return std::nullopt;
    };
    const auto groepen = HeersersHierarchieService::VindEindgroepen(knopen, opvolger);
    const auto groepNummer = GroepNummers(groepen);

    std::function<std::shared_ptr<HuisKnoop>(int, bool)> bouw = [&](int huis, bool wortel) {
        auto knoop = std::make_shared<HuisKnoop>();
        knoop->Huis = huis;
        const auto g = groepNummer.find(huis);
        knoop->LusGroep = g != groepNummer.end() ? g->second : 0;
        knoop->IsEindpunt = wortel;
        std::vector<int> kinderen;
        for (const auto& [van, naar] : naarHuis)
            if (naar == huis && !groepNummer.contains(van)) kinderen.push_back(van);
        std::sort(kinderen.begin(), kinderen.end());
        // Two cusps with the same house number can give the same edge twice; the sorted list is
        // made unique so that the branch is drawn once.
        kinderen.erase(std::unique(kinderen.begin(), kinderen.end()), kinderen.end());
        for (int k : kinderen) knoop->Kinderen.push_back(bouw(k, false));
        return knoop;
    };

    std::vector<std::shared_ptr<HuisKnoop>> bomen;
    for (const auto& [huis, nummer] : groepNummer) bomen.push_back(bouw(huis, true)); // std::map: ascending
    return bomen;
}

} // namespace

HeerserHierarchieData HeersersHierarchieService::BerekenHierarchie(
    std::span<const PuntPositie> posities, std::span<const HuisCusp> cusps, IPlaneetPatroonAnalyzer& analyzer,
    bool moderneHeersers, bool buitenplanetenAlsHeersers, const std::optional<KaartHorizon>& horizon,
    ISternwaldLogger* logger, std::optional<std::span<const PuntPositie>> allePosities)
{
    ISternwaldLogger& log = logger ? *logger : NullSternwaldLogger::Instance();
    const auto sectBron = allePosities.value_or(posities);
    const auto zon = PuntPositieExtensions::FindByPunt(sectBron, AstroPoint::Zon);
    const auto asc = PuntPositieExtensions::FindByPunt(sectBron, AstroPoint::Ascendant);
    // Stays empty unless both the Sun and the Ascendant are found, which TekenBomen reads as sect
    // unknown. The trees are built all the same.
    std::optional<bool> isDag;
    if (zon && asc) {
        isDag = DagNachtBepaling::IsDagkaart(sectBron, horizon);
    } else {
        if (!asc) {
            log.Waarschuwing("[Heersers] Ware Ascendant ontbreekt in de posities — sect/peregrine-status wordt "
                             "overgeslagen in de hiërarchie-boom");
        }
        if (!zon) {
            log.Waarschuwing("[Heersers] Zon ontbreekt in de posities — sect/peregrine-status wordt overgeslagen in "
                             "de hiërarchie-boom");
        }
    }
    return HeerserHierarchieData{TekenBomen(posities, moderneHeersers, buitenplanetenAlsHeersers, isDag),
                                 HuisBomen(posities, cusps, moderneHeersers), analyzer.Analyseer(posities)};
}

} // namespace vdv
