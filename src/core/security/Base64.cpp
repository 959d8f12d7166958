/*
 * Converts bytes to Base64 text and back, three bytes to four characters of six bits. Both
 * directions rest on one alphabet: encoding indexes it, and decoding looks characters up in a
 * reverse table built from it at compile time, so the two stay in step. Decoding is strict: a
 * wrong length, a foreign character or misplaced padding gives nullopt, never the bytes decoded so
 * far.
 */
#include "core/security/Base64.h"

#include <array>

namespace vdv {

namespace {

constexpr std::string_view Alfabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MaakWaarden()
{
    std::array<std::int8_t, 256> w{};
    // Zero is the value of 'A', so unused entries need -1 to be told apart.
    for (auto& v : w) v = -1;
    for (std::size_t i = 0; i < Alfabet.size(); ++i)
        w[static_cast<unsigned char>(Alfabet[i])] = static_cast<std::int8_t>(i);
    return w;
}

constexpr std::array<std::int8_t, 256> Waarden = MaakWaarden();

} // namespace

std::string Base64::Codeer(std::span<const std::uint8_t> bytes)
{
    std::string uit;
    uit.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        uit += Alfabet[(n >> 18) & 63];
        uit += Alfabet[(n >> 12) & 63];
        uit += Alfabet[(n >> 6) & 63];
        uit += Alfabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // The lone byte sits at the top of the 24 bits, as in a full group: 0xFF gives 63 and 48,
        // hence "/w==".
        const std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        uit += Alfabet[(n >> 18) & 63];
        uit += Alfabet[(n >> 12) & 63];
        uit += "==";
    } else if (rest == 2) {
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        uit += Alfabet[(n >> 18) & 63];
        uit += Alfabet[(n >> 12) & 63];
        uit += Alfabet[(n >> 6) & 63];
        uit += '=';
    }
    return uit;
}

std::optional<std::vector<std::uint8_t>> Base64::ProbeerDecodeer(std::string_view tekst)
{
    if (tekst.size() % 4 != 0) return std::nullopt;
    std::size_t opvulling = 0;
    if (!tekst.empty() && tekst.back() == '=') {
        opvulling = 1;
        // A non-empty length divisible by 4 guarantees this second-to-last character exists.
        if (tekst[tekst.size() - 2] == '=') opvulling = 2;
    }
    std::vector<std::uint8_t> uit;
    uit.reserve(tekst.size() / 4 * 3);
    for (std::size_t i = 0; i < tekst.size(); i += 4) {
        const bool laatste = i + 4 == tekst.size();
        const std::size_t tekens = laatste ? 4 - opvulling : 4;
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            // Shifts for padding too, so the bytes land in the same bits of `n` whatever the
            // group's length.
            n <<= 6;
            if (j >= tekens) continue; // a padding position
            const std::int8_t w = Waarden[static_cast<unsigned char>(tekst[i + j])];
            if (w < 0) return std::nullopt; // '=' inside the text lands here too
            n |= static_cast<std::uint32_t>(w);
        }
        uit.push_back(static_cast<std::uint8_t>(n >> 16));
        if (tekens >= 3) uit.push_back(static_cast<std::uint8_t>(n >> 8));
        if (tekens == 4) uit.push_back(static_cast<std::uint8_t>(n));
        // Bits that a padded group does not carry must be zero, or two texts would
        // decode to the same bytes.
        if (tekens == 2 && (n & 0xFFFF) != 0) return std::nullopt;
        // For example "//8=" passes, while "//9=" leaves 0x40 in the low byte and is refused.
        if (tekens == 3 && (n & 0xFF) != 0) return std::nullopt;
    }
    return uit;
}

} // namespace vdv
