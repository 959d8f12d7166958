#pragma once

// Small helpers of the interpretation service's sources.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace vdv::duidinghulp {

template <std::size_t N, class T> constexpr bool In(const std::array<T, N>& lijst, T waarde) noexcept
{
    return std::find(lijst.begin(), lijst.end(), waarde) != lijst.end();
}

// Whether a text has anything but blanks: an empty or blank text never becomes a paragraph.
constexpr bool HeeftTekst(std::string_view tekst) noexcept
{
    return tekst.find_first_not_of(" \t\n\r\u00a0") != std::string_view::npos;
}

} // namespace vdv::duidinghulp
