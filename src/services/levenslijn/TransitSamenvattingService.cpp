/*
 * Gathers the events of one chart and period by running separate searches on the ephemeris service
 * and wrapping each result with a category. Bereken first derives the inputs the searches share:
 * aspects, bodies, bodies for the stations and natal targets. It then hands each search to the
 * local lambda `fase`, which alone adds to the result list and deals with stops, failures,
 * progress and logging. The search lambdas therefore just fill the list they are given and let
 * exceptions pass through.
 */
#include "services/levenslijn/TransitSamenvattingService.h"

#include "core/base/Fouten.h"
#include "core/calculation/PointCatalog.h"
#include "core/calculation/TransitAspecten.h"
#include "core/calculation/TransitSamenvattingGroepering.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/models/technieken/HuisIngresGebeurtenisItem.h"
#include "core/models/technieken/IngresGebeurtenisItem.h"
#include "core/models/technieken/MaanFaseGebeurtenisItem.h"
#include "core/models/technieken/MundaanGebeurtenisItem.h"
#include "core/models/technieken/RetourGebeurtenisItem.h"
#include "core/models/technieken/StatieGebeurtenisItem.h"
#include "core/models/technieken/TransitNatalGebeurtenis.h"
#include "core/values/GeoLocation.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace vdv {

namespace {

using Gebeurtenissen = TransitSamenvattingService::Gebeurtenissen;
using Klok = std::chrono::steady_clock;

// The Sun and Moon are absent because, seen from the Earth, they never turn retrograde and so have
// no stations.
constexpr AstroPoint StatieLichamen[] = {AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
                                         AstroPoint::Jupiter,   AstroPoint::Saturnus, AstroPoint::Uranus,
                                         AstroPoint::Neptunus,  AstroPoint::Pluto,    AstroPoint::Chiron};

bool IsHoek(AstroPoint p) noexcept
{
    return p == AstroPoint::Ascendant || p == AstroPoint::Descendant || p == AstroPoint::Midhemel ||
           p == AstroPoint::ImumCoeli;
}

bool Bevat(const std::vector<AstroPoint>& lijst, AstroPoint p)
{
    return std::find(lijst.begin(), lijst.end(), p) != lijst.end();
}

// A steady clock keeps the duration right when the system time is changed during a search.
// Fractions are cut off: 2.7 ms gives 2.
long long Milliseconden(Klok::time_point sinds)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Klok::now() - sinds).count();
}

} // namespace

TransitSamenvattingService::TransitSamenvattingService(std::shared_ptr<IEphemerisService> ephemeris,
                                                       std::shared_ptr<ISternwaldLogger> logger)
    : ephemeris_(std::move(ephemeris)), logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
    // Tests the member, since the parameter has already been moved from.
    if (!ephemeris_) throw ArgumentNullFout("ephemeris");
}

