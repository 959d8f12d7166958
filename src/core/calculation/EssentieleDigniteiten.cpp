/*
 * Answers rulership questions from constant tables and combines them into a score. Lookups by sign
 * mostly index a table with the sign number, 0 for Ram to 11 for Vissen, after a range check;
 * questions about a planet scan the planet or exaltation rows instead. A longitude is first turned
 * into a sign, and an absent sign ends the call before a table is touched. BerekenScore brings the
 * tables together and shares the decan chooser and the row finders with the separate lookups.
 * Returned spans point into the static tables, so they stay valid after the call.
 */
#include "core/calculation/EssentieleDigniteiten.h"

#include "core/base/Fouten.h"
#include "core/utilities/HoekWiskunde.h"
#include "core/values/ZodiacHelper.h"

#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

using P = AstroPoint;
using Z = Zodiac;
using Term = EssentieleDigniteiten::Term;
using TermTabel = std::array<std::array<Term, 5>, 12>;
using DecanTabel = std::array<std::array<AstroPoint, 3>, 12>;

// Terms per sign, Ram first: (end degree within the sign, ruler).
constexpr TermTabel Egyptisch = {{
    {{{6, P::Jupiter}, {12, P::Venus}, {20, P::Mercurius}, {25, P::Mars}, {30, P::Saturnus}}},  // Ram
    {{{8, P::Venus}, {14, P::Mercurius}, {22, P::Jupiter}, {27, P::Saturnus}, {30, P::Mars}}},  // Stier
    {{{6, P::Mercurius}, {12, P::Jupiter}, {17, P::Venus}, {24, P::Mars}, {30, P::Saturnus}}},  // Tweelingen
    {{{7, P::Mars}, {13, P::Venus}, {19, P::Mercurius}, {26, P::Jupiter}, {30, P::Saturnus}}},  // Kreeft
    {{{6, P::Jupiter}, {11, P::Venus}, {18, P::Saturnus}, {24, P::Mercurius}, {30, P::Mars}}},  // Leeuw
    {{{7, P::Mercurius}, {17, P::Venus}, {21, P::Jupiter}, {28, P::Mars}, {30, P::Saturnus}}},  // Maagd
    {{{6, P::Saturnus}, {14, P::Mercurius}, {21, P::Jupiter}, {28, P::Venus}, {30, P::Mars}}},  // Weegschaal
    {{{7, P::Mars}, {11, P::Venus}, {19, P::Mercurius}, {24, P::Jupiter}, {30, P::Saturnus}}},  // Schorpioen
    {{{12, P::Jupiter}, {17, P::Venus}, {21, P::Mercurius}, {26, P::Saturnus}, {30, P::Mars}}}, // Boogschutter
    {{{7, P::Mercurius}, {14, P::Jupiter}, {22, P::Venus}, {26, P::Saturnus}, {30, P::Mars}}},  // Steenbok
    {{{7, P::Mercurius}, {13, P::Venus}, {20, P::Jupiter}, {25, P::Mars}, {30, P::Saturnus}}},  // Waterman
    {{{12, P::Venus}, {16, P::Jupiter}, {19, P::Mercurius}, {28, P::Mars}, {30, P::Saturnus}}}, // Vissen
}};

