/*
 * Wraps an ephemeris service so that a derived class sees each interface call before the wrapped
 * service does. Every override takes the same two steps: it calls the pure virtual Voor with the
 * method's own name and a stop token, then forwards the arguments to the same method of doel_ and
 * returns its result unchanged. Because Voor runs first, an implementation that blocks holds the
 * call back, and one that throws keeps it from being made. No lock is taken here and the pointer
 * to the wrapped service is the only state, so calls made from several threads can be inside Voor
 * at the same time.
 */
#pragma once

// An ephemeris service that hands every call to another one, telling Voor first which call it
// is and with what stop token (none for the calls that take none): the base of a service that
// counts the calls (a benchmark's), or holds them (a test's driver that must meet a search
// while it runs).

#include "core/interfaces/IEphemerisService.h"

#include <memory>
#include <stop_token>

namespace vdv::test {

// Abstract through Voor, so a test derives from it and has only that method to write. A method
// added to the interface needs an override here as well, with Voor ahead of the forward, or the
// new call cannot be observed like the others.
class OnderscheppendeEfemeride : public IEphemerisService {
public:
    // doel must point to a service: it is not checked here, and every override dereferences it.
    // The shared ownership keeps the wrapped service alive for at least as long as this object.
    explicit OnderscheppendeEfemeride(std::shared_ptr<IEphemerisService> doel) : doel_(std::move(doel)) {}

    // Takes the same arguments as CalculatePositions but is reported under its own name, so a
    // count of all position work has to add up both names.
    PositieBerekeningResultaat BerekenPositiesMetHerkomst(const DateTimeOffset& utcMoment,
                                                          std::span<const AstroPoint> punten, ZodiacSystem zodiac,
                                                          Ayanamsa ayanamsa, double zodiacOffset,
                                                          std::stop_token ct) override
    {
        // Voor has to come before the move in the next statement. It borrows ct by reference, and
        // a stop token that has been moved from has no stop state left, so in the reverse order
        // Voor would see a token that can never be stopped.
        Voor("BerekenPositiesMetHerkomst", ct);
        return doel_->BerekenPositiesMetHerkomst(utcMoment, punten, zodiac, ayanamsa, zodiacOffset, std::move(ct));
    }

    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& utcMoment, std::span<const AstroPoint> punten,
                                                ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset,
                                                std::stop_token ct) override
    {
        // The name is a string literal: the pointer stays valid for the whole run, so an
        // implementation may keep it. Compare it by content (strcmp or a string_view), since two
        // equal literals need not have the same address.
        Voor("CalculatePositions", ct);
        return doel_->CalculatePositions(utcMoment, punten, zodiac, ayanamsa, zodiacOffset, std::move(ct));
    }

    // The span is a view of the caller's array and goes on without a copy. It stays valid while
    // Voor waits, because the calling thread is itself held inside this call.
    std::vector<VasteSterPositie> BerekenVasteSterren(const DateTimeOffset& utcMoment,
                                                      std::span<const VasteSterInstelling> sterren, ZodiacSystem zodiac,
                                                      Ayanamsa ayanamsa, double zodiacOffset,
                                                      std::stop_token ct) override
    {
        Voor("BerekenVasteSterren", ct);
        return doel_->BerekenVasteSterren(utcMoment, sterren, zodiac, ayanamsa, zodiacOffset, std::move(ct));
    }

    // The four angles are plain doubles in a row, so a swap in the forward would compile without a
    // word. Keep asc, mc, vertex, eastPoint in exactly this order.
    std::vector<PuntPositie> BerekenHoekpuntenEnArabischeDelen(double asc, double mc, double vertex, double eastPoint,
                                                               std::span<const PuntPositie> posities,
                                                               const std::optional<KaartHorizon>& horizon) override
    {
        // A default-made token has no stop state: stop_possible() and stop_requested() are both
        // false. An implementation of Voor that waits until the token is stopped would wait for
        // ever on this call, so it needs another way out.
        Voor("BerekenHoekpuntenEnArabischeDelen", std::stop_token{});
        return doel_->BerekenHoekpuntenEnArabischeDelen(asc, mc, vertex, eastPoint, posities, horizon);
    }

