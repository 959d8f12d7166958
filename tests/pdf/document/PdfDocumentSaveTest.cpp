#include "pdf/PdfTestSupport.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/document/PdfDocument.h"
#include "pdf/encryption/Md5.h"

#include <gtest/gtest.h>
#include <regex>

namespace vdv::pdf {
namespace {

using test::QpdfCheck;
using test::SaveToBytes;
using test::TempFolder;
using test::Text;

PdfDateTimeOffset FixedTime()
{
    return PdfDateTimeOffset::FromLocal(2025, 3, 1, 14, 5, 9, std::chrono::minutes(60));
}

// Object number → its text between "n 0 obj\n" and "\nendobj".
std::map<int, std::string> Objects(const std::string& file)
{
    std::map<int, std::string> objects;
    const std::regex start(R"((?:^|\n)(\d+) 0 obj\n)");
    for (auto it = std::sregex_iterator(file.begin(), file.end(), start); it != std::sregex_iterator(); ++it) {
        const auto begin = static_cast<std::size_t>(it->position(0) + it->length(0));
        const auto end = file.find("\nendobj", begin);
        objects[std::stoi((*it)[1])] = file.substr(begin, end - begin);
    }
    return objects;
}

TEST(PdfDocumentSaveTest, OneEmptyPageIsNumberedInTheFixedOrderAndPassesQpdf)
{
    PdfDocument document;
    document.CreationDate = FixedTime();
    document.AddPage();
    const PdfBytes bytes = SaveToBytes(document);
    const std::string file = Text(bytes);
    EXPECT_EQ(file.substr(0, 15), "%PDF-2.0\n%\xE2\xE3\xCF\xD3\n");
    const auto objects = Objects(file);
    ASSERT_EQ(objects.size(), 6u);
    EXPECT_NE(objects.at(1).find("/Filter /FlateDecode"), std::string::npos); // the empty content
    EXPECT_NE(objects.at(2).find("/Type /Page\n"), std::string::npos);
    EXPECT_NE(objects.at(2).find("/Font <<\n>>\n/XObject <<\n>>"), std::string::npos);
    EXPECT_NE(objects.at(2).find("/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]"), std::string::npos);
    EXPECT_NE(objects.at(2).find("/MediaBox [0 0 595.28 841.89]"), std::string::npos);
    EXPECT_EQ(objects.at(3), "<<\n/Type /Pages\n/Kids [2 0 R]\n/Count 1\n>>");
    EXPECT_EQ(objects.at(4), "<<\n>>");
    EXPECT_EQ(objects.at(5), "<<\n/Type /Catalog\n/Pages 3 0 R\n/Metadata 6 0 R\n>>");
    EXPECT_NE(objects.at(6).find("/Subtype /XML"), std::string::npos);
    EXPECT_NE(file.find("trailer\n<<\n/Size 7\n/Root 5 0 R\n/Info 4 0 R\n/ID [<"), std::string::npos);

    TempFolder folder;
    const auto result = QpdfCheck(folder.Write("empty.pdf", bytes));
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
}

TEST(PdfDocumentSaveTest, TextInStandardFontsComesBackFromPdftotext)
{
    PdfDocument document;
    document.Info.Title = "Radix \xC3\xA9\xC3\xA9n";
    auto page = document.AddPage();
    PdfCanvas canvas(*page);
    const auto helvetica = document.GetStandardFont(Standard14::Helvetica);
    const auto times = document.GetStandardFont(Standard14::TimesBold);
    canvas.BeginText()
        .SetFont(helvetica, 14)
        .SetTextMatrix(1, 0, 0, 1, 72, 760)
        .ShowText("Zon in Ram (12\xC2\xB0)")
        .EndText();
    canvas.BeginText()
        .SetFont(times, 11)
        .SetTextMatrix(1, 0, 0, 1, 72, 740)
        .ShowText("Maan \xE2\x80\x93 \xE2\x82\xAC 5")
        .EndText();
    canvas.Finish();
    EXPECT_EQ(helvetica->Name(), "F1");
    EXPECT_EQ(times->Name(), "F2");

    TempFolder folder;
    const auto path = folder.Write("text.pdf", SaveToBytes(document));
    const auto check = QpdfCheck(path);
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    const std::string text = test::PdfToText(path);
    EXPECT_NE(text.find("Zon in Ram (12\xC2\xB0)"), std::string::npos) << text;
    EXPECT_NE(text.find("Maan \xE2\x80\x93 \xE2\x82\xAC 5"), std::string::npos) << text;
    const auto info = test::Run("pdfinfo " + test::Quoted(path));
    EXPECT_NE(info.Output.find("Radix \xC3\xA9\xC3\xA9n"), std::string::npos) << info.Output;
    const auto fonts = test::Run("pdffonts " + test::Quoted(path)).Output;
    EXPECT_NE(fonts.find("Helvetica"), std::string::npos);
    EXPECT_NE(fonts.find("Times-Bold"), std::string::npos);
}

TEST(PdfDocumentSaveTest, SavingIsRefusedTwiceAfterDisposeAndWithoutPages)
{
    {
        PdfDocument document;
        MemoryOutputStream out;
        try {
            document.Save(out);
            FAIL();
        } catch (const InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "The document has no pages.");
        }
        EXPECT_TRUE(out.Bytes().empty());
    }
    {
        PdfDocument document;
        document.AddPage();
        SaveToBytes(document);
        try {
            SaveToBytes(document);
            FAIL();
        } catch (const InvalidOperationError& error) {
            EXPECT_STREQ(error.what(),
                         "This document has already been written; create a new PdfDocument to write again.");
        }
    }
    {
        PdfDocument document;
        document.AddPage();
        document.Dispose();
        EXPECT_THROW(SaveToBytes(document), ObjectDisposedError);
    }
}

TEST(PdfDocumentSaveTest, ContradictoryOptionsAreRefusedBeforeAnythingIsWritten)
{
    struct Case {
        std::function<void(PdfDocument&)> setUp;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[](PdfDocument& d) {
             d.UseObjectStreams = true;
             d.Encrypt({.UserPassword = "u"});
         },
         "UseObjectStreams cannot be combined with Encrypt()"},
        {[](PdfDocument& d) {
             d.Conformance = PdfConformance::PdfA2B;
             d.Encrypt({.UserPassword = "u"});
         },
         "PDF/A prohibits encryption"},
        {[](PdfDocument& d) {
             d.Conformance = PdfConformance::PdfUA1;
             d.Encrypt({.UserPassword = "u"});
         },
         "PDF/UA-1 requires content extraction"},
        {[](PdfDocument& d) {
             d.Linearize = true;
             d.UseObjectStreams = true;
         },
         "Linearize cannot be combined with UseObjectStreams"},
        {[](PdfDocument& d) {
             d.Linearize = true;
             d.Encrypt({.UserPassword = "u"});
         },
         "Linearize cannot be combined with Encrypt()"},
    };
    for (const auto& c : cases) {
        PdfDocument document;
        document.AddPage();
        c.setUp(document);
        MemoryOutputStream out;
        try {
            document.Save(out);
            ADD_FAILURE() << c.message;
        } catch (const PdfError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_TRUE(out.Bytes().empty());
    }
}

TEST(PdfDocumentSaveTest, EqualDocumentsWithAFixedTimeGiveEqualBytesAndTheDocumentedIdentifier)
{
    const auto make = [] {
        auto document = std::make_unique<PdfDocument>();
        document->Info.Title = "T";
        document->CreationDate = FixedTime();
        auto page = document->AddPage(PdfRectangle::Letter);
        PdfCanvas(*page).MoveTo(0, 0).LineTo(100, 100).Stroke().Finish();
        return document;
    };
    const auto a = make();
    const auto b = make();
    const PdfBytes first = SaveToBytes(*a);
    EXPECT_EQ(first, SaveToBytes(*b));

    // MD5 of "T|ParvekPdf|1|<milliseconds>", 2025-03-01 13:05:09 UTC = 1740834309000 ms.
    const std::string seed = "T|ParvekPdf|1|1740834309000";
    const auto digest = Md5::HashData(PdfByteSpan(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size()));
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (const auto byte : digest) {
        hex.push_back(kHex[byte >> 4]);
        hex.push_back(kHex[byte & 15]);
    }
    EXPECT_NE(Text(first).find("/ID [<" + hex + "> <" + hex + ">]"), std::string::npos);
}

TEST(PdfDocumentSaveTest, ImagesAndFontsPlacedOnSeveralPagesAreWrittenOnce)
{
    PdfDocument document;
    auto image = std::make_shared<PdfImageXObject>(2, 1, PdfBytes{255, 0, 0, 0, 0, 255}, ImageColorSpace::Rgb, 8);
    image->SoftMask = std::make_shared<PdfStream>(PdfBytes{255, 128});
    image->SoftMaskBitsPerComponent = 8;
    const auto helvetica = document.GetStandardFont(Standard14::Helvetica);
    for (int i = 0; i < 3; ++i) {
        auto page = document.AddPage();
        document.AddPageImage(*page, image, "Im1");
        PdfCanvas canvas(*page);
        canvas.SaveState().ConcatMatrix(200, 0, 0, 100, 50, 500).DrawXObject("Im1").RestoreState();
        canvas.BeginText().SetFont(helvetica, 10).SetTextMatrix(1, 0, 0, 1, 50, 50).ShowText("p").EndText();
        canvas.Finish();
    }
    TempFolder folder;
    const PdfBytes bytes = SaveToBytes(document);
    const std::string file = Text(bytes);
    const auto count = [&](const std::string& needle) {
        std::size_t n = 0;
        for (auto at = file.find(needle); at != std::string::npos; at = file.find(needle, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("/Subtype /Image"), 2u); // the image and its soft mask, once each
    EXPECT_EQ(count("/BaseFont /Helvetica"), 1u);
    EXPECT_EQ(count("/SMask "), 1u);
    const auto path = folder.Write("images.pdf", bytes);
    const auto check = QpdfCheck(path);
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    const auto images = test::Run("pdfimages -list " + test::Quoted(path)).Output;
    EXPECT_NE(images.find("smask"), std::string::npos) << images;
}

TEST(PdfDocumentSaveTest, ConformanceLevelsWriteVersionMarkInfoAndOutputIntent)
{
    PdfDocument none;
    none.AddPage();
    const std::string plain = Text(SaveToBytes(none));
    EXPECT_EQ(plain.substr(0, 8), "%PDF-2.0");
    EXPECT_EQ(plain.find("/MarkInfo"), std::string::npos);
    EXPECT_EQ(plain.find("/OutputIntents"), std::string::npos);

    PdfDocument archival;
    archival.Conformance = PdfConformance::PdfA2B;
    archival.AddPage();
    const std::string a2b = Text(SaveToBytes(archival));
    EXPECT_EQ(a2b.substr(0, 8), "%PDF-1.7");
    EXPECT_NE(a2b.find("/MarkInfo <<\n/Marked true\n>>"), std::string::npos);
    EXPECT_NE(a2b.find("/OutputIntents ["), std::string::npos);
    EXPECT_NE(a2b.find("/S /GTS_PDFA1\n/OutputConditionIdentifier (sRGB IEC61966-2.1)"), std::string::npos);
    EXPECT_NE(a2b.find("<pdfaid:part>2</pdfaid:part>"), std::string::npos);
    TempFolder folder;
    const auto check = QpdfCheck(folder.Write("a2b.pdf", PdfBytes(a2b.begin(), a2b.end())));
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
}

TEST(PdfDocumentSaveTest, ClaimedConformanceIsRefusedWhenItsConditionsAreNotMet)
{
    struct Case {
        PdfConformance level;
        bool standardFont;
        bool tagged;
        const char* message; // empty: saves
    };
    const Case cases[] = {
        {PdfConformance::PdfA2B, true, false, "PDF/A-2b requires every font to be embedded"},
        {PdfConformance::PdfA2U, true, false, "PDF/A-2u requires every font to be embedded"},
        {PdfConformance::PdfUA1, true, true, "PDF/UA-1 requires every font to be embedded"},
        {PdfConformance::PdfUA1, false, false, "PDF/UA-1 requires tagged content"},
        {PdfConformance::PdfA2A, false, false, "PDF/A-2a requires tagged content"},
        {PdfConformance::PdfA2B, false, false, ""},
        {PdfConformance::PdfUA1, false, true, ""},
        {PdfConformance::None, true, false, ""},
    };
    for (const auto& c : cases) {
        PdfDocument document;
        document.Conformance = c.level;
        auto page = document.AddPage();
        PdfCanvas canvas(*page);
        if (c.standardFont) {
            canvas.BeginText().SetFont(document.GetStandardFont(Standard14::Helvetica), 9).ShowText("x").EndText();
        }
        if (c.tagged) {
            canvas.BeginMarkedContent("P", 0).EndMarkedContent();
            document.StructureTree.Root().AddChild("P", page.get(), 0);
        }
        canvas.Finish();
        MemoryOutputStream out;
        if (*c.message == '\0') {
            EXPECT_NO_THROW(document.Save(out));
            continue;
        }
        try {
            document.Save(out);
            ADD_FAILURE() << c.message;
        } catch (const InvalidOperationError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_TRUE(out.Bytes().empty());
    }
}

} // namespace
} // namespace vdv::pdf
