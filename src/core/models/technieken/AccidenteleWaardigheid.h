#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/HuisType.h"

#include <cstdint>

namespace vdv {

// The accidental dignities of one point; the producer fills every field. Cazimi, combust
// and under the beams exclude each other and are never set for the Sun or in a chart
// without the Sun; IsSnel and IsLangzaam are false for a retrograde point and for one
// without a known mean motion.
struct AccidenteleWaardigheid {
    AstroPoint Punt = AstroPoint::Zon;
    bool IsCazimi = false;         // at most 17' from the Sun
    bool IsVerbrand = false;       // within the combustion orb, not cazimi
    bool IsOnderDeStralen = false; // beyond the combustion orb, within 17 degrees
    bool IsRetrograde = false;
    bool IsStationair = false;
    HuisType Huispositie = HuisType::Hoekig;
    std::int32_t HuisNummer = 1; // 1..12
    bool IsInVreugde = false;
    bool IsHayyiz = false;
    bool IsPeregrien = false;         // no essential dignity where it stands (also for points the tables lack)
    bool IsSnel = false;              // |speed| above 1.05 times the mean
    bool IsLangzaam = false;          // |speed| below 0.95 times the mean
    bool IsBovenHorizon = false;      // houses 7 to 12
    bool IsMercuriusOriental = false; // only Mercury can be
    bool IsNabijHoekig = false;       // succedent or cadent but close enough to an angle
    std::int32_t Score = 0;

    VDV_RECORD(AccidenteleWaardigheid, Punt, IsCazimi, IsVerbrand, IsOnderDeStralen, IsRetrograde, IsStationair,
               Huispositie, HuisNummer, IsInVreugde, IsHayyiz, IsPeregrien, IsSnel, IsLangzaam, IsBovenHorizon,
               IsMercuriusOriental, IsNabijHoekig, Score)
};

} // namespace vdv
