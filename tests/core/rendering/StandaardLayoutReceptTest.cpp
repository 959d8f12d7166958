// The fixed places of the dashboard panels, in pixels as a user sees them on a canvas.
#include "core/rendering/StandaardLayoutRecept.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using R = StandaardLayoutRecept;

TEST(StandaardLayoutReceptTest, PanelsSitEightPixelsInAndScaleWithTheSmallerSide)
{
    // 1400 x 1000: s = 1000 / 700 = 1.4286; the modality bar is 160s x 72s = 228.6 x 102.9
    // pixels with its corner 8 pixels in from the bottom right.
    const double W = 1400, H = 1000, s = 1000.0 / 700.0;
    EXPECT_NEAR(R::Schaal(W, H), s, 1e-12);
    const auto m = R::ModaliteitenVast(W, H);
    EXPECT_NEAR(m.Breedte * W, 228.571, 1e-3);
    EXPECT_NEAR(m.Hoogte * H, 102.857, 1e-3);
    EXPECT_NEAR((m.X + m.Breedte) * W, W - 8, 1e-9);
    EXPECT_NEAR((m.Y + m.Hoogte) * H, H - 8, 1e-9);
    EXPECT_EQ(m.Modus, LayoutModus::Vast);
    EXPECT_EQ(m.ZIndex, 2);

    // The element bar stands on the modality bar with a gap of 4s.
    const auto e = R::ElementenVast(W, H, true);
    EXPECT_NEAR((e.Y + e.Hoogte) * H, m.Y * H - 4 * s, 1e-9);
    // The polarity bar on the element bar, which stands on the modality bar.
    const auto p = R::PolariteitenVast(W, H, true, true);
    EXPECT_NEAR((p.Y + p.Hoogte) * H, e.Y * H - 4 * s, 1e-9);
    // The planet distribution panel 8 pixels left of the column.
    const auto v = R::PlaneetverdelingMiniVast(W, H, false);
    EXPECT_NEAR((v.X + v.Breedte) * W, m.X * W - 8, 1e-9);
    EXPECT_NEAR(v.Breedte * W, 220 * s, 1e-9);

    // 300 x 300: s is clamped to 0.5 and the grid keeps its minimum of 220 at (8, 72).
    const auto g = R::GridVast(300, 300, 300);
    EXPECT_DOUBLE_EQ(R::Schaal(300, 300), 0.5);
    EXPECT_NEAR(g.X * 300, 8, 1e-9);
    EXPECT_NEAR(g.Y * 300, 72, 1e-9);
    EXPECT_NEAR(g.Breedte * 300, 220, 1e-9);

    // No canvas yet: nothing but the wheel has a place.
    EXPECT_EQ(R::GridVast(0, 600, 300), R::Leeg());
    EXPECT_EQ(R::WielVast(0, 0), (LosseObjectLayout{LayoutModus::Vast, 0, 0, 1, 1, 0}));
    EXPECT_DOUBLE_EQ(R::Schaal(0, 0), 1.0);
}

} // namespace
} // namespace vdv
