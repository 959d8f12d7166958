// The PDF export from the window's Chart menu: both commands open the export screen for the
// active chart (the chart report, and the one-page dashboard with the second), its export
// writes the file the user chose in the save dialog and says where, a cancelled dialog
// writes nothing, and going back shows the chart the export was opened for. Without an
// active chart the commands do nothing.

#include "desktop/export/DashboardExportViewModel.h"
#include "desktop/export/PrintExportViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kaart/ChartViewModel.h"
#include "desktop/kit/Command.h"
#include "pdf/PdfTestSupport.h"

#include <QCoreApplication>
#include <filesystem>
#include <gtest/gtest.h>

namespace vdv {
namespace {

std::shared_ptr<PrintExportViewModel> ExportScherm(testhulp::HoofdvensterOmgeving& o)
{
    return std::dynamic_pointer_cast<PrintExportViewModel>(o.Navigatie->CurrentView());
}

TEST(PdfExportOpenenTest, WithoutAnActiveChartTheCommandsDoNothing)
{
    testhulp::HoofdvensterOmgeving o;
    for (const char* id : {"exporteerPdfCommand", "exporteerStatistiekenPdfCommand"}) {
        Command* c = o.Vm->Commando(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_FALSE(c->canExecute()) << id;
        c->execute();
        o.Draai();
        EXPECT_EQ(std::dynamic_pointer_cast<KaartExportBasis>(o.Navigatie->CurrentView()), nullptr) << id;
    }
}

TEST(PdfExportOpenenTest, TheMenuOpensTheExportScreenWhoseExportWritesTheReportWhereTheUserChose)
{
    testhulp::HoofdvensterOmgeving o;
    auto kaart = o.Kaarten.Kaart("Anna");
    ASSERT_TRUE(o.Open(kaart).value_or(false));

    o.Vm->Commando("exporteerPdfCommand")->execute();
    o.Draai();
    auto scherm = ExportScherm(o);
    ASSERT_NE(scherm, nullptr);
    EXPECT_FALSE(scherm->IsDashboardModus());
    EXPECT_EQ(scherm->SchermTitel(), QStringLiteral("Sternwald — Exporteer PDF"));
    EXPECT_EQ(scherm->RadixNaam(), QStringLiteral("Anna"));
    EXPECT_TRUE(scherm->HeeftStatistieken());

    const std::string pad = o.Kaarten.Map / "anna.pdf";
    o.Kaarten.Platform->ZetOpslaanPad(std::nullopt); // the user cancels
    scherm->exporteerPdfCommand()->execute();
    o.Draai();
    EXPECT_FALSE(std::filesystem::exists(pad));
    EXPECT_TRUE(scherm->StatusTekst().isEmpty());
    EXPECT_FALSE(scherm->IsBezig());

    o.Kaarten.Platform->ZetOpslaanPad(pad);
    scherm->exporteerPdfCommand()->execute();
    EXPECT_TRUE(scherm->IsBezig());
    EXPECT_FALSE(scherm->exporteerPdfCommand()->canExecute());
    o.Draai();
    ASSERT_TRUE(std::filesystem::exists(pad));
    EXPECT_EQ(pdf::test::QpdfCheck(pad).ExitCode, 0);
    EXPECT_NE(pdf::test::PdfToText(pad).find("Anna"), std::string::npos);
    EXPECT_EQ(scherm->StatusTekst().toStdString(), "PDF opgeslagen: " + pad);
    EXPECT_FALSE(scherm->IsBezig());

    // Back to the chart it was opened for.
    scherm->terugCommand()->execute();
    o.Draai();
    QCoreApplication::sendPostedEvents();
    o.Draai();
    EXPECT_NE(o.ChartScherm(), nullptr);
}

TEST(PdfExportOpenenTest, TheStatisticsCommandOpensTheDashboard)
{
    testhulp::HoofdvensterOmgeving o;
    auto kaart = o.Kaarten.Kaart("Bram");
    ASSERT_TRUE(o.Open(kaart).value_or(false));
    o.Vm->Commando("exporteerStatistiekenPdfCommand")->execute();
    o.Draai();
    auto scherm = std::dynamic_pointer_cast<DashboardExportViewModel>(o.Navigatie->CurrentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_TRUE(scherm->IsDashboardModus());
    EXPECT_EQ(scherm->SchermTitel(), QStringLiteral("Sternwald — Export naar PDF met statistieken op 1 A4"));
    // The chart's own data on its one landscape page.
    EXPECT_FALSE(scherm->DashboardPosities().empty());
    EXPECT_GT(scherm->DashboardElementenData().Totaal(), 0);
    EXPECT_TRUE(scherm->DashboardRenderData().isValid());
    scherm->VernieuwVoorvertoningNu();
    o.Draai();
    EXPECT_EQ(scherm->PaginaAantal(), 1);
    EXPECT_NEAR(scherm->PaginaVerhouding(), 595.0 / 842.0, 1e-3);
    EXPECT_FALSE(scherm->heeftFoutmelding()) << scherm->foutmelding().toStdString();
}

} // namespace
} // namespace vdv
