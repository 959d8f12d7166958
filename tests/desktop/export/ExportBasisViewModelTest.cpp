// The preview zoom of the export screens: 700 px at factor 1, zoomed only above 1.
#include "desktop/export/ExportBasisViewModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(ExportBasisViewModelTest, ThePreviewWidthAndTheZoomedStateFollowTheFactor)
{
    struct Geval {
        double Zoom;
        bool Gezoomd;
        double Breedte; // 700 × the factor
    };
    const Geval gevallen[] = {{1.0, false, 700.0}, {1.5, true, 1050.0}, {0.5, false, 350.0}, {2.0, true, 1400.0}};
    for (const Geval& g : gevallen) {
        ExportBasisViewModel vm;
        vm.SetPreviewZoom(g.Zoom);
        EXPECT_EQ(vm.IsPreviewZoomed(), g.Gezoomd) << g.Zoom;
        EXPECT_DOUBLE_EQ(vm.PreviewZoomBreedte(), g.Breedte) << g.Zoom;
    }
}

TEST(ExportBasisViewModelTest, OnlyAChangeOfTheFactorIsAnnounced)
{
    ExportBasisViewModel vm;
    EXPECT_DOUBLE_EQ(vm.PreviewZoom(), 1.0);
    QSignalSpy gewijzigd(&vm, &ExportBasisViewModel::previewZoomChanged);
    vm.SetPreviewZoom(1.0);
    EXPECT_EQ(gewijzigd.count(), 0);
    vm.SetPreviewZoom(1.25);
    EXPECT_EQ(gewijzigd.count(), 1);
    EXPECT_DOUBLE_EQ(vm.PreviewZoomBreedte(), 875.0);
}

} // namespace
} // namespace vdv
