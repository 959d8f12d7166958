/*
 * Extends the shared house-rulership row with a reception flag and an optional almuten tooltip,
 * which makes it a concrete row type.
 */
#pragma once

#include "core/models/technieken/HuisHeerserRij.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace vdv {

// A row of the classical rulership table.
class HuisHeerserRijKlassiek final : public RecordFamilieLid<HuisHeerserRijKlassiek, HuisHeerserRij> {
public:
    bool ToontReceptieIndicator = false;            // false as the rulership service builds it
    std::optional<std::string> AlmutenTooltipTekst; // present only when AlmutenCusp is set

    // The six shared values go to the base; the tooltip is stored as given, without a look at
    // almutenCusp, so the caller keeps the two consistent.
    HuisHeerserRijKlassiek(std::int32_t huisNummer, double cuspLongitude, Zodiac cuspTeken,
                           std::optional<AstroPoint> klassiekHeerser, std::optional<AstroPoint> modernHeerser,
                           std::optional<AstroPoint> almutenCusp, bool toontReceptieIndicator,
                           std::optional<std::string> almutenTooltipTekst = std::nullopt)
        : RecordFamilieLid(huisNummer, cuspLongitude, cuspTeken, klassiekHeerser, modernHeerser, almutenCusp),
          ToontReceptieIndicator(toontReceptieIndicator), AlmutenTooltipTekst(std::move(almutenTooltipTekst))
    {
    }

    // HuisHeerserRij has no field list of its own, so its six fields are repeated here; a new
    // shared field must be added in each variant.
    VDV_RECORD_VELDEN(HuisHeerserRijKlassiek, HuisNummer, CuspLongitude, CuspTeken, KlassiekHeerser, ModernHeerser,
                      AlmutenCusp, ToontReceptieIndicator, AlmutenTooltipTekst)
};

} // namespace vdv
