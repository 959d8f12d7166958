/*
 * Turns the longitudes of the Sun and the Moon into the Moon's lead over the Sun, and splits that
 * angle into a phase index and the part of that phase already passed.
 */
#include "services/evolutionair/LunatieAnalyseService.h"

#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"

#include <algorithm>
#include <cmath>

namespace vdv {

LunatieAnalyseService::LunatieAnalyseService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

std::optional<LunatieAnalyse> LunatieAnalyseService::Bereken(std::span<const PuntPositie> posities) const
{
    PuntPositie zon;
    if (!PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Zon, zon)) {
        logger_->Waarschuwing("[Lunatie] Zon ontbreekt in posities — fase kan niet worden berekend.");
        return std::nullopt;
    }
    PuntPositie maan;
    if (!PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Maan, maan)) {
        logger_->Waarschuwing("[Lunatie] Maan ontbreekt in posities — fase kan niet worden berekend.");
        return std::nullopt;
    }
    // Adding 360 before the remainder keeps the angle positive when the Moon has just passed 0
    // degrees: Moon 10 and Sun 350 give 20, so phase 0 and a progress of 0.44.
    const double separatie = std::fmod(maan.Longitude - zon.Longitude + 360.0, 360.0);
    LunatieAnalyse r;
    r.SeparatieGraden = separatie;
    r.Phase = static_cast<LunatiePhase>(std::min(7, static_cast<int>(separatie / 45.0)));
    r.Voortgang = std::fmod(separatie, 45.0) / 45.0;
    return r;
}

} // namespace vdv
