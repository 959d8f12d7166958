// OpenSSL's PBKDF2-HMAC-SHA-256 against the test vectors of RFC 7914, section 11.
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// Writes two lowercase digits for each byte, so a byte of 10 becomes "0a" and the text lines up
// with the expected vectors. The buffer holds those two digits and the closing zero.
std::string Hex(const unsigned char* data, std::size_t size)
{
    std::string out;
    char buf[3];
    for (std::size_t i = 0; i < size; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", data[i]);
        out += buf;
    }
    return out;
}

struct Case {
    const char* password;
    const char* salt;
    int iterations;
    const char* expected;
};

// Calls OpenSSL directly, without the project's own wrapper, so a failure here points to the
// library and not to Cryptografie.
TEST(Pbkdf2Smoke, Rfc7914Vectors)
{
    const Case cases[] = {
        {"passwd", "salt", 1,
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        {"Password", "NaCl", 80000,
            "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
            "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
    };
    for (const Case& c : cases) {
        std::array<unsigned char, 64> key{};
        // The function returns 1 on success. ASSERT ends the test on anything else, before a key
        // that was not filled in is compared. The 64 bytes asked for are two SHA-256 blocks.
        ASSERT_EQ(PKCS5_PBKDF2_HMAC(c.password, static_cast<int>(std::string(c.password).size()),
                      reinterpret_cast<const unsigned char*>(c.salt), static_cast<int>(std::string(c.salt).size()),
                      c.iterations, EVP_sha256(), static_cast<int>(key.size()), key.data()),
            1);
        EXPECT_EQ(Hex(key.data(), key.size()), c.expected) << c.password;
    }
}

}  // namespace
