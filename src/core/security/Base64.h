#pragma once

// Standard Base64 (RFC 4648, section 4: alphabet A-Z a-z 0-9 + /) with padding.
// The decoder is strict on purpose: stored secrets are only ever written by Codeer, so
// anything else (missing or misplaced padding, white space, the URL-safe alphabet,
// stray bits in the last character) is a damaged or foreign value and is refused.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

struct Base64 {
    static std::string Codeer(std::span<const std::uint8_t> bytes);

    // The decoded bytes, or nothing when the text is not canonical padded Base64.
    static std::optional<std::vector<std::uint8_t>> ProbeerDecodeer(std::string_view tekst);
};

} // namespace vdv
