/*
 * Makes and checks salted keys: Maak draws a salt, derives the key and encodes both, and Verifieer
 * decodes them and derives again with the stored count to compare.
 */
#include "core/security/Pbkdf2Sleutel.h"

#include "core/security/Base64.h"
#include "core/security/Cryptografie.h"

#include <exception>

namespace vdv {

Pbkdf2Sleutel Pbkdf2Sleutel::Maak(std::string_view geheim)
{
    const auto salt = Cryptografie::WillekeurigeBytes(SaltBytes);
    const auto sleutel = Cryptografie::Pbkdf2Sha256(geheim, salt, StandaardIteraties, SleutelBytes);
    return Pbkdf2Sleutel{.Salt = Base64::Codeer(salt), .Sleutel = Base64::Codeer(sleutel)};
}

bool Pbkdf2Sleutel::Verifieer(std::string_view geheim, std::string_view saltBase64, std::string_view sleutelBase64,
                              int iteraties) noexcept
{
    // An exception leaving a noexcept function would end the program, so failures from decoding or
    // derivation become false here.
    try {
        // The bounds come first, because the count sets the cost of the derivation below.
        if (iteraties < MinimumIteraties || iteraties > MaximumIteraties) return false;
        const auto salt = Base64::ProbeerDecodeer(saltBase64);
        const auto verwacht = Base64::ProbeerDecodeer(sleutelBase64);
        if (!salt || !verwacht) return false;
        if (salt->empty() || salt->size() > MaximumSaltBytes) return false;
        if (verwacht->size() != SleutelBytes) return false;
        const auto sleutel = Cryptografie::Pbkdf2Sha256(geheim, *salt, iteraties, SleutelBytes);
        return Cryptografie::GelijkInConstanteTijd(sleutel, *verwacht);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vdv
