#pragma once

// Reads the colour texts of the settings: "#RGB", "#ARGB", "#RRGGBB" and "#AARRGGBB"
// (the '#' optional, blanks around the text ignored), alpha first as written. The toolkit's
// own parsers differ (Qt's lacks "#ARGB"), so the wheel parses its colours here.
//
// Reading stays lenient for the files written before; what an editor stores is stricter:
// Opslagvorm takes only "#RRGGBB" and "#AARRGGBB", so a text typed half-way ("#12", "zz",
// "F80") never reaches the settings. Every screen that stores a colour the user typed asks it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vdv {

class KleurTekst {
public:
    KleurTekst() = delete;

    // The colour as 32-bit ARGB; none for an empty or unreadable text.
    static std::optional<std::uint32_t> Parse(std::string_view tekst) noexcept;

    // The text to store for what the user typed: the text without the blanks around it when
    // it is "#" and six or eight hexadecimal digits (their case kept); none for anything else.
    static std::optional<std::string> Opslagvorm(std::string_view tekst);
};

} // namespace vdv
