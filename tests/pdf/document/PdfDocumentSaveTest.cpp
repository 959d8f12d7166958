/*
 * Builds small documents in memory, saves them and judges the bytes, partly as plain text and
 * partly through qpdf and command-line tools such as pdftotext and pdfinfo. A test creates its own
 * PdfDocument, adds pages, draws through a PdfCanvas that is finished before the save, and then
 * saves once, because a second save is refused. Exact-text checks lean on the fixed order of
 * object numbers and, for the file identifier, on a fixed creation time. Refusal checks are tables
 * of cases that compare the error message and require the output stream to have stayed empty.
 */
#include "pdf/PdfTestSupport.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/document/PdfDocument.h"
#include "pdf/encryption/Md5.h"

#include <cstring>
#include <gtest/gtest.h>
#include <regex>

namespace vdv::pdf {
namespace {

using test::QpdfCheck;
using test::SaveToBytes;
using test::TempFolder;
using test::Text;

// A local time one hour ahead of UTC, so 14:05:09 here is 13:05:09 UTC. The identifier test
// hard-codes the milliseconds of this moment in its seed, so changing a value here means
// recomputing that number.
PdfDateTimeOffset FixedTime()
{
    return PdfDateTimeOffset::FromLocal(2025, 3, 1, 14, 5, 9, std::chrono::minutes(60));
}

// Object number → its text between "n 0 obj\n" and "\nendobj".
std::map<int, std::string> Objects(const std::string& file)
{
    // Keyed by number, so a test can address an object regardless of where it stands in the file.
    // For "4 0 obj\n<<\n>>\nendobj" the entry is 4 → "<<\n>>". If a number occurs twice, the later
    // text replaces the earlier one.
    std::map<int, std::string> objects;
    // The header has to fill its line, which keeps references such as "4 0 R" out. The newline
    // before the number belongs to the match, so position plus length lands on the first byte of
    // the object's own text.
    const std::regex start(R"((?:^|\n)(\d+) 0 obj\n)");
    for (auto it = std::sregex_iterator(file.begin(), file.end(), start); it != std::sregex_iterator(); ++it) {
        const auto begin = static_cast<std::size_t>(it->position(0) + it->length(0));
        // Without an end marker this is npos; npos minus begin is then still longer than what is
        // left, and substr stops at the end of the file.
        const auto end = file.find("\nendobj", begin);
        objects[std::stoi((*it)[1])] = file.substr(begin, end - begin);
    }
    return objects;
}

// Pins the numbering that the exact texts below rely on: content 1, page 2, page tree 3,
// information dictionary 4, catalog 5, metadata 6. A change in the order in which objects are
// registered shows up here first.
TEST(PdfDocumentSaveTest, OneEmptyPageIsNumberedInTheFixedOrderAndPassesQpdf)
{
    PdfDocument document;
    document.CreationDate = FixedTime();
    document.AddPage();
    const PdfBytes bytes = SaveToBytes(document);
    const std::string file = Text(bytes);
    // Nine bytes of version line, then a percent sign, four bytes above 127 and a newline make 15.
    // The high bytes are the customary sign that the file holds binary data and must not be
    // transferred as text.
    EXPECT_EQ(file.substr(0, 15), "%PDF-2.0\n%\xE2\xE3\xCF\xD3\n");
    const auto objects = Objects(file);
    // ASSERT and not EXPECT, because the at() calls below throw when a number is absent.
    ASSERT_EQ(objects.size(), 6u);
    EXPECT_NE(objects.at(1).find("/Filter /FlateDecode"), std::string::npos); // the empty content
    EXPECT_NE(objects.at(2).find("/Type /Page\n"), std::string::npos);
    EXPECT_NE(objects.at(2).find("/Font <<\n>>\n/XObject <<\n>>"), std::string::npos);
    EXPECT_NE(objects.at(2).find("/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]"), std::string::npos);
    // A page added without a size is A4 in points: 210 mm / 25.4 × 72 = 595.28 and 297 mm / 25.4 ×
    // 72 = 841.89.
    EXPECT_NE(objects.at(2).find("/MediaBox [0 0 595.28 841.89]"), std::string::npos);
    EXPECT_EQ(objects.at(3), "<<\n/Type /Pages\n/Kids [2 0 R]\n/Count 1\n>>");
    // The information dictionary is written although it has no entries: setting CreationDate does
    // not put a date in it here.
    EXPECT_EQ(objects.at(4), "<<\n>>");
    EXPECT_EQ(objects.at(5), "<<\n/Type /Catalog\n/Pages 3 0 R\n/Metadata 6 0 R\n>>");
    EXPECT_NE(objects.at(6).find("/Subtype /XML"), std::string::npos);
    // /Size is one more than the highest object number, so six objects give 7.
    EXPECT_NE(file.find("trailer\n<<\n/Size 7\n/Root 5 0 R\n/Info 4 0 R\n/ID [<"), std::string::npos);

    TempFolder folder;
    const auto result = QpdfCheck(folder.Write("empty.pdf", bytes));
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
}

// The content is compressed, so the text cannot be searched for in the file itself. Reading it
// back with a separate tool also shows that the character codes map to the right characters in the
// chosen fonts.
TEST(PdfDocumentSaveTest, TextInStandardFontsComesBackFromPdftotext)
{
    PdfDocument document;
    // Strings go in as UTF-8; C3 A9 is one accented letter. The title has to survive the trip to
    // pdfinfo in the same form.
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
    // The en dash (E2 80 93) and the euro sign (E2 82 AC) lie outside Latin-1, so copying code
    // points straight to single bytes would lose them. The degree sign in the first text lies
    // inside it.
    canvas.BeginText()
        .SetFont(times, 11)
        .SetTextMatrix(1, 0, 0, 1, 72, 740)
        .ShowText("Maan \xE2\x80\x93 \xE2\x82\xAC 5")
        .EndText();
    canvas.Finish();
    // Resource names are handed out in the order in which the fonts were requested from the
    // document, not in the order of the enumeration.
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
        // Saves straight to a stream instead of through SaveToBytes, so that the stream can be
        // inspected after the exception.
        PdfDocument document;
        MemoryOutputStream out;
        try {
            document.Save(out);
            // FAIL leaves the whole test function, so the blocks below do not run if this save is
            // accepted.
            FAIL();
        } catch (const InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "The document has no pages.");
        }
        EXPECT_TRUE(out.Bytes().empty());
    }
    {
        // The first save succeeds and uses the document up; the second is refused even though
        // nothing was changed in between.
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
        // The document has a page and was not saved before, so disposal is the sole reason for
        // refusal. It has an error type of its own, separate from the one for a wrong state.
        document.Dispose();
        EXPECT_THROW(SaveToBytes(document), ObjectDisposedError);
    }
}