    HuizenResultaat CalculateHouses(const DateTimeOffset& utcMoment, const GeoLocation& location,
                                    HouseSystem houseSystem, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                    double zodiacOffset, std::stop_token ct) override
    {
        Voor("CalculateHouses", ct);
        // A stop requested while Voor holds the call is not acted on here. The token shares its
        // state with the caller's stop source, so the wrapped service is still called and receives
        // a token that already reports the stop.
        return doel_->CalculateHouses(utcMoment, location, houseSystem, zodiac, ayanamsa, zodiacOffset, std::move(ct));
    }

    // Should the wrapped service use one of its own methods to do the work of another, that inner
    // call runs on the wrapped object and does not come past Voor. The names reported are those
    // the caller asked for.
    ArmcHuizen CalculateHousesFromArmc(double armc, const DateTimeOffset& tijdstipVoorObliquiteit, double latitude,
                                       HouseSystem houseSystem, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                       double zodiacOffset, std::stop_token ct) override
    {
        Voor("CalculateHousesFromArmc", ct);
        return doel_->CalculateHousesFromArmc(armc, tijdstipVoorObliquiteit, latitude, houseSystem, zodiac, ayanamsa,
                                              zodiacOffset, std::move(ct));
    }

    // Nothing is remembered between calls: asking twice for the same moment gives two calls of
    // Voor and two of the wrapped service.
    double BerekenAyanamsaGraden(const DateTimeOffset& momentUtc, Ayanamsa ayanamsa) override
    {
        Voor("BerekenAyanamsaGraden", std::stop_token{});
        return doel_->BerekenAyanamsaGraden(momentUtc, ayanamsa);
    }

    // Voor runs once for the whole search, not per planet, aspect or thread: three planets with
    // maxParallelisme 4 still give one call. voortgang is passed on by reference, so progress goes
    // from the wrapped service straight to the caller's receiver.
    std::vector<TransitGebeurtenis>
    CalculateTransits(std::span<const PuntPositie> radixPosities, std::span<const AstroPoint> transitPlaneten,
                      const DateTimeOffset& van, const DateTimeOffset& naar, std::span<const AspectMetOrb> aspecten,
                      std::stop_token ct, const VoortgangOntvanger& voortgang, int maxParallelisme, ZodiacSystem zodiac,
                      Ayanamsa ayanamsa, double zodiacOffset) override
    {
        Voor("CalculateTransits", ct);
        // The token is moved in the middle of the argument list. That is sound in whatever order
        // the arguments are evaluated, because no other argument reads ct.
        return doel_->CalculateTransits(radixPosities, transitPlaneten, van, naar, aspecten, std::move(ct), voortgang,
                                        maxParallelisme, zodiac, ayanamsa, zodiacOffset);
    }

    std::vector<StatieGebeurtenis> CalculateStations(std::span<const AstroPoint> planeten, const DateTimeOffset& van,
                                                     const DateTimeOffset& naar, std::stop_token ct,
                                                     const VoortgangOntvanger& voortgang, int maxParallelisme) override
    {
        Voor("CalculateStations", ct);
        // van and naar have the same type, so exchanging them would compile and turn the period
        // round.
        return doel_->CalculateStations(planeten, van, naar, std::move(ct), voortgang, maxParallelisme);
    }

    // Voor learns that the search is about to start, not how it ends: an empty list of events or
    // an exception from the wrapped service goes to the caller without a second notice.
    std::vector<MundaanAspectGebeurtenis>
    CalculateMundaneAspecten(std::span<const AstroPoint> lichamen, const DateTimeOffset& van,
                             const DateTimeOffset& naar, std::span<const AspectMetOrb> aspecten, std::stop_token ct,
                             const VoortgangOntvanger& voortgang, int maxParallelisme) override
    {
        Voor("CalculateMundaneAspecten", ct);
        return doel_->CalculateMundaneAspecten(lichamen, van, naar, aspecten, std::move(ct), voortgang,
                                               maxParallelisme);
    }

