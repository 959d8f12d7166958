#pragma once

// The cryptographic primitives behind the master password and folder PINs, on OpenSSL's
// libcrypto: PBKDF2-HMAC-SHA-256 (RFC 8018), SHA-256, the operating system's secure random
// generator and a comparison whose time does not depend on where two keys differ.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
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
};

} // namespace vdv
