#pragma once

// The one contract through which the system obtains astronomical facts. Conventions of
// every member:
// - Moments are instants given as DateTimeOffset and read as universal time.
// - Angles are degrees; longitudes in results lie in [0, 360).
// - The zodiac triple (zodiac, ayanamsa, zodiacOffset) selects the zodiac of the
//   results: sidereal computes in the library's sidereal mode for `ayanamsa` and then
//   adds `zodiacOffset` to every longitude, cusp and angle (never to Armc); tropical
//   ignores both.
// - `maxParallelisme` bounds the concurrent sub-computations of the long searches (-1:
//   no bound); `voortgang` receives a report each time one point's search has finished.
// - Members may be called from any thread and concurrently.
//
// The members with a body are the contract's own defaults. They give the neutral
// answer (empty list, none, a fixed value), which callers read as "not available",
// never as an error, until an implementation replaces them.

#include "core/astrocartography/AstrocartografieLijn.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/PrimaireDirectieMethode.h"
#include "core/enums/ZodiacSystem.h"
#include "core/models/chart/FaseResultaat.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/HuizenResultaat.h"
#include "core/models/chart/KaartHorizon.h"
#include "core/models/chart/MaansverduisteringResultaat.h"
#include "core/models/chart/OpkomstOndergangResultaat.h"
#include "core/models/chart/PositieBerekeningResultaat.h"
#include "core/models/chart/PuntAzimut.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/chart/VasteSterPositie.h"
#include "core/models/chart/ZonsverduisteringResultaat.h"
#include "core/models/chart/ZonsverduisteringWaarneming.h"
#include "core/models/technieken/AspectVerloop.h"
#include "core/models/technieken/AspectVerloopVraag.h"
#include "core/models/technieken/HuisIngresGebeurtenis.h"
#include "core/models/technieken/IngresGebeurtenis.h"
#include "core/models/technieken/MaanFaseGebeurtenis.h"
#include "core/models/technieken/MundaanAspectGebeurtenis.h"
#include "core/models/technieken/PrimaireDirectieTabelResultaat.h"
#include "core/models/technieken/PrimaireDirectieTabelVerzoek.h"
#include "core/models/technieken/StatieGebeurtenis.h"
#include "core/models/technieken/TransitGebeurtenis.h"
#include "core/models/technieken/TransitVoortgang.h"
#include "core/settings/VasteSterInstelling.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"
#include "core/values/GeoLocation.h"

#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <tuple>
#include <utility>
#include <vector>

namespace vdv {

class IEphemerisService {
public:
    using VoortgangOntvanger = std::function<void(const TransitVoortgang&)>;
    // An aspect to search for, with its orb in degrees.
    using AspectMetOrb = std::pair<AspectType, double>;
    // Receives one streamed position; returning false ends the stream.
    using PositieOntvanger = std::function<bool(const DateTimeOffset&, const PuntPositie&)>;
    // Cusps, ascendant, midheaven, vertex and east point.
    using ArmcHuizen = std::tuple<std::vector<HuisCusp>, double, double, double, double>;

    // The mean obliquity that stands in when no implementation computes the true one.
    static constexpr double GemiddeldeObliquiteitGraden = 23.4393;

    virtual ~IEphemerisService() = default;

    // 1. The positions with their provenance. Default: CalculatePositions with an empty
    // provenance; its failures and cancellation pass through unchanged.
    virtual PositieBerekeningResultaat BerekenPositiesMetHerkomst(const DateTimeOffset& utcMoment,
                                                                  std::span<const AstroPoint> punten,
                                                                  ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                                  Ayanamsa ayanamsa = Ayanamsa::Lahiri,
                                                                  double zodiacOffset = 0.0, std::stop_token ct = {});

    // 2. One position per point that could be computed; a failing point is logged ("[SE]").
    virtual std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& utcMoment,
                                                        std::span<const AstroPoint> punten,
                                                        ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                        Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                                        std::stop_token ct = {}) = 0;

