#pragma once

// The small aspect grid of the chart dashboard (MiniAspectGridRenderer) as a control: it
// always asks for 220 × 220 and draws the chart's grid points and aspects in its size.

#include "desktop/controls/DiagramControl.h"

namespace vdv {

class MiniAspectGridControl : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::ChartRenderDataPtr chartData READ ChartData WRITE SetChartData NOTIFY chartDataGewijzigd)
    Q_PROPERTY(bool grijstinten READ Grijstinten WRITE SetGrijstinten NOTIFY grijstintenGewijzigd)

public:
    explicit MiniAspectGridControl(QQuickItem* ouder = nullptr);

    const ChartRenderDataPtr& ChartData() const noexcept { return data_; }
    void SetChartData(ChartRenderDataPtr data);
    bool Grijstinten() const noexcept { return grijstinten_; }
    void SetGrijstinten(bool grijs);

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

signals:
    void chartDataGewijzigd();
    void grijstintenGewijzigd();

private:
    ChartRenderDataPtr data_;
    bool grijstinten_ = false;
};

} // namespace vdv
