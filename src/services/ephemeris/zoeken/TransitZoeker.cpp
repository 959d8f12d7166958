#include "services/ephemeris/zoeken/TransitZoeker.h"

#include "core/calculation/AspectHoeken.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/PerLichaamUitvoerder.h"
#include "services/ephemeris/zoeken/Steunpunten.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <swephexp.h>
#include <tuple>

namespace vdv {

namespace {

struct NataalPunt {
    AstroPoint Punt;
    double Lengte;
};

struct ZoekAspect {
    AspectType Type;
    double Hoek;
    double Orb;
};

// The first longitude of each point, in order of first appearance; warns about points
// that the caller listed twice with different longitudes.
std::vector<NataalPunt> BouwNataleTabel(std::span<const PuntPositie> radix, ISternwaldLogger& logger)
{
    std::vector<NataalPunt> tabel;
    std::vector<AstroPoint> afwijkend;
    for (const PuntPositie& p : radix) {
        const auto it =
            std::find_if(tabel.begin(), tabel.end(), [&p](const NataalPunt& n) { return n.Punt == p.Punt; });
        if (it == tabel.end()) {
            tabel.push_back({p.Punt, p.Longitude});
            continue;
        }
        // NaN == NaN counts as the same longitude here.
        const bool zelfde = it->Lengte == p.Longitude || (std::isnan(it->Lengte) && std::isnan(p.Longitude));
        if (!zelfde && std::find(afwijkend.begin(), afwijkend.end(), p.Punt) == afwijkend.end())
            afwijkend.push_back(p.Punt);
    }
    if (!afwijkend.empty()) {
        // Listed in the order the points first appear in the natal list.
        std::string namen;
        for (const NataalPunt& n : tabel) {
            if (std::find(afwijkend.begin(), afwijkend.end(), n.Punt) == afwijkend.end()) continue;
            if (!namen.empty()) namen += ", ";
            namen += std::string(NaamOfGetal(n.Punt));
        }
        logger.Waarschuwing("[Transits] Dubbele radix-punten met afwijkende longituden: " + namen +
                            ". Eerste waarde wordt gebruikt; controleer caller voor bug.");
    }
    return tabel;
}

// What every scan of one search reads.
struct Context {
    static constexpr double BakMarge = 1.0;
    std::vector<NataalPunt> Nataal;
    std::vector<ZoekAspect> Soorten;
    // Per natal point the longitudes at which the transiting body makes an aspect exact,
    // in ascending order.
    std::size_t PerNataal = 0;
    std::vector<double> Doelen;
    // Per whole degree of separation (0 to 180) the aspects whose orb, widened by up to
    // BakMarge for the motion over a step, reaches into it.
    std::vector<std::vector<std::uint32_t>> Bakken;
    std::vector<std::uint32_t> AlleSoorten;
    Steunpunten* Tabel = nullptr;
    int Vlaggen = 0;
    double ZodiacOffset = 0.0;
    DateTimeOffset Van;
    DateTimeOffset Naar;
};

// The scan of one transiting point, in pieces: Tot(grens) looks at the middles before
// a moment and may be called again for the next stretch, so the scans of several points
// on one worker go forward in time together, the one whose next middle comes first
// (Volgende) going on up to a few hours past the next one's (the library keeps the file
// segments and the Earth of the moments asked last).
//
// Per natal point the separation from it, folded into [0, 180]; per aspect its
// deviation from the exact angle is | separation - angle |, as
// ZoekPrimitieven::OrbAfwijking computes it.
//
// The grid is van + k steps for k = 0 .. K (the last at or before naar); the triple
// around the middle sample m (m = 1 .. K - 1) is tested for every natal point and
// aspect. A natal point is looked at only at the middles where a candidate can be, by
// the body's largest motion v over a step: a deviation changes by at most v a step,
// and the middle sample of a candidate lies within orb plus v of the exact angle; where
// the body cannot turn (no station in reach), a candidate needs the body to pass the
// exact angle within a step of its middle sample, so the way to the next exact angle
// ahead counts. The samples are taken only at the middles looked at and beside them.
class PuntScan {
public:
    PuntScan(const Context& c, AstroPoint punt, EphemerisSessionPool::Entry& entry, ISternwaldLogger& logger)
        : c_(c), punt_(punt), monster_(entry, c.Vlaggen, c.ZodiacOffset, logger, c.Tabel),
          stap_((punt == AstroPoint::Maan ? TimeSpan::FromMinutes(15) : TimeSpan::FromHours(1)).Ticks()),
          begin_(c.Van.UtcTicks())
    {
        const double stapDagen = static_cast<double>(stap_) / static_cast<double>(TimeSpan::TicksPerDay);
        const std::int64_t spanne = c.Naar.UtcTicks() - begin_;
        laatste_ = spanne >= 0 ? spanne / stap_ : -1;
        // v over a step (0: no bound known, every middle looked at), and the middles
        // near which the body may turn, as [first, last] grid indices of the middles
        // whose triple reaches into such a stretch.
        const std::optional<Bemonsteraar::Beweging> beweging = monster_.GrootsteSnelheid(punt);
        vStap_ = beweging ? beweging->Snelheid * stapDagen : 0.0;
        if (beweging && c.Tabel != nullptr) {
            const std::vector<int> l = Bemonsteraar::Lichamen(std::span(&punt_, 1));
            if (l.size() == 1) {
                keerpuntenBekend_ = true;
                const double jd0 = HoekWiskunde::NaarJulianDagUitUtcTicks(begin_);
                for (const auto& [a, b] : c.Tabel->MogelijkeKeerpunten(l.front(), 1e-3)) {
                    const double ka = std::ceil((a - jd0) / stapDagen) - 2.0;
                    const double kb = std::floor((b - jd0) / stapDagen) + 2.0;
                    if (kb < 0.0 || ka > static_cast<double>(laatste_)) continue;
                    keerpunten_.emplace_back(static_cast<std::int64_t>(std::max(ka, 0.0)),
                                             static_cast<std::int64_t>(std::min(kb, static_cast<double>(laatste_))));
                }
            }
        }
        volgendeKeer_.assign(c.Nataal.size(), 1);
        plekken_.assign(c.Nataal.size(), 0);
        m_ = laatste_ >= 2 && !c.Nataal.empty() ? 1 : Nooit;
    }