// Same layout as the Egyptian table. In each row the ends rise and the last one is 30; the lookups
// rely on both, because they stop at the first end above the degree.
constexpr TermTabel Ptolemaeisch = {{
    {{{6, P::Jupiter}, {14, P::Venus}, {21, P::Mercurius}, {26, P::Mars}, {30, P::Saturnus}}}, // Ram
    {{{8, P::Venus}, {15, P::Mercurius}, {22, P::Jupiter}, {24, P::Saturnus}, {30, P::Mars}}}, // Stier
    {{{7, P::Mercurius}, {13, P::Jupiter}, {20, P::Venus}, {26, P::Mars}, {30, P::Saturnus}}}, // Tweelingen
    {{{6, P::Mars}, {13, P::Jupiter}, {20, P::Mercurius}, {27, P::Venus}, {30, P::Saturnus}}}, // Kreeft
    {{{6, P::Jupiter}, {13, P::Mercurius}, {19, P::Saturnus}, {25, P::Venus}, {30, P::Mars}}}, // Leeuw
    {{{7, P::Mercurius}, {13, P::Venus}, {18, P::Jupiter}, {24, P::Saturnus}, {30, P::Mars}}}, // Maagd
    {{{6, P::Saturnus}, {11, P::Venus}, {16, P::Mercurius}, {24, P::Jupiter}, {30, P::Mars}}}, // Weegschaal
    {{{6, P::Mars}, {13, P::Venus}, {21, P::Jupiter}, {27, P::Mercurius}, {30, P::Saturnus}}}, // Schorpioen
    {{{8, P::Jupiter}, {14, P::Venus}, {19, P::Mercurius}, {25, P::Saturnus}, {30, P::Mars}}}, // Boogschutter
    {{{6, P::Venus}, {12, P::Mercurius}, {19, P::Jupiter}, {25, P::Saturnus}, {30, P::Mars}}}, // Steenbok
    {{{6, P::Saturnus}, {12, P::Mercurius}, {20, P::Venus}, {25, P::Jupiter}, {30, P::Mars}}}, // Waterman
    {{{8, P::Venus}, {14, P::Jupiter}, {20, P::Mercurius}, {25, P::Mars}, {30, P::Saturnus}}}, // Vissen
}};

// The ends are 8, 15, 21, 26 and 30 in each sign, and the rulers repeat every four signs, so signs
// of one element share a row.
constexpr TermTabel ChaldeeuwsDag = {{
    {{{8, P::Jupiter}, {15, P::Venus}, {21, P::Saturnus}, {26, P::Mercurius}, {30, P::Mars}}}, // Ram
    {{{8, P::Venus}, {15, P::Saturnus}, {21, P::Mercurius}, {26, P::Mars}, {30, P::Jupiter}}}, // Stier
    {{{8, P::Saturnus}, {15, P::Mercurius}, {21, P::Mars}, {26, P::Jupiter}, {30, P::Venus}}}, // Tweelingen
    {{{8, P::Mars}, {15, P::Jupiter}, {21, P::Venus}, {26, P::Saturnus}, {30, P::Mercurius}}}, // Kreeft
    {{{8, P::Jupiter}, {15, P::Venus}, {21, P::Saturnus}, {26, P::Mercurius}, {30, P::Mars}}}, // Leeuw
    {{{8, P::Venus}, {15, P::Saturnus}, {21, P::Mercurius}, {26, P::Mars}, {30, P::Jupiter}}}, // Maagd
    {{{8, P::Saturnus}, {15, P::Mercurius}, {21, P::Mars}, {26, P::Jupiter}, {30, P::Venus}}}, // Weegschaal
    {{{8, P::Mars}, {15, P::Jupiter}, {21, P::Venus}, {26, P::Saturnus}, {30, P::Mercurius}}}, // Schorpioen
    {{{8, P::Jupiter}, {15, P::Venus}, {21, P::Saturnus}, {26, P::Mercurius}, {30, P::Mars}}}, // Boogschutter
    {{{8, P::Venus}, {15, P::Saturnus}, {21, P::Mercurius}, {26, P::Mars}, {30, P::Jupiter}}}, // Steenbok
    {{{8, P::Saturnus}, {15, P::Mercurius}, {21, P::Mars}, {26, P::Jupiter}, {30, P::Venus}}}, // Waterman
    {{{8, P::Mars}, {15, P::Jupiter}, {21, P::Venus}, {26, P::Saturnus}, {30, P::Mercurius}}}, // Vissen
}};

