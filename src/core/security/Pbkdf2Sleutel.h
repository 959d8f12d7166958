#pragma once

// The salted key that stands for a user's secret (the master password, a folder PIN):
// PBKDF2-HMAC-SHA-256 with 16 random salt bytes and 32 bytes of output, both kept as
// standard Base64. New keys cost 600000 iterations; a stored key is checked with its own
// count, so keys made with another count still verify, but only within 1000..10000000, so
// a tampered row cannot make a check run for hours.

#include "core/base/Record.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vdv {

struct Pbkdf2Sleutel {
    std::string Salt;    // Base64 of the salt bytes (24 characters for a new key)
    std::string Sleutel; // Base64 of the derived key (44 characters)
    VDV_RECORD(Pbkdf2Sleutel, Salt, Sleutel)

    static constexpr int StandaardIteraties = 600000;
    static constexpr int MinimumIteraties = 1000;
    static constexpr int MaximumIteraties = 10000000;
    static constexpr std::size_t SaltBytes = 16;
    static constexpr std::size_t MaximumSaltBytes = 256;
    static constexpr std::size_t SleutelBytes = 32;

    // A new salt on every call, StandaardIteraties rounds.
    static Pbkdf2Sleutel Maak(std::string_view geheim);

    // Whether `geheim` derives the stored key with the stored salt and count. A text that
    // is not canonical Base64, a key that is not 32 bytes, a salt of 0 or more than 256
    // bytes, or a count outside the bounds gives false, as does any failure of the library.
    // The keys are compared in constant time.
    static bool Verifieer(std::string_view geheim, std::string_view saltBase64, std::string_view sleutelBase64,
                          int iteraties) noexcept;
};

} // namespace vdv
