#pragma once

// The one implementation of IEphemerisService and the only place that talks to the
// Swiss Ephemeris: positions with their provenance, house cusps and angles, the
// derived angles, lots and south nodes, the ayanamsa, the true obliquity and fixed
// stars. Every computation borrows its own instance from the session pool and returns
// it on every exit, so any number of computations may run at once on any threads.
//
// Conventions: every moment becomes a Julian day in universal time
// (HoekWiskunde::NaarJulianDag) for the universal-time calls of the library; sidereal
// results are the library's sidereal values plus `zodiacOffset`, reduced to [0, 360);
// tropical results ignore both `ayanamsa` and `zodiacOffset`. A failed library call is
// logged as a warning ("[SE] ...") and its point left out; a value the library returns
// that is not finite is logged and left out the same way, never handed on.
//
// The period searches, progressions, directions, returns, eclipses and horizon
// members hand their work to the classes of services/ephemeris/zoeken, each made per
// call on this service's pool and logger.

#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "services/ephemeris/EphemerisSessionPool.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vdv {

class EphemerisService final : public IEphemerisService {
public:
    // Flags of the position computations.
    static constexpr int TropischeVlaggen = 258;    // SEFLG_SWIEPH | SEFLG_SPEED
    static constexpr int SiderischeVlaggen = 65794; // ... | SEFLG_SIDEREAL

    // `ephemerisMap`: the folder of the data files (several folders separated by ':' are
    // searched in order); trailing "/" and "\" are replaced by exactly one "/". `logger`
    // may be null. Nothing is opened or computed here.
    explicit EphemerisService(std::string ephemerisMap, std::shared_ptr<ISternwaldLogger> logger = nullptr);
    ~EphemerisService() override;

    EphemerisService(const EphemerisService&) = delete;
    EphemerisService& operator=(const EphemerisService&) = delete;

    // ---- Parts of the contract built here ---------------------------------------------