// Equal to the day table except that Saturnus and Mercurius trade places in each row. A change to
// one table normally needs the mirrored change in the other.
constexpr TermTabel ChaldeeuwsNacht = {{
    {{{8, P::Jupiter}, {15, P::Venus}, {21, P::Mercurius}, {26, P::Saturnus}, {30, P::Mars}}}, // Ram
    {{{8, P::Venus}, {15, P::Mercurius}, {21, P::Saturnus}, {26, P::Mars}, {30, P::Jupiter}}}, // Stier
    {{{8, P::Mercurius}, {15, P::Saturnus}, {21, P::Mars}, {26, P::Jupiter}, {30, P::Venus}}}, // Tweelingen
    {{{8, P::Mars}, {15, P::Jupiter}, {21, P::Venus}, {26, P::Mercurius}, {30, P::Saturnus}}}, // Kreeft
    {{{8, P::Jupiter}, {15, P::Venus}, {21, P::Mercurius}, {26, P::Saturnus}, {30, P::Mars}}}, // Leeuw
    {{{8, P::Venus}, {15, P::Mercurius}, {21, P::Saturnus}, {26, P::Mars}, {30, P::Jupiter}}}, // Maagd
    {{{8, P::Mercurius}, {15, P::Saturnus}, {21, P::Mars}, {26, P::Jupiter}, {30, P::Venus}}}, // Weegschaal
    {{{8, P::Mars}, {15, P::Jupiter}, {21, P::Venus}, {26, P::Mercurius}, {30, P::Saturnus}}}, // Schorpioen
    {{{8, P::Jupiter}, {15, P::Venus}, {21, P::Mercurius}, {26, P::Saturnus}, {30, P::Mars}}}, // Boogschutter
    {{{8, P::Venus}, {15, P::Mercurius}, {21, P::Saturnus}, {26, P::Mars}, {30, P::Jupiter}}}, // Steenbok
    {{{8, P::Mercurius}, {15, P::Saturnus}, {21, P::Mars}, {26, P::Jupiter}, {30, P::Venus}}}, // Waterman
    {{{8, P::Mars}, {15, P::Jupiter}, {21, P::Venus}, {26, P::Mercurius}, {30, P::Saturnus}}}, // Vissen
}};
// Decan rulers per sign, Ram first, first to third decan.
constexpr DecanTabel KlassiekeDecanen = {{
    {P::Mars, P::Zon, P::Venus},
    {P::Mercurius, P::Maan, P::Saturnus},
    {P::Jupiter, P::Mars, P::Zon},
    {P::Venus, P::Mercurius, P::Maan},
    {P::Saturnus, P::Jupiter, P::Mars},
    {P::Zon, P::Venus, P::Mercurius},
    {P::Maan, P::Saturnus, P::Jupiter},
    {P::Mars, P::Zon, P::Venus},
    {P::Mercurius, P::Maan, P::Saturnus},
    {P::Jupiter, P::Mars, P::Zon},
    {P::Venus, P::Mercurius, P::Maan},
    {P::Saturnus, P::Jupiter, P::Mars},
}};

// Each row holds the traditional rulers of the sign itself and of the next two signs of its
// element: Ram has Mars (Ram), Zon (Leeuw) and Jupiter (Boogschutter).
constexpr DecanTabel IndischeDecanen = {{
    {P::Mars, P::Zon, P::Jupiter},
    {P::Venus, P::Mercurius, P::Saturnus},
    {P::Mercurius, P::Venus, P::Saturnus},
    {P::Maan, P::Mars, P::Jupiter},
    {P::Zon, P::Jupiter, P::Mars},
    {P::Mercurius, P::Saturnus, P::Venus},
    {P::Venus, P::Saturnus, P::Mercurius},
    {P::Mars, P::Jupiter, P::Maan},
    {P::Jupiter, P::Mars, P::Zon},
    {P::Saturnus, P::Venus, P::Mercurius},
    {P::Saturnus, P::Mercurius, P::Venus},
    {P::Jupiter, P::Maan, P::Mars},
}};

