#pragma once

// Exact library positions of bodies at evenly spaced moments (the nodes), and the
// interpolation between them on which the period searches sample their fine grids.
//
// Between two nodes a body's longitude and speed come from the cubic through both nodes'
// longitudes and speeds (the library returns the speed with each position). Every
// estimate carries a bound on its distance from what the library itself returns at that
// moment: per body the largest distance measured against direct calls over the years
// 0 to 3000 taken about ten times larger (the tests check the bound over decades). A
// search decides on an estimate only where the bound cannot change the decision and asks
// the library otherwise (Bemonsteraar), so it finds the events and moments it would find
// with a library call for every sample.
//
// No estimate is given for a body without an entry in the table below (the true node and
// the osculating apogee wobble within hours; asteroids by number are not measured), nor
// for a node the library could not give from its files (a failure, or the analytic
// theory): the caller asks the library. Where a planet stands within 3° of the Sun in
// longitude the bending of its light by the Sun changes within hours: a Fijn table (filled
// or filled as it goes) puts nodes every 6 hours into such an interval (where the
// distances from direct calls were below a tenth of the body's bounds down to 0.5° from
// the Sun), a Grof one gives no estimate there, and neither does any table within 0.5° of
// the Sun.
//
// The node moments are whole multiples of the spacing from J2000, the same for every
// search, so an estimate does not depend on the period searched.
//
// Two densities: Fijn for searches that compare samples of two moving bodies (mundane
// aspects), for the transits (which sample only near the aspects, and so mostly in
// the minimiser), and for bisections and minimisers; Grof (nodes 4 to 32 days apart) for
// the grids that test samples against fixed values (stations, sign and house ingresses,
// moon phases, the return scan): where
// Grof's wider bounds leave such a test open, the search asks close nodes next
// (Bemonsteraar::ZetTerugval, and a Fijn table filled as it goes), then the library.
//
// A table filled with Vul is only read afterwards: any number of threads may estimate at
// once. A table filled as it goes (SchatOpVerzoek) belongs to one thread.

#include "services/ephemeris/EphemerisSessionPool.h"

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

namespace vdv {

class Steunpunten {
public:
    enum class Dichtheid { Fijn, Grof };

    // The interpolation of one body: node spacing and the bounds of the estimates.
    struct Reeksgegevens {
        double StapDagen;
        double LengteFout;   // degrees
        double SnelheidFout; // degrees a day
        // Two estimates from one interval have errors that differ by at most Vloer plus
        // SnelheidFout times the days between them: the error is smooth within the
        // interval, apart from the library's own noise of about a tenth of Vloer.
        double Vloer;   // degrees
        bool Afbuiging; // a body whose light the Sun bends (every planet but the Sun and Moon)
    };

    struct Schatting {
        double Lengte;   // degrees, [0, 360), with the search's flags and zodiacOffset
        double Snelheid; // degrees a day
        double LengteFout;
        double SnelheidFout;
        double Vloer;
        std::uint64_t Stuk; // the interval the estimate came from, never 0
    };

    // One interval between two nodes, with what its estimates need: a sampler that asks
    // one body at moments close together keeps it and estimates without a table lookup.
    struct Interval {
        double Begin = 0.0; // Julian days
        double Eind = 0.0;
        double Stap = 0.0;    // days
        double PerStap = 0.0; // 1 / Stap, exact: every spacing is a power of two
        double Lengte0 = 0.0;
        double Verschil = 0.0; // the second node's longitude minus the first's, (-180, 180]
        double Snelheid0 = 0.0;
        double Snelheid1 = 0.0;
        double Offset = 0.0; // added to the longitude (the sidereal zodiacOffset)
        double LengteFout = 0.0;
        double SnelheidFout = 0.0;
        double Vloer = 0.0;
        std::uint64_t Stuk = 0;

