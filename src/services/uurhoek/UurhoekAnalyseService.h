#pragma once

// The horary analysis: turns the chart of the moment a question was asked and the house
// of the question into one analysis record: the considerations before judgement, the
// significators, the ways the matter can or cannot perfect, receptions, timing, lots,
// fixed stars, nodes, declinations, the planetary day and hour, almutens and further
// findings. It judges nothing itself; the judgement formatter weighs the record.
//
// Stateless between calls: one instance serves every caller, concurrently. The texts it
// stores in the record are Dutch; the judgement words the facts in the interface
// language.

#include "core/interfaces/IUurhoekAnalyseService.h"
#include "core/models/uurhoek/GelijkheidReceptie.h"
#include "core/models/uurhoek/MaanVolgendAspect.h"
#include "core/models/uurhoek/MaanVorigAspect.h"
#include "core/models/uurhoek/MalefiekAspectOpSignificator.h"
#include "core/models/uurhoek/SignificatorCuspAspect.h"
#include "services/klassiek/ReceptieDetector.h"
#include "services/uurhoek/EchteBeweging.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vdv {

class UurhoekAnalyseService final : public IUurhoekAnalyseService {
public:
    // Without an ephemeris every aspect is judged on the planets' present speeds.
    UurhoekAnalyseService();
    // With it (may be null), the aspects that concern the significators are judged on the
    // planets' real motion from the chart's moment on (EchteBeweging): perfection,
    // refranation, abscission, translation, collection, prohibition, frustration and the
    // malefics' blockages, and the timing's count of degrees; the present speeds only
    // where the real motion cannot tell.
    explicit UurhoekAnalyseService(std::shared_ptr<IEphemerisService> efemeride);

    // Raises ArgumentFout for a non-finite Ascendant ("asc") and ArgumentBuitenBereikFout
    // for a house outside 1..12 ("gevraagdeHuis"), in that order. Fewer than twelve cusps
    // give the incomplete-chart result.
    UurhoekAnalyse Analyseer(
        std::span<const PuntPositie> posities, std::span<const HuisCusp> huizen, std::span<const Aspect> aspecten,
        double asc, int gevraagdeHuis, const std::optional<UurhoekAnalyseOpties>& opties = std::nullopt,
        std::optional<DateTime> chartTimeUtc = std::nullopt, std::optional<double> geoBreedtegraad = std::nullopt,
        std::optional<double> geoLengtegraad = std::nullopt,
        std::optional<double> preNatalSyzygyLongitude = std::nullopt,
        const std::map<std::string, double>& vasteSterLongitudes = {},
        const std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten>& planetaireDagMomenten = std::nullopt,
        std::optional<double> wareObliquiteitGraden = std::nullopt, ZodiacSystem zodiac = ZodiacSystem::Tropisch,
        double ayanamsaGraden = 0.0, double zodiacOffset = 0.0) override;

    std::vector<VasteSterInstelling> BenodigdeVasteSterren() override;

    // The obliquity of the ecliptic used when the caller passes none (degrees).
    static constexpr double StandaardObliquiteit = 23.4392911;

    // The timing estimate g × f in the unit after the slower sign quality of the
    // two significators (cardinal days, mutable weeks, fixed months); f from the larger
    // house class (angular 0.7, succedent 1.0, cadent 1.4) and, when asked, from their
    // speeds (retrograde 1.2, both faster than 2°/day 0.85, the slower under 0.05°/day 1.2).
    static TimingIndicatie BouwTimingIndicatie(std::span<const HuisCusp> huizen, bool perHuis, bool perSnelheid,
                                               double graden, double vragerLongitudeTeken,
                                               double gevraagdeLongitudeTeken, double vragerLongitudeHuis,
                                               double gevraagdeLongitudeHuis, double vragerSnelheid,
                                               double gevraagdeSnelheid);
    // 0 cardinal, 1 mutable, 2 fixed.
    static int TekenKlasse(double longitude);
    // 0 angular, 2 cadent, 1 succedent or no house.
    static int HuisKlasse(std::span<const HuisCusp> huizen, double longitude);

    // Two different planets in different signs at nearly the same degree of their signs
    // (within 1°, not wrapping round the sign boundary).
    static std::optional<GelijkheidReceptie> BepaalGelijkheidReceptie(const std::optional<SignificatorInfo>& a,
                                                                      const std::optional<SignificatorInfo>& b);

    // The Moon's closest applying (next) or separating (previous) major aspect to the
    // Sun, Mercury, Venus, Mars, Jupiter or Saturn; equal orbs go to the lower point.
    static std::optional<MaanVolgendAspect> ZoekMaanVolgendAspect(std::span<const Aspect> aspecten);
    static std::optional<MaanVorigAspect> ZoekMaanVorigAspect(std::span<const Aspect> aspecten);

    // The blockages by Mars or Saturn of the querent and the quesited (when that
    // significator is not itself a malefic): their conjunctions, squares and oppositions, one
    // per aspect. The aspect of the two significators themselves is their perfection, judged
    // once as such; a malefic's trine or sextile blocks nothing; and where the significators
    // perfect, an applying aspect blocks only when it perfects first.
    static std::vector<MalefiekAspectOpSignificator>
    ZoekMalefiekeAspecten(std::span<const Aspect> aspecten, const std::optional<SignificatorInfo>& vrager,
                          const std::optional<SignificatorInfo>& gevraagde,
                          std::span<const SignificatorAspect> significatorAspecten,
                          std::span<const PuntPositie> posities, const EchteBeweging* beweging = nullptr);

    // The major aspects (within 3°) of the querent, the Moon and the quesited to the cusp
    // of the house, ordered by orb.
    static std::vector<SignificatorCuspAspect> BerekenSigCuspAspecten(const std::optional<SignificatorInfo>& vrager,
                                                                      const std::optional<SignificatorInfo>& maan,
                                                                      const std::optional<SignificatorInfo>& gevraagde,
                                                                      int huis, std::span<const HuisCusp> huizen);

private:
    ReceptieDetector receptieDetector_;
    std::shared_ptr<IEphemerisService> efemeride_;
};

} // namespace vdv