// The same scheme as the Indian table, but with the rulers ModerneHeerser gives. Only the air and
// water rows differ from it, since Waterman, Schorpioen and Vissen belong to those elements.
constexpr DecanTabel ModerneDecanen = {{
    {P::Mars, P::Zon, P::Jupiter},
    {P::Venus, P::Mercurius, P::Saturnus},
    {P::Mercurius, P::Venus, P::Uranus},
    {P::Maan, P::Pluto, P::Neptunus},
    {P::Zon, P::Jupiter, P::Mars},
    {P::Mercurius, P::Saturnus, P::Venus},
    {P::Venus, P::Uranus, P::Mercurius},
    {P::Pluto, P::Neptunus, P::Maan},
    {P::Jupiter, P::Mars, P::Zon},
    {P::Saturnus, P::Venus, P::Mercurius},
    {P::Uranus, P::Mercurius, P::Venus},
    {P::Neptunus, P::Maan, P::Pluto},
}};

// Triplicity rulers per element (fire, earth, air, water = sign number mod 4).
constexpr std::array<EssentieleDigniteiten::TriplicititeitsHeerserDrietal, 4> DorotheaanseTripliciteit = {{
    {P::Zon, P::Jupiter, P::Saturnus},
    {P::Venus, P::Maan, P::Mars},
    {P::Saturnus, P::Mercurius, P::Jupiter},
    {P::Venus, P::Mars, P::Maan},
}};

// Indexed by sign number mod 4 like the Dorothean table, but without a participating ruler. Water
// has Mars by day and by night, so the sect makes no difference there.
constexpr std::array<EssentieleDigniteiten::DagNachtHeersers, 4> PtolemaeischeTripliciteit = {{
    {P::Zon, P::Jupiter},
    {P::Venus, P::Maan},
    {P::Saturnus, P::Mercurius},
    {P::Mars, P::Mars},
}};

// Domicile and detriment signs of one planet. The arrays have a fixed size of two, so the counts
// beside them say how many entries are real.
struct PlaneetRij {
    AstroPoint Planeet;
    std::array<Zodiac, 2> Domicilie;
    // An unused slot is zero-initialised and would read as Ram, so only this many entries may be
    // used; without the count, Zon would also rule Ram.
    std::size_t AantalDomicilie;
    std::array<Zodiac, 2> Detriment;
    std::size_t AantalDetriment;
};

// One row per planet, searched by planet. A sign can occur in several rows (Schorpioen is a
// domicile of both Mars and Pluto), so this table gives no single ruler for a sign. Chiron has a
// domicile but no detriment.
constexpr std::array<PlaneetRij, 11> PlaneetTabel = {{
    {P::Zon, {Z::Leeuw}, 1, {Z::Waterman}, 1},
    {P::Maan, {Z::Kreeft}, 1, {Z::Steenbok}, 1},
    {P::Mercurius, {Z::Tweelingen, Z::Maagd}, 2, {Z::Boogschutter, Z::Vissen}, 2},
    {P::Venus, {Z::Stier, Z::Weegschaal}, 2, {Z::Ram, Z::Schorpioen}, 2},
    {P::Mars, {Z::Ram, Z::Schorpioen}, 2, {Z::Stier, Z::Weegschaal}, 2},
    {P::Jupiter, {Z::Boogschutter, Z::Vissen}, 2, {Z::Tweelingen, Z::Maagd}, 2},
    {P::Saturnus, {Z::Steenbok, Z::Waterman}, 2, {Z::Kreeft, Z::Leeuw}, 2},
    {P::Uranus, {Z::Waterman}, 1, {Z::Leeuw}, 1},
    {P::Neptunus, {Z::Vissen}, 1, {Z::Maagd}, 1},
    {P::Pluto, {Z::Schorpioen}, 1, {Z::Stier}, 1},
    {P::Chiron, {Z::Boogschutter}, 1, {}, 0},
}};

// Exaltation of one point, with the sign of its fall. In the table below, the fall is the sign
// opposite the exaltation, six signs further on.
struct VerhogingRij {
    AstroPoint Planeet;
    EssentieleDigniteiten::Verhoging Verhoging;
    Zodiac Val;
};

