/*
 * Picks from the chart's aspects those that join two significators and judges whether each becomes
 * exact. An aspect first passes the filters on pair, type and orb; its verdict then starts from
 * IsApplying. The strict retrograde rule corrects that first, then the real motion where it has an
 * answer, and otherwise the estimate from present speeds in IsAfgesneden. A last step can still
 * give a separating aspect a perfection by return. Mirror contacts skip all these corrections.
 */
#include "services/uurhoek/PerfectieZoeker.h"

#include "core/calculation/OrbTradities.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/uurhoek/UurhoekHelpers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vdv {

namespace {

// The order matters: AspectSoorten hands out the front part of this array, so the two minor
// aspects must stay last, and its counts 7 and 9 must follow any change here.
constexpr std::array<AspectType, 9> Soorten{
    AspectType::Conjunctie,      AspectType::Sextiel,   AspectType::Kwadrant,
    AspectType::Trigon,          AspectType::Oppositie, AspectType::Antiscion,
    AspectType::ContraAntiscion, AspectType::Quincunx,  AspectType::SemiSextiel};

// The room a planet has left in its sign in its own direction of motion.
double RuimteInTeken(const PuntPositie& p)
{
    const double graad = std::fmod(HoekWiskunde::Normaliseer360(p.Longitude), 30.0);
    // At longitude 40° a planet stands 10° into its sign: moving direct it has 20° left,
    // retrograde 10°. A speed of zero counts as direct.
    return p.Speed < 0.0 ? graad : 30.0 - graad;
}

bool ZelfdeTeken(const PuntPositie& a, const PuntPositie& b)
{
    const auto teken = UurhoekHelpers::TekenVan(a.Longitude);
    // Two longitudes without a sign would compare as equal, so the first must be known to have
    // one.
    return teken && teken == UurhoekHelpers::TekenVan(b.Longitude);
}

} // namespace

bool PerfectieZoeker::IsAfgesneden(const std::optional<PuntPositie>& a, const std::optional<PuntPositie>& b, double orb)
{
    if (!a || !b) return false;
    // The difference is taken on signed speeds, so opposite motions add up: 1.0 and -0.5 give 1.5.
    const double u = std::abs(a->Speed - b->Speed);
    // Nearly equal speeds would make the divisions below blow up; written as a negation, the test
    // also turns away a NaN.
    if (!(u > 0.000001)) return false;
    // orb / u is the time until exactness, and each planet covers its own speed times that. With
    // speeds 13 and 1 and an orb of 6, u is 12 and the paths are 6.5° and 0.5°; a faster planet
    // with only 6° left in its sign is cut off.
    const double wegA = std::abs(a->Speed) / u * orb;
    const double wegB = std::abs(b->Speed) / u * orb;
    return wegA > RuimteInTeken(*a) || wegB > RuimteInTeken(*b);
}

std::span<const AspectType> PerfectieZoeker::AspectSoorten(bool inclusiefMinorAspecten) noexcept
{
    return std::span<const AspectType>(Soorten.data(), inclusiefMinorAspecten ? 9 : 7);
}

bool PerfectieZoeker::BinnenToegestaneOrb(const Aspect& aspect, AspectOrbStrategie strategie, VazudOrbKolom kolom)
{
    if (strategie != AspectOrbStrategie::MoietyVazud) return true;
    return aspect.Orb <= OrbTradities::OrbVolgensStrategie(aspect.PuntA, aspect.PuntB, strategie, kolom);
}

