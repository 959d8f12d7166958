#include "core/astrocartography/ParanBerekenaar.h"

#include "core/astrocartography/LijnBerekenaar.h"
#include "core/base/Fouten.h"

#include <cmath>
#include <string>

namespace vdv {

namespace {

constexpr LijnType kHoekVolgorde[] = {LijnType::MC, LijnType::IC, LijnType::AC, LijnType::DC};

bool IsMeridiaan(LijnType t)
{
    return t == LijnType::MC || t == LijnType::IC;
}

int Teken(double x)
{
    return x > 0.0 ? 1 : (x < 0.0 ? -1 : 0);
}

// Two decimals, ties to the even last digit (the default rounding mode of nearbyint).
// Magnitudes of 1e16 and more have no fraction left and are returned as they are.
double RondAfOpTweeDecimalen(double x)
{
    if (!(std::abs(x) < 1e16)) return x;
    return std::nearbyint(x * 100.0) / 100.0;
}

struct PuntBron {
    double Ra;
    double Dec;
    AstroPoint Punt;
};

} // namespace

std::optional<double> ParanBerekenaar::HoekSterrentijd(double ra, double dec, AstroPoint punt, LijnType type,
                                                       double breedtegraad)
{
    switch (type) {
    case LijnType::MC:
        return ra;
    case LijnType::IC:
        return ra + 180.0;
    case LijnType::AC:
    case LijnType::DC: {
        const auto h = LijnBerekenaar::HalveBoog(punt, dec, breedtegraad);
        if (!h) return std::nullopt;
        return type == LijnType::AC ? ra - *h : ra + *h;
    }
    }
    return std::nullopt;
}

double ParanBerekenaar::Bisectie(const std::function<std::optional<double>(double)>& f, double lo, double fLo,
                                 double hi)
{
    for (int i = 0; i < 24; ++i) {
        const double mid = (lo + hi) / 2.0;
        const auto fMid = f(mid);
        if (!fMid) return mid;
        if (Teken(*fMid) == Teken(fLo)) {
            lo = mid;
            fLo = *fMid;
        } else {
            hi = mid;
        }
    }
    return (lo + hi) / 2.0;
}

void ParanBerekenaar::LosParanOp(double raA, double decA, AstroPoint puntA, LijnType typeA, double raB, double decB,
                                 AstroPoint puntB, LijnType typeB, const std::function<bool(double)>& opbrengst)
{
    // Two meridian angles depend on right ascension alone: no latitude makes them meet.
    if (IsMeridiaan(typeA) && IsMeridiaan(typeB)) return;

    // Difference of the two sidereal times, wrapped into [-180, 180); a paran is a zero.
    const std::function<std::optional<double>(double)> f = [&](double phi) -> std::optional<double> {
        const auto sA = HoekSterrentijd(raA, decA, puntA, typeA, phi);
        const auto sB = HoekSterrentijd(raB, decB, puntB, typeB, phi);
        if (!sA || !sB) return std::nullopt;
        return std::fmod(std::fmod(*sA - *sB, 360.0) + 540.0, 360.0) - 180.0;
    };

    // The previous sample as a flag and a value (not an optional: GCC then warns that
    // the value may be read uninitialised, which it never is).
    bool heeftVorige = false;
    double vorige = 0.0;
    double vorigePhi = 0.0;
    bool heeftWortel = false;
    double laatsteWortel = 0.0;
    // 713 samples from -89 to 89; the slack keeps the last one despite accumulation.
    for (double phi = -89.0; phi <= 89.000000001; phi += 0.25) {
        const auto huidig = f(phi);
        if (!huidig) {
            heeftVorige = false;
            continue;
        }
        // A sign change with a jump under 180 is a real crossing; the wrap from +180 to
        // -180 also changes sign but jumps by almost 360.
        if (heeftVorige && Teken(*huidig) != Teken(vorige) && std::abs(*huidig - vorige) < 180.0) {
            const double wortel = Bisectie(f, vorigePhi, vorige, phi);
            if (!heeftWortel || std::abs(wortel - laatsteWortel) > 0.5) {
                heeftWortel = true;
                laatsteWortel = wortel;
                if (!opbrengst(wortel)) return;
            }
        }
        heeftVorige = true;
        vorige = *huidig;
        vorigePhi = phi;
    }
}

std::vector<double> ParanBerekenaar::LosParanOp(double raA, double decA, AstroPoint puntA, LijnType typeA, double raB,
                                                double decB, AstroPoint puntB, LijnType typeB)
{
    std::vector<double> wortels;
    LosParanOp(raA, decA, puntA, typeA, raB, decB, puntB, typeB, [&](double phi) {
        wortels.push_back(phi);
        return true;
    });
    return wortels;
}

std::vector<Paran> ParanBerekenaar::BerekenParans(const std::vector<AstrocartografieLijn>& lijnen, std::stop_token ct)
{
    // One source per point: the first line in which it appears.
    std::vector<PuntBron> bronnen;
    for (const auto& lijn : lijnen) {
        bool bekend = false;
        for (const auto& b : bronnen) bekend = bekend || b.Punt == lijn.Punt;
        if (bekend) continue;
        if (lijn.Ra == 0.0 && lijn.Dec == 0.0)
            throw ArgumentFout("AstrocartografieLijn voor " + NaamOfGetal(lijn.Punt) +
                                   " heeft Ra=0,0000° en Dec=0,0000° — "
                                   "dat is (vrijwel zeker) een niet-ingevulde lijn, geen echte hemelpositie. "
                                   "Bouw de lijn via LijnBerekenaar.Bouw*Lijn met de echte rechtascensie/declinatie.",
                               "lijnen");
        bronnen.push_back(PuntBron{lijn.Ra, lijn.Dec, lijn.Punt});
    }

    std::vector<Paran> parans;
    for (std::size_t i = 0; i < bronnen.size(); ++i) {
        for (std::size_t j = i + 1; j < bronnen.size(); ++j) {
            const PuntBron& a = bronnen[i];
            const PuntBron& b = bronnen[j];
            if (a.Punt == b.Punt) continue;
            if (ct.stop_requested()) throw GeannuleerdFout();
            for (LijnType typeA : kHoekVolgorde) {
                for (LijnType typeB : kHoekVolgorde) {
                    bool vol = false;
                    LosParanOp(a.Ra, a.Dec, a.Punt, typeA, b.Ra, b.Dec, b.Punt, typeB, [&](double phi) {
                        parans.push_back(Paran{a.Punt, typeA, b.Punt, typeB, RondAfOpTweeDecimalen(phi)});
                        vol = parans.size() >= MaxParans;
                        return !vol;
                    });
                    if (vol) return parans;
                }
            }
        }
    }
    return parans;
}

} // namespace vdv