// No sign appears twice as exaltation or twice as fall, so the searches by sign may return the
// first match. A second row with the same sign would never be found by them.
constexpr std::array<VerhogingRij, 8> VerhogingTabel = {{
    {P::Zon, {Z::Ram, 19}, Z::Weegschaal},
    {P::Maan, {Z::Stier, 3}, Z::Schorpioen},
    {P::Mercurius, {Z::Maagd, 15}, Z::Vissen},
    {P::Venus, {Z::Vissen, 27}, Z::Maagd},
    {P::Mars, {Z::Steenbok, 28}, Z::Kreeft},
    {P::Jupiter, {Z::Kreeft, 15}, Z::Steenbok},
    {P::Saturnus, {Z::Weegschaal, 21}, Z::Ram},
    {P::Knoop, {Z::Tweelingen, 0}, Z::Boogschutter},
}};

// Indexed by sign number. It must agree with the domiciles of the seven traditional planets in
// PlaneetTabel, because the two are stored separately and nothing compares them.
constexpr std::array<AstroPoint, 12> TraditioneleHeersers = {
    P::Mars,  P::Venus, P::Mercurius, P::Maan,     P::Zon,      P::Mercurius,
    P::Venus, P::Mars,  P::Jupiter,   P::Saturnus, P::Saturnus, P::Jupiter,
};

// An enum can hold a number outside its declared values after a cast, so the sign lookups test the
// number here before using it as an index.
bool IsTeken(int n) noexcept
{
    return n >= 0 && n <= 11;
}

// The sect matters only for the Chaldean system; the other tables serve day and night alike.
const TermTabel& KiesTermTabel(TermenSysteem systeem, bool isDag) noexcept
{
    switch (systeem) {
    case TermenSysteem::Ptolemaeisch:
        return Ptolemaeisch;
    case TermenSysteem::Chaldeeuws:
        return isDag ? ChaldeeuwsDag : ChaldeeuwsNacht;
    default: // Egyptisch, Davuvi and any undeclared value
        return Egyptisch;
    }
}

// The order of the tests is the rule: with both flags set, the Indian table wins.
const DecanTabel& KiesDecanTabel(bool modern, bool indisch) noexcept
{
    if (indisch) return IndischeDecanen;
    if (modern) return ModerneDecanen;
    return KlassiekeDecanen;
}

// Returns a pointer into the static table, or null for a point without a row; callers must test it
// before use.
const PlaneetRij* ZoekPlaneet(AstroPoint planeet) noexcept
{
    for (const auto& rij : PlaneetTabel)
        if (rij.Planeet == planeet) return &rij;
    return nullptr;
}

// Covers fewer points than ZoekPlaneet: Uranus, Neptunus, Pluto and Chiron give null here, while
// Knoop has a row only in this table.
const VerhogingRij* ZoekVerhoging(AstroPoint planeet) noexcept
{
    for (const auto& rij : VerhogingTabel)
        if (rij.Planeet == planeet) return &rij;
    return nullptr;
}

// ((lengte mod 30) + 30) mod 30: degrees within the sign in [0, 30).
double GraadInTeken(double lengte) noexcept
{
    // The inner fmod keeps the sign of its argument, hence the added 30: a longitude of -5 gives
    // -5, then 25. The outer fmod brings results of 30 and more back below 30.
    return std::fmod(std::fmod(lengte, 30.0) + 30.0, 30.0);
}

} // namespace

std::optional<AstroPoint> EssentieleDigniteiten::TraditioneleHeerser(Zodiac teken) noexcept
{
    const int n = AlsGetal(teken);
    if (!IsTeken(n)) return std::nullopt;
    return TraditioneleHeersers[static_cast<std::size_t>(n)];
}

// Only three signs have a ruler of their own here. The others, including a value outside the
// twelve signs, are left to TraditioneleHeerser, which also does the range check.
std::optional<AstroPoint> EssentieleDigniteiten::ModerneHeerser(Zodiac teken) noexcept
{
    switch (teken) {
    case Zodiac::Schorpioen:
        return AstroPoint::Pluto;
    case Zodiac::Waterman:
        return AstroPoint::Uranus;
    case Zodiac::Vissen:
        return AstroPoint::Neptunus;
    default:
        return TraditioneleHeerser(teken);
    }
}