// Covers pairs of settings that are valid alone but not together. The table names the pair and the
// part of the message that identifies it.
TEST(PdfDocumentSaveTest, ContradictoryOptionsAreRefusedBeforeAnythingIsWritten)
{
    // The message is searched for inside the error text, so a row may give just its telling part.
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
        // With a page present, the refusal cannot come from the check for an empty document.
        document.AddPage();
        // Stands outside the try block on purpose of the check: setting the options must succeed
        // in any order, and the conflict has to surface in Save. An exception from Encrypt or a
        // setter would fail the test.
        c.setUp(document);
        MemoryOutputStream out;
        try {
            document.Save(out);
            // ADD_FAILURE records the failure and lets the loop go on, unlike FAIL, so the
            // remaining rows are still tried.
            ADD_FAILURE() << c.message;
        } catch (const PdfError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // Not even the version header may have been written, which means the options are compared
        // before output starts.
        EXPECT_TRUE(out.Bytes().empty());
    }
}

// Reproducible output needs a fixed CreationDate, since the time is part of the seed from which
// the file identifier is computed.
TEST(PdfDocumentSaveTest, EqualDocumentsWithAFixedTimeGiveEqualBytesAndTheDocumentedIdentifier)
{
    // Builds a new document per call, because comparing two saves of one document is impossible:
    // the second would be refused.
    const auto make = [] {
        auto document = std::make_unique<PdfDocument>();
        document->Info.Title = "T";
        document->CreationDate = FixedTime();
        auto page = document->AddPage(PdfRectangle::Letter);
        // The temporary canvas lives until the end of this statement, so Finish has to be part of
        // the same chain.
        PdfCanvas(*page).MoveTo(0, 0).LineTo(100, 100).Stroke().Finish();
        return document;
    };
    const auto a = make();
    const auto b = make();
    const PdfBytes first = SaveToBytes(*a);
    EXPECT_EQ(first, SaveToBytes(*b));

    // MD5 of "T|ParvekPdf|1|<milliseconds>", 2025-03-01 13:05:09 UTC = 1740834309000 ms.
    const std::string seed = "T|ParvekPdf|1|1740834309000";
    // Hashes the characters of the seed without a terminating zero, as the length comes from
    // size().
    const auto digest = Md5::HashData(PdfByteSpan(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size()));
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (const auto byte : digest) {
        // High half first: byte 0xAF gives 10 → 'A' and then 15 → 'F'. The 16 bytes of the digest
        // become 32 upper-case digits, which matters because the file text is compared exactly.
        hex.push_back(kHex[byte >> 4]);
        hex.push_back(kHex[byte & 15]);
    }
    // Both halves of /ID are equal in a newly written file; the PDF standard lets the second
    // differ once a file has been updated.
    EXPECT_NE(Text(first).find("/ID [<" + hex + "> <" + hex + ">]"), std::string::npos);
}

