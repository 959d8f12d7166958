/*
 * Tests whether a horary chart is fit to be judged, with separate checks that share no state and
 * need no order of calls. The checks on the Ascendant, the Moon, the Sun and the seventh cusp give
 * a RadicaliteitCheck, or nothing when there is no cause for one; the remaining methods answer
 * with a plain value. Sign tests run through TekenVan and In, degree tests through GraadInTeken,
 * and both helpers let a longitude without a sign or degree drop out. The void-of-course test
 * alone combines the aspect list with a calculation from present speeds.
 */
#include "services/uurhoek/RadicaliteitChecker.h"

#include "core/enums/MoonVruchtbaarheidSoort.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/uurhoek/UurhoekHelpers.h"

#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

using Z = Zodiac;

// A missing sign is in no list, so callers need not test for it first.
bool In(std::optional<Zodiac> teken, std::initializer_list<Zodiac> tekens)
{
    return teken && std::find(tekens.begin(), tekens.end(), *teken) != tekens.end();
}

// The degree within the sign, in [0, 30); none for a non-finite longitude.
std::optional<double> GraadInTeken(double longitude)
{
    if (!std::isfinite(longitude)) return std::nullopt;
    return std::fmod(HoekWiskunde::Normaliseer360(longitude), 30.0);
}

// Days until the Moon next makes an exact major aspect (conjunction, sextile, square,
// trine, opposition, on either side) with the other point, both moving at their present
// speeds; none when they move alike.
std::optional<double> DagenTotEersteAspect(const PuntPositie& maan, const PuntPositie& ander)
{
    const double w = maan.Speed - ander.Speed;
    if (std::abs(w) <= 0.000001) return std::nullopt;
    // How far the Moon is ahead of the other point, from 0° up to 360°.
    const double nu = HoekWiskunde::Normaliseer360(maan.Longitude - ander.Longitude);
    std::optional<double> eerste;
    // Sextile, square and trine each occur on two sides of the circle, hence 240, 270 and 300
    // beside 60, 90 and 120.
    for (const double hoek : {0.0, 60.0, 90.0, 120.0, 180.0, 240.0, 270.0, 300.0}) {
        // The arc is measured in the direction in which the lead changes. With a lead of 50° and w
        // = 12, the 60° angle is 10° away and comes after about 0.83 days; with w = -12 the first
        // one met is 0°, after 50°.
        const double boog = w > 0.0 ? HoekWiskunde::Normaliseer360(hoek - nu) : HoekWiskunde::Normaliseer360(nu - hoek);
        if (boog <= 0.0) continue; // exact now: not an aspect still to come
        const double dagen = boog / std::abs(w);
        if (!eerste || dagen < *eerste) eerste = dagen;
    }
    return eerste;
}

// Builds the result of the warning checks, which carry the flags true and false; CheckAscendant
// fills in its own results with the two reversed.
RadicaliteitCheck Waarschuwing(std::string tekst, RadicaliteitCheckSoort soort, std::optional<AstroPoint> punt = {},
                               double orb = 0.0)
{
    return RadicaliteitCheck{std::move(tekst), true, false, soort, punt, orb};
}

} // namespace

int RadicaliteitChecker::MaanVruchtbaarheid(const PuntPositie& maan) noexcept
{
    const auto teken = UurhoekHelpers::TekenVan(maan.Longitude);
    if (In(teken, {Z::Kreeft, Z::Schorpioen, Z::Vissen, Z::Stier}))
        return AlsGetal(MoonVruchtbaarheidSoort::Vruchtbaar);
    if (In(teken, {Z::Leeuw, Z::Maagd, Z::Tweelingen})) return AlsGetal(MoonVruchtbaarheidSoort::Onvruchtbaar);
    // Reached by the signs in neither list and also by a longitude without a sign.
    return AlsGetal(MoonVruchtbaarheidSoort::Neutraal);
}

bool RadicaliteitChecker::IsZachteVoCTeken(const PuntPositie& maan) noexcept
{
    // Looks at the sign alone; whether the Moon is void at all is for IsMaanVoidOfCourse to say.
    return In(UurhoekHelpers::TekenVan(maan.Longitude), {Z::Stier, Z::Kreeft, Z::Boogschutter, Z::Vissen});
}