std::optional<EssentieleDigniteiten::TriplicititeitsHeerserDrietal>
EssentieleDigniteiten::TriplicititeitsHeersers(Zodiac teken) noexcept
{
    const int n = AlsGetal(teken);
    if (!IsTeken(n)) return std::nullopt;
    // Elements repeat every four signs: Leeuw is 4, and 4 mod 4 is 0, the fire row.
    return DorotheaanseTripliciteit[static_cast<std::size_t>(n % 4)];
}

std::optional<EssentieleDigniteiten::DagNachtHeersers>
EssentieleDigniteiten::ParticiperendeHeerser(Zodiac teken) noexcept
{
    const int n = AlsGetal(teken);
    if (!IsTeken(n)) return std::nullopt;
    return PtolemaeischeTripliciteit[static_cast<std::size_t>(n % 4)];
}

// Searches the exaltation rows from the sign's side. A value outside the twelve signs matches no
// row, so no range check is needed.
std::optional<AstroPoint> EssentieleDigniteiten::VerhogingsHeerser(Zodiac teken) noexcept
{
    for (const auto& rij : VerhogingTabel)
        if (rij.Verhoging.Teken == teken) return rij.Planeet;
    return std::nullopt;
}

std::optional<AstroPoint> EssentieleDigniteiten::ValPlaneet(Zodiac teken) noexcept
{
    for (const auto& rij : VerhogingTabel)
        if (rij.Val == teken) return rij.Planeet;
    return std::nullopt;
}

// The span is cut to the number of real entries, which hides the unused slot.
std::span<const Zodiac> EssentieleDigniteiten::DomicilieTekens(AstroPoint planeet) noexcept
{
    const auto* rij = ZoekPlaneet(planeet);
    if (!rij) return {};
    return std::span<const Zodiac>(rij->Domicilie.data(), rij->AantalDomicilie);
}

// An empty result has two causes: the point has no row, or its row has no detriment, as with
// Chiron.
std::span<const Zodiac> EssentieleDigniteiten::DetrimentTekens(AstroPoint planeet) noexcept
{
    const auto* rij = ZoekPlaneet(planeet);
    if (!rij) return {};
    return std::span<const Zodiac>(rij->Detriment.data(), rij->AantalDetriment);
}

std::optional<EssentieleDigniteiten::Verhoging> EssentieleDigniteiten::VerhogingVan(AstroPoint planeet) noexcept
{
    const auto* rij = ZoekVerhoging(planeet);
    if (!rij) return std::nullopt;
    return rij->Verhoging;
}

std::optional<Zodiac> EssentieleDigniteiten::ValTekenVan(AstroPoint planeet) noexcept
{
    const auto* rij = ZoekVerhoging(planeet);
    if (!rij) return std::nullopt;
    return rij->Val;
}

std::span<const EssentieleDigniteiten::Term> EssentieleDigniteiten::TermenVoorTeken(int teken, TermenSysteem systeem,
                                                                                    bool isDag) noexcept
{
    if (!IsTeken(teken)) return {};
    return KiesTermTabel(systeem, isDag)[static_cast<std::size_t>(teken)];
}

// Example for the Egyptian terms: longitude 47.5 lies in Stier (sign 1), 17.5 degrees in. The ends
// 8 and 14 are passed and 22 is the first one above it, so the ruler is Jupiter.
std::optional<AstroPoint> EssentieleDigniteiten::TermHeerser(TermenSysteem systeem, bool isDag, double lengte) noexcept
{
    const auto teken = ZodiacHelper::TekenVan(lengte);
    if (!teken) return std::nullopt;
    const double x = HoekWiskunde::Normaliseer360(lengte);
    const double binnenTeken = x - 30.0 * AlsGetal(*teken);
    // The comparison is strict because an end belongs to the next term: exactly 14 degrees in
    // Stier already falls under the term that ends at 22.
    for (const auto& term : TermenVoorTeken(AlsGetal(*teken), systeem, isDag))
        if (term.Einde > binnenTeken) return term.Heerser;
    return std::nullopt;
}

