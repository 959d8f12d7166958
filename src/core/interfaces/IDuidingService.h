#pragma once

// Generated interpretation texts: the report of a chart and the narrative on one theme.
// `taal` is a language code ("nl", "en", "de", "fr").

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/ChartType.h"
#include "core/enums/ZodiacSystem.h"
#include "core/models/analyse/DuidingRapport.h"
#include "core/models/analyse/DuidingThema.h"
#include "core/models/analyse/DuidingVerhaal.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"

#include <functional>
#include <span>
#include <string_view>

namespace vdv {

class IDuidingService {
public:
    // An empty predicate lets everything through.
    using PuntFilter = std::function<bool(AstroPoint)>;
    using AspectFilter = std::function<bool(AspectType)>;

    virtual ~IDuidingService() = default;

    // The report in the requested language, restricted to the points and aspect types
    // the predicates accept. `huizenTeruggevallen`: the house system gave way to Porphyry
    // inside the polar circles, which the report tells first.
    virtual DuidingRapport GenereerDuiding(std::span<const PuntPositie> posities, std::span<const HuisCusp> huizen,
                                           std::span<const Aspect> aspecten, ChartType kaarttype, ZodiacSystem zodiac,
                                           std::string_view taal = "nl", const PuntFilter& isPuntZichtbaar = nullptr,
                                           const AspectFilter& isAspectZichtbaar = nullptr,
                                           bool huizenTeruggevallen = false) = 0;

    // The narrative on `thema` from a report GenereerDuiding made.
    virtual DuidingVerhaal GenereerVerhaal(const DuidingRapport& rapport, std::span<const PuntPositie> posities,
                                           std::span<const HuisCusp> huizen, std::span<const Aspect> aspecten,
                                           DuidingThema thema, bool gebruikModerneHeersers,
                                           std::string_view taal = "nl") = 0;
};

} // namespace vdv
