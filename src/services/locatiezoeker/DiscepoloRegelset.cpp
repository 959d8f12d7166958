/*
 * Builds the list of scored rules for one return chart by running a fixed sequence of checks over
 * one Beoordeling object, which holds the chart and collects the rules. The early checks look at
 * houses, and the theme adds its own rules after them. The later checks read what is already in
 * the list: R14 needs R13, R16 sums the negative scores so far, and R33 sets earlier bonuses to
 * zero. The order of the steps is therefore part of the result, and a new rule's position decides
 * whether those three see it. A point missing from the positions skips the rules that ask for it
 * by name.
 */
#include "services/locatiezoeker/DiscepoloRegelset.h"

#include "core/base/Enum.h"
#include "core/calculation/DiscepoloRegels.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "services/klassiek/AccidenteleWaardigheidService.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace vdv {

namespace {

// Reach in degrees around a cusp, on both sides, within which a point counts as being in that
// cusp's house. The comparison is strict, so exactly 2.5° falls outside.
constexpr double kOverloop = 2.5;
constexpr double kR33Zone = 5.0;
// Sextile (60°) and trine (120°) are absent on purpose of the test: only these separations count
// as hard, with the conjunction among them.
constexpr std::array<double, 5> kHardeHoeken = {0.0, 45.0, 90.0, 135.0, 180.0};
// The order matters for R14, which stops at the first planet that hits, and it fixes the order in
// which the R32-Outer rules are listed.
constexpr std::array<AstroPoint, 4> kBuitenPlaneten = {AstroPoint::Saturnus, AstroPoint::Uranus, AstroPoint::Neptunus,
                                                       AstroPoint::Pluto};

std::string Naam(AstroPoint p)
{
    return NaamOfGetal(p);
}

std::string F1(double d)
{
    return FormatteerGetal(d, "F1", Cultuur::Huidig());
}

bool IsGevaarHuis(int h)
{
    return h == 1 || h == 6 || h == 12;
}

// Signed shortest way from a to b, from -180 up to but not including 180. Adding 540 keeps the
// argument of fmod positive for longitudes within one circle, since fmod keeps the sign of its
// argument. From 359 to 1: 1 - 359 + 540 = 182, minus 180 gives 2; from 1 to 359 it gives -2.
double HoekVerschil(double a, double b)
{
    return std::fmod(b - a + 540.0, 360.0) - 180.0;
}

double HoekAfstand(double a, double b)
{
    return AccidenteleWaardigheidService::HoekAfstand(a, b);
}

// The orb is exclusive. With a separation of 93° and an orb of 5, the distance to 90 is 3, so it
// hits; a separation of 60° is 15° from the nearest hard angle and misses.
bool IsHardAspect(double a, double b, double orb)
{
    const double d = HoekAfstand(a, b);
    return std::any_of(kHardeHoeken.begin(), kHardeHoeken.end(), [&](double h) { return std::fabs(d - h) < orb; });
}

// Working state of one evaluation: the chart is only viewed through spans, so the caller's cusps
// and positions must outlive the object, while the rules found are owned here until Neem moves
// them out.
class Beoordeling {
public:
    Beoordeling(std::span<const HuisCusp> cusps, std::span<const PuntPositie> posities, SolaarThema thema)
        : cusps_(cusps), posities_(posities), thema_(thema)
    {
    }

    // Gives the first position listed for the point. An empty result means the point was not
    // supplied, and callers then leave out the rule rather than judge a longitude of 0.
    std::optional<double> Probeer(AstroPoint punt) const
    {
        for (const PuntPositie& p : posities_)
            if (p.Punt == punt) return p.Longitude;
        return std::nullopt;
    }

    int Huis(double lengte) const { return HuisHeerschappij::BepaalHuis(cusps_, nullptr, lengte); }

    double CuspVan(int n) const
    {
        for (const HuisCusp& c : cusps_)
            if (c.Huis == n) return c.Longitude;
        return 0.0;
    }

    // Tries the cusps in the order given and the first one within reach wins, before the real
    // house is looked at. With cusp 6 at 150°, a point at 148° differs by 2° and counts as house 6
    // although it still stands in house 5.
    int HuisBijCusp(double lengte, std::initializer_list<int> cusps) const
    {
        for (int n : cusps)
            if (std::fabs(HoekVerschil(lengte, CuspVan(n))) < kOverloop) return n;
        return Huis(lengte);
    }

