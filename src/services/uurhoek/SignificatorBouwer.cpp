/*
 * Builds a significator record by running a planet's position through essential dignity, solar
 * phase and accidental strength. The phase has to be known before the accidental score and the
 * sect test, because both take its oriental and occidental flags as input. The scoring functions
 * keep no state and work purely on what they are given, so they can also be called on their own.
 * AlmutenVan stands apart from that path and compares the classical planets at one degree.
 */
#include "services/uurhoek/SignificatorBouwer.h"

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/models/uurhoek/AccidenteelNiveauBepaler.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/klassiek/AccidenteleWaardigheidService.h"
#include "services/uurhoek/UurhoekHelpers.h"

#include <cmath>
#include <limits>

namespace vdv {

namespace {

// The three limits are in degrees and nest inside each other; 0.2833 is 17 arc minutes (17 / 60).
// ZonneFase tests them from small to large, so their order of size must be kept.
constexpr double CazimiOrb = 0.2833;
constexpr double CombustOrb = 8.5;
constexpr double OnderDeStralenOrb = 17.0;

// The house of joy of the seven planets; 0 for any other point.
int Vreugde(AstroPoint p) noexcept
{
    switch (p) {
    case AstroPoint::Mercurius:
        return 1;
    case AstroPoint::Maan:
        return 3;
    case AstroPoint::Venus:
        return 5;
    case AstroPoint::Mars:
        return 6;
    case AstroPoint::Zon:
        return 9;
    case AstroPoint::Jupiter:
        return 11;
    case AstroPoint::Saturnus:
        return 12;
    default:
        return 0;
    }
}

// Fixes two of the switches of BerekenScore at false, so that the caller chooses just the
// triplicity and the decans.
DignityScore Digniteit(AstroPoint punt, bool isDag, bool ptolemaeisch, bool indisch, double longitude)
{
    return EssentieleDigniteiten::BerekenScore(punt, isDag, false, ptolemaeisch, false, indisch, longitude);
}

} // namespace

SignificatorInfo SignificatorBouwer::Bouw(const PuntPositie& positie, std::string rol,
                                          const std::optional<PuntPositie>& zon, bool isDag,
                                          std::span<const HuisCusp> huizen, std::span<const PuntPositie> posities,
                                          bool ptolemaeischeTripliciteit, bool indischeDecanaten,
                                          SignificatorRol rolSoort, int rolHuis)
{
    const DignityScore digniteit =
        Digniteit(positie.Punt, isDag, ptolemaeischeTripliciteit, indischeDecanaten, positie.Longitude);
    const ZonneFaseUitkomst fase = ZonneFase(positie, zon);
    // The beams flag is false for a cazimi or combust planet, so a planet 5° from the Sun is
    // marked combust but does not get the -2 for the beams.
    const AccidenteleUitkomst accidenteel =
        AccidenteleScore(positie, huizen, posities, fase.IsOrientaal, fase.IsOccidentaal, fase.IsOnderDeStralen);

    SignificatorInfo s;
    s.Punt = positie.Punt;
    s.Naam = UurhoekHelpers::PlaneetNaam(positie.Punt);
    s.Rol = std::move(rol);
    s.Longitude = positie.Longitude;
    s.Speed = positie.Speed;
    s.TekenNaam = UurhoekHelpers::TekenNaam(positie.Longitude);
    s.WaardigheidsLabel = DignityScore::Omschrijving(digniteit);
    s.WaardigheidsScore = digniteit.Score;
    s.IsRetrograde = positie.Beweging() == MotionType::Retrograde;
    s.IsCombust = fase.IsCombust;
    s.IsCazimi = fase.IsCazimi;
    s.AccidenteelScore = accidenteel.Score;
    s.AccidenteelLabel = accidenteel.Label;
    s.IsInJoy = accidenteel.IsInJoy;
    s.IsDetriment = digniteit.IsDetriment;
    s.IsVal = digniteit.IsVal;
    s.IsInSect = IsInSekte(positie.Punt, isDag, fase.IsOrientaal, fase.IsOccidentaal);
    s.IsUnderSunBeams = fase.IsOnderDeStralen;
    s.IsOrientaal = fase.IsOrientaal;
    s.IsOccidentaal = fase.IsOccidentaal;
    s.RolSoort = rolSoort;
    s.RolHuis = rolHuis;
    s.Digniteit = digniteit;
    return s;
}

SignificatorBouwer::ZonneFaseUitkomst SignificatorBouwer::ZonneFase(const PuntPositie& positie,
                                                                    const std::optional<PuntPositie>& zon)
{
    ZonneFaseUitkomst f;
    const bool zonBekend = zon.has_value() && positie.Punt != AstroPoint::Zon;
    // Without a Sun, or for the Sun itself, the distance becomes the largest double and the three
    // tests below fail. A NaN distance fails them as well.
    const double d =
        zonBekend ? UurhoekHelpers::Afstand(positie.Longitude, zon->Longitude) : std::numeric_limits<double>::max();
    f.IsCazimi = d < CazimiOrb;
    // At most one of the three flags is set: 0.2° gives cazimi, 5° combust and 12° under the
    // beams.
    f.IsCombust = !f.IsCazimi && d < CombustOrb;
    f.IsOnderDeStralen = !f.IsCazimi && !f.IsCombust && d < OnderDeStralenOrb;
    // The Moon and the Sun keep both flags false, and the finite check keeps a NaN out of the
    // normalisation.
    if (zonBekend && positie.Punt != AstroPoint::Maan && std::isfinite(positie.Longitude) &&
        std::isfinite(zon->Longitude)) {
        // The phase is how far the planet stands ahead of the Sun. With the planet at 10° and the
        // Sun at 40° the difference -30 becomes 330, so the planet is oriental. Exactly 0 or 180
        // is neither.
        const double fase = HoekWiskunde::Normaliseer360(positie.Longitude - zon->Longitude);
        f.IsOrientaal = fase > 180.0 && fase < 360.0;
        f.IsOccidentaal = fase > 0.0 && fase < 180.0;
    }
    return f;
}

// The contributions are simply added, and the label is taken from the sum. Jupiter direct and
// oriental in the 11th house, outside the beams, at mean speed and with no scoring body near, gets
// 3 + 2 for joy + 4 + 2 = 11.
SignificatorBouwer::AccidenteleUitkomst SignificatorBouwer::AccidenteleScore(const PuntPositie& positie,
                                                                             std::span<const HuisCusp> huizen,
                                                                             std::span<const PuntPositie> posities,
                                                                             bool orientaal, bool occidentaal,
                                                                             bool onderDeStralen)
{
    AccidenteleUitkomst u;
    if (!huizen.empty()) {
        if (const auto huis = UurhoekHelpers::HuisVan(huizen, positie.Longitude)) {
            // Houses 3, 6, 9 and 12 leave remainder 0 and add nothing.
            switch (*huis % 3) {
            case 1: // 1, 4, 7, 10
                u.Score += 5;
                break;
            case 2: // 2, 5, 8, 11
                u.Score += 3;
                break;
            default:
                break;
            }
            // Vreugde gives 0 for a point without a joy, which matches no house from 1 to 12.
            if (Vreugde(positie.Punt) == *huis) {
                u.IsInJoy = true;
                u.Score += 2;
            }
        }
    }

    const bool retrograde = positie.Beweging() == MotionType::Retrograde;
    u.Score += retrograde ? -5 : 4;
    if (onderDeStralen) u.Score -= 2;

    switch (positie.Punt) {
    case AstroPoint::Mars:
    case AstroPoint::Jupiter:
    case AstroPoint::Saturnus:
        // When both flags are false, as without a known Sun, the phase adds nothing.
        u.Score += orientaal ? 2 : occidentaal ? -2 : 0;
        break;
    case AstroPoint::Mercurius:
    case AstroPoint::Venus:
        u.Score += occidentaal ? 2 : orientaal ? -2 : 0;
        break;
    default:
        break;
    }

    // A retrograde planet has already taken its -5, so its speed is not weighed as well.
    if (!retrograde) {
        if (const auto gemiddeld = AccidenteleWaardigheidService::GemiddeldeDagbeweging(positie.Punt)) {
            // With a mean of 1.0° a day, 1.06 adds 2, 0.94 takes 2 off, and 0.95 up to 1.05
            // changes nothing.
            const double v = std::abs(positie.Speed);
            if (v > 1.05 * *gemiddeld)
                u.Score += 2;
            else if (v < 0.95 * *gemiddeld)
                u.Score -= 2;
        }
    }

    if (!posities.empty()) u.Score += ConjunctieScore(positie, posities);
    // The label has to come last, since a later change to the score would leave it out of step.
    u.Label = std::string(AccidenteelNiveauBepaler::Label(u.Score));
    return u;
}

int SignificatorBouwer::ConjunctieScore(const PuntPositie& positie, std::span<const PuntPositie> posities)
{
    int score = 0;
    // Skips the planet itself, which would otherwise be at distance 0 from its own position. The
    // limit is strict, so exactly 8° does not count, and the bodies add up: Jupiter and Saturn
    // both near give 5 - 3 = 2.
    const auto naBij = [&](AstroPoint lichaam, double grens, int punten) {
        if (lichaam == positie.Punt) return;
        const auto p = PuntPositieExtensions::FindByPunt(posities, lichaam);
        if (p && UurhoekHelpers::Afstand(positie.Longitude, p->Longitude) < grens) score += punten;
    };
    naBij(AstroPoint::Jupiter, 8.0, 5);
    naBij(AstroPoint::Venus, 8.0, 3);
    naBij(AstroPoint::Mars, 8.0, -5);
    naBij(AstroPoint::Saturnus, 8.0, -3);

    const auto noord = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Knoop);
    if (noord && UurhoekHelpers::Afstand(positie.Longitude, noord->Longitude) < 3.0) score += 4;
    // The South Node comes from its own position first, then from ZuidknoopWaar, and failing both
    // from the point opposite the North Node: 200° gives 380°, normalised to 20°.
    std::optional<double> zuid;
    if (const auto z = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Zuidknoop))
        zuid = z->Longitude;
    else if (const auto zw = PuntPositieExtensions::FindByPunt(posities, AstroPoint::ZuidknoopWaar))
        zuid = zw->Longitude;
    else if (noord)
        zuid = HoekWiskunde::Normaliseer360(noord->Longitude + 180.0);
    if (zuid && UurhoekHelpers::Afstand(positie.Longitude, *zuid) < 3.0) score -= 4;
    return score;
}

