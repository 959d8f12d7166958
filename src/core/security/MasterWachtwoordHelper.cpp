/*
 * Derives, checks and rates the master password. Hash and Verifieer hand the key work to
 * Pbkdf2Sleutel, and the async forms run those two on a worker thread with input the task owns.
 * BepaalSterkte and TelTekenklassen do no hashing; both measure length in UTF-16 units and take
 * the character classes from one shared scan.
 */
#include "core/security/MasterWachtwoordHelper.h"

#include "core/security/Cryptografie.h"
#include "core/security/Pbkdf2Sleutel.h"
#include "core/text/Unicode.h"
#include "core/text/Utf8.h"

namespace vdv {

namespace {

struct Klassen {
    bool Hoofdletter = false;
    bool KleineLetter = false;
    bool GeenLetter = false;
};

// Each character counts in one class only: uppercase, else lowercase, else (when it is no
// letter at all) "not a letter". Titlecase and other letters count nowhere.
Klassen BepaalKlassen(std::string_view wachtwoord)
{
    Klassen k;
    std::size_t pos = 0;
    while (pos < wachtwoord.size()) {
        // DecodeerVolgende moves pos past the character it reads, which is what ends this loop.
        const char32_t c = DecodeerVolgende(wachtwoord, pos);
        const auto categorie = AlgemeneCategorie(c);
        if (categorie == UnicodeCategory::UppercaseLetter)
            k.Hoofdletter = true;
        else if (categorie == UnicodeCategory::LowercaseLetter)
            k.KleineLetter = true;
        else if (!IsLetter(c))
            k.GeenLetter = true;
    }
    return k;
}

} // namespace

MasterWachtwoordHelper::HashResultaat MasterWachtwoordHelper::Hash(std::string_view wachtwoord)
{
    auto sleutel = Pbkdf2Sleutel::Maak(wachtwoord);
    // The count returned here must be the one Maak used: Verifieer derives with the stored count,
    // so a mismatch would refuse the right password.
    return HashResultaat{.Hash = std::move(sleutel.Sleutel),
                         .Salt = std::move(sleutel.Salt),
                         .Iteraties = Pbkdf2Sleutel::StandaardIteraties};
}

bool MasterWachtwoordHelper::Verifieer(std::string_view wachtwoord, std::string_view hash, std::string_view salt,
                                       int iteraties)
{
    if (wachtwoord.empty() || hash.empty() || salt.empty()) return false;
    return Pbkdf2Sleutel::Verifieer(wachtwoord, salt, hash, iteraties);
}

std::future<MasterWachtwoordHelper::HashResultaat> MasterWachtwoordHelper::HashAsync(std::string wachtwoord)
{
    // A future from std::async waits in its destructor, so dropping the result blocks the caller
    // until the hash is done.
    return std::async(std::launch::async, [w = GeheimeTekst(std::move(wachtwoord))] { return Hash(w.Tekst); });
}

std::future<bool> MasterWachtwoordHelper::VerifieerAsync(std::string wachtwoord, std::string hash, std::string salt,
                                                         int iteraties)
{
    return std::async(std::launch::async,
                      [w = GeheimeTekst(std::move(wachtwoord)), h = std::move(hash), s = std::move(salt), iteraties] {
                          return Verifieer(w.Tekst, h, s, iteraties);
                      });
}

bool MasterWachtwoordHelper::BepaalSterkte(std::string_view wachtwoord)
{
    const std::size_t lengte = Utf16Lengte(wachtwoord);
    if (lengte <= 9) return false;
    if (lengte >= 12) return true;
    // Only lengths 10 and 11 get here: "Abcdefghi1" passes with all three classes, "abcdefghi1"
    // fails for want of an uppercase letter.
    const auto k = BepaalKlassen(wachtwoord);
    return k.Hoofdletter && k.KleineLetter && k.GeenLetter;
}

int MasterWachtwoordHelper::TelTekenklassen(std::string_view wachtwoord)
{
    if (wachtwoord.empty()) return 0;
    const std::size_t lengte = Utf16Lengte(wachtwoord);
    const auto k = BepaalKlassen(wachtwoord);
    int score = 0;
    // The two length points add up. "Abcdefg1" scores 3: one for its 8 characters, one for both
    // cases, one for the digit. The score does not decide acceptance: twelve lowercase letters
    // score 2 yet pass BepaalSterkte.
    if (lengte > 7) ++score;
    if (lengte > 11) ++score;
    if (k.Hoofdletter && k.KleineLetter) ++score;
    if (k.GeenLetter) ++score;
    return score;
}

} // namespace vdv