// Works by disproof in two passes, first over the listed aspects and then over the positions: one
// aspect completed within the sign is enough for false, and true remains when neither pass finds
// any.
bool RadicaliteitChecker::IsMaanVoidOfCourse(const PuntPositie& maan, std::span<const Aspect> aspecten,
                                             std::span<const PuntPositie> posities, bool alleenPlaneten)
{
    const auto graad = GraadInTeken(maan.Longitude);
    if (!graad) return false;
    // The Moon does not turn retrograde, so her room is measured to the end of the sign.
    const double ruimte = 30.0 - *graad;
    for (const Aspect& a : aspecten) {
        if (a.PuntA != AstroPoint::Maan && a.PuntB != AstroPoint::Maan) continue;
        if (a.IsSpiegelpunt() || !UurhoekHelpers::IsHoofdaspect(a.Type) || !a.IsApplying) continue;
        const AstroPoint ander = a.PuntA == AstroPoint::Maan ? a.PuntB : a.PuntA;
        if (alleenPlaneten && !UurhoekHelpers::IsTraditioneel(ander)) continue;
        // The orb itself serves as the Moon's path when the other point has no position or moves
        // at nearly the same speed. Otherwise the path is her speed times the time to exactness:
        // speeds 13 and 1 with an orb of 6 give 6.5°, which fits for a Moon at 23° of her sign but
        // not at 24°.
        double weg = a.Orb;
        if (const auto anderPositie = PuntPositieExtensions::FindByPunt(posities, ander)) {
            const double d = maan.Speed - anderPositie->Speed;
            if (std::abs(d) > 0.000001) weg = std::abs(maan.Speed) * a.Orb / std::abs(d);
        }
        if (weg <= ruimte) return false;
    }
    // The list holds only the aspects within the orbs of the chart; the Moon is not void
    // when she completes an aspect beyond those orbs before she leaves her sign either.
    for (const PuntPositie& ander : posities) {
        if (ander.Punt == AstroPoint::Maan) continue;
        const bool planeet = UurhoekHelpers::IsTraditioneel(ander.Punt);
        const bool buiten =
            ander.Punt == AstroPoint::Uranus || ander.Punt == AstroPoint::Neptunus || ander.Punt == AstroPoint::Pluto;
        // The three outer planets count only when alleenPlaneten is false. Points that are neither
        // these nor traditional planets are left out here, though the first pass accepts them when
        // alleenPlaneten is false.
        if (!planeet && (alleenPlaneten || !buiten)) continue;
        if (!std::isfinite(ander.Longitude) || !std::isfinite(ander.Speed) || !std::isfinite(maan.Speed)) continue;
        const auto dagen = DagenTotEersteAspect(maan, ander);
        // Testing the soonest aspect suffices: if that one falls beyond the sign, later ones with
        // the same point do too.
        if (dagen && std::abs(maan.Speed) * *dagen <= ruimte) return false;
    }
    return true;
}

bool RadicaliteitChecker::IsViaCombusta(const SterKaart* sterren, bool inclusiefArcturus, double longitude)
{
    // A NaN would fail both comparisons of the range test below and so be taken as lying inside
    // the range.
    if (!std::isfinite(longitude)) return false;
    const double x = UurhoekHelpers::Normaliseer(longitude);
    // From 15° Libra up to 15° Scorpio, half open: 195.0 is inside, 225.0 is not.
    if (x < 195.0 || x >= 225.0) return false;
    if (sterren != nullptr) {
        // A star missing from the map exempts nothing, and neither does a null map; at exactly 1°
        // from the star the exemption still holds.
        const auto vrijgesteld = [&](const char* ster) {
            const auto it = sterren->find(ster);
            return it != sterren->end() && UurhoekHelpers::Afstand(x, it->second) <= 1.0;
        };
        if (vrijgesteld("Spica")) return false;
        if (inclusiefArcturus && vrijgesteld("Arcturus")) return false;
    }
    return true;
}

