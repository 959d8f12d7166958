/*
 * Judges how strongly each planet stands by circumstance rather than by sign, and condenses the
 * findings into one integer. BerekenVoorPlaneten looks up the Sun once and hands it with each
 * planet found to BepaalWaardigheid, which sets flags in steps: distance from the Sun, motion,
 * house, Mercury's side of the Sun, hayyiz, peregrine state and speed. Later steps read flags set
 * by earlier ones, so their order matters, and the score is summed last from the finished flags.
 * The small geometric helpers are pure functions, and no state is kept between calls.
 */
#include "services/klassiek/AccidenteleWaardigheidService.h"

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <cmath>

namespace vdv {

namespace {

// Rows are found by the numeric value of AstroPoint, so the table order must follow the enum. An
// empty VerbrandOrb makes the caller fall back to GewoneVerbrandOrb.
struct PlaneetGegevens {
    std::optional<double> VerbrandOrb;
    int VreugdeHuis; // 0: none
    double GemiddeldeSnelheid;
};

// Sun to Pluto.
constexpr PlaneetGegevens Gegevens[] = {
    {std::nullopt, 9, 0.9856}, {12.5, 3, 13.176},  {7.0, 1, 0.9856}, {8.0, 5, 0.9856}, {8.5, 6, 0.524},
    {12.0, 11, 0.0832},        {10.0, 12, 0.0334}, {8.5, 0, 0.0117}, {8.5, 0, 0.0059}, {8.5, 0, 0.004},
};

constexpr double GewoneVerbrandOrb = 8.5;
constexpr double CazimiOrb = 17.0 / 60.0;
constexpr double OnderDeStralenOrb = 17.0;
constexpr double HoekNabijheid = 5.0;

// Null for a point outside Sun to Pluto, so a caller must test the result before reading joy, orb
// or speed.
const PlaneetGegevens* GegevensVan(AstroPoint p) noexcept
{
    const int n = AlsGetal(p);
    return n >= 0 && n <= 9 ? &Gegevens[n] : nullptr;
}

bool IsKlassiek(AstroPoint p) noexcept
{
    return AlsGetal(p) >= 0 && AlsGetal(p) <= 6;
}

} // namespace

std::optional<double> AccidenteleWaardigheidService::GemiddeldeDagbeweging(AstroPoint planeet) noexcept
{
    const auto* gegevens = GegevensVan(planeet);
    if (gegevens == nullptr) return std::nullopt;
    return gegevens->GemiddeldeSnelheid;
}

double AccidenteleWaardigheidService::HoekAfstand(double a, double b) noexcept
{
    // Longitudes 350 and 10 differ by 340, which is folded to 20; without the fold, two bodies on
    // either side of 0 degrees would seem far apart.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

HuisType AccidenteleWaardigheidService::BepaalHuisType(int huis) noexcept
{
    switch (huis) {
    case 1:
    case 4:
    case 7:
    case 10:
        return HuisType::Hoekig;
    case 2:
    case 5:
    case 8:
    case 11:
        return HuisType::Succedeent;
    default:
        return HuisType::Cadent;
    }
}

bool AccidenteleWaardigheidService::IsOriental(double planeet, double zon) noexcept
{
    // A planet at 80 with the Sun at 100 gives 340, so it is oriental; at 120 it gives 20 and is
    // not. Exactly 0 or 180 counts as not oriental. Adding 360 once suffices only while both
    // longitudes are in [0, 360).
    return std::fmod(planeet - zon + 360.0, 360.0) > 180.0;
}

bool AccidenteleWaardigheidService::IsHayyiz(AstroPoint planeet, bool isDag, double lengte, bool bovenHorizon,
                                             std::optional<bool> mercuriusOriental) noexcept
{
    // Must come before the cast below, because converting NaN or infinity to int is undefined
    // behaviour.
    if (!std::isfinite(lengte)) return false;
    // The double fmod also brings negative longitudes into range: -10 becomes 350, sign index 11.
    // Counting from 0, even indices are the masculine signs.
    const int teken = static_cast<int>(std::floor(std::fmod(std::fmod(lengte, 360.0) + 360.0, 360.0) / 30.0)) % 12;
    const bool mannelijk = teken % 2 == 0;
    const bool dagRegel = isDag && mannelijk && bovenHorizon;
    const bool nachtRegel = !isDag && !mannelijk && !bovenHorizon;
    switch (planeet) {
    case AstroPoint::Zon:
    case AstroPoint::Jupiter:
    case AstroPoint::Saturnus:
        return dagRegel;
    case AstroPoint::Maan:
    case AstroPoint::Venus:
    case AstroPoint::Mars:
        return nachtRegel;
    case AstroPoint::Mercurius:
        if (!mercuriusOriental) return dagRegel || nachtRegel;
        return *mercuriusOriental ? dagRegel : nachtRegel;
    default:
        return false;
    }
}

bool AccidenteleWaardigheidService::IsNabijHoekpunt(double lengte, std::span<const HuisCusp> cusps) noexcept
{
    for (const auto& c : cusps) {
        if (c.Huis != 1 && c.Huis != 4 && c.Huis != 7 && c.Huis != 10) continue;
        // Measures forward from the planet to the cusp. With a cusp at 100, a planet at 98 gives 2
        // and counts, while one at 102 gives 358 and does not; a planet exactly on the cusp gives
        // 0 and is left out.
        const double voor = std::fmod(c.Longitude - lengte + 360.0, 360.0);
        if (voor > 0.0 && voor <= HoekNabijheid) return true;
    }
    return false;
}

AccidenteleWaardigheid AccidenteleWaardigheidService::BepaalWaardigheid(
    const PuntPositie& positie, const std::optional<PuntPositie>& zon, std::span<const HuisCusp> cusps, bool isDag,
    bool ptolemaeischeTermen, bool planeetSpecifiekeVerbrandOrb, bool indischeDecanaten, bool moderneDecanaten)
{
    const double l = positie.Longitude;
    const PlaneetGegevens* gegevens = GegevensVan(positie.Punt);
    AccidenteleWaardigheid w{.Punt = positie.Punt};

    if (positie.Punt != AstroPoint::Zon && zon) {
        const double d = HoekAfstand(l, zon->Longitude);
        // The choice of orb can change the flag: Jupiter 11 degrees from the Sun is combust under
        // its own orb of 12, but only under the beams with the ordinary 8.5.
        const double orb = planeetSpecifiekeVerbrandOrb && gegevens && gegevens->VerbrandOrb ? *gegevens->VerbrandOrb
                                                                                             : GewoneVerbrandOrb;
        // Tested from the narrowest band outward, so at most one of the three flags is set and the
        // score takes only one solar adjustment.
        if (d <= CazimiOrb) {
            w.IsCazimi = true;
        } else if (d <= orb) {
            w.IsVerbrand = true;
        } else if (d <= OnderDeStralenOrb) {
            w.IsOnderDeStralen = true;
        }
    }

    w.IsRetrograde = positie.Beweging() == MotionType::Retrograde;
    w.IsStationair = positie.Beweging() == MotionType::Stationair;

    w.HuisNummer = HuisHeerschappij::BepaalHuis(cusps, nullptr, l);
    w.Huispositie = BepaalHuisType(w.HuisNummer);
    w.IsBovenHorizon = w.HuisNummer >= 7 && w.HuisNummer <= 12;
    // Only for planets outside the angular houses, since those inside already have the full house
    // strength.
    w.IsNabijHoekig = w.Huispositie != HuisType::Hoekig && IsNabijHoekpunt(l, cusps);
    w.IsInVreugde = gegevens && gegevens->VreugdeHuis == w.HuisNummer;

    std::optional<bool> oriental;
    if (positie.Punt == AstroPoint::Mercurius && zon) {
        oriental = IsOriental(l, zon->Longitude);
        w.IsMercuriusOriental = *oriental;
    }
    // Needs IsBovenHorizon from the house step; `oriental` stays empty for every planet but
    // Mercury, and for Mercury without a Sun.
    w.IsHayyiz = IsHayyiz(positie.Punt, isDag, l, w.IsBovenHorizon, oriental);

    if (IsKlassiek(positie.Punt)) {
        // A position without a finite longitude holds no dignity anywhere.
        w.IsPeregrien =
            !std::isfinite(l) || EssentieleDigniteiten::BerekenScore(positie.Punt, isDag, moderneDecanaten, false,
                                                                     ptolemaeischeTermen, indischeDecanaten, l)
                                     .IsPeregrine;
    } else {
        // Points beyond the classical seven have no dignity lookup here, so they take the
        // peregrine deduction in every chart.
        w.IsPeregrien = true;
    }

    // A retrograde planet is judged neither fast nor slow, so its deduction of 5 is not combined
    // with a speed adjustment. Within 5 percent of the mean neither flag is set: for Mars (0.524)
    // that is about 0.498 to 0.550.
    if (!w.IsRetrograde && gegevens) {
        const double v = std::fabs(positie.Speed);
        const double m = gegevens->GemiddeldeSnelheid;
        if (v > m * 1.05) {
            w.IsSnel = true;
        } else if (v < m * 0.95) {
            w.IsLangzaam = true;
        }
    }

    int score = 0;
    // House strength is the base and the flags are added to it. A direct planet of average speed
    // in its joy in house 12, not near an angle and with no other scoring flag, gets 1 + 5 = 6.
    // IsStationair has no weight of its own.
    if (w.Huispositie == HuisType::Hoekig || w.IsNabijHoekig) {
        score = 5;
    } else if (w.Huispositie == HuisType::Succedeent) {
        score = 3;
    } else {
        score = 1;
    }
    if (w.IsCazimi) score += 5;
    if (w.IsVerbrand) score -= 5;
    if (w.IsOnderDeStralen) score -= 4;
    if (w.IsRetrograde) score -= 5;
    if (w.IsInVreugde) score += 5;
    if (w.IsHayyiz) score += 6;
    if (w.IsPeregrien) score -= 5;
    if (w.IsSnel) score += 2;
    if (w.IsLangzaam) score -= 2;
    w.Score = score;
    return w;
}

std::vector<AccidenteleWaardigheid> AccidenteleWaardigheidService::BerekenVoorPlaneten(
    std::span<const PuntPositie> posities, std::span<const HuisCusp> cusps, bool isDag, bool ptolemaeischeTermen,
    bool planeetSpecifiekeVerbrandOrb, bool indischeDecanaten, bool moderneDecanaten)
{
    // May be empty; the planets are then still scored, but without the solar flags.
    const auto zon = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Zon);
    std::vector<AccidenteleWaardigheid> uit;
    // The cast relies on the values 0 to 9 being Sun to Pluto. An absent planet is skipped, so an
    // entry's index in the result is not its planet number.
    for (int n = 0; n <= 9; ++n) {
        const auto positie = PuntPositieExtensions::FindByPunt(posities, static_cast<AstroPoint>(n));
        if (!positie) continue;
        uit.push_back(BepaalWaardigheid(*positie, zon, cusps, isDag, ptolemaeischeTermen, planeetSpecifiekeVerbrandOrb,
                                        indischeDecanaten, moderneDecanaten));
    }
    return uit;
}

} // namespace vdv
