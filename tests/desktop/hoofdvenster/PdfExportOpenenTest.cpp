// The chart report from the window's menu command: the file the user chose in the save
// dialog is written with the active chart's report, and the status line says where; a
// cancelled dialog writes nothing. Without an active chart the command does nothing.

#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/Command.h"
#include "pdf/PdfTestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(PdfExportOpenenTest, TheMenuCommandWritesTheReportWhereTheUserChose)
{
    testhulp::HoofdvensterOmgeving o;
    Command* exporteer = o.Vm->Commando("exporteerPdfCommand");
    ASSERT_NE(exporteer, nullptr);

    auto kaart = o.Kaarten.Kaart("Anna");
    ASSERT_TRUE(o.Open(kaart).value_or(false));
    const std::string pad = o.Kaarten.Map / "anna.pdf";

    o.Kaarten.Platform->ZetOpslaanPad(std::nullopt); // the user cancels
    exporteer->execute();
    o.Draai();
    EXPECT_FALSE(std::filesystem::exists(pad));
    EXPECT_TRUE(o.Vm->statusTekst().isEmpty());

    o.Kaarten.Platform->ZetOpslaanPad(pad);
    exporteer->execute();
    o.Draai();
    ASSERT_TRUE(std::filesystem::exists(pad));
    EXPECT_EQ(pdf::test::QpdfCheck(pad).ExitCode, 0);
    EXPECT_NE(pdf::test::PdfToText(pad).find("Anna"), std::string::npos);
    EXPECT_EQ(o.Vm->statusTekst().toStdString(), "PDF opgeslagen: " + pad);
}

} // namespace
} // namespace vdv