Gebeurtenissen TransitSamenvattingService::Bereken(std::span<const PuntPositie> radixPosities, const Radix& radix,
                                                   const TransitSamenvattingOpties& opties, std::stop_token ct,
                                                   const Voortgang& voortgang, std::vector<std::string>* mislukt) const
{
    // Must come before the dereference below. Being outside any phase, this error reaches the
    // caller and is not added to `mislukt`.
    if (!opties.Instellingen) throw ArgumentNullFout("opties");
    const AppSettings& s = *opties.Instellingen;
    const auto totaalStart = Klok::now();

    const std::vector<IEphemerisService::AspectMetOrb> aspecten = TransitAspecten::Uit(s);
    const std::vector<AstroPoint> lichamen =
        opties.Lichamen.empty() ? PointCatalog::StandaardPunten() : opties.Lichamen;
    // Keeps the order of `lichamen` and takes each body once: Zon, Mars, Mars, Venus becomes Mars,
    // Venus.
    std::vector<AstroPoint> statieLichamen;
    for (AstroPoint p : lichamen)
        if (std::find(std::begin(StatieLichamen), std::end(StatieLichamen), p) != std::end(StatieLichamen) &&
            !Bevat(statieLichamen, p))
            statieLichamen.push_back(p);
    // The angles are natal targets even when they are not among the chosen bodies. With Saturnus
    // alone in `lichamen`, the targets are natal Saturnus and whichever of the four angles
    // `radixPosities` holds.
    std::vector<PuntPositie> doelen;
    for (const PuntPositie& p : radixPosities)
        if (Bevat(lichamen, p.Punt) || IsHoek(p.Punt)) doelen.push_back(p);

    Gebeurtenissen alle;
    // One phase: its events are kept and reported only when it succeeds; a stop ends all.
    // `regel` makes its log line from the number of events and the milliseconds it took.
    auto fase = [&](const char* waarschuwing, auto&& zoek, auto&& regel) {
        const auto start = Klok::now();
        if (ct.stop_requested()) throw GeannuleerdFout();
        // A list of its own, so that a search that throws halfway leaves none of its events in
        // `alle`.
        Gebeurtenissen deze;
        try {
            zoek(deze);
        } catch (const GeannuleerdFout&) {
            // Passed on ahead of the general handler, so that a stop is not recorded as a failed
            // phase.
            throw;
        } catch (const std::exception& e) {
            // An error of another kind that surfaces after a stop was requested counts as the
            // stop, not as a failure.
            if (ct.stop_requested()) throw GeannuleerdFout();
            const std::string tekst = waarschuwing + std::string(e.what());
            logger_->Waarschuwing("[TransitSamenvatting] " + tekst);
            if (mislukt) mislukt->push_back(tekst);
            // Leaves this phase alone; Bereken goes on with the next one.
            return;
        }
        // Checked again after a normal return, so that events from a search during which a stop
        // came in are neither kept nor reported.
        if (ct.stop_requested()) throw GeannuleerdFout();
        alle.insert(alle.end(), deze.begin(), deze.end());
        // Runs outside the try block: an exception thrown by the receiver ends Bereken instead of
        // marking the phase as failed.
        if (voortgang) voortgang(deze);
        logger_->Info("[TransitSamenvatting] " + regel(deze.size(), Milliseconden(start)));
    };
    // The returned lambda keeps the bare pointer, so `naam` must outlive it; the string literals
    // passed below do.
    auto gewoon = [](const char* naam) {
        return [naam](std::size_t n, long long ms) {
            return std::string(naam) + ": " + std::to_string(n) + " events in " + std::to_string(ms) + "ms";
        };
    };

    fase(
        "Transit->natal-aspecten mislukt: ",
        [&](Gebeurtenissen& uit) {
            // The second argument of CategorieVan is true in the searches that involve the natal
            // chart (this one and the houses) and false for sign ingresses and stations.
            for (TransitGebeurtenis& g :
                 ephemeris_->CalculateTransits(doelen, lichamen, opties.Van, opties.Naar, aspecten, ct, nullptr,
                                               opties.MaxParallelisme, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset))
                uit.push_back(std::make_shared<TransitNatalGebeurtenis>(
                    g.Moment, TransitSamenvattingGroepering::CategorieVan(g.TransitPunt, true), g));
        },
        gewoon("Transit->natal"));

    std::vector<AstroPoint> zonderMaan;
    for (AstroPoint p : lichamen)
        if (p != AstroPoint::Maan) zonderMaan.push_back(p);
    fase(
        "Mundane aspecten mislukt: ",
        [&](Gebeurtenissen& uit) {
            // No zodiac settings are passed here: moving the zero point shifts both bodies alike
            // and leaves the angle between them unchanged.
            for (MundaanAspectGebeurtenis& g : ephemeris_->CalculateMundaneAspecten(
                     zonderMaan, opties.Van, opties.Naar, aspecten, ct, nullptr, opties.MaxParallelisme)) {
                const bool maan = g.PuntA == AstroPoint::Maan || g.PuntB == AstroPoint::Maan;
                uit.push_back(std::make_shared<MundaanGebeurtenisItem>(
                    g.Moment, maan ? TransitCategorie::Maan : TransitCategorie::Mundaan, g));
            }
        },
        [&](std::size_t n, long long ms) {
            return "Mundaan: " + std::to_string(n) + " events in " + std::to_string(ms) + "ms (" +
                   std::to_string(zonderMaan.size()) + " lichamen)";
        });

    fase(
        "Huizenovergangen mislukt: ",
        [&](Gebeurtenissen& uit) {
            const GeoLocation plaats{radix.Latitude, radix.Longitude, radix.Hoogte, radix.Plaatsnaam};
            // The cusps belong to the birth moment and birthplace, not to the period searched.
            // They are computed inside the phase, so a failure here costs the house ingresses and
            // nothing else.
            const HuizenResultaat huizen =
                ephemeris_->CalculateHouses(radix.GeboorteTijdUtc, plaats, opties.EffectiefHuisSysteem(),
                                            s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct);
            // The cusps and the bodies in the zodiac of the settings, as the sign ingresses.
            for (HuisIngresGebeurtenis& g : ephemeris_->CalculateHuisIngressen(
                     lichamen, huizen.Huizen.Vector(), opties.Van, opties.Naar, ct, nullptr, opties.MaxParallelisme,
                     s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset))
                uit.push_back(std::make_shared<HuisIngresGebeurtenisItem>(
                    g.Moment, TransitSamenvattingGroepering::CategorieVan(g.Punt, true), g));
        },
        gewoon("Huizenovergangen"));

    fase(
        "Tekenovergangen mislukt: ",
        [&](Gebeurtenissen& uit) {
            // The zodiac decides where a sign begins: with an offset of 24 degrees, a body at 10
            // degrees Aries stands at 16 degrees Pisces, so its ingresses fall on other dates.
            for (IngresGebeurtenis& g :
                 ephemeris_->CalculateIngressen(lichamen, opties.Van, opties.Naar, ct, nullptr, opties.MaxParallelisme,
                                                s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset))
                uit.push_back(std::make_shared<IngresGebeurtenisItem>(
                    g.Moment, TransitSamenvattingGroepering::CategorieVan(g.Punt, false), g));
        },
        gewoon("Ingressen"));

    fase(
        "Staties mislukt: ",
        [&](Gebeurtenissen& uit) {
            for (StatieGebeurtenis& g : ephemeris_->CalculateStations(statieLichamen, opties.Van, opties.Naar, ct,
                                                                      nullptr, opties.MaxParallelisme))
                uit.push_back(std::make_shared<StatieGebeurtenisItem>(
                    g.Moment, TransitSamenvattingGroepering::CategorieVan(g.Punt, false), g));
        },
        gewoon("Staties"));

    fase(
        "Maanfasen mislukt: ",
        [&](Gebeurtenissen& uit) {
            // Depends on neither the chart nor `lichamen`, so the lunar phases are listed even
            // when the Moon is not a chosen body.
            for (MaanFaseGebeurtenis& g : ephemeris_->CalculateMaanFasen(opties.Van, opties.Naar, ct))
                uit.push_back(std::make_shared<MaanFaseGebeurtenisItem>(g.Moment, TransitCategorie::Maan, g));
        },
        gewoon("Maanfasen"));

    // Only the first return from the start counts, and only when it falls in the period.
    auto retour = [&](AstroPoint punt, TransitCategorie categorie) {
        // `punt` and `categorie` are captured by value because they are parameters of `retour` and
        // are gone by the time `fase` runs this lambda.
        return [&, punt, categorie](Gebeurtenissen& uit) {
            PuntPositie natal;
            // Without a natal position there is nothing to return to; the phase still counts as
            // successful, with 0 events.
            if (!PuntPositieExtensions::TryFindByPunt(radixPosities, punt, natal)) return;
            const std::optional<DateTimeOffset> moment = ephemeris_->FindReturn(
                punt, natal.Longitude, opties.Van, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct);
            // The end of the period is included. In a period of 1 to 31 January with a lunar
            // return on the 2nd, the next one, about 27 days later, is not listed.
            if (moment && *moment <= opties.Naar)
                uit.push_back(std::make_shared<RetourGebeurtenisItem>(*moment, categorie, punt));
        };
    };
    // Both returns are sought whatever `lichamen` contains.
    fase("Maanretour mislukt: ", retour(AstroPoint::Maan, TransitCategorie::Maan), gewoon("Maanretour"));
    fase("Zonneretour mislukt: ", retour(AstroPoint::Zon, TransitCategorie::Persoonlijk), gewoon("Zonneretour"));

    // The count covers the successful phases, while the time includes that spent on failed ones.
    logger_->Info("[TransitSamenvatting] Totaal: " + std::to_string(alle.size()) + " events in " +
                  std::to_string(Milliseconden(totaalStart)) + "ms");
    return alle;
}

} // namespace vdv
