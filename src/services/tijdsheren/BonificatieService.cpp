/*
 * Builds one result per position by running two mirrored passes, one over Jupiter and Venus with
 * positive scores and one over Saturn and Mars with scores of zero or below. Bereken looks the
 * four planets up once, then measures each against the position with the angle helpers and
 * collects a named condition beside each change of the score. The besieging entries come after the
 * aspect passes and are added on top of them, and the total is the plain sum of both lists. The
 * helpers keep no state and work in degrees; a planet missing from the chart is skipped.
 */
#include "services/tijdsheren/BonificatieService.h"

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/calculation/OrbTradities.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/values/ZodiacHelper.h"
#include "services/klassiek/AccidenteleWaardigheidService.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vdv {

namespace {

// The aspect angles only run to 180 because a square on either side of the position counts as the
// same distance.
constexpr double PtolemaeischeHoeken[] = {0, 60, 90, 120, 180};

double Afstand(double a, double b)
{
    return AccidenteleWaardigheidService::HoekAfstand(a, b);
}

// How far the distance lies from the nearest Ptolemaic aspect.
double AspectOrb(double afstand)
{
    // Starts above what a distance of 0 to 180 can yield. For a distance of 95 the gaps are 95,
    // 35, 5, 25 and 85, so the result is 5. A NaN distance leaves 360 standing, since std::min
    // keeps its first argument when the comparison fails.
    double kleinste = 360.0;
    for (double hoek : PtolemaeischeHoeken) kleinste = std::min(kleinste, std::fabs(afstand - hoek));
    return kleinste;
}

// The limit itself counts: at an orb of 7 a distance of 97 is still a square.
bool InAspect(double afstand, double orb)
{
    return orb >= AspectOrb(afstand);
}

// Adherence: within 3° of the exact aspect (of the body for a conjunction).
constexpr double Adherentie = 3.0;

// Sign index 0 to 11, or -1 for a longitude that is not finite. Adding 360 between the two fmod
// calls brings negative input into range: -10 becomes 350 and gives 11.
int Teken(double lengte)
{
    return std::isfinite(lengte)
               ? static_cast<int>(std::floor(std::fmod(std::fmod(lengte, 360.0) + 360.0, 360.0) / 30.0))
               : -1;
}

// X in the tenth sign from P overcomes P.
bool Overwint(double x, double p)
{
    // Counts whole signs and ignores degrees: for P at 15° (sign 0) the tenth sign is 9, so X
    // anywhere from 270° up to 300° qualifies. The checks on -1 are needed because (-1 + 9) % 12
    // would otherwise pass for sign 8.
    return Teken(x) >= 0 && Teken(p) >= 0 && Teken(x) == (Teken(p) + 9) % 12;
}

// The planet rules or is exalted in the sign of the longitude.
bool Ontvangt(AstroPoint planeet, double lengte)
{
    const auto teken = ZodiacHelper::TekenVan(lengte);
    if (!teken) return false;
    return EssentieleDigniteiten::TraditioneleHeerser(*teken) == planeet ||
           EssentieleDigniteiten::VerhogingsHeerser(*teken) == planeet;
}

// Looks at rulership alone; unlike in Ontvangt, exaltation does not count.
bool InEigenTeken(AstroPoint planeet, double lengte)
{
    const auto teken = ZodiacHelper::TekenVan(lengte);
    return teken && EssentieleDigniteiten::TraditioneleHeerser(*teken) == planeet;
}

// An empty result compares unequal to both statuses the callers test for, so a missing summary or
// an unlisted planet simply earns no sect condition.
std::optional<SectStatus> StatusIn(const std::optional<SectSamenvatting>& sekte, AstroPoint punt)
{
    if (!sekte) return std::nullopt;
    for (const auto& s : sekte->Planeten)
        if (s.Punt == punt) return s.Status;
    return std::nullopt;
}

// Both within 5° and on either side.
bool Ingesloten(double l, double a, double b)
{
    if (Afstand(l, a) > 5.0 || Afstand(l, b) > 5.0) return false;
    // Distances counted forward through the zodiac from l, so a value under 180 lies ahead and one
    // above 180 lies behind. With l = 100, a = 97 and b = 103 they are 357 and 3, which encloses
    // l; with a = 102 they are 2 and 3, which does not.
    const double s = std::fmod(a - l + 360.0, 360.0);
    const double m = std::fmod(b - l + 360.0, 360.0);
    return (s < 180.0 && m > 180.0) || (s > 180.0 && m < 180.0);
}

} // namespace

BonificatieService::BonificatieService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