    // Only these five planets spill over, and only at the cusps of the danger houses 1, 6 and 12.
    // At other cusps, and for other points, the house is the one that contains the longitude.
    int HuisMetCuspOverloop(AstroPoint punt, double lengte) const
    {
        switch (punt) {
        case AstroPoint::Mars:
        case AstroPoint::Saturnus:
        case AstroPoint::Uranus:
        case AstroPoint::Neptunus:
        case AstroPoint::Pluto:
            return HuisBijCusp(lengte, {1, 6, 12});
        default:
            return Huis(lengte);
        }
    }

    // Adds cusp 10 to the danger cusps, so an Ascendant just before that cusp also earns R13.
    // Danger cusps 1 and 6 come earlier in the list and win when more than one is within reach.
    int HuisVanNataleAscendant(double lengte) const { return HuisBijCusp(lengte, {1, 6, 10, 12}); }

    // Counts every position the caller passed, by its real house without spill-over, so the choice
    // of points handed in decides when a stellium is reached.
    int AantalInHuis(int h) const
    {
        int n = 0;
        for (const PuntPositie& p : posities_)
            if (Huis(p.Longitude) == h) ++n;
        return n;
    }

    void Voeg(std::string id, int score, std::string tekst, DiscepoloRegelTekst t)
    {
        regels_.push_back(DiscepoloRegel{std::move(id), std::move(tekst), score, t});
    }

    bool Heeft(std::string_view id) const
    {
        return std::any_of(regels_.begin(), regels_.end(), [&](const DiscepoloRegel& r) { return r.Id == id; });
    }

    // Bonuses are left out rather than netted: scores of 8, -15 and -6 give -21. Zero-score rules
    // have no effect.
    int NegatieveSom() const
    {
        int s = 0;
        for (const DiscepoloRegel& r : regels_)
            if (r.Score < 0) s += r.Score;
        return s;
    }

    // A SEEK rule: the planet in one of the houses the theme protects.
    void ThemaZoekregel(AstroPoint punt, const char* id, std::initializer_list<std::pair<int, int>> paren)
    {
        const auto lengte = Probeer(punt);
        if (!lengte) return;
        const int h = Huis(*lengte);
        // Each pair is a house and its points. At most one pair applies, because the planet has a
        // single house; here that is the real house, without spill-over.
        for (const auto& [huis, punten] : paren) {
            if (huis != h) continue;
            Voeg(id, punten,
                 "SR " + Naam(punt) + " in beschermd huis " + std::to_string(h) + " (" + NaamOfGetal(thema_) +
                     "-thema)",
                 {.Soort = DiscepoloRegelSoort::BeschermdHuis, .Huis = h, .Punt = punt, .Thema = thema_});
            return;
        }
    }

    // An AVOID rule: the planet, with its cusp spill-over, in a house of the theme.
    void ThemaVermijdregel(AstroPoint punt, const char* id, int punten, std::initializer_list<int> huizen)
    {
        const auto lengte = Probeer(punt);
        if (!lengte) return;
        // The spill-over is applied before the theme's houses are compared, so it can also move a
        // planet out of one. Mars 2° before cusp 6 counts as house 6 and no longer matches a theme
        // that avoids 5.
        const int h = HuisMetCuspOverloop(punt, *lengte);
        if (std::find(huizen.begin(), huizen.end(), h) == huizen.end()) return;
        Voeg(id, punten, "SR " + Naam(punt) + " in " + NaamOfGetal(thema_) + "-huis " + std::to_string(h),
             {.Soort = DiscepoloRegelSoort::ThemaHuis, .Huis = h, .Punt = punt, .Thema = thema_});
    }

    // R33: every bonus of the benefic so far counts for nothing.
    void OnderdrukPositieven(AstroPoint benefiek)
    {
        // The two rule ids that can hold a bonus for this benefic: its general rule and its theme
        // rule. They must stay spelled as in the Voeg and ThemaZoekregel calls, since the match is
        // on text.
        std::array<const char*, 2> ids{};
        switch (benefiek) {
        case AstroPoint::Zon:
            ids = {"R-SunPos", "RT-SunSeek"};
            break;
        case AstroPoint::Venus:
            ids = {"R-VenusPos", "RT-VenSeek"};
            break;
        case AstroPoint::Jupiter:
            ids = {"R-JupPos", "RT-JupSeek"};
            break;
        // Leaving here keeps the null ids from reaching the string comparison below.
        default:
            return;
        }
        for (DiscepoloRegel& r : regels_) {
            // The rule stays in the list with score 0 and a note, so the reader still sees why the
            // bonus is gone. Penalties of the same planet, such as R4c for the Sun, have other ids
            // and keep their score.
            if (r.Score <= 0 || (r.Id != ids[0] && r.Id != ids[1])) continue;
            r.Score = 0;
            r.Omschrijving += " (gesuppressed door R33)";
            r.Tekst.OnderdruktDoorR33 = true;
        }
    }

