/*
 * Builds the table of primary directions: for each planet as promissor, the arcs that bring its
 * aspect points to the angles and to the significators. Longitudes are first turned into a
 * meridian distance and a declination. The chosen method then converts a meridian distance into a
 * position and back, with the declination of the other point, and the difference is the arc.
 * TabelBouwer receives these arcs, discards or counts the unusable ones, converts the rest to ages
 * and sorts them at the end.
 */
#include "core/calculation/PrimaireDirectieTabelWiskunde.h"

#include "core/calculation/DirectieWiskunde.h"
#include "core/utilities/HoekWiskunde.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vdv {

namespace {

constexpr double kRad = 0.017453292519943295;
constexpr double kGraad = 57.29577951308232;
// Degrees of arc per year of life: multiplying turns years into an arc, dividing turns an arc into
// an age.
constexpr double kNaibod = DirectieWiskunde::NaibodGradenPerJaar;

using Hemelpunt = PrimaireDirectieTabelWiskunde::Hemelpunt;
using Rij = std::shared_ptr<const PrimaireDirectieRij>;

double N360(double x)
{
    return HoekWiskunde::Normaliseer360(x);
}

// Tests the numeric enum value, so it depends on the ten planets holding 0 to 9 in AstroPoint.
bool IsPlaneet(AstroPoint p)
{
    return AlsGetal(p) >= 0 && AlsGetal(p) < 10;
}

struct Significator {
    AstroPoint Punt;
    Hemelpunt Plek;
};

class TabelBouwer {
public:
    explicit TabelBouwer(double maxBoog) : maxBoog_(maxBoog) {}

    // An absent arc is counted as skipped; an arc outside the open range 0..maxBoog_ is dropped
    // without being counted. The negated test also drops NaN, which would otherwise upset the
    // sort.
    void VoegRijToe(std::optional<double> boog, AstroPoint promissor, AstroPoint significator, AspectType aspect,
                    AspectKant kant, DirectieRichting richting)
    {
        if (!boog) {
            ++overgeslagen_;
            return;
        }
        if (!(*boog > 0.0 && *boog < maxBoog_)) return;
        rijen_.push_back(
            std::make_shared<const PrimaireDirectieRij>(PrimaireDirectieRij{.PromissorPunt = promissor,
                                                                            .SignificatorPunt = significator,
                                                                            .AspectType = aspect,
                                                                            .Kant = kant,
                                                                            .Richting = richting,
                                                                            .Boog = *boog,
                                                                            .Leeftijd = *boog / kNaibod}));
    }

    // Call this once, after the last row, because it moves the rows out. Age comes first in the
    // key and the enum values break ties, so the order does not depend on that of the input
    // points.
    PrimaireDirectieTabelResultaat Resultaat()
    {
        const auto sleutel = [](const Rij& r) {
            return std::make_tuple(r->Leeftijd, AlsGetal(r->SignificatorPunt), AlsGetal(r->PromissorPunt),
                                   AlsGetal(r->AspectType), AlsGetal(r->Kant), AlsGetal(r->Richting));
        };
        std::stable_sort(rijen_.begin(), rijen_.end(),
                         [&](const Rij& a, const Rij& b) { return sleutel(a) < sleutel(b); });
        return PrimaireDirectieTabelResultaat{std::move(rijen_), overgeslagen_};
    }

private:
    double maxBoog_;
    std::vector<Rij> rijen_;
    std::int32_t overgeslagen_ = 0;
};

// tan(latitude) x tan(declination), the factor of the Regiomontanus position and its
// inverse; absent where it is unusable (a circumpolar point: |k| >= 1, or not finite).
std::optional<double> RegiomontanusProduct(double dec, double breedtegraad)
{
    // At latitude 52, declination 23 gives about 0.54 and is usable; declination 40 gives about
    // 1.07, a point that never crosses the horizon.
    const double k = std::tan(breedtegraad * kRad) * std::tan(dec * kRad);
    if (!PrimaireDirectieTabelWiskunde::IsBruikbaarProduct(k)) return std::nullopt;
    return k;
}

} // namespace