    bool Klaar() const noexcept { return m_ >= laatste_; }
    // The moment (universal-time ticks) of the next middle looked at; none when done.
    std::int64_t Volgende() const noexcept { return Klaar() ? Nooit : Ticks(m_); }

    // The middles before `grens` (universal-time ticks).
    void Tot(std::int64_t grens, const std::stop_token& token);

    static constexpr std::int64_t Nooit = std::numeric_limits<std::int64_t>::max();

    // The events; the last moment the step-by-step scan reaches (one step past the last
    // sample) fails beyond the calendar as that scan fails.
    std::vector<TransitGebeurtenis> Gebeurtenissen()
    {
        static_cast<void>(c_.Van + TimeSpan(std::max<std::int64_t>(2, laatste_ + 1) * stap_));
        return std::move(uit_);
    }

private:
    std::int64_t Ticks(std::int64_t k) const noexcept { return begin_ + k * stap_; }
    // The estimates at the last few grid samples asked.
    const Monster& SchatOp(std::int64_t k)
    {
        Bemonstering& b = bemonsterd_[static_cast<std::size_t>(k & 3)];
        if (b.Index != k) b = {k, monster_.GeschatteLengte(punt_, Ticks(k))};
        return b.Lengte;
    }
    Monster Schat(std::int64_t t) { return monster_.GeschatteLengte(punt_, t); }
    double Exact(std::int64_t t) { return monster_.Longitude(punt_, t); }
    // The samples beside a middle, the largest motion over a step from it by them, and the
    // margin of a candidate's deviation that follows.
    struct Buren {
        Monster Vorige;
        Monster Volgende;
        Monster MaxBeweging;
        double Marge;
    };
    void Test(std::int64_t m, std::size_t i, double si, const Monster& lHuidige, const Buren& buren);
    // One middle looked at: its estimate, the first middle from which the body may turn,
    // and the samples beside it once a natal point needs them.
    struct Bezoek {
        std::int64_t Middel;
        const Monster& Huidige;
        std::int64_t Keert = 0;
        double Achter = 0.0;
        std::optional<Buren> Naast;
    };
    // A natal point looked at: the next middle to look at it.
    std::int64_t Bekijk(Bezoek& bezoek, std::size_t i);
    // The way ahead from `lengte` to the nearest exact angle of natal point i in the
    // direction of motion; 0 when one lies less than a turn minus `achter` behind.
    double Vooruit(std::size_t i, double lengte, double achter);

