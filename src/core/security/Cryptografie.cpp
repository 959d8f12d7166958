/*
 * Wraps OpenSSL so that a refused argument or a library failure surfaces as an exception and not
 * as a return code a caller could miss. Key derivation, digest and random bytes return fresh
 * buffers by value and share no state. The comparison and the wipes are noexcept, so destructors
 * can call them.
 */
#include "core/security/Cryptografie.h"

#include "core/base/Fouten.h"

#include <climits>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace vdv {

std::vector<std::uint8_t> Cryptografie::Pbkdf2Sha256(std::string_view geheim, std::span<const std::uint8_t> salt,
                                                     int iteraties, std::size_t lengte)
{
    if (iteraties < 1) throw ArgumentBuitenBereikFout("Het aantal iteraties moet minstens 1 zijn.", "iteraties");
    // OpenSSL takes these sizes as int, so each is held to INT_MAX before the casts below; a
    // larger one would not survive the conversion.
    if (lengte < 1 || lengte > INT_MAX) throw ArgumentBuitenBereikFout("Ongeldige sleutellengte.", "lengte");
    if (geheim.size() > INT_MAX || salt.size() > INT_MAX) throw ArgumentBuitenBereikFout("Invoer te lang.", "geheim");
    std::vector<std::uint8_t> sleutel(lengte);
    // OpenSSL reads a null password pointer as "no password"; an empty view may have one.
    static const char leeg = '\0';
    const char* wachtwoord = geheim.empty() ? &leeg : geheim.data();
    if (PKCS5_PBKDF2_HMAC(wachtwoord, static_cast<int>(geheim.size()), salt.data(), static_cast<int>(salt.size()),
                          iteraties, EVP_sha256(), static_cast<int>(lengte), sleutel.data()) != 1) {
        throw OngeldigeBewerkingFout("PBKDF2-HMAC-SHA-256 is mislukt.");
    }
    return sleutel;
}

std::array<std::uint8_t, 32> Cryptografie::Sha256(std::string_view data)
{
    std::array<std::uint8_t, 32> uit{};
    unsigned int lengte = 0;
    // EVP_Digest reports the digest size through lengte; anything but 32 bytes counts as a
    // failure, so a partly filled array is never returned.
    if (EVP_Digest(data.data(), data.size(), uit.data(), &lengte, EVP_sha256(), nullptr) != 1 || lengte != uit.size())
        throw OngeldigeBewerkingFout("SHA-256 is mislukt.");
    return uit;
}

std::vector<std::uint8_t> Cryptografie::WillekeurigeBytes(std::size_t aantal)
{
    std::vector<std::uint8_t> uit(aantal);
    if (aantal > INT_MAX) throw ArgumentBuitenBereikFout("Te veel willekeurige bytes gevraagd.", "aantal");
    // A request for 0 bytes skips the generator and gives an empty vector.
    if (aantal > 0 && RAND_bytes(uit.data(), static_cast<int>(aantal)) != 1)
        throw OngeldigeBewerkingFout("De cryptografische toevalsgenerator is niet beschikbaar.");
    return uit;
}

bool Cryptografie::GelijkInConstanteTijd(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) noexcept
{
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    // CRYPTO_memcmp takes one length for both buffers, hence the size check first. Its result
    // tells equal from unequal and gives no order.
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

void Cryptografie::WisGeheugen(void* data, std::size_t lengte) noexcept
{
    if (data != nullptr && lengte > 0) OPENSSL_cleanse(data, lengte);
}

void Cryptografie::WisTekst(std::string& tekst) noexcept
{
    WisGeheugen(tekst.data(), tekst.capacity());
    tekst.clear();
}

} // namespace vdv