std::vector<SignificatorAspect>
PerfectieZoeker::SignificatorAspecten(const SignificatorInfo& a, const SignificatorInfo& b,
                                      std::span<const Aspect> aspecten, std::span<const PuntPositie> posities,
                                      bool inclusiefMinorAspecten, bool soepeleRefranatie, AspectOrbStrategie strategie,
                                      VazudOrbKolom kolom, const EchteBeweging* beweging)
{
    const auto soorten = AspectSoorten(inclusiefMinorAspecten);
    const auto posA = PuntPositieExtensions::FindByPunt(posities, a.Punt);
    const auto posB = PuntPositieExtensions::FindByPunt(posities, b.Punt);
    // False when either position is missing, which is also what allows the return step further
    // down to dereference posA and posB.
    const bool eenRetrograde = posA && posB && (posA->IsRetrograde() != posB->IsRetrograde());

    std::vector<SignificatorAspect> uit;
    for (const Aspect& aspect : aspecten) {
        const bool verbindt =
            (aspect.PuntA == a.Punt && aspect.PuntB == b.Punt) || (aspect.PuntA == b.Punt && aspect.PuntB == a.Punt);
        if (!verbindt) continue;
        if (std::find(soorten.begin(), soorten.end(), aspect.Type) == soorten.end()) continue;
        if (!BinnenToegestaneOrb(aspect, strategie, kolom)) continue;

        SignificatorAspect s;
        s.PuntA = a.Punt;
        s.NaamA = a.Naam;
        s.PuntB = b.Punt;
        s.NaamB = b.Naam;
        s.AspectType = aspect.Type;
        s.Orb = aspect.Orb;
        s.IsApplicerand = aspect.IsApplying;
        const bool spiegel = aspect.IsSpiegelpunt();
        // Provisional: for an applying aspect the branches below can only take it away, for a
        // separating one only the return step can grant it.
        s.HeeftPerfectie = aspect.IsApplying;
        // What the real motion tells of the aspect, when it knows it.
        EchteBeweging::Uitkomst echt;
        // Stays false without a real motion, for a mirror contact, and when the real motion has no
        // answer for this aspect; echt may be read only when it is true.
        bool bekend = false;
        if (beweging != nullptr && !spiegel)
            if (const auto u = beweging->Van(aspect)) {
                echt = *u;
                bekend = true;
            }
        // Copies the four fields together so that they describe one and the same event. It writes
        // to s by reference and so must run before s is moved into the result.
        const auto neemMoment = [&s](const EchteBeweging::Uitkomst& u) {
            s.Moment = u.Moment;
            s.MomentPunt = u.Punt;
            s.AfstandOpMoment = u.Afstand;
            s.WordtDirect = u.WordtDirect;
        };
        if (!spiegel && aspect.IsApplying) {
            // Tested ahead of the real motion, so that under the strict rule even a known
            // perfection does not restore HeeftPerfectie.
            if (!soepeleRefranatie && eenRetrograde) {
                s.IsRefranatie = true;
                s.HeeftPerfectie = false;
                if (bekend && echt.Aard == EchteBeweging::Soort::Refranatie) {
                    neemMoment(echt);
                } else {
                    // Counted as refranation by the rule alone; the real motion may still
                    // bring the aspect to exactness, and then says when.
                    s.IsStrikteRefranatie = true;
                    // MomentZin words the Moment of a strict refranation as the moment of
                    // exactness, so any other outcome must leave it empty.
                    if (bekend && echt.Aard == EchteBeweging::Soort::Perfectie) neemMoment(echt);
                }
            } else if (bekend) {
                neemMoment(echt);
                switch (echt.Aard) {
                case EchteBeweging::Soort::Perfectie:
                    s.BoogTotPerfectie = echt.Boog;
                    break;
                case EchteBeweging::Soort::Refranatie:
                    s.IsRefranatie = true;
                    s.HeeftPerfectie = false;
                    break;
                case EchteBeweging::Soort::Abscisie:
                    s.IsAbscisie = true;
                    s.HeeftPerfectie = false;
                    break;
                case EchteBeweging::Soort::NaderingGestopt:
                    s.IsNaderingGestopt = true;
                    s.HeeftPerfectie = false;
                    break;
                }
            } else {
                if (IsAfgesneden(posA, posB, aspect.Orb)) {
                    s.IsAbscisie = true;
                    s.HeeftPerfectie = false;
                }
                // Still closing in where the ephemeris files end: the present speeds judge it,
                // and the judgement says that its moment lies past them.
                if (beweging != nullptr && !spiegel) {
                    // HeeftPerfectie may still be true here; MomentZin tests IsVoorbijEfemeride
                    // before it, which keeps the last moment of the files from being worded as the
                    // moment of exactness.
                    if (const auto einde = beweging->VoorbijEfemeride(aspect)) {
                        s.IsVoorbijEfemeride = true;
                        s.Moment = *einde;
                    }
                }
            }
        }
        // A separating aspect in one sign between a direct and a retrograde planet comes
        // back to exactness once the retrograde one turns; the real motion tells whether it
        // does.
        if (!spiegel && !aspect.IsApplying && aspect.Orb <= 10.0 && eenRetrograde && ZelfdeTeken(*posA, *posB)) {
            // Without an answer from the real motion the return is assumed; a known outcome other
            // than perfection leaves HeeftPerfectie false.
            if (!bekend || echt.Aard == EchteBeweging::Soort::Perfectie) {
                s.HeeftPerfectie = true;
                s.IsReturnPerfectie = true;
            }
            if (bekend && echt.Aard == EchteBeweging::Soort::Perfectie) {
                neemMoment(echt);
                s.BoogTotPerfectie = echt.Boog;
            }
        }
        uit.push_back(std::move(s));
    }
    return uit;
}

} // namespace vdv