    // This search has no progress receiver and no parallelism setting, so the stop token is the
    // caller's only hold on it while it runs.
    std::vector<MaanFaseGebeurtenis> CalculateMaanFasen(const DateTimeOffset& van, const DateTimeOffset& naar,
                                                        std::stop_token ct) override
    {
        Voor("CalculateMaanFasen", ct);
        return doel_->CalculateMaanFasen(van, naar, std::move(ct));
    }

    std::vector<IngresGebeurtenis> CalculateIngressen(std::span<const AstroPoint> punten, const DateTimeOffset& van,
                                                      const DateTimeOffset& naar, std::stop_token ct,
                                                      const VoortgangOntvanger& voortgang, int maxParallelisme,
                                                      ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                      double zodiacOffset) override
    {
        Voor("CalculateIngressen", ct);
        return doel_->CalculateIngressen(punten, van, naar, std::move(ct), voortgang, maxParallelisme, zodiac, ayanamsa,
                                         zodiacOffset);
    }

    // Both spans, the points and the natal cusps, must stay unchanged until the call returns, and
    // that includes the time spent in Voor.
    std::vector<HuisIngresGebeurtenis> CalculateHuisIngressen(std::span<const AstroPoint> punten,
                                                              std::span<const HuisCusp> natalCusps,
                                                              const DateTimeOffset& van, const DateTimeOffset& naar,
                                                              std::stop_token ct, const VoortgangOntvanger& voortgang,
                                                              int maxParallelisme, ZodiacSystem zodiac,
                                                              Ayanamsa ayanamsa, double zodiacOffset) override
    {
        Voor("CalculateHuisIngressen", ct);
        return doel_->CalculateHuisIngressen(punten, natalCusps, van, naar, std::move(ct), voortgang, maxParallelisme,
                                             zodiac, ayanamsa, zodiacOffset);
    }

    // The secondary, tertiary and MinEen progressions share one parameter list and one result
    // type, so a forward to the wrong one would compile. The name given to Voor and the method
    // called on doel_ must be changed together.
    std::vector<PuntPositie> CalculateSecundaireProgressies(const DateTimeOffset& geboorteTijdUtc, double leeftijdJaren,
                                                            std::span<const AstroPoint> punten, ZodiacSystem zodiac,
                                                            Ayanamsa ayanamsa, double zodiacOffset,
                                                            std::stop_token ct) override
    {
        Voor("CalculateSecundaireProgressies", ct);
        return doel_->CalculateSecundaireProgressies(geboorteTijdUtc, leeftijdJaren, punten, zodiac, ayanamsa,
                                                     zodiacOffset, std::move(ct));
    }

    // The years come after the positions here, whereas BerekenPrimaireDirectiePosities takes the
    // positions first and the birth moment last.
    std::vector<PuntPositie> CalculateSolaireArc(const DateTimeOffset& geboorteTijdUtc,
                                                 std::span<const PuntPositie> radixPosities, double jaren,
                                                 std::stop_token ct) override
    {
        Voor("CalculateSolaireArc", ct);
        return doel_->CalculateSolaireArc(geboorteTijdUtc, radixPosities, jaren, std::move(ct));
    }

    std::vector<PuntPositie> CalculateTertiaireProgressies(const DateTimeOffset& geboorteTijdUtc, double leeftijdJaren,
                                                           std::span<const AstroPoint> punten, ZodiacSystem zodiac,
                                                           Ayanamsa ayanamsa, double zodiacOffset,
                                                           std::stop_token ct) override
    {
        Voor("CalculateTertiaireProgressies", ct);
        return doel_->CalculateTertiaireProgressies(geboorteTijdUtc, leeftijdJaren, punten, zodiac, ayanamsa,
                                                    zodiacOffset, std::move(ct));
    }

