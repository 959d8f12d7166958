#pragma once

// The wheel of the active chart as the chart screen draws it, for the screens opened over
// it: what it draws, how it is set (the display settings with the ayanamsa and offset it
// drew with), and whether its houses fell back to Porphyry. The chart state cache hands it
// out (ChartStateCache::ActieveWiel); the chart screen is its source (IKaartWielBron), and
// no other screen needs to know that screen.

#include "core/rendering/ChartRenderData.h"
#include "core/settings/display/ChartDisplaySettings.h"

#include <memory>

namespace vdv {

struct KaartWiel {
    // Null while the chart screen has drawn nothing yet, and without a chart screen.
    std::shared_ptr<const ChartRenderData> RenderData;
    std::shared_ptr<const ChartDisplaySettings> DisplaySettings;
    bool HuizenTeruggevallen = false;
};

// What the chart screen offers of itself to the cache.
class IKaartWielBron {
public:
    virtual ~IKaartWielBron() = default;
    virtual KaartWiel Wiel() const = 0;
};

} // namespace vdv
