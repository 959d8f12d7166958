/*
 * Gives the longitude and speed of a point at a moment, either as the library's own value or as an
 * interpolated estimate with a bound on its error. Library values go through Bereken, which tries
 * the kept moments and then the table's nodes before it calls the ephemeris service. Estimates go
 * through Schat, which reduces a point to its bodies by the recipe of ReceptVan and reads the
 * table's intervals. The two meet in Veranker: a longitude from the library shows how far the
 * estimate is off there, and Corrigeer uses that for later estimates in the same interval.
 */
#include "services/ephemeris/zoeken/Bemonsteraar.h"

#include "core/calculation/PointCatalog.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisService.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <swephexp.h>

namespace vdv {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

Bemonsteraar::~Bemonsteraar()
{
    ZoekPrimitieven::TelEvaluaties(evaluaties_);
}

// The result lives in a ring of 32 places and is overwritten as newer moments come in, so callers
// take the values out at once and do not hold the reference.
const Bemonsteraar::Onthouden& Bemonsteraar::Bereken(AstroPoint punt, std::int64_t utcTicks)
{
    // A count of 0 proves the moment is not kept; a higher count may come from another moment with
    // the same trace, so the entries are still compared in full.
    const std::size_t spoor = Spoor(utcTicks);
    if (inGeheugen_[spoor] != 0)
        for (const Onthouden& o : geheugen_)
            if (o.Ticks == utcTicks && o.Punt == punt && o.Geldig) return o; // the moment first: it rarely matches
    const double jd = HoekWiskunde::NaarJulianDagUitUtcTicks(utcTicks);
    Onthouden& o = geheugen_[volgende_];
    volgende_ = (volgende_ + 1) % geheugen_.size();
    if (o.Geldig) --inGeheugen_[Spoor(o.Ticks)];
    ++inGeheugen_[spoor];
    // A node of the body at this very moment is the library's answer already, with the
    // same flags and sidereal mode; the offset is added as the service adds it.
    double lengte = 0.0;
    double snelheid = 0.0;
    if (steunpunten_ != nullptr) {
        const Recept& r = ReceptVan(punt);
        if (r.Soort == Recept::Aard::Lichaam && steunpunten_->Knoop(r.Lichaam, jd, lengte, snelheid)) {
            if ((vlaggen_ & SEFLG_SIDEREAL) != 0) lengte = HoekWiskunde::Normaliseer360(lengte + zodiacOffset_);
            o = Onthouden{punt, utcTicks, lengte, snelheid, true};
            Veranker(punt, jd, lengte);
            return o;
        }
    }
    // Kept moments and nodes have returned by now, so only calls to the service are counted.
    ++evaluaties_;
    const EphemerisService::LongitudeEnSnelheid r = EphemerisService::BerekenLongitudeEnSnelheidMetFlagsIntern(
        entry_, punt, DateTimeOffset(DateTime::FromTicks(utcTicks, DateTimeKind::Utc), TimeSpan::Zero()), vlaggen_,
        logger_, zodiacOffset_);
    // A failure is kept as NaN too, so the same failing moment is not computed again while it
    // stays in the ring. Longitude and speed can fail apart from each other.
    o = Onthouden{punt, utcTicks, r.LongitudeGelukt ? r.Longitude : NaN, r.SnelheidGelukt ? r.Snelheid : NaN, true};
    // Only a longitude that succeeded may become an anchor: a NaN correction would spoil later
    // estimates while their bound still looked small.
    if (steunpunten_ != nullptr && r.LongitudeGelukt) Veranker(punt, jd, r.Longitude);
    return o;
}

void Bemonsteraar::Veranker(AstroPoint punt, double jd, double lengte)
{
    // Of a body or of an opposite point (whose base's error is the same); a midpoint
    // mixes two intervals.
    Recept r = ReceptVan(punt);
    // The recipe is a copy, since looking up the base may grow the list; the limit of four steps
    // ends a chain of opposites that leads back to itself.
    for (int diepte = 0; r.Soort == Recept::Aard::Tegenpunt && diepte < 4; ++diepte) r = ReceptVan(r.A);
    if (r.Soort != Recept::Aard::Lichaam) return;
    Steunpunten::Schatting s;
    if (!Schat(punt, jd, s, 0, true)) return;
    // One anchor per body, the latest; a new body takes the oldest place.
    std::size_t plaats = volgendAnker_;
    const auto zelfde =
        std::find_if(ankers_.begin(), ankers_.end(), [&r](const Anker& a) { return a.Lichaam == r.Lichaam; });
    if (zelfde != ankers_.end())
        plaats = static_cast<std::size_t>(zelfde - ankers_.begin());
    else
        volgendAnker_ = (volgendAnker_ + 1) % ankers_.size();
    // Estimate minus library value, so Corrigeer subtracts it: an estimate of 10.003 against
    // 10.001 stores 0.002, and a later estimate of 10.050 in that interval becomes 10.048.
    ankers_[plaats] = Anker{r.Lichaam, s.Stuk, jd, ZoekPrimitieven::GetekendVerschil(s.Lengte - lengte)};
}

double Bemonsteraar::Longitude(AstroPoint punt, std::int64_t utcTicks)
{
    return Bereken(punt, utcTicks).Lengte;
}

double Bemonsteraar::Snelheid(AstroPoint punt, const DateTimeOffset& moment)
{
    return Bereken(punt, moment.UtcTicks()).Snelheid;
}

std::pair<double, double> Bemonsteraar::LongitudeEnSnelheid(AstroPoint punt, std::int64_t utcTicks)
{
    const Onthouden& o = Bereken(punt, utcTicks);
    return {o.Lengte, o.Snelheid};
}

std::vector<int> Bemonsteraar::Lichamen(std::span<const AstroPoint> punten)
{
    std::vector<int> uit;
    // The tests stand in the same order as in ReceptVan, so the table gets nodes for the bodies
    // that Schat later asks for. A body already listed is not added again, and a point without a
    // body number adds nothing.
    const auto voegToe = [&uit](const auto& zelf, AstroPoint p, int diepte) -> void {
        if (diepte > 4) return;
        if (const auto basis = EphemerisService::TegenpuntBasis(p)) return zelf(zelf, *basis, diepte + 1);
        if (const PointCatalog::PointDefinition* d = PointCatalog::Zoek(p); d != nullptr && d->MidpointDef) {
            zelf(zelf, d->MidpointDef->PuntA, diepte + 1);
            zelf(zelf, d->MidpointDef->PuntB, diepte + 1);
            return;
        }
        if (const auto l = PointCatalog::SwissEphNummers(p); l && std::find(uit.begin(), uit.end(), *l) == uit.end())
            uit.push_back(*l);
    };
    for (AstroPoint p : punten) voegToe(voegToe, p, 0);
    return uit;
}

std::unique_ptr<Steunpunten> Bemonsteraar::ZoekTabel(bool aan, std::span<const AstroPoint> punten, int vlaggen,
                                                     int siderischeModus, double zodiacOffset,
                                                     const DateTimeOffset& van, const DateTimeOffset& naar,
                                                     Steunpunten::Dichtheid dichtheid, EphemerisSessionPool& pool,
                                                     std::size_t werkers, std::stop_token ct)
{
    if (!aan || punten.empty()) return nullptr;
    auto tabel = std::make_unique<Steunpunten>(Lichamen(punten), vlaggen, siderischeModus, zodiacOffset,
                                               HoekWiskunde::NaarJulianDag(van),
                                               HoekWiskunde::NaarJulianDag(std::max(van, naar)), dichtheid);
    tabel->Vul(pool, werkers, std::move(ct));
    return tabel;
}

// Points that fit no kind are kept as Geen, so they too are looked up once. The reference is good
// only until a new point is added to the list; callers that go on to another point copy the
// recipe.
const Bemonsteraar::Recept& Bemonsteraar::ReceptVan(AstroPoint punt)
{
    for (const Recept& r : recepten_)
        if (r.Punt == punt) return r;
    Recept r{punt};
    if (const auto basis = EphemerisService::TegenpuntBasis(punt)) {
        r.Soort = Recept::Aard::Tegenpunt;
        r.A = *basis;
    } else if (const PointCatalog::PointDefinition* d = PointCatalog::Zoek(punt); d != nullptr && d->MidpointDef) {
        r.Soort = Recept::Aard::Middelpunt;
        r.A = d->MidpointDef->PuntA;
        r.B = d->MidpointDef->PuntB;
    } else if (const auto lichaam = PointCatalog::SwissEphNummers(punt)) {
        r.Soort = Recept::Aard::Lichaam;
        r.Lichaam = *lichaam;
    }
    recepten_.push_back(r);
    return recepten_.back();
}

bool Bemonsteraar::Schat(AstroPoint punt, double jd, Steunpunten::Schatting& uit, int diepte, bool ruw)
{
    if (diepte > 4) return false;
    const Recept recept = ReceptVan(punt); // a copy: the list may grow below
    switch (recept.Soort) {
    case Recept::Aard::Lichaam: {
        const LaatsteInterval* vak = nullptr;
        for (const LaatsteInterval& l : intervallen_)
            if (l.Lichaam == recept.Lichaam && l.Interval.Bevat(jd)) vak = &l;
        if (vak == nullptr) {
            LaatsteInterval& l = intervallen_[volgendInterval_];
            const bool gevonden = opVerzoek_
                                      ? steunpunten_->ZoekIntervalOpVerzoek(recept.Lichaam, jd, entry_, l.Interval)
                                      : steunpunten_->ZoekInterval(recept.Lichaam, jd, l.Interval);
            if (!gevonden) return false;
            l.Lichaam = recept.Lichaam;
            // With two places that take turns, a midpoint of two bodies can keep both its
            // intervals from one sample to the next.
            volgendInterval_ = (volgendInterval_ + 1) % intervallen_.size();
            vak = &l;
        }
        if (!vak->Interval.Schat(jd, uit)) return false;
        // Only a body asked for directly feeds the shortcut in the header: that path returns the
        // body's own longitude and knows nothing of the half turn or the mean that a derived point
        // still needs.
        if (diepte == 0) {
            snel_ = vak;
            snelPunt_ = punt;
            snelLichaam_ = recept.Lichaam;
        }
        // For a body's own point Veranker needs the full error under the interval's own id. After
        // Corrigeer only the remaining error would be left, under a mixed id that no uncorrected
        // estimate matches.
        if (ruw) return true;
        Corrigeer(recept.Lichaam, jd, uit.Vloer, uit.SnelheidFout, uit.Lengte, uit.LengteFout, uit.Stuk);
        return true;
    }
    case Recept::Aard::Tegenpunt:
        if (!Schat(recept.A, jd, uit, diepte + 1)) return false;
        // 190 degrees becomes 370 and wraps to 10. A constant shift changes neither the error nor
        // the speed, so bounds and interval id stay those of the base.
        uit.Lengte = std::fmod(uit.Lengte + 180.0, 360.0);
        return true;
    // With components at 10 and 189.9995 degrees and bounds of 0.0005 each, the arc is 0.0005
    // short of opposition, within the summed bound of 0.001, so there is no estimate. The test is
    // a negated comparison, so a NaN is refused as well.
    case Recept::Aard::Middelpunt: {
        Steunpunten::Schatting a;
        Steunpunten::Schatting b;
        if (!Schat(recept.A, jd, a, diepte + 1) || !Schat(recept.B, jd, b, diepte + 1)) return false;
        // Near opposition the midpoint jumps to the other side with the shorter arc.
        if (!(std::fabs(ZoekPrimitieven::BoogAfstand(a.Lengte, b.Lengte) - 180.0) > a.LengteFout + b.LengteFout))
            return false;
        uit.Lengte = HoekWiskunde::Middelpunt(a.Lengte, b.Lengte);
        uit.Snelheid = (a.Snelheid + b.Snelheid) * 0.5;
        // The error of a mean is at most the mean of the errors: bounds of 0.001 and 0.003 give
        // 0.002.
        uit.LengteFout = (a.LengteFout + b.LengteFout) * 0.5;
        uit.SnelheidFout = (a.SnelheidFout + b.SnelheidFout) * 0.5;
        uit.Stuk = 0; // two intervals: no smooth difference of errors to lean on
        return true;
    }
    case Recept::Aard::Geen:
        return false;
    }
    return false;
}

std::optional<Bemonsteraar::Beweging> Bemonsteraar::GrootsteSnelheid(AstroPoint punt)
{
    // A table filled on request holds just the nodes asked for so far, so their largest speed
    // would not bound the whole period.
    if (steunpunten_ == nullptr || opVerzoek_) return std::nullopt;
    Recept r = ReceptVan(punt);
    for (int diepte = 0; r.Soort == Recept::Aard::Tegenpunt && diepte < 4; ++diepte) r = ReceptVan(r.A);
    if (r.Soort != Recept::Aard::Lichaam) return std::nullopt;
    const std::optional<double> knopen = steunpunten_->GrootsteSnelheid(r.Lichaam);
    // Between nodes the speed may run past the nodes' largest by what it changes over
    // half a spacing (at most 0.3 of a degree a day for the Moon with nodes 12 hours
    // apart); the apparent shift by the Sun's light bending is a hundredth of that.
    const auto gegevens = Steunpunten::Gegevens(r.Lichaam, steunpunten_->Soort());
    // A largest node speed of 13 degrees a day gives a bound of 13 * 1.1 + 0.05 = 14.35. The fixed
    // part keeps the bound above zero for a body that hardly moves.
    if (knopen && gegevens) return Beweging{*knopen * 1.1 + 0.05, gegevens->LengteFout};
    return std::nullopt;
}

Monster Bemonsteraar::GeschatteLengte(AstroPoint punt, std::int64_t utcTicks, double jd)
{
    Steunpunten::Schatting s;
    if (steunpunten_ != nullptr && Schat(punt, jd, s))
        return Monster{s.Lengte, s.LengteFout, s.Stuk, s.Stuk != 0 ? 1 : 0, jd, s.SnelheidFout, s.Vloer};
    if (terugval_ != nullptr) {
        // Of another table: not to be compared with this one's on their errors' difference.
        const Monster m = terugval_->GeschatteLengte(punt, utcTicks);
        return Monster{m.Waarde, m.Fout};
    }
    // The bound is 0 even when the evaluation failed, so a caller has to test the value for NaN
    // and cannot rely on the bound.
    return {Longitude(punt, utcTicks), 0.0};
}

// Anchors correct longitudes only: a speed keeps the bound of its interval, even close to a moment
// where the library's value is known.
Monster Bemonsteraar::GeschatteSnelheid(AstroPoint punt, const DateTimeOffset& moment)
{
    Steunpunten::Schatting s;
    if (steunpunten_ != nullptr && Schat(punt, HoekWiskunde::NaarJulianDag(moment), s))
        return {s.Snelheid, s.SnelheidFout};
    if (terugval_ != nullptr) return terugval_->GeschatteSnelheid(punt, moment);
    return {Snelheid(punt, moment), 0.0};
}

} // namespace vdv
