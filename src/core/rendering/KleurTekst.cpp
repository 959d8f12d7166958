/*
 * Turns colour text into a 32-bit ARGB number, and checks typed text before it is stored. Both
 * routines trim the same blanks and share one digit test, but Parse accepts more forms than
 * Opslagvorm.
 */
#include "core/rendering/KleurTekst.h"

namespace vdv {

namespace {

int HexCijfer(char c) noexcept
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsBlanco(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::optional<std::uint32_t> KleurTekst::Parse(std::string_view tekst) noexcept
{
    while (!tekst.empty() && IsBlanco(tekst.front())) tekst.remove_prefix(1);
    while (!tekst.empty() && IsBlanco(tekst.back())) tekst.remove_suffix(1);
    // One '#' is dropped; a second one fails as a digit below.
    if (!tekst.empty() && tekst.front() == '#') tekst.remove_prefix(1);

    std::uint32_t waarde = 0;
    for (char c : tekst) {
        const int h = HexCijfer(c);
        if (h < 0) return std::nullopt;
        // Text longer than eight digits pushes its first digits out of the 32 bits, which is
        // harmless for an unsigned value because the length switch rejects it afterwards.
        waarde = (waarde << 4) | static_cast<std::uint32_t>(h);
    }
    // Short forms double each digit: "F80" is "FF8800".
    auto verdubbel = [](std::uint32_t kort, int cijfers) {
        std::uint32_t lang = 0;
        // Works from the highest digit down to keep the order: F80 grows as FF, FF88, FF8800.
        for (int i = cijfers - 1; i >= 0; --i) {
            const std::uint32_t h = (kort >> (4 * i)) & 0xFu;
            lang = (lang << 8) | (h << 4) | h;
        }
        return lang;
    };
    // The digit count decides the form. Three and six digits carry no alpha and are made opaque,
    // so "F80" gives FFFF8800; four and eight bring their own. Empty text ends in the default.
    switch (tekst.size()) {
    case 3:
        return 0xFF000000u | verdubbel(waarde, 3);
    case 4:
        return verdubbel(waarde, 4);
    case 6:
        return 0xFF000000u | waarde;
    case 8:
        return waarde;
    default:
        return std::nullopt;
    }
}

std::optional<std::string> KleurTekst::Opslagvorm(std::string_view tekst)
{
    while (!tekst.empty() && IsBlanco(tekst.front())) tekst.remove_prefix(1);
    while (!tekst.empty() && IsBlanco(tekst.back())) tekst.remove_suffix(1);
    // The lengths include the '#'. Testing them first also guarantees that front() below has a
    // character to read.
    if (tekst.size() != 7 && tekst.size() != 9) return std::nullopt;
    if (tekst.front() != '#') return std::nullopt;
    for (char c : tekst.substr(1))
        if (HexCijfer(c) < 0) return std::nullopt;
    return std::string(tekst);
}

} // namespace vdv