    std::vector<PuntPositie> CalculateMinEenProgressies(const DateTimeOffset& geboorteTijdUtc, double leeftijdJaren,
                                                        std::span<const AstroPoint> punten, ZodiacSystem zodiac,
                                                        Ayanamsa ayanamsa, double zodiacOffset,
                                                        std::stop_token ct) override
    {
        Voor("CalculateMinEenProgressies", ct);
        return doel_->CalculateMinEenProgressies(geboorteTijdUtc, leeftijdJaren, punten, zodiac, ayanamsa, zodiacOffset,
                                                 std::move(ct));
    }

    // The positions go straight from the wrapped service to ontvanger. Voor is called once before
    // the stream begins and not for the separate positions, so it can hold up the start but not a
    // later step.
    void StreamPositions(AstroPoint punt, const DateTimeOffset& from, const DateTimeOffset& totMoment, TimeSpan stap,
                         const PositieOntvanger& ontvanger, std::stop_token ct) override
    {
        Voor("StreamPositions", ct);
        // Returning the result of a void call is allowed in a void method, which lets this forward
        // keep the form of the others.
        return doel_->StreamPositions(punt, from, totMoment, stap, ontvanger, std::move(ct));
    }

    std::vector<PuntPositie> BerekenPrimaireDirectiePosities(std::span<const PuntPositie> radixPosities, double jaren,
                                                             const DateTimeOffset& geboorteTijdUtc,
                                                             PrimaireDirectieMethode methode, double breedtegraad,
                                                             double ramc, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                             double zodiacOffset) override
    {
        // No token is taken here, so Voor gets an empty one and cannot notice a stop the caller
        // has asked for elsewhere.
        Voor("BerekenPrimaireDirectiePosities", std::stop_token{});
        return doel_->BerekenPrimaireDirectiePosities(radixPosities, jaren, geboorteTijdUtc, methode, breedtegraad,
                                                      ramc, zodiac, ayanamsa, zodiacOffset);
    }

    PrimaireDirectieTabelResultaat CalculatePrimaireDirecties(const PrimaireDirectieTabelVerzoek& verzoek,
                                                              std::stop_token ct) override
    {
        Voor("CalculatePrimaireDirecties", ct);
        return doel_->CalculatePrimaireDirecties(verzoek, std::move(ct));
    }

    // An empty optional from the wrapped service is passed on as it is, and the same holds for the
    // other methods that return an optional.
    std::optional<DateTimeOffset> FindReturn(AstroPoint punt, double doelLongitude, const DateTimeOffset& zoekVanaf,
                                             ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset,
                                             std::stop_token ct) override
    {
        Voor("FindReturn", ct);
        return doel_->FindReturn(punt, doelLongitude, zoekVanaf, zodiac, ayanamsa, zodiacOffset, std::move(ct));
    }

    std::vector<PuntAzimut> BerekenAzimutten(const DateTimeOffset& tijdUtc, const GeoLocation& locatie,
                                             std::span<const PuntPositie> posities, ZodiacSystem zodiac,
                                             Ayanamsa ayanamsa, double zodiacOffset, std::stop_token ct) override
    {
        Voor("BerekenAzimutten", ct);
        return doel_->BerekenAzimutten(tijdUtc, locatie, posities, zodiac, ayanamsa, zodiacOffset, std::move(ct));
    }

    std::vector<AstrocartografieLijn> BerekenAstrocartografie(const DateTimeOffset& tijdUtc,
                                                              std::span<const AstroPoint> punten,
                                                              std::stop_token ct) override
    {
        Voor("BerekenAstrocartografie", ct);
        return doel_->BerekenAstrocartografie(tijdUtc, punten, std::move(ct));
    }

    double BerekenGstGraden(const DateTimeOffset& tijdUtc, std::stop_token ct) override
    {
        Voor("BerekenGstGraden", ct);
        return doel_->BerekenGstGraden(tijdUtc, std::move(ct));
    }