double PrimaireDirectieTabelWiskunde::Normaliseer180(double x)
{
    const double r = N360(x);
    // 270 becomes -90, while 180 stays 180.
    return r > 180.0 ? r - 360.0 : r;
}

std::optional<double> PrimaireDirectieTabelWiskunde::GeldigeHalveDagboog(double dec, double breedtegraad)
{
    const auto s = DirectieWiskunde::HalveDagboog(dec, breedtegraad);
    // Both bounds are exclusive, and the negated form rejects NaN as well.
    if (!s || !(*s > 0.0 && *s < 180.0)) return std::nullopt;
    return s;
}

bool PrimaireDirectieTabelWiskunde::IsBruikbaarProduct(double x)
{
    // Below 1 in size, k cannot cancel cos(a) where sin(a) is zero, so the atan2 in
    // PositieVolgensMethode never gets two zeros.
    return std::isfinite(x) && std::abs(x) < 1.0;
}

double PrimaireDirectieTabelWiskunde::AscensieCorrectie(double positie, double k)
{
    // Solves P = atan2(sin a, cos a + k) for a, giving a = P + asin(k sin P). With k = 0.5, a = 90
    // gives P = 63.43, and 63.43 + 26.57 is 90 again. The clamp keeps asin within its domain.
    return std::asin(std::clamp(std::sin(positie * kRad) * k, -1.0, 1.0)) * kGraad + positie;
}

Hemelpunt PrimaireDirectieTabelWiskunde::NaarHemelpunt(double lengte, double obliquiteit, double armc)
{
    const auto eq = DirectieWiskunde::EclipticaNaarEquatoriaal(lengte, 0.0, obliquiteit);
    // Zero is on the meridian and positive is east of it. The point is taken on the ecliptic
    // itself, with latitude 0.
    return Hemelpunt{Normaliseer180(eq.Ra - armc), eq.Dec};
}

std::optional<double> PrimaireDirectieTabelWiskunde::PositieVolgensMethode(double meridiaanAfstand, double dec,
                                                                           double breedtegraad,
                                                                           PrimaireDirectieMethode methode)
{
    switch (methode) {
    case PrimaireDirectieMethode::Placidus: {
        const auto s = GeldigeHalveDagboog(dec, breedtegraad);
        if (!s) return std::nullopt;
        return DirectieWiskunde::MundanePositie(meridiaanAfstand, *s);
    }
    case PrimaireDirectieMethode::Regiomontanus: {
        const auto k = RegiomontanusProduct(dec, breedtegraad);
        if (!k) return std::nullopt;
        const double a = meridiaanAfstand * kRad;
        return std::atan2(std::sin(a), std::cos(a) + *k) * kGraad;
    }
    // Other methods, Ptolemaeisch among them, use the meridian distance itself and so always have
    // a result.
    default:
        return meridiaanAfstand;
    }
}

// Inverse of PositieVolgensMethode for the same declination and method; change the two together.
std::optional<double> PrimaireDirectieTabelWiskunde::MeridiaanAfstandVolgensMethode(double positie, double dec,
                                                                                    double breedtegraad,
                                                                                    PrimaireDirectieMethode methode)
{
    switch (methode) {
    case PrimaireDirectieMethode::Placidus: {
        const auto s = GeldigeHalveDagboog(dec, breedtegraad);
        if (!s) return std::nullopt;
        return DirectieWiskunde::MeridiaanAfstandUitPositie(positie, *s);
    }
    case PrimaireDirectieMethode::Regiomontanus: {
        const auto k = RegiomontanusProduct(dec, breedtegraad);
        if (!k) return std::nullopt;
        return AscensieCorrectie(positie, *k);
    }
    default:
        return positie;
    }
}