    // Empties the collected rules into the result, so it has to be the last call on the object.
    std::vector<DiscepoloRegel> Neem() { return std::move(regels_); }

    SolaarThema Thema() const { return thema_; }
    std::span<const PuntPositie> Posities() const { return posities_; }

private:
    std::span<const HuisCusp> cusps_;
    std::span<const PuntPositie> posities_;
    SolaarThema thema_;
    std::vector<DiscepoloRegel> regels_;
};

// Adds the rules of the chosen theme only. Rows share an id where they express the same kind of
// rule, and OnderdrukPositieven finds the Seek ids again later. The Geld theme has no case here,
// as its one rule, R9, is added by Evalueer.
void ThemaRegels(Beoordeling& b)
{
    using P = AstroPoint;
    switch (b.Thema()) {
    case SolaarThema::Familie:
        b.ThemaZoekregel(P::Jupiter, "RT-JupSeek", {{5, 3}});
        b.ThemaZoekregel(P::Venus, "RT-VenSeek", {{5, 3}});
        b.ThemaZoekregel(P::Zon, "RT-SunSeek", {{5, 2}});
        b.ThemaVermijdregel(P::Mars, "RT-Fam-Avoid", -4, {5});
        b.ThemaVermijdregel(P::Saturnus, "RT-Fam-Avoid", -3, {5});
        b.ThemaVermijdregel(P::Neptunus, "RT-Fam-Avoid", -3, {5});
        break;
    case SolaarThema::Gezondheid:
        b.ThemaZoekregel(P::Venus, "RT-VenSeek", {{6, 6}, {1, 4}});
        b.ThemaZoekregel(P::Jupiter, "RT-JupSeek", {{6, 4}});
        break;
    case SolaarThema::Carriere:
        b.ThemaZoekregel(P::Jupiter, "RT-JupSeek", {{10, 5}});
        b.ThemaZoekregel(P::Venus, "RT-VenSeek", {{10, 5}});
        b.ThemaZoekregel(P::Zon, "RT-SunSeek", {{10, 3}});
        b.ThemaVermijdregel(P::Mars, "RT-Car-Avoid", -8, {10});
        b.ThemaVermijdregel(P::Saturnus, "RT-Car-Avoid", -5, {10});
        break;
    case SolaarThema::Liefde:
        b.ThemaZoekregel(P::Venus, "RT-VenSeek", {{5, 5}, {7, 5}});
        b.ThemaZoekregel(P::Jupiter, "RT-JupSeek", {{5, 5}, {7, 5}});
        b.ThemaVermijdregel(P::Mars, "RT-Lief-Avoid", -8, {5, 7});
        b.ThemaVermijdregel(P::Saturnus, "RT-Lief-Avoid", -5, {5, 7});
        b.ThemaVermijdregel(P::Neptunus, "RT-Lief-Avoid", -5, {5, 7});
        break;
    default:
        break;
    }
}

// One natal point that outer planets can strike: its longitude, its identity for the structured
// text and its name for the description.
struct Ontvanger {
    double Lengte;
    AstroPoint Punt;
    const char* Naam;
};

} // namespace