    struct Bemonstering {
        std::int64_t Index = -1;
        Monster Lengte;
    };

    const Context& c_;
    AstroPoint punt_;
    Bemonsteraar monster_;
    std::int64_t stap_;
    std::int64_t begin_;
    std::int64_t laatste_ = -1; // K
    double vStap_ = 0.0;
    std::vector<std::pair<std::int64_t, std::int64_t>> keerpunten_;
    bool keerpuntenBekend_ = false;
    std::size_t keerpunt_ = 0;
    std::size_t richtingVoor_ = std::numeric_limits<std::size_t>::max();
    int richting_ = 0;
    std::array<Bemonstering, 4> bemonsterd_{};
    std::vector<std::int64_t> volgendeKeer_;
    std::vector<std::size_t> plekken_; // per natal point, see Vooruit
    std::int64_t m_ = Nooit;
    std::vector<TransitGebeurtenis> uit_;
};

void PuntScan::Tot(std::int64_t grens, const std::stop_token& token)
{
    const std::size_t n = c_.Nataal.size();
    std::int64_t* const volgendeKeer = volgendeKeer_.data();
    while (m_ < laatste_ && Ticks(m_) < grens && !token.stop_requested()) {
        const std::int64_t m = m_;
        Bezoek bezoek{m, SchatOp(m)};
        while (keerpunt_ < keerpunten_.size() && keerpunten_[keerpunt_].second < m) ++keerpunt_;
        // The first middle from which the body may turn within the triple.
        bezoek.Keert = !keerpuntenBekend_ ? m : keerpunt_ < keerpunten_.size() ? keerpunten_[keerpunt_].first : Nooit;
        // The way the body moves up to there (0: not known).
        if (bezoek.Keert <= m) {
            richting_ = 0;
        } else if (richtingVoor_ != keerpunt_) {
            richtingVoor_ = keerpunt_;
            const Monster v = monster_.GeschatteSnelheid(
                punt_, DateTimeOffset(DateTime::FromTicks(Ticks(m), DateTimeKind::Utc), TimeSpan::Zero()));
            richting_ = !(std::fabs(v.Waarde) > v.Fout) ? 0 : v.Waarde > 0.0 ? 1 : -1;
        }
        // A target passed within the last step (by the bound) lies this far behind on the
        // way ahead.
        bezoek.Achter = 360.0 - (vStap_ + bezoek.Huidige.Fout + 1e-9);
        // The natal points due here, in their order, found without a branch per point.
        for (std::size_t blok = 0; blok < n; blok += 64) {
            const std::size_t eind = std::min(n, blok + 64);
            std::uint64_t aan = 0;
            for (std::size_t i = blok; i < eind; ++i)
                aan |= static_cast<std::uint64_t>(volgendeKeer[i] == m) << (i - blok);
            for (; aan != 0; aan &= aan - 1)
                volgendeKeer[blok + static_cast<std::size_t>(std::countr_zero(aan))] =
                    Bekijk(bezoek, blok + static_cast<std::size_t>(std::countr_zero(aan)));
        }
        std::int64_t eerste = Nooit;
        for (std::size_t i = 0; i < n; ++i) eerste = std::min(eerste, volgendeKeer[i]);
        m_ = eerste;
    }
}

std::int64_t PuntScan::Bekijk(Bezoek& bezoek, std::size_t i)
{
    const std::int64_t m = bezoek.Middel;
    const Monster& lHuidige = bezoek.Huidige;
    const NataalPunt& nat = c_.Nataal[i];
    if (std::isnan(nat.Lengte)) return Nooit;
    const double si = std::fabs(ZoekPrimitieven::GetekendVerschil(lHuidige.Waarde - nat.Lengte));
    if (!(si >= 0.0 && si <= 180.0)) return m + 1; // a failed sample: no candidate
    if (vStap_ > 0.0) {
        double kloof = std::numeric_limits<double>::infinity();
        for (const ZoekAspect& a : c_.Soorten) kloof = std::min(kloof, std::fabs(si - a.Hoek) - a.Orb);
        // Middles m .. m + q - 1 cannot hold a candidate, q = x / vStap_; q >= 1
        // exactly when x >= vStap_, so the division is made only for a skip.
        const auto vrij = [&](double afstand) -> std::int64_t {
            const double x = afstand - lHuidige.Fout - 1e-9;
            return x >= vStap_ ? static_cast<std::int64_t>(std::min(x / vStap_, 1e12)) : 0;
        };
        std::int64_t tot = 0;
        if (richting_ == 0) {
            tot = m + vrij(kloof);
        } else {
            // The way ahead to the nearest exact angle; one passed within the last step
            // (by the bound) may still make the middle a candidate.
            const double vooruit = Vooruit(i, lHuidige.Waarde, bezoek.Achter);
            // The larger of the skip by the gap and that by the way ahead (up to where
            // the body may turn); vrij grows with the distance.
            if (vooruit <= kloof) {
                tot = m + vrij(kloof);
            } else {
                const std::int64_t naarDoel = m + vrij(vooruit);
                tot = naarDoel <= bezoek.Keert ? naarDoel : std::max(m + vrij(kloof), bezoek.Keert);
            }
        }
        if (tot > m) return tot;
    }
    // The samples beside the middle, once a natal point needs them.
    if (!bezoek.Naast) {
        const Monster vorige = SchatOp(m - 1);
        const Monster volgende = SchatOp(m + 1);
        const Monster maxBeweging{
            std::max(std::fabs(ZoekPrimitieven::GetekendVerschil(lHuidige.Waarde - vorige.Waarde)),
                     std::fabs(ZoekPrimitieven::GetekendVerschil(volgende.Waarde - lHuidige.Waarde))),
            std::max(vorige.Fout + lHuidige.Fout, lHuidige.Fout + volgende.Fout)};
        bezoek.Naast = Buren{vorige, volgende, maxBeweging, maxBeweging.Waarde + maxBeweging.Fout + lHuidige.Fout};
    }
    Test(m, i, si, lHuidige, *bezoek.Naast);
    return m + 1;
}

double PuntScan::Vooruit(std::size_t i, double lengte, double achter)
{
    // The way w to a target is (target - lengte) in the direction of motion, a turn added
    // when negative; a target further than `achter` counts 0 (just passed). Over the
    // targets in ascending order w grows from the first one ahead to the last one before
    // it, so the nearest is the first one ahead and the furthest the last one before it:
    // the same smallest value as the minimum over every target.
    const std::size_t aantal = c_.PerNataal;
    if (aantal == 0) return std::numeric_limits<double>::infinity();
    const double* doel = c_.Doelen.data() + i * aantal;
    // The first target at or past the longitude (moving forward) or past it (moving
    // back), from where it was at the last look: the body has moved little since.
    std::size_t& plek = plekken_[i];
    const auto weg = [&](double naar) {
        double w = richting_ > 0 ? naar - lengte : lengte - naar;
        w += w < 0.0 ? 360.0 : 0.0;
        return w;
    };
    if (richting_ > 0) {
        while (plek < aantal && doel[plek] < lengte) ++plek;
        while (plek > 0 && !(doel[plek - 1] < lengte)) --plek;
        const double dichtst = weg(doel[plek < aantal ? plek : 0]);
        const double verst = weg(doel[plek > 0 ? plek - 1 : aantal - 1]);
        return verst > achter ? 0.0 : dichtst;
    }
    while (plek < aantal && !(doel[plek] > lengte)) ++plek;
    while (plek > 0 && doel[plek - 1] > lengte) --plek;
    const double dichtst = weg(doel[plek > 0 ? plek - 1 : aantal - 1]);
    const double verst = weg(doel[plek < aantal ? plek : 0]);
    return verst > achter ? 0.0 : dichtst;
}

void PuntScan::Test(std::int64_t m, std::size_t i, double si, const Monster& lHuidige, const Buren& buren)
{
    const Monster& lVorige = buren.Vorige;
    const Monster& lVolgende = buren.Volgende;
    const Monster& maxBeweging = buren.MaxBeweging;
    const double marge = buren.Marge;
    const NataalPunt& nat = c_.Nataal[i];
    // The aspects that may be near a separation are looked up by its whole degree.
    const std::vector<std::uint32_t>& bak =
        marge < Context::BakMarge ? c_.Bakken[static_cast<std::size_t>(si)] : c_.AlleSoorten;
    for (const std::uint32_t j : bak) {
        const ZoekAspect& a = c_.Soorten[j];
        const double f = std::fabs(si - a.Hoek);
        if (!(f < a.Orb + marge)) continue;
        const Beslissing b = ZoekPrimitieven::IsKandidaat(ZoekPrimitieven::OrbAfwijking(lVorige, nat.Lengte, a.Hoek),
                                                          ZoekPrimitieven::OrbAfwijking(lHuidige, nat.Lengte, a.Hoek),
                                                          ZoekPrimitieven::OrbAfwijking(lVolgende, nat.Lengte, a.Hoek),
                                                          a.Orb, maxBeweging);
        if (b == Beslissing::Nee) continue;
        if (b == Beslissing::Onzeker) {
            // The library's value in the middle first, which sharpens the estimates
            // beside it (Bemonsteraar); then at all three.
            const Monster mh{Exact(Ticks(m)), 0.0};
            const Monster mv = Schat(Ticks(m - 1));
            const Monster mn = Schat(Ticks(m + 1));
            const Monster mb{std::max(std::fabs(ZoekPrimitieven::GetekendVerschil(mh.Waarde - mv.Waarde)),
                                      std::fabs(ZoekPrimitieven::GetekendVerschil(mn.Waarde - mh.Waarde))),
                             std::max(mv.Fout, mn.Fout)};
            const Beslissing scherper =
                ZoekPrimitieven::IsKandidaat(ZoekPrimitieven::OrbAfwijking(mv, nat.Lengte, a.Hoek),
                                             ZoekPrimitieven::OrbAfwijking(mh, nat.Lengte, a.Hoek),
                                             ZoekPrimitieven::OrbAfwijking(mn, nat.Lengte, a.Hoek), a.Orb, mb);
            if (scherper == Beslissing::Nee) continue;
            if (scherper == Beslissing::Onzeker) {
                const double xv = Exact(Ticks(m - 1));
                const double xh = mh.Waarde;
                const double xn = Exact(Ticks(m + 1));
                const double bw = std::max(std::fabs(ZoekPrimitieven::GetekendVerschil(xh - xv)),
                                           std::fabs(ZoekPrimitieven::GetekendVerschil(xn - xh)));
                if (!ZoekPrimitieven::IsKandidaat(ZoekPrimitieven::OrbAfwijking(xv, nat.Lengte, a.Hoek),
                                                  ZoekPrimitieven::OrbAfwijking(xh, nat.Lengte, a.Hoek),
                                                  ZoekPrimitieven::OrbAfwijking(xn, nat.Lengte, a.Hoek), a.Orb, bw))
                    continue;
            }
        }
        const std::int64_t t = ZoekPrimitieven::GoudenSnedeTicks(
            [&](std::int64_t x) { return ZoekPrimitieven::OrbAfwijking(Schat(x), nat.Lengte, a.Hoek); },
            [&](std::int64_t x) { return ZoekPrimitieven::OrbAfwijking(Exact(x), nat.Lengte, a.Hoek); }, Ticks(m - 1),
            Ticks(m + 1));
        // The reported deviation and motion are the library's at that moment.
        const auto [l, v] = monster_.LongitudeEnSnelheid(punt_, t);
        const double afwijking = ZoekPrimitieven::OrbAfwijking(l, nat.Lengte, a.Hoek);
        if (!(afwijking <= a.Orb)) continue; // also drops a failed sample (NaN)
        // Without a speed there is no direction of motion: not applying.
        const bool ingaand =
            !std::isnan(v) && AspectHoeken::IsApplicerend(ZoekPrimitieven::GetekendVerschil(l - nat.Lengte), v, a.Hoek);
        uit_.push_back(TransitGebeurtenis{DateTimeOffset(DateTime::FromTicks(t, DateTimeKind::Utc), TimeSpan::Zero()),
                                          punt_, nat.Punt, a.Type, afwijking, ingaand});
    }
}

} // namespace

std::vector<TransitGebeurtenis> TransitZoeker::Zoek(std::span<const PuntPositie> radixPosities,
                                                    std::span<const AstroPoint> transitPlaneten,
                                                    const DateTimeOffset& van, const DateTimeOffset& naar,
                                                    std::span<const AspectMetOrb> aspecten, std::stop_token ct,
                                                    const VoortgangOntvanger& voortgang, int maxParallelisme,
                                                    ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset)
{
    // On one worker the node table and the scans are one task of one search worker: both
    // go through the same thread's library state (its files and the segments it read
    // last), and the caller hands over once.
    if (maxParallelisme == 1 && !ZoekWerkers::IsWerkerDraad()) {
        std::vector<TransitGebeurtenis> uit;
        pool_.Werkers().VoerUit(1, [&](std::size_t) {
            uit = Zoek(radixPosities, transitPlaneten, van, naar, aspecten, ct, voortgang, maxParallelisme, zodiac,
                       ayanamsa, zodiacOffset);
        });
        return uit;
    }

    const int vlaggen = ZoekPrimitieven::Vlaggen(zodiac);
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;
    const int modus = EphemerisService::SiderischeModus(ayanamsa);

    std::vector<ZoekAspect> soorten;
    soorten.reserve(aspecten.size());
    for (const auto& [type, orb] : aspecten) soorten.push_back({type, AspectHoeken::StandaardHoek(type), orb});

    Context c;
    c.Soorten = std::move(soorten);
    c.Nataal = BouwNataleTabel(radixPosities, logger_);
    c.Vlaggen = vlaggen;
    c.ZodiacOffset = zodiacOffset;
    c.Van = van;
    c.Naar = naar;

    std::vector<AstroPoint> lichamen;
    for (AstroPoint p : transitPlaneten)
        if (EphemerisService::IsBerekenbaarPunt(p)) lichamen.push_back(p);

    const std::size_t werkers = PerLichaamUitvoerder::AantalWerkers(maxParallelisme, 1 << 20);
    // Close nodes of every body behind the transiting points, computed before the scans
    // with all bodies of one moment after each other in time order (the library then
    // reuses what it computed for that moment); the scans only read them. Their bounds
    // are so small that a test seldom stays open and the minimiser seldom asks the
    // library before its last step.
    const std::unique_ptr<Steunpunten> tabel =
        Bemonsteraar::ZoekTabel(metSteunpunten_, lichamen, vlaggen, modus, zodiacOffset, van, naar,
                                Steunpunten::Dichtheid::Fijn, pool_, werkers, ct);
    c.Tabel = tabel.get();

    c.Bakken.assign(181, {});
    for (std::size_t j = 0; j < c.Soorten.size(); ++j) {
        c.AlleSoorten.push_back(static_cast<std::uint32_t>(j));
        const double r = c.Soorten[j].Orb + Context::BakMarge;
        const double eerste = std::max(0.0, std::floor(c.Soorten[j].Hoek - r));
        const double laatste = std::min(180.0, std::floor(c.Soorten[j].Hoek + r));
        for (double b = eerste; b <= laatste; b += 1.0)
            c.Bakken[static_cast<std::size_t>(b)].push_back(static_cast<std::uint32_t>(j));
    }
    c.PerNataal = 2 * c.Soorten.size();
    c.Doelen.reserve(c.Nataal.size() * c.PerNataal);
    for (const NataalPunt& n : c.Nataal) {
        for (const ZoekAspect& a : c.Soorten) {
            c.Doelen.push_back(HoekWiskunde::Normaliseer360(n.Lengte + a.Hoek));
            c.Doelen.push_back(HoekWiskunde::Normaliseer360(n.Lengte - a.Hoek));
        }
        if (!std::isnan(n.Lengte)) std::sort(c.Doelen.end() - static_cast<std::ptrdiff_t>(c.PerNataal), c.Doelen.end());
    }

    // Fewer workers than points: the points of one worker go forward in time together,
    // the Moon (four times the steps) counted four times in sharing them out.
    const std::vector<std::vector<std::size_t>> groepen = PerLichaamUitvoerder::Groepen(
        lichamen.size(),
        PerLichaamUitvoerder::AantalWerkers(maxParallelisme, std::max<std::size_t>(1, lichamen.size())),
        [&](std::size_t i) { return lichamen[i] == AstroPoint::Maan ? 4.0 : 1.0; });
    const std::function<std::vector<TransitGebeurtenis>(std::size_t, std::stop_token)> scan =
        [&](std::size_t g, std::stop_token token) {
            EphemerisSessionPool::Lening entry(pool_);
            if (siderisch) entry->Instantie().ZetSiderischeModus(modus);
            std::vector<std::unique_ptr<PuntScan>> scans;
            for (const std::size_t i : groepen[g])
                scans.push_back(std::make_unique<PuntScan>(c, lichamen[i], *entry, logger_));
            // The scan whose next middle comes first goes on up to six hours past the next
            // one's (ties in the order of the points): the library is asked in time order
            // to within hours (it keeps the file segments of days), and the scans take
            // turns seldom.
            constexpr std::int64_t Speling = 6 * TimeSpan::TicksPerHour;
            while (!token.stop_requested()) {
                PuntScan* eerste = nullptr;
                std::int64_t t1 = PuntScan::Nooit;
                std::int64_t t2 = PuntScan::Nooit;
                for (const auto& s : scans) {
                    const std::int64_t t = s->Volgende();
                    if (t < t1) {
                        t2 = t1;
                        t1 = t;
                        eerste = s.get();
                    } else if (t < t2) {
                        t2 = t;
                    }
                }
                if (eerste == nullptr) break;
                eerste->Tot(t2 == PuntScan::Nooit ? t2 : t2 + Speling, token);
            }
            std::vector<TransitGebeurtenis> uit;
            if (token.stop_requested()) return uit;
            for (const auto& s : scans) {
                std::vector<TransitGebeurtenis> eigen = s->Gebeurtenissen();
                uit.insert(uit.end(), eigen.begin(), eigen.end());
            }
            return uit;
        };

    std::vector<TransitGebeurtenis> alle = PerLichaamUitvoerder::VoerGroepen<TransitGebeurtenis>(
        pool_.Werkers(), lichamen, groepen, maxParallelisme, std::move(ct), voortgang, scan);
    std::sort(alle.begin(), alle.end(), [](const TransitGebeurtenis& a, const TransitGebeurtenis& b) {
        return std::tuple(a.Moment, a.TransitPunt, a.RadixPunt, a.Aspect) <
               std::tuple(b.Moment, b.TransitPunt, b.RadixPunt, b.Aspect);
    });
    return alle;
}

} // namespace vdv