std::optional<double> PrimaireDirectieTabelWiskunde::DirecteBoog(const Hemelpunt& significator, double w, double dec,
                                                                 double breedtegraad, PrimaireDirectieMethode methode)
{
    const auto positie = PositieVolgensMethode(significator.A, significator.Dec, breedtegraad, methode);
    if (!positie) return std::nullopt;
    const auto md = MeridiaanAfstandVolgensMethode(*positie, dec, breedtegraad, methode);
    if (!md) return std::nullopt;
    // The significator's position is fixed and the promissor, at meridian distance w, turns to it.
    // Under the default branch, w = 50 and A = 30 give 20; swapped they give 340.
    return N360(w - *md);
}

std::optional<double> PrimaireDirectieTabelWiskunde::ConverseBoog(const Hemelpunt& significator, double w, double dec,
                                                                  double breedtegraad, PrimaireDirectieMethode methode)
{
    const auto positie = PositieVolgensMethode(w, dec, breedtegraad, methode);
    if (!positie) return std::nullopt;
    const auto md = MeridiaanAfstandVolgensMethode(*positie, significator.Dec, breedtegraad, methode);
    if (!md) return std::nullopt;
    // Here the promissor's position is fixed and the significator moves, so w = 30 and A = 50 give
    // 20.
    return N360(significator.A - *md);
}

PrimaireDirectieTabelResultaat PrimaireDirectieTabelWiskunde::BerekenTabel(const PrimaireDirectieInvoer& invoer)
{
    const double phi = invoer.Breedtegraad;
    TabelBouwer tabel(invoer.MaxLeeftijd * kNaibod);

    // The significators' equatorial places are computed once, before the loops.
    std::vector<Significator> significatoren;
    for (const auto& p : invoer.Punten)
        if (IsPlaneet(p.Punt) || p.Punt == AstroPoint::ParsFortunae)
            significatoren.push_back({p.Punt, NaarHemelpunt(p.Lengte, invoer.Obliquiteit, invoer.Armc)});

    for (const auto& promissor : invoer.Punten) {
        // ParsFortunae is thus a significator only.
        if (!IsPlaneet(promissor.Punt)) continue;
        for (const auto& ap : DirectieWiskunde::AspectPunten(promissor.Lengte)) {
            const AspectKant kant = ap.Aspect == AspectType::Conjunctie || ap.Aspect == AspectType::Oppositie
                                        ? AspectKant::Geen
                                        : (ap.Vlag ? AspectKant::Dexter : AspectKant::Sinister);
            const Hemelpunt plek = NaarHemelpunt(ap.Waarde, invoer.Obliquiteit, invoer.Armc);

            // The midheaven has meridian distance 0, so this arc needs neither latitude nor
            // method.
            tabel.VoegRijToe(N360(plek.A), promissor.Punt, AstroPoint::Midhemel, ap.Aspect, kant,
                             DirectieRichting::Direct);
            // On the eastern horizon the meridian distance equals the semi-arc: A = 120 with a
            // semi-arc of 100 gives 20, whichever method is chosen.
            const auto s = GeldigeHalveDagboog(plek.Dec, phi);
            tabel.VoegRijToe(s ? std::optional<double>(N360(plek.A - *s)) : std::nullopt, promissor.Punt,
                             AstroPoint::Ascendant, ap.Aspect, kant, DirectieRichting::Direct);

            for (const auto& sig : significatoren) {
                // A planet is not directed to its own place, not even by aspect.
                if (sig.Punt == promissor.Punt) continue;
                tabel.VoegRijToe(DirecteBoog(sig.Plek, plek.A, plek.Dec, phi, invoer.Methode), promissor.Punt, sig.Punt,
                                 ap.Aspect, kant, DirectieRichting::Direct);
                // Direct and converse are added separately, so one unusable point can raise the
                // skipped count several times.
                tabel.VoegRijToe(ConverseBoog(sig.Plek, plek.A, plek.Dec, phi, invoer.Methode), promissor.Punt,
                                 sig.Punt, ap.Aspect, kant, DirectieRichting::Convers);
            }
        }
    }
    return tabel.Resultaat();
}

} // namespace vdv