std::vector<DiscepoloRegel> DiscepoloRegelset::Evalueer(std::span<const HuisCusp> cusps,
                                                        std::span<const PuntPositie> posities, SolaarThema thema,
                                                        int soort, double srAscendant, double srMc,
                                                        double nataalAscendant, double nataalZon, double nataalMc,
                                                        double nataalMaan)
{
    using P = AstroPoint;
    using S = DiscepoloRegelSoort;
    Beoordeling b(cusps, posities, thema);
    const auto zon = b.Probeer(P::Zon);
    const auto mars = b.Probeer(P::Mars);
    const auto jupiter = b.Probeer(P::Jupiter);
    const auto venus = b.Probeer(P::Venus);
    const auto saturnus = b.Probeer(P::Saturnus);

    // 1. The natal Ascendant in a danger house.
    const int ascHuis = b.HuisVanNataleAscendant(nataalAscendant);
    if (IsGevaarHuis(ascHuis))
        b.Voeg("R4a", -15, "Natale Asc in SR huis " + std::to_string(ascHuis),
               {.Soort = S::NataleAscInSrHuis, .Huis = ascHuis});

    // 2. A stellium in a danger house: groups in the order their house first occurs.
    {
        std::vector<std::pair<int, int>> groepen; // house, members
        for (const PuntPositie& p : posities) {
            const int h = b.Huis(p.Longitude);
            auto it = std::find_if(groepen.begin(), groepen.end(), [h](const auto& g) { return g.first == h; });
            if (it == groepen.end())
                groepen.emplace_back(h, 1);
            else
                ++it->second;
        }
        for (const auto& [h, n] : groepen) {
            // Three members are enough. Only the first qualifying group scores, so stelliums in
            // both 1 and 6 cost 10 points together, not 20.
            if (n < 3 || !IsGevaarHuis(h)) continue;
            b.Voeg("R4b", -10, "Stellium (" + std::to_string(n) + " planeten) in SR huis " + std::to_string(h),
                   {.Soort = S::StelliumInSrHuis, .Huis = h, .Aantal = n});
            break;
        }
    }

    // 3. The Sun in a danger house, without spill-over.
    if (zon) {
        // The real house is used, so a Sun 1° before cusp 12 is still in house 11 and gets no
        // penalty, where Mars at the same spot would.
        const int h = b.Huis(*zon);
        if (IsGevaarHuis(h))
            b.Voeg("R4c", -8, "SR Zon in SR huis " + std::to_string(h),
                   {.Soort = S::SrPlaneetInSrHuis, .Huis = h, .Punt = P::Zon});
    }

    // 4. Mars in a danger house.
    if (mars) {
        const int h = b.HuisMetCuspOverloop(P::Mars, *mars);
        if (IsGevaarHuis(h))
            b.Voeg("R5", -13, "SR Mars in SR huis " + std::to_string(h),
                   {.Soort = S::SrPlaneetInSrHuis, .Huis = h, .Punt = P::Mars});
    }

    // 5. The outer planets in a danger house, one rule each.
    for (P o : kBuitenPlaneten) {
        const auto l = b.Probeer(o);
        if (!l) continue;
        const int h = b.HuisMetCuspOverloop(o, *l);
        if (IsGevaarHuis(h))
            b.Voeg("R32-Outer", -6, "SR " + Naam(o) + " in SR huis " + std::to_string(h),
                   {.Soort = S::SrPlaneetInSrHuis, .Huis = h, .Punt = o});
    }

    // 6, 7. Jupiter in house 2, 7 or 8; under the money theme in 2 or 8.
    if (jupiter) {
        const int h = b.Huis(*jupiter);
        if (h == 2 || h == 7 || h == 8)
            b.Voeg("R8", -3, "SR Jupiter in SR huis 2/7/8 (bistabiel)", {.Soort = S::JupiterBistabiel});
        // Comes on top of R8: under Geld, Jupiter in house 2 or 8 costs 3 + 5 = 8 points, while
        // house 7 costs only the 3.
        if (thema == SolaarThema::Geld && (h == 2 || h == 8))
            b.Voeg("R9", -5, "SR Jupiter in SR huis " + std::to_string(h) + " (Geld-thema)",
                   {.Soort = S::JupiterGeldThema, .Huis = h});
    }

    // 8. Planets in house 11: information only.
    if (const int n = b.AantalInHuis(11); n > 0)
        b.Voeg("R10", 0,
               std::to_string(n) + " planeet(en) in SR huis 11 (h11=rouw; Discepolo: geen vermijdingscriterium)",
               {.Soort = S::PlanetenInHuis11, .Aantal = n});

    // 9. The natal Ascendant in house 10.
    if (ascHuis == 10) b.Voeg("R13", 8, "Natale Asc in SR huis 10", {.Soort = S::NataleAscInSrHuis, .Huis = 10});

    // 10. A stellium in house 8.
    if (const int n = b.AantalInHuis(8); n >= 3)
        b.Voeg("R26", -8, "Stellium (" + std::to_string(n) + " planeten) in SR huis 8",
               {.Soort = S::StelliumInSrHuis, .Huis = 8, .Aantal = n});

    // 11. A stellium split over houses 12 and 1.
    {
        const int k12 = b.AantalInHuis(12);
        const int k1 = b.AantalInHuis(1);
        // Each house must hold one or two, which leaves 1+2, 2+1 and 2+2. Three in one of them is
        // already a full stellium for R4b, so the upper limits keep the same group from being
        // charged twice.
        if (k12 + k1 >= 3 && k12 >= 1 && k1 >= 1 && k12 <= 2 && k1 <= 2)
            b.Voeg("R31", -10,
                   "Split-stellium 12/1 (" + std::to_string(k12) + " in h.12, " + std::to_string(k1) +
                       " in h.1 — telt als stellium in 12)",
                   {.Soort = S::SplitStellium, .Aantal = k12, .Aantal2 = k1});
    }

    // 12. Mars and Saturn together, outside houses 3 and 9.
    if (mars && saturnus) {
        const int h = b.HuisMetCuspOverloop(P::Mars, *mars);
        // Both houses include the spill-over, so Mars just before cusp 6 and Saturn inside house 6
        // count as together.
        if (h == b.HuisMetCuspOverloop(P::Saturnus, *saturnus) && h != 3 && h != 9)
            b.Voeg("R34", -10, "SR Mars + Saturn samen in SR huis " + std::to_string(h),
                   {.Soort = S::MarsSaturnusSamen, .Huis = h});
    }

    // 13. The theme's rules.
    ThemaRegels(b);

    // The order Ascendant, Sun, MC, Moon decides which receiver R14 names when one planet strikes
    // several.
    const std::array<Ontvanger, 4> ontvangers = {
        Ontvanger{nataalAscendant, P::Ascendant, "natale Asc"}, Ontvanger{nataalZon, P::Zon, "natale Zon"},
        Ontvanger{nataalMc, P::Midhemel, "natale MC"}, Ontvanger{nataalMaan, P::Maan, "natale Maan"}};

    // 14. An R13 place of a solar return weakened by an outer planet's hard aspect.
    if (soort == 0 && b.Heeft("R13")) {
        // Limits R14 to one entry, however many planets and receivers are involved; the flag
        // carries the inner break to the outer loop.
        bool gevonden = false;
        for (P o : kBuitenPlaneten) {
            const auto l = b.Probeer(o);
            if (!l) continue;
            for (const Ontvanger& r : ontvangers) {
                if (!IsHardAspect(*l, r.Lengte, DiscepoloRegels::OrbVoor(o))) continue;
                b.Voeg("R14", -12,
                       "R13-locatie + " + Naam(o) + " hard aspect met " + r.Naam + " → gunstig effect verminderd",
                       {.Soort = S::R13HardAspect, .Punt = o, .Punt2 = r.Punt});
                gevonden = true;
                break;
            }
            if (gevonden) break;
        }
    }

    // 15. A bad return with an outer planet's hard aspect to a natal receiver: doubled.
    {
        bool buitenRaak = false;
        for (P o : kBuitenPlaneten) {
            const auto l = b.Probeer(o);
            if (!l) continue;
            for (const Ontvanger& r : ontvangers)
                buitenRaak = buitenRaak || IsHardAspect(*l, r.Lengte, DiscepoloRegels::OrbVoor(o));
        }
        // Taken before R16 is added, so the rule doubles the earlier penalties and not itself. R14
        // is included: R13 with 8, R14 with -12 and no other rules give a sum of -12, R16 adds
        // -12, and the place ends at -16.
        const int som = b.NegatieveSom();
        // A sum of exactly -10 is not doubled; -11 is the first that is.
        if (buitenRaak && som < -10)
            b.Voeg("R16", som, "Slechte SR + outer hard aspect met natale Sun/Asc/MC/Maan — negatief effect verdubbeld",
                   {.Soort = S::SlechteSrVerdubbeld});
    }

    // 16. Jupiter on the return MC, else in a favourable house.
    if (jupiter) {
        const double d = HoekAfstand(*jupiter, srMc);
        // Conjunction and house exclude each other: a Jupiter within orb of the MC but standing in
        // house 9 gets 12, not 12 + 3.
        if (d < DiscepoloRegels::OrbVoor(P::Jupiter)) {
            b.Voeg("R-JupPos", 12, "Jupiter strikt conjunct SR MC (" + F1(d) + "°) — beste combinatie",
                   {.Soort = S::JupiterConjunctMc, .Graden = d});
        } else {
            const int h = b.Huis(*jupiter);
            int punten = 0;
            if (h == 1 || h == 3 || h == 4 || h == 5 || h == 6 || h == 9)
                punten = 3;
            else if (h == 10)
                punten = 2;
            else if (h == 11)
                punten = 5;
            else if (h == 12)
                punten = 6;
            // Houses 2, 7 and 8 leave the points at 0 and add no rule here; R8 has already judged
            // them.
            if (punten > 0)
                b.Voeg("R-JupPos", punten, "Jupiter in SR huis " + std::to_string(h) + " (gunstig)",
                       {.Soort = S::JupiterGunstigHuis, .Huis = h});
        }
    }

    // 17, 18. Venus or the Sun on the return MC.
    if (venus) {
        const double d = HoekAfstand(*venus, srMc);
        if (d < 5.0)
            b.Voeg("R-VenusPos", 6, "Venus conjunct SR MC (" + F1(d) + "°) — secundair gunstig",
                   {.Soort = S::BenefiekConjunctMc, .Punt = P::Venus, .Graden = d});
    }
    if (zon) {
        const double d = HoekAfstand(*zon, srMc);
        if (d < 5.0)
            b.Voeg("R-SunPos", 6, "Zon conjunct SR MC (" + F1(d) + "°) — secundair gunstig",
                   {.Soort = S::BenefiekConjunctMc, .Punt = P::Zon, .Graden = d});
    }

    // 19. Saturn prevails over a benefic beside it.
    if (saturnus) {
        struct Hoek {
            double Lengte;
            AstroPoint Punt;
            const char* Naam;
        };
        // The IC and Descendant are derived as the opposite points, with fmod bringing the sum
        // back into the circle: an MC of 200° gives 380°, so an IC of 20°.
        const std::array<Hoek, 4> hoeken = {
            Hoek{srMc, P::Midhemel, "MC"}, Hoek{std::fmod(srMc + 180.0, 360.0), P::ImumCoeli, "IC"},
            Hoek{srAscendant, P::Ascendant, "Asc"}, Hoek{std::fmod(srAscendant + 180.0, 360.0), P::Descendant, "Dsc"}};
        const std::array<std::pair<AstroPoint, const char*>, 3> benefieken = {
            std::pair{P::Jupiter, "Jupiter"}, std::pair{P::Venus, "Venus"}, std::pair{P::Zon, "Zon"}};
        const int saturnusHuis = b.Huis(*saturnus);
        // Has to run after the theme rules and the MC rules, because it can only cancel bonuses
        // already in the list. Each benefic is judged on its own and gets at most one R33.
        for (const auto& [benefiek, naam] : benefieken) {
            const auto l = b.Probeer(benefiek);
            if (!l) continue;
            bool zone = false;
            for (const Hoek& hoek : hoeken) {
                const double dS = HoekAfstand(*saturnus, hoek.Lengte);
                const double dB = HoekAfstand(*l, hoek.Lengte);
                // Both must be near the same angle, not near each other. With the MC at 350°,
                // Saturn at 348° and Venus at 353° are 2° and 3° away, so the 6 points of
                // R-VenusPos drop to 0.
                if (!(dS < kR33Zone && dB < kR33Zone)) continue;
                b.OnderdrukPositieven(benefiek);
                b.Voeg("R33", 0,
                       "Saturn (" + F1(dS) + "°) + " + naam + " (" + F1(dB) + "°) beide binnen 5° van " + hoek.Naam +
                           " → Saturn overheerst",
                       {.Soort = S::SaturnusDududeridZone,
                        .Punt = benefiek,
                        .Punt2 = hoek.Punt,
                        .Graden = dS,
                        .Graden2 = dB});
                zone = true;
                break;
            }
            // The shared-house test is only a fallback for a benefic that no angle has already
            // caught.
            if (zone) continue;
            const int h = saturnusHuis;
            // Houses 1, 4, 7 and 10 are left out: there Saturn prevails only through the 5° zone
            // around an angle.
            const bool zwakHuis = h == 2 || h == 3 || h == 5 || h == 6 || h == 8 || h == 9 || h == 11 || h == 12;
            if (zwakHuis && b.Huis(*l) == h) {
                b.OnderdrukPositieven(benefiek);
                b.Voeg("R33", 0,
                       "Saturn + " + std::string(naam) + " samen in SR huis " + std::to_string(h) +
                           " → Saturn overheerst",
                       {.Soort = S::SaturnusZelfdeHuis, .Huis = h, .Punt = benefiek});
            }
        }
    }

    return b.Neem();
}

} // namespace vdv