std::optional<RadicaliteitCheck> RadicaliteitChecker::CheckAscendant(double asc)
{
    const auto graad = GraadInTeken(asc);
    if (!graad) return std::nullopt;
    // Both bounds lean the same way: 2.9° is too early, 3.0° and 26.9° give no result, 27.0° is
    // too late.
    if (*graad < 3.0)
        return RadicaliteitCheck{"Ascendant < 3° — te vroeg (vraag nog niet rijp)", false, true,
                                 RadicaliteitCheckSoort::AscTeVroeg};
    if (*graad >= 27.0)
        return RadicaliteitCheck{"Ascendant ≥ 27° — te laat (zaak reeds beslist)", false, true,
                                 RadicaliteitCheckSoort::AscTeLaat};
    return std::nullopt;
}

std::optional<RadicaliteitCheck> RadicaliteitChecker::CheckMaanLaatsteGraden(const PuntPositie& maan)
{
    const auto graad = GraadInTeken(maan.Longitude);
    if (!graad || *graad < 27.0) return std::nullopt;
    // The aggravating signs change the kind as well as the text, so the two cases can be told
    // apart without reading the wording.
    const bool verzwarend = In(UurhoekHelpers::TekenVan(maan.Longitude), {Z::Tweelingen, Z::Schorpioen, Z::Steenbok});
    std::string tekst = "Maan in laatste graden van haar teken — situatie verandert snel vóór uitkomst";
    if (verzwarend) tekst += " — extra verzwarend in dit teken (Lilly CA p122)";
    return Waarschuwing(std::move(tekst), verzwarend ? RadicaliteitCheckSoort::MaanLaatsteGradenVerzwarend
                                                     : RadicaliteitCheckSoort::MaanLaatsteGraden);
}

std::optional<RadicaliteitCheck> RadicaliteitChecker::CheckMaanZon(std::span<const Aspect> aspecten)
{
    for (const Aspect& a : aspecten) {
        const bool paar = (a.PuntA == AstroPoint::Maan && a.PuntB == AstroPoint::Zon) ||
                          (a.PuntA == AstroPoint::Zon && a.PuntB == AstroPoint::Maan);
        // The orb test is written as a negation so that a NaN orb is skipped too. The first
        // matching aspect in list order decides the result.
        if (!paar || (a.Type != AspectType::Conjunctie && a.Type != AspectType::Oppositie) || !(a.Orb <= 8.0)) continue;
        const bool conjunct = a.Type == AspectType::Conjunctie;
        std::string tekst = std::string("Maan ") + (conjunct ? "conjunct" : "oppositie") + " Zon (orb " +
                            FormatteerGetal(a.Orb, "F1", Cultuur::Huidig()) +
                            "°) — zaken zijn vluchtig, resultaat onduidelijk";
        return Waarschuwing(std::move(tekst),
                            conjunct ? RadicaliteitCheckSoort::MaanConjunctZon
                                     : RadicaliteitCheckSoort::MaanOppositieZon,
                            std::nullopt, a.Orb);
    }
    return std::nullopt;
}

std::optional<RadicaliteitCheck>
RadicaliteitChecker::CheckAscHeerserVerbrand(const std::optional<SignificatorInfo>& vrager)
{
    if (!vrager || !vrager->IsCombust) return std::nullopt;
    return Waarschuwing("Ascendant-heerser " + vrager->Naam + " is verbrand — vrager voelt zich overmand",
                        RadicaliteitCheckSoort::AscHeerserVerbrand, vrager->Punt);
}

std::optional<RadicaliteitCheck> RadicaliteitChecker::CheckAscDcZelfdeTeken(std::span<const HuisCusp> huizen,
                                                                            double asc)
{
    // Found by house number rather than by place in the list, so the order of the cusps does not
    // matter and an absent seventh gives no result.
    const auto zevende = std::find_if(huizen.begin(), huizen.end(), [](const HuisCusp& c) { return c.Huis == 7; });
    if (zevende == huizen.end()) return std::nullopt;
    const auto teken = UurhoekHelpers::TekenVan(zevende->Longitude);
    // Without the test on teken, two longitudes that both lack a sign would compare as equal and
    // raise the warning.
    if (!teken || teken != UurhoekHelpers::TekenVan(asc)) return std::nullopt;
    return Waarschuwing("Ascendant en 7e cusp in hetzelfde teken — astroloog en tegenpartij vallen samen; overweeg of "
                        "oordelen gepast is (Lilly CA p121)",
                        RadicaliteitCheckSoort::AscDcZelfdeTeken);
}

} // namespace vdv
