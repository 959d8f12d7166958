/*
 * Turns a folder PIN into stored text and checks a typed PIN against it. Both directions build
 * their input with GehashteTekst, so folder id and PIN are hashed together. Verifieer picks the
 * check by prefix: a salted key goes to Pbkdf2Sleutel with its own count, anything else must be 64
 * hexadecimal digits. The lock times stand apart and keep no state; the caller passes the number
 * of failures.
 */
#include "core/security/PincodeHelper.h"

#include "core/base/Fouten.h"
#include "core/security/Cryptografie.h"
#include "core/security/Pbkdf2Sleutel.h"
#include "core/text/Unicode.h"

#include <charconv>
#include <exception>
#include <vector>

namespace vdv {

namespace {

constexpr std::string_view DomeinTekst = "Quorbelox:rid";
constexpr std::string_view Schema = "pbkdf2";

bool IsHexCijfer(char c) noexcept
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character that IsHexCijfer accepts; anything else falls through to the uppercase case
// and gives a meaningless value.
std::uint8_t HexWaarde(char c) noexcept
{
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return static_cast<std::uint8_t>(c - 'A' + 10);
}

// The parts are views into the given text and valid only while it lives. Empty parts are kept:
// "a$$b" gives "a", "" and "b", and a text without a dollar sign comes back as one part.
std::vector<std::string_view> SplitsOpDollar(std::string_view tekst)
{
    std::vector<std::string_view> delen;
    while (true) {
        const auto pos = tekst.find('$');
        delen.push_back(tekst.substr(0, pos));
        if (pos == std::string_view::npos) break;
        tekst.remove_prefix(pos + 1);
    }
    return delen;
}

bool VerifieerPbkdf2(int mapId, std::string_view pin, std::string_view opgeslagen)
{
    const auto delen = SplitsOpDollar(opgeslagen);
    if (delen.size() != 4) return false;
    int iteraties = 0;
    const auto telling = delen[1];
    const auto [eind, fout] = std::from_chars(telling.data(), telling.data() + telling.size(), iteraties);
    // from_chars stops at the first character that is no digit, so the end check refuses
    // "600000x"; a count too large for int comes back as an error.
    if (fout != std::errc{} || eind != telling.data() + telling.size() || telling.empty()) return false;
    const GeheimeTekst invoer(PincodeHelper::GehashteTekst(mapId, pin));
    return Pbkdf2Sleutel::Verifieer(invoer.Tekst, delen[2], delen[3], iteraties);
}

bool VerifieerSha256(int mapId, std::string_view pin, std::string_view opgeslagen)
{
    if (!PincodeHelper::IsVerouderdeHash(opgeslagen)) return false;
    std::array<std::uint8_t, 32> verwacht{};
    // The check for 64 digits above keeps 2 * i + 1 within 63. The pair "4f" becomes 4 * 16 + 15 =
    // 79.
    for (std::size_t i = 0; i < verwacht.size(); ++i)
        verwacht[i] = static_cast<std::uint8_t>((HexWaarde(opgeslagen[2 * i]) << 4) | HexWaarde(opgeslagen[2 * i + 1]));
    const GeheimeTekst invoer(PincodeHelper::GehashteTekst(mapId, pin));
    const auto digest = Cryptografie::Sha256(invoer.Tekst);
    return Cryptografie::GelijkInConstanteTijd(digest, verwacht);
}

} // namespace

std::string PincodeHelper::GehashteTekst(int mapId, std::string_view pin)
{
    std::string tekst(DomeinTekst);
    tekst += std::to_string(mapId);
    // The colon keeps id and PIN apart: without it folder 1 with PIN 2345 and folder 12 with PIN
    // 345 would give the same text.
    tekst += ':';
    tekst += pin;
    return tekst;
}

std::string PincodeHelper::Hash(int mapId, std::string_view pin)
{
    const GeheimeTekst invoer(GehashteTekst(mapId, pin));
    const auto sleutel = Pbkdf2Sleutel::Maak(invoer.Tekst);
    std::string uit(Schema);
    uit += '$';
    uit += std::to_string(Pbkdf2Sleutel::StandaardIteraties);
    uit += '$';
    uit += sleutel.Salt;
    uit += '$';
    uit += sleutel.Sleutel;
    return uit;
}

bool PincodeHelper::Verifieer(int mapId, std::string_view pin, std::string_view opgeslagen)
{
    if (Trim(opgeslagen).empty()) return false;
    try {
        // This prefix must stay equal to Schema plus the dollar sign that Hash writes, or new
        // hashes would land in the SHA-256 branch and be refused.
        if (opgeslagen.starts_with("pbkdf2$")) return VerifieerPbkdf2(mapId, pin, opgeslagen);
        return VerifieerSha256(mapId, pin, opgeslagen);
    } catch (const std::exception&) {
        return false;
    }
}

bool PincodeHelper::IsVerouderdeHash(std::string_view opgeslagen) noexcept
{
    if (opgeslagen.size() != 64) return false;
    for (char c : opgeslagen)
        if (!IsHexCijfer(c)) return false;
    return true;
}

bool PincodeHelper::IsGeldigFormaat(std::string_view pin) noexcept
{
    if (pin.size() != 4) return false;
    for (char c : pin)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<DateTime> PincodeHelper::BerekenVergrendelingTot(int mislukt, const std::function<DateTime()>& tijd)
{
    if (!tijd) throw ArgumentNullFout("tijd");
    // The clock is read only when a lock applies. With 6 failures at 12:00 the lock runs to 12:05.
    if (mislukt < 3) return std::nullopt;
    const DateTime nu = tijd();
    if (mislukt <= 5) return nu.AddSeconds(30);
    if (mislukt <= 9) return nu.AddMinutes(5);
    return nu.AddHours(1);
}

std::optional<DateTime> PincodeHelper::BerekenVergrendelingTot(int mislukt)
{
    return BerekenVergrendelingTot(mislukt, [] { return DateTime::UtcNow(); });
}

std::future<std::string> PincodeHelper::HashAsync(int mapId, std::string pin)
{
    return std::async(std::launch::async, [mapId, p = GeheimeTekst(std::move(pin))] { return Hash(mapId, p.Tekst); });
}

std::future<bool> PincodeHelper::VerifieerAsync(int mapId, std::string pin, std::string opgeslagen)
{
    return std::async(std::launch::async, [mapId, p = GeheimeTekst(std::move(pin)), o = std::move(opgeslagen)] {
        return Verifieer(mapId, p.Tekst, o);
    });
}

} // namespace vdv