// Places one shared image and one shared font on three pages. Writing them per page would still
// give a valid file, so the objects are counted as well as checked with qpdf.
TEST(PdfDocumentSaveTest, ImagesAndFontsPlacedOnSeveralPagesAreWrittenOnce)
{
    PdfDocument document;
    // Two pixels of three bytes, 2 × 1 × 3 = 6: a red one and a blue one.
    auto image = std::make_shared<PdfImageXObject>(2, 1, PdfBytes{255, 0, 0, 0, 0, 255}, ImageColorSpace::Rgb, 8);
    // The mask has one byte per pixel: 255 leaves the red pixel opaque and 128 makes the blue one
    // about half transparent.
    image->SoftMask = std::make_shared<PdfStream>(PdfBytes{255, 128});
    image->SoftMaskBitsPerComponent = 8;
    const auto helvetica = document.GetStandardFont(Standard14::Helvetica);
    for (int i = 0; i < 3; ++i) {
        auto page = document.AddPage();
        document.AddPageImage(*page, image, "Im1");
        PdfCanvas canvas(*page);
        // An image fills the unit square, so the matrix draws it 200 by 100 points with its lower
        // left corner at (50, 500). Without RestoreState the text below would inherit the matrix
        // and its origin would land at (50 × 200 + 50, 50 × 100 + 500) = (10050, 5500), far off
        // the page.
        canvas.SaveState().ConcatMatrix(200, 0, 0, 100, 50, 500).DrawXObject("Im1").RestoreState();
        canvas.BeginText().SetFont(helvetica, 10).SetTextMatrix(1, 0, 0, 1, 50, 50).ShowText("p").EndText();
        canvas.Finish();
    }
    TempFolder folder;
    const PdfBytes bytes = SaveToBytes(document);
    const std::string file = Text(bytes);
    const auto count = [&](const std::string& needle) {
        std::size_t n = 0;
        // The search resumes one byte after the last hit and ends at npos, so a needle that is
        // absent counts as 0.
        for (auto at = file.find(needle); at != std::string::npos; at = file.find(needle, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("/Subtype /Image"), 2u); // the image and its soft mask, once each
    EXPECT_EQ(count("/BaseFont /Helvetica"), 1u);
    // The trailing space restricts the count to the exact key followed by its value, leaving out
    // longer names that start the same way.
    EXPECT_EQ(count("/SMask "), 1u);
    const auto path = folder.Write("images.pdf", bytes);
    const auto check = QpdfCheck(path);
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    const auto images = test::Run("pdfimages -list " + test::Quoted(path)).Output;
    EXPECT_NE(images.find("smask"), std::string::npos) << images;
}

// pdfinfo reads "Tagged: yes" from /MarkInfo /Marked: only a document with a structure tree
// says so, whatever its conformance level.
TEST(PdfDocumentSaveTest, ConformanceLevelsWriteVersionMarkInfoAndOutputIntent)
{
    // The baseline without a level: version 2.0 and neither of the two entries that the archival
    // documents below must have.
    PdfDocument none;
    none.AddPage();
    const std::string plain = Text(SaveToBytes(none));
    EXPECT_EQ(plain.substr(0, 8), "%PDF-2.0");
    EXPECT_EQ(plain.find("/MarkInfo"), std::string::npos);
    EXPECT_EQ(plain.find("/OutputIntents"), std::string::npos);

    TempFolder folder;
    // Runs the same level with and without tagging, since PDF/A-2b permits both.
    for (const bool tagged : {false, true}) {
        SCOPED_TRACE(tagged ? "tagged" : "untagged");
        PdfDocument archival;
        archival.Conformance = PdfConformance::PdfA2B;
        archival.Tagged = tagged;
        auto page = archival.AddPage();
        // One element is enough to make the tree non-empty; it needs no page or content at this
        // level. Setting Tagged with an empty tree would be refused, as the conformance table
        // below shows.
        if (tagged) archival.StructureTree.Root().AddChild("P");
        const std::string a2b = Text(SaveToBytes(archival));
        EXPECT_EQ(a2b.substr(0, 8), "%PDF-1.7");
        // An untagged archival file states /Marked false explicitly instead of leaving /MarkInfo
        // out, unlike the document without a level.
        EXPECT_NE(a2b.find(tagged ? "/MarkInfo <<\n/Marked true\n>>" : "/MarkInfo <<\n/Marked false\n>>"),
                  std::string::npos);
        // Comparing the two booleans checks both directions: the tree must be present when tagged
        // and absent when not.
        EXPECT_EQ(a2b.find("/StructTreeRoot") != std::string::npos, tagged);
        EXPECT_NE(a2b.find("/OutputIntents ["), std::string::npos);
        // The 1 in GTS_PDFA1 is not the part number: PDF/A-2 uses the same output intent subtype.
        // The part itself is stated in the metadata, checked on the next line.
        EXPECT_NE(a2b.find("/S /GTS_PDFA1\n/OutputConditionIdentifier (sRGB IEC61966-2.1)"), std::string::npos);
        EXPECT_NE(a2b.find("<pdfaid:part>2</pdfaid:part>"), std::string::npos);
        const auto path = folder.Write(tagged ? "a2b-tagged.pdf" : "a2b.pdf", PdfBytes(a2b.begin(), a2b.end()));
        const auto check = QpdfCheck(path);
        EXPECT_EQ(check.ExitCode, 0) << check.Output;
        const auto info = test::Run("pdfinfo " + test::Quoted(path)).Output;
        EXPECT_TRUE(std::regex_search(info, std::regex(tagged ? "\nTagged: +yes\n" : "\nTagged: +no\n"))) << info;
    }
}

// Each case breaks one condition of the claimed level (ISO 19005-2 for PDF/A-2, ISO 14289-1
// for PDF/UA-1) in an otherwise conforming document, or meets it; a refused save writes
// nothing. The base document has a title, and for the tagged levels one tagged paragraph.
TEST(PdfDocumentSaveTest, ClaimedConformanceIsRefusedWhenItsConditionsAreNotMet)
{
    // The name goes into the failure trace, the message is matched as a part of the error text,
    // and rows that draw through the canvas alone leave out the last field.
    struct Case {
        const char* name;
        PdfConformance level;
        std::function<void(PdfDocument&, PdfPage&, PdfCanvas&)> setUp;
        const char* message;          // empty: saves
        const char* direct = nullptr; // content set on the page itself after the canvas
    };
    // At PDF/UA-1 this breaks two rules, as the font is not embedded and the text stands outside
    // marked content. The rows expect the font message, so that check has to come first.
    const auto standardText = [](PdfDocument& d, PdfPage&, PdfCanvas& c) {
        c.BeginText().SetFont(d.GetStandardFont(Standard14::Helvetica), 9).ShowText("x").EndText();
    };
    // Removes the base paragraph from the tree but leaves its mark in the content. The expected
    // message is about missing tags, so an empty tree must be reported before an MCID without an
    // element.
    const auto untagged = [](PdfDocument& d, PdfPage&, PdfCanvas&) { d.StructureTree.Root().Children.clear(); };
    const auto strokeOutside = [](PdfDocument&, PdfPage&, PdfCanvas& c) { c.MoveTo(0, 0).LineTo(9, 9).Stroke(); };
    // The artifact is already closed when the image is drawn: having marked content somewhere
    // earlier on the page does not cover it.
    const auto imageOutside = [](PdfDocument&, PdfPage&, PdfCanvas& c) {
        c.BeginArtifact().EndMarkedContent().DrawXObject("Im1");
    };
    const auto furniture = [](PdfDocument&, PdfPage&, PdfCanvas& c) {
        c.BeginArtifact().MoveTo(0, 0).LineTo(9, 9).Stroke().Rectangle(0, 0, 5, 5).Fill().EndMarkedContent();
    };
    // A link with the flags, held by an element of the given type in the tree or by one outside
    // it, or by none.
    const auto link = [](PdfAnnotationFlags flags, bool inTree, const char* type) {
        // The annotation takes a plain pointer, so something else must keep this element alive.
        // The returned function captures the shared pointer by value, and the table of cases holds
        // that function until the test ends.
        auto outside = std::make_shared<PdfStructElem>("Link");
        return [=](PdfDocument& d, PdfPage& p, PdfCanvas&) {
            PdfLinkAnnotation annotation{.Rect = {0, 0, 10, 10}, .Uri = "https://example.org/", .Contents = "Link"};
            annotation.Flags = flags;
            // Uses MCID 1 because the base paragraph already holds 0 on this page and duplicates
            // are refused. No content is marked with 1, which is accepted: marks need an element,
            // but an element does not need a mark.
            if (type) annotation.StructElement = inTree ? &d.StructureTree.Root().AddChild(type, &p, 1) : outside.get();
            d.AddLink(p, annotation);
        };
    };
    const auto nothing = [](PdfDocument&, PdfPage&, PdfCanvas&) {};
    // A figure (marked with MCID 1) with the given alternative text.
    const auto figure = [](std::optional<std::string> alt) {
        return [=](PdfDocument& d, PdfPage& p, PdfCanvas& c) {
            c.BeginMarkedContent("Figure", 1).MoveTo(0, 0).LineTo(9, 9).Stroke().EndMarkedContent();
            // Three states matter: no text, a blank text and a real one. PDF/UA-1 refuses the
            // first two, so a single space does not count as a description.
            d.StructureTree.Root().AddChild("Figure", &p, 1).Alt = alt;
        };
    };
    const auto print = PdfAnnotationFlags::Print;
    const auto none = PdfAnnotationFlags::None;
    // Several set-ups appear at two levels to fix where a rule stops: a stroke outside marked
    // content is refused at A-2a but saved at A-2b, and a missing language is refused at UA-1 but
    // saved at A-2a.
    const Case cases[] = {
        {"standard font A-2b", PdfConformance::PdfA2B, standardText, "PDF/A-2b requires every font to be embedded"},
        {"standard font A-2u", PdfConformance::PdfA2U, standardText, "PDF/A-2u requires every font to be embedded"},
        {"standard font UA-1", PdfConformance::PdfUA1, standardText, "PDF/UA-1 requires every font to be embedded"},
        {"no tags UA-1", PdfConformance::PdfUA1, untagged, "PDF/UA-1 requires tagged content"},
        {"no tags A-2a", PdfConformance::PdfA2A, untagged, "PDF/A-2a requires tagged content"},
        {"stroke outside A-2a", PdfConformance::PdfA2A, strokeOutside,
         "PDF/A-2a requires all content to be tagged or marked as an artifact (ISO 19005-2 \u00A76.8, ISO 14289-1 "
         "\u00A77.1), but page 1 paints outside marked content (first with 'S')"},
        {"image outside UA-1", PdfConformance::PdfUA1, imageOutside,
         "PDF/UA-1 requires all content to be tagged or marked as an artifact (ISO 19005-2 \u00A76.8, ISO 14289-1 "
         "\u00A77.1), but page 1 paints outside marked content (first with 'Do')"},
        {"artifacts UA-1", PdfConformance::PdfUA1, furniture, ""},
        {"stroke outside A-2b", PdfConformance::PdfA2B, strokeOutside, ""},
        {"no title UA-1", PdfConformance::PdfUA1, [](PdfDocument& d, PdfPage&, PdfCanvas&) { d.Info.Title.reset(); },
         "PDF/UA-1 requires a document title (ISO 14289-1 \u00A77.1), but Info.Title is not set"},
        {"blank title UA-1", PdfConformance::PdfUA1, [](PdfDocument& d, PdfPage&, PdfCanvas&) { d.Info.Title = " "; },
         "PDF/UA-1 requires a document title"},
        {"title A-2b", PdfConformance::PdfA2B, [](PdfDocument& d, PdfPage&, PdfCanvas&) { d.Info.Title.reset(); }, ""},
        {"link without Print A-2b", PdfConformance::PdfA2B, link(none, false, nullptr),
         "PDF/A-2b requires every annotation to print and show (ISO 19005-2 \u00A76.3.2), but link 1 on page 1 lacks "
         "the Print flag"},
        {"hidden link A-2a", PdfConformance::PdfA2A, link(print | PdfAnnotationFlags::Hidden, true, "Link"),
         "PDF/A-2a requires every annotation to print and show (ISO 19005-2 \u00A76.3.2), but link 1 on page 1 is "
         "hidden"},
        {"printing link A-2u", PdfConformance::PdfA2U, link(print, false, nullptr), ""},
        {"untagged link UA-1", PdfConformance::PdfUA1, link(none, false, nullptr),
         "PDF/UA-1 requires every link to be in a Link element of the structure tree (ISO 14289-1 \u00A77.18.5), "
         "but link 1 on page 1 is not"},
        {"link outside the tree UA-1", PdfConformance::PdfUA1, link(none, false, "Link"),
         "PDF/UA-1 requires every link to be in a Link element"},
        {"link in a paragraph UA-1", PdfConformance::PdfUA1, link(none, true, "P"),
         "PDF/UA-1 requires every link to be in a Link element"},
        {"tagged link UA-1", PdfConformance::PdfUA1, link(none, true, "Link"), ""},
        {"Tagged without a tree A-2b", PdfConformance::PdfA2B,
         [](PdfDocument& d, PdfPage&, PdfCanvas&) {
             // PDF/A-2b does not ask for tags by itself; the flag makes the claim, and the claim
             // then needs a tree to back it.
             d.Tagged = true;
             d.StructureTree.Root().Children.clear();
         },
         "PDF/A-2b with Tagged set marks the file as tagged, but the structure tree is empty"},
        {"Tagged with a tree A-2b", PdfConformance::PdfA2B,
         [](PdfDocument& d, PdfPage&, PdfCanvas&) { d.Tagged = true; }, ""},
        {"no level", PdfConformance::None, standardText, ""},
        // Content set on the page directly is read back from its bytes: strings, dictionaries
        // and inline image data are no operators of their own.
        {"direct stroke A-2a", PdfConformance::PdfA2A, nothing, "page 1 paints outside marked content (first with 'S')",
         "/P <</MCID 0>> BDC EMC 0 0 m 9 9 l S\n"},
        {"direct marked A-2a", PdfConformance::PdfA2A, nothing, "",
         "/P <</MCID 0 /ActualText (EMC\\) S)>> BDC 0 0 m 9 9 l S EMC % S\n"
         "/Artifact BMC BI /W 1 /H 1 /CS /G /BPC 8 ID \x53 EI EMC\n"},
        {"direct inline image UA-1", PdfConformance::PdfUA1, nothing,
         "page 1 paints outside marked content (first with 'BI')",
         "/P <</MCID 0>> BDC EMC BI /W 1 /H 1 /CS /G /BPC 8 ID S EI\n"},
        // Marked content refers to a structure element through its MCID on that page.
        {"unheld MCID A-2a", PdfConformance::PdfA2A,
         [](PdfDocument&, PdfPage&, PdfCanvas& c) { c.BeginMarkedContent("P", 5).EndMarkedContent(); },
         "PDF/A-2a requires marked content to belong to the structure tree (ISO 19005-2 \u00A76.8, ISO 14289-1 "
         "\u00A77.1), but page 1 marks content with MCID 5, which no structure element of that page holds"},
        {"MCID of another page UA-1", PdfConformance::PdfUA1,
         [](PdfDocument& d, PdfPage& p, PdfCanvas& c) {
             c.BeginMarkedContent("P", 1).EndMarkedContent();
             // MCIDs count per page. The element holds 1 on the newly added second page, so the
             // mark with 1 on the first page still has no owner.
             d.StructureTree.Root().AddChild("P", d.AddPage().get(), 1);
             (void)p;
         },
         "page 1 marks content with MCID 1"},
        {"direct unheld MCID A-2a", PdfConformance::PdfA2A, nothing, "marks content with MCID 3",
         "/P <</MCID 0>> BDC EMC /Span <</Lang (nl) /MCID 3>> BDC EMC\n"},
        {"held MCID A-2a", PdfConformance::PdfA2A,
         [](PdfDocument& d, PdfPage& p, PdfCanvas& c) {
             // The element hangs below the base paragraph and not directly below the root, so the
             // search for an MCID must go through the whole depth of the tree.
             c.BeginMarkedContent("Span", 4).EndMarkedContent();
             d.StructureTree.Root().Children.front()->AddChild("Span", &p, 4);
         },
         ""},
        {"no language UA-1", PdfConformance::PdfUA1, [](PdfDocument& d, PdfPage&, PdfCanvas&) { d.Language.reset(); },
         "PDF/UA-1 requires the natural language of the document (ISO 14289-1 \u00A77.2), but Language is not set"},
        {"blank language UA-1", PdfConformance::PdfUA1, [](PdfDocument& d, PdfPage&, PdfCanvas&) { d.Language = " "; },
         "PDF/UA-1 requires the natural language"},
        {"no language A-2a", PdfConformance::PdfA2A, [](PdfDocument& d, PdfPage&, PdfCanvas&) { d.Language.reset(); },
         ""},
        {"figure without Alt UA-1", PdfConformance::PdfUA1, figure(std::nullopt),
         "PDF/UA-1 requires alternative text for every figure (ISO 14289-1 \u00A77.3), but a Figure element has no "
         "Alt"},
        {"figure with blank Alt UA-1", PdfConformance::PdfUA1, figure(" "), "requires alternative text"},
        {"figure with Alt UA-1", PdfConformance::PdfUA1, figure("Horoscoopwiel"), ""},
        {"figure without Alt A-2a", PdfConformance::PdfA2A, figure(std::nullopt), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PdfDocument document;
        document.Conformance = c.level;
        document.Info.Title = "Horoscoop";
        document.Language = "nl-NL";
        auto page = document.AddPage();
        // Makes "Im1" available to the rows that draw it. One gray pixel at 8 bits is a single
        // byte.
        document.AddPageImage(*page, std::make_shared<PdfImageXObject>(1, 1, PdfBytes{0}, ImageColorSpace::Gray, 8),
                              "Im1");
        PdfCanvas canvas(*page);
        // Together with the element added next, this forms the tagged paragraph: the mark and the
        // element share MCID 0 on this page. Dropping either one would break the rows that expect
        // a save at a tagged level.
        canvas.BeginMarkedContent("P", 0).EndMarkedContent();
        document.StructureTree.Root().AddChild("P", page.get(), 0);
        // Runs while the canvas is still open, so a row can add drawing, elements or links, or
        // undo part of the base.
        c.setUp(document, *page, canvas);
        canvas.Finish();
        // In the accepted direct row, the S inside the string, the S after the percent sign and
        // the image byte 0x53 (also 'S') must not be taken for a stroke. The image is 1 × 1 at 8
        // bits, so exactly one data byte stands between ID and EI. The length comes from strlen,
        // so such content cannot contain a zero byte.
        if (c.direct) page->SetContent(PdfBytes(c.direct, c.direct + std::strlen(c.direct)));
        MemoryOutputStream out;
        // An empty message means the save must succeed; the check for an empty stream is then
        // skipped, since output is expected.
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