        bool Bevat(double jd) const noexcept { return (jd >= Begin) & (jd < Eind); }
        // The estimate at `jd` within the interval; false in the rare case the offset
        // takes it more than a turn away.
        bool Schat(double jd, Schatting& uit) const noexcept;
        // Its longitude alone (the same bits), for the samplers' inner loops.
        bool SchatLengte(double jd, double& lengte) const noexcept
        {
            // The cubic through both nodes with their speeds (Hermite), in the fraction u of
            // the interval, relative to the first node's longitude. Multiplying by PerStap is
            // dividing by the spacing, bit for bit (a power of two).
            const double h = Stap;
            const double u = (jd - Begin) * PerStap;
            const double u2 = u * u;
            const double u3 = u2 * u;
            const double p =
                (u3 - 2.0 * u2 + u) * h * Snelheid0 + (3.0 * u2 - 2.0 * u3) * Verschil + (u3 - u2) * h * Snelheid1;
            // Within half a circle of a longitude of [0, 360): one turn at most brings it back.
            double l = Lengte0 + p + Offset;
            if (!(std::fabs(l - 180.0) < 540.0)) return false;
            if (l < 0.0) l += 360.0;
            if (l >= 360.0) l -= 360.0;
            if (l >= 360.0) l -= 360.0;
            lengte = l;
            return true;
        }
    };

    // None for a body that is not interpolated.
    static std::optional<Reeksgegevens> Gegevens(int lichaam, Dichtheid dichtheid) noexcept;

    // Nodes for `lichamen` (body numbers; those without an entry are left out) covering
    // [jdVan, jdTot], with the library flags of the search; with SEFLG_SIDEREAL in them
    // the estimates get `zodiacOffset`, and the nodes are computed in `siderischeModus`.
    Steunpunten(std::span<const int> lichamen, int vlaggen, int siderischeModus, double zodiacOffset, double jdVan,
                double jdTot, Dichtheid dichtheid);

    // Computes every node, all bodies of one moment after each other (the library then
    // reuses the Earth's position), in time order, the period split over at most
    // `maxWerkers` search workers of the pool; in a Fijn table the 6-hourly nodes near the
    // Sun too, with those of their moments where the interval's first node foretells them.
    // A set token stops early; the nodes not computed give no estimates.
    void Vul(EphemerisSessionPool& pool, std::size_t maxWerkers, std::stop_token ct = {});

    // The estimate of `lichaam` at `jd` from a filled table; false when there is none.
    bool Schat(int lichaam, double jd, Schatting& uit) const;
    // The interval that gives it.
    bool ZoekInterval(int lichaam, double jd, Interval& uit) const;

    // The same for a table filled as it goes: the nodes it needs are computed on `entry`
    // (active on this thread, sidereal mode set) when first asked for.
    bool SchatOpVerzoek(int lichaam, double jd, EphemerisSessionPool::Entry& entry, Schatting& uit);
    bool ZoekIntervalOpVerzoek(int lichaam, double jd, EphemerisSessionPool::Entry& entry, Interval& uit);

    // The library's own longitude and speed of `lichaam` where `jd` is exactly one of its
    // computed nodes (the same call a sampler would make there); false elsewhere.
    bool Knoop(int lichaam, double jd, double& lengte, double& snelheid) const noexcept;

    // Of a filled table: the stretches [begin, end] (Julian days, in order, apart) in
    // which `lichaam` may stand still in longitude: where its speed may come within
    // `marge` degrees a day of 0 by its estimates' bounds (near the Sun, where the nodes
    // give no estimate, by a wider bound on their cubic), or a node is missing. Outside
    // them the body keeps moving one way. The whole period when it has no series.
    std::vector<std::pair<double, double>> MogelijkeKeerpunten(int lichaam, double marge) const;

    bool Bevat(int lichaam) const noexcept { return Index(lichaam) >= 0; }
    Dichtheid Soort() const noexcept { return dichtheid_; }

    // The largest speed (degrees a day, absolute) of `lichaam` at any of its computed
    // nodes; none when it has none. Between nodes the speed can exceed it only by what
    // it changes over half a spacing.
    std::optional<double> GrootsteSnelheid(int lichaam) const;

    // An empty Fijn table of `lichamen` over the period of `zoals`, with its flags, to be
    // filled as it goes (for a bisection on one thread). The distance from the Sun comes
    // from the Sun of `zoals` where that has one (filled, or filled as it goes on the same
    // thread), so the Sun's nodes are not computed twice; `zoals` must outlive it. Within
    // 3° of the Sun it gives nothing (a bisection asks the library a few times there),
    // or, `dichtBijZon`, computes the interval's nodes 6 hours apart (for a search that
    // samples there every hour).
    Steunpunten(Steunpunten& zoals, std::span<const int> lichamen, bool dichtBijZon = false);

