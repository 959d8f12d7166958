/*
 * Finds the sunrise, sunset and next sunrise around a moment and turns them into the lords of its
 * day and hour. The static lookups do the searching through a Zoeker that lives for one call and
 * remembers its last search. Bereken does no searching: a caller first gets the day moments and
 * then passes them in, so one lookup can serve several moments of the same planetary day. The
 * calendar variant needs neither place nor ephemeris.
 */
#include "services/tijdsheren/ChronocratorService.h"

#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"

namespace vdv {

namespace {

// Steps just past a found event, so that the next search returns the following one and not the
// same one again.
const TimeSpan Seconde(TimeSpan::TicksPerSecond);

// The rise and set searches of one day-moments lookup. A search repeated from the same
// start gives the same answer, so the last one is kept: the refinement of the sunrise
// ends with the very search that gives the sunset, and the rise it found is the first
// after the sunset too when it lies beyond it.
class Zoeker {
public:
    // Keeps references to the service and the place, so a Zoeker must not outlive either.
    Zoeker(IEphemerisService& e, const GeoLocation& g, std::stop_token ct) : e_(e), g_(g), ct_(std::move(ct)) {}

    std::optional<OpkomstOndergangResultaat> Na(const DateTimeOffset& vanaf)
    {
        // A remembered search that found nothing also counts as an answer. A repeat is served even
        // after a stop request; cancellation is tested only before a real search. The start is
        // stored after the call returns, so a search that throws does not pass for a remembered
        // one.
        if (vorigeVanaf_ && *vorigeVanaf_ == vanaf) return vorige_;
        if (ct_.stop_requested()) throw GeannuleerdFout("De zoektocht naar de zonsopkomst is geannuleerd.");
        vorige_ = e_.BerekenOpkomstOndergang(AstroPoint::Zon, vanaf, g_, ct_);
        vorigeVanaf_ = vanaf;
        return vorige_;
    }

    std::optional<DateTimeOffset> Opkomst(const DateTimeOffset& vanaf)
    {
        const auto r = Na(vanaf);
        return r ? r->Opkomst : std::nullopt;
    }

    // The first rise after `vanaf` when the last search, from an earlier start, found one
    // beyond `vanaf`.
    std::optional<DateTimeOffset> BekendeOpkomstNa(const DateTimeOffset& vanaf) const
    {
        if (!vorigeVanaf_ || *vorigeVanaf_ > vanaf || !vorige_ || !vorige_->Opkomst || *vorige_->Opkomst <= vanaf)
            return std::nullopt;
        return vorige_->Opkomst;
    }

    std::optional<DateTimeOffset> LaatsteOpkomstOpOfVoor(const DateTimeOffset& moment)
    {
        std::optional<DateTimeOffset> kandidaat;
        // Goes back 30, 60 and so on to 180 hours until a search yields a rise that is not after
        // the moment; the longer steps serve places where the sun stays up or down for days.
        for (int i = 1; i <= 6 && !kandidaat; ++i) {
            const auto opkomst = Opkomst(moment - TimeSpan(30LL * i * TimeSpan::TicksPerHour));
            if (opkomst && *opkomst <= moment) kandidaat = opkomst;
        }
        if (!kandidaat) return std::nullopt;
        // The candidate is the first rise after the start, not yet the last before the moment. For
        // Tuesday 12:00 the search starts on Monday 06:00 and may find Monday 07:00; this loop
        // then moves on to Tuesday 07:00 and stops at Wednesday's rise. The test against the
        // candidate stops it if a search makes no progress.
        for (int i = 0; i < 8; ++i) {
            const auto volgende = Opkomst(*kandidaat + Seconde);
            if (!volgende || *volgende > moment || *volgende <= *kandidaat) break;
            kandidaat = volgende;
        }
        return kandidaat;
    }

private:
    IEphemerisService& e_;
    const GeoLocation& g_;
    std::stop_token ct_;
    std::optional<DateTimeOffset> vorigeVanaf_;
    std::optional<OpkomstOndergangResultaat> vorige_;
};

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
    return Zoeker(efemeris, plaats, std::move(ct)).LaatsteOpkomstOpOfVoor(moment);
}

PlanetaireUrenBerekening::PlanetaireDagMomenten
ChronocratorService::HaalPlanetaireDagMomenten(IEphemerisService& efemeris, const DateTimeOffset& moment,
                                               const GeoLocation& plaats, std::stop_token ct)
{
    Zoeker zoeker(efemeris, plaats, std::move(ct));
    PlanetaireUrenBerekening::PlanetaireDagMomenten dag;
    dag.Opkomst = zoeker.LaatsteOpkomstOpOfVoor(moment);
    if (!dag.Opkomst) return dag;
    // Must start at exactly the same instant as the last search of the loop above, or the
    // remembered answer is not used and a new search is made.
    const auto ondergang = zoeker.Na(*dag.Opkomst + Seconde);
    if (!ondergang || !ondergang->Ondergang) return dag;
    dag.Ondergang = ondergang->Ondergang;
    const DateTimeOffset naOndergang = *dag.Ondergang + Seconde;
    dag.VolgendeOpkomst = zoeker.BekendeOpkomstNa(naOndergang);
    // Reached when the remembered search gave no rise, or one that is not beyond the sunset.
    if (!dag.VolgendeOpkomst) dag.VolgendeOpkomst = zoeker.Opkomst(naOndergang);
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
    // Passing no sunrise selects the calendar day, so with `dagGrens` 1 a known sunrise is
    // deliberately withheld. The warning above is for the other case, where a sunrise was wanted
    // but not found.
    return PlanetaireUrenBerekening::DagHeerser(moment, dagGrens == 1 ? std::nullopt : opkomst, lengte);
}

Chronocrator ChronocratorService::Bereken(const DateTimeOffset& moment,
                                          const PlanetaireUrenBerekening::PlanetaireDagMomenten& dag, int dagGrens,
                                          double lengte) const
{
    // `dagGrens` affects only the lord of the day; the lord of the hour follows the day moments
    // either way.
    return Chronocrator{moment.UtcDateTime(), PlanetaireUrenBerekening::HeerserVanUur(moment, dag, lengte),
                        BepaalDagHeerser(moment, dag.Opkomst, dagGrens, lengte)};
}

Chronocrator ChronocratorService::BerekenVoorKalenderdag(DateTime wandklok)
{
    // The wall clock read as a clock of offset zero: its own weekday and hour.
    const DateTimeOffset klok(wandklok.SpecifyKind(DateTimeKind::Unspecified), TimeSpan::Zero());
    // Offset zero goes with longitude 0.0, whose meridian zone is also zero, so the weekday is not
    // shifted. The result keeps the wall clock as given, where Bereken stores UTC.
    return Chronocrator{wandklok, PlanetaireUrenBerekening::HeerserVanKlokuur(klok),
                        PlanetaireUrenBerekening::DagHeerser(klok, std::nullopt, 0.0)};
}

} // namespace vdv
