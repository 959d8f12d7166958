#pragma once

// An ephemeris service that counts the calls made of it and hands each to the real
// service, so that a benchmark can report how many library calls a search made.

#include "core/interfaces/IEphemerisService.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace vdv::bench {

class TellendeEfemeride final : public IEphemerisService {
public:
    explicit TellendeEfemeride(std::shared_ptr<IEphemerisService> doel) : doel_(std::move(doel)) {}

    // Calls per member since the last reset.
    std::map<std::string, long> Aanroepen() const
    {
        std::lock_guard slot(slot_);
        return aanroepen_;
    }
    long Totaal() const
    {
        long t = 0;
        for (const auto& [naam, n] : Aanroepen()) t += n;
        return t;
    }
    void Wis()
    {
        std::lock_guard slot(slot_);
        aanroepen_.clear();
    }

    PositieBerekeningResultaat BerekenPositiesMetHerkomst(const DateTimeOffset& utcMoment,
                                                          std::span<const AstroPoint> punten, ZodiacSystem zodiac,
                                                          Ayanamsa ayanamsa, double zodiacOffset,
                                                          std::stop_token ct) override
    {
        Tel("BerekenPositiesMetHerkomst");
        return doel_->BerekenPositiesMetHerkomst(utcMoment, punten, zodiac, ayanamsa, zodiacOffset, std::move(ct));
    }

    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& utcMoment, std::span<const AstroPoint> punten,
                                                ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset,
                                                std::stop_token ct) override
    {
        Tel("CalculatePositions");
        return doel_->CalculatePositions(utcMoment, punten, zodiac, ayanamsa, zodiacOffset, std::move(ct));
    }

    std::vector<VasteSterPositie> BerekenVasteSterren(const DateTimeOffset& utcMoment,
                                                      std::span<const VasteSterInstelling> sterren, ZodiacSystem zodiac,
                                                      Ayanamsa ayanamsa, double zodiacOffset,
                                                      std::stop_token ct) override
    {
        Tel("BerekenVasteSterren");
        return doel_->BerekenVasteSterren(utcMoment, sterren, zodiac, ayanamsa, zodiacOffset, std::move(ct));
    }

    std::vector<PuntPositie> BerekenHoekpuntenEnArabischeDelen(double asc, double mc, double vertex, double eastPoint,
                                                               std::span<const PuntPositie> posities,
                                                               const std::optional<KaartHorizon>& horizon) override
    {
        Tel("BerekenHoekpuntenEnArabischeDelen");
        return doel_->BerekenHoekpuntenEnArabischeDelen(asc, mc, vertex, eastPoint, posities, horizon);
    }

    HuizenResultaat CalculateHouses(const DateTimeOffset& utcMoment, const GeoLocation& location,
                                    HouseSystem houseSystem, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                    double zodiacOffset, std::stop_token ct) override
    {
        Tel("CalculateHouses");
        return doel_->CalculateHouses(utcMoment, location, houseSystem, zodiac, ayanamsa, zodiacOffset, std::move(ct));
    }

    ArmcHuizen CalculateHousesFromArmc(double armc, const DateTimeOffset& tijdstipVoorObliquiteit, double latitude,
                                       HouseSystem houseSystem, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                       double zodiacOffset, std::stop_token ct) override
    {
        Tel("CalculateHousesFromArmc");
        return doel_->CalculateHousesFromArmc(armc, tijdstipVoorObliquiteit, latitude, houseSystem, zodiac, ayanamsa,
                                              zodiacOffset, std::move(ct));
    }

    double BerekenAyanamsaGraden(const DateTimeOffset& momentUtc, Ayanamsa ayanamsa) override
    {
        Tel("BerekenAyanamsaGraden");
        return doel_->BerekenAyanamsaGraden(momentUtc, ayanamsa);
    }

    std::vector<TransitGebeurtenis>
    CalculateTransits(std::span<const PuntPositie> radixPosities, std::span<const AstroPoint> transitPlaneten,
                      const DateTimeOffset& van, const DateTimeOffset& naar, std::span<const AspectMetOrb> aspecten,
                      std::stop_token ct, const VoortgangOntvanger& voortgang, int maxParallelisme, ZodiacSystem zodiac,
                      Ayanamsa ayanamsa, double zodiacOffset) override
    {
        Tel("CalculateTransits");
        return doel_->CalculateTransits(radixPosities, transitPlaneten, van, naar, aspecten, std::move(ct), voortgang,
                                        maxParallelisme, zodiac, ayanamsa, zodiacOffset);
    }

    std::vector<StatieGebeurtenis> CalculateStations(std::span<const AstroPoint> planeten, const DateTimeOffset& van,
                                                     const DateTimeOffset& naar, std::stop_token ct,
                                                     const VoortgangOntvanger& voortgang, int maxParallelisme) override
    {
        Tel("CalculateStations");
        return doel_->CalculateStations(planeten, van, naar, std::move(ct), voortgang, maxParallelisme);
    }

    std::vector<MundaanAspectGebeurtenis>
    CalculateMundaneAspecten(std::span<const AstroPoint> lichamen, const DateTimeOffset& van,
                             const DateTimeOffset& naar, std::span<const AspectMetOrb> aspecten, std::stop_token ct,
                             const VoortgangOntvanger& voortgang, int maxParallelisme) override
    {
        Tel("CalculateMundaneAspecten");
        return doel_->CalculateMundaneAspecten(lichamen, van, naar, aspecten, std::move(ct), voortgang,
                                               maxParallelisme);
    }

    std::vector<MaanFaseGebeurtenis> CalculateMaanFasen(const DateTimeOffset& van, const DateTimeOffset& naar,
                                                        std::stop_token ct) override
    {
        Tel("CalculateMaanFasen");
        return doel_->CalculateMaanFasen(van, naar, std::move(ct));
    }

    std::vector<IngresGebeurtenis> CalculateIngressen(std::span<const AstroPoint> punten, const DateTimeOffset& van,
                                                      const DateTimeOffset& naar, std::stop_token ct,
                                                      const VoortgangOntvanger& voortgang, int maxParallelisme,
                                                      ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                      double zodiacOffset) override
    {
        Tel("CalculateIngressen");
        return doel_->CalculateIngressen(punten, van, naar, std::move(ct), voortgang, maxParallelisme, zodiac, ayanamsa,
                                         zodiacOffset);
    }

    std::vector<HuisIngresGebeurtenis> CalculateHuisIngressen(std::span<const AstroPoint> punten,
                                                              std::span<const HuisCusp> natalCusps,
                                                              const DateTimeOffset& van, const DateTimeOffset& naar,
                                                              std::stop_token ct, const VoortgangOntvanger& voortgang,
                                                              int maxParallelisme, ZodiacSystem zodiac,
                                                              Ayanamsa ayanamsa, double zodiacOffset) override
    {
        Tel("CalculateHuisIngressen");
        return doel_->CalculateHuisIngressen(punten, natalCusps, van, naar, std::move(ct), voortgang, maxParallelisme,
                                             zodiac, ayanamsa, zodiacOffset);
    }

    std::vector<PuntPositie> CalculateSecundaireProgressies(const DateTimeOffset& geboorteTijdUtc, double leeftijdJaren,
                                                            std::span<const AstroPoint> punten, ZodiacSystem zodiac,
                                                            Ayanamsa ayanamsa, double zodiacOffset,
                                                            std::stop_token ct) override
    {
        Tel("CalculateSecundaireProgressies");
        return doel_->CalculateSecundaireProgressies(geboorteTijdUtc, leeftijdJaren, punten, zodiac, ayanamsa,
                                                     zodiacOffset, std::move(ct));
    }

    std::vector<PuntPositie> CalculateSolaireArc(const DateTimeOffset& geboorteTijdUtc,
                                                 std::span<const PuntPositie> radixPosities, double jaren,
                                                 std::stop_token ct) override
    {
        Tel("CalculateSolaireArc");
        return doel_->CalculateSolaireArc(geboorteTijdUtc, radixPosities, jaren, std::move(ct));
    }

    std::vector<PuntPositie> CalculateTertiaireProgressies(const DateTimeOffset& geboorteTijdUtc, double leeftijdJaren,
                                                           std::span<const AstroPoint> punten, ZodiacSystem zodiac,
                                                           Ayanamsa ayanamsa, double zodiacOffset,
                                                           std::stop_token ct) override
    {
        Tel("CalculateTertiaireProgressies");
        return doel_->CalculateTertiaireProgressies(geboorteTijdUtc, leeftijdJaren, punten, zodiac, ayanamsa,
                                                    zodiacOffset, std::move(ct));
    }

    std::vector<PuntPositie> CalculateMinEenProgressies(const DateTimeOffset& geboorteTijdUtc, double leeftijdJaren,
                                                        std::span<const AstroPoint> punten, ZodiacSystem zodiac,
                                                        Ayanamsa ayanamsa, double zodiacOffset,
                                                        std::stop_token ct) override
    {
        Tel("CalculateMinEenProgressies");
        return doel_->CalculateMinEenProgressies(geboorteTijdUtc, leeftijdJaren, punten, zodiac, ayanamsa, zodiacOffset,
                                                 std::move(ct));
    }

    void StreamPositions(AstroPoint punt, const DateTimeOffset& from, const DateTimeOffset& totMoment, TimeSpan stap,
                         const PositieOntvanger& ontvanger, std::stop_token ct) override
    {
        Tel("StreamPositions");
        return doel_->StreamPositions(punt, from, totMoment, stap, ontvanger, std::move(ct));
    }

    std::vector<PuntPositie> BerekenPrimaireDirectiePosities(std::span<const PuntPositie> radixPosities, double jaren,
                                                             const DateTimeOffset& geboorteTijdUtc,
                                                             PrimaireDirectieMethode methode, double breedtegraad,
                                                             double ramc, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                             double zodiacOffset) override
    {
        Tel("BerekenPrimaireDirectiePosities");
        return doel_->BerekenPrimaireDirectiePosities(radixPosities, jaren, geboorteTijdUtc, methode, breedtegraad,
                                                      ramc, zodiac, ayanamsa, zodiacOffset);
    }

    PrimaireDirectieTabelResultaat CalculatePrimaireDirecties(const PrimaireDirectieTabelVerzoek& verzoek,
                                                              std::stop_token ct) override
    {
        Tel("CalculatePrimaireDirecties");
        return doel_->CalculatePrimaireDirecties(verzoek, std::move(ct));
    }

    std::optional<DateTimeOffset> FindReturn(AstroPoint punt, double doelLongitude, const DateTimeOffset& zoekVanaf,
                                             ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset,
                                             std::stop_token ct) override
    {
        Tel("FindReturn");
        return doel_->FindReturn(punt, doelLongitude, zoekVanaf, zodiac, ayanamsa, zodiacOffset, std::move(ct));
    }

    std::vector<PuntAzimut> BerekenAzimutten(const DateTimeOffset& tijdUtc, const GeoLocation& locatie,
                                             std::span<const PuntPositie> posities, ZodiacSystem zodiac,
                                             Ayanamsa ayanamsa, double zodiacOffset, std::stop_token ct) override
    {
        Tel("BerekenAzimutten");
        return doel_->BerekenAzimutten(tijdUtc, locatie, posities, zodiac, ayanamsa, zodiacOffset, std::move(ct));
    }

    std::vector<AstrocartografieLijn> BerekenAstrocartografie(const DateTimeOffset& tijdUtc,
                                                              std::span<const AstroPoint> punten,
                                                              std::stop_token ct) override
    {
        Tel("BerekenAstrocartografie");
        return doel_->BerekenAstrocartografie(tijdUtc, punten, std::move(ct));
    }

    double BerekenGstGraden(const DateTimeOffset& tijdUtc, std::stop_token ct) override
    {
        Tel("BerekenGstGraden");
        return doel_->BerekenGstGraden(tijdUtc, std::move(ct));
    }

    std::function<double(double)> BerekenWareZonneboogSleutel(const DateTimeOffset& geboorteUtc) override
    {
        Tel("BerekenWareZonneboogSleutel");
        return doel_->BerekenWareZonneboogSleutel(geboorteUtc);
    }

    std::optional<OpkomstOndergangResultaat> BerekenOpkomstOndergang(AstroPoint punt, const DateTimeOffset& vanafUtc,
                                                                     const GeoLocation& locatie,
                                                                     std::stop_token ct) override
    {
        Tel("BerekenOpkomstOndergang");
        return doel_->BerekenOpkomstOndergang(punt, vanafUtc, locatie, std::move(ct));
    }

    std::optional<ZonsverduisteringResultaat>
    BerekenVolgendeZonsverduistering(const DateTimeOffset& vanafUtc, bool terugInDeTijd, std::stop_token ct) override
    {
        Tel("BerekenVolgendeZonsverduistering");
        return doel_->BerekenVolgendeZonsverduistering(vanafUtc, terugInDeTijd, std::move(ct));
    }

    std::optional<ZonsverduisteringWaarneming> BerekenZonsverduisteringVanuitLocatie(const DateTimeOffset& momentUtc,
                                                                                     const GeoLocation& locatie,
                                                                                     std::stop_token ct) override
    {
        Tel("BerekenZonsverduisteringVanuitLocatie");
        return doel_->BerekenZonsverduisteringVanuitLocatie(momentUtc, locatie, std::move(ct));
    }

    std::optional<MaansverduisteringResultaat>
    BerekenVolgendeMaansverduistering(const DateTimeOffset& vanafUtc, bool terugInDeTijd, std::stop_token ct) override
    {
        Tel("BerekenVolgendeMaansverduistering");
        return doel_->BerekenVolgendeMaansverduistering(vanafUtc, terugInDeTijd, std::move(ct));
    }

    std::optional<FaseResultaat> BerekenFase(AstroPoint punt, const DateTimeOffset& momentUtc,
                                             std::stop_token ct) override
    {
        Tel("BerekenFase");
        return doel_->BerekenFase(punt, momentUtc, std::move(ct));
    }

    double BerekenWareObliquiteit(const DateTimeOffset& momentUtc, std::stop_token ct) override
    {
        Tel("BerekenWareObliquiteit");
        return doel_->BerekenWareObliquiteit(momentUtc, std::move(ct));
    }

    std::pair<double, double> BerekenEclipticaNaarEquatoriaal(double lengte, double breedte, double obliquiteitGraden,
                                                              std::stop_token ct) override
    {
        Tel("BerekenEclipticaNaarEquatoriaal");
        return doel_->BerekenEclipticaNaarEquatoriaal(lengte, breedte, obliquiteitGraden, std::move(ct));
    }

    std::pair<double, double> BerekenEquatoriaalNaarEcliptica(double ra, double dec, double obliquiteitGraden,
                                                              std::stop_token ct) override
    {
        Tel("BerekenEquatoriaalNaarEcliptica");
        return doel_->BerekenEquatoriaalNaarEcliptica(ra, dec, obliquiteitGraden, std::move(ct));
    }

private:
    void Tel(const char* naam)
    {
        std::lock_guard slot(slot_);
        ++aanroepen_[naam];
    }

    std::shared_ptr<IEphemerisService> doel_;
    mutable std::mutex slot_;
    std::map<std::string, long> aanroepen_;
};

} // namespace vdv::bench
