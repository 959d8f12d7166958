/*
 * Keeps the chart data and the grey setting and hands both to MiniAspectGridRenderer at each draw;
 * without data it draws nothing.
 */
#include "desktop/controls/MiniAspectGridControl.h"

#include "rendering/MiniAspectGridRenderer.h"

namespace vdv {

MiniAspectGridControl::MiniAspectGridControl(QQuickItem* ouder) : DiagramControl(ouder)
{
    setImplicitSize(220, 220);
}

void MiniAspectGridControl::SetChartData(ChartRenderDataPtr data)
{
    // There is no comparison here: each assignment redraws and signals, even with the same
    // pointer.
    data_ = std::move(data);
    update();
    emit chartDataGewijzigd();
}

void MiniAspectGridControl::SetGrijstinten(bool grijs)
{
    if (grijs == grijstinten_) return;
    grijstinten_ = grijs;
    update();
    emit grijstintenGewijzigd();
}

void MiniAspectGridControl::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    if (!data_) return;
    MiniAspectGridRenderer::Render(*Context(), vlak, WielRechthoek{0, 0, breedte, hoogte}, *data_, *Settings(),
                                   grijstinten_);
}

} // namespace vdv
