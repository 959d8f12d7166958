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

// Where the linearized layout puts the report's objects, as qpdf reads them from the hint
// tables, worked out from the layout rules: page 1's part holds its page, content, Helvetica
// (registered before the link) and the link, then the outline root and its three entries: 8
// objects, shared identifiers 0 to 7. Times, used by pages 2 and 3, is the one shared object
// beyond them (identifier 8); Helvetica (identifier 2) is shared by the later pages from page
// 1's part. Page 2 owns its page and content, page 3 also the image only it shows.
TEST(FileLayoutsTest, LinearizedPagesShareWhatSeveralUseAndOwnTheRest)
{
    auto document = ThreePageReport();
    document->Linearize = true;
    TempFolder folder;
    const auto path = folder.Write("linear.pdf", SaveToBytes(*document));
    const std::string shown = test::Run("qpdf --show-linearization " + test::Quoted(path)).Output;
    const auto page = [&](int index) {
        const auto at = shown.find("Page " + std::to_string(index) + ":\n");
        EXPECT_NE(at, std::string::npos) << shown;
        const auto end = shown.find("\nPage ", at + 1);
        return shown.substr(at, (end == std::string::npos ? shown.find("\n\n", at) : end) - at);
    };
    const std::string first = page(0), second = page(1), third = page(2);
    EXPECT_NE(first.find("nobjects: 8\n"), std::string::npos) << first;
    EXPECT_NE(first.find("nshared_objects: 0"), std::string::npos) << first;
    EXPECT_NE(second.find("nobjects: 2\n"), std::string::npos) << second;
    EXPECT_NE(third.find("nobjects: 3\n"), std::string::npos) << third;
    for (const std::string& later : {second, third}) {
        EXPECT_NE(later.find("nshared_objects: 2\n    identifier 0: 2\n    numerator 0: 0\n    identifier 1: 8\n"),
                  std::string::npos)
            << later;
    }
    EXPECT_NE(shown.find("nshared_first_page: 8\nnshared_total: 9\n"), std::string::npos) << shown;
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
