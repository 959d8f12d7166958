/*
 * Runs the wheel renderer through a painter on a fresh image and returns that image.
 */
#include "rendering/WielBitmap.h"

#include "rendering/ChartRenderer.h"
#include "rendering/QPainterWielTekenVlak.h"

#include <QPainter>

namespace vdv {

QImage WielBitmap::Render(const WielContext& context, const ChartRenderData& data, const ChartDisplaySettings& settings,
                          int grootte, std::vector<PlaneetHit>* planeetHits)
{
    QImage beeld(grootte, grootte, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(QColor(255, 255, 255, 255));
    // Takes the hits when the caller wants none, so the renderer gets a valid list either way.
    std::vector<PlaneetHit> weg;
    {
        // The painter ends with this block, before the image is returned.
        QPainter painter(&beeld);
        QPainterWielTekenVlak vlak(painter);
        const auto zijde = static_cast<float>(grootte);
        ChartRenderer renderer(context, vlak, settings, 0.0f, 0.0f, zijde, zijde);
        renderer.Render(data, planeetHits ? planeetHits : &weg);
    }
    return beeld;
}

} // namespace vdv
