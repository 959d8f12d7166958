/*
 * Turns two stored charts into one composite or Davison result. Both paths copy the zodiac
 * settings, get the two source charts from Bronnen, which reuses kept ones or computes them in
 * parallel, and build new positions and houses. They then pass through CorrigeerHoekpuntenEnPars,
 * which puts the new chart's own angles in the list, and that corrected list goes to
 * BerekenAlleAspecten. So the order is fixed: houses before angles, angles before aspects, and the
 * move into the result last. The calculator's members are set in the constructor, and what is
 * carried from one calculation to the next lives in the caller's ComposietBronnen.
 */
#include "services/composiet/ComposietCalculator.h"

#include "core/base/Fouten.h"
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/calculation/ComposietWiskunde.h"
#include "core/calculation/PointCatalog.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/klassiek/DagNachtBepaling.h"
#include "services/klassiek/LotFormules.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <optional>

namespace vdv {

namespace {

// Gives the first match or null. The pointer refers to the caller's storage, so it dangles once a
// vector behind the span grows.
const PuntPositie* Zoek(std::span<const PuntPositie> posities, AstroPoint punt)
{
    for (const PuntPositie& p : posities)
        if (p.Punt == punt) return &p;
    return nullptr;
}

// Looks a cusp up by its house number and not by its index, so the lists may be in any order or
// have gaps; a missing house gives null.
const HuisCusp* ZoekHuis(std::span<const HuisCusp> huizen, int huis)
{
    for (const HuisCusp& c : huizen)
        if (c.Huis == huis) return &c;
    return nullptr;
}

double Norm(double x)
{
    return HoekWiskunde::Normaliseer360(x);
}

bool IsMajeur(AspectType t)
{
    return t == AspectType::Conjunctie || t == AspectType::Sextiel || t == AspectType::Kwadrant ||
           t == AspectType::Trigon || t == AspectType::Oppositie;
}

std::vector<Aspect> AlleenMajeur(std::vector<Aspect> aspecten)
{
    std::erase_if(aspecten, [](const Aspect& a) { return !IsMajeur(a.Type); });
    return aspecten;
}

// Takes a double because the Davison moment is a weighted mean. Between 2^59 and 2^60 ticks
// neighbouring doubles lie 128 ticks apart, so the moment is rounded to that grid.
DateTimeOffset UitUtcTicks(double ticks)
{
    // The finite test has to stay beside the range tests: NaN compares false with both bounds and
    // would reach the cast to an integer, which is undefined for it. A weight outside 0 to 1 can
    // also push the moment out of range and end here.
    if (!std::isfinite(ticks) || ticks < 0.0 || ticks > static_cast<double>(DateTime::MaxTicks))
        throw ArgumentBuitenBereikFout("Het berekende moment valt buiten het bereik van een datum.", "ticks");
    return DateTimeOffset(DateTime::FromTicks(static_cast<std::int64_t>(ticks), DateTimeKind::Utc), TimeSpan::Zero());
}

} // namespace

ComposietCalculator::ComposietCalculator(std::shared_ptr<IEphemerisService> ephemeris,
                                         std::shared_ptr<IAspectEngine> aspecten,
                                         std::shared_ptr<AppSettingsService> instellingen)
    : ephemeris_(std::move(ephemeris)), aspecten_(std::move(aspecten)), instellingen_(std::move(instellingen))
{
    // The members are tested and not the parameters, which are already empty after the moves in
    // the initializer list.
    if (!ephemeris_) throw ArgumentNullFout("ephemeris");
    if (!aspecten_) throw ArgumentNullFout("aspecten");
    if (!instellingen_) throw ArgumentNullFout("instellingen");
}

// Copies the three settings into one value that is handed down through the whole calculation, so
// the source charts and the new chart share one zodiac even when the settings change meanwhile.
ComposietCalculator::Zodiak ComposietCalculator::HuidigeZodiak() const
{
    const auto s = instellingen_->Huidig();
    return {s->ZodiacSysteem, s->Ayanamsa, s->ZodiacOffset};
}

std::vector<PuntPositie> ComposietCalculator::PositiesOp(const DateTimeOffset& moment, const Zodiak& z,
                                                         std::stop_token ct) const
{
    return ephemeris_->CalculatePositions(moment, PointCatalog::StandaardPunten(), z.Systeem, z.Ayanamsa, z.Offset, ct);
}

HuizenResultaat ComposietCalculator::HuizenOp(const DateTimeOffset& moment, const GeoLocation& plaats, HouseSystem hs,
                                              const Zodiak& z, std::stop_token ct) const
{
    return ephemeris_->CalculateHouses(moment, plaats, hs, z.Systeem, z.Ayanamsa, z.Offset, ct);
}

namespace {

GeoLocation PlaatsVan(const Radix& r)
{
    return GeoLocation{r.Latitude, r.Longitude, r.Hoogte, r.Plaatsnaam};
}

} // namespace

// The angles, the Vertex pair and the lots of one chart belong to its forty points; the
// ephemeris derives them from the houses, at the place's latitude.
static std::vector<PuntPositie> MetHoekpunten(IEphemerisService& ephemeris, std::vector<PuntPositie> posities,
                                              const HuizenResultaat& h, double breedtegraad)
{
    // A derived point is added only when the list lacks it, so a position the ephemeris already
    // gave wins. The range of the loop is evaluated once, before the first push_back, so the
    // derivation starts from the list as it came in.
    const KaartHorizon horizon{breedtegraad, h.Armc};
    for (PuntPositie& p :
         ephemeris.BerekenHoekpuntenEnArabischeDelen(h.Asc, h.Mc, h.Vertex, h.EastPoint, posities, horizon))
        if (Zoek(posities, p.Punt) == nullptr) posities.push_back(p);
    return posities;
}

// Passes no store, so both source charts are computed anew on each call.
ComposietResultaat ComposietCalculator::Bereken(const Radix& kaart1, const Radix& kaart2,
                                                const ComposietBerekenOpties& opties, std::stop_token ct)
{
    return opties.IsDavison ? BerekenDavison(kaart1, kaart2, opties, nullptr, ct)
                            : BerekenComposiet(kaart1, kaart2, opties, nullptr, ct);
}

// The store has one slot per position, 0 for kaart1 and 1 for kaart2. The same pair in swapped
// order therefore does not match its slots and is computed again.
ComposietResultaat ComposietCalculator::BerekenMetBronnen(const Radix& kaart1, const Radix& kaart2,
                                                          const ComposietBerekenOpties& opties,
                                                          ComposietBronnen& bronnen, std::stop_token ct)
{
    return opties.IsDavison ? BerekenDavison(kaart1, kaart2, opties, &bronnen, ct)
                            : BerekenComposiet(kaart1, kaart2, opties, &bronnen, ct);
}

namespace {

// Decides whether a kept source chart may stand in for a new computation. The doubles are compared
// exactly on purpose: the smallest change of place, height or offset must lead to a new
// computation. Options such as orbs, weight or harmonic are absent because they do not touch a
// source chart. Whatever else starts to influence one must be added here and where Bronnen fills
// the record.
bool Past(const ComposietBronnen::Bron& b, const Radix& k, HouseSystem hs, ZodiacSystem z, Ayanamsa a, double offset)
{
    return b.UtcTicks == k.GeboorteTijdUtc.UtcTicks() && b.Latitude == k.Latitude && b.Longitude == k.Longitude &&
           b.Hoogte == k.Hoogte && b.HuisSysteem == hs && b.Zodiac == z && b.Ayanamsa == a && b.ZodiacOffset == offset;
}

} // namespace

std::array<ComposietCalculator::Bron, 2> ComposietCalculator::Bronnen(const Radix& k1, const Radix& k2, HouseSystem hs,
                                                                      const Zodiak& z, ComposietBronnen* bewaard,
                                                                      std::stop_token ct) const
{
    const std::array<const Radix*, 2> kaarten{&k1, &k2};
    // An entry that is still null after the first loop marks a chart that has to be computed.
    std::array<Bron, 2> uit;
    std::array<std::future<std::vector<PuntPositie>>, 2> posities;
    std::array<std::future<HuizenResultaat>, 2> huizen;
    for (std::size_t i = 0; i < 2; ++i) {
        const Radix& k = *kaarten[i];
        if (bewaard != nullptr) {
            auto b = bewaard->Geef(static_cast<int>(i));
            // A hit leaves both futures of this slot without a task, which the later valid() test
            // relies on.
            if (b && Past(*b, k, hs, z.Systeem, z.Ayanamsa, z.Offset)) {
                uit[i] = std::move(b);
                continue;
            }
        }
        // The index is captured by value because the loop changes it while the task runs; the rest
        // is captured by reference and outlives the tasks. launch::async forces a real start here,
        // where the default policy could put the work off until get().
        posities[i] = std::async(std::launch::async, [&, i] { return PositiesOp(kaarten[i]->GeboorteTijdUtc, z, ct); });
        huizen[i] = std::async(std::launch::async, [&, i] {
            return HuizenOp(kaarten[i]->GeboorteTijdUtc, PlaatsVan(*kaarten[i]), hs, z, ct);
        });
    }
    // Every request is waited for before any error is passed on.
    for (std::size_t i = 0; i < 2; ++i)
        if (posities[i].valid()) {
            // wait() does not throw, whereas get() rethrows the task's error. The houses future
            // needs no test of its own, since the two are always started together.
            posities[i].wait();
            huizen[i].wait();
        }
    for (std::size_t i = 0; i < 2; ++i) {
        if (uit[i]) continue;
        const Radix& k = *kaarten[i];
        auto b = std::make_shared<ComposietBronnen::Bron>();
        // These eight fields are the key that Past compares, and they must hold the values the
        // requests were made with.
        b->UtcTicks = k.GeboorteTijdUtc.UtcTicks();
        b->Latitude = k.Latitude;
        b->Longitude = k.Longitude;
        b->Hoogte = k.Hoogte;
        b->HuisSysteem = hs;
        b->Zodiac = z.Systeem;
        b->Ayanamsa = z.Ayanamsa;
        b->ZodiacOffset = z.Offset;
        // The houses come first, because MetHoekpunten derives the angles and lots from them.
        b->Huizen = huizen[i].get();
        b->Posities = MetHoekpunten(*ephemeris_, posities[i].get(), b->Huizen, k.Latitude);
        // The result takes its share before the store gets the pointer by move; the other way
        // round it would receive an empty one. Chart 1 is stored before the futures of chart 2 are
        // read, so when chart 2 fails the work on chart 1 is kept for the next call.
        uit[i] = b;
        if (bewaard != nullptr) bewaard->Zet(static_cast<int>(i), std::move(b));
    }
    return uit;
}

ComposietResultaat ComposietCalculator::BerekenComposiet(const Radix& k1, const Radix& k2,
                                                         const ComposietBerekenOpties& o, ComposietBronnen* bewaard,
                                                         std::stop_token ct)
{
    const Zodiak z = HuidigeZodiak();
    // The two shared pointers keep the source charts alive for the references below, even when the
    // store replaces its entries during the calculation.
    const auto [bron1, bron2] = Bronnen(k1, k2, o.HouseSystem, z, bewaard, ct);
    const HuizenResultaat& huizen1 = bron1->Huizen;
    const HuizenResultaat& huizen2 = bron2->Huizen;
    const std::vector<PuntPositie>& posities1 = bron1->Posities;
    const std::vector<PuntPositie>& posities2 = bron2->Posities;

    // The order matters: the planet-pair midpoints are taken from the unmultiplied longitudes, and
    // the harmonic then multiplies them along with the rest. The angles and cusps are not
    // multiplied, because they are set further down; recomputed lots do use the multiplied Sun and
    // Moon.
    std::vector<PuntPositie> posities = BerekenMiddelpuntPosities(posities1, posities2);
    if (o.ToonMidpoints) VoegMidpointsToe(posities);
    // Zero, one and negative factors all become 1, which is also what the result reports as used.
    const int factor = o.HarmonischeFactor >= 2 ? o.HarmonischeFactor : 1;
    if (factor >= 2) ToepassenHarmonischeFactor(posities, factor);

    const std::int64_t t1 = k1.GeboorteTijdUtc.UtcTicks(), t2 = k2.GeboorteTijdUtc.UtcTicks();
    // Integer arithmetic keeps the moment exact to the tick. An odd difference rounds towards the
    // first chart: ticks 10 and 15 give 12, but 15 and 10 give 13, so swapping the charts can
    // shift the moment by one tick.
    const DateTimeOffset tijd(DateTime::FromTicks(t1 + (t2 - t1) / 2, DateTimeKind::Utc), TimeSpan::Zero());
    const double lat = (k1.Latitude + k2.Latitude) * 0.5;
    const double lon = HoekWiskunde::MiddelpuntLengtegraad(k1.Longitude, k2.Longitude);

    HuizenMetHoeken huizen;
    double vertex = 0.0;
    // The first branch works from the cusps and angles of both charts and needs no further
    // ephemeris call. The other uses just their ARMCs and asks for a complete set of houses at the
    // mean latitude, so the ring repair does not apply there.
    if (!o.GebruikMcMiddelpuntMethode) {
        vertex = HoekWiskunde::Middelpunt(huizen1.Vertex, huizen2.Vertex);
        huizen = BerekenCuspMiddelpuntenMetRingherstel(huizen1.Huizen.Vector(), huizen2.Huizen.Vector(), o.HouseSystem,
                                                       huizen1.Asc, huizen2.Asc, huizen1.Mc, huizen2.Mc);
    } else {
        const double armc = HoekWiskunde::Middelpunt(huizen1.Armc, huizen2.Armc);
        auto [cusps, asc, mc, vx, ep] =
            ephemeris_->CalculateHousesFromArmc(armc, tijd, lat, o.HouseSystem, z.Systeem, z.Ayanamsa, z.Offset, ct);
        (void)ep;
        huizen = {std::move(cusps), asc, mc};
        vertex = vx;
    }
    // The midpoint chart has no sky of its own, and its lots keep the day formula.
    posities = CorrigeerHoekpuntenEnPars(posities, o.HerberekeningArabischeDelen, false, huizen.Asc, huizen.Mc, vertex,
                                         std::nullopt);
    // Has to run before the result is built, which moves the positions and cusps away.
    ComposietAspectenResultaat aspecten =
        BerekenAlleAspecten(*aspecten_, posities1, posities2, posities, huizen.Huizen, o, huizen.Asc, huizen.Mc);
    // The source positions are copied, as they belong to shared records that the store may hand
    // out again; the new chart's lists are local and can be moved.
    return ComposietResultaat{
        .Posities1 = posities1,
        .Posities2 = posities2,
        .Huizen1 = huizen1.Huizen,
        .Huizen2 = huizen2.Huizen,
        .ResultPosities = std::move(posities),
        .ResultHuizen = std::move(huizen.Huizen),
        .ResultAsc = huizen.Asc,
        .ResultMc = huizen.Mc,
        .Aspecten = std::move(aspecten),
        .TijdBerekend = tijd,
        .LatBerekend = lat,
        .LonBerekend = lon,
        .HgtBerekend = 0.0,
        .DavisonDatumTijd = "",
        .DavisonLocatie = "",
        .ZodiacSysteemGebruikt = z.Systeem,
        .AyanamsaGebruikt = z.Ayanamsa,
        .ZodiacOffsetGebruikt = z.Offset,
        .HarmonischeFactorGebruikt = factor,
    };
}

ComposietResultaat ComposietCalculator::BerekenDavison(const Radix& k1, const Radix& k2,
                                                       const ComposietBerekenOpties& o, ComposietBronnen* bewaard,
                                                       std::stop_token ct)
{
    const Zodiak z = HuidigeZodiak();
    const double w = o.GewichtP1;
    // The weight is the share of the first chart: with 0.25, ticks 1000 and 2000 give 250 + 1500 =
    // 1750. A weight of 1 gives the first birth, 0 the second.
    const DateTimeOffset tijd = UitUtcTicks(std::trunc(static_cast<double>(k1.GeboorteTijdUtc.UtcTicks()) * w +
                                                       static_cast<double>(k2.GeboorteTijdUtc.UtcTicks()) * (1.0 - w)));
    double lat = 0.0, lon = 0.0;
    if (o.GebruikGrootCirkelMiddelpunt) {
        const auto m = HoekWiskunde::GewogenSferischMiddelpunt(k1.Latitude, k1.Longitude, k2.Latitude, k2.Longitude, w);
        lat = m.Breedte;
        lon = m.Lengte;
    } else {
        lat = k1.Latitude * w + k2.Latitude * (1.0 - w);
        // The difference is brought to the shorter way round, so that a pair on either side of the
        // 180° meridian does not average to the far side of the globe. From 170 to -170 it is
        // -340, which becomes 20; with weight 0.25 the longitude is 170 + 0.75 * 20 = 185, brought
        // back to -175.
        double d = k2.Longitude - k1.Longitude;
        if (d > 180.0) d -= 360.0;
        if (d < -180.0) d += 360.0;
        lon = k1.Longitude + (1.0 - w) * d;
        if (lon > 180.0) lon -= 360.0;
        if (lon < -180.0) lon += 360.0;
    }
    const double hoogte = k1.Hoogte * w + k2.Hoogte * (1.0 - w);
    const GeoLocation plaats{lat, lon, hoogte, std::string()};

    // Both tasks start before Bronnen so that they overlap with the source charts. They refer to
    // locals of this method, which is sound because a future from std::async waits in its
    // destructor, and these two are destroyed before the locals declared above them.
    auto pd = std::async(std::launch::async, [&] { return PositiesOp(tijd, z, ct); });
    auto hd = std::async(std::launch::async, [&] { return HuizenOp(tijd, plaats, o.HouseSystem, z, ct); });
    // A failure here still waits for both (the futures wait as they go).
    const std::array<Bron, 2> bronnen = Bronnen(k1, k2, o.HouseSystem, z, bewaard, ct);
    pd.wait();
    hd.wait();
    // The houses are read first, since the horizon and the angles below depend on them.
    const HuizenResultaat huizenD = hd.get();
    const std::vector<PuntPositie>& posities1 = bronnen[0]->Posities;
    const std::vector<PuntPositie>& posities2 = bronnen[1]->Posities;
    const HuizenResultaat& huizen1 = bronnen[0]->Huizen;
    const HuizenResultaat& huizen2 = bronnen[1]->Huizen;
    // Unlike a composite, this chart has a real sky, so its latitude and ARMC go along to decide
    // between day and night for the lots.
    const KaartHorizon horizon{plaats.Latitude, huizenD.Armc};
    std::vector<PuntPositie> posities = MetHoekpunten(*ephemeris_, pd.get(), huizenD, plaats.Latitude);
    posities = CorrigeerHoekpuntenEnPars(posities, o.HerberekeningArabischeDelen, true, huizenD.Asc, huizenD.Mc,
                                         huizenD.Vertex, horizon);
    ComposietAspectenResultaat aspecten = BerekenAlleAspecten(*aspecten_, posities1, posities2, posities,
                                                              huizenD.Huizen.Vector(), o, huizenD.Asc, huizenD.Mc);
    return ComposietResultaat{
        .Posities1 = posities1,
        .Posities2 = posities2,
        .Huizen1 = huizen1.Huizen,
        .Huizen2 = huizen2.Huizen,
        .ResultPosities = std::move(posities),
        .ResultHuizen = huizenD.Huizen,
        .ResultAsc = huizenD.Asc,
        .ResultMc = huizenD.Mc,
        .Aspecten = std::move(aspecten),
        .TijdBerekend = tijd,
        .LatBerekend = lat,
        .LonBerekend = lon,
        .HgtBerekend = hoogte,
        .DavisonDatumTijd = DatumOpmaak::DatumTijd(tijd.UtcDateTime(), true) + " UTC",
        .DavisonLocatie = FormatGeoLocatie(lat, lon),
        .ZodiacSysteemGebruikt = z.Systeem,
        .AyanamsaGebruikt = z.Ayanamsa,
        .ZodiacOffsetGebruikt = z.Offset,
        .HarmonischeFactorGebruikt = 1,
    };
}

ComposietAspectenResultaat ComposietCalculator::HerberekenAspecten(std::span<const PuntPositie> posities1,
                                                                   std::span<const PuntPositie> posities2,
                                                                   std::span<const PuntPositie> nieuwePosities,
                                                                   std::span<const HuisCusp> nieuweHuizen,
                                                                   const ComposietBerekenOpties& opties, double asc,
                                                                   double mc)
{
    // Needs neither the ephemeris nor the settings, so changed orb options can be applied to
    // positions at hand. `opties.IsDavison` must match the kind of chart the positions came from,
    // because it picks the orb table.
    return BerekenAlleAspecten(*aspecten_, posities1, posities2, nieuwePosities, nieuweHuizen, opties, asc, mc);
}

std::vector<HuisCusp> ComposietCalculator::BerekenHuizen(const Radix& kaart, HouseSystem huisSysteem,
                                                         std::stop_token ct)
{
    // Uses the zodiac of the settings at this moment, which may differ from the one recorded in an
    // earlier result.
    return HuizenOp(kaart.GeboorteTijdUtc, PlaatsVan(kaart), huisSysteem, HuidigeZodiak(), ct).Huizen.Vector();
}

// ---- Steps ------------------------------------------------------------------------------

std::vector<PuntPositie> ComposietCalculator::BerekenMiddelpuntPosities(std::span<const PuntPositie> posities1,
                                                                        std::span<const PuntPositie> posities2)
{
    // Angles and lots in the source lists get a plain midpoint here as well.
    // CorrigeerHoekpuntenEnPars later replaces the angles, while the lots keep this midpoint
    // unless their recomputation is asked for.
    std::vector<PuntPositie> uit;
    for (const PuntPositie& a : posities1) {
        if (Zoek(uit, a.Punt) != nullptr) continue; // the first occurrence of a point counts
        const PuntPositie* b = Zoek(posities2, a.Punt);
        if (b == nullptr) continue;
        uit.push_back(PuntPositie{a.Punt, HoekWiskunde::Middelpunt(a.Longitude, b->Longitude),
                                  (a.Latitude + b->Latitude) / 2.0, (a.Distance + b->Distance) / 2.0,
                                  ComposietWiskunde::ComposietSnelheid(a.Speed, b->Speed)});
    }
    return uit;
}

void ComposietCalculator::VoegMidpointsToe(std::vector<PuntPositie>& posities)
{
    // Collected apart, because the pointers found below point into `posities` and growing it could
    // invalidate them. It also keeps a new midpoint from serving as an end point of another.
    std::vector<PuntPositie> extra;
    for (const auto& def : PointCatalog::ZoekTekst(PointCategory::Midpoints)) {
        if (!def.MidpointDef) continue;
        const PuntPositie* a = Zoek(posities, def.MidpointDef->PuntA);
        const PuntPositie* b = Zoek(posities, def.MidpointDef->PuntB);
        if (a == nullptr || b == nullptr) continue;
        extra.push_back(PuntPositie{def.Point, HoekWiskunde::Middelpunt(a->Longitude, b->Longitude), 0.0, 0.0, 0.0});
    }
    posities.insert(posities.end(), extra.begin(), extra.end());
}

void ComposietCalculator::ToepassenHarmonischeFactor(std::vector<PuntPositie>& posities, int factor)
{
    if (factor < 2) return;
    // Latitude, distance and speed stay as they were. For example 200° with factor 3 gives 600,
    // stored as 240.
    for (PuntPositie& p : posities) p.Longitude = std::fmod(p.Longitude * factor, 360.0);
}

std::vector<HuisCusp> ComposietCalculator::BerekenMiddelpuntHuizen(std::span<const HuisCusp> huizen1,
                                                                   std::span<const HuisCusp> huizen2,
                                                                   HouseSystem huisSysteem, double asc)
{
    std::vector<HuisCusp> uit;
    if (huisSysteem == HouseSystem::WholeSign) {
        // Whole signs start at the beginning of the Ascendant's sign and ignore both cusp lists:
        // an Ascendant of 47.5 starts house 1 at 30, and house 12 falls on 30 + 330 = 360, written
        // as 0.
        const double begin = std::floor(Norm(asc) / 30.0) * 30.0;
        for (int n = 1; n <= 12; ++n) uit.push_back({n, std::fmod(begin + (n - 1) * 30.0, 360.0)});
        return uit;
    }
    // Follows the order of the first list and drops a house that the second lacks, so the result
    // can hold fewer than twelve cusps.
    for (const HuisCusp& c : huizen1)
        if (const HuisCusp* d = ZoekHuis(huizen2, c.Huis))
            uit.push_back({c.Huis, HoekWiskunde::Middelpunt(c.Longitude, d->Longitude)});
    return uit;
}

bool ComposietCalculator::IsHuisverdeling(std::span<const double> lengtes)
{
    if (lengtes.size() != 12) return false;
    double som = 0.0;
    // Adds the forward steps from each cusp to the next and back to the first, which always make a
    // whole number of turns. Cusps at 0, 30, 60 and so on give 360, one turn. With the second and
    // third swapped, the steps 60, 330, 60 and nine times 30 give 720, two turns. Twelve equal
    // cusps give none and fail too.
    for (std::size_t i = 0; i < 12; ++i) som += Norm(lengtes[(i + 1) % 12] - lengtes[i]);
    // Rounding absorbs the small floating-point error of the sum.
    return std::nearbyint(som / 360.0) == 1.0;
}

double ComposietCalculator::KortsteBoog(double a, double b) noexcept
{
    // The shift by 540 makes the value positive before the second fmod and centres it on 180. For
    // 350 and 10: 340 + 540 = 880, modulo 360 is 160, less 180 is -20, so the distance is 20.
    return std::fabs(std::fmod(std::fmod(a - b, 360.0) + 540.0, 360.0) - 180.0);
}

ComposietCalculator::HuizenMetHoeken
ComposietCalculator::BerekenCuspMiddelpuntenMetRingherstel(std::span<const HuisCusp> huizen1,
                                                           std::span<const HuisCusp> huizen2, HouseSystem huisSysteem,
                                                           double asc1, double asc2, double mc1, double mc2)
{
    HuizenMetHoeken uit;
    uit.Asc = HoekWiskunde::Middelpunt(asc1, asc2);
    uit.Mc = HoekWiskunde::Middelpunt(mc1, mc2);
    uit.Huizen = BerekenMiddelpuntHuizen(huizen1, huizen2, huisSysteem, uit.Asc);
    // From here on, each early return hands back the plain midpoints, so a repair that cannot be
    // completed changes nothing.
    if (huisSysteem == HouseSystem::WholeSign || uit.Huizen.size() != 12) return uit;

    // The test needs the cusps in house order, but the result should keep its own order, hence the
    // sorted copy. Crossing arises when one pair lies more than 180° apart: cusp 1 at 0 and 170
    // gives 85, but cusp 2 at 30 and 211 gives 300.5 and not 120.5, as the shorter arc runs the
    // other way.
    std::vector<HuisCusp> geordend = uit.Huizen;
    std::stable_sort(geordend.begin(), geordend.end(),
                     [](const HuisCusp& a, const HuisCusp& b) { return a.Huis < b.Huis; });
    std::vector<double> lengtes;
    for (const HuisCusp& c : geordend) lengtes.push_back(c.Longitude);
    if (IsHuisverdeling(lengtes)) return uit;

    // The cusp midpoints cross each other (two Ascendants almost opposite): rebuild the
    // ring around the angle the two charts share most closely.
    const int anker = KortsteBoog(asc1, asc2) <= KortsteBoog(mc1, mc2) ? 1 : 10;
    // The anchor is a cusp and not the angle itself, since the two need not coincide in every
    // house system; with equal houses cusp 10 is generally not the Midheaven.
    const HuisCusp* a1 = ZoekHuis(huizen1, anker);
    const HuisCusp* a2 = ZoekHuis(huizen2, anker);
    if (a1 == nullptr || a2 == nullptr) return uit;
    const double d = HoekWiskunde::Middelpunt(a1->Longitude, a2->Longitude);
    std::vector<HuisCusp> ring;
    std::vector<double> ringLengtes;
    for (int n = 1; n <= 12; ++n) {
        const HuisCusp* c1 = ZoekHuis(huizen1, n);
        const HuisCusp* c2 = ZoekHuis(huizen2, n);
        if (c1 == nullptr || c2 == nullptr) return uit;
        // Averages how far this cusp lies ahead of the anchor in each chart, measured forward, so
        // no pair can flip to the opposite side. With cusp 1 at 0 and 170 and cusp 2 at 30 and
        // 211, the distances are 30 and 41, and their mean 35.5 added to 85 gives 120.5.
        const double l = Norm((Norm(c1->Longitude - a1->Longitude) + Norm(c2->Longitude - a2->Longitude)) * 0.5 + d);
        ring.push_back({n, l});
        ringLengtes.push_back(l);
    }
    if (!IsHuisverdeling(ringLengtes)) return uit;
    uit.Huizen = std::move(ring);
    // The angles have to follow the rebuilt ring: the anchoring angle keeps its midpoint and the
    // other is set at the mean forward distance from it. With Ascendants 0 and 170 and Midheavens
    // 270 and 95, the distances 270 and 285 average 277.5, so the Midheaven comes at 85 + 277.5,
    // which is 2.5, where the plain midpoint would be 182.5.
    if (anker == 1) {
        const double f = HoekWiskunde::Middelpunt(asc1, asc2);
        uit.Asc = f;
        uit.Mc = Norm(f + (Norm(mc1 - asc1) + Norm(mc2 - asc2)) * 0.5);
    } else {
        const double f = HoekWiskunde::Middelpunt(mc1, mc2);
        uit.Mc = f;
        uit.Asc = Norm(f + (Norm(asc1 - mc1) + Norm(asc2 - mc2)) * 0.5);
    }
    return uit;
}

std::vector<PuntPositie> ComposietCalculator::CorrigeerHoekpuntenEnPars(std::span<const PuntPositie> posities,
                                                                        bool herberekenDelen, bool dagNachtOmkering,
                                                                        double asc, double mc, double vertex,
                                                                        const std::optional<KaartHorizon>& horizon)
{
    // The values that overrule the list. The opposite points are derived here and not averaged, so
    // each axis stays exactly 180° wide.
    std::vector<std::pair<AstroPoint, double>> vast{
        {AstroPoint::Ascendant, asc}, {AstroPoint::Descendant, std::fmod(asc + 180.0, 360.0)},
        {AstroPoint::Midhemel, mc},   {AstroPoint::ImumCoeli, std::fmod(mc + 180.0, 360.0)},
        {AstroPoint::Vertex, vertex}, {AstroPoint::AntiVertex, std::fmod(vertex + 180.0, 360.0)},
    };
    const PuntPositie* zon = Zoek(posities, AstroPoint::Zon);
    const PuntPositie* maan = Zoek(posities, AstroPoint::Maan);
    // Without both Sun and Moon no lot can be computed, and lots already in the list pass through
    // unchanged.
    if (herberekenDelen && zon != nullptr && maan != nullptr) {
        const bool nacht = !DagNachtBepaling::IsDagkaart(zon->Longitude, asc, mc, horizon);
        // By night the Sun and Moon change places in both formulas, so the two lots trade values.
        // Without `dagNachtOmkering` the outcome of the day test has no effect.
        const double fortuna = dagNachtOmkering && nacht ? LotFormules::Bereken(asc, zon->Longitude, maan->Longitude)
                                                         : LotFormules::Bereken(asc, maan->Longitude, zon->Longitude);
        const double geest = dagNachtOmkering && nacht ? LotFormules::Bereken(asc, maan->Longitude, zon->Longitude)
                                                       : LotFormules::Bereken(asc, zon->Longitude, maan->Longitude);
        vast.emplace_back(AstroPoint::ParsFortunae, fortuna);
        vast.emplace_back(AstroPoint::NachtPars, geest);
    }
    const auto waardeVan = [&](AstroPoint p) -> std::optional<double> {
        for (const auto& [punt, w] : vast)
            if (punt == p) return w;
        return std::nullopt;
    };
    std::vector<PuntPositie> uit;
    uit.reserve(posities.size() + vast.size());
    for (const PuntPositie& p : posities) {
        // A replaced point keeps its place in the list and its speed, but its latitude and
        // distance become zero. Points the list did not have are appended after it.
        if (const auto w = waardeVan(p.Punt))
            uit.push_back(PuntPositie{p.Punt, *w, 0.0, 0.0, p.Speed});
        else
            uit.push_back(p);
    }
    for (const auto& [punt, w] : vast)
        if (Zoek(posities, punt) == nullptr) uit.push_back(PuntPositie{punt, w, 0.0, 0.0, 0.0});
    return uit;
}

std::map<AspectType, double> ComposietCalculator::AdjustedOrbs(const ComposietBerekenOpties& opties)
{
    auto orbs = opties.IsDavison ? AspectConfiguratieBouwer::RuimeOrbsPerHoek()
                                 : AspectConfiguratieBouwer::StandaardOrbsPerHoek();
    // Division by 100.0 and not 100 keeps the fraction: 80 percent of an orb of 8 is 6.4, while
    // integer division would give 0.
    for (auto& [type, orb] : orbs) orb *= opties.OrbReductie / 100.0;
    return orbs;
}

ComposietAspectenResultaat ComposietCalculator::BerekenAlleAspecten(
    IAspectEngine& engine, std::span<const PuntPositie> posities1, std::span<const PuntPositie> posities2,
    std::span<const PuntPositie> nieuwePosities, std::span<const HuisCusp> nieuweHuizen,
    const ComposietBerekenOpties& opties, double asc, double mc)
{
    AspectConfiguration configuratie;
    configuratie.Orbs = AdjustedOrbs(opties);
    // Clears what the configuration enables by default, so that exactly the aspects with an orb in
    // the chosen table are searched.
    configuratie.EnabledAspects.clear();
    for (const auto& [type, orb] : configuratie.Orbs) configuratie.EnabledAspects.insert(type);

    std::vector<Aspect> binnen = engine.CalculateAspects(nieuwePosities, nieuweHuizen, asc, mc, configuratie);
    std::vector<Aspect> synastrie = engine.CalculateSynastry(posities1, posities2, configuratie);
    std::vector<Aspect> p1 = engine.CalculateSynastry(posities1, nieuwePosities, configuratie);
    std::vector<Aspect> p2 = engine.CalculateSynastry(posities2, nieuwePosities, configuratie);
    // Filters after the search, on the lists between charts; the aspects within the new chart keep
    // the minor ones.
    if (opties.AlleenMajeureAspecten) {
        synastrie = AlleenMajeur(std::move(synastrie));
        p1 = AlleenMajeur(std::move(p1));
        p2 = AlleenMajeur(std::move(p2));
    }
    // The four lists have the same type and are matched by position, so a changed order would
    // compile and silently mix them up.
    return {std::move(binnen), std::move(synastrie), std::move(p1), std::move(p2)};
}

std::string ComposietCalculator::FormatGeoLocatie(double latitude, double longitude)
{
    // The sign becomes the hemisphere letter and the number is printed without it: a longitude of
    // -4.9 ends in W. Zero counts as north and east.
    return FormatteerGetal(std::fabs(latitude), "F4") + "\u00B0" + (latitude >= 0.0 ? "N" : "S") + ", " +
           FormatteerGetal(std::fabs(longitude), "F4") + "\u00B0" + (longitude >= 0.0 ? "E" : "W");
}

} // namespace vdv
