/*
 * Compares two chart points by the dignities each holds where the other stands and names the
 * reception that follows; a separate search finds antiscion contacts in a list. Vergelijk gathers
 * the dignities of a pair in both directions, after which WederzijdsType looks for a shared kind
 * and Eenzijdig for a kind held by one side only. BepaalReceptie tries the mutual kind first and
 * the one-way kinds only when there is none, whereas ZoekPartieleRecepties goes straight to the
 * one-way kinds. No results are kept between calls.
 */
#include "services/klassiek/ReceptieDetector.h"

#include "core/base/Enum.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/enums/OrbStrictheid.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/utilities/HoekWiskunde.h"
#include "core/values/Spiegelpunten.h"
#include "core/values/ZodiacHelper.h"

#include <cmath>

namespace vdv {

namespace {

// What each of two points holds where the other stands. "xVoorY" reads: x holds that
// dignity in the sign (or at the degree) of y, so x would receive y.
struct Waardigheden {
    bool Heerst = false;
    bool Verhoogd = false;
    bool Tripliciteit = false;
    bool Term = false;
    bool Gezicht = false;
};

struct Paar {
    Waardigheden AVoorB;
    Waardigheden BVoorA;
    // Triplicity counts only when both signs have a ruler for it, in mutual and one-way receptions
    // alike.
    bool BeideTripliciteitHeersers = false;
};

// Tests x at the longitude of the other point. The triplicity ruler passed in must be that of the
// other point's sign, not of the sign x stands in.
Waardigheden Houdt(AstroPoint x, double lengteY, const std::optional<AstroPoint>& tripliciteitY,
                   const ReceptieDetectorOpties& o)
{
    Waardigheden w;
    const auto teken = ZodiacHelper::TekenVan(lengteY);
    if (!teken) return w;
    w.Heerst = EssentieleDigniteiten::TraditioneleHeerser(*teken) == x;
    w.Verhoogd = EssentieleDigniteiten::VerhogingsHeerser(*teken) == x;
    // An empty optional never equals a point, so a sign without a ruler simply gives false here.
    w.Tripliciteit = tripliciteitY == x;
    // Only term and face are read from the score; the other three dignities are settled above.
    const auto score =
        EssentieleDigniteiten::BerekenScore(x, o.IsDag, false, false, o.Termen == TermenSysteem::Ptolemaeisch,
                                            o.Decanaten == DecanatenSysteem::Indisch, lengteY);
    w.Term = score.IsTerm;
    w.Gezicht = score.IsGezicht;
    return w;
}

Paar Vergelijk(const PuntPositie& a, const PuntPositie& b, const ReceptieDetectorOpties& o)
{
    Paar p;
    const auto tekenA = ZodiacHelper::TekenVan(a.Longitude);
    const auto tekenB = ZodiacHelper::TekenVan(b.Longitude);
    // Without a sign for both points all flags stay false, which later reads as no reception of
    // any kind.
    if (!tekenA || !tekenB) return p;
    const auto [tripA, tripB] = ReceptieDetector::TripliciteitHeersers(*tekenA, *tekenB, o);
    p.BeideTripliciteitHeersers = tripA.has_value() && tripB.has_value();
    // The arguments cross over: A is tested at B's longitude with B's triplicity ruler, and the
    // reverse. For Mars at 35 in Taurus and Venus at 5 in Aries, each rules the sign of the other,
    // so both Heerst flags are set.
    p.AVoorB = Houdt(a.Punt, b.Longitude, tripB, o);
    p.BVoorA = Houdt(b.Punt, a.Longitude, tripA, o);
    return p;
}

// The order of the tests is the ranking, so a pair that shares several kinds gets the first one
// that matches.
std::optional<ReceptieType> WederzijdsType(const Paar& p)
{
    const auto& a = p.AVoorB;
    const auto& b = p.BVoorA;
    if (b.Heerst && a.Heerst) return ReceptieType::Domicilie;
    if (b.Verhoogd && a.Verhoogd) return ReceptieType::Verhoging;
    // Sun at 40 in Taurus and Moon at 130 in Leo is such a case: the Sun rules Leo and the Moon is
    // exalted in Taurus.
    if ((b.Heerst && a.Verhoogd) || (b.Verhoogd && a.Heerst)) return ReceptieType::Gemengd;
    if (p.BeideTripliciteitHeersers && b.Tripliciteit && a.Tripliciteit) return ReceptieType::Tripliciteit;
    if (a.Term && b.Term) return ReceptieType::Term;
    if (a.Gezicht && b.Gezicht) return ReceptieType::Gezicht;
    return std::nullopt;
}

// At most one reception per direction, the strongest kind first.
std::vector<PartieleReceptie> Eenzijdig(const PuntPositie& a, const std::string& naamA, const PuntPositie& b,
                                        const std::string& naamB, const Paar& p)
{
    const auto& av = p.AVoorB; // A receives B
    const auto& bv = p.BVoorA; // B receives A
    std::optional<ReceptieType> bOntvangtA, aOntvangtB;

    // A kind counts as one-way only if the other point does not hold the same kind. When both rule
    // each other's sign, domicile cancels out, and the extra Heerst test in the next branch then
    // keeps exaltation from taking its place. For Sun at 40 and Moon at 130 both directions are
    // filled, one by domicile and one by exaltation.
    if (bv.Heerst && !av.Heerst) {
        bOntvangtA = ReceptieType::Domicilie;
    } else if (bv.Verhoogd && !av.Verhoogd && !bv.Heerst) {
        bOntvangtA = ReceptieType::Verhoging;
    }
    if (av.Heerst && !bv.Heerst) {
        aOntvangtB = ReceptieType::Domicilie;
    } else if (av.Verhoogd && !bv.Verhoogd && !av.Heerst) {
        aOntvangtB = ReceptieType::Verhoging;
    }
    if (p.BeideTripliciteitHeersers) {
        if (!bOntvangtA && bv.Tripliciteit && !av.Tripliciteit) bOntvangtA = ReceptieType::Tripliciteit;
        if (!aOntvangtB && av.Tripliciteit && !bv.Tripliciteit) aOntvangtB = ReceptieType::Tripliciteit;
    }
    // The check for an empty value keeps a stronger kind found earlier from being overwritten, so
    // term must stay ahead of face.
    if (!bOntvangtA && bv.Term && !av.Term) bOntvangtA = ReceptieType::Term;
    if (!aOntvangtB && av.Term && !bv.Term) aOntvangtB = ReceptieType::Term;
    if (!bOntvangtA && bv.Gezicht && !av.Gezicht) bOntvangtA = ReceptieType::Gezicht;
    if (!aOntvangtB && av.Gezicht && !bv.Gezicht) aOntvangtB = ReceptieType::Gezicht;

    std::vector<PartieleReceptie> uit;
    // The receiving point comes first in a row, and the row in which B receives A precedes the
    // other.
    if (bOntvangtA) uit.push_back({b.Punt, naamB, a.Punt, naamA, *bOntvangtA});
    if (aOntvangtB) uit.push_back({a.Punt, naamA, b.Punt, naamB, *aOntvangtB});
    return uit;
}

} // namespace

ReceptieDetector::ReceptieDetector(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

std::pair<std::optional<AstroPoint>, std::optional<AstroPoint>>
ReceptieDetector::TripliciteitHeersers(Zodiac tekenA, Zodiac tekenB, const ReceptieDetectorOpties& opties)
{
    if (!opties.TripliciteitBeschikbaar) return {};
    auto heerser = [&](Zodiac teken) -> std::optional<AstroPoint> {
        // Every system other than Ptolemaeisch takes the second lookup. In both, IsDag decides
        // between the day and the night ruler.
        if (opties.Tripliciteit == TripliciteitSysteem::Ptolemaeisch) {
            const auto t = EssentieleDigniteiten::ParticiperendeHeerser(teken);
            if (!t) return std::nullopt;
            return opties.IsDag ? t->Dag : t->Nacht;
        }
        const auto t = EssentieleDigniteiten::TriplicititeitsHeersers(teken);
        if (!t) return std::nullopt;
        return opties.IsDag ? t->Dag : t->Nacht;
    };
    // The results keep the order of the arguments, on which Vergelijk relies when it crosses them.
    return {heerser(tekenA), heerser(tekenB)};
}

std::optional<WederzijdseReceptie>
ReceptieDetector::BepaalWederzijdseReceptie(const PuntPositie& a, std::string_view naamA, const PuntPositie& b,
                                            std::string_view naamB, const ReceptieDetectorOpties& opties) const
{
    // Expects two different points, since the Punt values are not compared here as they are in
    // BepaalReceptie.
    const auto type = WederzijdsType(Vergelijk(a, b, opties));
    if (!type) return std::nullopt;
    return WederzijdseReceptie{a.Punt, std::string(naamA), b.Punt, std::string(naamB), *type};
}

std::pair<std::optional<WederzijdseReceptie>, std::vector<PartieleReceptie>>
ReceptieDetector::BepaalReceptie(const PuntPositie& a, std::string_view naamA, const PuntPositie& b,
                                 std::string_view naamB, const ReceptieDetectorOpties& opties) const
{
    // Compared with itself, a planet in its own sign would come out as a mutual domicile
    // reception.
    if (a.Punt == b.Punt) return {};
    const Paar p = Vergelijk(a, b, opties);
    if (const auto type = WederzijdsType(p)) {
        return {WederzijdseReceptie{a.Punt, std::string(naamA), b.Punt, std::string(naamB), *type}, {}};
    }
    return {std::nullopt, Eenzijdig(a, std::string(naamA), b, std::string(naamB), p)};
}

std::vector<PartieleReceptie> ReceptieDetector::ZoekPartieleRecepties(const std::optional<PuntPositie>& a,
                                                                      const std::optional<std::string>& naamA,
                                                                      const std::optional<PuntPositie>& b,
                                                                      const std::optional<std::string>& naamB,
                                                                      const ReceptieDetectorOpties& opties) const
{
    if (!a || !b || a->Punt == b->Punt) return {};
    // The mutual kinds are not consulted, so a mixed pair appears here as two separate rows.
    return Eenzijdig(*a, naamA.value_or(NaamOfGetal(a->Punt)), *b, naamB.value_or(NaamOfGetal(b->Punt)),
                     Vergelijk(*a, *b, opties));
}

std::vector<std::pair<AstroPoint, AstroPoint>>
ReceptieDetector::ZoekAntisciaContacten(std::span<const PuntPositie> posities, const ReceptieDetectorOpties& opties,
                                        double toeTeVoegen, double afTeTrekken) const
{
    std::vector<std::pair<AstroPoint, AstroPoint>> contacten;
    if (!opties.IncludeAntiscion || posities.size() < 2) return contacten;
    const double orb = opties.AntiscionOrb * OrbStrictheidExtensions::OrbFactor(opties.OrbStrictheid);
    std::vector<double> lengtes;
    lengtes.reserve(posities.size());
    for (const auto& p : posities) {
        // Without a shift the longitude is used exactly as given; only shifted values are brought
        // back into the circle.
        lengtes.push_back(toeTeVoegen == 0.0 && afTeTrekken == 0.0
                              ? p.Longitude
                              : HoekWiskunde::Normaliseer360(p.Longitude - afTeTrekken + toeTeVoegen));
    }
    for (std::size_t i = 0; i < posities.size(); ++i) {
        // The antiscion mirrors a longitude across the solstice axis, so 40 goes to 140. The
        // mirroring works both ways, which is why testing each pair once is enough.
        const double antiscion = Spiegelpunten::Antiscion(lengtes[i]);
        for (std::size_t j = i + 1; j < posities.size(); ++j) {
            if (posities[i].Punt == posities[j].Punt) continue;
            // The two corrections give the short way round: 359 against 1 is 358 and becomes -2,
            // which is within an orb of 2 because the limit is inclusive.
            double d = std::fmod(lengtes[j] - antiscion, 360.0);
            if (d > 180.0) d -= 360.0;
            if (d < -180.0) d += 360.0;
            if (std::fabs(d) <= orb) contacten.emplace_back(posities[i].Punt, posities[j].Punt);
        }
    }
    return contacten;
}

} // namespace vdv
