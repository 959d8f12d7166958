/*
 * Checks MD5 three ways: against fixed digests, against OpenSSL as an independent reference, and
 * against itself when the input arrives in pieces. The one-shot HashData serves as the yardstick
 * for the incremental path, so a fault in it would surface in the first two tests.
 */
#include "pdf/encryption/Md5.h"

#include "pdf/core/PdfErrors.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <random>
#include <string>

namespace vdv::pdf {
namespace {

// High nibble first, so the byte 0xd4 becomes "d4", matching the lowercase literals below.
std::string Hex(const Md5::Digest& digest)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const auto b : digest) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

// The result only views the characters of text, so the string must outlive it.
PdfByteSpan Span(const std::string& text)
{
    return PdfByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

TEST(Md5Test, ReproducesTheTestSuiteOfRfc1321)
{
    struct Case {
        std::string input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Hex(Md5::HashData(Span(c.input))), c.digest) << c.input;
}

TEST(Md5Test, AgreesWithOpenSslForEveryLengthAroundTheBlockBoundaries)
{
    std::mt19937 random(1234);
    // MD5 padding needs at least nine bytes: 55 bytes still fit one 64-byte block, 56 need a
    // second. The range crosses this edge and the block edge several times.
    for (std::size_t length = 0; length < 300; ++length) {
        std::vector<std::uint8_t> data(length);
        for (auto& b : data) b = static_cast<std::uint8_t>(random());
        Md5::Digest expected{};
        unsigned int size = 0;
        ASSERT_EQ(EVP_Digest(data.data(), data.size(), expected.data(), &size, EVP_md5(), nullptr), 1);
        EXPECT_EQ(Md5::HashData(data), expected) << length;
    }
}

TEST(Md5Test, PiecesGiveTheDigestOfTheWhole)
{
    std::vector<std::uint8_t> data(129);
    // 7 is odd, so i * 7 modulo 256 gives 129 different bytes, and a misplaced piece changes the
    // input.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7);
    Md5::Incremental md5;
    md5.Append(PdfByteSpan(data).subspan(0, 1));
    // 1 + 63 bytes complete the first block exactly; the next 65 are one whole block and one byte
    // left over.
    md5.Append(PdfByteSpan(data).subspan(1, 63));
    md5.Append(PdfByteSpan(data).subspan(64, 65));
    const auto digest = md5.Finish();
    EXPECT_EQ(digest, Md5::HashData(data));
    try {
        md5.Append(data);
        FAIL();
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Cannot call Append after Finish.");
    }
    try {
        md5.Finish();
        FAIL();
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Cannot call Finish twice on the same accumulator.");
    }
}

} // namespace
} // namespace vdv::pdf
