#pragma once

// A wheel drawn into a new square bitmap without a control: premultiplied 32-bit ARGB,
// cleared to opaque white (not the scheme's background), at zoom 1 and without pan.
// The caller owns the image; PNG encoding is QImage::save.

#include "core/rendering/ChartRenderData.h"
#include "core/rendering/PlaneetHit.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "rendering/WielContext.h"

#include <QImage>
#include <vector>

namespace vdv {

class WielBitmap {
public:
    WielBitmap() = delete;

    // `planeetHits` may be null; the hits are in bitmap pixels.
    static QImage Render(const WielContext& context, const ChartRenderData& data, const ChartDisplaySettings& settings,
                         int grootte, std::vector<PlaneetHit>* planeetHits = nullptr);
};

} // namespace vdv