std::vector<BonificatieResultaat> BonificatieService::Bereken(std::span<const PuntPositie> posities, bool,
                                                              const std::optional<SectSamenvatting>& sekte,
                                                              AspectOrbStrategie orbStrategie,
                                                              VazudOrbKolom orbKolom) const
{
    const auto jupiter = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Jupiter);
    const auto venus = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Venus);
    const auto saturnus = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Saturnus);
    const auto mars = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Mars);

    std::vector<BonificatieResultaat> uit;
    uit.reserve(posities.size());
    for (const auto& p : posities) {
        const double l = p.Longitude;
        // The combined orb belongs to the pair of position and planet, so it is asked for again
        // for each planet.
        auto orb = [&](AstroPoint x) {
            return orbStrategie == AspectOrbStrategie::MoietyVazud ? OrbTradities::GecombineerdeOrb(p.Punt, x, orbKolom)
                                                                   : 7.0;
        };
        std::vector<BonificatieAspect> helpend, schadend;

        for (const auto& b : {jupiter, venus}) {
            if (!b || b->Punt == p.Punt || !InAspect(Afstand(l, b->Longitude), orb(b->Punt))) continue;
            const bool inSekte = StatusIn(sekte, b->Punt) == SectStatus::InSekte;
            // Runs from 1 to 6. Jupiter in sect at 250° and a position at 341° are 91° apart: 2
            // for sect, then one each for adherence (1° off the square), the tenth sign (11 + 9
            // gives 8), reception in Pisces and its own sign Sagittarius, together 6.
            int score = inSekte ? 2 : 1;
            std::vector<std::string> condities;
            if (inSekte) condities.emplace_back("in sekte");
            if (AspectOrb(Afstand(l, b->Longitude)) <= Adherentie) {
                ++score;
                condities.emplace_back("adherentie");
            }
            if (Overwint(b->Longitude, l)) {
                ++score;
                condities.emplace_back("overwinning (10e teken)");
            }
            if (Ontvangt(b->Punt, l)) {
                ++score;
                condities.emplace_back("receptie");
            }
            if (InEigenTeken(b->Punt, b->Longitude)) {
                ++score;
                condities.emplace_back("throne");
            }
            helpend.push_back({b->Punt, inSekte, score, Lijst<std::string>(std::move(condities))});
        }

        for (const auto& m : {saturnus, mars}) {
            if (!m || m->Punt == p.Punt || !InAspect(Afstand(l, m->Longitude), orb(m->Punt))) continue;
            const bool contra = StatusIn(sekte, m->Punt) == SectStatus::ContraSekte;
            // Runs from -4 to 0. Reception is the one condition that softens: a malefic not out of
            // sect, with reception alone, ends at 0 and is still listed.
            int score = contra ? -2 : -1;
            std::vector<std::string> condities;
            if (contra) condities.emplace_back("contra sekte");
            if (AspectOrb(Afstand(l, m->Longitude)) <= Adherentie) {
                --score;
                condities.emplace_back("adherentie");
            }
            if (Overwint(m->Longitude, l)) {
                --score;
                condities.emplace_back("overwinning (10e teken)");
            }
            if (Ontvangt(m->Punt, l)) {
                ++score;
                condities.emplace_back("receptie (matiging)");
            }
            // The sect flag stays false for malefics; their sect state shows only in the score and
            // in the "contra sekte" condition.
            schadend.push_back({m->Punt, false, score, Lijst<std::string>(std::move(condities))});
        }

        // The besieging pair itself is left out, since each would lie at distance 0 from itself.
        // The entry stands under Saturn for both planets and adds to their aspects: at 3° on
        // either side, with a 7° orb, no sect summary and no reception, the total is -2 - 2 - 3 =
        // -7.
        if (p.Punt != AstroPoint::Mars && p.Punt != AstroPoint::Saturnus && saturnus && mars &&
            Ingesloten(l, saturnus->Longitude, mars->Longitude)) {
            schadend.push_back(
                {AstroPoint::Saturnus, false, -3, Lijst<std::string>{"insluiting (besieged door Mars + Saturnus)"}});
        }
        // The mirror case, entered under Jupiter for the pair; its sect flag is fixed at true and
        // is not taken from the summary.
        if (p.Punt != AstroPoint::Venus && p.Punt != AstroPoint::Jupiter && jupiter && venus &&
            Ingesloten(l, jupiter->Longitude, venus->Longitude)) {
            helpend.push_back({AstroPoint::Jupiter, true, 3,
                               Lijst<std::string>{"insluiting (benefic besieging door Jupiter + Venus)"}});
        }

        // Summed before the push below, which moves both lists away.
        int totaal = 0;
        for (const auto& a : helpend) totaal += a.BijdrageScore;
        for (const auto& a : schadend) totaal += a.BijdrageScore;
        uit.push_back({p.Punt, std::move(helpend), std::move(schadend), totaal});
    }
    return uit;
}

} // namespace vdv