bool SignificatorBouwer::IsInSekte(AstroPoint planeet, bool isDag, bool orientaal, bool occidentaal) noexcept
{
    if (planeet == AstroPoint::Mercurius) {
        if (orientaal) return isDag;
        if (occidentaal) return !isDag;
        return true;
    }
    // Points outside the seven planets match neither list and are therefore out of sect by day and
    // by night.
    if (isDag) return planeet == AstroPoint::Zon || planeet == AstroPoint::Jupiter || planeet == AstroPoint::Saturnus;
    return planeet == AstroPoint::Maan || planeet == AstroPoint::Venus || planeet == AstroPoint::Mars;
}

SignificatorBouwer::AlmutenUitkomst SignificatorBouwer::AlmutenVan(std::optional<AstroPoint> heerser,
                                                                   std::span<const PuntPositie> posities, bool isDag,
                                                                   double longitude)
{
    std::optional<AstroPoint> beste;
    int besteScore = 0;
    for (const AstroPoint p : UurhoekHelpers::Traditioneel) {
        if (!PuntPositieExtensions::FindByPunt(posities, p)) continue;
        const int score = EssentieleDigniteiten::BerekenScore(p, isDag, false, false, false, false, longitude).Score;
        // The first candidate is accepted whatever its score, so a zero or negative score can
        // still win. The strict comparison then keeps the earlier planet on a tie.
        if (!beste || score > besteScore) {
            beste = p;
            besteScore = score;
        }
    }
    AlmutenUitkomst u;
    u.Almuten = beste;
    u.Naam = beste ? UurhoekHelpers::PlaneetNaam(*beste) : std::string();
    // Without a known ruler an almuten that is found counts as different; without an almuten the
    // flag stays false.
    u.VerschiltVanHeerser = beste && (!heerser || *beste != *heerser);
    return u;
}

} // namespace vdv
