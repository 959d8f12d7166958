#pragma once

#include "core/enums/SectStatus.h"
#include "core/models/technieken/HuisHeerserRij.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

namespace vdv {

// A row of the Hellenistic time-lords view. The rulership service builds the rows with
// the neutral values (Neutraal, no joy, false, false); the view may fill them in.
class HuisHeerserRijHellenistisch final : public RecordFamilieLid<HuisHeerserRijHellenistisch, HuisHeerserRij> {
public:
    SectStatus SectGewicht = SectStatus::Neutraal;
    std::optional<std::int32_t> Joy; // house number shown in the joy column
    bool IsProfectedHuis = false;
    bool IsZRActiefTeken = false;

    HuisHeerserRijHellenistisch(std::int32_t huisNummer, double cuspLongitude, Zodiac cuspTeken,
                                std::optional<AstroPoint> klassiekHeerser, std::optional<AstroPoint> modernHeerser,
                                std::optional<AstroPoint> almutenCusp, SectStatus sectGewicht,
                                std::optional<std::int32_t> joy, bool isProfectedHuis, bool isZRActiefTeken)
        : RecordFamilieLid(huisNummer, cuspLongitude, cuspTeken, klassiekHeerser, modernHeerser, almutenCusp),
          SectGewicht(sectGewicht), Joy(joy), IsProfectedHuis(isProfectedHuis), IsZRActiefTeken(isZRActiefTeken)
    {
    }

    VDV_RECORD_VELDEN(HuisHeerserRijHellenistisch, HuisNummer, CuspLongitude, CuspTeken, KlassiekHeerser, ModernHeerser,
                      AlmutenCusp, SectGewicht, Joy, IsProfectedHuis, IsZRActiefTeken)
};

} // namespace vdv
