#include "services/tijdsheren/ChronocratorService.h"

#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"

namespace vdv {

namespace {

constexpr AstroPoint Chaldeeuws[] = {AstroPoint::Saturnus, AstroPoint::Jupiter,   AstroPoint::Mars, AstroPoint::Zon,
                                     AstroPoint::Venus,    AstroPoint::Mercurius, AstroPoint::Maan};
// Index in the Chaldean order of each weekday's lord, Sunday first.
constexpr int DagIndex[] = {3, 6, 2, 5, 1, 4, 0};

const TimeSpan Seconde(TimeSpan::TicksPerSecond);

std::optional<DateTimeOffset> VolgendeOpkomst(IEphemerisService& e, const DateTimeOffset& vanaf, const GeoLocation& g,
                                              std::stop_token ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout("De zoektocht naar de zonsopkomst is geannuleerd.");
    const auto r = e.BerekenOpkomstOndergang(AstroPoint::Zon, vanaf, g, ct);
    return r ? r->Opkomst : std::nullopt;
}

} // namespace

ChronocratorService::ChronocratorService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

std::optional<DateTimeOffset> ChronocratorService::VindLaatsteOpkomstOpOfVoor(IEphemerisService& efemeris,
                                                                              const DateTimeOffset& moment,
                                                                              const GeoLocation& plaats,
                                                                              std::stop_token ct)
{
    std::optional<DateTimeOffset> kandidaat;
    for (int i = 1; i <= 6 && !kandidaat; ++i) {
        const auto opkomst =
            VolgendeOpkomst(efemeris, moment - TimeSpan(30LL * i * TimeSpan::TicksPerHour), plaats, ct);
        if (opkomst && *opkomst <= moment) kandidaat = opkomst;
    }
    if (!kandidaat) return std::nullopt;
    for (int i = 0; i < 8; ++i) {
        const auto volgende = VolgendeOpkomst(efemeris, *kandidaat + Seconde, plaats, ct);
        if (!volgende || *volgende > moment || *volgende <= *kandidaat) break;
        kandidaat = volgende;
    }
    return kandidaat;
}

PlanetaireUrenBerekening::PlanetaireDagMomenten
ChronocratorService::HaalPlanetaireDagMomenten(IEphemerisService& efemeris, const DateTimeOffset& moment,
                                               const GeoLocation& plaats, std::stop_token ct)
{
    PlanetaireUrenBerekening::PlanetaireDagMomenten dag;
    dag.Opkomst = VindLaatsteOpkomstOpOfVoor(efemeris, moment, plaats, ct);
    if (!dag.Opkomst) return dag;
    if (ct.stop_requested()) throw GeannuleerdFout("De zoektocht naar de zonsondergang is geannuleerd.");
    const auto ondergang = efemeris.BerekenOpkomstOndergang(AstroPoint::Zon, *dag.Opkomst + Seconde, plaats, ct);
    if (!ondergang || !ondergang->Ondergang) return dag;
    dag.Ondergang = ondergang->Ondergang;
    dag.VolgendeOpkomst = VolgendeOpkomst(efemeris, *dag.Ondergang + Seconde, plaats, ct);
    return dag;
}

AstroPoint ChronocratorService::BepaalDagHeerser(const DateTimeOffset& moment,
                                                 const std::optional<DateTimeOffset>& opkomst, int dagGrens,
                                                 double lengte) const
{
    if (dagGrens != 1 && !opkomst) {
        logger_->Waarschuwing("[Chronocrator] Geen zonsopkomst gevonden vóór " +
                              FormatteerDatum(moment, "o", Cultuur::Invariant()) + " — fallback op kalenderdag.");
    }
    return PlanetaireUrenBerekening::DagHeerser(moment, dagGrens == 1 ? std::nullopt : opkomst, lengte);
}

Chronocrator ChronocratorService::Bereken(const DateTimeOffset& moment,
                                          const PlanetaireUrenBerekening::PlanetaireDagMomenten& dag, int dagGrens,
                                          double lengte) const
{
    return Chronocrator{moment.UtcDateTime(), PlanetaireUrenBerekening::HeerserVanUur(moment, dag, lengte),
                        BepaalDagHeerser(moment, dag.Opkomst, dagGrens, lengte)};
}

Chronocrator ChronocratorService::BerekenVoorKalenderdag(DateTime wandklok)
{
    const int dag = DagIndex[wandklok.DayOfWeek()];
    return Chronocrator{wandklok, Chaldeeuws[(dag + wandklok.Hour()) % 7], Chaldeeuws[dag]};
}

} // namespace vdv
