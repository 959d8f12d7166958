#include "services/astronomie/MaandatumsBerekening.h"

#include "core/base/Fouten.h"
#include "core/calculation/OntbrekendePuntenFout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>

namespace vdv {

namespace {

using P = AstroPoint;

constexpr std::array<AstroPoint, 6> vocPlaneten{P::Zon, P::Mercurius, P::Venus, P::Mars, P::Jupiter, P::Saturnus};
constexpr std::array<double, 8> vocHoeken{0.0, 60.0, 90.0, 120.0, 180.0, 240.0, 270.0, 300.0};
// The Moon with the six planets, in one call per moment.
constexpr std::array<AstroPoint, 7> vocPunten{P::Maan, P::Zon,     P::Mercurius, P::Venus,
                                              P::Mars, P::Jupiter, P::Saturnus};

void Controleer(const std::stop_token& ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
}

double Normaal(double x)
{
    const double r = std::fmod(x, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

AspectType AspectVanHoek(double hoek)
{
    const double h = hoek > 180.0 ? 360.0 - hoek : hoek;
    if (h < 30.0) return AspectType::Conjunctie;
    if (h < 75.0) return AspectType::Sextiel;
    if (h < 105.0) return AspectType::Kwadrant;
    if (h < 150.0) return AspectType::Trigon;
    return AspectType::Oppositie;
}

// The positions of `punten` at `moment`; every one must be there.
std::vector<PuntPositie> Posities(IEphemerisService& ephemeris, const DateTimeOffset& moment,
                                  std::span<const AstroPoint> punten, const std::stop_token& ct)
{
    Controleer(ct);
    std::vector<PuntPositie> uit =
        ephemeris.CalculatePositions(moment, punten, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, ct);
    for (AstroPoint p : punten) {
        const auto gevonden = std::find_if(uit.begin(), uit.end(), [p](const PuntPositie& x) { return x.Punt == p; });
        if (gevonden == uit.end() || !std::isfinite(gevonden->Longitude))
            throw MaandatumsFout(MaandatumsFoutReden::PuntOntbreekt, p, moment);
    }
    return uit;
}

const PuntPositie& Van(const std::vector<PuntPositie>& posities, AstroPoint p)
{
    return *std::find_if(posities.begin(), posities.end(), [p](const PuntPositie& x) { return x.Punt == p; });
}

double MaanLengte(IEphemerisService& ephemeris, const DateTimeOffset& moment, const std::stop_token& ct)
{
    static constexpr std::array<AstroPoint, 1> maan{P::Maan};
    return Van(Posities(ephemeris, moment, maan, ct), P::Maan).Longitude;
}

// The moment in [t0, t1] at which the angle Moon minus `planeet` (growing there) reaches
// `doel` (unwrapped from `a0`, its value at t0): Newton steps on the angle and its rate,
// kept inside the bracket, until a step is below a second.
DateTimeOffset AspectMoment(IEphemerisService& ephemeris, AstroPoint planeet, DateTimeOffset t0, double a0,
                            DateTimeOffset t1, double a1, double doel, const std::stop_token& ct)
{
    const std::array<AstroPoint, 2> punten{P::Maan, planeet};
    double lo = 0.0;
    double hi = static_cast<double>((t1 - t0).Ticks());
    double flo = a0 - doel; // < 0
    double fhi = a1 - doel; // >= 0
    // Start where the straight line through both ends meets the target.
    double t = fhi > flo ? lo + (hi - lo) * (-flo) / (fhi - flo) : (lo + hi) / 2.0;
    constexpr double seconde = static_cast<double>(TimeSpan::TicksPerSecond);
    for (int i = 0; i < 40; ++i) {
        const DateTimeOffset moment = t0.AddTicks(static_cast<std::int64_t>(std::llround(t)));
        const auto pos = Posities(ephemeris, moment, punten, ct);
        const PuntPositie& maan = Van(pos, P::Maan);
        const PuntPositie& p = Van(pos, planeet);
        // The angle unwrapped next to a0: it grows less than a turn within a sign stay.
        const double hoek = a0 + Normaal(Normaal(maan.Longitude - p.Longitude) - a0);
        const double f = hoek - doel;
        if (f < 0.0) {
            lo = t;
            flo = f;
        } else {
            hi = t;
            fhi = f;
        }
        const double snelheid = (maan.Speed - p.Speed) / static_cast<double>(TimeSpan::TicksPerDay); // deg per tick
        double volgende = snelheid > 0.0 ? t - f / snelheid : (lo + hi) / 2.0;
        if (!(volgende > lo && volgende < hi)) volgende = (lo + hi) / 2.0;
        const double stap = std::fabs(volgende - t);
        t = volgende;
        if (stap < seconde || hi - lo < seconde) break;
    }
    return t0.AddTicks(static_cast<std::int64_t>(std::llround(t)));
}

} // namespace

std::span<const AstroPoint> MaandatumsBerekening::VocPlaneten()
{
    return vocPlaneten;
}

std::span<const double> MaandatumsBerekening::VocHoeken()
{
    return vocHoeken;
}

MaandatumsUitslag MaandatumsBerekening::Bereken(IEphemerisService& ephemeris, const DateTimeOffset& van,
                                                const DateTimeOffset& tot, std::stop_token ct)
{
    // The eclipse searches are the library's own and take as long as the other two together:
    // they run beside them (the service may be called from several threads at once).
    auto eclipsen = std::async(std::launch::async, [&] { return Eclipsen(ephemeris, van, tot, ct); });
    MaandatumsUitslag uit;
    try {
        uit.Fasen = Fasen(ephemeris, van, tot, ct);
        uit.VoidOfCourse = VoidOfCourse(ephemeris, van, tot, ct);
    } catch (...) {
        eclipsen.wait();
        throw;
    }
    uit.Eclipsen = eclipsen.get();
    return uit;
}

std::vector<MaanfaseDatum> MaandatumsBerekening::Fasen(IEphemerisService& ephemeris, const DateTimeOffset& van,
                                                       const DateTimeOffset& tot, std::stop_token ct)
{
    Controleer(ct);
    std::vector<MaanfaseDatum> uit;
    std::vector<MaanFaseGebeurtenis> gevonden;
    try {
        gevonden = ephemeris.CalculateMaanFasen(van, tot, ct);
    } catch (const OntbrekendePuntenFout& e) {
        // The search names the body and the moment it had no position for.
        throw MaandatumsFout(MaandatumsFoutReden::PuntOntbreekt,
                             e.Punten().empty() ? std::optional(P::Maan) : std::optional(e.Punten().front()),
                             e.Moment().value_or(van));
    }
    for (const MaanFaseGebeurtenis& f : gevonden) {
        if (f.Moment < van || !(f.Moment < tot)) continue;
        // The search gives NaN where it had no Moon for the moment: never 0 degrees.
        if (!std::isfinite(f.MaanLon)) throw MaandatumsFout(MaandatumsFoutReden::PuntOntbreekt, P::Maan, f.Moment);
        uit.push_back(MaanfaseDatum{f.Moment, f.Fase, f.MaanLon});
    }
    std::stable_sort(uit.begin(), uit.end(),
                     [](const MaanfaseDatum& a, const MaanfaseDatum& b) { return a.Moment < b.Moment; });
    return uit;
}

std::vector<EclipsDatum> MaandatumsBerekening::Eclipsen(IEphemerisService& ephemeris, const DateTimeOffset& van,
                                                        const DateTimeOffset& tot, std::stop_token ct)
{
    std::vector<EclipsDatum> uit;
    // Each search starts a minute after the eclipse before; both kinds, one after the other.
    for (const bool zon : {true, false}) {
        DateTimeOffset vanaf = van;
        for (;;) {
            Controleer(ct);
            DateTimeOffset maximum;
            EclipsSoort soort = EclipsSoort::Totaal;
            if (zon) {
                const auto e = ephemeris.BerekenVolgendeZonsverduistering(vanaf, false, ct);
                if (!e) throw MaandatumsFout(MaandatumsFoutReden::GeenEclips, std::nullopt, vanaf);
                maximum = e->MaximumUtc;
                soort = e->Soort;
            } else {
                const auto e = ephemeris.BerekenVolgendeMaansverduistering(vanaf, false, ct);
                if (!e) throw MaandatumsFout(MaandatumsFoutReden::GeenEclips, std::nullopt, vanaf);
                maximum = e->MaximumUtc;
                soort = e->Soort;
            }
            if (!(maximum < tot)) break;
            if (!(maximum < vanaf)) {
                if (!(maximum < van))
                    uit.push_back(EclipsDatum{maximum, zon, soort, MaanLengte(ephemeris, maximum, ct)});
            }
            // A search that did not move on would never end.
            const DateTimeOffset volgende = maximum.AddMinutes(1);
            if (!(vanaf < volgende)) break;
            vanaf = volgende;
        }
    }
    std::stable_sort(uit.begin(), uit.end(),
                     [](const EclipsDatum& a, const EclipsDatum& b) { return a.Maximum < b.Maximum; });
    return uit;
}

std::vector<VocPeriode> MaandatumsBerekening::VoidOfCourse(IEphemerisService& ephemeris, const DateTimeOffset& van,
                                                           const DateTimeOffset& tot, std::stop_token ct)
{
    Controleer(ct);
    // From the entry before `van`: the Moon stays at most about 2.7 days in a sign.
    static constexpr std::array<AstroPoint, 1> maan{P::Maan};
    std::vector<IngresGebeurtenis> intreden;
    for (const IngresGebeurtenis& i : ephemeris.CalculateIngressen(maan, van.AddDays(-4.0), tot, ct))
        if (i.Punt == P::Maan) intreden.push_back(i);
    std::sort(intreden.begin(), intreden.end(),
              [](const IngresGebeurtenis& a, const IngresGebeurtenis& b) { return a.Moment < b.Moment; });

    std::vector<VocPeriode> uit;
    std::optional<std::vector<PuntPositie>> vorige;
    for (std::size_t k = 0; k + 1 < intreden.size(); ++k) {
        const DateTimeOffset t0 = intreden[k].Moment;
        const DateTimeOffset t1 = intreden[k + 1].Moment;
        if (!(t1 > van) || !(t1 < tot)) {
            vorige.reset();
            continue;
        }
        const std::vector<PuntPositie> begin = vorige ? *vorige : Posities(ephemeris, t0, vocPunten, ct);
        const std::vector<PuntPositie> einde = Posities(ephemeris, t1, vocPunten, ct);
        vorige = einde;
        const double maan0 = Van(begin, P::Maan).Longitude;
        const double maan1 = Van(einde, P::Maan).Longitude;

        // Per planet the last aspect angle the growing angle passes in [t0, t1), with its
        // moment by straight-line estimate first; the latest few are refined.
        struct Kandidaat {
            AstroPoint Planeet;
            double Doel; // unwrapped from a0
            double A0, A1;
            double Schatting; // ticks from t0
        };
        std::vector<Kandidaat> kandidaten;
        const double duur = static_cast<double>((t1 - t0).Ticks());
        for (AstroPoint p : vocPlaneten) {
            const double a0 = Normaal(maan0 - Van(begin, p).Longitude);
            const double a1 = a0 + Normaal(Normaal(maan1 - Van(einde, p).Longitude) - a0);
            std::optional<double> laatste;
            for (int omwenteling = 0; omwenteling < 2; ++omwenteling)
                for (double h : vocHoeken) {
                    const double doel = h + 360.0 * omwenteling;
                    if (doel >= a0 && doel < a1) laatste = std::max(laatste.value_or(doel), doel);
                }
            if (!laatste) continue;
            kandidaten.push_back({p, *laatste, a0, a1, duur * (*laatste - a0) / (a1 - a0)});
        }

        VocPeriode periode;
        periode.Einde = t1;
        periode.Teken = intreden[k].NaarTeken;
        periode.Begin = t0;
        if (!kandidaten.empty()) {
            std::sort(kandidaten.begin(), kandidaten.end(),
                      [](const Kandidaat& a, const Kandidaat& b) { return a.Schatting > b.Schatting; });
            // A straight line over a stay is off by well under six hours (the Moon's speed
            // changes by a few percent a day); every estimate that close to the latest is refined.
            constexpr double marge = 6.0 * static_cast<double>(TimeSpan::TicksPerHour);
            std::optional<DateTimeOffset> beste;
            for (const Kandidaat& c : kandidaten) {
                if (c.Schatting < kandidaten.front().Schatting - marge) break;
                const DateTimeOffset m = AspectMoment(ephemeris, c.Planeet, t0, c.A0, t1, c.A1, c.Doel, ct);
                if (!beste || m > *beste) {
                    beste = m;
                    periode.Planeet = c.Planeet;
                    periode.Aspect = AspectVanHoek(Normaal(c.Doel));
                }
            }
            periode.Begin = *beste;
        }
        uit.push_back(periode);
    }
    std::stable_sort(uit.begin(), uit.end(),
                     [](const VocPeriode& a, const VocPeriode& b) { return a.Begin < b.Begin; });
    return uit;
}

} // namespace vdv
