#pragma once

// The horary analysis: the considerations before judgement, the significators and every
// relation between them, and the further chart factors of a traditional judgement, for
// one chart and one asked house. Synchronous; the horary screen calls it from a worker.

#include "core/calculation/PlanetaireUrenBerekening.h"
#include "core/enums/ZodiacSystem.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/uurhoek/UurhoekAnalyse.h"
#include "core/models/uurhoek/UurhoekAnalyseOpties.h"
#include "core/settings/VasteSterInstelling.h"
#include "core/time/DateTime.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vdv {

class IUurhoekAnalyseService {
public:
    virtual ~IUurhoekAnalyseService() = default;

    // `gevraagdeHuis` is the house of the quesited (1 to 12). Without options the
    // standard rule set applies. `vasteSterLongitudes` maps a star's name to its
    // longitude at the chart moment, for the stars BenodigdeVasteSterren names; degrees
    // throughout, geographic longitude east positive.
    virtual UurhoekAnalyse Analyseer(
        std::span<const PuntPositie> posities, std::span<const HuisCusp> huizen, std::span<const Aspect> aspecten,
        double asc, int gevraagdeHuis, const std::optional<UurhoekAnalyseOpties>& opties = std::nullopt,
        std::optional<DateTime> chartTimeUtc = std::nullopt, std::optional<double> geoBreedtegraad = std::nullopt,
        std::optional<double> geoLengtegraad = std::nullopt,
        std::optional<double> preNatalSyzygyLongitude = std::nullopt,
        const std::map<std::string, double>& vasteSterLongitudes = {},
        const std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten>& planetaireDagMomenten = std::nullopt,
        std::optional<double> wareObliquiteitGraden = std::nullopt, ZodiacSystem zodiac = ZodiacSystem::Tropisch,
        double ayanamsaGraden = 0.0, double zodiacOffset = 0.0) = 0;

    // The fixed stars the analysis needs; the caller has the ephemeris compute them.
    virtual std::vector<VasteSterInstelling> BenodigdeVasteSterren() = 0;
};

} // namespace vdv
