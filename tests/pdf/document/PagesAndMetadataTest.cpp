/*
 * Checks the parts of a document that surround the page content: page sizes, the page dictionary,
 * the XMP metadata packet and the embedded sRGB colour profile. The first three are compared as
 * written text. The profile is binary, so its header, tag table and curves are read at fixed
 * offsets through Be32, and the whole is then handed to Python's imaging library for a second
 * opinion.
 */
#include "pdf/PdfTestSupport.h"
#include "pdf/document/PdfPage.h"
#include "pdf/document/PdfRectangle.h"
#include "pdf/document/SrgbIccProfile.h"
#include "pdf/document/XmpMetadata.h"

#include <gtest/gtest.h>

namespace vdv::pdf {
namespace {

using test::Text;
using test::Written;

TEST(PdfRectangleTest, PresetsAreTheMillimetreSizesInPoints)
{
    // mm × 72 / 25.4, rounded to two decimals by hand.
    struct Case {
        const PdfRectangle& preset;
        double width, height;
    };
    // For A4, 210 × 72 / 25.4 = 595.2756, which becomes 595.28. Ledger is the one size here that
    // is wider than it is high.
    const Case cases[] = {{PdfRectangle::A0, 2383.94, 3370.39}, {PdfRectangle::A3, 841.89, 1190.55},
                          {PdfRectangle::A4, 595.28, 841.89},   {PdfRectangle::A5, 419.53, 595.28},
                          {PdfRectangle::A6, 297.64, 419.53},   {PdfRectangle::Letter, 612, 792},
                          {PdfRectangle::Legal, 612, 1008},     {PdfRectangle::Ledger, 1224, 792}};
    for (const auto& c : cases) {
        // The comparison allows just a few units in the last place, so the preset itself must hold
        // the rounded number; 595.2756 would fail.
        EXPECT_DOUBLE_EQ(c.preset.Right, c.width);
        EXPECT_DOUBLE_EQ(c.preset.Top, c.height);
    }
    EXPECT_EQ(Written(*PdfRectangle::A4.ToPdfArray()), "[0 0 595.28 841.89]");
}

TEST(PdfPageTest, DictionaryHoldsOnlyTheEntriesThePageUses)
{
    PdfPage page(PdfRectangle::A4);
    // The last argument asks for the /Tabs entry, but without annotations it has no effect, as the
    // expected text shows.
    const auto plain = PdfPage::BuildDictionary(page, MakeReference(9), MakeReference(1), true);
    EXPECT_EQ(Written(*plain), "<<\n/Type /Page\n/Parent 9 0 R\n/MediaBox [0 0 595.28 841.89]\n/Resources <<\n"
                               "/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]\n/Font <<\n>>\n/XObject <<\n>>\n>>\n"
                               "/Contents 1 0 R\n>>");
    page.Rotation = 90;
    // Zero is a valid key and must be written, so an unset value has to be something other than 0.
    page.StructParents = 0;
    page.HasAnnotations = true;
    page.Annots().Add(MakeReference(4));
    // The flag alone brings in the /ExtGState entry, even while the dictionary of states is still
    // empty.
    page.UsesGraphicsStates = true;
    const auto full = Written(*PdfPage::BuildDictionary(page, MakeReference(9), MakeReference(1), true));
    EXPECT_NE(full.find("/ExtGState <<\n>>"), std::string::npos);
    EXPECT_NE(full.find("/Contents 1 0 R\n/Rotate 90\n/Annots [4 0 R]\n/Tabs /S\n/StructParents 0\n>>"),
              std::string::npos);
    EXPECT_EQ(Written(*PdfPage::BuildDictionary(page, MakeReference(9), MakeReference(1), false)).find("/Tabs"),
              std::string::npos);
}

TEST(XmpMetadataTest, PacketCarriesTheInformationEscapedAndTheLevel)
{
    PdfDocumentInfo info;
    info.Title = "A&B <x>";
    // The control character 0x07 is not allowed in XML 1.0, so it is dropped and the author reads
    // Ann.
    info.Author = std::string("Ann\x07");
    info.Producer = "Vededuvezi";
    // The clock time is local and the offset is one hour, so the packet shows 14:05:09 with +01:00
    // and does not convert to UTC.
    const auto time = PdfDateTimeOffset::FromLocal(2025, 3, 1, 14, 5, 9, std::chrono::minutes(60));
    const std::string packet = Text(XmpMetadata::Build(info, PdfConformance::PdfA2U, time, std::string(" nl-NL ")));
    // The 21 bytes are 17 for the text up to and including the opening quote, 3 for the byte order
    // mark and 1 for the closing quote.
    EXPECT_EQ(packet.substr(0, 21), "<?xpacket begin=\"\xEF\xBB\xBF\"");
    EXPECT_NE(packet.find("<rdf:li xml:lang=\"x-default\">A&amp;B &lt;x&gt;</rdf:li>"), std::string::npos);
    EXPECT_NE(packet.find("<rdf:Seq><rdf:li>Ann</rdf:li>"), std::string::npos);
    EXPECT_NE(packet.find("<xmp:CreateDate>2025-03-01T14:05:09+01:00</xmp:CreateDate>"), std::string::npos);
    EXPECT_NE(packet.find("<xmp:ModifyDate>2025-03-01T14:05:09+01:00</xmp:ModifyDate>"), std::string::npos);
    EXPECT_NE(packet.find("<pdfaid:conformance>U</pdfaid:conformance>"), std::string::npos);
    EXPECT_NE(packet.find("xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"), std::string::npos);
    // The language is copied as it stands, with the spaces around it.
    EXPECT_NE(packet.find("<dc:language><rdf:Bag><rdf:li> nl-NL </rdf:li>"), std::string::npos);
    EXPECT_EQ(packet.substr(packet.size() - 19), "<?xpacket end=\"r\"?>");

    const std::string plain =
        Text(XmpMetadata::Build({}, PdfConformance::None, PdfDateTimeOffset::FromLocal(2024, 1, 2, 3, 4, 5, {}), {}));
    EXPECT_NE(plain.find("<pdf:Producer>ParvekPdf</pdf:Producer>"), std::string::npos);
    EXPECT_NE(plain.find("2024-01-02T03:04:05+00:00"), std::string::npos);
    // Without a conformance level neither identification schema may appear, as its presence would
    // claim a standard the file does not follow.
    EXPECT_EQ(plain.find("pdfaid"), std::string::npos);
    EXPECT_EQ(plain.find("pdfuaid"), std::string::npos);
    const std::string ua = Text(XmpMetadata::Build({}, PdfConformance::PdfUA1, {}, {}));
    EXPECT_NE(ua.find("<pdfuaid:part>1</pdfuaid:part>"), std::string::npos);
    EXPECT_EQ(ua.find("pdfaid"), std::string::npos);
    // The apostrophe stays as it is, and so does the tab, a control character that XML does allow.
    EXPECT_EQ(XmpMetadata::Escape("it's \"q\"\t"), "it's &quot;q&quot;\t");
}

// Reads four bytes with the highest first, the byte order of ICC profiles. The caller must keep at
// + 3 within the array, as the index is not checked. The casts come before the shifts because a
// byte of 0x80 or more shifted by 24 would not fit a signed int.
std::uint32_t Be32(const PdfBytes& b, std::size_t at)
{
    return (static_cast<std::uint32_t>(b[at]) << 24) | (static_cast<std::uint32_t>(b[at + 1]) << 16) |
           (static_cast<std::uint32_t>(b[at + 2]) << 8) | b[at + 3];
}

TEST(SrgbIccProfileTest, LayoutAndTonalCurveFollowTheIccVersion2Format)
{
    const PdfBytes& profile = SrgbIccProfile::Bytes();
    EXPECT_EQ(Be32(profile, 0), profile.size());
    EXPECT_EQ(Text(PdfBytes(profile.begin() + 36, profile.begin() + 40)), "acsp");
    EXPECT_EQ(Be32(profile, 128), 9u);
    // The header takes 128 bytes, the tag count 4 and the nine entries 12 each, so the first
    // element starts at 128 + 4 + 108 = 240.
    EXPECT_EQ(Be32(profile, 128 + 4 + 4), 240u); // cprt, the first element
    std::vector<std::uint32_t> trcOffsets;
    // The last three entries are the tone curves. An entry holds a signature, an offset and a size
    // of 4 bytes each, and the size of 524 is a 12-byte curve header plus 256 values of 2 bytes.
    for (int tag = 6; tag < 9; ++tag) {
        const std::size_t entry = 132 + 12 * static_cast<std::size_t>(tag);
        EXPECT_EQ(Be32(profile, entry + 8), 524u);
        trcOffsets.push_back(Be32(profile, entry + 4));
    }
    EXPECT_NE(trcOffsets[0], trcOffsets[1]);
    // Skips the 12-byte header of the curve and joins two bytes, high one first, into the value
    // for input i.
    const auto curveAt = [&](std::size_t offset, int i) {
        return static_cast<int>(profile[offset + 12 + 2 * static_cast<std::size_t>(i)] << 8 |
                                profile[offset + 13 + 2 * static_cast<std::size_t>(i)]);
    };
    // sRGB decoding × 65535 by hand: 0, 1/255/12.92, … 128 → ((128/255+0.055)/1.055)^2.4.
    const std::pair<int, int> samples[] = {{0, 0}, {1, 20}, {10, 199}, {11, 219}, {128, 14146}, {255, 65535}};
    // Inputs 10 and 11 lie on either side of the point where the sRGB curve changes from its
    // straight part to the power function, at 0.04045 × 255 = 10.3.
    for (const auto offset : trcOffsets) {
        for (const auto& [i, value] : samples) EXPECT_EQ(curveAt(offset, i), value) << i;
    }
    // 0.9642 × 65536 = 63190.5… → 00 00 F6 D6 in the white point.
    const std::uint32_t wtpt = Be32(profile, 132 + 12 * 2 + 4);
    // The X value follows 8 bytes of type signature and reserved space, as a fixed-point number
    // with 16 bits of fraction.
    EXPECT_EQ(Be32(profile, wtpt + 8), 0x0000F6D6u);
    // Python's independent reading of the profile's header and tags.
    test::TempFolder folder;
    const auto path = folder.Write("srgb.icc", profile);
    // The path stands between single quotes inside a command in double quotes, so it must contain
    // neither. Run waits for the command to end, so the folder still exists while Python reads the
    // file.
    const auto parsed = test::Run("/usr/bin/python3 -c \"from PIL import ImageCms; p = ImageCms.getOpenProfile('" +
                                  path.string() + "'); print(ImageCms.getProfileDescription(p).strip())\"");
    EXPECT_NE(parsed.Output.find("sRGB IEC61966-2.1"), std::string::npos) << parsed.Output;
}

} // namespace
} // namespace vdv::pdf
