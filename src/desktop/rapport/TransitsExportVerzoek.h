#pragma once

// What the transits screen hands to its export when its export button is pressed: its chart
// with the natal positions and wheel, its display settings and person, the list of the tab
// that is open, its house system and the bodies ticked there. A copy, so the export keeps
// nothing of the screen.

#include "core/base/Lijst.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/HouseSystem.h"
#include "core/models/chart/PuntPositie.h"
#include "core/rendering/ChartRenderData.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/rapport/TransitsExportModus.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

struct TransitsExportVerzoek {
    std::shared_ptr<const VrijgegevenKaart> Kaart;
    Lijst<PuntPositie> Posities;
    std::shared_ptr<const ChartRenderData> RenderData;
    std::shared_ptr<const ChartDisplaySettings> Weergave;
    std::optional<std::string> PersoonNaam;
    TransitsExportModus StartSectie = TransitsExportModus::Aspecten;
    HouseSystem HuisSysteem = HouseSystem::Placidus;
    std::vector<AstroPoint> Punten;
};

} // namespace vdv