    // 3. Stars whose library name is empty are skipped; results carry the display name.
    virtual std::vector<VasteSterPositie> BerekenVasteSterren(const DateTimeOffset& utcMoment,
                                                              std::span<const VasteSterInstelling> sterren,
                                                              ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                              Ayanamsa ayanamsa = Ayanamsa::Lahiri,
                                                              double zodiacOffset = 0.0, std::stop_token ct = {}) = 0;

    // 4. The angles, vertex points, lots and south nodes, in the contract's fixed order.
    // `horizon` is the chart's sky (none for a chart without one), for the sect of the lots.
    virtual std::vector<PuntPositie> BerekenHoekpuntenEnArabischeDelen(double asc, double mc, double vertex,
                                                                       double eastPoint,
                                                                       std::span<const PuntPositie> posities,
                                                                       const std::optional<KaartHorizon>& horizon) = 0;

    // 5. Raises HuizenBerekeningException when no houses can be computed.
    virtual HuizenResultaat CalculateHouses(const DateTimeOffset& utcMoment, const GeoLocation& location,
                                            HouseSystem houseSystem, ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                            Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                            std::stop_token ct = {}) = 0;

    // 6. Houses from a given sidereal angle; the obliquity is that of `tijdstipVoorObliquiteit`.
    virtual ArmcHuizen CalculateHousesFromArmc(double armc, const DateTimeOffset& tijdstipVoorObliquiteit,
                                               double latitude, HouseSystem houseSystem,
                                               ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                               Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                               std::stop_token ct = {}) = 0;

    // 7. The sidereal offset at a moment.
    virtual double BerekenAyanamsaGraden(const DateTimeOffset& momentUtc, Ayanamsa ayanamsa = Ayanamsa::Lahiri) = 0;

    // 8. Transits of `transitPlaneten` to the natal positions between `van` and `naar`.
    virtual std::vector<TransitGebeurtenis>
    CalculateTransits(std::span<const PuntPositie> radixPosities, std::span<const AstroPoint> transitPlaneten,
                      const DateTimeOffset& van, const DateTimeOffset& naar, std::span<const AspectMetOrb> aspecten,
                      std::stop_token ct = {}, const VoortgangOntvanger& voortgang = nullptr, int maxParallelisme = -1,
                      ZodiacSystem zodiac = ZodiacSystem::Tropisch, Ayanamsa ayanamsa = Ayanamsa::Lahiri,
                      double zodiacOffset = 0.0) = 0;

    // 9.
    virtual std::vector<StatieGebeurtenis> CalculateStations(std::span<const AstroPoint> planeten,
                                                             const DateTimeOffset& van, const DateTimeOffset& naar,
                                                             std::stop_token ct = {},
                                                             const VoortgangOntvanger& voortgang = nullptr,
                                                             int maxParallelisme = -1) = 0;

    // 10. Aspects between transiting bodies. Default: none.
    virtual std::vector<MundaanAspectGebeurtenis>
    CalculateMundaneAspecten(std::span<const AstroPoint> lichamen, const DateTimeOffset& van,
                             const DateTimeOffset& naar, std::span<const AspectMetOrb> aspecten,
                             std::stop_token ct = {}, const VoortgangOntvanger& voortgang = nullptr,
                             int maxParallelisme = -1);

    // 10a. How each asked aspect between two moving bodies goes on from `van`: within the
    // window until one of the two leaves its sign (at most until `tot`), when it becomes
    // exact, or how close it comes, and the stations before that; one answer per question.
    // Default: none.
    virtual std::vector<AspectVerloop> BerekenAspectVerlopen(std::span<const AspectVerloopVraag> vragen,
                                                             const DateTimeOffset& van, const DateTimeOffset& tot,
                                                             std::stop_token ct = {});

