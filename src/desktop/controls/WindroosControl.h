#pragma once

// The wind rose of a chart: the sky over the chart's place as a polar diagram, north at the
// top and east to the right, each point in the compass direction of its azimuth at a distance
// from the centre given by its altitude: the zenith in the centre, the horizon on the dashed
// inner circle, the nadir on the outer circle. Points above the horizon lie in the inner disk,
// points below it in the outer ring. Each point has a label on a ring of spread labels (its
// glyph, an up or down triangle and its altitude in whole degrees, centred on the ring between
// the horizon and the outer circle, on a plate that the axes and leaders pass under) joined to
// it by a leader;
// the pointer over a label shows the point's name, azimuth, direction and altitude.
//
// The rose has a dark ground of its own whatever the window's theme; every text colour reads at
// 4.5:1 on the ground it stands on (WindroosKleuren). The direction names and the horizon's
// label come from the current texts (Windrichtingen, of which the eight winds at even places
// are drawn; WindroosHorizon). Nothing is drawn without render data; render data without
// points draws the rose alone. The degree numbers stand just outside the outer circle and the
// horizon's name just inside the horizon (at its east point, or another where no leader
// crosses it), so that no label of a point can cover them.

#include "core/models/chart/PuntAzimut.h"
#include "core/rendering/WielPunt.h"
#include "desktop/controls/DiagramControl.h"
#include "desktop/controls/WindroosRenderData.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <string>
#include <vector>

class QHoverEvent;

namespace vdv {

class IAppStrings;

// The colours of the rose (ARGB). The texts' colours are held to their grounds by a test.
struct WindroosKleuren {
    static constexpr std::uint32_t Achtergrond = 0xFF1E1E2Eu;
    static constexpr std::uint32_t Hemel = 0xE6282844u;      // the disk above the horizon
    static constexpr std::uint32_t Onderhemel = 0xDC18182Cu; // the ring below it
    static constexpr std::uint32_t Buitencirkel = 0xFFA0A0C8u;
    static constexpr std::uint32_t HoofdStreep = 0xFF9090B8u;
    static constexpr std::uint32_t Streep = 0xFF707098u;
    static constexpr std::uint32_t Graadgetal = 0xFF8C8CB0u;
    static constexpr std::uint32_t Horizon = 0xC8D0CC80u;
    static constexpr std::uint32_t Kruis = 0x8CD0CC80u;
    static constexpr std::uint32_t HorizonLabel = 0xD2D0CC80u;
    static constexpr std::uint32_t Assen = 0x8CB0B0C8u;
    static constexpr std::uint32_t Noord = 0xFFFFE060u;
    static constexpr std::uint32_t Hoofdwind = 0xFFD8D8F0u;
    static constexpr std::uint32_t Tussenwind = 0xFF8888AAu;
    static constexpr std::uint32_t StipBoven = 0xC8FFFFFFu;
    static constexpr std::uint32_t StipOnder = 0xA0AAAACCu;
    static constexpr std::uint32_t LeiderBoven = 0x00C0C0C0u; // alpha per label
    static constexpr std::uint32_t LeiderOnder = 0x008888AAu;
    static constexpr std::uint32_t SymboolBoven = 0xFFFFFFFFu;
    static constexpr std::uint32_t SymboolOnder = 0xC8BBBBDDu;
    static constexpr std::uint32_t HoogteBoven = 0xDCCCCC88u;
    static constexpr std::uint32_t HoogteOnder = 0xD098A8D0u;
    // The plate behind a label: the ring below the horizon as it shows on the ground.
    static constexpr std::uint32_t LabelPlaat = 0xFF19192Cu;
};

class WindroosControl : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::WindroosRenderDataPtr renderData READ RenderData WRITE SetRenderData NOTIFY renderDataChanged)

public:
    // A drawn label: its point and where it stands.
    struct Label {
        PuntAzimut Punt;
        WielPunt Positie;
    };

    explicit WindroosControl(QQuickItem* ouder = nullptr);

    const WindroosRenderDataPtr& RenderData() const noexcept { return renderData_; }
    void SetRenderData(WindroosRenderDataPtr data);

    // The labels of the last drawing, in the order of the points.
    const std::vector<Label>& Labels() const noexcept { return labels_; }

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

    // The place of an azimuth (degrees, 0 up and growing clockwise) at radius r.
    static WielPunt AzimutNaarXY(float cx, float cy, float r, double azimut);
    // The radius of an altitude: the zenith at the centre, the horizon at rh, the nadir at r.
    static float HoogteNaarStraal(double hoogte, float rh, float r);
    // The least angle between two labels on their ring of radius rl: eight degrees, or more
    // on a small rose (30 pixels of the ring), so a label's glyph and altitude line keep
    // clear of its neighbours'.
    static float LabelScheiding(float rl);
    // The eight-wind name of an azimuth in the given texts (N, NO, O … in Dutch).
    static std::string AzimutRichting(double azimut, const IAppStrings& teksten);
    // The pointer's text of a point: its name, azimuth with direction and signed altitude,
    // each to a tenth of a degree in the current culture.
    static std::string FormatTooltip(const PuntAzimut& punt, const IAppStrings& teksten);
    // The pointer at a place of the control: the tooltip of the nearest label closer than 20
    // pixels, else none.
    void VerwerkBeweging(QPointF positie);

signals:
    void renderDataChanged();

protected:
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    WindroosRenderDataPtr renderData_;
    std::vector<Label> labels_;
};

} // namespace vdv