    // The library calls made for nodes.
    std::int64_t Aanroepen() const noexcept;

    // The Sun's tropical longitude (degrees) at `jd` (universal time) from a short series,
    // for the distance from the Sun of a table that does not follow the Sun; and a bound
    // on its distance from the library's value.
    static double ZonBenaderd(double jd) noexcept;
    static double ZonBenaderdFout(double jd) noexcept;

private:
    enum : std::uint8_t { Onbekend = 0, Goed = 1, Ongeschikt = 2, Verfijnd = 3 };

    // Nodes at a fixed spacing: the main nodes of a body, or those within one of its
    // intervals near the Sun.
    struct Knopen {
        double StapDagen = 0.0;
        double Begin = 0.0; // the first node's Julian day
        std::vector<double> Lengte;
        std::vector<double> Snelheid;
        std::vector<std::uint8_t> Knoop;    // per node: Onbekend, Goed or Ongeschikt
        std::vector<std::uint8_t> Interval; // per interval after node k: Onbekend, Goed, Ongeschikt, Verfijnd
    };

    struct Reeks {
        int Lichaam;
        Reeksgegevens Gegevens;
        std::int64_t Eerste; // the first node's multiple of the spacing from J2000
        Knopen Hoofd;
        std::vector<std::int32_t> Verfijning; // per interval: index in Fijner, or -1
        std::vector<Knopen> Fijner;
    };

    int Index(int lichaam) const noexcept;
    void BerekenKnoop(const Reeks& r, Knopen& knopen, std::size_t k, EphemerisSessionPool::Entry& entry);
    void BeoordeelInterval(Reeks& r, std::size_t k, EphemerisSessionPool::Entry* entry);
    // Whether both ends of an interval lie on one side of the Sun, at least `afstand`
    // from it; false when the Sun is not known there.
    bool VerVanZon(const Knopen& k, std::size_t i, double afstand, EphemerisSessionPool::Entry* entry);
    // The 6-hourly nodes of interval k: sized, none computed; then placed, the ones not
    // computed yet computed on `entry` (when given) and the intervals between judged.
    Knopen NieuweVerfijning(const Reeks& r, std::size_t k) const;
    void Verfijn(Reeks& r, std::size_t k, Knopen f, EphemerisSessionPool::Entry* entry);
    bool IntervalVan(const Reeks& r, double jd, Interval& uit) const;
    bool IntervalIn(const Knopen& k, const Reeksgegevens& g, double jd, std::uint64_t stuk, Interval& uit) const;
    // The Sun's longitude at a node moment, from its own nodes; false when unknown.
    bool ZonOp(double jd, EphemerisSessionPool::Entry* entry, double& lengte);

    // While Vul judges the intervals on its own thread: the Sun's longitude at the moments
    // of a fixed spacing (those of the nodes), each asked once for all the series that
    // have a node there.
    struct ZonRaster {
        double Begin = 0.0; // the Julian day of the first moment
        double Stap = 0.0;  // days
        std::vector<double> Lengte;
        std::vector<std::uint8_t> Staat; // per moment: not asked, known, none
    };
    ZonRaster* zonRaster_ = nullptr;

    double jdVan_;
    double jdTot_;
    int vlaggen_;
    int siderischeModus_;
    double zodiacOffset_;
    bool siderisch_;
    Dichtheid dichtheid_;
    double basisStap_ = 0.0;         // the smallest spacing; every spacing is a whole multiple of it
    int zon_ = -1;                   // index of the Sun's series, for the distance from the Sun
    bool zonAlsHulp_ = false;        // the Sun is there only for that distance
    bool zonBenaderd_ = false;       // and comes from ZonBenaderd
    Steunpunten* zonBron_ = nullptr; // the table whose Sun gives that distance instead
    bool gevuld_ = false;            // filled with Vul: read only from then on
    bool dichtBijZon_ = false;       // filled as it goes: close nodes near the Sun too
    std::vector<Reeks> reeksen_;
    std::atomic<std::int64_t> aanroepen_{0};
};

} // namespace vdv
