#pragma once

// The samples of one search worker: longitude and speed of a point at a moment, on the
// entry the worker has borrowed for its whole scan, with the search's flags and
// zodiacOffset. A failed evaluation (already logged by the ephemeris service) is NaN.
//
// The library's values (Longitude, Snelheid) come from one evaluation of both, kept for
// the last few moments asked, so a search that asks the same moment again (a bisection's
// bracket end, the minimiser's last points) does not call the library again.
//
// With a node table (Steunpunten) the estimates (GeschatteLengte, GeschatteSnelheid) come
// from its interpolation where it has one, with their bounds; elsewhere they are those of
// a sampler on closer nodes (ZetTerugval), or the library's values with bound 0. Derived points and midpoints are
// estimated from their bases and components as the service computes them; a midpoint whose components lie nearly
// opposite (where the shorter arc may flip) is left to the library.
//
// Once the library's value of a body is known at one moment of an interval, the
// estimate's error there is known too: later estimates in that interval are corrected by
// it, and their bound becomes the bound of the difference of two errors, which is far
// smaller close by. So a bisection or minimiser that had to ask the library once near
// its end seldom has to ask again.
//
// Not thread-safe: one sampler belongs to one worker on one thread. The evaluations it
// made are added to ZoekPrimitieven::AantalEvaluaties when it is destroyed.

#include "core/enums/AstroPoint.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/time/DateTimeOffset.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisSessionPool.h"
#include "services/ephemeris/zoeken/Steunpunten.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

namespace vdv {

class Bemonsteraar {
public:
    // `steunpunten` may be null (every sample from the library); with `opVerzoek` the
    // table is filled as it is asked, on this sampler's entry.
    Bemonsteraar(EphemerisSessionPool::Entry& entry, int vlaggen, double zodiacOffset, ISternwaldLogger& logger,
                 Steunpunten* steunpunten = nullptr, bool opVerzoek = false)
        : entry_(entry), vlaggen_(vlaggen), zodiacOffset_(zodiacOffset), logger_(logger), steunpunten_(steunpunten),
          opVerzoek_(opVerzoek)
    {
    }
    ~Bemonsteraar();

    Bemonsteraar(const Bemonsteraar&) = delete;
    Bemonsteraar& operator=(const Bemonsteraar&) = delete;

    // The library's values. Where the moment is one of the table's nodes of the body, the
    // node is that same call and is not made again.
    double Longitude(AstroPoint punt, const DateTimeOffset& moment) { return Longitude(punt, moment.UtcTicks()); }
    double Snelheid(AstroPoint punt, const DateTimeOffset& moment);
    // Both from one evaluation; each NaN when it failed.
    std::pair<double, double> LongitudeEnSnelheid(AstroPoint punt, const DateTimeOffset& moment)
    {
        return LongitudeEnSnelheid(punt, moment.UtcTicks());
    }
    // The same of an instant given by its universal-time ticks.
    double Longitude(AstroPoint punt, std::int64_t utcTicks);
    std::pair<double, double> LongitudeEnSnelheid(AstroPoint punt, std::int64_t utcTicks);

    // Estimates with their bounds, or the library's values with bound 0.
    Monster GeschatteLengte(AstroPoint punt, const DateTimeOffset& moment)
    {
        return GeschatteLengte(punt, moment.UtcTicks());
    }
    Monster GeschatteLengte(AstroPoint punt, std::int64_t utcTicks)
    {
        // A scan asks one point at close moments: most estimates come from the interval of
        // the one before, without looking it up.
        const double jd = HoekWiskunde::NaarJulianDagUitUtcTicks(utcTicks);
        if (snel_ != nullptr && snelPunt_ == punt && snel_->Lichaam == snelLichaam_ && snel_->Interval.Bevat(jd)) {
            const Steunpunten::Interval& iv = snel_->Interval;
            double lengte = 0.0;
            if (iv.SchatLengte(jd, lengte)) {
                double fout = iv.LengteFout;
                std::uint64_t stuk = iv.Stuk;
                Corrigeer(snelLichaam_, jd, iv.Vloer, iv.SnelheidFout, lengte, fout, stuk);
                return Monster{lengte, fout, stuk, stuk != 0 ? 1 : 0, jd, iv.SnelheidFout, iv.Vloer};
            }
        }
        return GeschatteLengte(punt, utcTicks, jd);
    }
    Monster GeschatteSnelheid(AstroPoint punt, const DateTimeOffset& moment);

    // Where the table has no estimate (near the Sun, beyond the files), the estimates
    // of `terugval`, a sampler on closer nodes of the same entry, rather than the
    // library's values.
    void ZetTerugval(Bemonsteraar* terugval) noexcept { terugval_ = terugval; }

    // A bound on the point's motion, in degrees a day, over the period of the node table
    // (filled); none without a table, for a midpoint (whose shorter arc may flip) or a
    // point whose body has no nodes.
    struct Beweging {
        double Snelheid; // degrees a day
        double Fout;     // the bound of the point's estimates
    };
    std::optional<Beweging> GrootsteSnelheid(AstroPoint punt);

