#pragma once

#include "core/models/analyse/AlmutenScoreDetail.h"
#include "core/models/technieken/HuisHeerserRij.h"

#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

namespace vdv {

// A row of the almuten view.
class HuisHeerserRijAlmuten final : public RecordFamilieLid<HuisHeerserRijAlmuten, HuisHeerserRij> {
public:
    // Essential dignity score of the traditional ruler at its own position; 0 when that
    // ruler is not among the chart's positions.
    std::int32_t EssentieelScore = 0;
    std::optional<AlmutenScoreDetail> Detail; // the rulership service leaves it empty

    HuisHeerserRijAlmuten(std::int32_t huisNummer, double cuspLongitude, Zodiac cuspTeken,
                          std::optional<AstroPoint> klassiekHeerser, std::optional<AstroPoint> modernHeerser,
                          std::optional<AstroPoint> almutenCusp, std::int32_t essentieelScore,
                          std::optional<AlmutenScoreDetail> detail = std::nullopt)
        : RecordFamilieLid(huisNummer, cuspLongitude, cuspTeken, klassiekHeerser, modernHeerser, almutenCusp),
          EssentieelScore(essentieelScore), Detail(std::move(detail))
    {
    }

    VDV_RECORD_VELDEN(HuisHeerserRijAlmuten, HuisNummer, CuspLongitude, CuspTeken, KlassiekHeerser, ModernHeerser,
                      AlmutenCusp, EssentieelScore, Detail)
};

} // namespace vdv
