// Folder PINs: current and older stored forms, every rejection bound, folder binding.
#include "core/security/PincodeHelper.h"

#include "core/security/Base64.h"
#include "core/security/Cryptografie.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using P = PincodeHelper;

// Plain Python PBKDF2 (RFC 2104 HMAC over hashlib.sha256) of b"Quorbelox:rid3:1234" with
// the salt bytes 0xf0..0xff and 600000 iterations.
const std::string BekendeHash3 = "pbkdf2$600000$8PHy8/T19vf4+fr7/P3+/w==$vpJzUqmVTSUrRe36W/FprJG0zKWYx7ijDXw5CBUhvk0=";
// printf 'Quorbelox:rid7:0000' | sha256sum
const std::string OudeHash7 = "96c371613c16bc45133a2b0008d01b9ba29174955327da63c7e1e9f98b4fab63";

// Raises only a to f, the letters hexadecimal text can hold; digits pass unchanged. It works on
// its own copy, so the constant passed in keeps its lowercase form.
std::string Hoofdletters(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

TEST(PincodeHelper, HashedTextBindsPinToFolder)
{
    EXPECT_EQ(P::GehashteTekst(3, "1234"), "Quorbelox:rid3:1234");
    // The PIN goes in as text, not as a number: "0007" keeps its zeros and so differs from "7".
    EXPECT_EQ(P::GehashteTekst(120, "0007"), "Quorbelox:rid120:0007");
}

TEST(PincodeHelper, NewHashesHaveTheStoredFormAndVerifyForTheirFolderOnly)
{
    const auto a = P::Hash(3, "1234");
    const auto b = P::Hash(3, "1234");
    // The prefix "pbkdf2$600000$" is 14 characters, the salt 24, the next separator 1 and the key
    // 44, together 83.
    EXPECT_EQ(a.size(), 83u);
    EXPECT_TRUE(a.starts_with("pbkdf2$600000$"));
    EXPECT_NE(a, b);
    EXPECT_TRUE(P::Verifieer(3, "1234", a));
    EXPECT_TRUE(P::Verifieer(3, "1234", b));
    // The PIN is right but the folder is not: the text hashed becomes "Quorbelox:rid4:1234", which
    // gives another key. A hash copied to another folder therefore does not open it.
    EXPECT_FALSE(P::Verifieer(4, "1234", a));
    EXPECT_FALSE(P::Verifieer(3, "1235", a));
    EXPECT_FALSE(P::IsVerouderdeHash(a));
}

TEST(PincodeHelper, VerifiesAValueMadeByAnotherImplementation)
{
    EXPECT_TRUE(P::Verifieer(3, "1234", BekendeHash3));
    EXPECT_FALSE(P::Verifieer(4, "1234", BekendeHash3));
    EXPECT_FALSE(P::Verifieer(3, "4321", BekendeHash3));
}

// The stored text is four fields split by dollar signs: scheme, count, salt and key. Most rows
// below spoil one field and leave the others as they are in a value that verifies.
TEST(PincodeHelper, RejectsCurrentFormsOutsideTheBounds)
{
    const std::string salt = "8PHy8/T19vf4+fr7/P3+/w==";
    const std::string sleutel = "vpJzUqmVTSUrRe36W/FprJG0zKWYx7ijDXw5CBUhvk0=";
    const auto sleutelBytes = *Base64::ProbeerDecodeer(sleutel);
    ASSERT_EQ(sleutelBytes.size(), 32u);
    const std::vector<std::uint8_t> kort(sleutelBytes.begin(), sleutelBytes.begin() + 31);
    const auto saltBytes = *Base64::ProbeerDecodeer(salt);
    // This key is correct for PIN 1234 in folder 3 at 999 iterations, so without the lower bound
    // on the count the row would verify.
    const std::string sleutel999 =
        Base64::Codeer(Cryptografie::Pbkdf2Sha256(P::GehashteTekst(3, "1234"), saltBytes, 999, 32));
    const std::string salt257 = Base64::Codeer(std::vector<std::uint8_t>(257, 1));

    const std::string cases[] = {
        "pbkdf2$600000$" + salt,                       // three fields
        "pbkdf2$600000$" + salt + "$" + sleutel + "$", // five fields
        "pbkdf2$999$" + salt + "$" + sleutel999,       // count below 1000, even with its own key
        "pbkdf2$10000001$" + salt + "$" + sleutel,     // count above 10000000
        "pbkdf2$+600000$" + salt + "$" + sleutel,      // not a plain whole number
        "pbkdf2$600000 $" + salt + "$" + sleutel,
        "pbkdf2$$" + salt + "$" + sleutel,
        "pbkdf2$600000$" + salt + "$" + Base64::Codeer(kort),  // 31-byte key
        "pbkdf2$600000$" + salt257 + "$" + sleutel,            // 257-byte salt
        "pbkdf2$600000$$" + sleutel,                           // empty salt
        "pbkdf2$600000$" + salt + "$" + sleutel.substr(0, 43), // key not Base64
        "PBKDF2$600000$" + salt + "$" + sleutel,               // scheme is case-sensitive
    };
    // The PIN and folder are the right ones in each case, so the refusal has to come from the
    // stored text.
    for (const auto& c : cases) EXPECT_FALSE(P::Verifieer(3, "1234", c)) << c;
}

// The older form is the bare SHA-256 of the same folder and PIN text, written as 64 hexadecimal
// digits. It has no salt, but the folder number is still in the text, so folder 8 refuses a hash
// made for folder 7.
TEST(PincodeHelper, OlderUnsaltedFormStillVerifies)
{
    EXPECT_TRUE(P::IsVerouderdeHash(OudeHash7));
    EXPECT_TRUE(P::Verifieer(7, "0000", OudeHash7));
    // Hexadecimal digits may be stored in either case, so the comparison cannot be one of plain
    // text against lowercase output.
    EXPECT_TRUE(P::Verifieer(7, "0000", Hoofdletters(OudeHash7)));
    EXPECT_FALSE(P::Verifieer(8, "0000", OudeHash7));
    EXPECT_FALSE(P::Verifieer(7, "0001", OudeHash7));
}

TEST(PincodeHelper, MalformedOlderFormsNeitherVerifyNorCountAsOlder)
{
    std::string metG = OudeHash7;
    // Puts a letter outside a to f in place of the digit 1 and keeps the length at 64, so length
    // alone cannot tell this text from a real hash.
    metG[10] = 'g';
    // One digit short, one digit too many, a wrong letter, and texts that are empty or only white
    // space.
    const std::string cases[] = {OudeHash7.substr(0, 63), OudeHash7 + "0", metG, "", "   ", "\t\n"};
    for (const auto& c : cases) {
        EXPECT_FALSE(P::Verifieer(7, "0000", c)) << c;
        // Both answers matter: a damaged value must not be reported as an older hash that merely
        // needs replacing.
        EXPECT_FALSE(P::IsVerouderdeHash(c)) << c;
    }
}

TEST(PincodeHelper, ValidFormatIsExactlyFourAsciiDigits)
{
    const std::pair<const char*, bool> cases[] = {
        {"0000", true},
        {"1234", true},
        {"9876", true},
        {"123", false},
        {"12345", false},
        {"12a4", false},
        {"abcd", false},
        {"12 4", false},
        {" 123", false},
        {"", false},
        {"\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4", false},                 // Arabic-Indic digits one to four
        {"\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93\xef\xbc\x94", false}, // full-width digits
    };
    // The last two rows are four digits to a reader but 8 and 12 bytes in UTF-8. Accepting them
    // would let PINs that look alike hash differently.
    for (const auto& [pin, geldig] : cases) EXPECT_EQ(P::IsGeldigFormaat(pin), geldig) << pin;
}

TEST(PincodeHelper, AsyncFormsGiveTheSameAnswers)
{
    const auto hash = P::HashAsync(11, "2468").get();
    EXPECT_TRUE(P::VerifieerAsync(11, "2468", hash).get());
    // The folder binding holds through the asynchronous calls as well: same PIN and hash, other
    // folder.
    EXPECT_FALSE(P::VerifieerAsync(12, "2468", hash).get());
}

} // namespace
} // namespace vdv
