#include "pdf/PdfTestSupport.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/document/PdfDocument.h"

#include <gtest/gtest.h>

namespace vdv::pdf {
namespace {

using test::QpdfCheck;

using test::SaveToBytes;
using test::TempFolder;

// Three pages: a font on every page, one on pages 2 and 3 only, an image on page 3 only, an
// outline and a link: what a linearized layout has to sort out.
std::unique_ptr<PdfDocument> ThreePageReport()
{
    auto document = std::make_unique<PdfDocument>();
    document->Info.Title = "Drie pagina's";
    const auto helvetica = document->GetStandardFont(Standard14::Helvetica);
    const auto times = document->GetStandardFont(Standard14::TimesRoman);
    auto image = std::make_shared<PdfImageXObject>(1, 1, PdfBytes{10, 200, 30}, ImageColorSpace::Rgb, 8);
    for (int i = 1; i <= 3; ++i) {
        auto page = document->AddPage();
        PdfCanvas canvas(*page);
        canvas.BeginText().SetFont(helvetica, 12).SetTextMatrix(1, 0, 0, 1, 72, 700);
        canvas.ShowText("Pagina " + std::to_string(i)).EndText();
        if (i > 1) canvas.BeginText().SetFont(times, 10).SetTextMatrix(1, 0, 0, 1, 72, 680).ShowText("Times").EndText();
        if (i == 3) {
            document->AddPageImage(*page, image, "Im1");
            canvas.SaveState().ConcatMatrix(50, 0, 0, 50, 72, 500).DrawXObject("Im1").RestoreState();
        }
        canvas.Finish();
        document->Outlines.push_back({.Title = "Pagina " + std::to_string(i),
                                      .Level = i == 1 ? 0 : 1,
                                      .Page = page.get(),
                                      .Left = 0,
                                      .Top = 800});
    }
    document->AddLink(*document->Pages[0], {.Rect = {72, 690, 200, 715}, .DestinationPage = document->Pages[2].get()});
    return document;
}

TEST(FileLayoutsTest, ObjectStreamsAndLinearizedFilesPassQpdf)
{
    TempFolder folder;
    for (const bool linearize : {false, true}) {
        auto document = ThreePageReport();
        document->UseObjectStreams = !linearize;
        document->Linearize = linearize;
        const auto path = folder.Write(linearize ? "linear.pdf" : "objstm.pdf", SaveToBytes(*document));
        const auto check = QpdfCheck(path);
        EXPECT_EQ(check.ExitCode, 0) << check.Output;
        if (linearize) {
            const auto linearization = test::Run("qpdf --check-linearization " + test::Quoted(path));
            EXPECT_EQ(linearization.ExitCode, 0) << linearization.Output;
            EXPECT_NE(linearization.Output.find("no linearization errors"), std::string::npos) << linearization.Output;
        }
        const auto text = test::PdfToText(path);
        EXPECT_NE(text.find("Pagina 3"), std::string::npos) << text;
    }
}

TEST(FileLayoutsTest, EncryptedFilesOpenWithTheirPasswords)
{
    TempFolder folder;
    auto document = ThreePageReport();
    document->Encrypt({.UserPassword = "geheim", .OwnerPassword = "eigenaar", .Permissions = PdfPermissions::Print});
    const auto path = folder.Write("encrypted.pdf", SaveToBytes(*document));
    const auto check = QpdfCheck(path, "--password=geheim");
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    const auto show = test::Run("qpdf --password=eigenaar --show-encryption " + test::Quoted(path));
    EXPECT_NE(show.Output.find("R = 6"), std::string::npos) << show.Output;
    const auto text = test::PdfToText(path, "-upw geheim");
    EXPECT_NE(text.find("Pagina 2"), std::string::npos) << text;
    EXPECT_NE(test::Run("qpdf --password=fout --check " + test::Quoted(path)).ExitCode, 0);
}

} // namespace
} // namespace vdv::pdf
