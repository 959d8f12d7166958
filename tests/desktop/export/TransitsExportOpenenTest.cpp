// The transits export as the main window opens it from the transits screen's export button:
// that screen's chart and bodies, the list of its open tab ticked, the side bar hidden while
// the export shows, and back to the same transits screen with the side bar as it was.
#include "desktop/export/TransitsExportViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/transits/TransitiesViewModel.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

template <class T> std::shared_ptr<T> Getoond(HoofdvensterOmgeving& o)
{
    return std::dynamic_pointer_cast<T>(o.Navigatie->CurrentView());
}

TEST(TransitsExportOpenenTest, TheExportButtonOpensTheExportOfTheTabAndBackReturns)
{
    const struct {
        int tab;
        TransitsExportModus sectie;
        bool zijbalk;
    } gevallen[] = {{0, TransitsExportModus::Tekenovergangen, true},
                    {1, TransitsExportModus::Huizenovergangen, false},
                    {3, TransitsExportModus::Aspecten, true}};
    for (const auto& g : gevallen) {
        HoofdvensterOmgeving o;
        ASSERT_EQ(o.Open(o.Kaarten.Kaart("Anna")), true);
        o.Vm->Commando("toonTransitiesCommand")->execute({});
        o.Draai();
        const auto transits = Getoond<TransitiesViewModel>(o);
        ASSERT_NE(transits, nullptr);
        transits->SetSelectedTabIndex(g.tab);
        o.Vm->setSidebarVisible(g.zijbalk);

        ASSERT_TRUE(transits->OpenExportSchermCommand()->canExecute());
        transits->OpenExportSchermCommand()->execute({});
        o.Draai();
        const auto export_ = Getoond<TransitsExportViewModel>(o);
        ASSERT_NE(export_, nullptr) << g.tab;
        EXPECT_FALSE(o.Vm->sidebarVisible());
        EXPECT_EQ(o.Navigatie->Title(), QStringLiteral("Actuele transits exporteren"));
        EXPECT_EQ(export_->GeselecteerdeSectieTypes(), std::vector<TransitsExportModus>{g.sectie}) << g.tab;
        EXPECT_EQ(export_->GeselecteerdePunten(), transits->HuidigeTransitLichamen());
        EXPECT_EQ(export_->GekozenHuissysteem(), transits->GekozenHuissysteem());
        EXPECT_EQ(export_->Naam(), QStringLiteral("Anna"));

        export_->TerugCommand()->execute({});
        o.Draai();
        // The way back runs once the export's own handler has ended.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(Getoond<TransitiesViewModel>(o), transits) << g.tab;
        EXPECT_EQ(o.Vm->sidebarVisible(), g.zijbalk);
        EXPECT_EQ(o.Navigatie->Title(), transits->SchermTitel());
        EXPECT_TRUE(export_->IsDisposed());
        // Ended with its window, as the program's window does; its pool goes with `o`.
        DisposeScherm(transits);
    }
}

} // namespace
} // namespace vdv