    // 11. Default: none.
    virtual std::vector<MaanFaseGebeurtenis> CalculateMaanFasen(const DateTimeOffset& van, const DateTimeOffset& naar,
                                                                std::stop_token ct = {});

    // 12. Sign ingresses. Default: none.
    virtual std::vector<IngresGebeurtenis>
    CalculateIngressen(std::span<const AstroPoint> punten, const DateTimeOffset& van, const DateTimeOffset& naar,
                       std::stop_token ct = {}, const VoortgangOntvanger& voortgang = nullptr, int maxParallelisme = -1,
                       ZodiacSystem zodiac = ZodiacSystem::Tropisch, Ayanamsa ayanamsa = Ayanamsa::Lahiri,
                       double zodiacOffset = 0.0);

    // 13. Crossings of the natal cusps, the cusps and the bodies in the zodiac given. Default: none.
    virtual std::vector<HuisIngresGebeurtenis>
    CalculateHuisIngressen(std::span<const AstroPoint> punten, std::span<const HuisCusp> natalCusps,
                           const DateTimeOffset& van, const DateTimeOffset& naar, std::stop_token ct = {},
                           const VoortgangOntvanger& voortgang = nullptr, int maxParallelisme = -1,
                           ZodiacSystem zodiac = ZodiacSystem::Tropisch, Ayanamsa ayanamsa = Ayanamsa::Lahiri,
                           double zodiacOffset = 0.0);

    // 14. Positions at birth plus one day per year of age.
    virtual std::vector<PuntPositie>
    CalculateSecundaireProgressies(const DateTimeOffset& geboorteTijdUtc, double leeftijdJaren,
                                   std::span<const AstroPoint> punten, ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                   Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                   std::stop_token ct = {}) = 0;

    // 15. The natal positions advanced by the solar arc of `jaren`.
    virtual std::vector<PuntPositie> CalculateSolaireArc(const DateTimeOffset& geboorteTijdUtc,
                                                         std::span<const PuntPositie> radixPosities, double jaren,
                                                         std::stop_token ct = {}) = 0;

    // 16. Positions at birth plus 12.368266262204719 days per year of age.
    virtual std::vector<PuntPositie>
    CalculateTertiaireProgressies(const DateTimeOffset& geboorteTijdUtc, double leeftijdJaren,
                                  std::span<const AstroPoint> punten, ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                  Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                  std::stop_token ct = {}) = 0;

    // 17. Positions at birth plus 27.32166 days per year of age.
    virtual std::vector<PuntPositie> CalculateMinEenProgressies(const DateTimeOffset& geboorteTijdUtc,
                                                                double leeftijdJaren,
                                                                std::span<const AstroPoint> punten,
                                                                ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                                Ayanamsa ayanamsa = Ayanamsa::Lahiri,
                                                                double zodiacOffset = 0.0, std::stop_token ct = {}) = 0;

    // 18. The positions of one point from `from` to `totMoment` in steps of `stap`.
    virtual void StreamPositions(AstroPoint punt, const DateTimeOffset& from, const DateTimeOffset& totMoment,
                                 TimeSpan stap, const PositieOntvanger& ontvanger, std::stop_token ct = {}) = 0;

    // 19. Directed positions for an age.
    virtual std::vector<PuntPositie> BerekenPrimaireDirectiePosities(
        std::span<const PuntPositie> radixPosities, double jaren, const DateTimeOffset& geboorteTijdUtc,
        PrimaireDirectieMethode methode = PrimaireDirectieMethode::Ptolemaeisch, double breedtegraad = 0.0,
        double ramc = 0.0, ZodiacSystem zodiac = ZodiacSystem::Tropisch, Ayanamsa ayanamsa = Ayanamsa::Lahiri,
        double zodiacOffset = 0.0) = 0;

    // 20. The table of primary directions.
    virtual PrimaireDirectieTabelResultaat CalculatePrimaireDirecties(const PrimaireDirectieTabelVerzoek& verzoek,
                                                                      std::stop_token ct = {}) = 0;