    // The body numbers behind points: their own, their bases', their components'.
    static std::vector<int> Lichamen(std::span<const AstroPoint> punten);

    // The node table of a search that follows `punten` from `van` to `naar` (in either
    // order), filled on up to `werkers` search workers; null when `aan` is false or
    // there is no point to follow.
    static std::unique_ptr<Steunpunten> ZoekTabel(bool aan, std::span<const AstroPoint> punten, int vlaggen,
                                                  int siderischeModus, double zodiacOffset, const DateTimeOffset& van,
                                                  const DateTimeOffset& naar, Steunpunten::Dichtheid dichtheid,
                                                  EphemerisSessionPool& pool, std::size_t werkers, std::stop_token ct);

    int Vlaggen() const noexcept { return vlaggen_; }
    std::int64_t Evaluaties() const noexcept { return evaluaties_; }

private:
    struct Onthouden {
        AstroPoint Punt = AstroPoint::Zon;
        std::int64_t Ticks = 0;
        double Lengte = 0.0;
        double Snelheid = 0.0;
        bool Geldig = false;
    };
    // How a point is estimated: from a body, opposite a base, or between two components.
    struct Recept {
        AstroPoint Punt;
        int Lichaam = -1;
        AstroPoint A = AstroPoint::Zon;
        AstroPoint B = AstroPoint::Zon;
        enum class Aard { Geen, Lichaam, Tegenpunt, Middelpunt };
        Aard Soort = Aard::Geen;
    };

    const Onthouden& Bereken(AstroPoint punt, std::int64_t utcTicks);
    Monster GeschatteLengte(AstroPoint punt, std::int64_t utcTicks, double jd);
    bool Schat(AstroPoint punt, double jd, Steunpunten::Schatting& uit, int diepte = 0, bool ruw = false);
    const Recept& ReceptVan(AstroPoint punt);

    EphemerisSessionPool::Entry& entry_;
    int vlaggen_;
    double zodiacOffset_;
    ISternwaldLogger& logger_;
    Steunpunten* steunpunten_;
    bool opVerzoek_;
    Bemonsteraar* terugval_ = nullptr;
    std::int64_t evaluaties_ = 0;
    std::array<Onthouden, 32> geheugen_{};
    std::size_t volgende_ = 0;
    // Per trace of a moment (Spoor) the valid entries of geheugen_ at moments with that
    // trace: where there are none, the moment is not kept and the list is not searched.
    std::array<std::uint8_t, 64> inGeheugen_{};
    static std::size_t Spoor(std::int64_t utcTicks) noexcept
    {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(utcTicks) * 0x9e3779b97f4a7c15ULL) >> 58);
    }
    std::vector<Recept> recepten_;
    // The last intervals used, per body: most samples fall into the one before.
    struct LaatsteInterval {
        int Lichaam = -1;
        Steunpunten::Interval Interval;
    };
    std::array<LaatsteInterval, 2> intervallen_{};
    std::size_t volgendInterval_ = 0;
    // The last known error of an interval's estimates: at `Jd` the estimate minus the
    // library's value was `Correctie`.
    struct Anker {
        int Lichaam = -1;
        std::uint64_t Stuk = 0;
        double Jd = 0.0;
        double Correctie = 0.0;
    };
    std::array<Anker, 2> ankers_{};
    std::size_t volgendAnker_ = 0;
    void Veranker(AstroPoint punt, double jd, double lengte);
    // The estimate of `lichaam` at `jd` in interval `stuk` corrected by the body's anchor
    // there, where that bounds it closer (`vloer` and `snelheidFout` of the interval).
    void Corrigeer(int lichaam, double jd, double vloer, double snelheidFout, double& lengte, double& fout,
                   std::uint64_t& stuk) const noexcept
    {
        for (const Anker& a : ankers_) {
            if ((a.Lichaam != lichaam) | (a.Stuk != stuk)) continue;
            const double grens = vloer + snelheidFout * std::fabs(jd - a.Jd);
            if (!(grens < fout)) break;
            double l = lengte - a.Correctie;
            if (l < 0.0) l += 360.0;
            if (l >= 360.0) l -= 360.0;
            lengte = l;
            fout = grens;
            // A corrected estimate's error is another than an uncorrected one's: only
            // estimates corrected at the same moment share an interval for comparison.
            stuk = MengStuk(stuk, a.Jd);
            break;
        }
    }
    // The interval id of estimates corrected by the library's value at `jd`. Uncorrected
    // ids keep the top bit clear (the series number in the top byte is small), these set
    // it, so the two never meet; two different corrections share one only by a 64-bit
    // hash collision.
    static std::uint64_t MengStuk(std::uint64_t stuk, double jd) noexcept
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &jd, sizeof bits);
        std::uint64_t h = stuk * 0x9e3779b97f4a7c15ULL ^ bits;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return h | (std::uint64_t{1} << 63);
    }
    // The interval and point of the last estimate of a body's own point (see
    // GeschatteLengte); the slot may since hold another body's.
    const LaatsteInterval* snel_ = nullptr;
    AstroPoint snelPunt_ = AstroPoint::Zon;
    int snelLichaam_ = -1;
};

} // namespace vdv