    // Only the making of the function is reported. The caller then calls the returned function
    // directly, so one that is evaluated a thousand times still counts as a single call of Voor.
    std::function<double(double)> BerekenWareZonneboogSleutel(const DateTimeOffset& geboorteUtc) override
    {
        Voor("BerekenWareZonneboogSleutel", std::stop_token{});
        return doel_->BerekenWareZonneboogSleutel(geboorteUtc);
    }

    std::optional<OpkomstOndergangResultaat> BerekenOpkomstOndergang(AstroPoint punt, const DateTimeOffset& vanafUtc,
                                                                     const GeoLocation& locatie,
                                                                     std::stop_token ct) override
    {
        Voor("BerekenOpkomstOndergang", ct);
        return doel_->BerekenOpkomstOndergang(punt, vanafUtc, locatie, std::move(ct));
    }

    std::optional<ZonsverduisteringResultaat>
    BerekenVolgendeZonsverduistering(const DateTimeOffset& vanafUtc, bool terugInDeTijd, std::stop_token ct) override
    {
        Voor("BerekenVolgendeZonsverduistering", ct);
        return doel_->BerekenVolgendeZonsverduistering(vanafUtc, terugInDeTijd, std::move(ct));
    }

    std::optional<ZonsverduisteringWaarneming> BerekenZonsverduisteringVanuitLocatie(const DateTimeOffset& momentUtc,
                                                                                     const GeoLocation& locatie,
                                                                                     std::stop_token ct) override
    {
        Voor("BerekenZonsverduisteringVanuitLocatie", ct);
        return doel_->BerekenZonsverduisteringVanuitLocatie(momentUtc, locatie, std::move(ct));
    }

    std::optional<MaansverduisteringResultaat>
    BerekenVolgendeMaansverduistering(const DateTimeOffset& vanafUtc, bool terugInDeTijd, std::stop_token ct) override
    {
        Voor("BerekenVolgendeMaansverduistering", ct);
        return doel_->BerekenVolgendeMaansverduistering(vanafUtc, terugInDeTijd, std::move(ct));
    }

    std::optional<FaseResultaat> BerekenFase(AstroPoint punt, const DateTimeOffset& momentUtc,
                                             std::stop_token ct) override
    {
        Voor("BerekenFase", ct);
        return doel_->BerekenFase(punt, momentUtc, std::move(ct));
    }

    double BerekenWareObliquiteit(const DateTimeOffset& momentUtc, std::stop_token ct) override
    {
        Voor("BerekenWareObliquiteit", ct);
        return doel_->BerekenWareObliquiteit(momentUtc, std::move(ct));
    }

    // This conversion and its inverse below both take three doubles and a token and return a pair
    // of doubles. The compiler cannot tell a forward in the wrong direction from the right one;
    // only the names keep them apart.
    std::pair<double, double> BerekenEclipticaNaarEquatoriaal(double lengte, double breedte, double obliquiteitGraden,
                                                              std::stop_token ct) override
    {
        Voor("BerekenEclipticaNaarEquatoriaal", ct);
        return doel_->BerekenEclipticaNaarEquatoriaal(lengte, breedte, obliquiteitGraden, std::move(ct));
    }

    std::pair<double, double> BerekenEquatoriaalNaarEcliptica(double ra, double dec, double obliquiteitGraden,
                                                              std::stop_token ct) override
    {
        Voor("BerekenEquatoriaalNaarEcliptica", ct);
        return doel_->BerekenEquatoriaalNaarEcliptica(ra, dec, obliquiteitGraden, std::move(ct));
    }

protected:
    // Before the call `naam` goes on, on the caller's thread.
    virtual void Voor(const char* naam, const std::stop_token& ct) = 0;

private:
    // Shared rather than owned alone, so a test can keep its own pointer to the wrapped service
    // and call it directly, past Voor.
    std::shared_ptr<IEphemerisService> doel_;
};

} // namespace vdv::test
