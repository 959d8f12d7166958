#include "pdf/encryption/StandardSecurityHandler.h"

#include "pdf/PdfTestSupport.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/encryption/Crypto.h"
#include "pdf/encryption/SaslPrep.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv::pdf {
namespace {

TEST(StandardSecurityHandlerTest, PermissionBitsFollowTheRevision6Layout)
{
    // (bits AND 0xFFF OR 0xFFFFF2C0) AND NOT 3, as a signed 32-bit value, by hand.
    EXPECT_EQ(StandardSecurityHandler::ComputeP(PdfPermissions::None), -3392);
    EXPECT_EQ(StandardSecurityHandler::ComputeP(static_cast<PdfPermissions>(0xFFFFFFFFu)), -4);
    EXPECT_EQ(StandardSecurityHandler::ComputeP(PdfPermissions::Print | PdfPermissions::Extract), -3388);
}

TEST(StandardSecurityHandlerTest, ValuesHaveTheirSizesAndAreFreshEachTime)
{
    const PdfEncryptionSettings settings{.UserPassword = "geheim"};
    StandardSecurityHandler a(settings);
    StandardSecurityHandler b(settings);
    EXPECT_EQ(a.FileKey().size(), 32u);
    EXPECT_EQ(a.U().size(), 48u);
    EXPECT_EQ(a.O().size(), 48u);
    EXPECT_EQ(a.UE().size(), 32u);
    EXPECT_EQ(a.OE().size(), 32u);
    EXPECT_EQ(a.Perms().size(), 16u);
    EXPECT_NE(a.FileKey(), b.FileKey());
    EXPECT_NE(a.U(), b.U());
    // Owner values from the user password: different salts, so different hashes.
    EXPECT_NE(PdfBytes(a.U().begin(), a.U().begin() + 32), PdfBytes(a.O().begin(), a.O().begin() + 32));
    EXPECT_EQ(a.Encrypt({}).size(), 32u);
    EXPECT_EQ(a.Encrypt(PdfBytes(16, 1)).size(), 48u);
    EXPECT_EQ(a.Encrypt(PdfBytes(17, 1)).size(), 48u);
}

TEST(StandardSecurityHandlerTest, AnEmptyOwnerPasswordBesideAUserPasswordIsRefused)
{
    EXPECT_THROW(StandardSecurityHandler({.UserPassword = "u", .OwnerPassword = ""}), ArgumentError);
    EXPECT_NO_THROW(StandardSecurityHandler({.UserPassword = "", .OwnerPassword = ""}));
    EXPECT_NO_THROW(StandardSecurityHandler({.OwnerPassword = ""}));
}

TEST(StandardSecurityHandlerTest, LongPasswordsAreCutTo127Bytes)
{
    const std::string password(200, 'x');
    EXPECT_EQ(StandardSecurityHandler::PreparePassword(password), PdfBytes(127, 'x'));
    EXPECT_TRUE(StandardSecurityHandler::PreparePassword(std::nullopt).empty());
}

TEST(SaslPrepTest, MapsNormalisesAndRefusesAsTheProfileSays)
{
    struct Case {
        std::string input;
        std::string expected;
    };
    // RFC 4013 section 3's examples, and NFKC by the Unicode tables.
    const Case cases[] = {
        {"I\xC2\xADX", "IX"},   // soft hyphen mapped to nothing
        {"user", "user"},       // no transformation
        {"USER", "USER"},       // case preserved
        {"\xC2\xAA", "a"},      // feminine ordinal → "a" (NFKC)
        {"\xE2\x85\xA8", "IX"}, // Roman numeral nine → "IX" (NFKC)
        {"a\xC2\xA0"
         "b",
         "a b"},                    // no-break space → space
        {"e\xCC\x81", "\xC3\xA9"},  // decomposed é composed
        {"\xEF\xAC\x81le", "file"}, // the ligature ﬁ
    };
    for (const auto& c : cases) EXPECT_EQ(SaslPrep(c.input), c.expected) << c.input;
    EXPECT_THROW(SaslPrep("\x07"), ArgumentError); // a control character (RFC 4013 example)
    EXPECT_THROW(SaslPrep("\xD8\xA7"
                          "1"),
                 ArgumentError);                                 // RandALCat not at both ends (RFC 4013 example)
    EXPECT_THROW(SaslPrep("\xEE\x80\x80"), ArgumentError);       // private use
    EXPECT_THROW(SaslPrep("\xFF"), ArgumentError);               // not UTF-8
    EXPECT_EQ(SaslPrep("\xD7\x90\xD7\x91"), "\xD7\x90\xD7\x91"); // Hebrew alone is fine
}

// The independent reader decides: qpdf opens the file with the password as a reader would take
// it from the user, in the composed form, though the document was encrypted with another form.
TEST(StandardSecurityHandlerTest, NonAsciiPasswordsOpenInAnotherReader)
{
    struct Case {
        std::string encryptWith;
        std::string openWith;
    };
    const Case cases[] = {
        {"e\xCC\x81t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}, // decomposed é, opened with the composed one
        {"\xEF\xAC\x81le", "file"},                  // the ligature, opened with two letters
        {"Stra\xC3\x9F"
         "e",
         "Stra\xC3\x9F"
         "e"}, // ß stays ß
    };
    test::TempFolder folder;
    int index = 0;
    for (const auto& c : cases) {
        PdfDocument document;
        auto page = document.AddPage();
        PdfCanvas canvas(*page);
        canvas.BeginText()
            .SetFont(document.GetStandardFont(Standard14::Helvetica), 12)
            .SetTextMatrix(1, 0, 0, 1, 72, 700);
        canvas.ShowText("Vertrouwelijk").EndText().Finish();
        document.Encrypt({.UserPassword = c.encryptWith, .OwnerPassword = "baas", .EncryptMetadata = false});
        const auto path = folder.Write("p" + std::to_string(index++) + ".pdf", test::SaveToBytes(document));
        const auto check = test::QpdfCheck(path, "'--password=" + c.openWith + "'");
        EXPECT_EQ(check.ExitCode, 0) << c.openWith << "\n" << check.Output;
        const auto decrypted = folder.Path() / ("d" + std::to_string(index) + ".pdf");
        const auto decrypt = test::Run("qpdf '--password=" + c.openWith + "' --decrypt " + test::Quoted(path) + " " +
                                       test::Quoted(decrypted));
        EXPECT_EQ(decrypt.ExitCode, 0) << decrypt.Output;
        EXPECT_NE(test::PdfToText(decrypted).find("Vertrouwelijk"), std::string::npos);
        const auto show = test::Run("qpdf '--password=" + c.openWith + "' --show-encryption " + test::Quoted(path));
        EXPECT_NE(show.Output.find("R = 6"), std::string::npos) << show.Output;
        EXPECT_NE(show.Output.find("stream encryption method: AESv3"), std::string::npos) << show.Output;
    }
}

// qpdf reads /P back as permissions. Each case grants some bits and withholds the others, so
// every line below depends on the settings; /P is ((bits AND 0xFFF) OR 0xFFFFF2C0) AND NOT 3
// worked out by hand. Bit 10 (extraction for accessibility) is set by every PDF 2.0 writer
// whatever the settings, so a reader always allows it.
TEST(StandardSecurityHandlerTest, PermissionsAndMetadataShowInTheEncryptionDictionary)
{
    struct Case {
        PdfPermissions permissions;
        const char* p;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {PdfPermissions::Print | PdfPermissions::Extract,
         "P = -3388", // 4 + 512: 0xFFFFF2C4
         {"print low resolution: allowed", "print high resolution: not allowed", "extract for any purpose: not allowed",
          "modify other: not allowed", "modify annotations: not allowed", "modify forms: not allowed",
          "modify document assembly: not allowed", "extract for accessibility: allowed"}},
        {PdfPermissions::CopyContent | PdfPermissions::Modify | PdfPermissions::Annotate | PdfPermissions::FillForms |
             PdfPermissions::Assemble,
         "P = -2056", // 16 + 8 + 32 + 256 + 1024 = 1336: 0xFFFFF7F8
         {"print low resolution: not allowed", "extract for any purpose: allowed", "modify other: allowed",
          "modify annotations: allowed", "modify forms: allowed", "modify document assembly: allowed",
          "extract for accessibility: allowed"}},
        {PdfPermissions::Print | PdfPermissions::PrintHighQuality,
         "P = -1340", // 4 + 2048: 0xFFFFFAC4
         {"print low resolution: allowed", "print high resolution: allowed", "extract for any purpose: not allowed",
          "extract for accessibility: allowed"}},
    };
    test::TempFolder folder;
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        PdfDocument document;
        document.AddPage();
        document.Encrypt(
            {.UserPassword = "", .OwnerPassword = "eigenaar", .Permissions = c.permissions, .EncryptMetadata = false});
        const auto path = folder.Write("perm" + std::to_string(index++) + ".pdf", test::SaveToBytes(document));
        const auto show = test::Run("qpdf --show-encryption " + test::Quoted(path));
        EXPECT_NE(show.Output.find(std::string(c.p) + "\n"), std::string::npos) << show.Output;
        for (const auto& line : c.lines) EXPECT_NE(show.Output.find(line + "\n"), std::string::npos) << line;
    }

    // Metadata left in clear: the XMP packet is readable in the file; encrypted, it is not.
    for (const bool encryptMetadata : {false, true}) {
        PdfDocument document;
        document.AddPage();
        document.Encrypt({.UserPassword = "x", .EncryptMetadata = encryptMetadata});
        EXPECT_EQ(test::Text(test::SaveToBytes(document)).find("<x:xmpmeta") != std::string::npos, !encryptMetadata);
    }
}

} // namespace
} // namespace vdv::pdf
