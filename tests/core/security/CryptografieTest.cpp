// PBKDF2, SHA-256 and Base64 against published vectors and a second implementation.
#include "core/security/Cryptografie.h"

#include "core/base/Fouten.h"
#include "core/security/Base64.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

std::string Hex(std::span<const std::uint8_t> bytes)
{
    std::string uit;
    char buf[3];
    for (auto b : bytes) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        uit += buf;
    }
    return uit;
}

std::vector<std::uint8_t> Bytes(std::string_view s)
{
    return {s.begin(), s.end()};
}

TEST(Cryptografie, Pbkdf2MatchesRfc7914Vectors)
{
    // RFC 7914, section 11 (PBKDF2-HMAC-SHA-256, dkLen 64).
    struct Case {
        const char* wachtwoord;
        const char* salt;
        int iteraties;
        const char* verwacht;
    };
    const Case cases[] = {
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        {"Password", "NaCl", 80000,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
         "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(Cryptografie::Pbkdf2Sha256(c.wachtwoord, Bytes(c.salt), c.iteraties, 64)), c.verwacht)
            << c.wachtwoord;
}

TEST(Cryptografie, Pbkdf2At600000IterationsMatchesIndependentImplementation)
{
    // A plain Python PBKDF2 loop over an RFC 2104 HMAC built on hashlib.sha256:
    //   pbkdf2(b"correct horse battery staple", bytes(range(16)), 600000, 32)
    // then base64.b64encode.
    std::vector<std::uint8_t> salt;
    for (std::uint8_t i = 0; i < 16; ++i) salt.push_back(i);
    const auto sleutel = Cryptografie::Pbkdf2Sha256("correct horse battery staple", salt, 600000, 32);
    EXPECT_EQ(Base64::Codeer(sleutel), "7xdxRO7JQgy8EJPSqLNEqSvFBtDU7JwCjdGfgyTYweY=");
}

TEST(Cryptografie, Pbkdf2RefusesUnusableArguments)
{
    const auto salt = Bytes("salt");
    EXPECT_THROW(Cryptografie::Pbkdf2Sha256("x", salt, 0, 32), ArgumentBuitenBereikFout);
    EXPECT_THROW(Cryptografie::Pbkdf2Sha256("x", salt, 1, 0), ArgumentBuitenBereikFout);
    // An empty password is a valid PBKDF2 input (RFC 6070 style); it must not crash.
    EXPECT_EQ(Cryptografie::Pbkdf2Sha256("", salt, 1, 32).size(), 32u);
}

TEST(Cryptografie, Sha256OfKnownTexts)
{
    // FIPS 180-2 example "abc", and the empty message.
    EXPECT_EQ(Hex(Cryptografie::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(Cryptografie::Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Cryptografie, RandomBytesAreFreshEachCall)
{
    const auto a = Cryptografie::WillekeurigeBytes(16);
    const auto b = Cryptografie::WillekeurigeBytes(16);
    EXPECT_EQ(a.size(), 16u);
    EXPECT_NE(a, b);
}

TEST(Cryptografie, ConstantTimeComparison)
{
    const auto a = Bytes("abcdef");
    EXPECT_TRUE(Cryptografie::GelijkInConstanteTijd(a, Bytes("abcdef")));
    EXPECT_FALSE(Cryptografie::GelijkInConstanteTijd(a, Bytes("xbcdef")));
    EXPECT_FALSE(Cryptografie::GelijkInConstanteTijd(a, Bytes("abcdex")));
    EXPECT_FALSE(Cryptografie::GelijkInConstanteTijd(a, Bytes("abcde")));
    EXPECT_TRUE(Cryptografie::GelijkInConstanteTijd({}, {}));
}

TEST(Base64, EncodesAndDecodesRfc4648Vectors)
{
    // RFC 4648, section 10.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
    for (const auto& [tekst, b64] : cases) {
        EXPECT_EQ(Base64::Codeer(Bytes(tekst)), b64);
        const auto terug = Base64::ProbeerDecodeer(b64);
        ASSERT_TRUE(terug.has_value()) << b64;
        EXPECT_EQ(*terug, Bytes(tekst));
    }
    // All 64 symbols, including + and /.
    const std::vector<std::uint8_t> alles = {0xfb, 0xff, 0xbf, 0x00, 0x10, 0x83};
    EXPECT_EQ(Base64::Codeer(alles), "+/+/ABCD");
    EXPECT_EQ(Base64::ProbeerDecodeer("+/+/ABCD"), alles);
}

TEST(Base64, RefusesAnythingButCanonicalPaddedText)
{
    const char* slecht[] = {
        "Zg",       // padding missing
        "Zg=",      // padding short
        "Zm9v\n",   // white space
        " Zm9v",    // white space
        "Zm=v",     // padding inside
        "=Zm9",     // padding first
        "Zg===",    // too much padding
        "Z===",     // a lone character
        "-_-_ABCD", // URL-safe alphabet
        "Zh==",     // bits set past the last byte
        "Zm9=",     // bits set past the last byte
        "Zm9v\xc3\xa9==",
    };
    for (const char* s : slecht) EXPECT_FALSE(Base64::ProbeerDecodeer(s).has_value()) << s;
}

// A secret that was once longer than the text now held leaves bytes beyond the size; the
// wipe covers them too, and a moved secret leaves nothing readable behind.
TEST(Cryptografie, WipingATextZeroesItsWholeBuffer)
{
    for (const std::string& begin : {std::string("1234"), std::string(200, 'g')}) {
        std::string tekst = begin;
        tekst.resize(2);
        const char* buffer = tekst.data();
        const std::size_t capaciteit = tekst.capacity();
        Cryptografie::WisTekst(tekst);
        EXPECT_TRUE(tekst.empty());
        ASSERT_EQ(tekst.data(), buffer) << "the buffer itself is kept, not reallocated";
        for (std::size_t i = 0; i < capaciteit; ++i) ASSERT_EQ(buffer[i], '\0') << begin.size() << " at " << i;
    }

    GeheimeTekst bron(std::string(100, 's'));
    const char* oud = bron.Tekst.data();
    GeheimeTekst doel(std::move(bron));
    EXPECT_EQ(doel.Tekst, std::string(100, 's'));
    EXPECT_EQ(doel.Tekst.data(), oud) << "a long text moves its buffer";
    EXPECT_TRUE(bron.Tekst.empty());
}

} // namespace
} // namespace vdv
