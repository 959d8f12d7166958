#pragma once

// Reads the colour texts of the settings: "#RGB", "#ARGB", "#RRGGBB" and "#AARRGGBB"
// (the '#' optional, blanks around the text ignored), alpha first as written. The toolkit's
// own parsers differ (Qt's lacks "#ARGB"), so the wheel parses its colours here.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vdv {

class KleurTekst {
public:
    KleurTekst() = delete;

    // The colour as 32-bit ARGB; none for an empty or unreadable text.
    static std::optional<std::uint32_t> Parse(std::string_view tekst) noexcept;
};

} // namespace vdv