    PositieBerekeningResultaat BerekenPositiesMetHerkomst(const DateTimeOffset& utcMoment,
                                                          std::span<const AstroPoint> punten,
                                                          ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                          Ayanamsa ayanamsa = Ayanamsa::Lahiri,
                                                          double zodiacOffset = 0.0, std::stop_token ct = {}) override;
    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& utcMoment, std::span<const AstroPoint> punten,
                                                ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                                std::stop_token ct = {}) override;
    std::vector<VasteSterPositie> BerekenVasteSterren(const DateTimeOffset& utcMoment,
                                                      std::span<const VasteSterInstelling> sterren,
                                                      ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                      Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                                      std::stop_token ct = {}) override;
    std::vector<PuntPositie> BerekenHoekpuntenEnArabischeDelen(double asc, double mc, double vertex, double eastPoint,
                                                               std::span<const PuntPositie> posities,
                                                               const std::optional<KaartHorizon>& horizon) override;
    HuizenResultaat CalculateHouses(const DateTimeOffset& utcMoment, const GeoLocation& location,
                                    HouseSystem houseSystem, ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                    Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                    std::stop_token ct = {}) override;
    ArmcHuizen CalculateHousesFromArmc(double armc, const DateTimeOffset& tijdstipVoorObliquiteit, double latitude,
                                       HouseSystem houseSystem, ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                       Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                       std::stop_token ct = {}) override;
    double BerekenAyanamsaGraden(const DateTimeOffset& momentUtc, Ayanamsa ayanamsa = Ayanamsa::Lahiri) override;
    double BerekenWareObliquiteit(const DateTimeOffset& momentUtc, std::stop_token ct = {}) override;
    // The files' last moment to the millisecond inside it (SwissEphInstantie::Bestandsranden).
    std::optional<DateTimeOffset> LaatsteBestandsmoment() override;

    // ---- Searches over time and sky questions (services/ephemeris/zoeken) --------------

    std::vector<TransitGebeurtenis>
    CalculateTransits(std::span<const PuntPositie> radixPosities, std::span<const AstroPoint> transitPlaneten,
                      const DateTimeOffset& van, const DateTimeOffset& naar, std::span<const AspectMetOrb> aspecten,
                      std::stop_token ct = {}, const VoortgangOntvanger& voortgang = nullptr, int maxParallelisme = -1,
                      ZodiacSystem zodiac = ZodiacSystem::Tropisch, Ayanamsa ayanamsa = Ayanamsa::Lahiri,
                      double zodiacOffset = 0.0) override;
    std::vector<StatieGebeurtenis> CalculateStations(std::span<const AstroPoint> planeten, const DateTimeOffset& van,
                                                     const DateTimeOffset& naar, std::stop_token ct = {},
                                                     const VoortgangOntvanger& voortgang = nullptr,
                                                     int maxParallelisme = -1) override;
    std::vector<PuntPositie> CalculateSecundaireProgressies(const DateTimeOffset& geboorteTijdUtc, double leeftijdJaren,
                                                            std::span<const AstroPoint> punten,
                                                            ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                            Ayanamsa ayanamsa = Ayanamsa::Lahiri,
                                                            double zodiacOffset = 0.0,
                                                            std::stop_token ct = {}) override;
    std::vector<PuntPositie> CalculateSolaireArc(const DateTimeOffset& geboorteTijdUtc,
                                                 std::span<const PuntPositie> radixPosities, double jaren,
                                                 std::stop_token ct = {}) override;
    std::vector<PuntPositie> CalculateTertiaireProgressies(const DateTimeOffset& geboorteTijdUtc, double leeftijdJaren,
                                                           std::span<const AstroPoint> punten,
                                                           ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                           Ayanamsa ayanamsa = Ayanamsa::Lahiri,
                                                           double zodiacOffset = 0.0, std::stop_token ct = {}) override;
    std::vector<PuntPositie> CalculateMinEenProgressies(const DateTimeOffset& geboorteTijdUtc, double leeftijdJaren,
                                                        std::span<const AstroPoint> punten,
                                                        ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                        Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                                        std::stop_token ct = {}) override;
    void StreamPositions(AstroPoint punt, const DateTimeOffset& from, const DateTimeOffset& totMoment, TimeSpan stap,
                         const PositieOntvanger& ontvanger, std::stop_token ct = {}) override;
    std::vector<PuntPositie> BerekenPrimaireDirectiePosities(
        std::span<const PuntPositie> radixPosities, double jaren, const DateTimeOffset& geboorteTijdUtc,
        PrimaireDirectieMethode methode = PrimaireDirectieMethode::Ptolemaeisch, double breedtegraad = 0.0,
        double ramc = 0.0, ZodiacSystem zodiac = ZodiacSystem::Tropisch, Ayanamsa ayanamsa = Ayanamsa::Lahiri,
        double zodiacOffset = 0.0) override;
    PrimaireDirectieTabelResultaat CalculatePrimaireDirecties(const PrimaireDirectieTabelVerzoek& verzoek,
                                                              std::stop_token ct = {}) override;
    std::optional<DateTimeOffset> FindReturn(AstroPoint punt, double doelLongitude, const DateTimeOffset& zoekVanaf,
                                             ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                             Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                             std::stop_token ct = {}) override;
    std::vector<PuntAzimut> BerekenAzimutten(const DateTimeOffset& tijdUtc, const GeoLocation& locatie,
                                             std::span<const PuntPositie> posities,
                                             ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                             Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                             std::stop_token ct = {}) override;
    std::vector<AstrocartografieLijn> BerekenAstrocartografie(const DateTimeOffset& tijdUtc,
                                                              std::span<const AstroPoint> punten,
                                                              std::stop_token ct = {}) override;
    double BerekenGstGraden(const DateTimeOffset& tijdUtc, std::stop_token ct = {}) override;
    std::function<double(double)> BerekenWareZonneboogSleutel(const DateTimeOffset& geboorteUtc) override;
    std::vector<MundaanAspectGebeurtenis>
    CalculateMundaneAspecten(std::span<const AstroPoint> lichamen, const DateTimeOffset& van,
                             const DateTimeOffset& naar, std::span<const AspectMetOrb> aspecten,
                             std::stop_token ct = {}, const VoortgangOntvanger& voortgang = nullptr,
                             int maxParallelisme = -1) override;
    std::vector<AspectVerloop> BerekenAspectVerlopen(std::span<const AspectVerloopVraag> vragen,
                                                     const DateTimeOffset& van, const DateTimeOffset& tot,
                                                     std::stop_token ct = {}) override;
    std::vector<MaanFaseGebeurtenis> CalculateMaanFasen(const DateTimeOffset& van, const DateTimeOffset& naar,
                                                        std::stop_token ct = {}) override;
    std::vector<IngresGebeurtenis>
    CalculateIngressen(std::span<const AstroPoint> punten, const DateTimeOffset& van, const DateTimeOffset& naar,
                       std::stop_token ct = {}, const VoortgangOntvanger& voortgang = nullptr, int maxParallelisme = -1,
                       ZodiacSystem zodiac = ZodiacSystem::Tropisch, Ayanamsa ayanamsa = Ayanamsa::Lahiri,
                       double zodiacOffset = 0.0) override;
    std::vector<HuisIngresGebeurtenis>
    CalculateHuisIngressen(std::span<const AstroPoint> punten, std::span<const HuisCusp> natalCusps,
                           const DateTimeOffset& van, const DateTimeOffset& naar, std::stop_token ct = {},
                           const VoortgangOntvanger& voortgang = nullptr, int maxParallelisme = -1,
                           ZodiacSystem zodiac = ZodiacSystem::Tropisch, Ayanamsa ayanamsa = Ayanamsa::Lahiri,
                           double zodiacOffset = 0.0) override;
    std::optional<OpkomstOndergangResultaat> BerekenOpkomstOndergang(AstroPoint punt, const DateTimeOffset& vanafUtc,
                                                                     const GeoLocation& locatie,
                                                                     std::stop_token ct = {}) override;
    std::optional<ZonsverduisteringResultaat> BerekenVolgendeZonsverduistering(const DateTimeOffset& vanafUtc,
                                                                               bool terugInDeTijd = false,
                                                                               std::stop_token ct = {}) override;
    std::optional<ZonsverduisteringWaarneming> BerekenZonsverduisteringVanuitLocatie(const DateTimeOffset& momentUtc,
                                                                                     const GeoLocation& locatie,
                                                                                     std::stop_token ct = {}) override;
    std::optional<MaansverduisteringResultaat> BerekenVolgendeMaansverduistering(const DateTimeOffset& vanafUtc,
                                                                                 bool terugInDeTijd = false,
                                                                                 std::stop_token ct = {}) override;
    std::optional<FaseResultaat> BerekenFase(AstroPoint punt, const DateTimeOffset& momentUtc,
                                             std::stop_token ct = {}) override;
    std::pair<double, double> BerekenEclipticaNaarEquatoriaal(double lengte, double breedte, double obliquiteitGraden,
                                                              std::stop_token ct = {}) override;
    std::pair<double, double> BerekenEquatoriaalNaarEcliptica(double ra, double dec, double obliquiteitGraden,
                                                              std::stop_token ct = {}) override;

    // ---- Building blocks of this service and of the period searches --------------------

    // False when the shipped files cannot be read: the test computation of the Sun and
    // then the Moon at 2000-01-01 12:00 UT failed or fell back to the analytic theory.
    // The test runs once per service; later calls give its answer again. A failing test
    // logs a warning.
    bool ZijnBestandenLeesbaar();

    // The Swiss Ephemeris sidereal mode of an ayanamsa; 1 (Lahiri) for a value outside
    // the table.
    static int SiderischeModus(Ayanamsa ayanamsa) noexcept;
    // The library's house-system letter; 'P' (Placidus) for a value outside the table.
    static char HuisSysteemLetter(HouseSystem houseSystem) noexcept;
    // True for a point this service can follow in time: a body number in the catalogue,
    // the derived point of an opposite pair, or a midpoint of two computable points.
    static bool IsBerekenbaarPunt(AstroPoint punt);
    // The base of a derived point (the White Moon's mean Black Moon, Priapus' true Black
    // Moon), which it lies exactly opposite; none for any other point.
    static std::optional<AstroPoint> TegenpuntBasis(AstroPoint punt) noexcept;

    // Single-point evaluations on an entry the caller has borrowed and set up (sidereal
    // mode). `vlaggen` are the library flags; with SEFLG_SIDEREAL in them the longitude
    // gets `zodiacOffset`. Failures are logged and give false.
    static std::pair<bool, double> BerekenLongitudeMetFlagsIntern(EphemerisSessionPool::Entry& entry, AstroPoint punt,
                                                                  const DateTimeOffset& moment, int vlaggen,
                                                                  ISternwaldLogger& logger, double zodiacOffset);
    static std::pair<bool, double> BerekenSnelheidMetFlagsIntern(EphemerisSessionPool::Entry& entry, AstroPoint punt,
                                                                 const DateTimeOffset& moment, int vlaggen,
                                                                 ISternwaldLogger& logger);
    struct LongitudeEnSnelheid {
        bool LongitudeGelukt = false;
        double Longitude = 0.0;
        bool SnelheidGelukt = false;
        double Snelheid = 0.0;
    };
    static LongitudeEnSnelheid BerekenLongitudeEnSnelheidMetFlagsIntern(EphemerisSessionPool::Entry& entry,
                                                                        AstroPoint punt, const DateTimeOffset& moment,
                                                                        int vlaggen, ISternwaldLogger& logger,
                                                                        double zodiacOffset);

    // The same on an entry of their own; NaN for each failed part.
    double BerekenLongitude(AstroPoint punt, const DateTimeOffset& moment, int vlaggen, int siderischeModus,
                            bool zetSiderischeModus, std::stop_token ct = {}, double zodiacOffset = 0.0);
    std::pair<double, double> BerekenLongitudeEnSnelheid(AstroPoint punt, const DateTimeOffset& moment, int vlaggen,
                                                         int siderischeModus, bool zetSiderischeModus,
                                                         std::stop_token ct = {}, double zodiacOffset = 0.0);

    // The true obliquity at a Julian day on a borrowed entry; the mean obliquity when the
    // library fails (logged).
    static double WareObliquiteit(EphemerisSessionPool::Entry& entry, ISternwaldLogger& logger, double julianDag);

    // The ephemeris folder as normalised at construction.
    const std::string& EphemerisMap() const noexcept { return ephemerisMap_; }
    EphemerisSessionPool& Pool() noexcept { return *pool_; }

private:
    static double AyanamsaZoalsToegepast(EphemerisSessionPool::Entry& entry, ISternwaldLogger& logger,
                                         double julianDag);
    bool ProbeerBestanden();

    std::string ephemerisMap_;
    std::shared_ptr<ISternwaldLogger> logger_;
    std::unique_ptr<EphemerisSessionPool> pool_;
    std::atomic<int> waarschuwingGegeven_{0};
    std::atomic<int> leesbaar_{-1}; // the readability test's answer: -1 not yet asked, 0 no, 1 yes
};

} // namespace vdv
