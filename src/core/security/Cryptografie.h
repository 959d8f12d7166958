#pragma once

// The cryptographic primitives behind the master password and folder PINs, on OpenSSL's
// libcrypto: PBKDF2-HMAC-SHA-256 (RFC 8018), SHA-256, the operating system's secure random
// generator and a comparison whose time does not depend on where two keys differ.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv {

struct Cryptografie {
    // PBKDF2 with HMAC-SHA-256 over the bytes of `geheim`, `lengte` bytes of output.
    // Fails with ArgumentBuitenBereikFout for an iteration count below 1 or a length
    // below 1, and with OngeldigeBewerkingFout when the library refuses.
    static std::vector<std::uint8_t> Pbkdf2Sha256(std::string_view geheim, std::span<const std::uint8_t> salt,
                                                  int iteraties, std::size_t lengte);

    static std::array<std::uint8_t, 32> Sha256(std::string_view data);

    // `aantal` bytes from the cryptographic random generator; OngeldigeBewerkingFout when it
    // cannot deliver (never a weaker fallback).
    static std::vector<std::uint8_t> WillekeurigeBytes(std::size_t aantal);

    // True when both spans hold the same bytes. Spans of different length are unequal at
    // once (the length of a stored key is not a secret); for equal lengths every byte is
    // looked at.
    static bool GelijkInConstanteTijd(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) noexcept;

    // Overwrites memory that held a secret with zeros in a way the compiler may not leave
    // out. For a text the whole buffer it owns is wiped (also what lies beyond its size,
    // which may hold an earlier, longer value), then it is emptied.
    static void WisGeheugen(void* data, std::size_t lengte) noexcept;
    static void WisTekst(std::string& tekst) noexcept;
};

// A text that holds a secret (a PIN, a password, the hashed input made of them), wiped
// when it goes. It cannot be copied, so no unwiped copy is made by accident.
struct GeheimeTekst {
    std::string Tekst;

    GeheimeTekst() = default;
    explicit GeheimeTekst(std::string tekst) noexcept : Tekst(std::move(tekst)) {}
    GeheimeTekst(const GeheimeTekst&) = delete;
    GeheimeTekst& operator=(const GeheimeTekst&) = delete;
    GeheimeTekst(GeheimeTekst&& ander) noexcept : Tekst(std::move(ander.Tekst)) { Cryptografie::WisTekst(ander.Tekst); }
    GeheimeTekst& operator=(GeheimeTekst&& ander) noexcept
    {
        if (this != &ander) {
            Cryptografie::WisTekst(Tekst);
            Tekst = std::move(ander.Tekst);
            Cryptografie::WisTekst(ander.Tekst);
        }
        return *this;
    }
    ~GeheimeTekst() { Cryptografie::WisTekst(Tekst); }
};

} // namespace vdv
