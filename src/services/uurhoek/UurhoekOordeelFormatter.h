#pragma once

// Weighs a finished horary analysis into a judgement: weighted testimonies for and
// against, collected from the facts of the analysis in a fixed order, their sum, the
// verdict of that sum and five titled sections of text. Every text comes from the
// wording object, so one formatter serves all languages. Pure; any thread may call it.
//
// Verdict bands of the total T on a radical chart: T >= 8 strong yes, 4..7 yes with
// reservation, 1..3 slightly positive, 0 uncertain, -3..-1 slightly negative, -7..-4
// mostly no, T <= -8 strong no; a chart that is not radical is NietRadicaal whatever T.

#include "core/enums/OordeelSectieSoort.h"
#include "core/enums/VerdictSoort.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/uurhoek/DispositorNode.h"
#include "core/models/uurhoek/SignificatorInfo.h"
#include "core/models/uurhoek/UurhoekAnalyse.h"
#include "core/models/uurhoek/UurhoekAnalyseOpties.h"
#include "core/models/uurhoek/UurhoekOordeel.h"
#include "core/models/uurhoek/UurhoekOordeelSectie.h"
#include "core/models/uurhoek/UurhoekTestimonie.h"
#include "services/uurhoek/IUurhoekOordeelStrings.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vdv {

class UurhoekOordeelFormatter {
public:
    UurhoekOordeelFormatter() = delete;

    // Of the options only GebruikTopicGewogenTestimonies is read: with it an aspect that
    // involves the quesited weighs one point more (refranation and abscission one less).
    // The real moments of the aspects are dated on the wall clock of the chart's zone when
    // one is given (it may be null), else in universal time.
    static UurhoekOordeel MaakOordeel(const UurhoekAnalyse& analyse, const IUurhoekOordeelStrings& strings,
                                      const std::optional<UurhoekAnalyseOpties>& opties = std::nullopt,
                                      const KaartTijdzone* zone = nullptr);

    static VerdictSoort BepaalVerdictSoort(bool isRadicaal, int totaal, bool komtTotPerfectie) noexcept;

    // The matter perfects: by an aspect of the significators that is not refranated, or by a
    // translation or collection of light that is not prohibited.
    static bool KomtTotPerfectie(const UurhoekAnalyse& analyse) noexcept;

    // The planet's name in the wording when there is a planet, else the stored name.
    static std::string AlmutenNaam(std::optional<AstroPoint> punt, const std::optional<std::string>& opgeslagenNaam,
                                   const IUurhoekOordeelStrings& strings);

    // The five sections, in the order of OordeelSectieSoort. The lists handed to the
    // summary are the testimonies in the order they were collected.
    static UurhoekOordeelSectie MaakOpeningSectie(const UurhoekAnalyse& analyse, std::string_view verdict,
                                                  const IUurhoekOordeelStrings& strings);
    static UurhoekOordeelSectie MaakSignificatorenSectie(const UurhoekAnalyse& analyse,
                                                         const IUurhoekOordeelStrings& strings);
    static UurhoekOordeelSectie MaakPerfectierouteSectie(const UurhoekAnalyse& analyse,
                                                         const IUurhoekOordeelStrings& strings,
                                                         const KaartTijdzone* zone = nullptr);
    static UurhoekOordeelSectie MaakContextSectie(const UurhoekAnalyse& analyse, const IUurhoekOordeelStrings& strings);
    static UurhoekOordeelSectie MaakSamenvattingSectie(const UurhoekAnalyse& analyse,
                                                       std::span<const UurhoekTestimonie> voor,
                                                       std::span<const UurhoekTestimonie> tegen, int totaal,
                                                       std::string_view verdict, const IUurhoekOordeelStrings& strings,
                                                       const KaartTijdzone* zone = nullptr);

    // One line: the significator with its dignities and marks, or "not determined".
    static std::string VoegSignificatorToe(const std::optional<SignificatorInfo>& sig, std::string_view rol,
                                           const IUurhoekOordeelStrings& strings);

    // The sign of a dispositor step in the wording, else the stored sign name.
    static std::string NodeTekenNaam(const DispositorNode& node, const IUurhoekOordeelStrings& strings);
};

} // namespace vdv