    // 21. The first moment from `zoekVanaf` on at which the point reaches `doelLongitude`.
    virtual std::optional<DateTimeOffset> FindReturn(AstroPoint punt, double doelLongitude,
                                                     const DateTimeOffset& zoekVanaf,
                                                     ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                     Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                                     std::stop_token ct = {}) = 0;

    // 22.
    virtual std::vector<PuntAzimut> BerekenAzimutten(const DateTimeOffset& tijdUtc, const GeoLocation& locatie,
                                                     std::span<const PuntPositie> posities,
                                                     ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                                     Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                                     std::stop_token ct = {}) = 0;

    // 23.
    virtual std::vector<AstrocartografieLijn> BerekenAstrocartografie(const DateTimeOffset& tijdUtc,
                                                                      std::span<const AstroPoint> punten,
                                                                      std::stop_token ct = {}) = 0;

    // 24. Greenwich sidereal time in degrees.
    virtual double BerekenGstGraden(const DateTimeOffset& tijdUtc, std::stop_token ct = {}) = 0;

    // 25. The true solar-arc key of a birth: age in years to arc in degrees.
    virtual std::function<double(double)> BerekenWareZonneboogSleutel(const DateTimeOffset& geboorteUtc) = 0;

    // 26. Next rise and set. Default: none.
    virtual std::optional<OpkomstOndergangResultaat> BerekenOpkomstOndergang(AstroPoint punt,
                                                                             const DateTimeOffset& vanafUtc,
                                                                             const GeoLocation& locatie,
                                                                             std::stop_token ct = {});

    // 27. The next solar eclipse, or the previous one. Default: none.
    virtual std::optional<ZonsverduisteringResultaat> BerekenVolgendeZonsverduistering(const DateTimeOffset& vanafUtc,
                                                                                       bool terugInDeTijd = false,
                                                                                       std::stop_token ct = {});

    // 28. Default: none.
    virtual std::optional<ZonsverduisteringWaarneming>
    BerekenZonsverduisteringVanuitLocatie(const DateTimeOffset& momentUtc, const GeoLocation& locatie,
                                          std::stop_token ct = {});

    // 29. Default: none.
    virtual std::optional<MaansverduisteringResultaat> BerekenVolgendeMaansverduistering(const DateTimeOffset& vanafUtc,
                                                                                         bool terugInDeTijd = false,
                                                                                         std::stop_token ct = {});

    // 30. Default: none.
    virtual std::optional<FaseResultaat> BerekenFase(AstroPoint punt, const DateTimeOffset& momentUtc,
                                                     std::stop_token ct = {});

    // 30a. The last moment (universal time) at which the ephemeris files give the Sun, the
    // Moon and the planets up to Pluto: a computation past it fails. None without such files
    // (the library's analytic theory has no end). Default: none.
    virtual std::optional<DateTimeOffset> LaatsteBestandsmoment();

    // 31. Default: the mean obliquity 23.4393 whatever the moment.
    virtual double BerekenWareObliquiteit(const DateTimeOffset& momentUtc, std::stop_token ct = {});

    // 32. Ecliptic (longitude, latitude) to equatorial (right ascension in [0, 360),
    // declination). The sine of the declination is clamped to [-1, 1], so rounding never
    // turns a pole into NaN.
    virtual std::pair<double, double>
    BerekenEclipticaNaarEquatoriaal(double lengte, double breedte, double obliquiteitGraden, std::stop_token ct = {});

    // 33. Equatorial (right ascension, declination) to ecliptic (longitude in [0, 360),
    // latitude); the inverse of 32.
    virtual std::pair<double, double> BerekenEquatoriaalNaarEcliptica(double ra, double dec, double obliquiteitGraden,
                                                                      std::stop_token ct = {});
};

} // namespace vdv