// Example with the Egyptian terms, start 350 and lengte 20: the arc runs to 370. Vissen gives 358
// and 360, Ram gives 366, and the result after normalising and sorting is 0, 6, 358. An arc longer
// than a full circle can contain the same boundary more than once, and duplicates are kept.
std::vector<double> EssentieleDigniteiten::TermGrenzenInBoog(TermenSysteem systeem, bool isDag, double start,
                                                             double lengte)
{
    std::vector<double> grenzen;
    // An infinite arc would never end the walk below.
    if (!std::isfinite(start) || !std::isfinite(lengte) || lengte <= 0.0) return grenzen;

    start = HoekWiskunde::Normaliseer360(start);
    // Deliberately not normalised: the end may pass 360, so that the walk and the comparisons run
    // along one rising line.
    const double eind = start + lengte;
    // Starts at the beginning of the sign that holds start, since terms later in that sign can
    // still lie inside the arc.
    for (double e = std::floor(start / 30.0) * 30.0; e < eind; e += 30.0) {
        // e can be 360 or more past 0° Ram, so it is folded back to find the sign; the mod 12
        // keeps the index within the table.
        const int teken = static_cast<int>(HoekWiskunde::Normaliseer360(e) / 30.0) % 12;
        for (const auto& term : TermenVoorTeken(teken, systeem, isDag)) {
            const double f = e + term.Einde;
            // Compared before normalising, because a folded value such as 6 would fall outside an
            // arc from 350 to 370.
            if (start < f && f < eind) grenzen.push_back(HoekWiskunde::Normaliseer360(f));
        }
    }
    std::sort(grenzen.begin(), grenzen.end());
    return grenzen;
}

std::span<const AstroPoint> EssentieleDigniteiten::DecanHeersers(DecanatenSysteem systeem, Zodiac teken) noexcept
{
    const int n = AlsGetal(teken);
    if (!IsTeken(n)) return {};
    // The system becomes the two flags of KiesDecanTabel; a value that is neither Modern nor
    // Indisch leaves both false and selects the classical faces.
    const auto& tabel = KiesDecanTabel(systeem == DecanatenSysteem::Modern, systeem == DecanatenSysteem::Indisch);
    return tabel[static_cast<std::size_t>(n)];
}

