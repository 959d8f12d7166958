#pragma once

// The place of a language in the four-language tables that live outside the text interface
// (relocation texts, tradition histories): 0 "nl", 1 "en", 2 "de", 3 "fr", compared exactly;
// none for any other code, which each table answers in its own way.

#include <cstddef>
#include <optional>
#include <string_view>

namespace vdv {

constexpr std::optional<std::size_t> TaalTabelIndex(std::string_view taalCode) noexcept
{
    if (taalCode == "nl") return 0;
    if (taalCode == "en") return 1;
    if (taalCode == "de") return 2;
    if (taalCode == "fr") return 3;
    return std::nullopt;
}

} // namespace vdv
