// Master-password hashing: stored form, verification with every rejection bound.
#include "core/security/MasterWachtwoordHelper.h"

#include "core/security/Base64.h"
#include "core/security/Cryptografie.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using H = MasterWachtwoordHelper;

// Computed independently with a plain Python PBKDF2 loop (RFC 2104 HMAC over hashlib.sha256):
//   pbkdf2(b"correct horse battery staple", bytes(range(16)), 600000, 32)
constexpr const char* BekendWachtwoord = "correct horse battery staple";
// Base64 turns the sixteen bytes into 24 characters: five full groups of three give twenty, and
// the last single byte gives two more with two of padding.
constexpr const char* BekendeSalt = "AAECAwQFBgcICQoLDA0ODw==";
constexpr const char* BekendeHash = "7xdxRO7JQgy8EJPSqLNEqSvFBtDU7JwCjdGfgyTYweY=";

// Hashes one password twice and checks each result against its own salt and count, so the three
// stored fields have to travel together: the hash means nothing without the salt and count it was
// made with.
TEST(MasterWachtwoordHelper, HashHasTheStoredFormAndVerifies)
{
    const auto a = H::Hash("Geheim wachtwoord 1");
    const auto b = H::Hash("Geheim wachtwoord 1");
    EXPECT_EQ(a.Iteraties, 600000);
    // A 32-byte key takes eleven Base64 groups of four characters, padding included, and a 16-byte
    // salt takes six, hence 44 and 24.
    EXPECT_EQ(a.Hash.size(), 44u);
    EXPECT_EQ(a.Salt.size(), 24u);
    EXPECT_EQ(Base64::ProbeerDecodeer(a.Salt)->size(), 16u);
    // Equal passwords must not give equal stored values. The salt is fresh for each call, and
    // since it feeds the key the hashes differ as well.
    EXPECT_NE(a.Salt, b.Salt);
    EXPECT_NE(a.Hash, b.Hash);
    EXPECT_TRUE(H::Verifieer("Geheim wachtwoord 1", a.Hash, a.Salt, a.Iteraties));
    EXPECT_TRUE(H::Verifieer("Geheim wachtwoord 1", b.Hash, b.Salt, b.Iteraties));
    EXPECT_FALSE(H::Verifieer("Geheim wachtwoord 2", a.Hash, a.Salt, a.Iteraties));
}

TEST(MasterWachtwoordHelper, VerifiesAValueMadeByAnotherImplementation)
{
    EXPECT_TRUE(H::Verifieer(BekendWachtwoord, BekendeHash, BekendeSalt, 600000));
    // The last letter is missing here, so a comparison that stopped at the shorter text would
    // wrongly accept it.
    EXPECT_FALSE(H::Verifieer("correct horse battery stapl", BekendeHash, BekendeSalt, 600000));
    // The stored count is used, not the default: the same key under another count fails.
    EXPECT_FALSE(H::Verifieer(BekendWachtwoord, BekendeHash, BekendeSalt, 599999));
}

TEST(MasterWachtwoordHelper, VerifiesOtherIterationCountsWithinBounds)
{
    // Python: pbkdf2("Wachtwoord-ünï".encode("utf-8"), b"zoutzoutzoutzout", 1000, 32)
    const std::string salt = Base64::Codeer(
        std::vector<std::uint8_t>{'z', 'o', 'u', 't', 'z', 'o', 'u', 't', 'z', 'o', 'u', 't', 'z', 'o', 'u', 't'});
    // The password is spelled as UTF-8 bytes, two for each accented letter, so the result does not
    // depend on the character set of the compiler. The escape \xbc ends before the n because n is
    // not a hexadecimal digit.
    EXPECT_TRUE(
        H::Verifieer("Wachtwoord-\xc3\xbcn\xc3\xaf", "ftdTICLtLFkxOK1Ife7RS0gcj6hjHnzlK0Aj6zrD+YQ=", salt, 1000));
}

TEST(MasterWachtwoordHelper, RejectsStoredValuesOutsideTheBounds)
{
    const auto sleutel = *Base64::ProbeerDecodeer(BekendeHash);
    // The short key below is cut with begin() + 31, which is only valid when at least that many
    // bytes were decoded, so the test stops here otherwise.
    ASSERT_EQ(sleutel.size(), 32u);
    // The 31 bytes are the true start of the key and the 33-byte form is the whole key plus a
    // zero. A check that compared only the common part would accept both.
    const std::vector<std::uint8_t> kort(sleutel.begin(), sleutel.begin() + 31);
    std::vector<std::uint8_t> lang(sleutel.begin(), sleutel.end());
    lang.push_back(0);
    const std::string salt257 = Base64::Codeer(std::vector<std::uint8_t>(257, 7));
    // With the right key for 999 iterations, the count alone must decide.
    const auto salt = *Base64::ProbeerDecodeer(BekendeSalt);
    const std::string sleutel999 = Base64::Codeer(Cryptografie::Pbkdf2Sha256(BekendWachtwoord, salt, 999, 32));

    struct Case {
        const char* naam;
        std::string wachtwoord, hash, salt;
        int iteraties;
    };
    // Each row starts from the known password, hash, salt and 600000 and spoils one of them; only
    // the 999 row changes two, because its key has to fit its count. The unreadable hash lacks its
    // final padding sign, and the unreadable salt ends in an exclamation mark.
    const Case cases[] = {
        {"31-byte key", BekendWachtwoord, Base64::Codeer(kort), BekendeSalt, 600000},
        {"33-byte key", BekendWachtwoord, Base64::Codeer(lang), BekendeSalt, 600000},
        {"257-byte salt", BekendWachtwoord, BekendeHash, salt257, 600000},
        {"empty salt", BekendWachtwoord, BekendeHash, "", 600000},
        {"999 iterations", BekendWachtwoord, sleutel999, BekendeSalt, 999},
        {"10000001 iterations", BekendWachtwoord, BekendeHash, BekendeSalt, 10000001},
        {"empty password", "", BekendeHash, BekendeSalt, 600000},
        {"empty hash", BekendWachtwoord, "", BekendeSalt, 600000},
        {"hash not Base64", BekendWachtwoord, "7xdxRO7JQgy8EJPSqLNEqSvFBtDU7JwCjdGfgyTYweY", BekendeSalt, 600000},
        {"salt not Base64", BekendWachtwoord, BekendeHash, "AAECAwQFBgcICQoLDA0ODw=!", 600000},
    };
    // A refusal is an ordinary false. An exception from a malformed stored value would fail the
    // test too.
    for (const auto& c : cases) EXPECT_FALSE(H::Verifieer(c.wachtwoord, c.hash, c.salt, c.iteraties)) << c.naam;
}

TEST(MasterWachtwoordHelper, AsyncFormsGiveTheSameAnswers)
{
    auto hash = H::HashAsync("abcdefghijkl").get();
    EXPECT_TRUE(H::VerifieerAsync("abcdefghijkl", hash.Hash, hash.Salt, hash.Iteraties).get());
    EXPECT_FALSE(H::VerifieerAsync("abcdefghijkm", hash.Hash, hash.Salt, hash.Iteraties).get());
}

} // namespace
} // namespace vdv