// Each dignity is tested on its own, and several can hold at once: Mercurius in Maagd has both
// domicile and exaltation. The rulers of triplicity, term and face are stored even when they are
// not the planet asked about, so the result also tells who does rule there.
DignityScore EssentieleDigniteiten::BerekenScore(AstroPoint planeet, bool isDag, bool moderneDecanaten,
                                                 bool ptolemaeischeTripliciteit, bool ptolemaeischeTermen,
                                                 bool indischeDecanaten, double lengte)
{
    const auto teken = ZodiacHelper::TekenVan(lengte);
    if (!teken) throw ArgumentFout("De lengte is geen eindig getal.", "lengte");
    const auto s = static_cast<std::size_t>(AlsGetal(*teken));
    const double g = GraadInTeken(lengte);

    DignityScore r;
    r.Punt = planeet;
    r.Teken = *teken;
    r.GraadInTeken = g;

    const auto domicilie = DomicilieTekens(planeet);
    const auto detriment = DetrimentTekens(planeet);
    r.IsEigenTeken = std::find(domicilie.begin(), domicilie.end(), *teken) != domicilie.end();
    r.IsDetriment = std::find(detriment.begin(), detriment.end(), *teken) != detriment.end();
    // A planet without an exaltation row keeps the values DignityScore starts with for both flags.
    if (const auto* v = ZoekVerhoging(planeet)) {
        r.IsExaltatie = v->Verhoging.Teken == *teken;
        r.IsVal = v->Val == *teken;
    }

    // The Dorothean participating ruler never counts for the score.
    if (ptolemaeischeTripliciteit) {
        const auto& t = PtolemaeischeTripliciteit[s % 4];
        r.TripliciteitHeerser = isDag ? t.Dag : t.Nacht;
    } else {
        const auto& t = DorotheaanseTripliciteit[s % 4];
        r.TripliciteitHeerser = isDag ? t.Dag : t.Nacht;
    }
    r.IsTripliciteit = planeet == r.TripliciteitHeerser;

    // Only the Egyptian and Ptolemaic terms are reachable from the score.
    const auto& termen = ptolemaeischeTermen ? Ptolemaeisch : Egyptisch;
    // The first end above g marks the term, as in TermHeerser: 12 degrees in Ram is past the
    // Egyptian Venus term and belongs to Mercurius.
    for (const auto& term : termen[s]) {
        if (term.Einde > g) {
            r.TermHeerser = term.Heerser;
            break;
        }
    }
    r.IsTerm = r.TermHeerser == planeet;

    const auto& decanen = KiesDecanTabel(moderneDecanaten, indischeDecanaten);
    // Decans are ten degrees wide, so g from 0 up to 30 gives 0, 1 or 2; the test below keeps a
    // larger index out of the table.
    const auto index = static_cast<std::size_t>(g / 10.0);
    if (index < 3) {
        r.GezichtHeerser = decanen[s][index];
        r.IsGezicht = planeet == r.GezichtHeerser;
    }

    // Debility also rules out peregrine: a planet in detriment or fall is not peregrine, even
    // without a single dignity.
    r.IsPeregrine =
        !(r.IsEigenTeken || r.IsExaltatie || r.IsTerm || r.IsTripliciteit || r.IsGezicht || r.IsDetriment || r.IsVal);
    // Zon at 19 degrees Ram by day, with all flags off, gets 4 for exaltation, 3 for triplicity
    // and 1 for face: 8. A score of 0 does not prove a planet peregrine: Mars at 15 degrees Kreeft
    // by night with Indian decans has -4 for fall, 3 for triplicity and 1 for face.
    r.Score = (r.IsEigenTeken ? 5 : 0) + (r.IsExaltatie ? 4 : 0) + (r.IsTripliciteit ? 3 : 0) + (r.IsTerm ? 2 : 0) +
              (r.IsGezicht ? 1 : 0) - (r.IsDetriment ? 5 : 0) - (r.IsVal ? 4 : 0);
    return r;
}

std::optional<DecanaatInfo> EssentieleDigniteiten::BepaalDecanaat(bool modern, bool indisch, double lengte) noexcept
{
    const auto teken = ZodiacHelper::TekenVan(lengte);
    if (!teken) return std::nullopt;
    const double g = GraadInTeken(lengte);
    // g < 30, so the index is 0..2.
    const int i = std::min(static_cast<int>(g / 10.0), 2);
    const auto& tabel = KiesDecanTabel(modern, indisch);
    // The decan number is stored counting from 1, while the table index counts from 0: longitude
    // 47.5 is 17.5 degrees in Stier, index 1, so decan 2, with Maan as classical ruler.
    return DecanaatInfo{*teken, i + 1, tabel[static_cast<std::size_t>(AlsGetal(*teken))][static_cast<std::size_t>(i)],
                        g};
}

std::optional<Zodiac> EssentieleDigniteiten::NavamsaTeken(double lengte) noexcept
{
    const auto teken = ZodiacHelper::TekenVan(lengte);
    if (!teken) return std::nullopt;
    const double x = HoekWiskunde::Normaliseer360(lengte);
    // Each part is 30/9 degrees wide, so 17.5 degrees in a sign gives 5.25 and part 5. The cap at
    // 8 keeps rounding just below 30 from producing a tenth part.
    const int p = std::min(static_cast<int>(std::fmod(x, 30.0) * 9.0 / 30.0), 8);
    // Fire counts from Ram, earth from Steenbok, air from Weegschaal, water from Kreeft.
    constexpr int begin[4] = {0, 9, 6, 3};
    // Longitude 47.5 is in Stier, an earth sign, so counting starts at 9; with part 5 that makes
    // 14, and mod 12 gives 2, Tweelingen.
    return static_cast<Zodiac>((begin[AlsGetal(*teken) % 4] + p) % 12);
}

} // namespace vdv
