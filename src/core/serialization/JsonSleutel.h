#pragma once

// The JSON key of a member: its name with the leading run of capitals lowered, the
// last capital of a run kept when a lower-case letter or digit follows it:
//   SettingsVersie -> settingsVersie, ZRBron -> zrBron, ZRLBOpL3L4 -> zrlbOpL3L4, ID -> id.
// A name that is empty or starts with anything but a capital is used unchanged.
//
// Keys are computed once, at compile time, from the member name spelled in the field
// list of each record (SleutelVan<"ZRBron">()), so the key written and the key matched
// on reading always come from the same text. Keys are plain ASCII and need no escaping.

#include <cstddef>
#include <string>
#include <string_view>

namespace vdv::json {

constexpr bool IsHoofdletter(char c) noexcept
{
    return c >= 'A' && c <= 'Z';
}

// Applies the key rule in place to the characters s[0..n).
constexpr void PasSleutelregelToe(char* s, std::size_t n) noexcept
{
    if (n == 0 || !IsHoofdletter(s[0])) return;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == 1 && !IsHoofdletter(s[i])) break;
        if (i > 0 && i + 1 < n && !IsHoofdletter(s[i + 1])) break;
        if (IsHoofdletter(s[i])) s[i] = static_cast<char>(s[i] - 'A' + 'a');
    }
}

inline std::string SleutelVoorNaam(std::string_view naam)
{
    std::string s(naam);
    PasSleutelregelToe(s.data(), s.size());
    return s;
}

// A string literal usable as a template argument.
template <std::size_t N> struct VasteTekst {
    char Tekens[N]{};
    constexpr VasteTekst(const char (&s)[N]) noexcept // NOLINT(google-explicit-constructor)
    {
        for (std::size_t i = 0; i < N; ++i) Tekens[i] = s[i];
    }
    constexpr std::string_view View() const noexcept { return {Tekens, N - 1}; }
};

template <VasteTekst Naam>
inline constexpr auto SleutelOpslag = [] {
    auto kopie = Naam;
    PasSleutelregelToe(kopie.Tekens, sizeof(kopie.Tekens) - 1);
    return kopie;
}();

template <VasteTekst Naam> constexpr std::string_view SleutelVan() noexcept
{
    return SleutelOpslag<Naam>.View();
}

} // namespace vdv::json
