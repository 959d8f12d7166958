#include "pdf/encryption/StandardSecurityHandler.h"

#include "pdf/PdfTestSupport.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/encryption/Crypto.h"
#include "pdf/encryption/SaslPrep.h"

#include <gtest/gtest.h>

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

TEST(StandardSecurityHandlerTest, PermissionsAndMetadataShowInTheEncryptionDictionary)
{
    PdfDocument document;
    document.AddPage();
    document.Encrypt({.UserPassword = "",
                      .OwnerPassword = "eigenaar",
                      .Permissions = PdfPermissions::Print | PdfPermissions::Extract,
                      .EncryptMetadata = false});
    test::TempFolder folder;
    const auto path = folder.Write("perm.pdf", test::SaveToBytes(document));
    const auto show = test::Run("qpdf --show-encryption " + test::Quoted(path));
    EXPECT_NE(show.Output.find("P = -3388"), std::string::npos) << show.Output;
    EXPECT_NE(show.Output.find("extract for accessibility: allowed"), std::string::npos) << show.Output;
    EXPECT_NE(show.Output.find("extract for any purpose: not allowed"), std::string::npos) << show.Output;
    EXPECT_NE(show.Output.find("print low resolution: allowed"), std::string::npos) << show.Output;
    // Metadata left in clear: the XMP packet is readable in the file.
    EXPECT_NE(test::Text(test::SaveToBytes(*[] {
                  static PdfDocument d;
                  d.AddPage();
                  d.Encrypt({.UserPassword = "x", .EncryptMetadata = false});
                  return &d;
              }()))
                  .find("<x:xmpmeta"),
              std::string::npos);
}

} // namespace
} // namespace vdv::pdf
