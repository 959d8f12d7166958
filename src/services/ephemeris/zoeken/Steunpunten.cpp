#include "services/ephemeris/zoeken/Steunpunten.h"

#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/SweAanroep.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <swephexp.h>

namespace vdv {

namespace {

constexpr double J2000 = 2451545.0;
// Closer to the Sun in longitude than this, a planet's interval needs nodes closer
// together (Fijn: every 6 hours) or the library; closer than the second, the library.
constexpr double AfstandTotZon = 3.0;
constexpr double FijneAfstandTotZon = 0.5;
constexpr double FijneStap = 0.25;

struct Rij {
    int Lichaam;
    Steunpunten::Reeksgegevens Fijn;
    Steunpunten::Reeksgegevens Grof;
};

// Spacing in days, the bounds of longitude (degrees) and speed (degrees a day), and the
// floor of the difference of two errors (degrees). The largest distances from direct
// calls, over 28 000 moments of the years 0 to 3000 in the tropical zodiac and in
// Lahiri's (outside 3° from the Sun), were about a tenth of these; so was the largest
// difference of two errors 1 second to 1 hour apart, less the speed bound times the
// time between. Every spacing is a whole multiple of the smallest of its density (0.5
// days for Fijn, 2 for Grof).
constexpr Rij Tabel[] = {
    {SE_SUN, {2.0, 6e-6, 2e-5, 1e-8, false}, {16.0, 8.5e-3, 1.7e-3, 1e-8, false}},
    {SE_MOON, {0.5, 1.2e-4, 1.5e-3, 2e-6, false}, {4.0, 4e-1, 3e-1, 2e-6, false}},
    {SE_MERCURY, {0.5, 1.5e-5, 1.5e-4, 2e-8, true}, {4.0, 6e-2, 5e-2, 2e-8, true}},
    {SE_VENUS, {1.0, 1e-5, 6e-5, 2e-8, true}, {8.0, 4e-2, 1.5e-2, 2e-8, true}},
    {SE_MARS, {2.0, 3e-5, 5e-5, 1e-8, true}, {16.0, 8e-2, 1.6e-2, 1e-8, true}},
    {SE_JUPITER, {2.0, 5e-6, 1.5e-5, 1e-8, true}, {32.0, 8e-2, 8e-3, 1e-8, true}},
    {SE_SATURN, {2.0, 5e-6, 2e-5, 1e-8, true}, {32.0, 3.5e-2, 4e-3, 1e-8, true}},
    {SE_URANUS, {2.0, 4e-6, 1e-5, 1e-8, true}, {32.0, 1.5e-2, 2e-3, 1e-8, true}},
    {SE_NEPTUNE, {2.0, 4e-6, 1.5e-5, 1e-8, true}, {32.0, 1e-2, 1.3e-3, 1e-8, true}},
    {SE_PLUTO, {2.0, 2e-5, 1e-4, 1e-8, true}, {32.0, 1e-2, 1.2e-3, 1e-8, true}},
    {SE_MEAN_NODE, {2.0, 4e-6, 6e-6, 1e-8, false}, {32.0, 4e-3, 7e-4, 1e-8, false}},
    {SE_MEAN_APOG, {2.0, 6e-6, 3e-5, 2e-8, false}, {32.0, 4e-3, 7e-4, 2e-8, false}},
    {SE_CHIRON, {2.0, 8e-6, 3e-5, 1e-8, true}, {32.0, 3.5e-2, 3.5e-3, 1e-8, true}},
    {SE_PHOLUS, {2.0, 3e-5, 2e-4, 1e-8, true}, {32.0, 3.5e-2, 3.5e-3, 1e-8, true}},
    {SE_CERES, {1.0, 8e-6, 1e-4, 1e-8, true}, {8.0, 4e-3, 1.6e-3, 1e-8, true}},
    {SE_PALLAS, {1.0, 2e-5, 2.5e-4, 1e-8, true}, {8.0, 4e-3, 1.6e-3, 1e-8, true}},
    {SE_JUNO, {1.0, 4e-5, 1e-4, 1e-8, true}, {8.0, 4e-3, 1.6e-3, 1e-8, true}},
    {SE_VESTA, {1.0, 1e-5, 8e-5, 1e-8, true}, {8.0, 4e-3, 1.6e-3, 1e-8, true}},
    {SE_INTP_APOG, {1.0, 5e-6, 5e-5, 2e-7, false}, {8.0, 9e-3, 3.5e-3, 2e-7, false}},
};

// Whether x is a whole power of two, so that multiplying by 1 / x divides by x exactly.
constexpr bool MachtVanTwee(double x)
{
    if (!(x > 0.0)) return false;
    while (x < 1.0) x *= 2.0;
    while (x > 1.0) x /= 2.0;
    return x == 1.0;
}

constexpr bool AlleStappenMachtenVanTwee()
{
    for (const Rij& r : Tabel)
        if (!MachtVanTwee(r.Fijn.StapDagen) || !MachtVanTwee(r.Grof.StapDagen)) return false;
    return MachtVanTwee(FijneStap);
}
static_assert(AlleStappenMachtenVanTwee(), "the interpolation multiplies by the reciprocal of the spacing");

constexpr double BasisStap(Steunpunten::Dichtheid d)
{
    return d == Steunpunten::Dichtheid::Fijn ? 0.5 : 2.0;
}

// x folded into (-180, 180], for x within a turn of 0 (the difference of two longitudes).
double Gevouwen(double x) noexcept
{
    double d = std::fabs(x) < 360.0 ? x : std::fmod(x, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

} // namespace

std::optional<Steunpunten::Reeksgegevens> Steunpunten::Gegevens(int lichaam, Dichtheid dichtheid) noexcept
{
    for (const Rij& r : Tabel)
        if (r.Lichaam == lichaam) return dichtheid == Dichtheid::Fijn ? r.Fijn : r.Grof;
    return std::nullopt;
}

Steunpunten::Steunpunten(std::span<const int> lichamen, int vlaggen, int siderischeModus, double zodiacOffset,
                         double jdVan, double jdTot, Dichtheid dichtheid)
    : jdVan_(std::min(jdVan, jdTot)), jdTot_(std::max(jdVan, jdTot)), vlaggen_(vlaggen),
      siderischeModus_(siderischeModus), zodiacOffset_(zodiacOffset), siderisch_((vlaggen & SEFLG_SIDEREAL) != 0),
      dichtheid_(dichtheid), basisStap_(BasisStap(dichtheid))
{
    if (!(jdVan <= jdTot)) std::swap(jdVan, jdTot);
    std::vector<int> nodig;
    bool afbuiging = false;
    for (int l : lichamen) {
        const auto g = Gegevens(l, dichtheid);
        if (!g || std::find(nodig.begin(), nodig.end(), l) != nodig.end()) continue;
        nodig.push_back(l);
        afbuiging = afbuiging || g->Afbuiging;
    }
    // The distance from the Sun needs the Sun. When the search does not follow it, the
    // tropical Sun comes from its short series (ZonBenaderd, its bound added to the
    // thresholds of 3° and 0.5°), the sidereal one from Grof's nodes, computed first at
    // each moment (their error stays under a hundredth of a degree).
    const bool zonGevraagd = std::find(nodig.begin(), nodig.end(), SE_SUN) != nodig.end();
    zonAlsHulp_ = afbuiging && !zonGevraagd;
    zonBenaderd_ = zonAlsHulp_ && !siderisch_;
    if (zonAlsHulp_ && !zonBenaderd_) nodig.insert(nodig.begin(), SE_SUN);
    std::stable_partition(nodig.begin(), nodig.end(), [](int l) { return l == SE_SUN; });
    for (int l : nodig) {
        Reeks r{l, *Gegevens(l, l == SE_SUN && !zonGevraagd ? Dichtheid::Grof : dichtheid), 0, {}, {}, {}};
        const double h = r.Gegevens.StapDagen;
        r.Eerste = static_cast<std::int64_t>(std::floor((jdVan - J2000) / h)) - 1;
        const auto laatste = static_cast<std::int64_t>(std::ceil((jdTot - J2000) / h)) + 1;
        const auto n = static_cast<std::size_t>(laatste - r.Eerste + 1);
        r.Hoofd.StapDagen = h;
        r.Hoofd.Begin = J2000 + static_cast<double>(r.Eerste) * h;
        r.Hoofd.Lengte.assign(n, 0.0);
        r.Hoofd.Snelheid.assign(n, 0.0);
        r.Hoofd.Knoop.assign(n, Onbekend);
        r.Hoofd.Interval.assign(n - 1, Onbekend);
        r.Verfijning.assign(n - 1, -1);
        if (l == SE_SUN) zon_ = static_cast<int>(reeksen_.size());
        reeksen_.push_back(std::move(r));
    }
}

Steunpunten::Steunpunten(Steunpunten& zoals, std::span<const int> lichamen, bool dichtBijZon)
    : Steunpunten(lichamen, zoals.vlaggen_, zoals.siderischeModus_, zoals.zodiacOffset_, zoals.jdVan_, zoals.jdTot_,
                  Dichtheid::Fijn)
{
    dichtBijZon_ = dichtBijZon;
    if (zonAlsHulp_ && zoals.zon_ >= 0) zonBron_ = zoals.zonBron_ != nullptr ? zoals.zonBron_ : &zoals;
}

double Steunpunten::ZonBenaderd(double jd) noexcept
{
    // The Sun's apparent longitude from its mean elements and the equation of the centre,
    // with aberration and the main term of nutation, in dynamical time (Meeus, Astronomical
    // Algorithms, ch. 25); the universal time taken for it is allowed for in the bound.
    constexpr double Graad = 3.14159265358979323846 / 180.0;
    const double t = (jd - J2000) / 36525.0;
    const double l0 = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double m = (357.52911 + t * (35999.05029 - t * 0.0001537)) * Graad;
    const double c = (1.914602 - t * (0.004817 + t * 0.000014)) * std::sin(m) +
                     (0.019993 - 0.000101 * t) * std::sin(2.0 * m) + 0.000289 * std::sin(3.0 * m);
    const double omega = (125.04 - 1934.136 * t) * Graad;
    return HoekWiskunde::Normaliseer360(l0 + c - 0.00569 - 0.00478 * std::sin(omega));
}

double Steunpunten::ZonBenaderdFout(double jd) noexcept
{
    // The series' own error (a hundredth of a degree around 2000, growing with the square
    // of the time from it), and the Sun's motion over the difference of dynamical and
    // universal time, bounded by 32 s times the square of the centuries from 1820 plus
    // two minutes.
    const double t = (jd - J2000) / 36525.0;
    const double u = (jd - 2385800.5) / 36525.0; // 1820
    const double deltaTDagen = (32.0 * u * u + 120.0) / 86400.0;
    return 0.05 + 0.01 * t * t + 1.02 * deltaTDagen;
}

std::optional<double> Steunpunten::GrootsteSnelheid(int lichaam) const
{
    const int i = Index(lichaam);
    if (i < 0) return std::nullopt;
    const Reeks& r = reeksen_[static_cast<std::size_t>(i)];
    std::optional<double> grootste;
    const auto neem = [&grootste](const Knopen& k) {
        for (std::size_t j = 0; j < k.Knoop.size(); ++j)
            if (k.Knoop[j] == Goed) grootste = std::max(grootste.value_or(0.0), std::fabs(k.Snelheid[j]));
    };
    neem(r.Hoofd);
    for (const Knopen& f : r.Fijner) neem(f);
    return grootste;
}

int Steunpunten::Index(int lichaam) const noexcept
{
    for (std::size_t i = 0; i < reeksen_.size(); ++i)
        if (reeksen_[i].Lichaam == lichaam) return static_cast<int>(i);
    return -1;
}

std::int64_t Steunpunten::Aanroepen() const noexcept
{
    return aanroepen_.load(std::memory_order_relaxed);
}

void Steunpunten::BerekenKnoop(const Reeks& r, Knopen& knopen, std::size_t k, EphemerisSessionPool::Entry& entry)
{
    const double jd = knopen.Begin + static_cast<double>(k) * knopen.StapDagen;
    // A node past the files' edges gives no estimate; the moments near the edge a search asks
    // for come from the library itself, and one past it fails there.
    if (!entry.Instantie().IsBinnenBereik(jd)) {
        knopen.Knoop[k] = Ongeschikt;
        return;
    }
    SweAanroep swe;
    const auto xx = entry.Buffer();
    const int resultaat = swe.CalcUt(entry, jd, r.Lichaam, vlaggen_, xx);
    if (!swe.Onthouden) aanroepen_.fetch_add(1, std::memory_order_relaxed);
    // Only positions from the files are interpolated; the bounds were measured on those.
    const bool goed = resultaat >= 0 && (resultaat & SEFLG_MOSEPH) == 0 && std::isfinite(xx[0]) && std::isfinite(xx[3]);
    knopen.Lengte[k] = goed ? xx[0] : 0.0;
    knopen.Snelheid[k] = goed ? xx[3] : 0.0;
    knopen.Knoop[k] = goed ? Goed : Ongeschikt;
}

bool Steunpunten::ZonOp(double jd, EphemerisSessionPool::Entry* entry, double& lengte)
{
    if (zonRaster_ != nullptr) {
        ZonRaster& raster = *zonRaster_;
        const double x = (jd - raster.Begin) / raster.Stap;
        const auto i = x >= 0.0 ? static_cast<std::size_t>(std::llround(x)) : raster.Lengte.size();
        if (i < raster.Lengte.size() && raster.Begin + static_cast<double>(i) * raster.Stap == jd) {
            if (raster.Staat[i] == 0) {
                zonRaster_ = nullptr;
                raster.Staat[i] = ZonOp(jd, entry, raster.Lengte[i]) ? 1 : 2;
                zonRaster_ = &raster;
            }
            if (raster.Staat[i] != 1) return false;
            lengte = raster.Lengte[i];
            return true;
        }
    }
    // A filled table is only read (every interval of its Sun was judged by Vul).
    if (zonBron_ != nullptr) return zonBron_->ZonOp(jd, zonBron_->gevuld_ ? nullptr : entry, lengte);
    if (zonBenaderd_) {
        lengte = ZonBenaderd(jd);
        return true;
    }
    if (zon_ < 0) return false;
    Reeks& zon = reeksen_[static_cast<std::size_t>(zon_)];
    const double x = (jd - zon.Hoofd.Begin) / zon.Hoofd.StapDagen;
    if (!(x >= 0.0)) return false;
    const auto k = static_cast<std::size_t>(x);
    if (k + 1 >= zon.Hoofd.Knoop.size()) return false;
    if (zon.Hoofd.Interval[k] == Onbekend) BeoordeelInterval(zon, k, entry);
    Interval iv;
    Schatting s;
    if (!IntervalIn(zon.Hoofd, zon.Gegevens, jd, 1, iv) || !iv.Schat(jd, s)) return false;
    // As the library gives it, without the extra offset of the estimates.
    lengte = siderisch_ ? s.Lengte - zodiacOffset_ : s.Lengte;
    return true;
}

bool Steunpunten::VerVanZon(const Knopen& k, std::size_t i, double afstand, EphemerisSessionPool::Entry* entry)
{
    const double t0 = k.Begin + static_cast<double>(i) * k.StapDagen;
    double z0 = 0.0;
    double z1 = 0.0;
    if (!ZonOp(t0, entry, z0) || !ZonOp(t0 + k.StapDagen, entry, z1)) return false;
    // On one side of the Sun at both ends, or passing opposite it (both ends more than a
    // quarter circle away: no body moves that far from the Sun within one spacing), and
    // far enough from it: the distance changes too slowly to come close in between.
    const double a = Gevouwen(k.Lengte[i] - z0);
    const double b = Gevouwen(k.Lengte[i + 1] - z1);
    // The short series' error widens every threshold (the nodes' Sun counts as exact).
    const double marge = zonBenaderd_ && zonBron_ == nullptr ? ZonBenaderdFout(t0 + k.StapDagen) : 0.0;
    const bool tegenover = std::fabs(a) > 90.0 + marge && std::fabs(b) > 90.0 + marge;
    return (a * b > 0.0 || tegenover) && std::fabs(a) >= afstand + marge && std::fabs(b) >= afstand + marge;
}

void Steunpunten::BeoordeelInterval(Reeks& r, std::size_t k, EphemerisSessionPool::Entry* entry)
{
    Knopen& h = r.Hoofd;
    for (std::size_t i : {k, k + 1})
        if (h.Knoop[i] == Onbekend && entry != nullptr) BerekenKnoop(r, h, i, *entry);
    if (h.Knoop[k] != Goed || h.Knoop[k + 1] != Goed) {
        // A node not computed (a stopped fill) keeps the interval out as well.
        h.Interval[k] = Ongeschikt;
        return;
    }
    if (r.Gegevens.Afbuiging && !VerVanZon(h, k, AfstandTotZon, entry)) {
        h.Interval[k] = dichtheid_ == Dichtheid::Fijn ? Verfijnd : Ongeschikt;
        return;
    }
    h.Interval[k] = Goed;
}

Steunpunten::Knopen Steunpunten::NieuweVerfijning(const Reeks& r, std::size_t k) const
{
    Knopen f;
    f.StapDagen = FijneStap;
    f.Begin = r.Hoofd.Begin + static_cast<double>(k) * r.Hoofd.StapDagen;
    const auto n = static_cast<std::size_t>(std::llround(r.Hoofd.StapDagen / FijneStap)) + 1;
    f.Lengte.assign(n, 0.0);
    f.Snelheid.assign(n, 0.0);
    f.Knoop.assign(n, Onbekend);
    f.Interval.assign(n - 1, Ongeschikt);
    return f;
}

void Steunpunten::Verfijn(Reeks& r, std::size_t k, Knopen f, EphemerisSessionPool::Entry* entry)
{
    // The ends are the interval's own nodes; the nodes between not computed yet are
    // computed now (without an entry they stay out).
    const std::size_t n = f.Knoop.size();
    f.Lengte.front() = r.Hoofd.Lengte[k];
    f.Snelheid.front() = r.Hoofd.Snelheid[k];
    f.Knoop.front() = Goed;
    f.Lengte.back() = r.Hoofd.Lengte[k + 1];
    f.Snelheid.back() = r.Hoofd.Snelheid[k + 1];
    f.Knoop.back() = Goed;
    for (std::size_t i = 1; i + 1 < n; ++i)
        if (f.Knoop[i] == Onbekend && entry != nullptr) BerekenKnoop(r, f, i, *entry);
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (f.Knoop[i] == Goed && f.Knoop[i + 1] == Goed && VerVanZon(f, i, FijneAfstandTotZon, nullptr))
            f.Interval[i] = Goed;
    r.Fijner[static_cast<std::size_t>(r.Verfijning[k])] = std::move(f);
}

void Steunpunten::Vul(EphemerisSessionPool& pool, std::size_t maxWerkers, std::stop_token ct)
{
    gevuld_ = true;
    if (reeksen_.empty()) return;
    // The moments as multiples of the base spacing from J2000, over all series.
    std::int64_t van = 0;
    std::int64_t tot = 0;
    bool eerste = true;
    for (const Reeks& r : reeksen_) {
        const auto m = static_cast<std::int64_t>(std::llround(r.Gegevens.StapDagen / basisStap_));
        const std::int64_t a = r.Eerste * m;
        const std::int64_t b = (r.Eerste + static_cast<std::int64_t>(r.Hoofd.Knoop.size()) - 1) * m;
        van = eerste ? a : std::min(van, a);
        tot = eerste ? b : std::max(tot, b);
        eerste = false;
    }
    const std::size_t momenten = static_cast<std::size_t>(tot - van + 1);
    const std::size_t werkers = std::clamp<std::size_t>(std::min(maxWerkers, momenten / 64), 1, momenten);
    const auto metEntry = [&](const std::function<void(EphemerisSessionPool::Entry&, std::size_t)>& werk) {
        return [&pool, this, werk](std::size_t w) {
            EphemerisSessionPool::Lening entry(pool);
            if (siderisch_) entry->Instantie().ZetSiderischeModus(siderischeModus_);
            werk(*entry, w);
        };
    };
    // Near the Sun an interval of close nodes gets nodes every 6 hours. Where a worker can
    // tell from the interval's first node, its speed and the Sun's last node that the
    // interval may come near the Sun, it computes them at their moments with the other
    // bodies' nodes there (the library reuses what it computed for a moment); the
    // judgement after the pass decides which are used, and computes what was not foreseen.
    struct Vooraf {
        std::size_t Reeks;
        std::size_t K;
        Knopen Fijn;
    };
    const bool vooruit = dichtheid_ == Dichtheid::Fijn;
    const auto deel = static_cast<std::int64_t>(std::llround(basisStap_ / FijneStap)); // quarter days per base step
    // Per series its spacing in base steps and in quarter days.
    std::vector<std::int64_t> inBasisStappen;
    std::vector<std::int64_t> inKwartDagen;
    for (const Reeks& r : reeksen_) {
        inBasisStappen.push_back(static_cast<std::int64_t>(std::llround(r.Gegevens.StapDagen / basisStap_)));
        inKwartDagen.push_back(static_cast<std::int64_t>(std::llround(r.Gegevens.StapDagen / FijneStap)));
    }
    std::vector<std::vector<Vooraf>> voorafPerWerker(werkers);
    pool.Werkers().VoerUit(
        werkers, metEntry([&](EphemerisSessionPool::Entry& entry, std::size_t w) {
            const std::int64_t begin = van + static_cast<std::int64_t>(momenten * w / werkers);
            const std::int64_t einde = van + static_cast<std::int64_t>(momenten * (w + 1) / werkers);
            std::vector<Vooraf>& vooraf = voorafPerWerker[w];
            // Per series the interval looked at last and where its nodes go (-1: none).
            std::vector<std::int64_t> laatsteInterval(reeksen_.size(), std::numeric_limits<std::int64_t>::min());
            std::vector<std::ptrdiff_t> plaats(reeksen_.size(), -1);
            bool zonBekend = false;
            double zonJd = 0.0;
            double zonLengte = 0.0;
            double zonSnelheid = 0.0;
            // Where each series stands in its spacing at the base step i and the quarter day
            // q: the remainders ((x % m) + m) % m, and in quarter days the multiple of the
            // spacing of the node before; kept step by step rather than divided out.
            const std::size_t n = reeksen_.size();
            std::vector<std::int64_t> restBasis(n);
            std::vector<std::int64_t> restKwart(n);
            std::vector<std::int64_t> knoopKwart(n);
            for (std::size_t ri = 0; ri < n; ++ri) {
                const std::int64_t mb = inBasisStappen[ri];
                const std::int64_t mk = inKwartDagen[ri];
                restBasis[ri] = ((begin % mb) + mb) % mb;
                restKwart[ri] = ((begin * deel % mk) + mk) % mk;
                knoopKwart[ri] = (begin * deel - restKwart[ri]) / mk;
            }
            std::int64_t restDeel = 0; // of q in deel
            const auto verder = [&] {
                for (std::size_t ri = 0; ri < n; ++ri) {
                    if (++restKwart[ri] == inKwartDagen[ri]) {
                        restKwart[ri] = 0;
                        ++knoopKwart[ri];
                    }
                    if (restDeel == 0 && ++restBasis[ri] == inBasisStappen[ri]) restBasis[ri] = 0;
                }
                if (++restDeel == deel) restDeel = 0;
            };
            for (std::int64_t q = begin * deel; q < einde * deel; ++q, verder()) {
                if (ct.stop_requested()) return;
                if (restDeel == 0) {
                    const std::int64_t i = q / deel;
                    for (std::size_t ri = 0; ri < reeksen_.size(); ++ri) {
                        Reeks& r = reeksen_[ri];
                        const std::int64_t m = inBasisStappen[ri];
                        if (restBasis[ri] != 0) continue;
                        const std::int64_t k = i / m - r.Eerste; // i is a whole multiple of m here
                        if (k < 0 || k >= static_cast<std::int64_t>(r.Hoofd.Knoop.size())) continue;
                        const auto kk = static_cast<std::size_t>(k);
                        BerekenKnoop(r, r.Hoofd, kk, entry);
                        if (&r - reeksen_.data() == zon_ && r.Hoofd.Knoop[kk] == Goed) {
                            zonBekend = true;
                            zonJd = r.Hoofd.Begin + static_cast<double>(kk) * r.Hoofd.StapDagen;
                            zonLengte = r.Hoofd.Lengte[kk];
                            zonSnelheid = r.Hoofd.Snelheid[kk];
                        }
                    }
                }
                if (!vooruit) continue;
                const double jd = J2000 + static_cast<double>(q) * FijneStap;
                for (std::size_t ri = 0; ri < reeksen_.size(); ++ri) {
                    Reeks& r = reeksen_[ri];
                    if (!r.Gegevens.Afbuiging) continue;
                    const std::int64_t m = inKwartDagen[ri];
                    const std::int64_t binnen = restKwart[ri];
                    if (binnen == 0) continue; // a node of the series itself
                    const std::int64_t qa = q - binnen;
                    const std::int64_t k = knoopKwart[ri] - r.Eerste;
                    if (k < 0 || k + 1 >= static_cast<std::int64_t>(r.Hoofd.Knoop.size())) continue;
                    const auto kk = static_cast<std::size_t>(k);
                    if (laatsteInterval[ri] != k) {
                        laatsteInterval[ri] = k;
                        plaats[ri] = -1;
                        // Both ends in this worker's stretch, the first computed.
                        if (qa < begin * deel || qa + m >= einde * deel || r.Hoofd.Knoop[kk] != Goed) continue;
                        const double a = r.Hoofd.Begin + static_cast<double>(kk) * r.Hoofd.StapDagen;
                        const double b = a + r.Hoofd.StapDagen;
                        const auto zon = [&](double t, double& z) {
                            if (zonBenaderd_) {
                                z = ZonBenaderd(t);
                                return true;
                            }
                            z = zonLengte + zonSnelheid * (t - zonJd);
                            return zonBekend;
                        };
                        double za = 0.0;
                        double zb = 0.0;
                        if (!zon(a, za) || !zon(b, zb)) continue;
                        // Foreseen to within 0.3° (the body's speed changes by far less
                        // over one spacing, the Sun's short series errs by less).
                        const double ea = Gevouwen(r.Hoofd.Lengte[kk] - za);
                        const double eb = Gevouwen(r.Hoofd.Lengte[kk] + r.Hoofd.Snelheid[kk] * (b - a) - zb);
                        const bool ver = (ea * eb > 0.0 || (std::fabs(ea) > 91.0 && std::fabs(eb) > 91.0)) &&
                                         std::fabs(ea) >= AfstandTotZon + 0.3 && std::fabs(eb) >= AfstandTotZon + 0.3;
                        if (ver) continue;
                        plaats[ri] = static_cast<std::ptrdiff_t>(vooraf.size());
                        vooraf.push_back({ri, kk, NieuweVerfijning(r, kk)});
                    }
                    if (plaats[ri] < 0) continue;
                    Knopen& f = vooraf[static_cast<std::size_t>(plaats[ri])].Fijn;
                    const auto j = static_cast<std::size_t>(std::llround((jd - f.Begin) / f.StapDagen));
                    if (j > 0 && j + 1 < f.Knoop.size()) BerekenKnoop(r, f, j, entry);
                }
            }
        }));
    // The judgements below read the Sun at the nodes' moments, which the series share.
    ZonRaster raster;
    raster.Stap = vooruit ? FijneStap : basisStap_;
    {
        double begin = reeksen_.front().Hoofd.Begin;
        double einde = begin;
        for (const Reeks& r : reeksen_) {
            begin = std::min(begin, r.Hoofd.Begin);
            einde = std::max(einde, r.Hoofd.Begin + static_cast<double>(r.Hoofd.Knoop.size() - 1) * r.Hoofd.StapDagen);
        }
        raster.Begin = begin;
        const auto n = static_cast<std::size_t>(std::llround((einde - begin) / raster.Stap)) + 1;
        raster.Lengte.assign(n, 0.0);
        raster.Staat.assign(n, 0);
    }
    struct MetRaster {
        Steunpunten& t;
        ~MetRaster() { t.zonRaster_ = nullptr; }
    } metRaster{*this};
    zonRaster_ = &raster;
    // The Sun's intervals first: the others' distance from the Sun is read from them.
    if (zon_ >= 0) {
        Reeks& zon = reeksen_[static_cast<std::size_t>(zon_)];
        for (std::size_t k = 0; k + 1 < zon.Hoofd.Knoop.size(); ++k) BeoordeelInterval(zon, k, nullptr);
    }
    std::vector<std::pair<std::size_t, std::size_t>> verfijnen;
    for (std::size_t i = 0; i < reeksen_.size(); ++i) {
        if (static_cast<int>(i) == zon_) continue;
        Reeks& r = reeksen_[i];
        for (std::size_t k = 0; k + 1 < r.Hoofd.Knoop.size(); ++k) {
            BeoordeelInterval(r, k, nullptr);
            if (r.Hoofd.Interval[k] != Verfijnd) continue;
            r.Verfijning[k] = static_cast<std::int32_t>(r.Fijner.size());
            r.Fijner.emplace_back();
            verfijnen.emplace_back(i, k);
        }
    }
    if (verfijnen.empty() || ct.stop_requested()) {
        for (const auto& [i, k] : verfijnen) {
            reeksen_[i].Verfijning[k] = -1;
            reeksen_[i].Hoofd.Interval[k] = Ongeschikt;
        }
        return;
    }
    // The foreseen ones (whose nodes are all computed) here; the others by the workers.
    std::vector<std::pair<std::size_t, std::size_t>> rest;
    std::size_t volgendVooraf = 0;
    std::vector<Vooraf> alleVooraf;
    for (std::vector<Vooraf>& v : voorafPerWerker)
        for (Vooraf& x : v) alleVooraf.push_back(std::move(x));
    std::sort(alleVooraf.begin(), alleVooraf.end(),
              [](const Vooraf& a, const Vooraf& b) { return std::pair(a.Reeks, a.K) < std::pair(b.Reeks, b.K); });
    for (const auto& [i, k] : verfijnen) {
        while (volgendVooraf < alleVooraf.size() &&
               std::pair(alleVooraf[volgendVooraf].Reeks, alleVooraf[volgendVooraf].K) < std::pair(i, k))
            ++volgendVooraf;
        if (volgendVooraf < alleVooraf.size() && alleVooraf[volgendVooraf].Reeks == i &&
            alleVooraf[volgendVooraf].K == k) {
            Verfijn(reeksen_[i], k, std::move(alleVooraf[volgendVooraf].Fijn), nullptr);
        } else {
            rest.emplace_back(i, k);
        }
    }
    if (rest.empty()) return;
    // The workers below judge at once: without the raster.
    zonRaster_ = nullptr;
    const std::size_t fijnWerkers = std::clamp<std::size_t>(std::min(maxWerkers, rest.size() / 4), 1, rest.size());
    pool.Werkers().VoerUit(fijnWerkers, metEntry([&](EphemerisSessionPool::Entry& entry, std::size_t w) {
                               for (std::size_t j = rest.size() * w / fijnWerkers;
                                    j < rest.size() * (w + 1) / fijnWerkers; ++j)
                                   Verfijn(reeksen_[rest[j].first], rest[j].second,
                                           NieuweVerfijning(reeksen_[rest[j].first], rest[j].second), &entry);
                           }));
}

bool Steunpunten::Knoop(int lichaam, double jd, double& lengte, double& snelheid) const noexcept
{
    const int i = Index(lichaam);
    if (i < 0) return false;
    const Reeks& r = reeksen_[static_cast<std::size_t>(i)];
    const auto neem = [&](const Knopen& k) {
        const double x = (jd - k.Begin) / k.StapDagen;
        if (!(x >= 0.0)) return false;
        const auto j = static_cast<std::size_t>(std::llround(x));
        if (j >= k.Knoop.size() || k.Knoop[j] != Goed || k.Begin + static_cast<double>(j) * k.StapDagen != jd)
            return false;
        lengte = k.Lengte[j];
        snelheid = k.Snelheid[j];
        return true;
    };
    if (neem(r.Hoofd)) return true;
    const double x = (jd - r.Hoofd.Begin) / r.Hoofd.StapDagen;
    if (!(x >= 0.0)) return false;
    const auto k = static_cast<std::size_t>(x);
    if (k >= r.Verfijning.size() || r.Verfijning[k] < 0) return false;
    return neem(r.Fijner[static_cast<std::size_t>(r.Verfijning[k])]);
}

std::vector<std::pair<double, double>> Steunpunten::MogelijkeKeerpunten(int lichaam, double marge) const
{
    std::vector<std::pair<double, double>> uit;
    const auto voegToe = [&uit](double begin, double eind) {
        if (!uit.empty() && begin <= uit.back().second)
            uit.back().second = std::max(uit.back().second, eind);
        else
            uit.emplace_back(begin, eind);
    };
    const int i = Index(lichaam);
    if (i < 0) {
        voegToe(jdVan_, jdTot_);
        return uit;
    }
    const Reeks& r = reeksen_[static_cast<std::size_t>(i)];
    // The speed of the cubic of an interval is a quadratic in the fraction of the
    // interval; the speed may vanish where the quadratic, widened by its bound, reaches 0.
    // Near the Sun, where the cubic gives no estimate, the bending of the light moves the
    // speed by less than a hundredth of a degree a day (most at the limb): twice that is
    // added to the bound there.
    constexpr double BijDeZon = 0.02;
    const auto kanStilstaan = [&](const Knopen& kn, std::size_t k, double extra) {
        if (kn.Knoop[k] != Goed || kn.Knoop[k + 1] != Goed) return true;
        const double h = kn.StapDagen;
        const double s0 = kn.Snelheid[k];
        const double s1 = kn.Snelheid[k + 1];
        const double v = Gevouwen(kn.Lengte[k + 1] - kn.Lengte[k]) / h;
        const double a = 3.0 * s0 - 6.0 * v + 3.0 * s1;
        const double b = -4.0 * s0 + 6.0 * v - 2.0 * s1;
        double laagste = std::min(s0, s1);
        double hoogste = std::max(s0, s1);
        if (a != 0.0) {
            const double u = -b / (2.0 * a);
            if (u > 0.0 && u < 1.0) {
                const double w = (a * u + b) * u + s0;
                laagste = std::min(laagste, w);
                hoogste = std::max(hoogste, w);
            }
        }
        const double grens = r.Gegevens.SnelheidFout + marge + extra;
        return !(laagste > grens || hoogste < -grens);
    };
    const Knopen& h = r.Hoofd;
    for (std::size_t k = 0; k + 1 < h.Knoop.size(); ++k) {
        const double begin = h.Begin + static_cast<double>(k) * h.StapDagen;
        const double eind = begin + h.StapDagen;
        if (h.Interval[k] == Verfijnd && r.Verfijning[k] >= 0) {
            const Knopen& f = r.Fijner[static_cast<std::size_t>(r.Verfijning[k])];
            for (std::size_t j = 0; j + 1 < f.Knoop.size(); ++j) {
                const double b = f.Begin + static_cast<double>(j) * f.StapDagen;
                if (kanStilstaan(f, j, f.Interval[j] == Goed ? 0.0 : BijDeZon)) voegToe(b, b + f.StapDagen);
            }
        } else if (kanStilstaan(h, k, h.Interval[k] == Goed ? 0.0 : BijDeZon)) {
            voegToe(begin, eind);
        }
    }
    return uit;
}

bool Steunpunten::Interval::Schat(double jd, Schatting& uit) const noexcept
{
    double lengte = 0.0;
    if (!SchatLengte(jd, lengte)) return false;
    // The speed is the derivative of the same cubic.
    const double u = (jd - Begin) * PerStap;
    const double u2 = u * u;
    const double v = (3.0 * u2 - 4.0 * u + 1.0) * Snelheid0 + (6.0 * u - 6.0 * u2) * PerStap * Verschil +
                     (3.0 * u2 - 2.0 * u) * Snelheid1;
    uit.Lengte = lengte;
    uit.Snelheid = v;
    uit.LengteFout = LengteFout;
    uit.SnelheidFout = SnelheidFout;
    uit.Vloer = Vloer;
    uit.Stuk = Stuk;
    return true;
}

bool Steunpunten::IntervalIn(const Knopen& kn, const Reeksgegevens& g, double jd, std::uint64_t stuk,
                             Interval& uit) const
{
    const double h = kn.StapDagen;
    const double x = (jd - kn.Begin) / h;
    if (!(x >= 0.0)) return false;
    const auto k = static_cast<std::size_t>(x);
    if (k + 1 >= kn.Knoop.size() || kn.Interval[k] != Goed) return false;
    uit.Begin = kn.Begin + static_cast<double>(k) * h;
    uit.Eind = uit.Begin + h;
    if (!(jd >= uit.Begin && jd < uit.Eind)) return false; // at the edge of rounding
    uit.Stap = h;
    uit.PerStap = 1.0 / h;
    uit.Lengte0 = kn.Lengte[k];
    uit.Verschil = Gevouwen(kn.Lengte[k + 1] - kn.Lengte[k]);
    uit.Snelheid0 = kn.Snelheid[k];
    uit.Snelheid1 = kn.Snelheid[k + 1];
    uit.Offset = siderisch_ ? zodiacOffset_ : 0.0;
    uit.LengteFout = g.LengteFout;
    uit.SnelheidFout = g.SnelheidFout;
    uit.Vloer = g.Vloer;
    uit.Stuk = stuk + k;
    return true;
}

bool Steunpunten::IntervalVan(const Reeks& r, double jd, Interval& uit) const
{
    const double x = (jd - r.Hoofd.Begin) / r.Hoofd.StapDagen;
    if (!(x >= 0.0)) return false;
    const auto k = static_cast<std::size_t>(x);
    if (k + 1 >= r.Hoofd.Knoop.size()) return false;
    // An interval's number: the series in the top bits, then the refinement, then the
    // index within those nodes (from 1, so never 0).
    const auto reeks = static_cast<std::uint64_t>(&r - reeksen_.data()) << 56;
    if (r.Hoofd.Interval[k] == Verfijnd) {
        const std::int32_t f = r.Verfijning[k];
        return f >= 0 && IntervalIn(r.Fijner[static_cast<std::size_t>(f)], r.Gegevens, jd,
                                    reeks | (static_cast<std::uint64_t>(f + 1) << 32) | 1, uit);
    }
    return IntervalIn(r.Hoofd, r.Gegevens, jd, reeks | 1, uit);
}

bool Steunpunten::ZoekInterval(int lichaam, double jd, Interval& uit) const
{
    const int i = Index(lichaam);
    return i >= 0 && IntervalVan(reeksen_[static_cast<std::size_t>(i)], jd, uit);
}

bool Steunpunten::Schat(int lichaam, double jd, Schatting& uit) const
{
    Interval iv;
    return ZoekInterval(lichaam, jd, iv) && iv.Schat(jd, uit);
}

bool Steunpunten::ZoekIntervalOpVerzoek(int lichaam, double jd, EphemerisSessionPool::Entry& entry, Interval& uit)
{
    const int i = Index(lichaam);
    if (i < 0) return false;
    Reeks& r = reeksen_[static_cast<std::size_t>(i)];
    const double x = (jd - r.Hoofd.Begin) / r.Hoofd.StapDagen;
    if (!(x >= 0.0)) return false;
    const auto k = static_cast<std::size_t>(x);
    if (k + 1 >= r.Hoofd.Knoop.size()) return false;
    if (r.Hoofd.Interval[k] == Onbekend) {
        BeoordeelInterval(r, k, &entry);
        // Near the Sun: its closer nodes at once (an interval copies what it needs, so
        // the list may grow under earlier ones), or the library.
        if (r.Hoofd.Interval[k] == Verfijnd && dichtBijZon_) {
            r.Verfijning[k] = static_cast<std::int32_t>(r.Fijner.size());
            r.Fijner.emplace_back();
            Verfijn(r, k, NieuweVerfijning(r, k), &entry);
        } else if (r.Hoofd.Interval[k] == Verfijnd) {
            r.Hoofd.Interval[k] = Ongeschikt;
        }
    }
    return IntervalVan(r, jd, uit);
}

bool Steunpunten::SchatOpVerzoek(int lichaam, double jd, EphemerisSessionPool::Entry& entry, Schatting& uit)
{
    Interval iv;
    return ZoekIntervalOpVerzoek(lichaam, jd, entry, iv) && iv.Schat(jd, uit);
}

} // namespace vdv
